/*
 * Tests KwotaSlownie, which writes an amount in Polish words with a złoty part and a grosz part.
 * Each noun takes its form from the Polish number rules.
 */
#include "core/KwotaSlownie.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// TKwota counts millionths of a złoty, so one grosz is 10 000 units.
constexpr TKwota kZl = 1'000'000;
constexpr TKwota kGr = 10'000;

} // namespace

TEST(KwotaSlownie, FormyLiczbyIGrupy) {
    struct Przypadek {
        TKwota kwota;
        const char* slownie;
    };
    // After exactly 1 the noun is singular. Numbers ending in 2 to 4, except 12 to 14, take
    // "złote" or "tysiące", and the other cases here, 21 included, take the genitive plural. A
    // lone thousand, million or bilion is written without "jeden".
    const Przypadek przypadki[] = {
        {1 * kZl, "jeden złoty"},
        {2 * kZl, "dwa złote"},
        {5 * kZl, "pięć złotych"},
        {10 * kZl, "dziesięć złotych"},
        {11 * kZl, "jedenaście złotych"},
        {12 * kZl, "dwanaście złotych"},
        {14 * kZl, "czternaście złotych"},
        {21 * kZl, "dwadzieścia jeden złotych"},
        {22 * kZl, "dwadzieścia dwa złote"},
        {112 * kZl, "sto dwanaście złotych"},
        {1234 * kZl, "tysiąc dwieście trzydzieści cztery złote"},
        {2000 * kZl, "dwa tysiące złotych"},
        {5000 * kZl, "pięć tysięcy złotych"},
        {11'000 * kZl, "jedenaście tysięcy złotych"},
        {12'000 * kZl, "dwanaście tysięcy złotych"},
        {22'000 * kZl, "dwadzieścia dwa tysiące złotych"},
        {101'000 * kZl, "sto jeden tysięcy złotych"},
        {1'000'000 * kZl, "milion złotych"},
        {1'001'001 * kZl, "milion tysiąc jeden złotych"},
        {3'000'000 * kZl, "trzy miliony złotych"},
        {2'000'000'000 * kZl, "dwa miliardy złotych"},
        {5'000'000'000'000 * kZl, "pięć bilionów złotych"},
        {1'000'000'000'000 * kZl, "bilion złotych"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KwotaSlownie(p.kwota), p.slownie) << p.kwota;
    }
}

TEST(KwotaSlownie, Grosze) {
    struct Przypadek {
        TKwota kwota;
        const char* slownie;
    };
    // A zero grosz part is left out, and a zero złoty part is written as "zero złotych". Amounts
    // below zero also give "zero złotych".
    const Przypadek przypadki[] = {
        {50 * kGr, "zero złotych pięćdziesiąt groszy"},
        {21 * kZl + 1 * kGr, "dwadzieścia jeden złotych jeden grosz"},
        {100 * kZl + 22 * kGr, "sto złotych dwadzieścia dwa grosze"},
        {1 * kZl + 12 * kGr, "jeden złoty dwanaście groszy"},
        {3 * kGr, "zero złotych trzy grosze"},
        {999'000, "zero złotych dziewięćdziesiąt dziewięć groszy"}, // the rest is dropped, not rounded
        {1'000, "zero złotych"},
        {0, "zero złotych"},
        {-5 * kZl, "zero złotych"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KwotaSlownie(p.kwota), p.slownie) << p.kwota;
    }
}
