/*
 * Tests the invoice settings logic: the example number text, the order in which the settings
 * window is validated, saving under locks, and detecting changes. The locks come from
 * TIlosciFaktur, whose first count is VAT invoices and second VAT-margin invoices. A nonzero count
 * skips that first number's validation and keeps its stored value on save. The numbering kind is
 * kept once invoices exist, as seen with a margin count of 1 or a VAT count of 1. The database
 * tests read their results back through WczytajUstawieniaFaktur or direct queries on Stale.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "invoices/UstawieniaFaktur.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

using N = TNumeracjaRodzaj;
using S = TSymbolRodzaj;

// Builds window input that defaults to monthly numbering, no symbol placement, an empty symbol and
// "1" for both first numbers; cases override only what they test.
TUstawieniaFakturOkna Okno(N numeracja = N::Miesieczna, S rodzaj = S::Brak, std::string symbol = "",
                           std::string vat = "1", std::string marza = "1") {
    TUstawieniaFakturOkna o;
    o.NumeracjaRodzaj = numeracja;
    o.SymbolRodzaj = rodzaj;
    o.Symbol = std::move(symbol);
    o.NumerVAT = std::move(vat);
    o.NumerVATMarza = std::move(marza);
    return o;
}

class UstawieniaFaktur : public testy::TestNowejBazy {
protected:
    TUstawieniaFaktur Wczytane() {
        TUstawieniaFaktur u;
        EXPECT_EQ(WczytajUstawieniaFaktur(baza, u, komunikat), 1) << komunikat;
        return u;
    }
    // Inserts a bare invoice of the given type. Type 1 raises the margin count read back later and
    // type 2 the VAT count.
    void DodajFakture(int typ, int numer) {
        baza.Polaczenie.Wykonaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer) VALUES (" +
                                std::to_string(typ) + ", 1, " + std::to_string(numer) + ")");
    }
};

} // namespace

// Day 5 March 2014 with number 1: monthly gives 1/03/2014 and yearly 1/2014. The symbol is trimmed
// and put before or after. A blank symbol is left out.
TEST(PrzykladNumeruFaktury, OdNumeracjiISymbolu) {
    const int dzien = NumerDnia(2014, 3, 5);
    struct Przypadek {
        N numeracja;
        S rodzaj;
        const char* symbol;
        const char* oczekiwany;
    };
    const Przypadek przypadki[] = {
        {N::Miesieczna, S::PrzedNumerem, "FV", "PRZYKŁAD - Faktura nr FV/1/03/2014"},
        {N::Roczna, S::PoNumerze, " FV ", "PRZYKŁAD - Faktura nr 1/2014/FV"},
        {N::Roczna, S::Brak, "FV", "PRZYKŁAD - Faktura nr 1/2014"},
        {N::Miesieczna, S::PrzedNumerem, "   ", "PRZYKŁAD - Faktura nr 1/03/2014"},
        // Neither numbering chosen yet: the number stands without a date.
        {N::Nieznany, S::Brak, "FV", "PRZYKŁAD - Faktura nr 1"},
        {N::Nieznany, S::PrzedNumerem, "A", "PRZYKŁAD - Faktura nr A/1"},
        {N::Nieznany, S::PoNumerze, "ŻÓŁW", "PRZYKŁAD - Faktura nr 1/ŻÓŁW"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PrzykladNumeruFaktury(Okno(p.numeracja, p.rodzaj, p.symbol), dzien), p.oczekiwany)
            << p.oczekiwany;
    }
}

// Checks run in order: numbering, then symbol (only when a placement is chosen), then first VAT,
// then first margin, and the first failure is returned. Empty or unparsable text gives the
// "nieprawidłowo" message; a value below 1 gives the "mniejszy niż 1" one.
TEST(SprawdzUstawieniaFaktur, KolejnoscIBlokady) {
    using P = TPoleUstawienFaktur;
    struct Przypadek {
        const char* opis;
        TUstawieniaFakturOkna okno;
        TIlosciFaktur ilosci;
        std::optional<P> pole;
        const char* komunikat;
    };
    const char* vatZly = "Numer pierwszej faktury VAT wpisany jest nieprawidłowo.";
    const char* vatMaly = "Numer pierwszej faktury VAT nie może być mniejszy niż 1.";
    const char* marzaZly = "Numer pierwszej faktury VAT-Marża wpisany jest nieprawidłowo.";
    const char* marzaMaly = "Numer pierwszej faktury VAT-Marża nie może być mniejszy niż 1.";
    // The "first VAT locked" case shows the skip: VAT count 1 passes the empty VAT text, so the
    // margin's "0" is what fails. The twenty-digit margin overflows a 64-bit integer and reads as
    // wrongly entered.
    const Przypadek przypadki[] = {
        {"all fine", Okno(N::Roczna, S::PoNumerze, "FV", "12", "7"), {}, std::nullopt, nullptr},
        {"no numbering, before all else",
         Okno(N::Nieznany, S::PrzedNumerem, " ", ""),
         {},
         P::Numeracja,
         kKomunikatBrakNumeracjiFaktur},
        {"no numbering while locked", Okno(N::Nieznany), {0, 1}, std::nullopt, nullptr},
        {"blank symbol",
         Okno(N::Miesieczna, S::PrzedNumerem, "  ", ""),
         {},
         P::Symbol,
         kKomunikatPustySymbolFaktur},
        {"blank symbol without a box", Okno(N::Miesieczna, S::Brak, "  "), {}, std::nullopt, nullptr},
        {"empty first VAT", Okno(N::Miesieczna, S::Brak, "", "", "0"), {}, P::NumerVAT, vatZly},
        {"first VAT 0", Okno(N::Miesieczna, S::Brak, "", "0", "0"), {}, P::NumerVAT, vatMaly},
        {"first VAT locked", Okno(N::Miesieczna, S::Brak, "", "", "0"), {1, 0}, P::NumerVATMarza, marzaMaly},
        {"first margin too long",
         Okno(N::Miesieczna, S::Brak, "", "3", "99999999999999999999"),
         {},
         P::NumerVATMarza,
         marzaZly},
        {"first margin locked", Okno(N::Roczna, S::Brak, "", "3", ""), {0, 2}, std::nullopt, nullptr},
    };
    for (const auto& p : przypadki) {
        const auto blad = SprawdzUstawieniaFaktur(p.okno, p.ilosci);
        ASSERT_EQ(blad.has_value(), p.pole.has_value()) << p.opis;
        if (blad) {
            EXPECT_EQ(blad->Pole, *p.pole) << p.opis;
            EXPECT_STREQ(blad->Komunikat, p.komunikat) << p.opis;
        }
    }
}

// Unlocked, all seven columns are written, texts trimmed and the symbol
// dropped without a placement; locked, the numbering and the locked first
// number keep their stored values.
TEST_F(UstawieniaFaktur, ZapisWedlugBlokad) {
    auto o = Okno(N::Roczna, S::Brak, "FV", "15", "20");
    o.NumerKontaBankowego = "  12 3456  ";
    o.Wystawil = " Anna Żak ";
    ASSERT_EQ(ZapiszUstawieniaFaktur(baza, o, {}, komunikat), 0) << komunikat;
    auto u = Wczytane();
    EXPECT_EQ(u.NumeracjaRodzaj, N::Roczna);
    EXPECT_EQ(u.SymbolRodzaj, S::Brak);
    // The symbol is stored empty though "FV" was typed, because the placement is Brak.
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT FakturaSymbol FROM Stale"), "");
    EXPECT_EQ(u.FakturaNumerVAT, 15);
    EXPECT_EQ(u.FakturaNumerVATMarza, 20);
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT FakturaNumerKontaBankowego FROM Stale"), "12 3456");
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT FakturaWystawil FROM Stale"), "Anna Żak");

    // With one margin invoice, the second save keeps yearly numbering and first margin number 20.
    // The unlocked VAT number, the placement and the trimmed symbol are still written.
    DodajFakture(1, 20);
    o = Okno(N::Miesieczna, S::PoNumerze, " X1 ", "4", "99");
    ASSERT_EQ(ZapiszUstawieniaFaktur(baza, o, {0, 1}, komunikat), 0) << komunikat;
    u = Wczytane();
    EXPECT_EQ(u.NumeracjaRodzaj, N::Roczna);
    EXPECT_EQ(u.SymbolRodzaj, S::PoNumerze);
    EXPECT_EQ(u.Symbol, "X1");
    EXPECT_EQ(u.FakturaNumerVAT, 4);
    EXPECT_EQ(u.FakturaNumerVATMarza, 20);
    EXPECT_EQ(u.IloscFakturVATMarza, 1);
    // Account and issuer are written as given even under a lock, so the empty window values
    // replace the earlier ones.
    EXPECT_EQ(u.NumerKontaBankowego, "");
    EXPECT_EQ(u.Wystawil, "");

    // With both counts nonzero, neither first number changes from 4 and 20.
    DodajFakture(2, 1);
    ASSERT_EQ(ZapiszUstawieniaFaktur(baza, Okno(N::Miesieczna, S::Brak, "", "8", "9"), {1, 1}, komunikat), 0);
    u = Wczytane();
    EXPECT_EQ(u.FakturaNumerVAT, 4);
    EXPECT_EQ(u.FakturaNumerVATMarza, 20);
    EXPECT_EQ(u.IloscFakturVAT, 1);
}

TEST_F(UstawieniaFaktur, BladZapisuIBrakBazy) {
    // The trigger aborts any update of Stale. The save must then return -1, leave no transaction
    // open, and log both its tag and the failing SQL.
    baza.Polaczenie.Wykonaj(
        "CREATE TRIGGER Blokada BEFORE UPDATE ON Stale BEGIN SELECT RAISE(ABORT, 'x'); END");
    EXPECT_EQ(ZapiszUstawieniaFaktur(baza, Okno(), {}, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    const std::string log = folder.CzytajPlik("Error.log");
    EXPECT_NE(log.find("TUstawieniaFakturForm.Zapisz 1"), std::string::npos);
    EXPECT_NE(log.find("UPDATE Stale SET"), std::string::npos);

    baza.Zamknij();
    // A closed database gives -2 instead of -1.
    EXPECT_EQ(ZapiszUstawieniaFaktur(baza, Okno(), {}, komunikat), -2);
}

TEST(CzyZmienioneUstawieniaFaktur, PorownanieZZapisanymi) {
    TUstawieniaFaktur z;
    z.NumeracjaRodzaj = N::Roczna;
    z.SymbolRodzaj = S::PrzedNumerem;
    z.Symbol = "FV";
    z.FakturaNumerVAT = 5;
    z.FakturaNumerVATMarza = 7;
    z.NumerKontaBankowego = "PL 1";
    z.Wystawil = "Jan";
    // Builds window values that match z exactly, so each case starts from "nothing changed".
    const auto rowne = [] {
        auto o = Okno(N::Roczna, S::PrzedNumerem, "FV", "5", "7");
        o.NumerKontaBankowego = "PL 1";
        o.Wystawil = "Jan";
        return o;
    };
    struct Przypadek {
        const char* opis;
        // A plain function pointer suffices because captureless lambdas, generic ones included,
        // convert to it.
        void (*zmiana)(TUstawieniaFakturOkna&, TUstawieniaFaktur&);
        bool zmieniono;
    };
    // Empty or 0 first numbers do not count as changes. Locked fields and a stored unknown
    // numbering are not compared. The symbol and issuer are compared untrimmed, so "FV " and "
    // Jan" are changes.
    const Przypadek przypadki[] = {
        {"nothing", [](auto&, auto&) {}, false},
        {"numbering", [](auto& o, auto&) { o.NumeracjaRodzaj = N::Miesieczna; }, true},
        {"numbering none checked", [](auto& o, auto&) { o.NumeracjaRodzaj = N::Nieznany; }, true},
        {"numbering locked",
         [](auto& o, auto& z) {
             o.NumeracjaRodzaj = N::Miesieczna;
             z.IloscFakturVAT = 1;
             z.FakturaNumerVAT = 9; // a locked first number is not compared either
         },
         false},
        {"unknown stored numbering",
         [](auto& o, auto& z) {
             o.NumeracjaRodzaj = N::Miesieczna;
             z.NumeracjaRodzaj = N::Nieznany;
         },
         false},
        {"placement", [](auto& o, auto&) { o.SymbolRodzaj = S::PoNumerze; }, true},
        {"symbol with blanks", [](auto& o, auto&) { o.Symbol = "FV "; }, true},
        {"first VAT", [](auto& o, auto&) { o.NumerVAT = "6"; }, true},
        {"first VAT empty", [](auto& o, auto&) { o.NumerVAT = ""; }, false},
        {"first margin 0", [](auto& o, auto&) { o.NumerVATMarza = "0"; }, false},
        {"first margin locked",
         [](auto& o, auto& z) {
             o.NumerVATMarza = "8";
             z.IloscFakturVATMarza = 3;
         },
         false},
        {"account", [](auto& o, auto&) { o.NumerKontaBankowego = "PL 2"; }, true},
        {"issuer", [](auto& o, auto&) { o.Wystawil = " Jan"; }, true},
    };
    for (const auto& p : przypadki) {
        auto o = rowne();
        auto zapisane = z;
        p.zmiana(o, zapisane);
        EXPECT_EQ(CzyZmienioneUstawieniaFaktur(o, zapisane), p.zmieniono) << p.opis;
    }
}
