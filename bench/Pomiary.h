#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QApplication;
struct sqlite3;
struct sqlite3_stmt;

// What every benchmark file shares: the list of operations, the generated
// database they run on, bare SQLite access for the floor, and the summary.
namespace kredana::pomiary {

using TFunkcjaPomiaru = std::function<void(benchmark::State&)>;

// One operation measured twice: Program runs our code, Sql only the bare SQL
// statements the operation needs, straight through sqlite3 with statements
// prepared once (the floor on this machine); an operation that reads nothing
// from the database (a window that only shows itself) has no Sql.
struct TOperacja {
    std::string Nazwa;
    TFunkcjaPomiaru Program;
    TFunkcjaPomiaru Sql;
};

// Adds an operation; called from a namespace-scope initialiser of a
// Benchmarki*.cpp file, so a new file needs no other edit.
bool DodajOperacje(std::string nazwa, TFunkcjaPomiaru program, TFunkcjaPomiaru sql);
const std::vector<TOperacja>& Operacje();

struct TSrodowisko {
    std::filesystem::path Folder;   // the generated folder (also the program's folder)
    std::filesystem::path PlikBazy; // Folder / "Kredana.dpl"
    int OstatniDzien = 0;           // the last day of the generated cash book
};
const TSrodowisko& Srodowisko();
void UstawSrodowisko(TSrodowisko srodowisko);

// A bare connection with the same settings as the program's (journal DELETE,
// synchronous FULL). Throws std::runtime_error on failure.
class TSurowaBaza {
public:
    explicit TSurowaBaza(const std::filesystem::path& plik, bool utworz = false);
    // Borrows the program's own connection: the clean-up between iterations
    // then writes through it, as the program alone writes in a real point (a
    // second connection's writes make the program's connection drop its
    // memory map and cache, a cost the program does not have in use).
    explicit TSurowaBaza(sqlite3* pozyczona) : db_(pozyczona), wlasna_(false) {}
    ~TSurowaBaza();
    TSurowaBaza(const TSurowaBaza&) = delete;
    TSurowaBaza& operator=(const TSurowaBaza&) = delete;
    sqlite3* Uchwyt() const { return db_; }
    void Wykonaj(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
    bool wlasna_ = true;
};

// A statement prepared once; Reset rewinds it and clears its parameters.
class TSurowePolecenie {
public:
    TSurowePolecenie(TSurowaBaza& baza, const std::string& sql);
    ~TSurowePolecenie();
    TSurowePolecenie(const TSurowePolecenie&) = delete;
    TSurowePolecenie& operator=(const TSurowePolecenie&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }
    void Reset();
    // Steps to the end, failing on an error.
    void Wykonaj();

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// The one offscreen application of this process, made at the first call,
// for every benchmark that shows a window or needs an event loop. No other
// application object may be made: Qt keeps one per process.
QApplication& AplikacjaOkien();
// Destroys it, while the process's threads and Qt's own state are still
// whole: main calls it once the benchmarks have run, not a static
// destructor after main.
void ZamknijAplikacje();

// (Rok, Numer) of up to ile contracts spread over the whole file.
std::vector<std::pair<int, int>> ProbkaUmow(int ile);

// The statistic of the least time of the repetitions, which the summary
// takes (every benchmark computes it beside the mean and the median).
inline constexpr const char* kNajmniejszy = "min";
double NajmniejszyCzas(const std::vector<double>& czasy);

// The console output of Google Benchmark, then one line per operation: its
// time through our code, the time of its bare SQL and their ratio. With
// repetitions, the least time of them, whether the runs themselves are
// reported or only the aggregates.
class TRaportPorownawczy : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& przebiegi) override;
    void Finalize() override;

private:
    struct TCzasy {
        double Program = -1;
        double Sql = -1;
    };
    std::vector<std::string> kolejnosc_;
    std::map<std::string, TCzasy> czasy_;
};

} // namespace kredana::pomiary
