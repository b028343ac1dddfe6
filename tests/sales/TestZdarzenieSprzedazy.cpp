/*
 * Tests how a sale event is built and booked. OpisPrzedmiotuZdarzenia wraps an item description
 * into four lines. ZapisSprzedazy turns TDaneSprzedazy into a TZapisZdarzenia, which
 * ZapiszZdarzenieOkna commits together with its Bilans shifts. For new sales only, the fixture's
 * Zapisz adds a PoZdarzeniu hook that records the stock-out period in SprzedazKonfiskata within
 * the same save, as the sale windows do. Cases cover whole-contract and item sales, cash and card,
 * back-dated days, an edit from cash to card, and a day outside Bilans.
 */
#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "sales/ZdarzenieSprzedazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// A fixed day number; every other date is an offset from it.
const int kDzis = NumerDnia(2024, 6, 10);
// Takes grosze: Zl(20000) is 200 zł.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
constexpr TKwota kOtwarcie = Zl(1000000);
constexpr TKwota kKwotaUmowy = Zl(20000);

// Repeats a possibly multi-byte letter. Znaki(35, "ą") is 35 characters but 70 bytes, which shows
// cutting by characters rather than bytes.
std::string Znaki(std::size_t n, const std::string& znak) {
    std::string t;
    for (std::size_t i = 0; i < n; ++i) {
        t += znak;
    }
    return t;
}

} // namespace

// The description is trimmed, and each line break becomes one space. It is cut into at most four
// lines of 35 characters joined by CRLF, with empty lines padding it to four. Text past 140
// characters is dropped, as the 141-character case shows with its lost "z".
TEST(OpisPrzedmiotuZdarzenia, CzteryLiniePo35Znakow) {
    const std::string a35 = Znaki(35, "ą");
    const std::string b35 = Znaki(35, "b");
    struct {
        const char* opis;
        std::string przedmiot;
        std::string oczekiwany;
    } const przypadki[] = {
        {"empty", "", ""},
        {"blanks only", " \r\n  ", ""},
        {"short, trimmed", "  Pierścionek złoty ", "Pierścionek złoty\r\n\r\n\r\n"},
        {"35 characters", a35, a35 + "\r\n\r\n\r\n"},
        {"36 characters", a35 + "x", a35 + "\r\nx\r\n\r\n"},
        {"140 characters", a35 + b35 + a35 + b35, a35 + "\r\n" + b35 + "\r\n" + a35 + "\r\n" + b35},
        {"141 characters", a35 + b35 + a35 + b35 + "z", a35 + "\r\n" + b35 + "\r\n" + a35 + "\r\n" + b35},
        {"line breaks inside", "Pierścionek\r\nzłoty\nz\rkamieniem",
         "Pierścionek złoty z kamieniem\r\n\r\n\r\n"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(OpisPrzedmiotuZdarzenia(p.przedmiot), p.oczekiwany);
    }
}

namespace {

class ZapisSprzedazyTest : public testy::TestNowejBazy {
protected:
    // The contract's description ends in a space. The one cashier row gets id 1, matching
    // ID_Kasjera in Sprzedaz. Bilans covers kDzis - 5 to kDzis, and the copy count is set to 2.
    void Przygotuj() override {
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, Opis) "
                "VALUES (1, 1, 2024, " +
                std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
                std::to_string(kKwotaUmowy) + ", 1, 'Pierścionek złoty ')");
        Wykonaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
                "VALUES ('Kowalska', 'KOWALSKA', '', '', '', '')");
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
        Wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=2");
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // A whole-contract sale: P is the full contract amount and the event has no item row. The
    // description is passed as given, with its trailing space.
    static TDaneSprzedazy Sprzedaz(int dzien, TKwota S) {
        TDaneSprzedazy d;
        d.ID_Umowy = 1;
        d.Data = dzien;
        d.S = S;
        d.P = kKwotaUmowy;
        d.RodzajPrzedmiotu = TRodzajPrzedmiotu::Srebro;
        d.Masa = 12'500'000;
        d.Opis = "Pierścionek złoty ";
        d.ID_Kasjera = 1;
        return d;
    }

    // Commits the sale with its stock-out period, as the sale windows do.
    TWynikZapisuZdarzenia Zapisz(const TDaneSprzedazy& d, bool karta) {
        // KolumnaKopii names the Stale column read for the copy count, which is why every new sale
        // reports 2 copies.
        TZapisZdarzenia z = ZapisSprzedazy(d, karta);
        z.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
        // Only a new sale gets a period. An edit keeps the existing one, so the edit test still
        // finds a single row.
        if (d.ID_Zdarzenia == 0) {
            // d is captured by value because the hook runs inside the save, after the event id is
            // known.
            z.PoZdarzeniu = [d](TZapytanie& q, std::int32_t id, const TWynikAktualizacjiUmowy&) {
                DodajOkresSprzedazy(q, d.ID_Umowy, id, d.ID_SprzedazCzesciowa,
                                    TTypSprzedazy::SprzedazVATMarza, d.Data);
            };
        }
        return ZapiszZdarzenieOkna(
            baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, "Test");
    }

    std::int64_t Bilans(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }
    std::int64_t Zdarzenie(const std::string& kolumna) {
        return Liczba(baza.Polaczenie, "SELECT " + kolumna + " FROM Zdarzenia");
    }
    // The day's closing amount and every later day's opening and closing
    // amounts all moved by kasa; earlier days untouched.
    void SprawdzKase(int dzien, TKwota kasa) {
        EXPECT_EQ(Bilans("KwotaZamkniecia", dzien), kOtwarcie + kasa);
        for (int d = dzien + 1; d <= kDzis; ++d) {
            EXPECT_EQ(Bilans("KwotaOtwarcia", d), kOtwarcie + kasa) << d - kDzis;
            EXPECT_EQ(Bilans("KwotaZamkniecia", d), kOtwarcie + kasa) << d - kDzis;
        }
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 5), kOtwarcie + (dzien == kDzis - 5 ? kasa : 0));
    }
    // Resets events, periods and every Bilans column a sale touches, so each table case starts
    // from the same state.
    void WyczyscWszystko() {
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=" + std::to_string(kOtwarcie) +
                ", KwotaZamkniecia=" + std::to_string(kOtwarcie) +
                ", KwotaSprzedazyVATMarza=0, IloscSprzedazyVATMarza=0, PlatnoscKarta=0");
    }
};

} // namespace

// Covers cash and card, today and back-dated, and a sale below the contract amount (150 < 200 zł),
// which is still booked in full.
TEST_F(ZapisSprzedazyTest, NowaSprzedazCalejUmowyIJejKsiegowanie) {
    struct {
        const char* opis;
        int dzien;
        TKwota S;
        bool karta;
    } const przypadki[] = {
        {"today in cash", kDzis, Zl(30000), false},
        {"today by card", kDzis, Zl(30000), true},
        {"back-dated in cash", kDzis - 3, Zl(25000), false},
        {"back-dated by card", kDzis - 3, Zl(25000), true},
        {"at a loss", kDzis, Zl(15000), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        WyczyscWszystko();
        const TWynikZapisuZdarzenia w = Zapisz(Sprzedaz(p.dzien, p.S), p.karta);
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_EQ(w.Kopie, 2);
        EXPECT_EQ(w.ID_Zdarzenia, Zdarzenie("ID_Zdarzenia"));
        // A whole-contract sale is stored as kind 5, KPKW 1. Wartosc holds the contract amount and
        // KwotaPobrana holds the sale amount. The kind is Srebro's stored value 2, and the rate is
        // 23 % at this scale. The item link is 0, and the cashier's name is copied from Kasjerzy.
        EXPECT_EQ(Zdarzenie("RodzajZdarzenia"), 5);
        EXPECT_EQ(Zdarzenie("KPKW"), 1);
        EXPECT_EQ(Zdarzenie("Data"), p.dzien);
        EXPECT_EQ(Zdarzenie("Wartosc"), kKwotaUmowy);
        EXPECT_EQ(Zdarzenie("KwotaPobrana"), p.S);
        EXPECT_EQ(Zdarzenie("RodzajPrzedmiotu"), 2);
        EXPECT_EQ(Zdarzenie("Masa"), 12'500'000);
        EXPECT_EQ(Zdarzenie("PlatnoscKarta"), p.karta ? 1 : 0);
        EXPECT_EQ(Zdarzenie("VATProcent"), 23'000'000);
        EXPECT_EQ(Zdarzenie("ID_Kasjera"), 1);
        EXPECT_EQ(Zdarzenie("ID_SprzedazCzesciowa"), 0);
        EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Kasjer FROM Zdarzenia"), "Kowalska");
        // A whole-contract sale keeps the description exactly as given, unlike an item sale, which
        // is wrapped into lines.
        EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Opis FROM Zdarzenia"), "Pierścionek złoty ");
        // The sales total and count go on the sale day whatever the payment. Only cash moves the
        // cash-book amounts; card goes to PlatnoscKarta.
        EXPECT_EQ(Bilans("KwotaSprzedazyVATMarza", p.dzien), p.S);
        EXPECT_EQ(Bilans("IloscSprzedazyVATMarza", p.dzien), 1);
        EXPECT_EQ(Bilans("PlatnoscKarta", p.dzien), p.karta ? p.S : 0);
        SprawdzKase(p.dzien, p.karta ? 0 : p.S);
        // One open-ended period of type 1 starting on the sale day is linked to the new event.
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM SprzedazKonfiskata WHERE ID_Zdarzenia=" +
                                              std::to_string(w.ID_Zdarzenia) + " AND Typ=1 AND DataOD=" +
                                              std::to_string(p.dzien) + " AND DataDO=-1"),
                  1);
    }
}

TEST_F(ZapisSprzedazyTest, SprzedazPrzedmiotuTniePrzedmiotNaLinie) {
    TDaneSprzedazy d = Sprzedaz(kDzis, Zl(5000));
    // An item sale is stored as kind 6. Its value is the item's own amount, and its description is
    // wrapped: trimmed, then cut at 35 characters mid-word.
    d.Rodzaj = TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
    d.ID_SprzedazCzesciowa = 4;
    d.P = Zl(3000);
    d.Opis = "  Łańcuszek srebrny z zawieszką w kształcie serca, próba 925 ";
    const TWynikZapisuZdarzenia w = Zapisz(d, false);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(Zdarzenie("RodzajZdarzenia"), 6);
    EXPECT_EQ(Zdarzenie("Wartosc"), Zl(3000));
    EXPECT_EQ(Zdarzenie("ID_SprzedazCzesciowa"), 4);
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Opis FROM Zdarzenia"),
              "Łańcuszek srebrny z zawieszką w ksz\r\ntałcie serca, próba 925\r\n\r\n");
    // The period row carries the item id.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT ID_SprzedazCzesciowa FROM SprzedazKonfiskata"), 4);
}

TEST_F(ZapisSprzedazyTest, EdycjaZGotowkiNaKarteWymieniaKwote) {
    const TWynikZapisuZdarzenia nowa = Zapisz(Sprzedaz(kDzis - 3, Zl(30000)), false);
    ASSERT_EQ(nowa.wynik, 0) << nowa.komunikat;
    // The old day, amount and card flag tell the save which bookings to reverse before booking 280
    // zł by card on the same day.
    TDaneSprzedazy d = Sprzedaz(kDzis - 3, Zl(28000));
    d.ID_Zdarzenia = nowa.ID_Zdarzenia;
    d.StaraData = kDzis - 3;
    d.StaraKwota = Zl(30000);
    d.StaraKarta = false;
    d.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto; // an edit leaves the kind alone
    const TWynikZapisuZdarzenia w = Zapisz(d, true);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(w.ID_Zdarzenia, nowa.ID_Zdarzenia);
    // The edit updates the one event in place, and its kind stays Srebro's 2 from the first save.
    EXPECT_EQ(Zdarzenie("COUNT(*)"), 1);
    EXPECT_EQ(Zdarzenie("KwotaPobrana"), Zl(28000));
    EXPECT_EQ(Zdarzenie("PlatnoscKarta"), 1);
    EXPECT_EQ(Zdarzenie("RodzajPrzedmiotu"), 2);
    EXPECT_EQ(Zdarzenie("Data"), kDzis - 3);
    EXPECT_EQ(Bilans("KwotaSprzedazyVATMarza", kDzis - 3), Zl(28000));
    EXPECT_EQ(Bilans("IloscSprzedazyVATMarza", kDzis - 3), 1);
    EXPECT_EQ(Bilans("PlatnoscKarta", kDzis - 3), Zl(28000));
    // The 300 zł of cash is taken back in full. The card amount does not touch the cash-book, so
    // every day nets to zero.
    SprawdzKase(kDzis - 3, 0);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM SprzedazKonfiskata"), 1);
}

TEST_F(ZapisSprzedazyTest, DzienPozaBilansemNicNieZapisuje) {
    // kDzis - 20 has no Bilans row, so the save fails with 1. Neither the event nor the period
    // from the hook is written, and the cash stays untouched.
    const TWynikZapisuZdarzenia w = Zapisz(Sprzedaz(kDzis - 20, Zl(30000)), false);
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(Zdarzenie("COUNT(*)"), 0);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM SprzedazKonfiskata"), 0);
    SprawdzKase(kDzis, 0);
}
