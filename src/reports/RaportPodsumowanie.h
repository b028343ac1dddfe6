#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "printing/SilnikWydruku.h"
#include "reports/RaportOdkup.h"
#include "reports/RodzajeRaportow.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

// What a value column of the summary shows.
enum class TKolumnaPodsumowania { Ilosc, Wartosc, KwotaPobrana, Masa, NaGram };

// One value column: what it shows, its grid heading and its print width.
struct TOpisKolumnyPodsumowania {
    TKolumnaPodsumowania Kolumna;
    const char* Naglowek;
    int Szerokosc;
};

// The value columns of a report kind (one "-" column without a kind).
std::vector<TOpisKolumnyPodsumowania> KolumnyPodsumowania(TRodzajRaportuZdarzen rodzaj);

// The window's title label: "RAPORT ODKUP W DNIU: 2024-06-10"; empty without a kind.
std::string TytulPodsumowania(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO);

// The totals of one item kind (or of all events).
struct TSumaPodsumowania {
    int Ilosc = 0;
    TKwota Wartosc = 0;
    TKwota KwotaPobrana = 0;
    TKwota Masa = -1; // gold and silver only: 0 at their first event
};

// The summary of the events an event report shows, by item kind.
struct TPodsumowanie {
    TRodzajRaportuZdarzen Rodzaj = TRodzajRaportuZdarzen::Brak;
    TPoziomRaportu Poziom = TPoziomRaportu::Brak;
    std::array<TSumaPodsumowania, 9> Rodzaje{};
    TSumaPodsumowania Razem;
    // The grid's texts: one list per item kind, then RAZEM's; "-" where
    // nothing was counted.
    std::array<std::vector<std::string>, 10> SumyTekst;
    // What the report-and-summary print-out is made of when it is printed
    // (WydrukRaportuPodsumowania): its heads (empty until a load has
    // completed), the report part (the opener's own print-out, or for the
    // margin lists the table made from their rows) and who prints it. A
    // year's margin table is thousands of lines that only F3 reads.
    std::vector<std::string> NaglowekRaportu;
    std::vector<std::string> RaportZdarzen;
    TWierszeMarzy Marze;
    std::string Drukujacy;
    std::vector<std::string> WydrukPodsumowania;
};

// The summary before a load: every text "-", no print-out.
TPodsumowanie PustePodsumowanie(TRodzajRaportuZdarzen rodzaj, TPoziomRaportu poziom);

// Counts one event: RAZEM always (its amounts only when positive, but for
// the event list of kinds 2 to 8, where every sign counts), the item kind's
// row when the stored kind is known, the mass of gold and silver.
void DodajZdarzeniePodsumowania(TPodsumowanie& p, TRodzajPrzedmiotu rodzajPrzedmiotu, TKwota wartosc,
                                TKwota kwotaPobrana, TKwota masa);

// The grid's texts and the totals table, after the events were counted.
void UzupelnijTekstyPodsumowania(TPodsumowanie& p);
void DodajTabeleSumPodsumowania(std::vector<std::string>& linie, const TPodsumowanie& p);

// The report part of the report-and-summary print-out, appended to the
// summary's header in linie: the opener's own print-out (raport) without its
// footer. When raport has a header of its own, it replaces the summary's
// header but for the summary's title and day lines (the first two).
void DodajCzescRaportuZdarzen(std::vector<std::string>& linie, std::vector<std::string> raport);

// The summary's load for the days and level of the opener: the opener's own
// report part through WydrukRaportuZdarzen, then its events counted by item
// kind, the summary's print-out and what the report-and-summary print-out is
// made of. Reads only. 0 / -2 no database (nothing read) /
// -1 failure, logged, komunikat to show (empty when shown), the program ends.
int WczytajPodsumowanie(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                        TPoziomRaportu poziom, TPodsumowanie& p, std::string& komunikat);

// The report-and-summary print-out of a loaded summary, made from what the
// load kept; empty when no load has completed or the summary has no kind.
std::vector<std::string> WydrukRaportuPodsumowania(const TPodsumowanie& p);

// How each print-out is printed; nullopt when it is not printed at all
// (no kind, or kinds 2 to 8 without a level).
std::optional<TParametryWydruku> ParametryWydrukuRaportuPodsumowania(TRodzajRaportuZdarzen rodzaj,
                                                                     TPoziomRaportu poziom);
std::optional<TParametryWydruku> ParametryWydrukuPodsumowania(TRodzajRaportuZdarzen rodzaj);

} // namespace kredana
