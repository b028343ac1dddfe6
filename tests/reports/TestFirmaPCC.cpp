/*
 * Exercises saving, validating and change detection of the single FirmaPCC row through
 * ZapiszFirmePCC, SprawdzFirmePCC and CzyZmienionaFirmaPCC. Pelna builds a record in which every
 * field listed in kPolaFirmyPCC holds its own column name padded with blanks. Once trimmed, each
 * stored column should therefore equal its name. The database tests run on a fresh database from
 * TestNowejBazy and read results back with plain SQL; validation and change detection need no
 * database.
 */
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "reports/FirmaPCC.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

// Every field filled, the flat number left blank.
TFirmaPCC Pelna(TRodzajFirmy rodzaj) {
    TFirmaPCC f;
    f.RodzajFirmy = rodzaj;
    for (const TPoleFirmyPCC& pole : kPolaFirmyPCC) {
        // A blank on each side checks that saving and validation trim the text.
        f.*pole.Wartosc = std::string(" ") + pole.Kolumna + " ";
    }
    // Only blanks for the optional flat number, which must still pass validation and be stored
    // empty.
    f.NRLokalu = "  ";
    return f;
}

class FirmaPCC : public testy::TestNowejBazy {
protected:
    // Reads one column of FirmaPCC as text; the table holds a single row in these tests.
    std::string Kolumna(const std::string& kolumna) {
        return testy::Tekst(baza.Polaczenie, "SELECT " + kolumna + " FROM FirmaPCC");
    }
    std::int64_t Wiersze() { return testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM FirmaPCC"); }
};

} // namespace

// The first save inserts the one row, the next updates it; texts are stored
// trimmed and the flat number may stay empty.
TEST_F(FirmaPCC, WstawienieIZmiana) {
    // 0 means success. On failure the message left in komunikat is printed with the assertion.
    ASSERT_EQ(ZapiszFirmePCC(baza, Pelna(TRodzajFirmy::OsobaFizyczna), komunikat), 0) << komunikat;
    EXPECT_EQ(Wiersze(), 1);
    // The natural-person kind is stored as 1 and the other kind as 2, as checked below.
    EXPECT_EQ(Kolumna("RodzajFirmy"), "1");
    for (const TPoleFirmyPCC& pole : kPolaFirmyPCC) {
        EXPECT_EQ(Kolumna(pole.Kolumna),
                  std::string(pole.Kolumna == std::string("NRLokalu") ? "" : pole.Kolumna));
    }
    TFirmaPCC druga = Pelna(TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna);
    druga.Miasto = "Gdańsk";
    druga.NRLokalu = " 4a ";
    ASSERT_EQ(ZapiszFirmePCC(baza, druga, komunikat), 0) << komunikat;
    // The second save updates the existing row rather than adding one.
    EXPECT_EQ(Wiersze(), 1);
    EXPECT_EQ(Kolumna("RodzajFirmy"), "2");
    EXPECT_EQ(Kolumna("Miasto"), "Gdańsk");
    EXPECT_EQ(Kolumna("NRLokalu"), "4a");
}

// A failing write is logged under the window's tag, rolled back whole, and
// gives the write failure message.
TEST_F(FirmaPCC, BladZapisuWycofany) {
    // A row exists first, so the save takes the update path, which the trigger then aborts.
    baza.Polaczenie.Wykonaj("INSERT INTO FirmaPCC (RodzajFirmy, Miasto) VALUES (1, 'Łódź')");
    baza.Polaczenie.Wykonaj(
        "CREATE TRIGGER Stop BEFORE UPDATE ON FirmaPCC BEGIN SELECT RAISE(ABORT, 'x'); END");
    EXPECT_EQ(ZapiszFirmePCC(baza, Pelna(TRodzajFirmy::OsobaFizyczna), komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    // The earlier city survives, so nothing of the failed save remains.
    EXPECT_EQ(Kolumna("Miasto"), "Łódź");
    // The log in the test folder must contain the window's tag followed by 1.
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TFirmaPCCForm.Zapisz 1"), std::string::npos);
}

// The first empty mandatory field, in the window's order, with the message
// of the chosen kind; blanks count as empty, the flat number may be empty.
TEST(FirmaPCCSprawdzenie, PustePoleWedlugRodzaju) {
    // A full record gives no error. Nieznany gives an error with no field to focus and its own
    // message.
    EXPECT_FALSE(SprawdzFirmePCC(Pelna(TRodzajFirmy::OsobaFizyczna)));
    const auto bezRodzaju = SprawdzFirmePCC(Pelna(TRodzajFirmy::Nieznany));
    ASSERT_TRUE(bezRodzaju);
    EXPECT_FALSE(bezRodzaju->Pole);
    EXPECT_STREQ(bezRodzaju->Komunikat, "Nie wybrano rodzaju firmy.");

    struct Przypadek {
        std::string TFirmaPCC::*pole;
        // numer is the index expected in blad->Pole; position 9 has no case.
        std::size_t numer;
        const char* osoba;
        const char* firma;
    };
    const Przypadek przypadki[] = {
        {&TFirmaPCC::ImieINazwisko_NazwaPelna, 0, "Imię i Nazwisko nie może być puste.",
         "Nazwa pełna nie może być pusta."},
        {&TFirmaPCC::DataUrodzenia_REGON, 1, "Data urodzenia nie może być pusta.",
         "REGON nie może być pusty."},
        {&TFirmaPCC::ImieOjcaMatki_NazwaSkrocona, 2, "Imię Ojca, Matki nie może być puste.",
         "Nazwa skrócona nie może być pusta."},
        {&TFirmaPCC::Kraj, 3, "Kraj nie może być pusty.", "Kraj nie może być pusty."},
        {&TFirmaPCC::Wojewodztwo, 4, "Województwo nie może być puste.", "Województwo nie może być puste."},
        {&TFirmaPCC::Powiat, 5, "Powiat nie może być pusty.", "Powiat nie może być pusty."},
        {&TFirmaPCC::Gmina, 6, "Gmina nie może być pusta.", "Gmina nie może być pusta."},
        {&TFirmaPCC::Ulica, 7, "Ulica nie może być pusta.", "Ulica nie może być pusta."},
        {&TFirmaPCC::NRDomu, 8, "NR domu nie może być pusty.", "NR domu nie może być pusty."},
        {&TFirmaPCC::Miasto, 10, "Miasto nie może być puste.", "Miasto nie może być puste."},
        {&TFirmaPCC::Kod, 11, "Kod pocztowy nie może być pusty.", "Kod pocztowy nie może być pusty."},
        {&TFirmaPCC::Poczta, 12, "Poczta nie może być pusta.", "Poczta nie może być pusta."},
        {&TFirmaPCC::US, 13, "Nazwa i adres siedziby organu podatkowego nie mogą być puste.",
         "Nazwa i adres siedziby organu podatkowego nie mogą być puste."},
        {&TFirmaPCC::NazwiskoOsobyReprezentujacej, 14, "Nazwisko podatnika nie może być puste.",
         "Nazwisko osoby reprezentującej nie może być puste."},
        {&TFirmaPCC::ImieOsobyReprezentujacej, 15, "Imię podatnika nie może być puste.",
         "Imię osoby reprezentującej nie może być puste."},
    };
    for (const Przypadek& p : przypadki) {
        for (const TRodzajFirmy rodzaj :
             {TRodzajFirmy::OsobaFizyczna, TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna}) {
            TFirmaPCC f = Pelna(rodzaj);
            // A blank-and-tab string counts as empty.
            f.*p.pole = " \t ";
            // Emptying the last field as well shows that the first empty field in order wins. For
            // position 15 that field is already the one under test.
            if (p.numer != 15) {
                f.ImieOsobyReprezentujacej = ""; // a later empty field is not the one reported
            }
            const auto blad = SprawdzFirmePCC(f);
            ASSERT_TRUE(blad && blad->Pole) << p.numer;
            EXPECT_EQ(*blad->Pole, p.numer);
            // Positions 0 to 2, 14 and 15 have different messages for the two kinds; the address
            // messages are shared.
            EXPECT_STREQ(blad->Komunikat, rodzaj == TRodzajFirmy::OsobaFizyczna ? p.osoba : p.firma);
        }
    }
}

// Changed against the stored row: the kind (a stored kind outside the two is
// not compared; no row counts as a natural person) and any text, trimmed.
TEST(FirmaPCCSprawdzenie, Zmiany) {
    const TFirmaPCC osoba = Pelna(TRodzajFirmy::OsobaFizyczna);
    TFirmaPCC zapisana = osoba;
    zapisana.Znaleziono = true;
    // Pelna's padded Kraj matches this unpadded text, so texts are compared trimmed, and a
    // different text counts as a change.
    zapisana.Kraj = "Kraj";
    EXPECT_FALSE(CzyZmienionaFirmaPCC(osoba, zapisana));
    zapisana.Kraj = "Kraj2";
    EXPECT_TRUE(CzyZmienionaFirmaPCC(osoba, zapisana));

    struct Przypadek {
        bool znaleziono;
        TRodzajFirmy zapisany, wybrany;
        bool zmiana;
    };
    constexpr auto O = TRodzajFirmy::OsobaFizyczna;
    constexpr auto P = TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna;
    constexpr auto N = TRodzajFirmy::Nieznany;
    const Przypadek przypadki[] = {
        {false, N, O, false}, {false, N, P, true}, {true, O, P, true},  {true, P, P, false},
        {true, P, O, true},   {true, N, O, false}, {true, N, N, false}, {true, O, N, true},
    };
    for (const Przypadek& p : przypadki) {
        TFirmaPCC z = osoba;
        z.Znaleziono = p.znaleziono;
        z.RodzajFirmy = p.zapisany;
        TFirmaPCC o = osoba;
        o.RodzajFirmy = p.wybrany;
        EXPECT_EQ(CzyZmienionaFirmaPCC(o, z), p.zmiana)
            << static_cast<int>(p.zapisany) << static_cast<int>(p.wybrany);
    }
}
