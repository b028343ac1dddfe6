#include "core/Daty.h"
#include "core/Zegar.h"

#include <gtest/gtest.h>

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
// hours ahead, its day and time of day are UTC's plus fourteen hours.
TEST(Zegar, DomyslnyCzasLokalny) {
    const char* poprzednia = std::getenv("TZ");
    const std::optional<std::string> strefa =
        poprzednia ? std::optional<std::string>(poprzednia) : std::nullopt;
    setenv("TZ", "XYZ-14", 1);
    tzset();
    const std::time_t przed = std::time(nullptr);
    const double chwila = TZegar{}.Teraz();
    const std::time_t po = std::time(nullptr);
    if (strefa) {
        setenv("TZ", strefa->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    const auto wZegarze = [](std::time_t t) {
        t += 14 * 3600;
        std::tm utc{};
        gmtime_r(&t, &utc);
        return NumerDnia(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday) +
               ((utc.tm_hour * 60.0 + utc.tm_min) * 60.0 + utc.tm_sec) / 86400.0;
    };
    EXPECT_GE(chwila, wZegarze(przed));
    EXPECT_LT(chwila, wZegarze(po) + 1.0 / 86400.0);
}
