/*
 * Builds the accounting report for a period. One read fills the income sums by category from
 * contract events of four kinds (Odbior, Przedluzenie and the two VAT-margin sale kinds), and the
 * costs by contract type from the contracts' costs day. Oblicz then derives each category's net
 * income and the income less costs. WypelnijTeksty formats every cell, and ZlozWydruk writes the
 * income, costs and result blocks. The report is reset to zero texts before the load and again
 * after a failure, so a failed load leaves no partial figures.
 */
#include "reports/RaportKsiegowosc.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "reports/WarunekDatyKosztow.h"

namespace kredana {

namespace {

constexpr const char* kKlasa = "TRaportKsiegowoscForm";

const std::string kRegula(101, '-');
constexpr const char* kSeparatorPrzychodu =
    "-----------------------------+-----------+-----------+-----------+-----------+-----------+-----------";
constexpr const char* kSeparatorKosztow =
    "-----------------------------+-----------------------------------+-----------------------------------";

// Sets the order of the stored and printed income rows; kEtykietyWydrukuSumDochodu and
// TekstyPrzychodu are indexed by the same position.
constexpr std::array<TKategoriaDochodu, kIloscKategoriiDochodu> kKategorie = {
    TKategoriaDochodu::Odkup, TKategoriaDochodu::Odbior, TKategoriaDochodu::Przedluzenie,
    TKategoriaDochodu::SprzedazZysk, TKategoriaDochodu::SprzedazStrata};

std::string Kwota(TKwota k) {
    return FormatujKwote(k);
}

// An amount shown only when above 0.
std::string KwotaDodatnia(TKwota k) {
    // Zero or a negative amount shows as a formatted 0.
    return k > 0 ? FormatujKwote(k) : FormatujKwote(0);
}

void WczytajPrzychod(TZapytanie& q, int dataOD, int dataDO, TSumyDochodu& s) {
    q.Wyczysc();
    for (const char* linia : {"SELECT", "RodzajZdarzenia,", "Wartosc,", "KwotaPobrana,", "Oplaty,",
                              "VATProcent,", "UmowyTypUmowy", "FROM ZdarzeniaUmowy", "WHERE", "("}) {
        q.Dodaj(linia);
    }
    // One day binds a single parameter; a range binds both ends, inclusive.
    if (dataOD == dataDO) {
        q.Dodaj("(Data=:par_Data)");
    } else {
        q.Dodaj("(Data>=:par_DataOD)").Dodaj("AND (Data<=:par_DataDO)");
    }
    for (const char* linia : {"AND (RodzajZdarzenia IN (", ":par_RodzajZdarzenia_Odbior,",
                              ":par_RodzajZdarzenia_Przedluzenie,", ":par_RodzajZdarzenia_SprzedazVATMarza,",
                              ":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa", "))", ")"}) {
        q.Dodaj(linia);
    }
    if (dataOD == dataDO) {
        q.Ustaw(":par_Data", dataOD);
    } else {
        q.Ustaw(":par_DataOD", dataOD);
        q.Ustaw(":par_DataDO", dataDO);
    }
    q.Ustaw(":par_RodzajZdarzenia_Odbior", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odbior));
    q.Ustaw(":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Przedluzenie));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarza",
            RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa",
            RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa));
    // The redemption's own amount is its buy-back's purchase amount here.
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        // Each event is classified into its category and added to that category's sums.
        s.Dodaj(KlasyfikujZdarzenie(ZdarzenieDochodoweZZapytania(q, "UmowyTypUmowy", "Wartosc")));
    }
    q.Wyczysc();
}

void WczytajKoszty(TZapytanie& q, int dataOD, int dataDO, TRaportKsiegowosc& r) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("TypUmowy,").Dodaj("Kwota").Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
    DodajWarunekDatyKosztow(q, dataOD, dataDO);
    q.Dodaj(")");
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const TKwota kwota = q.Pole("Kwota").JakoInt();
        // Contracts of 0 or less add nothing to any total. A type other than the two counts only
        // in KosztyRazem.
        if (kwota <= 0) {
            continue;
        }
        const TTypUmowy typ = TypUmowyZBazy(q.Pole("TypUmowy").JakoInt());
        if (typ == TTypUmowy::KupnoOdkup) {
            r.KosztyKupnoOdkup += kwota;
        } else if (typ == TTypUmowy::Przechowanie) {
            r.KosztyPrzechowanie += kwota;
        }
        r.KosztyRazem += kwota;
    }
    q.Wyczysc();
}

// Sale less its VAT, when anything was sold.
TKwota SprzedazNetto(const TWierszDochodu& w) {
    // Example: a sale of 1000 with VAT 50 gives 950; no sale gives 0, whatever the VAT.
    return w.Sprzedaz > 0 ? w.Sprzedaz - w.VAT : 0;
}

void Oblicz(TRaportKsiegowosc& r) {
    const TSumyDochodu& s = r.Przychod;
    // Odkup and SprzedazZysk count their sale net of VAT, Odbior and Przedluzenie their own net,
    // and SprzedazStrata its sale as is. The slot after the categories receives their sum.
    r.PrzychodNetto[0] = SprzedazNetto(s.Wiersz(TKategoriaDochodu::Odkup));
    r.PrzychodNetto[1] = s.Wiersz(TKategoriaDochodu::Odbior).Netto;
    r.PrzychodNetto[2] = s.Wiersz(TKategoriaDochodu::Przedluzenie).Netto;
    r.PrzychodNetto[3] = SprzedazNetto(s.Wiersz(TKategoriaDochodu::SprzedazZysk));
    r.PrzychodNetto[4] = s.Wiersz(TKategoriaDochodu::SprzedazStrata).Sprzedaz;
    r.PrzychodNetto[5] = 0;
    for (int i = 0; i < kIloscKategoriiDochodu; ++i) {
        r.PrzychodNetto[kIloscKategoriiDochodu] += r.PrzychodNetto[static_cast<std::size_t>(i)];
    }
    // Dochod may be negative: a net income of 500 with costs of 800 gives -300.
    r.Dochod = r.PrzychodNetto[kIloscKategoriiDochodu] - r.KosztyRazem;
}

void WypelnijTeksty(TRaportKsiegowosc& r) {
    for (std::size_t i = 0; i < kKategorie.size(); ++i) {
        // The category's five texts, then its net income as the sixth cell.
        const std::array<std::string, 5> t = TekstySumyDochodu(r.Przychod, kKategorie[i]);
        std::copy(t.begin(), t.end(), r.TekstyPrzychodu[i].begin());
        r.TekstyPrzychodu[i][5] = Kwota(r.PrzychodNetto[i]);
    }
    const std::array<std::string, 5> razem = TekstyRazemDochodu(r.Przychod);
    auto& wiersz = r.TekstyPrzychodu[kIloscKategoriiDochodu];
    std::copy(razem.begin(), razem.end(), wiersz.begin());
    wiersz[5] = Kwota(r.PrzychodNetto[kIloscKategoriiDochodu]);

    r.TekstyKosztow = {KwotaDodatnia(r.KosztyKupnoOdkup), KwotaDodatnia(r.KosztyPrzechowanie),
                       KwotaDodatnia(r.KosztyRazem)};
    const TKwota przychodNetto = r.PrzychodNetto[kIloscKategoriiDochodu];
    // Costs above 0 show with a leading minus because they are subtracted in the result; the
    // result shows with its own sign.
    r.TekstyDochodu = {KwotaDodatnia(przychodNetto),
                       r.KosztyRazem > 0 ? "-" + FormatujKwote(r.KosztyRazem) : FormatujKwote(0),
                       Kwota(r.Dochod)};
}

std::string LiniaPrzychodu(std::string etykieta, const std::array<std::string, 6>& t, bool razem) {
    // Five cells of 9 and a last of 10, each with its spaces, fill the 11-wide cells of
    // kSeparatorPrzychodu. Only the total row's last cell is bold.
    for (std::size_t i = 0; i < 5; ++i) {
        etykieta += " | " + WyrownajLiczbe(t[i], 9);
    }
    return etykieta + " | " + WyrownajLiczbe(t[5], 10, razem);
}

std::string LiniaTrzechKwot(const std::array<std::string, 3>& t) {
    // Widths 27, 33 and 34, with their spaces, fill the 29-, 35- and 35-wide cells of
    // kSeparatorKosztow, and the last amount is bold.
    return " " + WyrownajLiczbe(t[0], 27) + " | " + WyrownajLiczbe(t[1], 33) + " | " +
           WyrownajLiczbe(t[2], 34, true);
}

void ZlozWydruk(TRaportKsiegowosc& r, int dataOD, int dataDO) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "KSIĘGOWOŚĆ", dataOD, dataDO, r.Dane.LiniePunktu);
    w.emplace_back("[[B]][[U]]PRZYCHÓD[[U0]][[B0]]");
    w.push_back(kRegula);
    w.emplace_back("                             |   KWOTA   |   KWOTA   |   ZYSK    |    VAT    |   ZYSK    "
                   "|  PRZYCHÓD");
    w.emplace_back("                             |  NABYCIA  | SPRZEDAŻY |  BRUTTO   |           |   NETTO   "
                   "|   NETTO");
    w.emplace_back(kSeparatorPrzychodu);
    for (std::size_t i = 0; i < kKategorie.size(); ++i) {
        w.push_back(LiniaPrzychodu(kEtykietyWydrukuSumDochodu[i], r.TekstyPrzychodu[i], false));
    }
    w.emplace_back(kSeparatorPrzychodu);
    w.push_back(LiniaPrzychodu("[[B]]RAZEM[[B0]]                       ",
                               r.TekstyPrzychodu[kIloscKategoriiDochodu], true));
    w.push_back(kRegula);

    w.emplace_back();
    w.emplace_back("[[B]][[U]]KOSZTY[[U0]][[B0]]");
    w.push_back(kRegula);
    w.emplace_back(
        "  [[B]]KOSZTY (um. Kupno-Odkup)[[B0]]   |     [[B]]KOSZTY (um. Przechowania)[[B0]]     |    "
        "      [[B]]KOSZTY (RAZEM)[[B0]]");
    w.emplace_back(kSeparatorKosztow);
    w.push_back(LiniaTrzechKwot(r.TekstyKosztow));
    w.push_back(kRegula);

    w.emplace_back();
    w.emplace_back("[[B]][[U]]DOCHÓD[[U0]][[B0]]");
    w.push_back(kRegula);
    w.emplace_back(
        "       [[B]]PRZYCHÓD NETTO[[B0]]        |          [[B]]KOSZTY (RAZEM)[[B0]]           |     "
        "         [[B]]DOCHÓD[[B0]]");
    w.emplace_back(kSeparatorKosztow);
    w.push_back(LiniaTrzechKwot(r.TekstyDochodu));
    w.push_back(kRegula);
    DodajStopkeRaportu(w, r.Dane.Drukujacy);
}

} // namespace

void WyczyscRaportKsiegowosc(TRaportKsiegowosc& r) {
    // After the reset come the texts an empty report shows: each category's default texts, and 0
    // for every amount.
    r = TRaportKsiegowosc{};
    for (std::size_t i = 0; i < kKategorie.size(); ++i) {
        const std::array<std::string, 5> t = DomyslneTekstySumyDochodu(kKategorie[i]);
        std::copy(t.begin(), t.end(), r.TekstyPrzychodu[i].begin());
        r.TekstyPrzychodu[i][5] = FormatujKwote(0);
    }
    r.TekstyPrzychodu[kIloscKategoriiDochodu].fill(FormatujKwote(0));
    r.TekstyKosztow.fill(FormatujKwote(0));
    r.TekstyDochodu.fill(FormatujKwote(0));
}

int WczytajRaportKsiegowosc(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKsiegowosc& raport,
                            std::string& komunikat) {
    // Cleared first so the sums start from zero. Both reads run in the one callback on the same
    // query, and each empties it before and after.
    WyczyscRaportKsiegowosc(raport);
    const int wynik =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      kKlasa, raport.Dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          WczytajPrzychod(q, dataOD, dataDO, raport.Przychod);
                          WczytajKoszty(q, dataOD, dataDO, raport);
                      });
    if (wynik != 0) {
        // Reset again so a failure leaves no partial sums.
        WyczyscRaportKsiegowosc(raport);
        return wynik;
    }
    Oblicz(raport);
    WypelnijTeksty(raport);
    ZlozWydruk(raport, dataOD, dataDO);
    return 0;
}

std::string TytulRaportuKsiegowosc(int dataOD, int dataDO) {
    // One day names that day; a range names both ends.
    if (dataOD == dataDO) {
        return "RAPORT KSIĘGOWOŚĆ W DNIU: " + DataNaTekst(dataOD);
    }
    return "RAPORT KSIĘGOWOŚĆ W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
