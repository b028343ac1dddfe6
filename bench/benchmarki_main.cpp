// kredana_benchmarki: every operation of the program beside the bare SQL it
// needs, on a generated ten-year branch database.
//   kredana_benchmarki [--maly] [--ziarno=N] [--generuj] [Google Benchmark flags]
// The database lives in KREDANA_BENCH_FOLDER (default build/bench/dane; the
// small one in its sub-folder "maly") and is generated when it is missing or
// was made by another size, starting value or schema version; an index added
// since it was made is created in it at the start.
#include "bench/Generator.h"
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "core/IndeksyBazy.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"
#include "platform/system/PamiecProcesu.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kredana;

// What the folder's database was made from; another stamp means generate anew.
std::string Stempel(const TRozmiarGeneratora& r, std::uint64_t ziarno) {
    std::ostringstream s;
    s << "wersja " << kWersjaBazyDanych << " generator " << kWersjaGeneratora << " klienci " << r.Klienci
      << " umowy " << r.Umowy << " lata " << r.Lata << " kasjerzy " << r.Kasjerzy << " ziarno " << ziarno
      << " dzien " << OstatniDzienGeneratora() << "\n";
    return s.str();
}

std::string CzytajPlik(const std::filesystem::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

bool BazaAktualna(const std::filesystem::path& folder, const std::string& stempel) {
    if (!std::filesystem::exists(folder / kPlikBazyGeneratora) ||
        CzytajPlik(folder / "stempel.txt") != stempel) {
        return false;
    }
    try {
        TPolaczenie p;
        p.Otworz(folder / kPlikBazyGeneratora);
        return SprawdzBazeDanych(p) == 0;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // The heap behaves as in the program, whose start sets it so.
    platforma::ZatrzymujZwolnionaPamiec();
    auto rozmiar = TRozmiarGeneratora::Domyslny();
    std::uint64_t ziarno = kZiarnoGeneratora;
    bool generuj = false;
    bool maly = false;
    // Our own flags are taken out; the rest goes to Google Benchmark.
    std::vector<char*> reszta{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--maly") {
            maly = true;
            rozmiar = TRozmiarGeneratora::Maly();
        } else if (arg == "--generuj") {
            generuj = true;
        } else if (arg.starts_with("--ziarno=")) {
            const auto w = arg.substr(9);
            if (std::from_chars(w.data(), w.data() + w.size(), ziarno).ec != std::errc{}) {
                std::fprintf(stderr, "Nieprawidłowe ziarno: %s\n", argv[i]);
                return 2;
            }
        } else {
            reszta.push_back(argv[i]);
        }
    }
    const char* zmienna = std::getenv("KREDANA_BENCH_FOLDER");
    std::filesystem::path folder = zmienna != nullptr && *zmienna != '\0' ? zmienna : "build/bench/dane";
    if (maly) {
        folder /= "maly";
    }
    folder = std::filesystem::absolute(folder);
    // The error log of the measured code goes beside the database.
    setenv("KREDANA_FOLDER", folder.c_str(), 1);

    const std::string stempel = Stempel(rozmiar, ziarno);
    if (generuj || !BazaAktualna(folder, stempel)) {
        std::printf("Generowanie bazy w %s ...\n", folder.string().c_str());
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        const auto wynik = GenerujBaze(folder, rozmiar, ziarno);
        if (wynik.wynik != 0) {
            std::fprintf(stderr, "Błąd generatora: %s\n", wynik.komunikat.c_str());
            return 1;
        }
        std::ofstream(folder / "stempel.txt", std::ios::binary) << stempel;
        std::printf("%lld klientów, %lld umów, %lld zdarzeń, %lld dni w %.1f s\n",
                    static_cast<long long>(wynik.Klienci), static_cast<long long>(wynik.Umowy),
                    static_cast<long long>(wynik.Zdarzenia), static_cast<long long>(wynik.Dni),
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // A file generated before an index was added gets it as the program's
    // load would give it, so its plans are the program's own.
    {
        TPolaczenie polaczenie;
        polaczenie.Otworz(folder / kPlikBazyGeneratora);
        std::string komunikat;
        if (UzupelnijIndeksy(polaczenie, komunikat) != 0) {
            std::fprintf(stderr, "Błąd indeksów: %s\n", komunikat.c_str());
            return 1;
        }
    }
    pomiary::UstawSrodowisko({folder, folder / kPlikBazyGeneratora, OstatniDzienGeneratora()});

    int ile = static_cast<int>(reszta.size());
    benchmark::Initialize(&ile, reszta.data());
    if (benchmark::ReportUnrecognizedArguments(ile, reszta.data())) {
        return 2;
    }
    for (const auto& operacja : pomiary::Operacje()) {
        benchmark::RegisterBenchmark((operacja.Nazwa + "/program").c_str(), operacja.Program)
            ->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics(pomiary::kNajmniejszy, pomiary::NajmniejszyCzas);
        // An operation that reads nothing from the database has no floor.
        if (operacja.Sql) {
            benchmark::RegisterBenchmark((operacja.Nazwa + "/sql").c_str(), operacja.Sql)
                ->Unit(benchmark::kMicrosecond)
                ->ComputeStatistics(pomiary::kNajmniejszy, pomiary::NajmniejszyCzas);
        }
    }
    pomiary::TRaportPorownawczy raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    pomiary::ZamknijAplikacje();
    return 0;
}
