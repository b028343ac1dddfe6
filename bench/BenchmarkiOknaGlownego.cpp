// The main window's own operations: reading a contract and its events by
// number and year, as browsing from one contract to the next does (the panel
// shows what is read), the whole load sequence of its first activation with
// the branch's 50,000 clients, and the start of the program itself up to that
// main window.
#include "bench/Pomiary.h"
#include "contracts/IloscUmow.h"
#include "core/Baza.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/NumeracjaUmow.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "core/ZaladowanieBazy.h"
#include "core/ZdarzeniaUmowy.h"
#include "mainwindow/OknoGlowneDane.h"

#include <sqlite3.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

// Times three main-window operations, each paired with a bare-SQL floor under one name. Browsing
// cycles through a sample of 200 contracts, reading each contract and its events. The
// first-activation sequence runs the program's loaders in order, and its floor runs a fixed list
// of queries on a fresh connection. The full start spawns the program binary through
// TStartProgramu and waits for it to exit. The process environment declared here is what
// TStartProgramu filters and extends for the child.
extern char** environ;

namespace kredana::pomiary {

namespace {

// Builds the contract lookup by year ?1 and number ?2 from KolumnyUmowy(), appending each name
// with a trailing space; PrzegladanieSql takes column 0 of its result as the id for the events
// query.
std::string SqlUmowy() {
    std::string sql = "SELECT ";
    for (const auto& l : KolumnyUmowy()) {
        sql += l + " ";
    }
    return sql + "FROM Umowy WHERE ((Rok=?1) AND (Numer=?2)) LIMIT 1";
}

// Steps the statement to its end and touches every column of each row as text, so the reads cannot
// be optimised away. Any final code other than SQLITE_DONE throws with the connection's error
// message. The statement is not reset here, so callers reset it before reuse.
void CzytajWszystko(sqlite3_stmt* stmt) {
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const int kolumny = sqlite3_column_count(stmt);
        for (int k = 0; k < kolumny; ++k) {
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, k));
        }
    }
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    }
}

// One connection, umowa and zdarzenia are reused across passes. The sample index wraps with
// modulo, so pass 201 reads sample 0 again.
void PrzegladanieProgram(benchmark::State& stan) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    const auto probka = ProbkaUmow(200);
    const TDyrektywyPunktu dyrektywy;
    TUmowa umowa;
    TListaZdarzen zdarzenia;
    std::string komunikat;
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& [rok, numer] = probka[i++ % probka.size()];
        // A non-zero result ends the run with the loader's message.
        if (WczytajUmoweZdarzenia(baza, true, true, 0, numer, rok, Srodowisko().OstatniDzien, dyrektywy,
                                  umowa, zdarzenia, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(zdarzenia.size());
    }
}

void PrzegladanieSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, SqlUmowy());
    TSurowePolecenie zdarzenia(baza, "SELECT * FROM ZdarzeniaUmowy WHERE (ID_Umowy=?1)");
    const auto probka = ProbkaUmow(200);
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& [rok, numer] = probka[i++ % probka.size()];
        // Both statements are stepped to completion on every pass, so each one is reset before it
        // is bound and run again.
        stale.Reset();
        CzytajWszystko(*stale);
        umowa.Reset();
        sqlite3_bind_int(*umowa, 1, rok);
        sqlite3_bind_int(*umowa, 2, numer);
        std::int64_t id = 0;
        // When year and number match no row, id stays 0 and the events query still runs with 0
        // bound.
        if (sqlite3_step(*umowa) == SQLITE_ROW) {
            id = sqlite3_column_int64(*umowa, 0);
            for (int k = 0; k < sqlite3_column_count(*umowa); ++k) {
                benchmark::DoNotOptimize(sqlite3_column_text(*umowa, k));
            }
        }
        zdarzenia.Reset();
        sqlite3_bind_int64(*zdarzenia, 1, id);
        CzytajWszystko(*zdarzenia);
    }
}

// The configuration is read once, outside the timing. Every other object is built fresh inside the
// loop, so each pass repeats the whole load from empty state. The && chain stops at the first
// failing step. ZaladujBaze and PoliczUmowy write no message, so a failure there is reported with
// an empty komunikat.
void SekwencjaProgram(benchmark::State& stan) {
    TKonfiguracjaPunktu konfiguracja;
    WczytajKonfiguracjePunktu(konfiguracja);
    for (auto _ : stan) {
        TBaza baza;
        TDaneProgramu dane;
        TUprawnienia uprawnienia;
        TDyrektywyPunktu dyrektywy;
        TIloscUmow ilosci;
        std::string komunikat;
        std::string linia1;
        std::string linia2;
        int numer = 0;
        int rok = 0;
        bool wylogowanie = false;
        const bool ok =
            ZaladujBaze(baza, Srodowisko().OstatniDzien, {}).wynik == 0 && PoliczUmowy(baza, ilosci) &&
            PobierzDanePunktu(baza, konfiguracja, linia1, linia2, komunikat) == 0 &&
            PobierzNastepnyNumer(baza, Srodowisko().OstatniDzien, numer, rok, komunikat) == 0 &&
            SprawdzWylogujZaloguj(baza, wylogowanie, komunikat) == 0 &&
            WczytajExtraDyrektywy(baza, konfiguracja, dyrektywy, komunikat) == 0 &&
            WczytajKlientow(baza, dane, komunikat) && WczytajNazwiskaImiona(baza, dane, komunikat) &&
            WczytajMiasta(baza, konfiguracja, dane, komunikat) &&
            SprawdzKasjera(baza, 0, uprawnienia, komunikat);
        if (!ok) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(dane.ListaKlientow.size());
    }
}

// The connection is opened inside the loop, so opening the file is part of this floor. Each
// statement is prepared, run to its end and destroyed within the pass.
void SekwencjaSql(benchmark::State& stan) {
    for (auto _ : stan) {
        TSurowaBaza baza(Srodowisko().PlikBazy);
        const char* polecenia[] = {
            "SELECT UPPER(name) FROM sqlite_master WHERE type IN ('table','view')",
            "SELECT SET2, SET4, SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1",
            "SELECT MAX(Data) FROM Bilans",
            "SELECT (SELECT COUNT(1) FROM Umowy) AS Wszystkie, (SELECT COUNT(1) FROM Umowy WHERE Status=1), "
            "(SELECT COUNT(1) FROM Umowy WHERE Status=2)",
            "SELECT MAX(Numer) FROM Umowy WHERE Rok=2025",
            "SELECT COUNT(1) FROM Kasjerzy",
            "SELECT * FROM Stale LIMIT 1",
            "SELECT * FROM Klienci ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC",
            "SELECT DISTINCT(Nazwisko00), NazwiskoANSI FROM Klienci",
            "SELECT DISTINCT(Imie00), ImieANSI FROM Klienci",
            "SELECT DISTINCT(Miasto00), MiastoANSI FROM Klienci",
        };
        for (const char* sql : polecenia) {
            TSurowePolecenie p(baza, sql);
            CzytajWszystko(*p);
        }
    }
}

// The program started on a copy of the generated branch (its first start may
// add the cash-book days up to today) and of the point's configuration file,
// offscreen, with the one question of its closing answered; it ends itself
// once its main window has loaded. Returns false when it could not be run or
// did not end with 0.
class TStartProgramu {
public:
    // Throws runtime_error with the reader's description when the configuration cannot be read.
    // The database and configuration files are copied once, overwriting earlier copies, into a
    // "start" subfolder that later runs reuse. The program is found as "Kredana" beside the
    // running executable through /proc/self/exe, which is Linux-specific.
    TStartProgramu() {
        const auto zrodlo = Srodowisko().Folder;
        // The configuration file is written with its defaults where it is
        // missing, as the program's own start writes it; whichever benchmark
        // runs first makes it.
        TKonfiguracjaPunktu konfiguracja;
        if (std::string opis; !WczytajKonfiguracjePunktu(konfiguracja, &opis)) {
            throw std::runtime_error(opis);
        }
        folder_ = zrodlo / "start";
        std::filesystem::create_directories(folder_);
        for (const char* plik : {"Kredana.dpl", "Kredana.ini"}) {
            std::filesystem::copy_file(zrodlo / plik, folder_ / plik,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The answer file is rewritten on each construction in binary mode, so its line ends in a
        // bare newline.
        std::ofstream(folder_ / "odpowiedzi.txt", std::ios::binary)
            << "kopię bezpieczeństwa bazy danych|Nie\n";
        program_ = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Kredana").string();
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string_view zmienna = *e;
            // Inherited KREDANA_ and QT_QPA_PLATFORM variables are dropped, so only the values
            // appended below reach the child, with no duplicates.
            if (!zmienna.starts_with("KREDANA_") && !zmienna.starts_with("QT_QPA_PLATFORM=")) {
                srodowisko_.emplace_back(zmienna);
            }
        }
        srodowisko_.push_back("KREDANA_FOLDER=" + folder_.string());
        srodowisko_.push_back("KREDANA_ODPOWIEDZI=" + (folder_ / "odpowiedzi.txt").string());
        srodowisko_.push_back("KREDANA_ZAKONCZ_PO_STARCIE=1");
        srodowisko_.push_back("QT_QPA_PLATFORM=offscreen");
    }

    // argv holds only the program path and envp holds srodowisko_, both null-terminated as
    // posix_spawn requires. Their char pointers point into program_ and srodowisko_, which outlive
    // the child because it is waited on before returning. The result is false on a spawn error, a
    // signal-ended child or a non-zero exit code.
    bool Uruchom() const {
        std::vector<char*> argumenty{const_cast<char*>(program_.c_str()), nullptr};
        std::vector<char*> zmienne;
        for (const auto& z : srodowisko_) {
            zmienne.push_back(const_cast<char*>(z.c_str()));
        }
        zmienne.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, program_.c_str(), nullptr, nullptr, argumenty.data(), zmienne.data()) != 0) {
            return false;
        }
        int stan = 0;
        return waitpid(pid, &stan, 0) == pid && WIFEXITED(stan) && WEXITSTATUS(stan) == 0;
    }

private:
    // The "start" subfolder under the environment's folder that holds the copied files and the
    // answer file.
    std::filesystem::path folder_;
    std::string program_;
    // The complete environment handed to the child: the filtered inherited variables plus the four
    // set in the constructor.
    std::vector<std::string> srodowisko_;
};

// Construction and one start run before the loop, so they stay untimed. That first start, which
// may add cash-book days, is then not measured, and a failure there skips the benchmark before any
// pass.
void StartProgram(benchmark::State& stan) {
    std::optional<TStartProgramu> start;
    try {
        start.emplace();
    } catch (const std::exception& e) {
        stan.SkipWithError(e.what());
        return;
    }
    if (!start->Uruchom()) {
        stan.SkipWithError("Program nie uruchomił się albo nie zakończył poprawnie");
        return;
    }
    for (auto _ : stan) {
        if (!start->Uruchom()) {
            stan.SkipWithError("Program nie uruchomił się albo nie zakończył poprawnie");
            break;
        }
    }
}

const bool dodanePrzegladanie = DodajOperacje("PrzegladanieUmowy", PrzegladanieProgram, PrzegladanieSql);
const bool dodanaSekwencja = DodajOperacje("SekwencjaWczytania", SekwencjaProgram, SekwencjaSql);
// The floor of the whole start is the same bare load: what remains is the
// process, Qt and the windows.
const bool dodanyStart = DodajOperacje("StartProgramu", StartProgram, SekwencjaSql);

} // namespace

} // namespace kredana::pomiary
