/*
 * Shared benchmark support. It holds a process-wide list of registered operations and the
 * environment, both as function-local statics built on first use. It also provides thin SQLite
 * wrappers that throw with the failing SQL, a lazily created offscreen QApplication, a spread-out
 * sample of contracts, and a console reporter. The reporter pairs each operation's "program" and
 * "sql" runs and prints their ratio after the usual output.
 */
#include "bench/Pomiary.h"

#include <QApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kredana::pomiary {

namespace {

TSrodowisko& SrodowiskoZmienne() {
    static TSrodowisko s;
    return s;
}

std::vector<TOperacja>& OperacjeZmienne() {
    static std::vector<TOperacja> operacje;
    return operacje;
}

[[noreturn]] void Rzuc(sqlite3* db, const std::string& sql) {
    // The message joins SQLite's error text and the SQL that failed.
    throw std::runtime_error(std::string(db != nullptr ? sqlite3_errmsg(db) : "sqlite3") + ": " + sql);
}

// A time in seconds with a unit that keeps three or four digits.
std::string Czas(double sekundy) {
    char bufor[32];
    if (sekundy < 1e-6) {
        std::snprintf(bufor, sizeof bufor, "%8.1f ns", sekundy * 1e9);
    } else if (sekundy < 1e-3) {
        std::snprintf(bufor, sizeof bufor, "%8.2f us", sekundy * 1e6);
    } else if (sekundy < 1) {
        std::snprintf(bufor, sizeof bufor, "%8.2f ms", sekundy * 1e3);
    } else {
        std::snprintf(bufor, sizeof bufor, "%8.3f s ", sekundy);
    }
    return bufor;
}

} // namespace

double NajmniejszyCzas(const std::vector<double>& czasy) {
    return czasy.empty() ? 0.0 : *std::min_element(czasy.begin(), czasy.end());
}

bool DodajOperacje(std::string nazwa, TFunkcjaPomiaru program, TFunkcjaPomiaru sql) {
    OperacjeZmienne().push_back({std::move(nazwa), std::move(program), std::move(sql)});
    // Always returns true.
    return true;
}

const std::vector<TOperacja>& Operacje() {
    return OperacjeZmienne();
}

const TSrodowisko& Srodowisko() {
    return SrodowiskoZmienne();
}
void UstawSrodowisko(TSrodowisko srodowisko) {
    SrodowiskoZmienne() = std::move(srodowisko);
}

TSurowaBaza::TSurowaBaza(const std::filesystem::path& plik, bool utworz) {
    // The file is created only when utworz is set. NOMUTEX is used, so each connection must stay
    // on one thread.
    const int flagi = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (utworz ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(plik.c_str(), &db_, flagi, nullptr) != SQLITE_OK) {
        const std::string komunikat = db_ != nullptr ? sqlite3_errmsg(db_) : "sqlite3_open_v2";
        // close_v2 also accepts the handle SQLite may allocate on a failed open, or a null handle.
        sqlite3_close_v2(db_);
        throw std::runtime_error(komunikat + ": " + plik.string());
    }
    Wykonaj("PRAGMA journal_mode=DELETE");
    Wykonaj("PRAGMA synchronous=FULL");
    // A negative cache_size counts KiB, so this is 32 MiB. The mmap limit is 2^30 bytes (1 GiB).
    Wykonaj("PRAGMA cache_size=-32768");
    Wykonaj("PRAGMA mmap_size=1073741824");
}

TSurowaBaza::~TSurowaBaza() {
    // Closes the handle only when wlasna_ is set.
    if (wlasna_) {
        sqlite3_close_v2(db_);
    }
}

void TSurowaBaza::Wykonaj(const std::string& sql) {
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        Rzuc(db_, sql);
    }
}

TSurowePolecenie::TSurowePolecenie(TSurowaBaza& baza, const std::string& sql) : db_(baza.Uchwyt()) {
    // PERSISTENT tells SQLite the statement will be reused many times.
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        Rzuc(db_, sql);
    }
}

TSurowePolecenie::~TSurowePolecenie() {
    sqlite3_finalize(stmt_);
}

void TSurowePolecenie::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

// Steps past any rows, discarding them. Afterwards it resets without clearing bindings, so the
// statement can run again with the same parameters.
void TSurowePolecenie::Wykonaj() {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt_);
    }
    if (rc != SQLITE_DONE) {
        Rzuc(db_, sqlite3_sql(stmt_));
    }
    sqlite3_reset(stmt_);
}

namespace {

std::unique_ptr<QApplication>& Aplikacja() {
    static std::unique_ptr<QApplication> aplikacja;
    return aplikacja;
}

} // namespace

QApplication& AplikacjaOkien() {
    std::unique_ptr<QApplication>& aplikacja = Aplikacja();
    if (!aplikacja) {
        // Without a display the windows still work, while a platform set by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // Static because QApplication keeps references to argc and argv for its whole life.
        static int argc = 1;
        static char nazwa[] = "kredana_benchmarki";
        static char* argv[] = {nazwa, nullptr};
        aplikacja = std::make_unique<QApplication>(argc, argv);
    }
    return *aplikacja;
}

void ZamknijAplikacje() {
    Aplikacja().reset();
}

std::vector<std::pair<int, int>> ProbkaUmow(int ile) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie liczba(baza, "SELECT MAX(ID_Umowy) FROM Umowy");
    sqlite3_step(*liczba);
    const std::int64_t najwiekszy = sqlite3_column_int64(*liczba, 0);
    TSurowePolecenie umowa(baza, "SELECT Rok, Numer FROM Umowy WHERE ID_Umowy=?1");
    std::vector<std::pair<int, int>> probka;
    // Identifiers spread evenly, stepped by a prime so the years interleave.
    const std::int64_t krok = std::max<std::int64_t>(najwiekszy / std::max(ile, 1), 1);
    for (std::int64_t i = 0; i < ile && najwiekszy > 0; ++i) {
        umowa.Reset();
        sqlite3_bind_int64(*umowa, 1, (i * krok * 7919) % najwiekszy + 1);
        if (sqlite3_step(*umowa) == SQLITE_ROW) {
            probka.emplace_back(sqlite3_column_int(*umowa, 0), sqlite3_column_int(*umowa, 1));
        }
    }
    return probka;
}

void TRaportPorownawczy::ReportRuns(const std::vector<Run>& przebiegi) {
    ConsoleReporter::ReportRuns(przebiegi);
    for (const auto& p : przebiegi) {
        // A repetition's own run, or the least of the repetitions, which is
        // all that --benchmark_report_aggregates_only leaves.
        const bool najmniejszyZPowtorzen =
            p.run_type == Run::RT_Aggregate && p.aggregate_name == kNajmniejszy;
        if (p.error_occurred || (p.run_type != Run::RT_Iteration && !najmniejszyZPowtorzen)) {
            continue;
        }
        // Names are expected as operation/kind. The part after the last slash picks the column,
        // and other kinds are not recorded.
        const std::string nazwa = p.run_name.str();
        const auto kreska = nazwa.rfind('/');
        if (kreska == std::string::npos) {
            continue;
        }
        const std::string operacja = nazwa.substr(0, kreska);
        const std::string rodzaj = nazwa.substr(kreska + 1);
        // Order of first appearance, used for the printed table.
        if (czasy_.find(operacja) == czasy_.end()) {
            kolejnosc_.push_back(operacja);
        }
        const double sekundy = p.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(p.time_unit);
        // With --benchmark_repetitions the least time counts: on a busy
        // machine the other runs measure the neighbours, not the operation.
        const auto najmniejszy = [sekundy](double& czas) {
            // A negative time marks "not yet seen" and is replaced by the first measurement.
            czas = czas < 0 ? sekundy : std::min(czas, sekundy);
        };
        if (rodzaj == "program") {
            najmniejszy(czasy_[operacja].Program);
        } else if (rodzaj == "sql") {
            najmniejszy(czasy_[operacja].Sql);
        }
    }
}

void TRaportPorownawczy::Finalize() {
    ConsoleReporter::Finalize();
    std::printf("\n%-32s %12s %12s %12s\n", "Operacja", "program", "sql", "program/sql");
    for (const auto& nazwa : kolejnosc_) {
        const TCzasy& c = czasy_[nazwa];
        const std::string program = c.Program >= 0 ? Czas(c.Program) : "-";
        const std::string sql = c.Sql >= 0 ? Czas(c.Sql) : "-";
        // The ratio is printed only when both times are known and positive. For example, 2 ms
        // against 0.5 ms gives 4.00.
        if (c.Program > 0 && c.Sql > 0) {
            std::printf("%-32s %12s %12s %12.2f\n", nazwa.c_str(), program.c_str(), sql.c_str(),
                        c.Program / c.Sql);
        } else {
            std::printf("%-32s %12s %12s %12s\n", nazwa.c_str(), program.c_str(), sql.c_str(), "-");
        }
    }
    std::fflush(stdout);
}

} // namespace kredana::pomiary
