/*
 * Tests the change of a contract's item: its kind, its mass and its four description lines.
 * WczytajUmoweZmianyPrzedmiotu loads the contract for the change, CzyZmienionoPrzedmiot compares
 * it with the edited item, and ZapiszZmianePrzedmiotu writes the row and fills the record handed
 * to the printout. Fixtures build on UsuwanieTest, whose NowaUmowa, Stan and Wykonaj create and
 * inspect the database. The save tests check that only the item columns of one row change and that
 * a failure rolls the row back.
 */
#include "contracts/ZmianaRodzajuMasyOpisuPrzedmiotu.h"
#include "core/KomunikatyBazy.h"
#include "core/Teksty.h"
#include "tests/contracts/UsuniecieDane.h"
#include "tests/support/Niezmienniki.h"

using namespace kredana;
using namespace ::testy;

namespace {

class ZmianaPrzedmiotu : public UsuwanieTest {
public:
    void Przygotuj() override {
        UsuwanieTest::Przygotuj();
        // Gives point 1 an entry in the configuration that the save receives.
        kontekst.Konfiguracja.Punkty[1] = {"Lombard Pod Zegarem", "ul. Długa 1", "00-001 Warszawa", "", ""};
    }
    // The item's stored columns joined by '|', with NULL shown as the word NULL so it differs from
    // empty text.
    std::string Wiersz(std::int32_t u) {
        return Tekst(baza.Polaczenie,
                     "SELECT RodzajPrzedmiotu || '|' || Masa || '|' || IFNULL(Opis, 'NULL') || "
                     "'|' || IFNULL(Opis00, 'NULL') FROM Umowy WHERE ID_Umowy=" +
                         std::to_string(u));
    }
    // Every row of the contracts but the item's columns, the events and the cash book.
    std::string Reszta() {
        return Tekst(baza.Polaczenie,
                     "SELECT group_concat(ID_Umowy || ':' || Kwota || '/' || DataZwrotu || '/' "
                     "|| Status || '/' || IFNULL(Nazwisko, ''), ' | ') FROM Umowy") +
               "\n" + Stan();
    }
    // The return code and komunikat come from the save, and wydruk receives the record for the
    // printout.
    int Zapisz(std::int32_t u, const TPrzedmiotUmowy& p) {
        return ZapiszZmianePrzedmiotu(baza, kontekst.Konfiguracja, dyrektywy, u, p, wydruk, komunikat);
    }
    TWydrukZmianyPrzedmiotu wydruk;
};

TEST_F(ZmianaPrzedmiotu, WczytanieNaglowekIPrzelacznikListy) {
    const std::int32_t u = NowaUmowa(kDzis - 2);
    // The setting in Stale comes back as the przewijanie flag.
    Wykonaj("UPDATE Stale SET PrzewijanieBezCTRL=1");
    TUmowa umowa;
    bool przewijanie = false;
    ASSERT_EQ(WczytajUmoweZmianyPrzedmiotu(baza, u, kDzis, dyrektywy, umowa, przewijanie, komunikat), 0)
        << komunikat;
    EXPECT_TRUE(przewijanie);
    EXPECT_EQ(umowa.RodzajPrzedmiotu, TRodzajPrzedmiotu::Zloto);
    // The second line keeps its trailing spaces as loaded.
    EXPECT_EQ(umowa.OpisLinia2, "łańcuszek   ");
    // The header is the number text followed by the contract type in capitals.
    EXPECT_EQ(NaglowekZmianyPrzedmiotu(umowa), umowa.NumerRokTekst + "  -  KUPNO-ODKUP");
    umowa.TypUmowy = TTypUmowy::Przechowanie;
    EXPECT_EQ(NaglowekZmianyPrzedmiotu(umowa), umowa.NumerRokTekst + "  -  PRZECHOWANIE");

    // A contract that is not there ends the program with the read message.
    EXPECT_EQ(WczytajUmoweZmianyPrzedmiotu(baza, u + 100, kDzis, dyrektywy, umowa, przewijanie, komunikat),
              -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // Id 0 also gives -1, but with an empty message.
    EXPECT_EQ(WczytajUmoweZmianyPrzedmiotu(baza, 0, kDzis, dyrektywy, umowa, przewijanie, komunikat), -1);
    EXPECT_EQ(komunikat, "");
}

struct Porownanie {
    const char* opis;
    TRodzajPrzedmiotu rodzaj;
    TKwota masa;
    TLinieOpisu linie;
    bool zmiana;
};

void PrintTo(const Porownanie& p, std::ostream* os) {
    *os << p.opis;
}

class ZmianaPola : public ::testing::TestWithParam<Porownanie> {};

TEST_P(ZmianaPola, PorownanieZWczytana) {
    TUmowa u;
    u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    u.Masa = 2'500'000;
    u.OpisLinia1 = "Pierścionek 2g";
    u.OpisLinia2 = "łańcuszek";
    const Porownanie& p = GetParam();
    // Trailing spaces on any line are ignored; leading spaces, letter case, a filled third line,
    // the kind, a missing mass (-1) or any other mass all count as a change.
    EXPECT_EQ(CzyZmienionoPrzedmiot(u, TPrzedmiotUmowy{p.rodzaj, p.masa, p.linie}), p.zmiana) << p.opis;
}

constexpr auto Z = TRodzajPrzedmiotu::Zloto;
INSTANTIATE_TEST_SUITE_P(
    Przedmiot, ZmianaPola,
    ::testing::Values(
        Porownanie{"Nic", Z, 2'500'000, {"Pierścionek 2g", "łańcuszek", "", ""}, false},
        Porownanie{"OdstepyNaKoncu", Z, 2'500'000, {"Pierścionek 2g  ", "łańcuszek ", " ", ""}, false},
        Porownanie{"OdstepyNaPoczatku", Z, 2'500'000, {" Pierścionek 2g", "łańcuszek", "", ""}, true},
        Porownanie{"WielkoscLiter", Z, 2'500'000, {"Pierścionek 2G", "łańcuszek", "", ""}, true},
        Porownanie{"Linia3", Z, 2'500'000, {"Pierścionek 2g", "łańcuszek", "x", ""}, true},
        Porownanie{
            "Rodzaj", TRodzajPrzedmiotu::Srebro, 2'500'000, {"Pierścionek 2g", "łańcuszek", "", ""}, true},
        Porownanie{"BezMasy", Z, -1, {"Pierścionek 2g", "łańcuszek", "", ""}, true},
        Porownanie{"Masa", Z, 2'510'000, {"Pierścionek 2g", "łańcuszek", "", ""}, true}),
    [](const auto& info) { return std::string(info.param.opis); });

struct Zapis {
    const char* opis;
    TKwota masa;
    TLinieOpisu linie;
    std::string wiersz; // RodzajPrzedmiotu|Masa|Opis|Opis00 (silver: code 2)
};

void PrintTo(const Zapis& z, std::ostream* os) {
    *os << z.opis;
}

class ZapisPrzedmiotu : public ZmianaPrzedmiotu, public ::testing::WithParamInterface<Zapis> {};

// The one contract row takes the kind, mass and description; nothing else in
// the database moves, and the stored state still agrees with its events.
TEST_P(ZapisPrzedmiotu, WierszUmowyITylkoOn) {
    const Zapis& z = GetParam();
    const std::int32_t u = NowaUmowa(kDzis - 3);
    // A second contract on a later day, whose row the save must leave untouched.
    NowaUmowa(kDzis - 1);
    // The fixture's older contract, there for the numbering, has no events.
    Wykonaj("DELETE FROM Umowy WHERE ID_Umowy=1");
    const std::string przed = Reszta();
    // Every case saves silver, which is stored as code 2.
    ASSERT_EQ(Zapisz(u, {TRodzajPrzedmiotu::Srebro, z.masa, z.linie}), 0) << komunikat;
    EXPECT_EQ(Wiersz(u), z.wiersz) << z.opis;
    EXPECT_EQ(Reszta(), przed);
    // The record handed on for the printout is the stored one.
    EXPECT_EQ(wydruk.Umowa.ID_Umowy, u);
    EXPECT_EQ(wydruk.Umowa.RodzajPrzedmiotu, TRodzajPrzedmiotu::Srebro);
    EXPECT_EQ(wydruk.Umowa.Masa, z.masa);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    const auto n = kredana::testy::SprawdzNiezmienniki(SciezkaBazy());
    // n->Opis() is evaluated only when the expectation fails, that is when n holds a violation.
    EXPECT_FALSE(n) << n->Opis();
}

// Lines are trimmed on both sides and joined with CRLF into four lines, and the expected sort key
// is built from the text without trailing empty lines; when every line is blank, both columns hold
// empty text, since NULL would print as the word NULL.
INSTANTIATE_TEST_SUITE_P(Przedmiot, ZapisPrzedmiotu,
                         ::testing::Values(Zapis{"LiniePrzyciete",
                                                 12'500'000,
                                                 {"  Kolczyki ", " srebrne", "", "2 szt."},
                                                 "2|12500000|Kolczyki\r\nsrebrne\r\n\r\n2 szt.|" +
                                                     KluczSortowania("Kolczyki\r\nsrebrne\r\n\r\n2 szt.")},
                                           Zapis{"TylkoLinia1",
                                                 0,
                                                 {"Kolczyki", "", "", ""},
                                                 "2|0|Kolczyki\r\n\r\n\r\n|" + KluczSortowania("Kolczyki")},
                                           Zapis{"BezOpisuIMasy", -1, {"", "  ", "", ""}, "2|-1||"}),
                         [](const auto& info) { return std::string(info.param.opis); });

// A failure after the update rolls it back: the row keeps its old values.
TEST_F(ZmianaPrzedmiotu, NieudanyOdczytWycofujeZmiane) {
    const std::int32_t u = NowaUmowa(kDzis - 3);
    const std::string przed = Wiersz(u);
    // Without Stale the save fails after its update, so the unchanged row below shows the
    // rollback.
    Wykonaj("DELETE FROM Stale");
    EXPECT_EQ(Zapisz(u, {TRodzajPrzedmiotu::Srebro, 1'000'000, {"Nowy", "", "", ""}}), -1);
    EXPECT_FALSE(komunikat.empty());
    EXPECT_EQ(Wiersz(u), przed);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    // A contract that is gone is a failure of the change, with nothing written.
    EXPECT_EQ(Zapisz(u + 100, {TRodzajPrzedmiotu::Srebro, 1'000'000, {"Nowy", "", "", ""}}), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    // Id 0 is refused with -2.
    EXPECT_EQ(Zapisz(0, {}), -2);
}

} // namespace
