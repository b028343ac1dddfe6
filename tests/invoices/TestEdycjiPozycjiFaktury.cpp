/*
 * Tests the invoice-line editor in two parts. The first part needs no database: it feeds typed
 * input to SprawdzPozycje and to the quantity and price text helpers, and compares their outputs.
 * The fixture EdycjaPozycjiFaktury covers the second part. It plants an invoice and one raw line
 * with SQL, reads the line with WczytajPozycjeFaktury, changes it, writes it with
 * ZapiszPozycjeFaktury, and checks the stored columns. The last test walks the failure returns: -1
 * for a missing row or a refused statement, -2 once the database is closed, and which of these
 * reach Error.log.
 */
#include "core/KomunikatyBazy.h"
#include "invoices/PozycjaFaktury.h"
#include "tests/invoices/TestFakturaWspolne.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kredana;

namespace {

using J = TJednostka;

// Each case passes every check before the one it targets, so its message shows the checks run in a
// fixed order: a blank description is refused before the unknown unit is looked at, and the unit
// before the quantity.
TEST(RegulyEdycjiPozycji, KontroleWKolejnosci) {
    struct {
        std::array<std::string, 4> opis;
        J jednostka;
        const char* ilosc;
        std::optional<std::string> komunikat;
        TPolePozycji pole;
    } const przypadki[] = {
        {{" ", "", "\t", ""}, J::Nieznany, "x", "Opis przedmiotu nie może być pusty.", TPolePozycji::Opis},
        {{"Pierścionek", "", "", ""}, J::Nieznany, "x", "Nie określono jednostki.", TPolePozycji::Jednostka},
        {{"Pierścionek", "", "", ""}, J::Gram, "1,2,3", "Masa jest nieprawidłowa.", TPolePozycji::IloscMasa},
        {{"Pierścionek", "", "", ""}, J::Sztuka, "", "Ilość jest nieprawidłowa.", TPolePozycji::IloscMasa},
        {{"Pierścionek", "", "", ""},
         J::Gram,
         "0,00",
         "Masa musi być większa od 0.00.",
         TPolePozycji::IloscMasa},
        {{"Pierścionek", "", "", ""},
         J::Sztuka,
         "0",
         "Ilość musi być większa od 0.",
         TPolePozycji::IloscMasa},
        {{"", "", "", "Tylko czwarta"}, J::Sztuka, "1", std::nullopt, TPolePozycji::Opis},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ilosc);
        // The kind is gold in every case, so only the description, unit and quantity decide the
        // outcome.
        TWpisPozycji w{p.opis, TRodzajPrzedmiotu::Zloto, p.jednostka, p.ilosc};
        TPozycjaFaktury poz;
        const auto odmowa = SprawdzPozycje(w, poz);
        // ASSERT ends the case when the two disagree, before komunikat would be dereferenced
        // below.
        ASSERT_EQ(odmowa.has_value(), p.komunikat.has_value());
        if (odmowa) {
            EXPECT_EQ(odmowa->Komunikat, *p.komunikat);
            EXPECT_EQ(odmowa->Pole, p.pole);
            EXPECT_EQ(poz.Jednostka, J::Nieznany); // a refused line takes nothing
        }
    }
}

// The saved values: the quantity as typed (five decimals), the lines trimmed
// and not cut, the kind as chosen (none stays none).
TEST(RegulyEdycjiPozycji, PrzyjeteWartosci) {
    // Forty characters is past the 35-character cut, showing that SprawdzPozycje keeps the line
    // whole and only the stored form cuts it.
    const std::string dluga(40, 'a');
    TWpisPozycji w{{"  " + dluga + " ", " Linia 2", "", ""}, TRodzajPrzedmiotu::Nieznany, J::Sztuka, "2.345"};
    TPozycjaFaktury p;
    // Date and value are preset to non-default numbers to show the check leaves them as they were.
    p.Data = 7;
    p.Wartosc = 5;
    ASSERT_FALSE(SprawdzPozycje(w, p));
    // "2.345" is accepted with a dot; at one million per unit it becomes 2'345'000.
    EXPECT_EQ(p.IloscMasa, 2'345'000);
    EXPECT_EQ(p.Jednostka, J::Sztuka);
    EXPECT_EQ(p.RodzajPrzedmiotu, TRodzajPrzedmiotu::Nieznany);
    EXPECT_EQ(p.OpisLinia1, dluga);
    EXPECT_EQ(p.OpisLinia2, "Linia 2");
    EXPECT_EQ(p.Data, 7);
    EXPECT_EQ(p.Wartosc, 5);
    // A stored line's save cuts each line to 35; a line not yet stored keeps
    // them whole.
    EXPECT_EQ(OpisPozycji(p), std::string(35, 'a') + "\r\nLinia 2\r\n\r\n");
    EXPECT_EQ(OpisNiezapisanejPozycji({p.OpisLinia1, p.OpisLinia2, p.OpisLinia3, p.OpisLinia4}),
              dluga + "\r\nLinia 2\r\n\r\n");
    // Lines are trimmed and always joined by three CRLF separators, even blank ones before a
    // filled fourth line; only when every line is blank is the result empty.
    EXPECT_EQ(OpisNiezapisanejPozycji({"", " ", "", " ostatnia "}), "\r\n\r\n\r\nostatnia");
    EXPECT_EQ(OpisNiezapisanejPozycji({"", " ", "", ""}), "");
}

// Quantities are held at one million per unit. Grams show two decimals (12'500'000 gives "12,50"),
// and pieces drop trailing zeros (2'500'000 gives "2,5", 3'000'000 gives "3"). An unknown unit or
// a negative quantity gives no text.
TEST(RegulyEdycjiPozycji, TekstyPolaIlosci) {
    EXPECT_EQ(IloscMasaTekst(12'500'000, J::Gram), "12,50");
    EXPECT_EQ(IloscMasaTekst(2'500'000, J::Sztuka), "2,5");
    EXPECT_EQ(IloscMasaTekst(3'000'000, J::Sztuka), "3");
    EXPECT_EQ(IloscMasaTekst(3'000'000, J::Nieznany), "");
    EXPECT_EQ(IloscMasaTekst(-1, J::Gram), "");

    // For editing, trailing zeros and a bare decimal point are dropped, so "0,00" becomes "0";
    // text that is no number gives "".
    EXPECT_EQ(IloscMasaDoEdycji("12,50"), "12,5");
    EXPECT_EQ(IloscMasaDoEdycji("0,00"), "0");
    EXPECT_EQ(IloscMasaDoEdycji("abc"), "");

    // After editing, text rounds to two decimals for either known unit (2,345 gives 2,35) and
    // grams are padded ("7" gives "7,00"). Bad or negative text is cleared, but under an unknown
    // unit it is left as typed.
    struct {
        const char* tekst;
        J jednostka;
        const char* wynik;
    } const wyjscia[] = {
        {"2,345", J::Gram, "2,35"},    {"2,345", J::Sztuka, "2,35"}, {"2,5", J::Sztuka, "2,5"},
        {"7", J::Gram, "7,00"},        {"-1", J::Gram, ""},          {"1,2,", J::Sztuka, ""},
        {"1,2,", J::Nieznany, "1,2,"},
    };
    for (const auto& w : wyjscia) {
        SCOPED_TRACE(w.tekst);
        EXPECT_EQ(IloscMasaPoEdycji(w.tekst, w.jednostka), w.wynik);
    }

    // Value over quantity, rounded to the grosz: 100,00 / 3 = 33,333… gives "33,33". An empty
    // quantity gives "0,00" instead of a division.
    EXPECT_EQ(CenaJednostkowaTekst(100'000'000, "3"), "33,33");
    EXPECT_EQ(CenaJednostkowaTekst(10'000, "2"), "0,01"); // the half grosz goes up
    EXPECT_EQ(CenaJednostkowaTekst(0, "3"), "0,00");
    EXPECT_EQ(CenaJednostkowaTekst(100'000'000, ""), "0,00");
}

// Stores a line through plain SQL, so codes outside the enums' lists can be planted.
class EdycjaPozycjiFaktury : public testy::TestFaktur {
protected:
    // One stored line with raw codes as an older or damaged row may hold.
    std::int32_t DodajPozycje(const std::string& opis, int rodzaj, int jednostka) {
        // The invoice row is inserted first; the line's ID_Faktury is written as 1, which relies
        // on this being the first invoice in the fresh database.
        DodajFakture(NumerDnia(2024, 6, 10), 1);
        Wykonaj("INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka, "
                "Wartosc) VALUES (1, " +
                std::to_string(NumerDnia(2024, 6, 3)) + ", '" + opis + "', " + std::to_string(rodzaj) +
                ", 12500000, " + std::to_string(jednostka) + ", 250000000)");
        // The new line's key is read from the connection right after the INSERT.
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
};

TEST_F(EdycjaPozycjiFaktury, OdczytKodowSpozaListy) {
    // Kind 42 and unit 7 are on neither code list; reading maps both to Nieznany instead of
    // failing.
    const std::int32_t id = DodajPozycje("Obrączka\r\nzłota", 42, 7);
    TPozycjaFaktury p;
    // The last argument is the ordinal shown in the grid, and it comes back as LpTekst "3".
    ASSERT_EQ(WczytajPozycjeFaktury(baza, id, p, komunikat, 3), 0);
    EXPECT_EQ(p.ID_Pozycji_Faktury, id);
    EXPECT_EQ(p.Data, NumerDnia(2024, 6, 3));
    EXPECT_EQ(p.RodzajPrzedmiotu, TRodzajPrzedmiotu::Nieznany);
    EXPECT_EQ(p.Jednostka, J::Nieznany);
    EXPECT_EQ(p.IloscMasa, 12'500'000);
    EXPECT_EQ(p.Wartosc, 250'000'000);
    // The stored description is split at CRLF into the line fields.
    EXPECT_EQ(p.OpisLinia1, "Obrączka");
    EXPECT_EQ(p.OpisLinia2, "złota");
    EXPECT_EQ(p.LpTekst, "3");
    EXPECT_EQ(p.WartoscTekst, "250,00");

    // The unknown kind goes back as 0; the day and value are never written.
    p.Jednostka = J::Gram;
    // With the first three lines blank and the fourth 48 characters long, the save keeps the empty
    // lines as separators and cuts the fourth to 35 ("Czwarta " is 8 characters, plus 27 'x').
    p.OpisLinia1 = p.OpisLinia2 = p.OpisLinia3 = "";
    p.OpisLinia4 = "Czwarta " + std::string(40, 'x');
    // Date and value are changed in memory to show that the save's UPDATE leaves those columns
    // alone.
    p.Data = 1;
    p.Wartosc = 1;
    ASSERT_EQ(ZapiszPozycjeFaktury(baza, p, komunikat), 0);
    EXPECT_EQ(Tekst("SELECT Opis FROM PozycjeFaktury"), "\r\n\r\n\r\nCzwarta " + std::string(27, 'x'));
    EXPECT_EQ(Liczba("SELECT RodzajPrzedmiotu FROM PozycjeFaktury"), 0);
    EXPECT_EQ(Liczba("SELECT Jednostka FROM PozycjeFaktury"), 1);
    EXPECT_EQ(Liczba("SELECT Data FROM PozycjeFaktury"), NumerDnia(2024, 6, 3));
    EXPECT_EQ(Liczba("SELECT Wartosc FROM PozycjeFaktury"), 250'000'000);
    // A successful save leaves no transaction open.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

// Known codes go to their stored numbers (Inne is 9, Sztuka is 2), and the quantity is written
// without rounding.
TEST_F(EdycjaPozycjiFaktury, ZapisKodowIIlosci) {
    const std::int32_t id = DodajPozycje("x", 1, 1);
    TPozycjaFaktury p;
    ASSERT_EQ(WczytajPozycjeFaktury(baza, id, p, komunikat), 0);
    p.RodzajPrzedmiotu = TRodzajPrzedmiotu::Inne;
    p.Jednostka = J::Sztuka;
    p.IloscMasa = 2'345'000;
    ASSERT_EQ(ZapiszPozycjeFaktury(baza, p, komunikat), 0);
    EXPECT_EQ(Liczba("SELECT RodzajPrzedmiotu FROM PozycjeFaktury"), 9);
    EXPECT_EQ(Liczba("SELECT Jednostka FROM PozycjeFaktury"), 2);
    EXPECT_EQ(Liczba("SELECT IloscMasa FROM PozycjeFaktury"), 2'345'000);
}

// The failures are tried in order: a missing row, a missing row on save, a statement aborted by a
// trigger, a dropped table, then a closed database.
TEST_F(EdycjaPozycjiFaktury, BrakWierszaIBledy) {
    TPozycjaFaktury p;
    // A missing row returns -1 with the read-error text, but unlike a failed statement it writes
    // nothing to Error.log.
    EXPECT_EQ(WczytajPozycjeFaktury(baza, 99, p, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_EQ(folder.CzytajPlik("Error.log").find("PozycjaForm"),
              std::string::npos); // a missing row is no error

    // A line deleted meanwhile is not reported saved.
    p.ID_Pozycji_Faktury = 99;
    // Saving to id 99, which does not exist, returns -1 because no row changed.
    p.OpisLinia1 = "x";
    p.Jednostka = J::Gram;
    EXPECT_EQ(ZapiszPozycjeFaktury(baza, p, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    p.ID_Pozycji_Faktury = DodajPozycje("x", 1, 1);
    // The trigger makes any UPDATE of the table fail, which drives the save's error path on a row
    // that exists.
    baza.Polaczenie.Wykonaj(
        "CREATE TRIGGER Blokada BEFORE UPDATE ON PozycjeFaktury BEGIN SELECT RAISE(ABORT, 'x'); END");
    EXPECT_EQ(ZapiszPozycjeFaktury(baza, p, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    const std::string log = folder.CzytajPlik("Error.log");
    // The log entry names the form method and holds the SQL that failed.
    EXPECT_NE(log.find("TFakturaVATMarzaPozycjaForm.SpeedButtonZapisClick 1"), std::string::npos);
    EXPECT_NE(log.find("UPDATE PozycjeFaktury SET"), std::string::npos);

    // With the table gone, reading fails in the statement itself and is logged, unlike the missing
    // row above.
    baza.Polaczenie.Wykonaj("DROP TABLE PozycjeFaktury");
    EXPECT_EQ(WczytajPozycjeFaktury(baza, 1, p, komunikat), -1);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TFakturaVATMarzaPozycjaForm.Wczytaj 1"),
              std::string::npos);

    baza.Zamknij();
    // A closed database returns -2 from both read and save, a code kept apart from the -1 of a
    // failed row.
    EXPECT_EQ(WczytajPozycjeFaktury(baza, 1, p, komunikat), -2);
    EXPECT_EQ(ZapiszPozycjeFaktury(baza, p, komunikat), -2);
}

} // namespace
