#include "core/Daty.h"
#include "core/Zegar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using namespace kredana;

TEST(Zegar, DzienIRokZChwili) {
    struct Przypadek {
        double chwila;
        int dzien;
        int rok;
    };
    const int sylwester = NumerDnia(2024, 12, 31);
    for (const Przypadek& p : {Przypadek{sylwester + 0.0, sylwester, 2024},
                               Przypadek{sylwester + 0.999988, sylwester, 2024}, // 23:59:59
                               Przypadek{sylwester + 1.0, sylwester + 1, 2025},
                               Przypadek{NumerDnia(2024, 2, 29) + 0.5, NumerDnia(2024, 2, 29), 2024}}) {
        const TZegar zegar = ZegarStaly(p.chwila);
        EXPECT_EQ(zegar.Teraz(), p.chwila);
        EXPECT_EQ(zegar.Dzisiaj(), p.dzien) << p.chwila;
        EXPECT_EQ(zegar.BiezacyRok(), p.rok) << p.chwila;
    }
}

// The default clock reads the local time, not UTC: with a zone fourteen
// hours ahead, its day and time of day are UTC's plus fourteen hours. The
// bounds come from the clock the program reads: time() reads a coarser clock
// that can still show the last second just after the program's clock turned.
TEST(Zegar, DomyslnyCzasLokalny) {
    using namespace std::chrono;
    const char* poprzednia = std::getenv("TZ");
    const std::optional<std::string> strefa =
        poprzednia ? std::optional<std::string>(poprzednia) : std::nullopt;
    setenv("TZ", "XYZ-14", 1);
    tzset();
    const auto przed = system_clock::now();
    const double chwila = TZegar{}.Teraz();
    const auto po = system_clock::now();
    if (strefa) {
        setenv("TZ", strefa->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    // Milliseconds from day 0 of the program's day numbers, in the zone.
    const auto wZegarze = [](system_clock::time_point t) {
        const long long ms = duration_cast<milliseconds>(t.time_since_epoch()).count() + 14LL * 3600 * 1000;
        const std::time_t sekundy = static_cast<std::time_t>(ms / 1000);
        std::tm utc{};
        gmtime_r(&sekundy, &utc);
        return NumerDnia(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) * 86'400'000LL + ms % 86'400'000LL;
    };
    const double dzien = std::floor(chwila);
    const long long odczyt =
        static_cast<long long>(dzien) * 86'400'000LL + std::llround((chwila - dzien) * 86'400'000.0);
    EXPECT_GE(odczyt, wZegarze(przed));
    EXPECT_LE(odczyt, wZegarze(po));
}
