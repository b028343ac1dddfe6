// kredana_generator: writes a generated branch database into a folder.
//   kredana_generator [--folder=DIR] [--maly] [--ziarno=N] [--stara-baza]
// --stara-baza writes instead a file of the earlier version 01.05 with as many
// clients as the branch ("StaraKredana.dpl"), the source of the client copy.
#include "bench/Generator.h"
#include "bench/GeneratorStarejBazy.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Accepts only the form "--name=value": the character right after the name must be '=', so
// "--folder" alone or "--folderX=a" does not match. For "--ziarno=7" and the name "--ziarno", the
// value is "7"; "--ziarno=" matches with an empty value.
bool Wartosc(std::string_view arg, std::string_view nazwa, std::string_view& wartosc) {
    if (arg.starts_with(nazwa) && arg.size() > nazwa.size() && arg[nazwa.size()] == '=') {
        wartosc = arg.substr(nazwa.size() + 1);
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // A relative default, so the database lands in "dane" under the current working directory.
    std::filesystem::path folder = "dane";
    auto rozmiar = kredana::TRozmiarGeneratora::Domyslny();
    std::uint64_t ziarno = kredana::kZiarnoGeneratora;
    bool staraBaza = false;
    // Arguments are taken in order, so a later "--folder" or "--ziarno" replaces an earlier one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view w;
        if (arg == "--stara-baza") {
            staraBaza = true;
        } else if (arg == "--maly") {
            rozmiar = kredana::TRozmiarGeneratora::Maly();
        } else if (Wartosc(arg, "--folder", w)) {
            folder = std::filesystem::path(std::string(w));
        } else if (Wartosc(arg, "--ziarno", w)) {
            // The seed is unsigned, so a value without leading digits, such as "-1" or the empty
            // one from "--ziarno=", fails here and exits with code 2.
            if (std::from_chars(w.data(), w.data() + w.size(), ziarno).ec != std::errc{}) {
                std::fprintf(stderr, "Nieprawidłowe ziarno: %s\n", argv[i]);
                return 2;
            }
        } else {
            // Any argument this loop does not know stops the program with the usage line; nothing
            // is passed on elsewhere.
            std::fprintf(stderr, "Użycie: %s [--folder=FOLDER] [--maly] [--ziarno=LICZBA] [--stara-baza]\n",
                         argv[0]);
            return 2;
        }
    }
    // The clock starts before either branch, so the printed time covers the whole generation.
    const auto start = std::chrono::steady_clock::now();
    if (staraBaza) {
        std::string komunikat;
        const auto plik = folder / kredana::kPlikStarejBazyGeneratora;
        // The folder is created here, before the old-version file is written into it.
        std::filesystem::create_directories(folder);
        // Only the client count of the chosen size reaches the old-version file; contracts, years
        // and cashiers are not used.
        if (kredana::GenerujStaraBaze(plik, rozmiar.Klienci, ziarno, komunikat) != 0) {
            std::fprintf(stderr, "Błąd: %s\n", komunikat.c_str());
            return 1;
        }
        std::printf("%s: %d klientów, %.1f s\n", plik.string().c_str(), rozmiar.Klienci,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return 0;
    }
    const auto wynik = kredana::GenerujBaze(folder, rozmiar, ziarno);
    // The time is taken before the result is checked, though only a successful run prints it.
    const auto sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (wynik.wynik != 0) {
        std::fprintf(stderr, "Błąd: %s\n", wynik.komunikat.c_str());
        return 1;
    }
    std::printf("%s: %lld klientów, %lld umów, %lld zdarzeń, %lld dni, %lld firm, %lld faktur, %.1f s\n",
                (folder / kredana::kPlikBazyGeneratora).string().c_str(),
                static_cast<long long>(wynik.Klienci), static_cast<long long>(wynik.Umowy),
                static_cast<long long>(wynik.Zdarzenia), static_cast<long long>(wynik.Dni),
                static_cast<long long>(wynik.Firmy), static_cast<long long>(wynik.Faktury), sekundy);
    return 0;
}
