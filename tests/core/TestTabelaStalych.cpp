/*
 * Tests ZmienStale on a fresh database from TestNowejBazy. Only the fields set in a TWierszStalych
 * record are written to the settings row in Stale. The columns it leaves unset are compared with
 * snapshots taken before the change.
 */
#include "core/Baza.h"
#include "core/TabelaStalych.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

class TabelaStalych : public testy::TestNowejBazy {
protected:
    std::string Kolumna(const std::string& kolumna) {
        TZapytanie z(baza.Polaczenie);
        // typeof gives the storage class next to the value, so an empty text reads as "text:" and
        // cannot be taken for a different storage class.
        z.Dodaj("SELECT typeof(" + kolumna + ") AS T, " + kolumna + " AS W FROM Stale");
        z.Otworz();
        return z.Pole("T").JakoTekst() + ":" + z.Pole("W").JakoTekst();
    }
};

// The settings row takes the set fields, an empty text as a text, and keeps
// every column the record leaves unset.
TEST_F(TabelaStalych, ZmianaTylkoUstawionychKolumn) {
    // Snapshots of two columns the record does not set, taken to compare after the change.
    const std::string numer = Kolumna("NumerPierwszejUmowy");
    const std::string zaawansowane = Kolumna("ZaawansowaneOprocentowanie");
    TWierszStalych w;
    w.MinimalnaOplata = 500;
    w.Bez1Dnia = true;
    // Setting an empty std::string still counts as set, and it is written as an empty text.
    w.FakturaSymbol = std::string();
    w.FakturaWystawil = std::string("Anna Nowak");
    // The settings table holds a single row, so exactly one row is changed.
    EXPECT_EQ(ZmienStale(baza.Zapytanie, w), 1);
    EXPECT_EQ(Kolumna("MinimalnaOplata"), "integer:500");
    EXPECT_EQ(Kolumna("Bez1Dnia"), "integer:1");
    EXPECT_EQ(Kolumna("FakturaSymbol"), "text:");
    EXPECT_EQ(Kolumna("FakturaWystawil"), "text:Anna Nowak");
    EXPECT_EQ(Kolumna("NumerPierwszejUmowy"), numer);
    EXPECT_EQ(Kolumna("ZaawansowaneOprocentowanie"), zaawansowane);
}

} // namespace
