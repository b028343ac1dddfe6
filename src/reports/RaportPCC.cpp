#include "reports/RaportPCC.h"

#include "core/Baza.h"
#include "core/Kody.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/WydrukRaportu.h"

#include <algorithm>
#include <cstdint>

namespace kredana {

namespace {

constexpr std::size_t kSzerokoscWydruku = 109;
const std::string kLiniaRaportu(kSzerokoscWydruku, '-');
constexpr const char* kTytulyKolumn1 =
    "     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |    [[B]]DATA[[B0]]    |    "
    "[[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]    |   [[B]]KWOTA[[B0]]    |    [[B]]MASA[[B0]]";
constexpr const char* kTytulyKolumn2 =
    "     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   [[B]]ZWROTU[[B0]]   "
    "|   [[B]]UMOWY[[B0]]    |    [[B]]PCC[[B0]]     |";

// A rule of the print-out's width with "+" at the given columns (counted from 1).
std::string Regula(std::initializer_list<std::size_t> krzyzyki) {
    std::string r = kLiniaRaportu;
    for (const std::size_t k : krzyzyki) {
        r[k - 1] = '+';
    }
    return r;
}

const std::string kRegulaKolumn = Regula({15, 44, 57, 70, 83, 96});
const std::string kRegulaUmowy = Regula({15});
// Without contracts the name and date cells are not there to cross.
const std::string kRegulaBezUmow = Regula({15, 70, 83, 96});

void CzytajUmowy(TZapytanie& q, int dataOD, int dataDO, bool pokazujGodzine, int dzis,
                 const TDyrektywyPunktu& dyrektywy, std::vector<TUmowa>& lista) {
    // A record is some 2.5 kB and a year lists thousands: reserved once, so
    // that no record is moved as the list grows (a growing list also holds
    // its old and new storage at once; capacity never written is never paged
    // in).
    lista.reserve(IloscWierszyOkresu(q, "Umowy", "DataUdzielenia", dataOD, dataDO));
    q.Wyczysc();
    q.Dodaj("SELECT");
    DodajKolumnyUmowyZTerminem(q);
    q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(").Dodaj("(Umowy.TypUmowy=:par_TypUmowy)");
    if (dataOD == dataDO) {
        q.Dodaj("AND (Umowy.DataUdzielenia=:par_DataUdzielenia)");
        q.Ustaw(":par_DataUdzielenia", dataOD);
    } else {
        q.Dodaj("AND (Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)")
            .Dodaj("AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)");
        q.Ustaw(":par_DataUdzieleniaOD", dataOD);
        q.Ustaw(":par_DataUdzieleniaDO", dataDO);
    }
    q.Dodaj("AND (Umowy.Kwota>=:par_Kwota)").Dodaj(")");
    q.Dodaj(dataOD == dataDO ? "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC"
                             : "ORDER BY Umowy.DataUdzielenia ASC, Umowy.Rok ASC, Umowy.Numer ASC");
    q.Ustaw(":par_TypUmowy", static_cast<std::int64_t>(TypUmowyDoBazy(TTypUmowy::KupnoOdkup)));
    q.Ustaw(":par_Kwota", kProgPCC);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        WczytajUmoweZZapytania(q, lista.emplace_back(), pokazujGodzine, dzis, dyrektywy);
    }
    q.Wyczysc();
}

std::string LiniaUmowy(const TUmowa& u) {
    std::string l = WyrownajPole(NeutralizujZnaczniki(u.NumerRokTekst), 13, kDoPrawej) + " | " +
                    WyrownajPole(NeutralizujZnaczniki(u.NazwiskoImie), 26, kDoLewej) + " | " +
                    WyrownajPole(u.DataUdzieleniaTekst, 10, kDoPrawej) + " | " +
                    WyrownajPole(u.DataZakonczeniaTekst, 10, kDoPrawej) + " | " +
                    WyrownajLiczbe(u.KwotaLiczbaTekst, 10) + " | " +
                    WyrownajLiczbe(u.KwotaPCCLiczbaTekst, 10);
    return u.Masa < 0 ? l + " |" : l + " | " + WyrownajLiczbe(u.MasaLiczbaTekst, 12);
}

void ZlozWydruk(int dataOD, int dataDO, const TDaneRaportu& dane, TRaportPCC& r) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "PCC", dataOD, dataDO, dane.LiniePunktu);
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    if (!r.ListaUmow.empty()) {
        w.push_back(kRegulaKolumn);
    }
    for (std::size_t i = 0; i < r.ListaUmow.size(); ++i) {
        w.push_back(LiniaUmowy(r.ListaUmow[i]));
        DodajOpisUmowy(w, r.ListaUmow[i], kRegulaUmowy);
        if (i + 1 < r.ListaUmow.size()) {
            w.push_back(kRegulaUmowy);
            w.push_back(kRegulaUmowy);
        }
    }
    w.push_back(r.ListaUmow.empty() ? kRegulaBezUmow : kLiniaRaportu);
    w.push_back("[[B]]RAZEM[[B0]] " + WyrownajLiczbe(std::to_string(r.ListaUmow.size()), 7, true) + " |" +
                std::string(53, ' ') + " | " + WyrownajLiczbe(r.SumaKwotaTekst, 10, true) + " | " +
                WyrownajLiczbe(r.SumaPCCTekst, 10, true) + " |");
    w.push_back(kLiniaRaportu);
    DodajStopkeRaportu(w, dane.Drukujacy);
}

} // namespace

std::string TekstSumyPCC(TKwota suma) {
    return suma > 0 ? FormatujKwote(suma) : "0,00";
}

int WczytajRaportPCC(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportPCC& wynik,
                     std::string& komunikat) {
    TRaportPCC raport;
    TDaneRaportu dane;
    const int dzis = kontekst.Zegar.Dzisiaj();
    const int w = WczytajRaport(
        kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer, "TRaportPCCForm",
        dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
            CzytajUmowy(q, dataOD, dataDO, d.PokazujGodzine, dzis, kontekst.Dyrektywy, raport.ListaUmow);
        });
    if (w != 0) {
        return w;
    }
    for (const TUmowa& u : raport.ListaUmow) {
        raport.SumaKwota += u.Kwota;
        raport.SumaPCC += u.KwotaPCC;
    }
    raport.SumaKwotaTekst = TekstSumyPCC(raport.SumaKwota);
    raport.SumaPCCTekst = TekstSumyPCC(raport.SumaPCC);
    ZlozWydruk(dataOD, dataDO, dane, raport);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
