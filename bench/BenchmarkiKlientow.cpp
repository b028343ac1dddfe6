// The client search on the branch's 50,000 clients: by the start of a surname
// (served by the surname key's index) and by a word inside the comment (one
// pass over the clients with a comment).
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "core/Ladowanie.h"
#include "core/Teksty.h"
#include "people/Klienci.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kredana::pomiary {

namespace {

// Shared column list. It ends with a space so a WHERE clause can be appended directly.
constexpr const char* kKolumny =
    "SELECT ID_Klienta, Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, "
    "PESEL2, NIP, NIP2, InnyDokument, Telefon, Upowazniony, "
    "OprocentowanieZa1Dzien, Komentarz, KomentarzOpis, NieZawieracUmow FROM Klienci ";
// Sorts on the stored sort-key columns, the same order for both floors.
constexpr const char* kPorzadek = " ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC";

// Steps through every row, fetching each column as text so the read is not optimised away, and
// counts the rows. If stepping ends with anything other than SQLITE_DONE, it throws with SQLite's
// message for the connection.
std::size_t CzytajWszystko(sqlite3_stmt* stmt) {
    std::size_t wiersze = 0;
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ++wiersze;
        for (int k = 0; k < sqlite3_column_count(stmt); ++k) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, k));
        }
    }
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    }
    return wiersze;
}

// Program path. A nonzero return stops the benchmark with the message, and the "klienci" counter
// keeps the size of the last result.
void Szukaj(benchmark::State& stan, const TKryteriaKlienta& kryteria) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    std::vector<TKlient> wynik;
    std::string komunikat;
    for (auto _ : stan) {
        if (SzukajKlientow(baza, kryteria, wynik, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(wynik.size());
    }
    stan.counters["klienci"] = static_cast<double>(wynik.size());
}

TKryteriaKlienta Nazwisko() {
    TKryteriaKlienta k;
    k.Nazwisko = "Kow";
    return k;
}

TKryteriaKlienta Komentarz() {
    TKryteriaKlienta k;
    k.Komentarz = true;
    k.KomentarzOpis = "dokument";
    return k;
}

void NazwiskoProgram(benchmark::State& stan) {
    Szukaj(stan, Nazwisko());
}

void NazwiskoSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza,
                       std::string(kKolumny) + "WHERE ((Nazwisko00>=?1 AND Nazwisko00<?2))" + kPorzadek);
    // A half-open range on Nazwisko00: from the sort key of "Kow" up to, but not including, that
    // key with ':' appended. This lets the surname index serve the search as a range scan.
    const std::string od = KluczSortowania("Kow");
    const std::string doKlucza = od + ":";
    for (auto _ : stan) {
        p.Reset();
        sqlite3_bind_text(*p, 1, od.data(), static_cast<int>(od.size()), SQLITE_STATIC);
        sqlite3_bind_text(*p, 2, doKlucza.data(), static_cast<int>(doKlucza.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(CzytajWszystko(*p));
    }
}

void KomentarzProgram(benchmark::State& stan) {
    Szukaj(stan, Komentarz());
}

// The floor: a plain LIKE, which may also match inside a two-digit letter
// code (the program's match keeps to letter boundaries).
void KomentarzSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, std::string(kKolumny) + "WHERE ((Komentarz=1) AND (KomentarzOpis00 LIKE ?1))" +
                                 kPorzadek);
    // The sort key of the word, wrapped in % on both sides, matches it anywhere in the comment's
    // key.
    const std::string wzor = "%" + KluczSortowania("dokument") + "%";
    for (auto _ : stan) {
        p.Reset();
        sqlite3_bind_text(*p, 1, wzor.data(), static_cast<int>(wzor.size()), SQLITE_STATIC);
        benchmark::DoNotOptimize(CzytajWszystko(*p));
    }
}

// Registered during static initialisation, each name pairing the program's search with its SQL
// floor.
const bool dodaneNazwisko = DodajOperacje("SzukanieKlientowNazwisko", NazwiskoProgram, NazwiskoSql);
const bool dodanyKomentarz = DodajOperacje("SzukanieKlientowKomentarz", KomentarzProgram, KomentarzSql);

} // namespace

} // namespace kredana::pomiary
