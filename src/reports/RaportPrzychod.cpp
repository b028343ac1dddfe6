/*
 * Builds the daily income report from contract events and prints it. WczytajRaportPrzychod runs
 * CzytajZdarzenia inside WczytajRaport. CzytajZdarzenia composes the event query with
 * DodajZapytanieZdarzenPrzychodu and classifies each row with KlasyfikujZdarzenie. It lists only
 * the events whose category is not Brak. The margins of the listed rows are then summed, the sums
 * grid is formatted and the print heads are added. WydrukRaportuPrzychod later makes the print-out
 * from the stored rows and texts alone, and UmowaWierszaPrzychodu reads one row's contract again
 * for the panel. The remaining functions give the window's captions and its choice of fiscal
 * report.
 */
#include "reports/RaportPrzychod.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/WartosciUmowy.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// Outer rule of the print-out, 119 wide. An event line is 13 + 3 + 29 + 3 + 10 (date) = 58
// characters, and the five amounts from PiecKwotWydruku add 61, which also gives 119.
const std::string kRegula(119, '-');
constexpr const char* kTytulyKolumn1 =
    "     [[B]]NUMER[[B0]]    |           [[B]]ZDARZENIE[[B0]]           |    [[B]]DATA[[B0]]    |   "
    "[[B]]KWOTA[[B0]]   |   [[B]]KWOTA[[B0]]   |  [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |   "
    "[[B]]MARŻA[[B0]]";
constexpr const char* kTytulyKolumn2 =
    "     [[B]]UMOWY[[B0]]    |                               |            |  [[B]]NABYCIA[[B0]]  | "
    "[[B]]SPRZEDAŻY[[B0]] |  [[B]]BRUTTO[[B0]]   |           |   [[B]]NETTO[[B0]]";
// Its '+' signs fall under the " | " separators of the event lines.
constexpr const char* kRegulaZdarzen =
    "--------------+-------------------------------+------------+-----------+"
    "-----------+-----------+-----------+-----------";
// The first '+' sits after the 58-character label column of the sum lines, where the amounts'
// first " | " begins.
constexpr const char* kRegulaSum = "-----------------------------------------------------------+-----------+"
                                   "-----------+-----------+-----------+-----------";

// The event's own columns; the contract's follow, qualified by their table.
constexpr const char* kKolumnyZdarzenia[] = {
    "ZdarzeniaUmowy.ID_Zdarzenia AS ID_Zdarzenia,",
    "ZdarzeniaUmowy.ID_Faktury AS ID_Faktury,",
    "ZdarzeniaUmowy.DataCzas AS DataCzas,",
    "ZdarzeniaUmowy.Data AS Data,",
    "ZdarzeniaUmowy.DataOdroczenia AS DataOdroczeniaZU,",
    "ZdarzeniaUmowy.RodzajZdarzenia AS RodzajZdarzenia,",
    "ZdarzeniaUmowy.Wartosc AS Wartosc,",
    "ZdarzeniaUmowy.KwotaPobrana AS KwotaPobrana,",
    "ZdarzeniaUmowy.Oplaty AS Oplaty,",
    "ZdarzeniaUmowy.Rabat AS Rabat,",
    "ZdarzeniaUmowy.FakturyDataWystawienia AS FakturyDataWystawienia,",
    "ZdarzeniaUmowy.FakturyNumer AS FakturyNumer,",
    "ZdarzeniaUmowy.FakturyNumeracjaRodzaj AS FakturyNumeracjaRodzaj,",
    "ZdarzeniaUmowy.VATProcent AS VATProcent,",
};

// The contract's columns the list and the sums need; the contract panel reads
// the rest of the shown row's contract when it shows it.
constexpr const char* kKolumnyUmowy[] = {
    "Umowy.ID_Umowy AS ID_Umowy,",  "Umowy.TypUmowy AS TypUmowy,",
    "Umowy.Numer AS Numer,",        "Umowy.Rok AS Rok,",
    "Umowy.Kwota AS Kwota,",        "Umowy.Uwaga AS Uwaga,",
    "Umowy.Komentarz AS Komentarz",
};

// The columns of the event query by number, looked up once per load.
struct TKolumnyZdarzen {
    // Built once per load, after the query is opened. Each row is then read by column number
    // instead of by name. DataCzas is selected but gets no slot here.
    explicit TKolumnyZdarzen(const TZapytanie& q)
        : ID_Zdarzenia(q.NumerPola("ID_Zdarzenia")), ID_Faktury(q.NumerPola("ID_Faktury")),
          Data(q.NumerPola("Data")), DataOdroczenia(q.NumerPola("DataOdroczeniaZU")),
          RodzajZdarzenia(q.NumerPola("RodzajZdarzenia")), Wartosc(q.NumerPola("Wartosc")),
          KwotaPobrana(q.NumerPola("KwotaPobrana")), Oplaty(q.NumerPola("Oplaty")),
          Rabat(q.NumerPola("Rabat")), FakturyDataWystawienia(q.NumerPola("FakturyDataWystawienia")),
          FakturyNumer(q.NumerPola("FakturyNumer")),
          FakturyNumeracjaRodzaj(q.NumerPola("FakturyNumeracjaRodzaj")),
          VATProcent(q.NumerPola("VATProcent")), ID_Umowy(q.NumerPola("ID_Umowy")),
          TypUmowy(q.NumerPola("TypUmowy")), Numer(q.NumerPola("Numer")), Rok(q.NumerPola("Rok")),
          Kwota(q.NumerPola("Kwota")), Uwaga(q.NumerPola("Uwaga")), Komentarz(q.NumerPola("Komentarz")) {}
    int ID_Zdarzenia, ID_Faktury, Data, DataOdroczenia, RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, Rabat,
        FakturyDataWystawienia, FakturyNumer, FakturyNumeracjaRodzaj, VATProcent, ID_Umowy, TypUmowy, Numer,
        Rok, Kwota, Uwaga, Komentarz;
};

// Appends one row to lista for each event of the range whose margin category is not Brak, in the
// query's order. q is cleared before the query is built and again after the read, so the caller
// can reuse it.
void CzytajZdarzenia(TZapytanie& q, int dataOD, int dataDO, bool wgDat, const TDyrektywyPunktu& dyrektywy,
                     std::deque<TRaportPrzychod>& lista) {
    q.Wyczysc();
    DodajZapytanieZdarzenPrzychodu(q, dataOD, dataDO, wgDat);
    q.Otworz();
    const TKolumnyZdarzen k(q);
    const auto liczba = [&q](int kolumna) { return q.LiczbaPola(kolumna); };
    for (; !q.Eof(); q.Nastepny()) {
        // Only the inputs of the classification are copied into z; the contract's Kwota is the
        // purchase side of a buy-back.
        TZdarzenieDochodowe z;
        z.Rodzaj = RodzajZdarzeniaZBazy(liczba(k.RodzajZdarzenia));
        z.TypUmowy = TypUmowyZBazy(liczba(k.TypUmowy));
        z.Wartosc = liczba(k.Wartosc);
        z.NabycieOdkupu = liczba(k.Kwota);
        z.KwotaPobrana = liczba(k.KwotaPobrana);
        z.Oplaty = liczba(k.Oplaty);
        z.Rabat = liczba(k.Rabat);
        z.VATProcent = liczba(k.VATProcent);
        // The event is classified before any row exists, so a skipped event leaves nothing behind
        // in lista.
        const TMarzaZdarzenia marza = KlasyfikujZdarzenie(z);
        if (marza.Kategoria == TKategoriaDochodu::Brak) {
            continue;
        }
        // The deque keeps earlier rows in place while the list grows.
        TRaportPrzychod& r = lista.emplace_back();
        r.ID_Zdarzenia = static_cast<std::int32_t>(liczba(k.ID_Zdarzenia));
        r.RodzajZdarzenia = z.Rodzaj;
        r.Data = static_cast<std::int32_t>(liczba(k.Data));
        r.DataTekst = DataNaTekst(r.Data);
        TUmowaPrzychodu& u = r.Umowa;
        u.ID_Umowy = static_cast<std::int32_t>(liczba(k.ID_Umowy));
        u.TypUmowy = z.TypUmowy;
        u.Numer = static_cast<std::int32_t>(liczba(k.Numer));
        u.Rok = static_cast<std::int32_t>(liczba(k.Rok));
        u.NumerRokTekst = NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
        u.Kwota = z.NabycieOdkupu;
        // The warning mark is set when the stored flag equals 1 or when the classification raises
        // Uwaga. It is kept only in memory.
        u.Uwaga = liczba(k.Uwaga) == 1 || marza.Uwaga;
        u.Komentarz = liczba(k.Komentarz) == 1;
        r.VATProcent = z.VATProcent;
        // NumerFakturyPrzychodu yields an empty number unless number, numbering code and issue
        // date are all positive. With that empty number, TekstZdarzeniaPrzychodu still writes the
        // invoice label whenever ID_Faktury > 0.
        r.ZdarzenieTekst = TekstZdarzeniaPrzychodu(
            r.RodzajZdarzenia, u.TypUmowy, static_cast<int>(liczba(k.DataOdroczenia)), liczba(k.ID_Faktury),
            NumerFakturyPrzychodu(liczba(k.FakturyNumer), liczba(k.FakturyNumeracjaRodzaj),
                                  liczba(k.FakturyDataWystawienia)));
        r.Marza = marza;
        // The five texts come in the order purchase, sale, gross margin, VAT, net margin, and they
        // map to the row fields by index.
        std::array<std::string, 5> t = TekstyMarzyZdarzenia(marza);
        r.KwotaNabyciaTekst = std::move(t[0]);
        r.KwotaSprzedazyTekst = std::move(t[1]);
        r.MarzaBruttoTekst = std::move(t[2]);
        r.VATTekst = std::move(t[3]);
        r.MarzaNettoTekst = std::move(t[4]);
    }
    q.Wyczysc();
}

// One print line per event. The contract number is right-aligned in 13 and the event text
// left-aligned in 29, so the date starts at column 48. Only these two free texts pass through
// NeutralizujZnaczniki.
std::string LiniaZdarzenia(const TRaportPrzychod& r) {
    return WyrownajPole(NeutralizujZnaczniki(r.Umowa.NumerRokTekst), 13, kDoPrawej) + " | " +
           WyrownajPole(NeutralizujZnaczniki(r.ZdarzenieTekst), 29, kDoLewej) + " | " + r.DataTekst +
           PiecKwotWydruku({r.KwotaNabyciaTekst, r.KwotaSprzedazyTekst, r.MarzaBruttoTekst, r.VATTekst,
                            r.MarzaNettoTekst},
                           false);
}

} // namespace

// The LEFT JOIN keeps an event whose contract row is missing; its contract columns then come back
// empty. The "(" opened after WHERE is closed by the last line of the kind filter.
void DodajZakresZdarzenDochodu(TZapytanie& q, int dataOD, int dataDO) {
    for (const char* linia : {"FROM ZdarzeniaUmowy", "LEFT JOIN Umowy", "ON", "(",
                              "(Umowy.ID_Umowy=ZdarzeniaUmowy.ID_Umowy)", ")", "WHERE", "("}) {
        q.Dodaj(linia);
    }
    // A single day binds one parameter for equality. For example, dataOD = dataDO = D gives
    // Data=D, while D..D+6 gives Data>=D AND Data<=D+6.
    if (dataOD == dataDO) {
        q.Dodaj("(ZdarzeniaUmowy.Data=:par_Data)");
        q.Ustaw(":par_Data", dataOD);
    } else {
        q.Dodaj("(ZdarzeniaUmowy.Data>=:par_DataOD)").Dodaj("AND (ZdarzeniaUmowy.Data<=:par_DataDO)");
        q.Ustaw(":par_DataOD", dataOD);
        q.Ustaw(":par_DataDO", dataDO);
    }
    // The IN list is closed by "))", and the final ")" closes the WHERE group.
    for (const char* linia : {"AND (ZdarzeniaUmowy.RodzajZdarzenia IN (", ":par_RodzajZdarzenia_Odbior,",
                              ":par_RodzajZdarzenia_Przedluzenie,", ":par_RodzajZdarzenia_SprzedazVATMarza,",
                              ":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa", "))", ")"}) {
        q.Dodaj(linia);
    }
    using R = TRodzajZdarzenia;
    q.Ustaw(":par_RodzajZdarzenia_Odbior", RodzajZdarzeniaDoBazy(R::Odbior));
    q.Ustaw(":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(R::Przedluzenie));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarza", RodzajZdarzeniaDoBazy(R::SprzedazVATMarza));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa",
            RodzajZdarzeniaDoBazy(R::SprzedazVATMarzaCzesciowa));
}

// Selects the event columns, then the contract columns, then appends the range condition and one
// ORDER BY.
void DodajZapytanieZdarzenPrzychodu(TZapytanie& q, int dataOD, int dataDO, bool wgDat) {
    q.Dodaj("SELECT");
    for (const char* linia : kKolumnyZdarzenia) {
        q.Dodaj(linia);
    }
    for (const char* linia : kKolumnyUmowy) {
        q.Dodaj(linia);
    }
    DodajZakresZdarzenDochodu(q, dataOD, dataDO);
    const bool dzien = dataOD == dataDO;
    // Within a single day every Data is equal, so ordering by Kolejny alone is enough. For a range
    // the day comes first.
    if (wgDat) {
        q.Dodaj(dzien ? "ORDER BY ZdarzeniaUmowy.Kolejny ASC"
                      : "ORDER BY ZdarzeniaUmowy.Data ASC, ZdarzeniaUmowy.Kolejny ASC");
    } else {
        q.Dodaj(dzien ? "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC, ZdarzeniaUmowy.Kolejny ASC"
                      : "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC, ZdarzeniaUmowy.Data ASC, "
                        "ZdarzeniaUmowy.Kolejny ASC");
    }
}

// Fields 0 to 3 get width 9 and the last gets width 10, each after " | ". That makes 4 × 12 + 13 =
// 61 characters.
std::string PiecKwotWydruku(const std::array<std::string, 5>& t, bool pogrubienie) {
    std::string linia;
    for (std::size_t i = 0; i < t.size(); ++i) {
        linia += " | " + WyrownajLiczbe(t[i], i + 1 < t.size() ? 9 : 10, pogrubienie);
    }
    return linia;
}

// Row i holds the category whose enum value is i + 1. The last (RAZEM) row is all "0,00".
TTekstySumPrzychodu DomyslneTekstySumPrzychodu() {
    TTekstySumPrzychodu t;
    for (std::size_t i = 0; i < kIloscKategoriiDochodu; ++i) {
        t[i] = DomyslneTekstySumyDochodu(static_cast<TKategoriaDochodu>(i + 1));
    }
    t.back().fill("0,00");
    return t;
}

// Same layout as the defaults: one row per category value i + 1, then RAZEM from
// TekstyRazemDochodu.
TTekstySumPrzychodu TekstySumPrzychodu(const TSumyDochodu& sumy) {
    TTekstySumPrzychodu t;
    for (std::size_t i = 0; i < kIloscKategoriiDochodu; ++i) {
        t[i] = TekstySumyDochodu(sumy, static_cast<TKategoriaDochodu>(i + 1));
    }
    t.back() = TekstyRazemDochodu(sumy);
    return t;
}

std::string NumerFakturyPrzychodu(std::int64_t numer, std::int64_t kodNumeracji,
                                  std::int64_t dataWystawienia) {
    // A value of 0 or below in any of the three means no invoice, so nothing is formatted.
    if (numer <= 0 || kodNumeracji <= 0 || dataWystawienia <= 0) {
        return {};
    }
    return NumerFakturyTekst(numer, NumeracjaRodzajZBazy(kodNumeracji), static_cast<int>(dataWystawienia));
}

// A buy-back contract's redemption reads "Odkup", and any other type reads "Odbiór". An extension
// names its deferral date only when that date is positive. Sales carry the invoice number when
// ID_Faktury > 0. Any other kind gives an empty text.
std::string TekstZdarzeniaPrzychodu(TRodzajZdarzenia rodzaj, TTypUmowy typUmowy, int dataOdroczenia,
                                    std::int64_t ID_Faktury, std::string_view numerFaktury) {
    using R = TRodzajZdarzenia;
    switch (rodzaj) {
    case R::Odbior:
        return typUmowy == TTypUmowy::KupnoOdkup ? "Odkup" : "Odbiór";
    case R::Przedluzenie:
        return dataOdroczenia > 0 ? "Przedłużenie do " + DataNaTekst(dataOdroczenia) : "Przedłużenie";
    case R::SprzedazVATMarza:
        return ID_Faktury > 0 ? "Fakt. VAT-Marża: " + std::string(numerFaktury) : "Sprzedaż VAT-Marża";
    case R::SprzedazVATMarzaCzesciowa:
        return ID_Faktury > 0 ? "Cz. F.VAT-Marża: " + std::string(numerFaktury) : "Sprz. Cz. VAT-Marża";
    default:
        return {};
    }
}

std::vector<std::string> WydrukRaportuPrzychod(const TRaportPrzychody& r) {
    std::vector<std::string> w;
    // Heads are set only by a completed load, so an unloaded report prints nothing.
    if (r.NaglowekWydruku.empty()) {
        return w;
    }
    // The heads and the sums take a few dozen lines beside one per event.
    w.reserve(r.NaglowekWydruku.size() + r.Lista.size() + 32);
    w.insert(w.end(), r.NaglowekWydruku.begin(), r.NaglowekWydruku.end());
    w.push_back(kRegula);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    // The rule under the titles is added only when at least one event line follows.
    if (!r.Lista.empty()) {
        w.emplace_back(kRegulaZdarzen);
    }
    for (const TRaportPrzychod& z : r.Lista) {
        w.push_back(LiniaZdarzenia(z));
    }
    w.emplace_back(kRegulaSum);
    // The label row i is paired with TekstySum[i]. The RAZEM row, the last one, is printed
    // separately below in bold.
    for (std::size_t i = 0; i < kEtykietyWydrukuSumDochodu.size(); ++i) {
        w.push_back(WyrownajPole(kEtykietyWydrukuSumDochodu[i], 58, kDoLewej) +
                    PiecKwotWydruku(r.TekstySum[i], false));
    }
    w.emplace_back(kRegulaSum);
    // Not counting the [[B]] marks, "RAZEM" plus 53 spaces is 58 characters, the same as the
    // padded labels above.
    w.push_back("[[B]]RAZEM[[B0]]" + std::string(53, ' ') + PiecKwotWydruku(r.TekstySum.back(), true));
    w.push_back(kRegula);
    DodajStopkeRaportu(w, r.Dane.Drukujacy);
    return w;
}

// Everything is built in a local report, and wynik is assigned only when the load returns 0. On -1
// or -2, wynik keeps its previous contents.
int WczytajRaportPrzychod(TKontekstProgramu& kontekst, int dataOD, int dataDO, bool wgDat,
                          TRaportPrzychody& wynik, std::string& komunikat) {
    TRaportPrzychody raport;
    // The day is taken before the read, so the contract texts of this load use one fixed today.
    raport.Dzis = kontekst.Zegar.Dzisiaj();
    const int w =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportPrzychodForm", raport.Dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          CzytajZdarzenia(q, dataOD, dataDO, wgDat, kontekst.Dyrektywy, raport.Lista);
                      });
    if (w != 0) {
        return w;
    }
    // Sums are accumulated from the kept rows only, so the grid always matches the list.
    for (const TRaportPrzychod& r : raport.Lista) {
        raport.Sumy.Dodaj(r.Marza);
    }
    raport.TekstySum = TekstySumPrzychodu(raport.Sumy);
    DodajNaglowekRaportu(raport.NaglowekWydruku, "PRZYCHÓD", dataOD, dataDO, raport.Dane.LiniePunktu);
    wynik = std::move(raport);
    return 0;
}

// wiersz must be below Lista.size(), because operator[] does not check it.
TUmowa UmowaWierszaPrzychodu(TZapytanie& q, const TRaportPrzychody& raport, std::size_t wiersz,
                             const TDyrektywyPunktu& dyrektywy) {
    const TRaportPrzychod& r = raport.Lista[wiersz];
    TUmowa umowa;
    // When the contract cannot be read, the fields the row already holds stand in; its texts are
    // still made below.
    if (!OdczytajWartosciUmowy(q, r.Umowa.ID_Umowy, false, umowa)) {
        umowa.ID_Umowy = r.Umowa.ID_Umowy;
        umowa.TypUmowy = r.Umowa.TypUmowy;
        umowa.Numer = r.Umowa.Numer;
        umowa.Rok = r.Umowa.Rok;
        umowa.Kwota = r.Umowa.Kwota;
        umowa.Komentarz = r.Umowa.Komentarz;
    }
    umowa.VATProcent = r.VATProcent;
    // The row's mark is OR-ed in, so a mark raised by the classification survives the reread.
    umowa.Uwaga = umowa.Uwaga || r.Umowa.Uwaga;
    UzupelnijTekstyUmowy(umowa, raport.Dane.PokazujGodzine, raport.Dzis, dyrektywy);
    return umowa;
}

std::string TekstPrzyciskuKolejnosci(bool wgDat) {
    return wgDat ? "[F8] Pokaż wg umów" : "[F8] Pokaż wg dat";
}

// Only printer numbers 0 to 2 allow a report. Any real range (dataOD < dataDO) gives the periodic
// report. A single day gives the daily report only when it is today, so yesterday alone, or a
// reversed range, gives Brak.
TRaportFiskalny RaportFiskalnyPrzychodu(int drukarkaFiskalna, int dataOD, int dataDO, int dzis) {
    if (drukarkaFiskalna < 0 || drukarkaFiskalna >= 3) {
        return TRaportFiskalny::Brak;
    }
    if (dataOD < dataDO) {
        return TRaportFiskalny::Okresowy;
    }
    return dataOD == dataDO && dataOD == dzis ? TRaportFiskalny::Dobowy : TRaportFiskalny::Brak;
}

std::string TekstPrzyciskuFiskalnego(int dataOD, int dataDO) {
    // Any dataOD >= dataDO, a reversed range included, reads as the daily report.
    return dataOD < dataDO ? "[F9] Raport okresowy" : "[F9] Raport dobowy";
}

std::string PytanieRaportuFiskalnego(TRaportFiskalny raport) {
    switch (raport) {
    case TRaportFiskalny::Dobowy:
        return "Czy wydrukować raport dobowy z drukarki fiskalnej ?";
    case TRaportFiskalny::Okresowy:
        return "Czy wydrukować raport okresowy z drukarki fiskalnej ?";
    default:
        return {};
    }
}

} // namespace kredana
