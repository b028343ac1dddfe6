#pragma once
#include "bench/Pomiary.h"
#include "contracts/DatyZwrotu.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "events/OkresOplat.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <string>
#include <utility>

// What the benchmarks of the event windows share: the contracts they work
// on, the program's connection, a window's load, and the bare statements of
// the contract recompute.
namespace kredana::pomiary {

inline constexpr std::int32_t kKasjer = 1;

// The first day of the generated cash book's last year.
int PierwszyDzienRoku();

// The first and the last day of the cash book's last full year.
std::pair<int, int> OstatniPelnyRok();

// A report's load and its floor, each over the days od..doDnia.
using TPomiarOkresu = void (*)(benchmark::State&, int od, int doDnia);
// Registers them as nazwa + "Dzien", over the day dzien() picks, and nazwa +
// "Rok", over the last full year.
void DodajDzienIRok(const std::string& nazwa, TPomiarOkresu program, TPomiarOkresu sql, int (*dzien)());

// The day the event is dated: today, or the first day of the year.
int DzienZdarzenia(bool wstecz);

// An open contract of fifty events: for today one within its term, for the
// first day of the year one whose events end before it and whose term
// reaches it. Throws when the database has none.
std::int32_t UmowaPiecdziesieciuZdarzen(bool wstecz);

// The program's connection and context as the main window holds them.
struct TProgram {
    TBaza baza;
    TKontekstProgramu kontekst{baza};
    explicit TProgram(int dzien);
};

// What a window has after its load: the data, the period, F and the terms.
struct TWczytaneOkno {
    TDaneOknaZdarzenia dane;
    TOkresOplat okres;
    TKwota F = 0;
    TListaDatZwrotu lista;
};

// The load of a window taking money (platnosc) or not, for an event on dzien.
bool WczytajOkno(TProgram& p, std::int32_t id, bool platnosc, int dzien, TWczytaneOkno& w,
                 std::string& komunikat);

// The extension (or deferral) as the window prepares it with its default
// term and F paid in cash, and the frame completes it.
TZapisZdarzenia ZapisOkna(const TWczytaneOkno& w, std::int32_t id, bool przedluzenie,
                          const TListaOprocentowania& oprocentowanie);

// Steps a prepared statement through all its rows, touching each column.
void Czytaj(TSurowePolecenie& p);

// The contract columns the program reads, comma-separated.
std::string KolumnyUmowySql();

// The recompute's statements: the contract row, its events and part-sale
// items, and the stored state written back (open with its term, or closed
// by a redemption on zamkniecie).
class TPrzeliczenieSql {
public:
    explicit TPrzeliczenieSql(TSurowaBaza& baza);
    void Wykonaj(std::int32_t id, int termin, int zamkniecie = -1);

private:
    TSurowePolecenie umowa, zdarzenia, przedmioty, zapis;
};

// A redemption's event row as the program writes it: the insert with its
// day's sequence number, its new id, the cashier's name written in.
class TWstawienieOdbioruSql {
public:
    explicit TWstawienieOdbioruSql(TSurowaBaza& baza);
    // The event of a redemption of the contract u on dzien, paid pobrana
    // with the fees oplaty; the new event's id.
    std::int32_t Wykonaj(std::int32_t id, double czas, int dzien, TKwota pobrana, TKwota oplaty,
                         const TUmowa& u);

private:
    TSurowePolecenie wstaw, idZdarzenia, kasjer;
};

} // namespace kredana::pomiary
