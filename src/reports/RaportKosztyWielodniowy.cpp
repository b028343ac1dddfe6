/*
 * Builds the multi-day costs report. ListaDni lays out a "Razem" row followed by one row for every
 * calendar day of the range. One query then reads the costs day, type and amount of each contract
 * in the range and adds it into its day's row. Zsumuj fills "Razem" from the day rows and sets
 * every row's texts, and ZlozWydruk writes the print-out. The result replaces the caller's report
 * only when the load succeeded.
 */
#include "reports/RaportKosztyWielodniowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/RaportKoszty.h"
#include "reports/WarunekDatyKosztow.h"

namespace kredana {

namespace {

const std::string kLiniaRaportu(94, '-');
constexpr const char* kTytulyKolumn = "    [[B]]DATA[[B0]]    | [[B]]KOSZTY (um. Kupno-Odkup)[[B0]] | "
                                      "[[B]]KOSZTY (um. Przechowania)[[B0]] |      "
                                      "[[B]]KOSZTY (Razem)[[B0]]";
constexpr const char* kRegulaKolumn =
    "------------+--------------------------+---------------------------+--------------------------";

// The row's three texts from its totals.
void UstawTeksty(TRaportKosztyWielodniowy& r) {
    // TekstSumyKosztow shows every counted contract, so a day with one 0,00 zł contract reads
    // "0,00 (1)", unlike the daily report's "0,00 (0)".
    r.KwotaKupnoOdkupTekst = TekstSumyKosztow({r.KwotaKupnoOdkup, r.IloscKupnoOdkup});
    r.KwotaPrzechowanieTekst = TekstSumyKosztow({r.KwotaPrzechowanie, r.IloscPrzechowanie});
    r.KwotaRazemTekst = TekstSumyKosztow({r.KwotaRazem, r.IloscRazem});
}

void Dodaj(TRaportKosztyWielodniowy& r, TTypUmowy typ, TKwota kwota) {
    // The row's flat fields are copied into totals so the shared DodajKoszt rule applies, then
    // written back.
    TSumaKosztow kupnoOdkup{r.KwotaKupnoOdkup, r.IloscKupnoOdkup};
    TSumaKosztow przechowanie{r.KwotaPrzechowanie, r.IloscPrzechowanie};
    TSumaKosztow razem{r.KwotaRazem, r.IloscRazem};
    DodajKoszt(kupnoOdkup, przechowanie, razem, typ, kwota);
    r.KwotaKupnoOdkup = kupnoOdkup.Kwota;
    r.IloscKupnoOdkup = kupnoOdkup.Ilosc;
    r.KwotaPrzechowanie = przechowanie.Kwota;
    r.IloscPrzechowanie = przechowanie.Ilosc;
    r.KwotaRazem = razem.Kwota;
    r.IloscRazem = razem.Ilosc;
}

std::vector<TRaportKosztyWielodniowy> ListaDni(int dataOD, int dataDO) {
    // Example: dataOD 100 and dataDO 102 give four rows: "Razem", then days 100, 101 and 102. A
    // dataDO below dataOD gives "Razem" alone.
    std::vector<TRaportKosztyWielodniowy> dni(1);
    dni[0].DataTekst = "Razem";
    for (int d = dataOD; d <= dataDO; ++d) {
        TRaportKosztyWielodniowy& r = dni.emplace_back();
        r.Data = d;
        r.DataTekst = DataNaTekst(d);
    }
    return dni;
}

void CzytajKoszty(TZapytanie& q, int dataOD, int dataDO, std::vector<TRaportKosztyWielodniowy>& dni) {
    q.Wyczysc();
    for (const char* linia : {"SELECT", "DataKoszty,", "TypUmowy,", "Kwota", "FROM Umowy", "WHERE", "("}) {
        q.Dodaj(linia);
    }
    DodajWarunekDatyKosztow(q, dataOD, dataDO);
    q.Dodaj(")");
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const std::int64_t dzien = q.Pole("DataKoszty").JakoInt();
        // The days are consecutive from element 1, so the day's row is found
        // by its distance from the first day.
        const std::int64_t indeks = dzien - dataOD + 1;
        // A day outside the laid-out rows, such as -1, is skipped rather than indexed past the
        // list.
        if (indeks < 1 || indeks >= static_cast<std::int64_t>(dni.size())) {
            continue;
        }
        Dodaj(dni[static_cast<std::size_t>(indeks)], TypUmowyZBazy(q.Pole("TypUmowy").JakoInt()),
              q.Pole("Kwota").JakoInt());
    }
    q.Wyczysc();
}

// The "Razem" row as the sum of the day rows, so that it always equals them.
void Zsumuj(std::vector<TRaportKosztyWielodniowy>& dni) {
    TRaportKosztyWielodniowy& razem = dni[0];
    for (std::size_t i = 1; i < dni.size(); ++i) {
        razem.KwotaKupnoOdkup += dni[i].KwotaKupnoOdkup;
        razem.IloscKupnoOdkup += dni[i].IloscKupnoOdkup;
        razem.KwotaPrzechowanie += dni[i].KwotaPrzechowanie;
        razem.IloscPrzechowanie += dni[i].IloscPrzechowanie;
        razem.KwotaRazem += dni[i].KwotaRazem;
        razem.IloscRazem += dni[i].IloscRazem;
    }
    // Texts are set for every row, "Razem" included, only after all the sums are in.
    for (TRaportKosztyWielodniowy& r : dni) {
        UstawTeksty(r);
    }
}

std::string LiniaDnia(std::string_view poczatek, const TRaportKosztyWielodniowy& r, bool pogrubienie) {
    // Widths 24, 25 and 25, with their surrounding spaces, fill the 26-, 27- and 26-wide cells of
    // kRegulaKolumn. A leading " " plus a 10-character date fills the 12-wide day cell.
    return std::string(poczatek) + " | " + WyrownajLiczbe(r.KwotaKupnoOdkupTekst, 24, pogrubienie) + " | " +
           WyrownajLiczbe(r.KwotaPrzechowanieTekst, 25, pogrubienie) + " | " +
           WyrownajLiczbe(r.KwotaRazemTekst, 25, pogrubienie);
}

void ZlozWydruk(int dataOD, int dataDO, const TDaneRaportu& dane, TRaportKosztyWielodniowe& r) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "KOSZTY WIELODNIOWE", dataOD, dataDO, dane.LiniePunktu);
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn);
    w.emplace_back(kRegulaKolumn);
    for (std::size_t i = 1; i < r.Dni.size(); ++i) {
        w.push_back(LiniaDnia(" " + r.Dni[i].DataTekst, r.Dni[i], false));
    }
    w.emplace_back(kRegulaKolumn);
    // The label's five visible letters and six spaces take the same 11 characters as " " plus a
    // date.
    w.push_back(LiniaDnia("[[B]]RAZEM[[B0]]      ", r.Dni[0], true));
    w.push_back(kLiniaRaportu);
    DodajStopkeRaportu(w, dane.Drukujacy);
}

} // namespace

int WczytajRaportKosztyWielodniowy(TKontekstProgramu& kontekst, int dataOD, int dataDO,
                                   TRaportKosztyWielodniowe& wynik, std::string& komunikat) {
    TRaportKosztyWielodniowe raport;
    // The rows exist before the load so that CzytajKoszty can add into them by index.
    raport.Dni = ListaDni(dataOD, dataDO);
    TDaneRaportu dane;
    const int w = WczytajRaport(
        kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
        "TRaportKosztyWielodniowyForm", dane, komunikat,
        [&](TZapytanie& q, const TDaneRaportu&) { CzytajKoszty(q, dataOD, dataDO, raport.Dni); });
    if (w != 0) {
        return w;
    }
    Zsumuj(raport.Dni);
    ZlozWydruk(dataOD, dataDO, dane, raport);
    // Reached only on success, so a failed load leaves wynik untouched.
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
