/*
 * Builds the fee-information view and printout for one contract. WczytajOplaty loads the rate
 * table, the contract with its events and the printing point, then fills TDaneOplat with two
 * things: the period an event made today would charge, and the printout header. It must run first.
 * OplatyNaDzien (a chosen day) and OplatyNaTermin (the current term) each go through Polowa, which
 * charges ObliczKoszty from the period start and appends the fee lines to a copy of that header.
 * The layout constants keep every printed line inside the 78-column frame.
 */
#include "events/Oplaty.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/Ladowanie.h"
#include "core/ObliczKoszty.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>

namespace kredana {

namespace {

constexpr int kWnetrze = 78;
// Blocks are the frame's inner width less one space on each side.
constexpr int kSzerokoscBlokow = 76;
constexpr int kSzerokoscKwoty = 12;
constexpr int kSzerokoscOpisu = 35;

const std::string kBrzeg = " " + std::string(kWnetrze, '-');
const std::string kSeparator = "|" + std::string(kWnetrze, '-') + "|";
// An empty description line: dashes across its room.
const std::string kBrakOpisu = "- - - - - - - - - - - - - - - - - -";

std::string Kwota(TKwota kwota, bool pogrubiona, bool podkreslona = false) {
    // Amounts are right-aligned in 12 columns so the decimal points line up.
    return WyrownajPole(FormatujKwote(kwota), kSzerokoscKwoty, kDoPrawej, pogrubiona, podkreslona);
}

// "  n. " and the description line, bold and filled to its room, or dashes.
std::string Opis(const std::string& linia, char numer) {
    const std::string tekst = NeutralizujZnaczniki(Przytnij(linia));
    return std::string("  ") + numer + ". " +
           (tekst.empty() ? kBrakOpisu : WyrownajPole(tekst, kSzerokoscOpisu, kDoLewej, true)) + " |";
}

std::vector<std::string> Wydruk(const TDaneOplat& d, int dzien, TKwota F) {
    const TUmowa& u = d.Umowa;
    // Each half copies the loaded header, so the two printouts stay independent.
    std::vector<std::string> l = d.Naglowek;
    l.push_back(kSeparator);
    l.push_back("| [[B]]OPŁATY NA DZIEŃ.......:[[B0]]   [[B]][[U]]" + DataNaTekst(dzien) +
                "[[U0]][[B0]]  [[U]]PRZEDMIOT(Y):[[U0]]                          |");
    l.push_back("| [[B]]KWOTA UMOWY...........:[[B0]] " + Kwota(u.Kwota, true) + Opis(u.OpisLinia1, '1'));
    l.push_back("| OPŁATY................: " + Kwota(F, false) + Opis(u.OpisLinia2, '2'));
    l.push_back("|" + std::string(37, ' ') + Opis(u.OpisLinia3, '3'));
    l.push_back("| [[B]][[U]]KWOTA DO ZWROTU.......:[[U0]][[B0]] " + Kwota(u.Kwota + F, true, true) +
                Opis(u.OpisLinia4, '4'));
    l.push_back(kBrzeg);
    return l;
}

// The fees of the period up to dzien as an event on that day would charge
// them, and the figures and printout of the half.
TPolowaOplat Polowa(const TDaneOplat& d, int dzien, bool naTermin, const TListaOprocentowania& lista) {
    const TUmowa& u = d.Umowa;
    const TOkresOplat& o = d.Okres;
    TPolowaOplat p;
    p.Dzien = dzien;
    p.DzienTekst = DataNaTekst(dzien);
    // A chosen day before the period start gives an empty half. The term half is never cut short
    // this way.
    if (!naTermin && dzien < o.Poczatek) {
        return p;
    }
    const int termin = TerminBiezacy(u);
    p.Pusta = false;
    // Example: start 10, day 20, first period without Bez1Dnia gives 11 days.
    p.IloscDni = std::max(0, dzien - o.Poczatek) + (DzienDodatkowy(u, o.PierwszyOkres) ? 1 : 0);
    p.Oplaty = ObliczKoszty(
        o.Poczatek, dzien, termin, u.Kwota, u.KwotaZwrotuReczna, u.MinimalnaOplata, u.OprocentowanieZa1Dzien,
        u.OprocentowanieZa1DzienPoTerminie, u.StalaOplataProcent, u.StalaOplataKwota, u.MinimalnaIloscDni,
        u.Zaokraglanie, u.Bez1Dnia, u.Przedluzenie2x, o.PierwszyOkres, u.DoliczPCC,
        u.ZawszeDoliczajStaleOplaty, u.AutoZaawansowaneOprocentowanie, !naTermin, u.TypUmowy, lista);
    if (o.NiedoplataPrzeniesiona > 0) {
        p.Oplaty += o.NiedoplataPrzeniesiona;
    }
    p.DoZwrotu = u.Kwota + p.Oplaty;
    p.IloscDniTekst = std::to_string(p.IloscDni);
    p.OplatyTekst = FormatujKwoteZl(p.Oplaty);
    p.DoZwrotuTekst = FormatujKwoteZl(p.DoZwrotu);
    p.PokazStawke = d.TabelaOprocentowania && u.AutoZaawansowaneOprocentowanie;
    if (p.PokazStawke) {
        // The term shows the contract record's rate: for a hand-typed total
        // written without a rate, the one the record derives from that total.
        const TKwota stawka =
            naTermin ? u.OprocentowanieZa1Dzien : ZnajdzOprocentowanie(lista, p.IloscDni, u.Kwota);
        // A negative rate shows no text.
        p.Stawka = stawka < 0 ? std::string() : FormatujProcent(stawka);
    }
    p.Wydruk = Wydruk(d, dzien, p.Oplaty);
    return p;
}

} // namespace

// Returns -2 when there is no database or the contract id is invalid, -1 on a read failure (with
// komunikat) and 0 on success. The rate table is loaded before the id is checked.
int WczytajOplaty(TBaza& baza, TDaneProgramu& dane, const TKonfiguracjaPunktu& konfiguracja,
                  const TDyrektywyPunktu& dyrektywy, std::int32_t ID_Umowy, int dzis, TDaneOplat& d,
                  std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    bool autoZaawansowane = false;
    if (!WczytajOprocentowanieProcent(baza, dane, d.TabelaOprocentowania, autoZaawansowane, komunikat)) {
        return -1;
    }
    if (ID_Umowy <= 0) {
        return -2;
    }
    d.Naglowek.clear();
    TListaZdarzen zdarzenia;
    if (WczytajUmoweZdarzenia(baza, true, true, ID_Umowy, 0, 0, dzis, dyrektywy, d.Umowa, zdarzenia,
                              komunikat) != 0) {
        return -1;
    }
    // A contract other than the one asked for counts as a read failure.
    if (d.Umowa.ID_Umowy != ID_Umowy) {
        komunikat = kKomunikatBladOdczytu;
        return -1;
    }
    d.Umowa.DataCzasUdzieleniaTekst = DataNaTekst(d.Umowa.DataUdzielenia);
    TDanePunktuWydruku punkt;
    bool poPrawej = false;
    // The side returned here becomes ClientSide for the header.
    if (WczytajPunktIStroneWydruku(baza, konfiguracja, "TOplatyForm.Wczytaj 1", punkt, poPrawej, komunikat) !=
        0) {
        return -1;
    }
    // The period an event made today would charge: its start, first period
    // and carried underpayment depend only on the latest extension.
    d.Okres = OkresOplat(d.Umowa, zdarzenia, 0, dzis);
    d.Naglowek = NaglowekOplat(d.Umowa, punkt, poPrawej ? 1 : 0);
    return 0;
}

std::vector<std::string> NaglowekOplat(const TUmowa& umowa, const TDanePunktuWydruku& punkt, int ClientSide) {
    std::vector<std::string> l;
    l.push_back(kBrzeg);
    l.push_back("| " +
                WyrownajTekst("INFORMACJA O OPŁATACH DLA UMOWY NR: [[B]]" + umowa.NumerRokTekst + "[[B0]]",
                              kSzerokoscBlokow, kSrodekPrawo) +
                " |");
    l.push_back(kSeparator);
    // Only these two contract types print their parties and terms. Any other type gets just the
    // title.
    if (umowa.TypUmowy == TTypUmowy::KupnoOdkup) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SPRZEDAWCA", "KUPUJĄCY", umowa, ClientSide,
                                  kSzerokoscBlokow, false);
    } else if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SKŁADAJĄCY", "PRZECHOWAWCA", umowa, ClientSide,
                                  kSzerokoscBlokow, false);
    }
    return l;
}

TPolowaOplat OplatyNaDzien(const TDaneOplat& d, int dzien, const TListaOprocentowania& lista) {
    return Polowa(d, dzien, false, lista);
}

TPolowaOplat OplatyNaTermin(const TDaneOplat& d, const TListaOprocentowania& lista) {
    return Polowa(d, TerminBiezacy(d.Umowa), true, lista);
}

TParametryWydruku ParametryWydrukuOplat(bool naTermin) {
    TParametryWydruku p;
    // The title depends on which half is printed.
    p.Title = naTermin ? "Oplaty termin odkupu" : "Oplaty wybrany dzien";
    p.FontA4 = 8;
    p.FontA5 = 6;
    p.Pitch = 12;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = false;
    return p;
}

} // namespace kredana
