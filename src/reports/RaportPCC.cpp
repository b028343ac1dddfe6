/*
 * Lists the period's KupnoOdkup contracts granted with an amount of at least kProgPCC, with each
 * contract's PCC, and prints them with totals. WczytajRaportPCC runs CzytajUmowy inside
 * WczytajRaport. CzytajUmowy sizes the list, builds the SQL through DodajZapytanieUmowPCC and
 * reads each row through TKolumnyUmowyPCC into a TUmowaRaportuPCC. The totals and the print header
 * are then stored in the report, and WydrukRaportuPCC composes the lines from that stored data
 * without reading again. UmowaWierszaPCC and UmowaDeklaracjiPCC3 turn one list row into a TUmowa.
 * The first re-reads the contract from the database; the second uses only the row.
 */
#include "reports/RaportPCC.h"
#include "reports/RaportUmowZapytanie.h"
#include "reports/StanUmowyWiersza.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/WartosciUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/WydrukRaportu.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kredana {

namespace {

// Width of every rule. The column rules below cross at positions inside it.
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
    // Positions count from 1, hence k - 1. A position outside 1..109 would index past the string.
    std::string r = kLiniaRaportu;
    for (const std::size_t k : krzyzyki) {
        r[k - 1] = '+';
    }
    return r;
}

// Crosses sit on the " | " bars. The 13-wide number cell, a space and the bar put the first bar at
// 15. The 26-wide name cell puts the next at 15 + 1 + 26 + 2 = 44, and the 10-wide date cell puts
// the one after at 57.
const std::string kRegulaKolumn = Regula({15, 44, 57, 70, 83, 96});
// Between contracts only the number column is crossed, since the description lines span the rest.
const std::string kRegulaUmowy = Regula({15});
// Without contracts the name and date cells are not there to cross.
const std::string kRegulaBezUmow = Regula({15, 70, 83, 96});

// The columns of the query by number, looked up once per load.
struct TKolumnyUmowyPCC {
    // Stan is built from the same query, so the status columns are resolved together with the
    // others, once per load.
    explicit TKolumnyUmowyPCC(const TZapytanie& q)
        : ID_Umowy(q.NumerPola("ID_Umowy")), TypUmowy(q.NumerPola("TypUmowy")), Numer(q.NumerPola("Numer")),
          Rok(q.NumerPola("Rok")), Nazwisko(q.NumerPola("Nazwisko")), Imie(q.NumerPola("Imie")),
          DataUdzielenia(q.NumerPola("DataUdzielenia")), DataZwrotu(q.NumerPola("DataZwrotu")),
          DataOdroczenia(q.NumerPola("DataOdroczenia")), DataZamkniecia(q.NumerPola("DataZamkniecia")),
          Kwota(q.NumerPola("Kwota")), Opis(q.NumerPola("Opis")), Komentarz(q.NumerPola("Komentarz")),
          Uwaga(q.NumerPola("Uwaga")), Masa(q.NumerPola("Masa")), Stan(q) {}
    int ID_Umowy, TypUmowy, Numer, Rok, Nazwisko, Imie, DataUdzielenia, DataZwrotu, DataOdroczenia,
        DataZamkniecia, Kwota, Opis, Komentarz, Uwaga, Masa;
    TStanUmowyWiersza Stan;
};

// The row's values and texts as WczytajUmoweZZapytania and
// UzupelnijTekstyUmowy make them for these fields.
void CzytajUmowe(const TZapytanie& q, const TKolumnyUmowyPCC& k, int dzis, const TDyrektywyPunktu& dyrektywy,
                 TUmowaRaportuPCC& u) {
    const auto liczba = [&q](int kolumna) { return q.LiczbaPola(kolumna); };
    const auto int32 = [&](int kolumna) { return static_cast<std::int32_t>(liczba(kolumna)); };
    // A flag is set only when the stored value is exactly 1.
    const auto flaga = [&](int kolumna) { return liczba(kolumna) == 1; };
    // A name's text trimmed, read in place; NULL reads as empty.
    const auto przyciety = [&q](int kolumna) { return Przytnij(q.TekstPola(kolumna)); };
    u.ID_Umowy = int32(k.ID_Umowy);
    u.TypUmowy = TypUmowyZBazy(liczba(k.TypUmowy));
    u.Numer = int32(k.Numer);
    u.Rok = int32(k.Rok);
    u.NumerRokTekst = NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
    const std::string_view nazwisko = przyciety(k.Nazwisko);
    const std::string_view imie = przyciety(k.Imie);
    if (nazwisko.empty()) {
        u.NazwiskoImie = imie;
    } else {
        u.NazwiskoImie.reserve(nazwisko.size() + 1 + imie.size());
        u.NazwiskoImie.append(nazwisko).append(" ").append(imie);
    }
    u.DataUdzielenia = int32(k.DataUdzielenia);
    u.DataUdzieleniaTekst = DataNaTekst(u.DataUdzielenia);
    const int zwrot = int32(k.DataZwrotu);
    const int odroczenie = int32(k.DataOdroczenia);
    const int zamkniecie = int32(k.DataZamkniecia);
    // A negative date means not set. The term is the deferral day when set, else the return day.
    // The end shown is the closing day when set, else the term. For example, closing -1, deferral
    // 400 and return 380 show day 400.
    const int termin = odroczenie >= 0 ? odroczenie : zwrot;
    u.DataZakonczeniaTekst = DataNaTekst(zamkniecie >= 0 ? zamkniecie : termin);
    u.Kwota = liczba(k.Kwota);
    u.KwotaLiczbaTekst = FormatujKwote(u.Kwota);
    // Only buy-back contracts carry PCC. The query already selects only that type, so in practice
    // every row gets one.
    u.KwotaPCC = u.TypUmowy == TTypUmowy::KupnoOdkup ? ObliczPCC(u.Kwota) : 0;
    u.KwotaPCCLiczbaTekst = FormatujKwote(u.KwotaPCC);
    u.Masa = liczba(k.Masa);
    // A negative mass leaves the text empty, and LiniaUmowy then ends the line after the PCC cell.
    if (u.Masa >= 0) {
        u.MasaLiczbaTekst = FormatujKwote(u.Masa);
    }
    u.Opis = q.TekstPola(k.Opis);
    // The status text and colour depend on the term computed above and on today's day.
    k.Stan.Czytaj(q, u.TypUmowy, termin, dzis, u.StatusTekstSiatka, u.Kolor);
    u.Uwaga = flaga(k.Uwaga);
    u.Komentarz = flaga(k.Komentarz);
}

void CzytajUmowy(TZapytanie& q, int dataOD, int dataDO, int dzis, const TDyrektywyPunktu& dyrektywy,
                 std::vector<TUmowaRaportuPCC>& lista) {
    // Reserved once, so that no record is moved as the list grows (a growing
    // list also holds its old and new storage at once; capacity never
    // written is never paged in).
    lista.reserve(IloscWierszyOkresu(q, "Umowy", "DataUdzielenia", dataOD, dataDO));
    q.Wyczysc();
    DodajZapytanieUmowPCC(q, dataOD, dataDO);
    q.Otworz();
    const TKolumnyUmowyPCC k(q);
    for (; !q.Eof(); q.Nastepny()) {
        // Each record is constructed in the list and filled in place.
        CzytajUmowe(q, k, dzis, dyrektywy, lista.emplace_back());
    }
    q.Wyczysc();
}

// Cells of 13, 26, 10, 10, 10 and 10 characters plus separators come to 97 characters. A mass adds
// 15 more.
std::string LiniaUmowy(const TUmowaRaportuPCC& u) {
    // Appended piece by piece into one buffer of the line's width.
    std::string l;
    l.reserve(kSzerokoscWydruku + 16);
    l.append(WyrownajPole(NeutralizujZnaczniki(u.NumerRokTekst), 13, kDoPrawej))
        .append(" | ")
        .append(WyrownajPole(NeutralizujZnaczniki(u.NazwiskoImie), 26, kDoLewej))
        .append(" | ")
        .append(WyrownajPole(u.DataUdzieleniaTekst, 10, kDoPrawej))
        .append(" | ")
        .append(WyrownajPole(u.DataZakonczeniaTekst, 10, kDoPrawej))
        .append(" | ")
        .append(WyrownajLiczbe(u.KwotaLiczbaTekst, 10))
        .append(" | ")
        .append(WyrownajLiczbe(u.KwotaPCCLiczbaTekst, 10));
    if (u.Masa < 0) {
        return l.append(" |");
    }
    return l.append(" | ").append(WyrownajLiczbe(u.MasaLiczbaTekst, 12));
}

} // namespace

// A total of 0 or below prints as "0,00".
std::string TekstSumyPCC(TKwota suma) {
    return suma > 0 ? FormatujKwote(suma) : "0,00";
}

// The array is reused for every contract in WydrukRaportuPCC. Clearing it keeps the previous
// contract's lines out.
void LinieOpisuPCC(const TUmowaRaportuPCC& u, std::array<std::string, 4>& linie) {
    for (std::string& linia : linie) {
        linia.clear();
    }
    PodzielOpisPrzedmiotu(u.Opis, linie[0], linie[1], linie[2], linie[3]);
}

std::vector<std::string> WydrukRaportuPCC(const TRaportPCC& r) {
    std::vector<std::string> w;
    // A report that was never loaded has no header, and prints nothing.
    if (r.NaglowekWydruku.empty()) {
        return w;
    }
    // The heads and footer, and for each contract its line, two rules and
    // a description of up to six lines.
    w.reserve(r.NaglowekWydruku.size() + 16 + r.ListaUmow.size() * 9);
    w.insert(w.end(), r.NaglowekWydruku.begin(), r.NaglowekWydruku.end());
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    // The column rule appears only when there are rows to separate from the headings.
    if (!r.ListaUmow.empty()) {
        w.push_back(kRegulaKolumn);
    }
    std::array<std::string, 4> opis;
    for (std::size_t i = 0; i < r.ListaUmow.size(); ++i) {
        w.push_back(LiniaUmowy(r.ListaUmow[i]));
        LinieOpisuPCC(r.ListaUmow[i], opis);
        DodajOpisUmowy(w, opis, kRegulaUmowy);
        // Two rules separate consecutive contracts. None follow the last one, whose bottom is
        // drawn below.
        if (i + 1 < r.ListaUmow.size()) {
            w.push_back(kRegulaUmowy);
            w.push_back(kRegulaUmowy);
        }
    }
    // With no contracts, the closing rule crosses only the bars that the RAZEM line itself has.
    w.push_back(r.ListaUmow.empty() ? kRegulaBezUmow : kLiniaRaportu);
    // The 53 spaces span the name and both date cells. The count fills 7 characters after "RAZEM
    // ".
    w.push_back("[[B]]RAZEM[[B0]] " + WyrownajLiczbe(std::to_string(r.ListaUmow.size()), 7, true) + " |" +
                std::string(53, ' ') + " | " + WyrownajLiczbe(r.SumaKwotaTekst, 10, true) + " | " +
                WyrownajLiczbe(r.SumaPCCTekst, 10, true) + " |");
    w.push_back(kLiniaRaportu);
    DodajStopkeRaportu(w, r.Drukujacy);
    return w;
}

int WczytajRaportPCC(TKontekstProgramu& kontekst, int dataOD, int dataDO, TRaportPCC& wynik,
                     std::string& komunikat) {
    // Everything is built in a local report and moved into wynik only on success, so a failure
    // leaves wynik as it was.
    TRaportPCC raport;
    TDaneRaportu dane;
    // Today is read once. It is used for each row's status and stored as Dzis for UmowaWierszaPCC.
    const int dzis = kontekst.Zegar.Dzisiaj();
    const int w =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportPCCForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
                          CzytajUmowy(q, dataOD, dataDO, dzis, kontekst.Dyrektywy, raport.ListaUmow);
                          raport.PokazujGodzine = d.PokazujGodzine;
                      });
    if (w != 0) {
        return w;
    }
    raport.Dzis = dzis;
    for (const TUmowaRaportuPCC& u : raport.ListaUmow) {
        raport.SumaKwota += u.Kwota;
        raport.SumaPCC += u.KwotaPCC;
    }
    raport.SumaKwotaTekst = TekstSumyPCC(raport.SumaKwota);
    raport.SumaPCCTekst = TekstSumyPCC(raport.SumaPCC);
    // Storing the header is what marks the report as loaded for WydrukRaportuPCC.
    DodajNaglowekRaportu(raport.NaglowekWydruku, "PCC", dataOD, dataDO, dane.LiniePunktu);
    raport.Drukujacy = std::move(dane.Drukujacy);
    wynik = std::move(raport);
    return 0;
}

// Appends to q without clearing it, so the caller clears q first. A single day uses an equality
// test and sorts by year and number. A range uses both bounds and sorts by grant day first.
void DodajZapytanieUmowPCC(TZapytanie& q, int dataOD, int dataDO) {
    // The contract list's light-row columns, the current term among them; the
    // contract panel reads the rest of the shown row's contract when it shows it.
    q.Dodaj("SELECT");
    const TWarunekSql kolumny = KolumnyListyUmow();
    kolumny.DodajLinie(q);
    kolumny.UstawParametry(q);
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
    // Only contracts whose amount reaches kProgPCC are listed.
    q.Ustaw(":par_Kwota", kProgPCC);
}

// wiersz must index ListaUmow. If the full contract cannot be read, the fields known from the list
// row are used instead. The texts are then filled with the report's own time option and day in
// either case.
TUmowa UmowaWierszaPCC(TZapytanie& q, const TRaportPCC& raport, std::size_t wiersz,
                       const TDyrektywyPunktu& dyrektywy) {
    const TUmowaRaportuPCC& r = raport.ListaUmow[wiersz];
    TUmowa umowa;
    if (!OdczytajWartosciUmowy(q, r.ID_Umowy, true, umowa)) {
        umowa.ID_Umowy = r.ID_Umowy;
        umowa.TypUmowy = r.TypUmowy;
        umowa.Numer = r.Numer;
        umowa.Rok = r.Rok;
        umowa.DataUdzielenia = r.DataUdzielenia;
        umowa.Kwota = r.Kwota;
        umowa.Masa = r.Masa;
        umowa.Uwaga = r.Uwaga;
        umowa.Komentarz = r.Komentarz;
    }
    UzupelnijTekstyUmowy(umowa, raport.PokazujGodzine, raport.Dzis, dyrektywy);
    return umowa;
}

// Built from the list row alone, with no database read. It carries the number, day, amounts and
// split description.
TUmowa UmowaDeklaracjiPCC3(const TUmowaRaportuPCC& u) {
    TUmowa umowa;
    umowa.ID_Umowy = u.ID_Umowy;
    umowa.NumerRokTekst = u.NumerRokTekst;
    umowa.DataUdzielenia = u.DataUdzielenia;
    umowa.Kwota = u.Kwota;
    umowa.KwotaPCC = u.KwotaPCC;
    PodzielOpisPrzedmiotu(u.Opis, umowa.OpisLinia1, umowa.OpisLinia2, umowa.OpisLinia3, umowa.OpisLinia4);
    return umowa;
}

} // namespace kredana
