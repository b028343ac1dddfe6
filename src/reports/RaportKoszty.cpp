/*
 * Loads the daily costs report. One query lists the contracts whose costs day lies in the period,
 * and each row is read into a TUmowaKosztow with its grid texts made at once. After that come the
 * per-type totals, their texts and the print-out's heads, and the result replaces the caller's
 * report only when the load succeeded. WydrukRaportuKosztow later assembles the print-out from the
 * loaded report alone. UmowaWierszaKosztow re-reads a row's whole contract when the panel asks for
 * it. DodajKoszt, TekstSumyKosztow and DodajZapytanieKosztow are also declared for use outside
 * this file.
 */
#include "reports/RaportKoszty.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KontekstProgramu.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/WartosciUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/WarunekDatyKosztow.h"
#include "reports/WydrukRaportu.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kredana {

namespace {

const std::string kLiniaRaportu(111, '-');
// The totals block is three cells of 26, 27 and 26 dashes joined by two crosses, 81 characters,
// the same width as kLiniaSum.
const std::string kLiniaSum(81, '-');
// Keeps only the number column's cross and runs straight over the rest; it separates contracts and
// frames their description lines.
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

// The contract's columns the list, the totals and the print-out need; the
// contract panel reads the rest of the shown row's contract when it shows it.
constexpr const char* kKolumnyUmowy[] = {
    "ID_Umowy,",       "TypUmowy,",   "Numer,",      "Rok,",   "Nazwisko,", "Imie,",
    "DataUdzielenia,", "DataZwrotu,", "DataKoszty,", "Kwota,", "Opis,",
};

// The columns of the list's query by number, looked up once per load.
struct TKolumnyKosztow {
    // Looking each column up by name once lets every row read its fields by number.
    explicit TKolumnyKosztow(const TZapytanie& q)
        : ID_Umowy(q.NumerPola("ID_Umowy")), TypUmowy(q.NumerPola("TypUmowy")), Numer(q.NumerPola("Numer")),
          Rok(q.NumerPola("Rok")), Nazwisko(q.NumerPola("Nazwisko")), Imie(q.NumerPola("Imie")),
          DataUdzielenia(q.NumerPola("DataUdzielenia")), DataZwrotu(q.NumerPola("DataZwrotu")),
          DataKoszty(q.NumerPola("DataKoszty")), DataOdroczenia(q.NumerPola("DataOdroczenia")),
          Kwota(q.NumerPola("Kwota")), Opis(q.NumerPola("Opis")), Komentarz(q.NumerPola("Komentarz")),
          Uwaga(q.NumerPola("Uwaga")) {}
    int ID_Umowy, TypUmowy, Numer, Rok, Nazwisko, Imie, DataUdzielenia, DataZwrotu, DataKoszty,
        DataOdroczenia, Kwota, Opis, Komentarz, Uwaga;
};

// The stored values as the contract record reads them (texts trimmed, the
// description as stored unless blank, the marks when 1) and the grid's texts
// as the contract's own texts are made.
void CzytajUmowy(TZapytanie& q, int dataOD, int dataDO, const TDyrektywyPunktu& dyrektywy,
                 std::vector<TUmowaKosztow>& lista) {
    // The count sizes the list before the rows are read. A negative start is raised to 0 for the
    // count only; the list query itself gets dataOD as given.
    lista.reserve(IloscWierszyOkresu(q, "Umowy", "DataKoszty", std::max(dataOD, 0), dataDO));
    // The shared query is emptied before the list's text is built and again at the end, so no
    // statement text is left behind for the next reader.
    q.Wyczysc();
    DodajZapytanieKosztow(q, dataOD, dataDO);
    q.Otworz();
    const TKolumnyKosztow k(q);
    const auto liczba = [&q](int kolumna) { return q.LiczbaPola(kolumna); };
    // Keys, numbers, years and days are narrowed to 32 bits; the amount and the two marks keep the
    // field's full number.
    const auto dzien = [&q](int kolumna) { return static_cast<std::int32_t>(q.LiczbaPola(kolumna)); };
    for (; !q.Eof(); q.Nastepny()) {
        TUmowaKosztow& u = lista.emplace_back();
        u.ID_Umowy = dzien(k.ID_Umowy);
        u.TypUmowy = TypUmowyZBazy(liczba(k.TypUmowy));
        u.Numer = dzien(k.Numer);
        u.Rok = dzien(k.Rok);
        u.DataUdzielenia = dzien(k.DataUdzielenia);
        u.DataZwrotu = dzien(k.DataZwrotu);
        u.DataKoszty = dzien(k.DataKoszty);
        u.DataOdroczenia = dzien(k.DataOdroczenia);
        u.Kwota = liczba(k.Kwota);
        u.Uwaga = liczba(k.Uwaga) == 1;
        u.Komentarz = liczba(k.Komentarz) == 1;
        u.Nazwisko = Przytnij(q.TekstPola(k.Nazwisko));
        u.Imie = Przytnij(q.TekstPola(k.Imie));
        const std::string_view opis = q.TekstPola(k.Opis);
        // A description of spaces alone stays empty, so the print-out adds no lines for it. A
        // non-blank one is kept with its spaces.
        if (!Przytnij(opis).empty()) {
            u.Opis = opis;
        }
        u.NumerRokTekst = NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
        // No leading space when the surname is empty: surname "A" and name "B" give "A B", while
        // an empty surname and name "B" give "B".
        u.NazwiskoImie = u.Nazwisko.empty() ? u.Imie : u.Nazwisko + " " + u.Imie;
        u.TypUmowyTekst = TypUmowyNazwa(u.TypUmowy);
        u.DataUdzieleniaTekst = DataNaTekst(u.DataUdzielenia);
        // The shown term is the latest deferral when there is one (0 or above), else the return
        // day.
        u.TerminTekst = DataNaTekst(u.DataOdroczenia >= 0 ? u.DataOdroczenia : u.DataZwrotu);
        // A costs day of -1 means none, and its text stays empty.
        if (u.DataKoszty >= 0) {
            u.DataKosztyTekst = DataNaTekst(u.DataKoszty);
        }
        u.KwotaLiczbaTekst = FormatujKwote(u.Kwota);
    }
    q.Wyczysc();
}

// WyrownajPole (left or right) appended to the line: a text of ASCII that
// fits its field (the number, the type, the days, the amount) is padded and
// marked in place, any other goes through WyrownajPole.
void DopiszPole(std::string& linia, std::string_view tekst, int szerokosc, int wyrownanie,
                bool pogrubienie = false) {
    // Example: "12" in a field of 5, right-aligned, appends "   12". The bold marks wrap only the
    // text, and the padding stays outside them. A text with any byte of 0x80 or more (a multi-byte
    // UTF-8 letter) would be measured in bytes, not characters, so it takes WyrownajPole instead.
    const auto szer = static_cast<std::size_t>(szerokosc);
    const bool ascii =
        std::all_of(tekst.begin(), tekst.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii || tekst.size() > szer) {
        linia += WyrownajPole(tekst, szerokosc, wyrownanie, pogrubienie);
        return;
    }
    const std::size_t brak = szer - tekst.size();
    if (wyrownanie == kDoPrawej) {
        linia.append(brak, ' ');
    }
    if (pogrubienie) {
        linia += kZnacznikB;
    }
    linia += tekst;
    if (pogrubienie) {
        linia += kZnacznikB0;
    }
    if (wyrownanie == kDoLewej) {
        linia.append(brak, ' ');
    }
}

// The number text is made of two numbers alone (NumerRokUmowyTekst): it has
// no mark-up to neutralise.
std::string LiniaUmowy(const TUmowaKosztow& u) {
    std::string linia;
    linia.reserve(160);
    DopiszPole(linia, u.NumerRokTekst, 13, kDoPrawej);
    linia += " | ";
    // The name comes from stored data and may hold the print-out's mark-up, so it is neutralised
    // before it is padded.
    DopiszPole(linia, NeutralizujZnaczniki(u.NazwiskoImie), 26, kDoLewej);
    linia += " | ";
    DopiszPole(linia, u.TypUmowyTekst, 12, kDoLewej);
    linia += " | ";
    DopiszPole(linia, u.DataUdzieleniaTekst, 10, kDoPrawej);
    linia += " | ";
    DopiszPole(linia, u.TerminTekst, 10, kDoPrawej);
    linia += " | ";
    DopiszPole(linia, u.DataKosztyTekst, 10, kDoPrawej, true);
    linia += " | ";
    // WyrownajLiczbe: the field widens to an amount longer than it.
    const auto znaki = static_cast<int>(IloscZnakowUtf8(u.KwotaLiczbaTekst));
    DopiszPole(linia, u.KwotaLiczbaTekst, std::max(12, znaki), kDoPrawej, true);
    return linia;
}

// The daily report names a total with its count only when the total is above
// 0: contracts of 0,00 zł alone leave it "0,00 (0)".
std::string TekstSumyDnia(const TSumaKosztow& suma) {
    // Two contracts of 0,00 zł give Kwota 0 and Ilosc 2, and still show "0,00 (0)".
    return suma.Kwota > 0 ? TekstSumyKosztow(suma) : std::string("0,00 (0)");
}

} // namespace

void DodajKoszt(TSumaKosztow& kupnoOdkup, TSumaKosztow& przechowanie, TSumaKosztow& razem, TTypUmowy typ,
                TKwota kwota) {
    // Only the two named types have a total of their own. Any other type leaves typu null and
    // counts in razem alone.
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

void DodajZapytanieKosztow(TZapytanie& q, int dataOD, int dataDO) {
    q.Dodaj("SELECT");
    for (const char* kolumna : kKolumnyUmowy) {
        q.Dodaj(kolumna);
    }
    DodajKolumneTerminuUmowy(q);
    q.Dodaj("Uwaga,").Dodaj("Komentarz");
    q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
    if (dataOD == dataDO) {
        // "> -1" keeps out contracts with no costs day, even when dataOD is -1. One day runs by
        // year, then number; a range uses the shared date condition and runs by grant day first.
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
}

TUmowa UmowaWierszaKosztow(TZapytanie& q, const TRaportKoszty& raport, std::size_t wiersz,
                           const TDyrektywyPunktu& dyrektywy) {
    // wiersz must be below ListaUmow.size(), because it indexes without a check. When
    // OdczytajWartosciUmowy returns false, the loaded row's values are used, and its trimmed names
    // also fill the grid names.
    const TUmowaKosztow& r = raport.ListaUmow[wiersz];
    TUmowa umowa;
    if (!OdczytajWartosciUmowy(q, r.ID_Umowy, true, umowa)) {
        umowa.ID_Umowy = r.ID_Umowy;
        umowa.TypUmowy = r.TypUmowy;
        umowa.Numer = r.Numer;
        umowa.Rok = r.Rok;
        umowa.Nazwisko = umowa.NazwiskoSiatka = r.Nazwisko;
        umowa.Imie = umowa.ImieSiatka = r.Imie;
        umowa.DataUdzielenia = r.DataUdzielenia;
        umowa.DataZwrotu = r.DataZwrotu;
        umowa.DataKoszty = r.DataKoszty;
        umowa.DataOdroczenia = r.DataOdroczenia;
        umowa.Kwota = r.Kwota;
        umowa.Opis = r.Opis;
        umowa.Uwaga = r.Uwaga;
        umowa.Komentarz = r.Komentarz;
    }
    // The texts use the load's options and day, not the current clock, so the panel agrees with
    // the listed report.
    UzupelnijTekstyUmowy(umowa, raport.PokazujGodzine, raport.Dzis, dyrektywy);
    return umowa;
}

std::vector<std::string> WydrukRaportuKosztow(const TRaportKoszty& r) {
    std::vector<std::string> w;
    // Only a completed load sets the heads, so their absence marks a report that was never loaded.
    if (r.NaglowekWydruku.empty()) {
        return w;
    }
    // At most: the heads, the sums, each contract's line and its two rules,
    // and six lines of a description.
    std::size_t linie = 24 + r.NaglowekWydruku.size() + 3 * r.ListaUmow.size();
    for (const TUmowaKosztow& u : r.ListaUmow) {
        linie += u.Opis.empty() ? 0 : 6;
    }
    w.reserve(linie);
    w.insert(w.end(), r.NaglowekWydruku.begin(), r.NaglowekWydruku.end());
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    // With no contracts the column rule is left out, and the closing kRegulaBezUmow takes its
    // place after the loop.
    if (!r.ListaUmow.empty()) {
        w.emplace_back(kRegulaKolumn);
    }
    // Reused across contracts and cleared each time, so no part of an earlier description carries
    // into a later one.
    std::array<std::string, 4> opis;
    for (std::size_t i = 0; i < r.ListaUmow.size(); ++i) {
        const TUmowaKosztow& u = r.ListaUmow[i];
        w.push_back(LiniaUmowy(u));
        if (!u.Opis.empty()) {
            for (std::string& linia : opis) {
                linia.clear();
            }
            PodzielOpisPrzedmiotu(u.Opis, opis[0], opis[1], opis[2], opis[3]);
            DodajOpisUmowy(w, opis, kRegulaUmowy);
        }
        // Two rules go between consecutive contracts and none after the last, because the closing
        // rule follows the loop.
        if (i + 1 < r.ListaUmow.size()) {
            w.push_back(kRegulaUmowy);
            w.push_back(kRegulaUmowy);
        }
    }
    w.push_back(r.ListaUmow.empty() ? kRegulaBezUmow : kRegulaUmowy);
    // The count is right-aligned in 7, then 81 spaces span the name-to-costs-day columns, then the
    // total amount follows ("0,00" when nothing above 0 was listed).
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
    DodajStopkeRaportu(w, r.Drukujacy);
    return w;
}

int WczytajRaportKoszty(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportKoszty& wynik,
                        std::string& komunikat) {
    // Built in a local report and moved into wynik only at the end, so a failed load leaves wynik
    // as it was.
    TRaportKoszty raport;
    TDaneRaportu dane;
    // Taken before the load and kept as the day the contracts' texts are judged by.
    const int dzis = kontekst.Zegar.Dzisiaj();
    const int w =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportKosztyForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          CzytajUmowy(q, dataOD, dataDO, kontekst.Dyrektywy, raport.ListaUmow);
                      });
    if (w != 0) {
        return w;
    }
    raport.PokazujGodzine = dane.PokazujGodzine;
    raport.Dzis = dzis;
    // Totals come from the listed rows in query order, and every row counts in Razem.
    for (const TUmowaKosztow& u : raport.ListaUmow) {
        DodajKoszt(raport.KupnoOdkup, raport.Przechowanie, raport.Razem, u.TypUmowy, u.Kwota);
    }
    raport.KupnoOdkupTekst = TekstSumyDnia(raport.KupnoOdkup);
    raport.PrzechowanieTekst = TekstSumyDnia(raport.Przechowanie);
    raport.RazemTekst = TekstSumyDnia(raport.Razem);
    // Otherwise KwotaRazemTekst keeps its default "0,00".
    if (raport.Razem.Kwota > 0) {
        raport.KwotaRazemTekst = FormatujKwote(raport.Razem.Kwota);
    }
    DodajNaglowekRaportu(raport.NaglowekWydruku, "KOSZTY", dataOD, dataDO, dane.LiniePunktu);
    raport.Drukujacy = std::move(dane.Drukujacy);
    wynik = std::move(raport);
    return 0;
}

} // namespace kredana
