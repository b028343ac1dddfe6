#include "core/KodujTekst.h"

#include <gtest/gtest.h>

using namespace kredana;

TEST(KodujTekst, PowrotDlaKazdegoBajtu) {
    std::string jawny;
    for (int i = 0; i < 254; ++i) {
        jawny += static_cast<char>(i);
    }
    std::string zakodowany;
    std::string odkodowany;
    KodujTekst(jawny, kKluczKodowania, 0, zakodowany);
    KodujTekst(zakodowany, kKluczKodowania, 1, odkodowany);
    EXPECT_EQ(zakodowany.size(), jawny.size());
    EXPECT_EQ(zakodowany.find('\0'), std::string::npos);
    EXPECT_EQ(odkodowany, jawny);
}
