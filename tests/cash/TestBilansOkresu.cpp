/*
 * Checks how a cash-book period is summed and shown. ObliczBilansOkresu runs over ranges of a
 * four-day Bilans table. Each column adds only positive day values, the opening comes from the
 * first day in range and the closing from the last, and the days actually used are reported back.
 * It returns 0 on success, -1 with kKomunikatBladOdczytu when no day can be read, and -2 once the
 * database is closed. TekstRoznicy and WierszeBilansu then turn a balance into signed amount texts
 * and a fixed sequence of labelled rows.
 */
#include "cash/BilansOkresu.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

// A fixed today, so the day numbers and the clamping cases do not depend on the clock.
const int kDzis = NumerDnia(2024, 6, 10);
// Converts whole złoty to stored units. The expectations below read 500 000 units as 0,50 zł, so
// one zł is 1 000 000 units.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// Four days of cash book ending today. Negative day values stand where a
// deleted operation left them; they must not lower a sum. The first opening
// is negative, as a till short of money is stored.
class BilansOkresu : public testy::TestNowejBazy {
protected:
    // Indices into the fixture's days. Dzien maps D4 to today and D1 to three days earlier.
    static constexpr int D1 = 0, D2 = 1, D3 = 2, D4 = 3;
    static int Dzien(int i) { return kDzis - 3 + i; }

    void Przygotuj() override {
        Wykonaj("DELETE FROM Bilans");
        // Data, KwotaOtwarcia, KwotaUmow, IloscUmow, KP, KW, PlatnoscKarta, Kupno, Sprzedaz, KwotaZamkniecia
        Dodaj(D1, zl(-50), zl(200), 2, zl(10), 0, 0, zl(7), 0, zl(-240));
        // D2's contract sum and count are negative, so any period containing D2 adds neither of
        // them.
        Dodaj(D2, zl(-240), zl(-30), -1, zl(100), zl(40), zl(25), 0, zl(3), zl(-180));
        Dodaj(D3, zl(-180), zl(50), 1, zl(-5), zl(60), 0, 0, 0, zl(-290));
        // Today's closing of 900 zł does not follow from its opening. The whole-book case expects
        // the period closing to be read from this row rather than worked out.
        Dodaj(D4, zl(-290), 0, 0, 0, 0, 0, zl(-7), 0, zl(900));
    }

    void Dodaj(int i, TKwota otwarcie, TKwota umowy, int ilosc, TKwota kp, TKwota kw, TKwota karta,
               TKwota kupno, TKwota sprzedaz, TKwota zamkniecie) {
        // Only integers are spliced into the SQL text; each value lands in the column of the same
        // position in the list above.
        Wykonaj(
            "INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaUmow, IloscUmow, KP, KW, PlatnoscKarta, Kupno, "
            "Sprzedaz, KwotaZamkniecia) VALUES (" +
            std::to_string(Dzien(i)) + "," + std::to_string(otwarcie) + "," + std::to_string(umowy) + "," +
            std::to_string(ilosc) + "," + std::to_string(kp) + "," + std::to_string(kw) + "," +
            std::to_string(karta) + "," + std::to_string(kupno) + "," + std::to_string(sprzedaz) + "," +
            std::to_string(zamkniecie) + ")");
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
};

TEST_F(BilansOkresu, ZakresySumyIOtwarcieZamkniecie) {
    struct Przypadek {
        const char* opis;
        int od, do_;
        TBilansOkresu oczekiwany;
    };
    // Builds an expected result. od and do_ are fixture indices turned into day numbers, because
    // the result carries the clamped range rather than the one asked for.
    auto bilans = [](int od, int do_, TKwota otwarcie, TKwota umowy, std::int64_t ilosc, TKwota kp, TKwota kw,
                     TKwota karta, TKwota kupno, TKwota sprzedaz, TKwota zamkniecie) {
        TBilansOkresu b;
        b.DzienOd = Dzien(od);
        b.DzienDo = Dzien(do_);
        b.KwotaOtwarcia = otwarcie;
        b.KwotaUmow = umowy;
        b.IloscUmow = ilosc;
        b.KP = kp;
        b.KW = kw;
        b.PlatnoscKarta = karta;
        b.Kupno = kupno;
        b.Sprzedaz = sprzedaz;
        b.KwotaZamkniecia = zamkniecie;
        return b;
    };
    // Whole-book trace: contracts 200 + 50 (the -30 dropped), count 2 + 1 (the -1 dropped), KP 10
    // + 100 (the -5 dropped), KW 40 + 60, purchases 7 (the -7 dropped). The opening is D1's -50
    // and the closing is D4's 900.
    const Przypadek przypadki[] = {
        {"cała księga: tylko wartości dnia powyżej zera", Dzien(D1), Dzien(D4),
         bilans(D1, D4, zl(-50), zl(250), 3, zl(110), zl(100), zl(25), zl(7), zl(3), zl(900))},
        {"początek przed pierwszym dniem", Dzien(D1) - 10, Dzien(D2),
         bilans(D1, D2, zl(-50), zl(200), 2, zl(110), zl(40), zl(25), zl(7), zl(3), zl(-180))},
        {"cały zakres przed pierwszym dniem", Dzien(D1) - 10, Dzien(D1) - 5,
         bilans(D1, D1, zl(-50), zl(200), 2, zl(10), 0, 0, zl(7), 0, zl(-240))},
        {"jeden dzień z ujemnymi wartościami", Dzien(D2), Dzien(D2),
         bilans(D2, D2, zl(-240), 0, 0, zl(100), zl(40), zl(25), 0, zl(3), zl(-180))},
        {"środek księgi", Dzien(D2), Dzien(D3),
         bilans(D2, D3, zl(-240), zl(50), 1, zl(100), zl(100), zl(25), 0, zl(3), zl(-290))},
    };
    for (const auto& p : przypadki) {
        TBilansOkresu b;
        // Zero means success. kDzis is the today against which the range is clamped.
        ASSERT_EQ(ObliczBilansOkresu(baza, p.od, p.do_, kDzis, b, komunikat), 0) << p.opis << komunikat;
        EXPECT_EQ(b, p.oczekiwany) << p.opis;
    }
}

TEST_F(BilansOkresu, BrakDanychKonczyProgram) {
    TBilansOkresu b;
    // A range after the book's last day clamps to a day later than today.
    EXPECT_EQ(ObliczBilansOkresu(baza, kDzis + 1, kDzis + 1, kDzis, b, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    // With no rows at all, even today's single day has nothing to read.
    Wykonaj("DELETE FROM Bilans");
    EXPECT_EQ(ObliczBilansOkresu(baza, kDzis, kDzis, kDzis, b, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    baza.Zamknij();
    // A closed database gives -2, a code distinct from the missing-data -1.
    EXPECT_EQ(ObliczBilansOkresu(baza, kDzis, kDzis, kDzis, b, komunikat), -2);
}

TEST(WierszeBilansu, TekstyZeZnakiemIRozmieszczenie) {
    const struct {
        TKwota roznica;
        const char* tekst;
    } znaki[] = {{zl(1250) + 500'000, "+1250,50 zł"}, {-zl(12) - 50'000, "-12,05 zł"}, {0, "0,00 zł"}};
    for (const auto& z : znaki) {
        EXPECT_EQ(TekstRoznicy(z.roznica), z.tekst);
    }

    TBilansOkresu b;
    b.KwotaOtwarcia = zl(-50);
    b.IloscUmow = 3;
    b.KP = zl(110);
    b.KW = 250'000;
    b.KwotaZamkniecia = zl(900);
    // Rows are addressed by position: 0 is the opening, 3 the contract count and 20 the closing.
    // The difference row is closing minus opening, 900 - (-50) = 950.
    const auto w = WierszeBilansu(&b);
    EXPECT_EQ(w[0].Wartosc, "-50,00 zł");
    EXPECT_TRUE(w[0].Pogrubiony);
    EXPECT_EQ(w[3].Wartosc, "3");
    EXPECT_EQ(std::string(w[kWierszKW].Etykieta), "Wyjścia z kasy - KW");
    EXPECT_EQ(w[kWierszKW].Wartosc, "0,25 zł");
    EXPECT_EQ(w[kWierszKP].Wartosc, "110,00 zł");
    EXPECT_EQ(w[20].Wartosc, "900,00 zł");
    EXPECT_EQ(w[kWierszRoznicy].Wartosc, "+950,00 zł");
    // Separator rows carry neither a label nor a value.
    for (int separator : {1, 11, 14, 16, 19, 21}) {
        EXPECT_EQ(std::string(w[static_cast<std::size_t>(separator)].Etykieta), "");
        EXPECT_EQ(w[static_cast<std::size_t>(separator)].Wartosc, "");
    }
    // A null balance leaves every value empty.
    for (const auto& wiersz : WierszeBilansu(nullptr)) {
        EXPECT_EQ(wiersz.Wartosc, "");
    }
}

} // namespace
