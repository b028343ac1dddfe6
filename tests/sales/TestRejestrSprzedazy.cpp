/*
 * Exercises the partial-sale register against a new database: loading it, selling an item,
 * changing statuses, deleting items and printing. The fixture's Przygotuj creates contract 1 and
 * six cash-book days. Its helpers insert items with raw SQL, load the register, read items, events
 * and single cash-book values back, and sell an item. Sprzedaj looks the item up in a freshly
 * loaded register before selling it, and each sale's refresh callback is counted in policzenia.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/DaneWydrukuUmowy.h"
#include "sales/PrzedmiotSprzedazy.h"
#include "sales/RejestrSprzedazy.h"
#include "sales/WydrukPrzedmiotowSprzedazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"
#include "tests/support/Wzorzec.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

using namespace kredana;
using testy::Liczba;

namespace {

using S = TStatusPrzedmiotu;
const int kDzis = NumerDnia(2024, 6, 10);
// Turns grosze into TKwota through kGrosz, so Zl(100000) is 1000,00 zł, the contract's amount, and
// kOtwarcie is 10 000,00 zł.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
constexpr TKwota kOtwarcie = Zl(1000000);

// A contract of 1000,00 zł in partial sale, with the cash book from three
// days back to two days ahead.
class RejestrSprzedazy : public testy::TestNowejBazy {
protected:
    // The contract was granted 60 days back and fell due 30 days back. Each cash-book day opens
    // and closes at kOtwarcie, so any booking shows as a difference from it.
    void Przygotuj() override {
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                "SprzedazCzesciowa, Opis) VALUES (1, 7, 2024, " +
                std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
                std::to_string(Zl(100000)) + ", 1, 1, 'Łańcuszek')");
        // Days kDzis-3 to kDzis+2 give six rows, so a day before the sale and days after it can
        // both be checked.
        for (int d = kDzis - 3; d <= kDzis + 2; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
        // SprzedanyTuzPrzedPolnoca sets PokazujGodzine back to 1 to see the hour in the date text.
        Wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=1, PokazujGodzine=0");
    }
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // The name goes into the SQL as it is, so it must not contain a quote. Returns the highest
    // item id, which is the row just added.
    std::int32_t Przedmiot(const std::string& nazwa, TKwota nabycie, TKwota sprzedaz, S status) {
        Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, PrzedmiotParagonFiskalny, KwotaNabycia, "
                "KwotaSprzedazy, Status, Masa, Proba) VALUES (1, '" +
                nazwa + "', 'Wyr. Jub.', " + std::to_string(nabycie) + ", " + std::to_string(sprzedaz) +
                ", " + std::to_string(StatusPrzedmiotuDoBazy(status)) + ", 2500000, 585)");
        return static_cast<std::int32_t>(
            Liczba(baza.Polaczenie, "SELECT MAX(ID_SprzedazCzesciowa) FROM SprzedazCzesciowa"));
    }
    // A non-zero result fails the test and shows komunikat, but r is still returned.
    TRejestrSprzedazy Rejestr() {
        TRejestrSprzedazy r;
        EXPECT_EQ(WczytajRejestr(baza, 1, r, komunikat), 0) << komunikat;
        return r;
    }
    std::int64_t L(const std::string& sql) { return Liczba(baza.Polaczenie, sql); }
    // The item as the register reads it back.
    TPrzedmiotSprzedazy Zapisany(std::int32_t ID_SprzedazCzesciowa) {
        TZapytanie q(baza.Polaczenie);
        const std::optional<TPrzedmiotSprzedazy> p = WczytajPrzedmiotSprzedazy(q, ID_SprzedazCzesciowa);
        // A missing item fails the test and yields a default item, so later comparisons fail
        // instead of reading an empty optional.
        EXPECT_TRUE(p.has_value()) << ID_SprzedazCzesciowa;
        return p.value_or(TPrzedmiotSprzedazy{});
    }
    // The event of contract 1 as its history reads it back.
    TZdarzenieUmowa Zdarzenie(std::int32_t ID_Zdarzenia) {
        TListaZdarzen lista;
        TZapytanie q(baza.Polaczenie);
        CzytajZdarzeniaUmowy(q, 1, false, lista);
        for (const TZdarzenieUmowa& z : lista) {
            if (z.ID_Zdarzenia == ID_Zdarzenia) {
                return z;
            }
        }
        // Reached only when no event of contract 1 has that id.
        ADD_FAILURE() << "no event " << ID_Zdarzenia;
        return {};
    }
    std::int64_t Bilans(const std::string& kolumna, int d) {
        return L("SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(d));
    }
    // If no register row has the id, s.Przedmiot stays default. The sale is made on kDzis with the
    // time kDzis + 0.5.
    TWynikZapisuZdarzenia Sprzedaj(std::int32_t id, bool karta) {
        TSprzedazPrzedmiotu s;
        for (const TPozycjaRejestru& p : Rejestr().Przedmioty) {
            if (p.ID_SprzedazCzesciowa == id) {
                s.Przedmiot = p;
            }
        }
        s.Karta = karta;
        // Counts each call. The callback always returns true, since the count is positive right
        // after the increment.
        s.OdswiezIloscUmow = [this] { return ++policzenia > 0; };
        return SprzedajPrzedmiot(baza, s, kDzis, kDzis + 0.5, [](int) { return 0; });
    }
    int policzenia = 0;
};

} // namespace

// The grid's texts of an item by its sale price against its purchase
// amount, with the event's stored rate.
TEST(TekstyPozycji, MarzeIStawki) {
    struct TPrzypadek {
        TKwota S, P, stawka;
        const char *brutto, *vat, *netto;
    };
    // Selling at 300,00 what cost 200,00 gives a +100,00 gross margin, split into 18,70 VAT and
    // +81,30 net, which add up to the margin. A rate of -1 shows "zw." and -3 shows "-" while both
    // margins still show. A loss keeps VAT at 0,00 with net equal to gross. A sale price of -1
    // gives dashes everywhere.
    const TPrzypadek przypadki[] = {
        {-1, Zl(20000), kVATProcentZdarzenia, "-", "-", "-"},
        {Zl(30000), Zl(20000), kVATProcentZdarzenia, "+100,00", "18,70", "+81,30"},
        {Zl(20000), Zl(20000), kVATProcentZdarzenia, "0,00", "0,00", "0,00"},
        {Zl(20000), Zl(20000), -1, "0,00", "zw.", "0,00"},
        {Zl(20000), Zl(20000), -3, "0,00", "-", "0,00"},
        {Zl(15000), Zl(20000), kVATProcentZdarzenia, "-50,00", "0,00", "-50,00"},
        {Zl(15000), Zl(20000), -1, "-50,00", "zw.", "-50,00"},
    };
    for (const TPrzypadek& c : przypadki) {
        TPozycjaRejestru p;
        p.KwotaSprzedazy = c.S;
        p.KwotaNabycia = c.P;
        p.VATProcent = c.stawka;
        UstawTekstyPozycji(p, 1, false);
        EXPECT_EQ(p.MarzaBruttoTekst, c.brutto);
        EXPECT_EQ(p.VATTekst, c.vat);
        EXPECT_EQ(p.MarzaNettoTekst, c.netto);
    }
}

// The last open item sold when the items take the whole amount closes the
// contract with a closing period; one that leaves part of it keeps it open.
TEST_F(RejestrSprzedazy, SprzedazZamykaLubZostawiaUmoweOtwarta) {
    struct TPrzypadek {
        TKwota pozostale; // the purchase amount of the other, already sold, item
        bool karta;
        bool zamknieta;
    };
    // In the first case the sold item's 400,00 plus the ring's 600,00 reach the contract's
    // 1000,00, so the contract closes. In the second, 300,00 plus 600,00 leave 100,00, so it stays
    // open, and that sale is paid by card.
    for (const TPrzypadek c : {TPrzypadek{Zl(40000), false, true}, TPrzypadek{Zl(30000), true, false}}) {
        // Each case starts from the same state: no items, link rows or events, the contract open
        // with no closing date, and the cash book back at kOtwarcie.
        Wykonaj("DELETE FROM SprzedazCzesciowa");
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("UPDATE Umowy SET Status=1, DataZamkniecia=-1");
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=" + std::to_string(kOtwarcie) +
                ", KwotaZamkniecia=" + std::to_string(kOtwarcie) +
                ", KwotaSprzedazyVATMarza=0, IloscSprzedazyVATMarza=0, PlatnoscKarta=0");
        Przedmiot("Sprzedany", c.pozostale, c.pozostale, S::SprzedazVATMarza);
        const std::int32_t id = Przedmiot("Pierścionek", Zl(60000), Zl(75000), S::Wystawa);
        const TWynikZapisuZdarzenia w = Sprzedaj(id, c.karta);
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_EQ(w.Kopie, 1);
        const std::string e = std::to_string(w.ID_Zdarzenia);
        // Packs three columns into one number, expecting event kind 6, KPKW 1 and the item's id.
        // This holds only while the id stays below 100.
        EXPECT_EQ(
            L("SELECT RodzajZdarzenia*1000+KPKW*100+ID_SprzedazCzesciowa FROM Zdarzenia WHERE ID_Zdarzenia=" +
              e),
            6 * 1000 + 100 + id);
        const TZdarzenieUmowa sprzedaz = Zdarzenie(w.ID_Zdarzenia);
        EXPECT_EQ(sprzedaz.KwotaPobrana, Zl(75000));
        EXPECT_EQ(sprzedaz.Wartosc, Zl(60000));
        const TPrzedmiotSprzedazy sprzedany = Zapisany(id);
        EXPECT_EQ(StatusPrzedmiotuDoBazy(sprzedany.Status), 8);
        EXPECT_EQ(sprzedany.ID_Zdarzenia, w.ID_Zdarzenia);
        EXPECT_EQ(sprzedany.DataSprzedazy, kDzis);
        // Exactly one open-ended link row (DataDO=-1), starting on the sale day, points at the
        // sale's event. The Typ=3 row appears only when the contract closes, together with
        // contract status 2.
        EXPECT_EQ(L("SELECT COUNT(1) FROM SprzedazKonfiskata WHERE Typ=1 AND DataDO=-1 AND DataOD=" +
                    std::to_string(kDzis) + " AND ID_Zdarzenia=" + e),
                  1);
        EXPECT_EQ(L("SELECT COUNT(1) FROM SprzedazKonfiskata WHERE Typ=3"), c.zamknieta ? 1 : 0);
        EXPECT_EQ(L("SELECT Status FROM Umowy WHERE ID_Umowy=1"), c.zamknieta ? 2 : 1);
        // The cash book: the day's sale, and the till of this and later days
        // only for cash.
        EXPECT_EQ(Bilans("KwotaSprzedazyVATMarza", kDzis), Zl(75000));
        EXPECT_EQ(Bilans("IloscSprzedazyVATMarza", kDzis), 1);
        EXPECT_EQ(Bilans("PlatnoscKarta", kDzis), c.karta ? Zl(75000) : 0);
        // For cash, the sale day closes at 10 000,00 + 750,00 = 10 750,00 zł, and kDzis+2 both
        // opens and closes at that amount. For a card the till stays at kOtwarcie, and only
        // PlatnoscKarta takes the 750,00.
        const TKwota till = c.karta ? 0 : Zl(75000);
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 1), kOtwarcie);
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis), kOtwarcie + till);
        EXPECT_EQ(Bilans("KwotaOtwarcia", kDzis + 2), kOtwarcie + till);
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis + 2), kOtwarcie + till);
    }
    // One refresh per sale over the two cases.
    EXPECT_EQ(policzenia, 2);
}

// Status changes, deleting one item and every open one.
TEST_F(RejestrSprzedazy, ZmianyStatusuIUsuwanie) {
    // Three items of 100,00 each: one in the safe, one on display and one sold.
    const std::int32_t a = Przedmiot("A", Zl(10000), -1, S::Sejf);
    const std::int32_t b = Przedmiot("B", Zl(10000), -1, S::Wystawa);
    const std::int32_t c = Przedmiot("C", Zl(10000), Zl(12000), S::SprzedazVATMarza);
    ASSERT_EQ(ZapiszStatusPrzedmiotu(baza, 1, a, S::OznaczonyJakoSprzedany, kDzis + 0.25, komunikat), 0);
    EXPECT_EQ(Zapisany(a).DataSprzedazy, kDzis);
    // Marked as sold moves behind the unsold ones.
    TRejestrSprzedazy r = Rejestr();
    ASSERT_EQ(r.Przedmioty.size(), 3u);
    EXPECT_EQ(r.Przedmioty.back().ID_SprzedazCzesciowa, a);
    // 700,00 is the contract's 1000,00 less the three purchase amounts.
    EXPECT_EQ(r.PozostaloTekst(), "700,00");
    ASSERT_EQ(ZapiszStatusPrzedmiotu(baza, 1, a, S::Sejf, kDzis + 0.3, komunikat), 0);
    // Going back to an open status clears the sale day to -1.
    EXPECT_EQ(Zapisany(a).DataSprzedazy, -1);

    std::int64_t w = 0;
    std::int64_t au = 0;
    ASSERT_EQ(PoliczWystaweIAukcje(baza, 1, w, au, komunikat), 0);
    // Only b counts as on display, since a went back to the safe.
    EXPECT_EQ(w, 1);
    EXPECT_EQ(au, 0);

    // A link row of Typ 2 for b, which deleting b must remove as well.
    Wykonaj("INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_SprzedazCzesciowa, Typ, DataOD) VALUES (1, " +
            std::to_string(b) + ", 2, 1)");
    ASSERT_EQ(UsunPrzedmiotSprzedazy(baza, 1, b, komunikat), 0);
    EXPECT_EQ(L("SELECT COUNT(1) FROM SprzedazKonfiskata WHERE ID_SprzedazCzesciowa=" + std::to_string(b)),
              0);
    // Removes a, the only open item left. The sold c stays, so the register is no longer open.
    ASSERT_EQ(UsunOtwartePrzedmioty(baza, 1, komunikat), 0);
    r = Rejestr();
    ASSERT_EQ(r.Przedmioty.size(), 1u);
    EXPECT_EQ(r.Przedmioty[0].ID_SprzedazCzesciowa, c);
    EXPECT_FALSE(r.JestOtwarty);
}

// An item marked as sold in the last second of a day is sold on that day,
// and the register shows that day's 23:59, never the next day's 00:00.
TEST_F(RejestrSprzedazy, SprzedanyTuzPrzedPolnoca) {
    Wykonaj("UPDATE Stale SET PokazujGodzine=1");
    // Fractions of the last second, up to 0.0004 s before midnight. Each pass adds a new item, and
    // only that item's row is checked.
    for (const double sekunda : {86399.0, 86399.5, 86399.9996}) {
        const std::int32_t a = Przedmiot("A", Zl(10000), -1, S::Sejf);
        ASSERT_EQ(ZapiszStatusPrzedmiotu(baza, 1, a, S::OznaczonyJakoSprzedany, kDzis + sekunda / 86400.0,
                                         komunikat),
                  0);
        EXPECT_EQ(Zapisany(a).DataSprzedazy, kDzis) << sekunda;
        const TRejestrSprzedazy r = Rejestr();
        for (const TPozycjaRejestru& p : r.Przedmioty) {
            if (p.ID_SprzedazCzesciowa == a) {
                EXPECT_EQ(p.DataSprzedazyTekst, "2024-06-10 23:59") << sekunda;
            }
        }
    }
}

// The print-out's heading: the parties and the contract's terms, worded as
// the point's switch says (sale and usage at such a point).
TEST_F(RejestrSprzedazy, NaglowekWydrukuWedlugPunktu) {
    Wykonaj(
        "UPDATE Umowy SET Nazwisko='Kowalski', Imie='Jan', Ulica='ul. Długa 5', Miasto='00-950 Warszawa'");
    // An empty switch and the named variant each have their own pattern file.
    const std::pair<const char*, const char*> przypadki[] = {
        {"", "printing/dane/sprzedaz_czesciowa_odkup.txt"},
        {"WariantUmowaSprzedazyIUzytkowania", "printing/dane/sprzedaz_czesciowa_uzytkowanie.txt"},
    };
    for (const auto& [wariant, wzorzec] : przypadki) {
        TKonfiguracjaPunktu konfiguracja;
        // Point 1's name, street, city, an empty field and the variant switch.
        konfiguracja.Punkty[1] = {"LOMBARD POD ZEGAREM", "ul. Piękna 12", "00-549 Warszawa", "", wariant};
        TUmowa umowa;
        TDanePunktuWydruku punkt;
        int strona = 0;
        ASSERT_EQ(
            WczytajUmoweDoWydruku(baza, konfiguracja, 1, TDyrektywyPunktu{}, umowa, punkt, strona, komunikat),
            0)
            << komunikat;
        // RoznicaWzorca returns an empty text when the heading's lines match the pattern file.
        const std::string roznica = testy::RoznicaWzorca(
            wzorzec, testy::TekstLinii(NaglowekWydrukuPrzedmiotow(umowa, punkt, strona)));
        EXPECT_TRUE(roznica.empty()) << roznica;
    }
}

// The item table's lines: every item, or the one asked for, 131 wide.
TEST_F(RejestrSprzedazy, WydrukPrzedmiotow) {
    Przedmiot("Obrączka [[B]]", Zl(10000), -1, S::Sejf);
    const std::int32_t b = Przedmiot("Sygnet", Zl(20000), Zl(25000), S::SprzedazVATMarza);
    // Appending ".5" to the day number gives the time kDzis + 0.5 on the sale day.
    Wykonaj("UPDATE SprzedazCzesciowa SET DataSprzedazy=" + std::to_string(kDzis) + ", DataCzasSprzedazy=" +
            std::to_string(kDzis) + ".5 WHERE ID_SprzedazCzesciowa=" + std::to_string(b));
    const TRejestrSprzedazy r = Rejestr();
    // -1 asks for every item: two item rows plus two other lines.
    const std::vector<std::string> wszystkie = WydrukPrzedmiotow({"N"}, r.Przedmioty, -1);
    ASSERT_EQ(wszystkie.size(), 4u);
    // Mark-up typed into a name is printed as text, and the fineness is
    // centred in its column.
    EXPECT_EQ(wszystkie[1],
              "| Obrączka ([B]]                  |            |  585  |     2,50 |      100,00 |           - "
              "|          - | Sejf                 |");
    // IloscZnakow counts characters, so each Polish letter counts once toward the width of 131.
    EXPECT_EQ(IloscZnakow(wszystkie[1]), 131u);
    EXPECT_EQ(IloscZnakow(wszystkie[2]), 131u);
    // Asking for b alone gives one item row, holding its sale date and its 250,00 sale price.
    const std::vector<std::string> jeden = WydrukPrzedmiotow({"N"}, r.Przedmioty, b);
    ASSERT_EQ(jeden.size(), 3u);
    EXPECT_NE(jeden[1].find("2024-06-10"), std::string::npos);
    EXPECT_NE(jeden[1].find("250,00"), std::string::npos);
}
