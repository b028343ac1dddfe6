/*
 * Builds a buyer register and VAT-margin invoices on a generated database. Firms are drawn,
 * checked with SprawdzFirme, stripped of duplicate documents and inserted. The invoice numbering
 * settings are then written to Stale, and the sales still uninvoiced and not taken back are read.
 * A drawn share of them is grouped into invoices of up to six lines within one month, numbered per
 * month in issue-day order, and written with their lines, each sale linked to its line. One
 * TLosowanie stream serves every draw in a fixed order, firms first, so a change in the firm count
 * shifts all later invoice draws. Every contract with a linked sale is then recomputed.
 */
#include "bench/GeneratorFaktur.h"

#include "bench/GeneratorLosowanie.h"
#include "bench/GeneratorSlowniki.h"
#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "invoices/Faktura.h"
#include "invoices/FirmyReguly.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kredana {

namespace {

// The point's firm as its ini file names it; every invoice keeps this copy.
constexpr std::string_view kSprzedawcaNazwa = "Lombard Kredana Sp. z o.o.\r\nOddział Centrum\r\n";
constexpr std::string_view kSprzedawcaUlica = "ul. Rynek 12";
constexpr std::string_view kSprzedawcaMiasto = "30-001 Kraków";
constexpr std::string_view kSprzedawcaNIP = "676-000-12-34";
// Written only on transfer invoices, and into Stale as the numbering setting.
constexpr std::string_view kKontoBankowe = "12 1020 2892 0000 5102 0123 4567";
// The same symbol goes into Stale and onto every invoice, so the two stay in step.
constexpr std::string_view kSymbol = "VM";

// The trades a buyer of forfeited goods runs.
constexpr std::array<std::string_view, 10> kBranze = {
    "Pracownia Złotnicza",     "Jubiler",    "Komis",         "Skup Złota",       "Antykwariat",
    "Zakład Zegarmistrzowski", "Serwis GSM", "Hurtownia RTV", "Usługi Remontowe", "Handel Obwoźny"};
// Two empty entries give a two-in-five chance of no legal form, and then Nazwa2 ends up empty
// unless the long-name branch is drawn.
constexpr std::array<std::string_view, 5> kFormy = {"Sp. z o.o.", "s.c.", "Sp.j.", "", ""};

// Per thousand: sales taken onto an invoice, and of those the ones added to
// the buyer's invoice of the same month instead of a new one.
constexpr int kPromileFakturowanych = 200;
// Applied only to sales that could join: the latest invoice is of the same month and has fewer
// than kNajwiecejPozycji lines.
constexpr int kPromileDolaczonych = 400;
// A seventh sale drawn in one month starts a new invoice even when the join draw would have
// succeeded.
constexpr std::size_t kNajwiecejPozycji = 6;

// About 45% of firms are persons, with an identity card and PESEL; the rest are businesses with a
// NIP. The surname and first name are drawn in both branches, so the draws that follow stay
// aligned whichever branch is taken.
TDaneFirmy NowaFirma(TLosowanie& los) {
    TDaneFirmy f;
    const bool osoba = los.Szansa(450);
    const std::string nazwisko(los.Wybierz(slowniki::kNazwiska));
    const std::string imie(los.Wybierz(slowniki::kImionaMeskie));
    if (osoba) {
        f.Nazwa1 = imie + " " + nazwisko;
        for (int i = 0; i < 3; ++i) {
            // Three uppercase letters A..Z, followed by six digits.
            f.NrDowodu += static_cast<char>('A' + los.Liczba(26));
        }
        f.NrDowodu += los.Cyfry(6);
        // First digit 4..9, then ten more: eleven digits in all.
        f.PESEL = std::to_string(los.Z(4, 9)) + los.Cyfry(10);
    } else {
        f.Nazwa1 = std::string(los.Wybierz(kBranze)) + " " + nazwisko;
        const std::string_view forma = los.Wybierz(kFormy);
        // A long name goes on in the second line, as the firm editor keeps it.
        f.Nazwa2 = los.Szansa(400) ? imie + " " + nazwisko + (forma.empty() ? "" : " " + std::string(forma))
                                   : std::string(forma);
        // The first digit is 1..9, giving a 3-3-2-2 layout such as "123-456-78-90" that never
        // starts with 0.
        f.NIP = std::to_string(los.Z(1, 9)) + los.Cyfry(2) + "-" + los.Cyfry(3) + "-" + los.Cyfry(2) + "-" +
                los.Cyfry(2);
    }
    // Now and then the street is missing: the editor saves it after its question.
    if (!los.Szansa(50)) {
        f.Ulica = "ul. " + std::string(los.Wybierz(slowniki::kUlice)) + " " + std::to_string(los.Z(1, 120));
    }
    const auto& miasto = los.Wybierz(slowniki::kMiasta);
    // Adding 100 and dropping the first character zero-pads the two-digit code: Kod 95 gives
    // "195", then "95"; Kod 0 gives "100", then "00"; then "-", three digits and the city, e.g.
    // "95-123 Zgierz".
    f.Miasto =
        std::to_string(100 + miasto.Kod).substr(1) + "-" + los.Cyfry(3) + " " + std::string(miasto.Nazwa);
    return f;
}

// Firms whose documents repeat no other firm's, as the editor refuses them.
std::vector<TZapisFirmy> NoweFirmy(TLosowanie& los, int ile) {
    std::vector<TZapisFirmy> firmy;
    std::set<std::int64_t> nip, dowody, pesele;
    while (static_cast<int>(firmy.size()) < ile) {
        TZapisFirmy z;
        if (SprawdzFirme(NowaFirma(los), z) != TBladFirmy::Brak) {
            throw std::logic_error("SprawdzFirme");
        }
        // A key of zero or less means the document is absent; it never collides and is never
        // recorded.
        const auto wolny = [](std::set<std::int64_t>& s, std::int64_t k) { return k <= 0 || !s.contains(k); };
        if (!wolny(nip, z.NIP2) || !wolny(dowody, z.NrDowodu2) || !wolny(pesele, z.PESEL2)) {
            continue;
        }
        // Keys are recorded only after all three checks pass, so a rejected candidate leaves
        // nothing behind.
        for (auto [s, k] : {std::pair{&nip, z.NIP2}, {&dowody, z.NrDowodu2}, {&pesele, z.PESEL2}}) {
            if (k > 0) {
                s->insert(k);
            }
        }
        firmy.push_back(std::move(z));
    }
    return firmy;
}

// The firms' keys, in their order.
std::vector<std::int32_t> ZapiszFirmy(TZapytanie& z, const std::vector<TZapisFirmy>& firmy) {
    std::vector<std::int32_t> id;
    z.Wyczysc();
    z.Dodaj("INSERT INTO Firmy").Dodaj("(Nazwa1, Nazwa2, Nazwa00, Ulica, Miasto, NrDowodu, NrDowodu2,");
    z.Dodaj("PESEL, PESEL2, NIP, NIP2)").Dodaj("VALUES");
    z.Dodaj("(:par_Nazwa1, :par_Nazwa2, :par_Nazwa00, :par_Ulica, :par_Miasto, :par_NrDowodu,");
    z.Dodaj(":par_NrDowodu2, :par_PESEL, :par_PESEL2, :par_NIP, :par_NIP2)");
    for (const TZapisFirmy& f : firmy) {
        z.Ustaw(":par_Nazwa1", f.Nazwa1);
        z.Ustaw(":par_Nazwa2", f.Nazwa2);
        z.Ustaw(":par_Nazwa00", f.Nazwa00);
        z.Ustaw(":par_Ulica", f.Ulica);
        z.Ustaw(":par_Miasto", f.Miasto);
        z.Ustaw(":par_NrDowodu", f.NrDowodu);
        z.Ustaw(":par_NrDowodu2", f.NrDowodu2);
        z.Ustaw(":par_PESEL", f.PESEL);
        z.Ustaw(":par_PESEL2", f.PESEL2);
        z.Ustaw(":par_NIP", f.NIP);
        z.Ustaw(":par_NIP2", f.NIP2);
        z.Wykonaj();
        // Read right after each insert, before the next one replaces it.
        id.push_back(static_cast<std::int32_t>(z.Polaczenie().OstatniId()));
    }
    return id;
}

// The sales no return took back, in the order they were made.
std::vector<TSprzedazDoFaktury> SprzedazeBezZwrotu(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("ID_Zdarzenia, ID_Umowy, Data, KwotaPobrana, RodzajPrzedmiotu, Masa, Opis");
    z.Dodaj("FROM Zdarzenia").Dodaj("WHERE").Dodaj("(");
    z.Dodaj("(RodzajZdarzenia IN (:par_SprzedazVATMarza, :par_SprzedazVATMarzaCzesciowa))");
    z.Dodaj("AND (ID_Zdarzenia2=0)").Dodaj("AND (ID_Faktury=0)").Dodaj("AND (KwotaPobrana>0)");
    // A whole sale's return ends its stock-out period without marking the sale.
    z.Dodaj(
        "AND NOT EXISTS (SELECT 1 FROM SprzedazKonfiskata k WHERE (k.ID_Zdarzenia=Zdarzenia.ID_Zdarzenia)");
    z.Dodaj("AND (k.DataDO<>:par_DataDO_Otwarty))").Dodaj(")");
    z.Dodaj("ORDER BY Data ASC, Kolejny ASC");
    // -1 marks a stock-out period still open; any SprzedazKonfiskata row with another DataDO
    // excludes the sale.
    z.Ustaw(":par_DataDO_Otwarty", -1);
    z.Ustaw(":par_SprzedazVATMarza", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
    z.Ustaw(":par_SprzedazVATMarzaCzesciowa",
            RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa));
    std::vector<TSprzedazDoFaktury> sprzedaze;
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        TSprzedazDoFaktury s;
        s.ID_Zdarzenia = static_cast<std::int32_t>(z.Pole("ID_Zdarzenia").JakoInt());
        s.ID_Umowy = static_cast<std::int32_t>(z.Pole("ID_Umowy").JakoInt());
        s.Data = static_cast<int>(z.Pole("Data").JakoInt());
        s.KwotaPobrana = z.Pole("KwotaPobrana").JakoInt();
        s.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(z.Pole("RodzajPrzedmiotu").JakoInt());
        // A NULL mass is passed on as -1.
        s.Masa = z.Pole("Masa").CzyNull() ? -1 : z.Pole("Masa").JakoInt();
        s.Opis = z.Pole("Opis").JakoTekst();
        sprzedaze.push_back(std::move(s));
    }
    z.Wyczysc();
    return sprzedaze;
}

// Firma indexes both firmy and idFirm; Numer is filled in only after the invoices are sorted.
struct TFakturaGen {
    std::size_t Firma = 0;
    std::vector<std::size_t> Sprzedaze; // indexes of the sales, in their order
    int DataWystawienia = 0;            // the day of its last sale
    bool Przelew = false;
    std::int64_t Numer = 0;
};

// Folds year and month into one integer, so two days compare equal exactly when they share year
// and month.
int Miesiac(int dzien) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    return d.Rok * 12 + d.Miesiac;
}

// Sales drawn onto invoices: a new invoice, or a line added to the latest
// one while it is of the same month and not full. Numbers follow the issue
// days within each month.
std::vector<TFakturaGen> Faktury(TLosowanie& los, const std::vector<TSprzedazDoFaktury>& sprzedaze,
                                 std::size_t iloscFirm) {
    std::vector<TFakturaGen> faktury;
    for (std::size_t i = 0; i < sprzedaze.size(); ++i) {
        // Every sale costs one draw here, and 20% go onto an invoice.
        if (!los.Szansa(kPromileFakturowanych)) {
            continue;
        }
        const int dzien = sprzedaze[i].Data;
        // Short-circuiting means the join draw is taken only when the earlier conditions hold,
        // which changes the draws that follow. Only the latest invoice can grow, and its issue day
        // moves to the newest sale's day.
        if (!faktury.empty() && faktury.back().Sprzedaze.size() < kNajwiecejPozycji &&
            Miesiac(faktury.back().DataWystawienia) == Miesiac(dzien) && los.Szansa(kPromileDolaczonych)) {
            faktury.back().Sprzedaze.push_back(i);
            faktury.back().DataWystawienia = dzien;
            continue;
        }
        TFakturaGen f;
        // Draws 0..iloscFirm-1; GenerujFaktury returns before this point when it has no firms.
        f.Firma = los.Liczba(static_cast<std::uint32_t>(iloscFirm));
        f.Sprzedaze.push_back(i);
        f.DataWystawienia = dzien;
        // 15% of new invoices are paid by transfer.
        f.Przelew = los.Szansa(150);
        faktury.push_back(std::move(f));
    }
    // Orders by issue day, and stable_sort keeps creation order among invoices of the same day, so
    // the monthly numbers below follow that order.
    std::stable_sort(faktury.begin(), faktury.end(), [](const TFakturaGen& a, const TFakturaGen& b) {
        return a.DataWystawienia < b.DataWystawienia;
    });
    // A month's counter starts at its default 0 and is incremented before use, so each month's
    // invoices run 1, 2, 3 with no gaps.
    std::map<int, std::int64_t> numery;
    for (TFakturaGen& f : faktury) {
        f.Numer = ++numery[Miesiac(f.DataWystawienia)];
    }
    return faktury;
}

// Prepares the invoice, line and link statements once in the constructor; each Zapisz call rebinds
// every parameter and reuses them on the same connection.
class TZapisFaktur {
public:
    TZapisFaktur(TPolaczenie& p, std::string_view wystawil)
        : faktura_(p), pozycja_(p), link_(p), wystawil_(wystawil) {
        faktura_.Dodaj("INSERT INTO Faktury")
            .Dodaj("(TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj,");
        faktura_.Dodaj("TerminPlatnosci, SposobPlatnosci, KontoBankowe, Wystawil, KwotaSprzedazy,");
        faktura_.Dodaj("Nabywca_ID_Firmy, Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto,");
        faktura_.Dodaj("Nabywca_NrDowodu, Nabywca_NrDowodu2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP,");
        faktura_.Dodaj(
            "Nabywca_NIP2, Sprzedawca_Nazwa, Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP)");
        faktura_.Dodaj("VALUES").Dodaj(
            "(:par_TypFaktury, :par_DataWystawienia, :par_Numer, :par_NumeracjaRodzaj,");
        faktura_.Dodaj(":par_Symbol, :par_SymbolRodzaj, :par_TerminPlatnosci, :par_SposobPlatnosci,");
        faktura_.Dodaj(":par_KontoBankowe, :par_Wystawil, :par_KwotaSprzedazy, :par_Nabywca_ID_Firmy,");
        faktura_.Dodaj(":par_Nabywca_Nazwa1, :par_Nabywca_Nazwa2, :par_Nabywca_Ulica, :par_Nabywca_Miasto,");
        faktura_.Dodaj(
            ":par_Nabywca_NrDowodu, :par_Nabywca_NrDowodu2, :par_Nabywca_PESEL, :par_Nabywca_PESEL2,");
        faktura_.Dodaj(":par_Nabywca_NIP, :par_Nabywca_NIP2, :par_Sprzedawca_Nazwa, :par_Sprzedawca_Ulica,");
        faktura_.Dodaj(":par_Sprzedawca_Miasto, :par_Sprzedawca_NIP)");
        pozycja_.Dodaj("INSERT INTO PozycjeFaktury")
            .Dodaj("(ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka, Wartosc)");
        pozycja_.Dodaj("VALUES").Dodaj("(:par_ID_Faktury, :par_Data, :par_Opis, :par_RodzajPrzedmiotu,");
        pozycja_.Dodaj(":par_IloscMasa, :par_Jednostka, :par_Wartosc)");
        link_.Dodaj("UPDATE Zdarzenia SET").Dodaj("ID_Faktury=:par_ID_Faktury,");
        link_.Dodaj("ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury").Dodaj("WHERE").Dodaj("(");
        // Only a sale with ID_Faktury=0 is updated, so a sale already on an invoice matches no
        // row.
        link_.Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj("AND (ID_Faktury=0)").Dodaj(")");
    }

    // The invoice, its lines and the links of its sales; the lines written.
    std::int64_t Zapisz(const TFakturaGen& f, const TZapisFirmy& n, std::int32_t ID_Firmy,
                        const std::vector<TSprzedazDoFaktury>& sprzedaze) {
        TZapytanie& q = faktura_;
        // KwotaSprzedazy is the sum of the lines' KwotaPobrana.
        TKwota suma = 0;
        for (std::size_t i : f.Sprzedaze) {
            suma += sprzedaze[i].KwotaPobrana;
        }
        q.Ustaw(":par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
        q.Ustaw(":par_DataWystawienia", f.DataWystawienia);
        q.Ustaw(":par_Numer", f.Numer);
        q.Ustaw(":par_NumeracjaRodzaj", NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Miesieczna));
        q.Ustaw(":par_Symbol", kSymbol);
        q.Ustaw(":par_SymbolRodzaj", SymbolRodzajDoBazy(TSymbolRodzaj::PoNumerze));
        // A transfer is due 14 days after issue; cash is due on the issue day.
        q.Ustaw(":par_TerminPlatnosci", f.DataWystawienia + (f.Przelew ? 14 : 0));
        q.Ustaw(":par_SposobPlatnosci",
                SposobPlatnosciDoBazy(f.Przelew ? TSposobPlatnosci::Przelew : TSposobPlatnosci::Gotowka));
        q.Ustaw(":par_KontoBankowe", f.Przelew ? std::string(kKontoBankowe) : std::string());
        q.Ustaw(":par_Wystawil", wystawil_);
        q.Ustaw(":par_KwotaSprzedazy", suma);
        q.Ustaw(":par_Nabywca_ID_Firmy", ID_Firmy);
        q.Ustaw(":par_Nabywca_Nazwa1", n.Nazwa1);
        q.Ustaw(":par_Nabywca_Nazwa2", n.Nazwa2);
        q.Ustaw(":par_Nabywca_Ulica", n.Ulica);
        q.Ustaw(":par_Nabywca_Miasto", n.Miasto);
        q.Ustaw(":par_Nabywca_NrDowodu", n.NrDowodu);
        q.Ustaw(":par_Nabywca_NrDowodu2", n.NrDowodu2);
        q.Ustaw(":par_Nabywca_PESEL", n.PESEL);
        q.Ustaw(":par_Nabywca_PESEL2", n.PESEL2);
        q.Ustaw(":par_Nabywca_NIP", n.NIP);
        q.Ustaw(":par_Nabywca_NIP2", n.NIP2);
        q.Ustaw(":par_Sprzedawca_Nazwa", kSprzedawcaNazwa);
        q.Ustaw(":par_Sprzedawca_Ulica", kSprzedawcaUlica);
        q.Ustaw(":par_Sprzedawca_Miasto", kSprzedawcaMiasto);
        q.Ustaw(":par_Sprzedawca_NIP", kSprzedawcaNIP);
        q.Wykonaj();
        // Read before any line is inserted, because each line insert replaces the last id.
        const std::int64_t ID_Faktury = q.Polaczenie().OstatniId();
        for (std::size_t i : f.Sprzedaze) {
            const TSprzedazDoFaktury& s = sprzedaze[i];
            const TPozycjaFaktury p = PozycjaZeSprzedazy(s);
            pozycja_.Ustaw(":par_ID_Faktury", ID_Faktury);
            pozycja_.Ustaw(":par_Data", p.Data);
            pozycja_.Ustaw(":par_Opis", p.Opis);
            pozycja_.Ustaw(":par_RodzajPrzedmiotu", RodzajPrzedmiotuDoBazy(p.RodzajPrzedmiotu));
            pozycja_.Ustaw(":par_IloscMasa", p.IloscMasa);
            pozycja_.Ustaw(":par_Jednostka", JednostkaDoBazy(p.Jednostka));
            pozycja_.Ustaw(":par_Wartosc", p.Wartosc);
            pozycja_.Wykonaj();
            link_.Ustaw(":par_ID_Faktury", ID_Faktury);
            // The line's id must be read before the link update runs.
            link_.Ustaw(":par_ID_Pozycji_Faktury", pozycja_.Polaczenie().OstatniId());
            link_.Ustaw(":par_ID_Zdarzenia", s.ID_Zdarzenia);
            // Any affected-row count other than one aborts the whole pass.
            if (link_.Wykonaj() != 1) {
                throw std::runtime_error("Sprzedaż " + std::to_string(s.ID_Zdarzenia) + " już na fakturze.");
            }
        }
        // The number of lines written, which the caller adds to Pozycje.
        return static_cast<std::int64_t>(f.Sprzedaze.size());
    }

private:
    TZapytanie faktura_, pozycja_, link_;
    std::string wystawil_;
};

} // namespace

// With iloscFirm below 1 it returns all zeros, writing nothing and drawing nothing.
TWynikFaktur GenerujFaktury(TPolaczenie& polaczenie, int iloscFirm, std::uint64_t ziarno,
                            std::string_view wystawil) {
    TWynikFaktur wynik;
    if (iloscFirm < 1) {
        return wynik;
    }
    // XOR with a fixed constant gives this pass a stream separate from other passes seeded with
    // the same ziarno.
    TLosowanie los(ziarno ^ 0x666163747572790aULL);
    TZapytanie z(polaczenie);
    const std::vector<TZapisFirmy> firmy = NoweFirmy(los, iloscFirm);
    const std::vector<std::int32_t> idFirm = ZapiszFirmy(z, firmy);
    wynik.Firmy = static_cast<std::int64_t>(firmy.size());

    // The settings the invoices were numbered under; the invoices now lock them.
    z.Wyczysc();
    // There is no WHERE, so every row of Stale gets these settings.
    z.Dodaj("UPDATE Stale").Dodaj("SET").Dodaj("FakturaNumeracjaRodzaj=:par_FakturaNumeracjaRodzaj,");
    z.Dodaj("FakturaSymbolRodzaj=:par_FakturaSymbolRodzaj,").Dodaj("FakturaSymbol=:par_FakturaSymbol,");
    z.Dodaj("FakturaNumerVATMarza=1,").Dodaj("FakturaNumerKontaBankowego=:par_FakturaNumerKontaBankowego");
    z.Ustaw(":par_FakturaNumeracjaRodzaj", NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Miesieczna));
    z.Ustaw(":par_FakturaSymbolRodzaj", SymbolRodzajDoBazy(TSymbolRodzaj::PoNumerze));
    z.Ustaw(":par_FakturaSymbol", kSymbol);
    z.Ustaw(":par_FakturaNumerKontaBankowego", kKontoBankowe);
    z.Wykonaj();

    const std::vector<TSprzedazDoFaktury> sprzedaze = SprzedazeBezZwrotu(z);
    const std::vector<TFakturaGen> faktury = Faktury(los, sprzedaze, firmy.size());
    TZapisFaktur zapis(polaczenie, wystawil);
    // The set removes duplicate contracts and orders them by id, so each contract is recomputed
    // once, in ascending order.
    std::set<std::int32_t> umowy;
    for (const TFakturaGen& f : faktury) {
        wynik.Pozycje += zapis.Zapisz(f, firmy[f.Firma], idFirm[f.Firma], sprzedaze);
        for (std::size_t i : f.Sprzedaze) {
            umowy.insert(sprzedaze[i].ID_Umowy);
        }
    }
    wynik.Faktury = static_cast<std::int64_t>(faktury.size());
    // The contracts' invoice flags follow their sales' links, as the program's recompute sets them.
    for (std::int32_t id : umowy) {
        TWynikAktualizacjiUmowy w;
        // Runs with a default TAktualizacjaUmowy; a false result throws, naming the contract.
        if (!AktualizujUmowe(z, id, TAktualizacjaUmowy{}, w)) {
            throw std::runtime_error("AktualizujUmowe " + std::to_string(id));
        }
    }
    return wynik;
}

} // namespace kredana
