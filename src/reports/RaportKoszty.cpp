#include "reports/RaportKoszty.h"

#include "core/Baza.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/WarunekDatyKosztow.h"
#include "reports/WydrukRaportu.h"

namespace kredana {

namespace {

const std::string kLiniaRaportu(111, '-');
const std::string kLiniaSum(81, '-');
const std::string kRegulaUmowy = "--------------+" + std::string(96, '-');
constexpr const char* kTytulyKolumn1 =
    "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |  [[B]]TYP UMOWY[[B0]]   |    "
    "[[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |    [[B]]KOSZTY[[B0]]";
constexpr const char* kTytulyKolumn2 =
    "     [[B]]UMOWY[[B0]]    |                            |              | [[B]]UDZIELENIA[[B0]] |   "
    "[[B]]ZWROTU[[B0]]   |   [[B]]KOSZTÓW[[B0]]  |";
constexpr const char* kRegulaKolumn =
    "--------------+----------------------------+--------------+------------+------------+------------+----"
    "---------";
// Under the column titles when no contract is listed: the cells of the
// contract lines are not there to cross.
const std::string kRegulaBezUmow = "--------------+" + std::string(82, '-') + "+-------------";
constexpr const char* kTytulySum =
    " [[B]]KOSZTY (um. Kupno-Odkup)[[B0]] | [[B]]KOSZTY (um. Przechowania)[[B0]] |      [[B]]KOSZTY "
    "(Razem)[[B0]]";
constexpr const char* kRegulaSum =
    "--------------------------+---------------------------+--------------------------";

void CzytajUmowy(TZapytanie& q, int dataOD, int dataDO, bool pokazujGodzine, int dzis,
                 const TDyrektywyPunktu& dyrektywy, std::vector<TUmowa>& lista) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    DodajKolumnyUmowyZTerminem(q);
    q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
    if (dataOD == dataDO) {
        q.Dodaj("(Umowy.DataKoszty>:par_DataKoszty_1)")
            .Dodaj("AND (Umowy.DataKoszty=:par_DataKoszty)")
            .Dodaj(")")
            .Dodaj("ORDER BY Umowy.Rok ASC, Umowy.Numer ASC");
        q.Ustaw(":par_DataKoszty_1", -1);
        q.Ustaw(":par_DataKoszty", dataOD);
    } else {
        DodajWarunekDatyKosztow(q, dataOD, dataDO);
        q.Dodaj(")").Dodaj("ORDER BY Umowy.DataUdzielenia ASC, Umowy.Rok ASC, Umowy.Numer ASC");
    }
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        WczytajUmoweZZapytania(q, lista.emplace_back(), pokazujGodzine, dzis, dyrektywy);
    }
    q.Wyczysc();
}

std::string LiniaUmowy(const TUmowa& u) {
    return WyrownajPole(NeutralizujZnaczniki(u.NumerRokTekst), 13, kDoPrawej) + " | " +
           WyrownajPole(NeutralizujZnaczniki(u.NazwiskoImie), 26, kDoLewej) + " | " +
           WyrownajPole(u.TypUmowyTekst, 12, kDoLewej) + " | " +
           WyrownajPole(u.DataUdzieleniaTekst, 10, kDoPrawej) + " | " +
           WyrownajPole(u.TerminTekst, 10, kDoPrawej) + " | " +
           WyrownajPole(u.DataKosztyTekst, 10, kDoPrawej, true) + " | " +
           WyrownajLiczbe(u.KwotaLiczbaTekst, 12, true);
}

void ZlozWydruk(int dataOD, int dataDO, const TDaneRaportu& dane, TRaportKoszty& r) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "KOSZTY", dataOD, dataDO, dane.LiniePunktu);
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    if (!r.ListaUmow.empty()) {
        w.emplace_back(kRegulaKolumn);
    }
    for (std::size_t i = 0; i < r.ListaUmow.size(); ++i) {
        w.push_back(LiniaUmowy(r.ListaUmow[i]));
        DodajOpisUmowy(w, r.ListaUmow[i], kRegulaUmowy);
        if (i + 1 < r.ListaUmow.size()) {
            w.push_back(kRegulaUmowy);
            w.push_back(kRegulaUmowy);
        }
    }
    w.push_back(r.ListaUmow.empty() ? kRegulaBezUmow : kRegulaUmowy);
    w.push_back("[[B]]RAZEM[[B0]] " + WyrownajLiczbe(std::to_string(r.ListaUmow.size()), 7, true) + " |" +
                std::string(81, ' ') + " | " + WyrownajLiczbe(r.KwotaRazemTekst, 12, true));
    w.push_back(kLiniaRaportu);
    w.emplace_back();
    w.push_back(kLiniaSum);
    w.emplace_back(kTytulySum);
    w.emplace_back(kRegulaSum);
    w.push_back(" " + WyrownajLiczbe(r.KupnoOdkupTekst, 24) + " | " +
                WyrownajLiczbe(r.PrzechowanieTekst, 25) + " | " + WyrownajLiczbe(r.RazemTekst, 25, true));
    w.push_back(kLiniaSum);
    DodajStopkeRaportu(w, dane.Drukujacy);
}

// The daily report names a total with its count only when the total is above
// 0: contracts of 0,00 zł alone leave it "0,00 (0)".
std::string TekstSumyDnia(const TSumaKosztow& suma) {
    return suma.Kwota > 0 ? TekstSumyKosztow(suma) : std::string("0,00 (0)");
}

} // namespace

void DodajKoszt(TSumaKosztow& kupnoOdkup, TSumaKosztow& przechowanie, TSumaKosztow& razem, TTypUmowy typ,
                TKwota kwota) {
    TSumaKosztow* typu = typ == TTypUmowy::KupnoOdkup     ? &kupnoOdkup
                         : typ == TTypUmowy::Przechowanie ? &przechowanie
                                                          : nullptr;
    if (typu != nullptr) {
        typu->Kwota += kwota;
        ++typu->Ilosc;
    }
    razem.Kwota += kwota;
    ++razem.Ilosc;
}

std::string TekstSumyKosztow(const TSumaKosztow& suma) {
    return FormatujKwote(suma.Kwota) + " (" + std::to_string(suma.Ilosc) + ")";
}

int WczytajRaportKoszty(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKoszty& wynik,
                        std::string& komunikat) {
    TRaportKoszty raport;
    TDaneRaportu dane;
    const int dzis = kontekst.Zegar.Dzisiaj();
    const int w = WczytajRaport(
        kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
        "TRaportKosztyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
            CzytajUmowy(q, dataOD, dataDO, d.PokazujGodzine, dzis, kontekst.Dyrektywy, raport.ListaUmow);
        });
    if (w != 0) {
        return w;
    }
    for (const TUmowa& u : raport.ListaUmow) {
        DodajKoszt(raport.KupnoOdkup, raport.Przechowanie, raport.Razem, u.TypUmowy, u.Kwota);
    }
    raport.KupnoOdkupTekst = TekstSumyDnia(raport.KupnoOdkup);
    raport.PrzechowanieTekst = TekstSumyDnia(raport.Przechowanie);
    raport.RazemTekst = TekstSumyDnia(raport.Razem);
    if (raport.Razem.Kwota > 0) {
        raport.KwotaRazemTekst = FormatujKwote(raport.Razem.Kwota);
    }
    ZlozWydruk(dataOD, dataDO, dane, raport);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
