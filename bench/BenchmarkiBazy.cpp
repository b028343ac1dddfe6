// Creating a new database and checking an open one.
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"
#include "core/TworzenieBazy.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kredana::pomiary {

namespace {

std::filesystem::path PlikNowejBazy() {
    return Srodowisko().Folder / "utworzenie.dpl";
}

// Removes the created file and its "-journal" side file. The error_code overload keeps a missing
// file from throwing, so the call also works before the first round, when nothing exists yet.
void UsunNowaBaze() {
    std::error_code blad;
    std::filesystem::remove(PlikNowejBazy(), blad);
    std::filesystem::remove(PlikNowejBazy().string() + "-journal", blad);
}

// Times the program's own UtworzBazeDanych, from a path with no file to a closed connection. Each
// round first deletes the file left by the round before, with the clock paused, so every round
// starts from no file.
void UtworzenieProgram(benchmark::State& stan) {
    for (auto _ : stan) {
        stan.PauseTiming();
        UsunNowaBaze();
        stan.ResumeTiming();
        TPolaczenie polaczenie;
        std::string komunikat;
        if (UtworzBazeDanych(polaczenie, komunikat, PlikNowejBazy()) != 0) {
            // The break ends the loop at once after the failure is reported, so no further round
            // runs on a failed creation.
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        // The connection is closed before the next round deletes the file.
        polaczenie.Zamknij();
    }
    // Leaves no created file behind after the last round.
    UsunNowaBaze();
}

// The schema with the first rows, as one script.
std::string SkryptSchematu() {
    // Order matters. Each table's creation lines and a closing ";" come first, then that table's
    // index statements, then the view once all tables exist, and last the first rows, which need
    // their tables.
    std::string s;
    for (const auto& tabela : TabeleSchematu()) {
        for (const auto& linia : LinieTworzeniaTabeli(tabela)) {
            s += linia + "\n";
        }
        s += ";\n";
        for (auto indeks : tabela.Indeksy) {
            s += std::string(indeks) + ";\n";
        }
    }
    for (const auto& linia : LinieWidokuZdarzeniaUmowy()) {
        s += linia + "\n";
    }
    s += ";\n";
    // The three interest rows are tied together by Lp_ keys: the OprocentowanieProcent row points
    // at row 1 of both range tables.
    s += "INSERT INTO Stale (OprocentowanieZa1Dzien) VALUES (500000);\n"
         "INSERT INTO OprocentowanieKwotaUmowy (Lp_KwotaUmowy, KwotaUmowyOD) VALUES (1, 10000);\n"
         "INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD) VALUES (1, 1);\n"
         "INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) VALUES (1, 1, "
         "500000);\n";
    return s;
}

// Gives the floor for creation: the same schema run as one raw script in one transaction, plus the
// settings row, then VACUUM.
void UtworzenieSql(benchmark::State& stan) {
    const std::string skrypt = SkryptSchematu();
    const std::string pusta = ZakodujDoBazy(kPustaWartosc);
    // Seven values for SET1..SET7 in order. Value i binds to parameter i + 1, as in the loop
    // below.
    const std::string ustawienia[7] = {pusta,
                                       ZakodujDoBazy(kWersjaBazyDanychTekst),
                                       pusta,
                                       pusta,
                                       ZakodujDoBazy("00000001"),
                                       pusta,
                                       ZakodujDoBazy("00000000")};
    for (auto _ : stan) {
        stan.PauseTiming();
        UsunNowaBaze();
        stan.ResumeTiming();
        TSurowaBaza baza(PlikNowejBazy(), true);
        baza.Wykonaj("BEGIN IMMEDIATE");
        baza.Wykonaj(skrypt);
        {
            TSurowePolecenie wstaw(baza,
                                   "INSERT INTO MAINSQLSETTINGS (SET1, SET2, SET3, SET4, SET5, SET6, SET7) "
                                   "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            for (int i = 0; i < 7; ++i) {
                // SQLITE_STATIC holds because ustawienia outlives the statement.
                sqlite3_bind_text(*wstaw, i + 1, ustawienia[i].data(), static_cast<int>(ustawienia[i].size()),
                                  SQLITE_STATIC);
            }
            wstaw.Wykonaj();
        }
        baza.Wykonaj("COMMIT");
        // VACUUM runs after COMMIT, outside the transaction, as SQLite requires.
        baza.Wykonaj("VACUUM");
    }
    UsunNowaBaze();
}

// The connection is opened once outside the loop, so only SprawdzBazeDanych is timed.
void SprawdzenieProgram(benchmark::State& stan) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    for (auto _ : stan) {
        if (SprawdzBazeDanych(polaczenie) != 0) {
            stan.SkipWithError("SprawdzBazeDanych");
            break;
        }
    }
}

// Gives the floor for the check: every table and view name from sqlite_master, plus SET2 from the
// settings row.
void SprawdzenieSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie nazwy(baza, "SELECT name FROM sqlite_master WHERE (type=?1) OR (type=?2)");
    TSurowePolecenie wersja(baza, "SELECT SET2 FROM MAINSQLSETTINGS LIMIT 1");
    std::vector<std::string> tabele;
    std::string set2;
    for (auto _ : stan) {
        tabele.clear();
        // The statement is reset before rebinding so each round runs it from the start. The bound
        // literals are static, so SQLITE_STATIC holds.
        nazwy.Reset();
        sqlite3_bind_text(*nazwy, 1, "table", -1, SQLITE_STATIC);
        sqlite3_bind_text(*nazwy, 2, "view", -1, SQLITE_STATIC);
        while (sqlite3_step(*nazwy) == SQLITE_ROW) {
            tabele.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(*nazwy, 0)));
        }
        wersja.Reset();
        // With no settings row, set2 keeps the value from an earlier round.
        if (sqlite3_step(*wersja) == SQLITE_ROW) {
            set2 = reinterpret_cast<const char*>(sqlite3_column_text(*wersja, 0));
        }
        benchmark::DoNotOptimize(set2.data());
    }
}

// Registration happens at static initialisation. Because of &&, the second DodajOperacje runs only
// if the first returns true.
[[maybe_unused]] const bool kZarejestrowane =
    DodajOperacje("UtworzenieBazy", UtworzenieProgram, UtworzenieSql) &&
    DodajOperacje("SprawdzenieBazy", SprawdzenieProgram, SprawdzenieSql);

} // namespace

} // namespace kredana::pomiary
