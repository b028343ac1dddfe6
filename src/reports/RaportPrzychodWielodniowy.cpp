/*
 * Builds the multi-day income report: a leading "Razem" row, then one row per day of the range.
 * WczytajRaportPrzychodWielodniowy calls ListaDni, then runs CzytajZdarzenia inside WczytajRaport.
 * It then calls Zsumuj, TekstySumPrzychodu and ZlozWydruk. Events are selected with the same
 * condition as the daily report (DodajZakresZdarzenDochodu) and classified by the same
 * KlasyfikujZdarzenie. Each event is added both to its day's row and to the sums by kind. The
 * whole print-out is kept in the result.
 */
#include "reports/RaportPrzychodWielodniowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// Rule width 89: a day line is 1 + 27 + 61 characters.
const std::string kRegula(89, '-');
constexpr const char* kTytulyKolumn1 =
    "            [[B]]DATA[[B0]]             |   [[B]]KWOTA[[B0]]   |   [[B]]KWOTA[[B0]]   |  "
    "[[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |   [[B]]MARŻA[[B0]]";
constexpr const char* kTytulyKolumn2 =
    "                             |  [[B]]NABYCIA[[B0]]  | [[B]]SPRZEDAŻY[[B0]] |  [[B]]BRUTTO[[B0]]   |    "
    "       |   [[B]]NETTO[[B0]]";
constexpr const char* kRegulaKolumn =
    "-----------------------------+-----------+-----------+-----------+-----------+-----------";

// For example, days 10 to 12 give four rows: "Razem", 10, 11, 12. When dataDO < dataOD only the
// "Razem" row exists.
std::vector<TRaportPrzychodWielodniowy> ListaDni(int dataOD, int dataDO) {
    std::vector<TRaportPrzychodWielodniowy> dni(1);
    dni[0].DataTekst = "Razem";
    for (int d = dataOD; d <= dataDO; ++d) {
        TRaportPrzychodWielodniowy& r = dni.emplace_back();
        r.Data = d;
        r.DataTekst = DataNaTekst(d);
    }
    return dni;
}

void CzytajZdarzenia(TZapytanie& q, int dataOD, int dataDO, TRaportPrzychodyWielodniowe& r) {
    q.Wyczysc();
    for (const char* linia :
         {"SELECT", "ZdarzeniaUmowy.Data AS Data,", "ZdarzeniaUmowy.RodzajZdarzenia AS RodzajZdarzenia,",
          "ZdarzeniaUmowy.Wartosc AS Wartosc,", "ZdarzeniaUmowy.KwotaPobrana AS KwotaPobrana,",
          "ZdarzeniaUmowy.Oplaty AS Oplaty,", "ZdarzeniaUmowy.VATProcent AS VATProcent,",
          "Umowy.Kwota AS Kwota,", "Umowy.TypUmowy AS TypUmowy"}) {
        q.Dodaj(linia);
    }
    DodajZakresZdarzenDochodu(q, dataOD, dataDO);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        // The events are read without any ORDER BY, since each one is placed by its day.
        const TMarzaZdarzenia m = KlasyfikujZdarzenie(ZdarzenieDochodoweZZapytania(q, "TypUmowy", "Kwota"));
        // The days are consecutive from element 1, so the day's row is found
        // by its distance from the first day.
        const std::int64_t indeks = q.Pole("Data").JakoInt() - dataOD + 1;
        // An event skipped here is also left out of Sumy, so the sums and the day rows cover the
        // same events.
        if (m.Kategoria == TKategoriaDochodu::Brak || indeks < 1 ||
            indeks >= static_cast<std::int64_t>(r.Dni.size())) {
            continue;
        }
        DodajDoWiersza(r.Dni[static_cast<std::size_t>(indeks)].Kwoty, m);
        r.Sumy.Dodaj(m);
    }
    q.Wyczysc();
}

// The "Razem" row as the sum of the day rows, so that it always equals them.
void Zsumuj(std::vector<TRaportPrzychodWielodniowy>& dni) {
    // dni[0] always exists because ListaDni creates it. CzytajZdarzenia never writes to it, so it
    // adds up only the day rows.
    TWierszDochodu& razem = dni[0].Kwoty;
    for (std::size_t i = 1; i < dni.size(); ++i) {
        const TWierszDochodu& d = dni[i].Kwoty;
        razem.Nabycie += d.Nabycie;
        razem.Sprzedaz += d.Sprzedaz;
        razem.Brutto += d.Brutto;
        razem.VAT += d.VAT;
        razem.Netto += d.Netto;
    }
    // Texts are remade for every row, "Razem" included, after the totals are final.
    for (TRaportPrzychodWielodniowy& r : dni) {
        r.KwotaNabyciaTekst = FormatujKwote(r.Kwoty.Nabycie);
        r.KwotaSprzedazyTekst = FormatujKwote(r.Kwoty.Sprzedaz);
        r.MarzaBruttoTekst = FormatujKwote(r.Kwoty.Brutto);
        r.VATTekst = FormatujKwote(r.Kwoty.VAT);
        r.MarzaNettoTekst = FormatujKwote(r.Kwoty.Netto);
    }
}

// Appends the heads, the day rows (the "Razem" row itself is not printed), the sum rows by kind,
// RAZEM and the footer to r.Wydruk.
void ZlozWydruk(int dataOD, int dataDO, const TDaneRaportu& dane, TRaportPrzychodyWielodniowe& r) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "PRZYCHÓD WIELODNIOWY", dataOD, dataDO, dane.LiniePunktu);
    w.push_back(kRegula);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    w.emplace_back(kRegulaKolumn);
    for (std::size_t i = 1; i < r.Dni.size(); ++i) {
        const TRaportPrzychodWielodniowy& d = r.Dni[i];
        w.push_back(" " + WyrownajPole(d.DataTekst, 27, kSrodekPrawo) +
                    PiecKwotWydruku({d.KwotaNabyciaTekst, d.KwotaSprzedazyTekst, d.MarzaBruttoTekst,
                                     d.VATTekst, d.MarzaNettoTekst},
                                    false));
    }
    w.emplace_back(kRegulaKolumn);
    for (std::size_t i = 0; i < kEtykietyWydrukuSumDochodu.size(); ++i) {
        w.push_back(kEtykietyWydrukuSumDochodu[i] + PiecKwotWydruku(r.TekstySum[i], false));
    }
    w.emplace_back(kRegulaKolumn);
    // The RAZEM line prints its amounts without bold.
    w.push_back("[[B]]RAZEM[[B0]]                       " + PiecKwotWydruku(r.TekstySum.back(), false));
    w.push_back(kRegula);
    DodajStopkeRaportu(w, dane.Drukujacy);
}

} // namespace

// The report is built locally. wynik is replaced only after a successful load, and the report data
// used for the heads and footer is not kept.
int WczytajRaportPrzychodWielodniowy(TKontekstProgramu& kontekst, int dataOD, int dataDO,
                                     TRaportPrzychodyWielodniowe& wynik, std::string& komunikat) {
    TRaportPrzychodyWielodniowe raport;
    raport.Dni = ListaDni(dataOD, dataDO);
    TDaneRaportu dane;
    const int w = WczytajRaport(
        kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
        "TRaportPrzychodWielodniowyForm", dane, komunikat,
        [&](TZapytanie& q, const TDaneRaportu&) { CzytajZdarzenia(q, dataOD, dataDO, raport); });
    if (w != 0) {
        return w;
    }
    Zsumuj(raport.Dni);
    raport.TekstySum = TekstySumPrzychodu(raport.Sumy);
    ZlozWydruk(dataOD, dataDO, dane, raport);
    wynik = std::move(raport);
    return 0;
}

std::string TytulRaportuPrzychodWielodniowy(int dataOD, int dataDO) {
    return "Wielodniowy raport z przychodu w dniach: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
