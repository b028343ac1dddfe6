/*
 * Tests ZapiszPrzedmiot and WczytajPrzedmiot against a fresh database holding one 200 zł contract,
 * Bilans rows for the last six days and a sale-proof copy count of 2 in Stale. Each table case
 * builds an item, saves it and flattens Zdarzenia, SprzedazCzesciowa, SprzedazKonfiskata, Bilans
 * and the contract status into short strings to compare. The edit cases first save an item, then
 * reload it through Zapisany the way the editor fills TZapisPrzedmiotu from TDanePrzedmiotu. Edits
 * therefore go through the same save path. SQL divides amounts by 1000000, so Zl(12000) prints as
 * 120.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "sales/ZapisPrzedmiotu.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kredana;
using testy::Tekst;
using S = TStatusPrzedmiotu;

namespace {

// A fixed day number keeps all dates relative to one known day.
const int kDzis = NumerDnia(2024, 6, 10);
// Takes grosze, so Zl(5000) is 50 zł and prints as 50.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
// A large opening amount on every day. The Bilans query subtracts it, so only the shifts a save
// causes show up.
constexpr TKwota kOtwarcie = Zl(1000000);
constexpr TKwota kKwotaUmowy = Zl(20000);
// The save moment is midday of kDzis. A back-dated item must not take this time (see the last
// field of the item query).
const double kChwila = kDzis + 0.5;

class ZapisPrzedmiotuTest : public testy::TestNowejBazy {
public:
    // The contract was issued at kDzis - 60. Bilans covers kDzis - 5 to kDzis, with each day
    // opening and closing at kOtwarcie.
    void Przygotuj() override {
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                "RodzajPrzedmiotu) VALUES (1, 1, 2024, " +
                std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
                std::to_string(kKwotaUmowy) + ", 1, 1)");
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
        // A copy count of 2, which a new sale reports back in w.Kopie.
        Wykonaj("UPDATE Stale SET WydrukPotwierdzeniaSprzedazy=2");
    }
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    std::string T(const std::string& sql) { return Tekst(baza.Polaczenie, sql); }

    // A fresh item with no ids, so saving it inserts. Only a confiscation gets a reason, which the
    // event then carries.
    static TZapisPrzedmiotu Nowy(S status, TKwota P, TKwota Sp, int dzien = kDzis, bool karta = false) {
        TZapisPrzedmiotu z;
        z.ID_Umowy = 1;
        z.Status = status;
        z.Przedmiot = "Pierścionek złoty z oczkiem";
        z.Paragon = "Wyr. Jub. Używ.";
        z.Rodzaj = TRodzajPrzedmiotu::Zloto;
        z.Masa = Zl(350);
        z.KwotaNabycia = P;
        z.KwotaSprzedazy = Sp;
        z.DataSprzedazy = dzien;
        z.Karta = karta;
        z.Powod = status == S::Konfiskata ? "Decyzja prokuratury" : "";
        return z;
    }
    // The stored item as the editor loads it, ready to save again.
    TZapisPrzedmiotu Zapisany(std::int32_t id) {
        // Loads the item by its row id, as the editor does.
        TDanePrzedmiotu d;
        std::string komunikat;
        EXPECT_EQ(WczytajPrzedmiot(baza, 1, id, kDzis, d, komunikat), 0) << komunikat;
        TZapisPrzedmiotu z =
            Nowy(d.Status, d.KwotaNabycia, d.KwotaSprzedazy, d.DataSprzedazy, d.ZdarzeniePlatnoscKarta);
        // The row id makes the save update this item. The old status, amount and card flag let it
        // reverse the earlier bookings before booking the new ones.
        z.ID_SprzedazCzesciowa = id;
        z.ID_Zdarzenia = d.ID_Zdarzenia;
        z.StaryStatus = d.StaryStatus;
        z.StaraKwotaSprzedazy = d.StaraKwotaSprzedazy;
        z.ZdarzeniePlatnoscKarta = d.ZdarzeniePlatnoscKarta;
        return z;
    }
    TWynikZapisuZdarzenia Zapisz(const TZapisPrzedmiotu& z, std::int32_t& id) {
        return ZapiszPrzedmiot(
            baza, z, kDzis, kChwila, [](int) { return 0; }, id);
    }
    // Each day from kDzis - 3: opening and closing shift, card, sales amount
    // and count, in whole grosze.
    std::string Bilans() {
        // The query prints day offset:opening shift/closing shift/card/sales total/sales count.
        // For example, "0:0/120/0/120/1" is today's closing up 120 zł from one cash sale of 120
        // zł.
        const std::string o = std::to_string(kOtwarcie);
        return T("SELECT group_concat(d, ' ') FROM (SELECT (Data-" + std::to_string(kDzis) + ")||':'||" +
                 "((KwotaOtwarcia-" + o + ")/1000000)||'/'||((KwotaZamkniecia-" + o +
                 ")/1000000)||'/'||(PlatnoscKarta/1000000)||'/'||(KwotaSprzedazyVATMarza/1000000)||'/'||"
                 "IloscSprzedazyVATMarza AS d FROM Bilans WHERE Data>=" +
                 std::to_string(kDzis - 3) + " ORDER BY Data)");
    }
};

} // namespace

TEST_F(ZapisPrzedmiotuTest, SkutkiZapisuPrzedmiotu) {
    // zapis builds the item to save and may save an earlier version first. The strings are
    // compared exactly, fields joined by | and rows by spaces.
    struct TPrzypadek {
        const char* opis;
        std::function<TZapisPrzedmiotu(ZapisPrzedmiotuTest&)> zapis;
        const char* zdarzenia; // kind|KPKW|Wartosc|KwotaPobrana|card|day|Powod|linked
        const char* przedmiot; // Status|has event|KwotaNabycia|KwotaSprzedazy|day|time is that day
        const char* okresy;    // Typ:from:to
        const char* bilans;
        const char* umowa; // Status
    };
    // Bilans with nothing booked on any of the four days shown.
    const std::string zero = "-3:0/0/0/0/0 -2:0/0/0/0/0 -1:0/0/0/0/0 0:0/0/0/0/0";
    // Back-dated sale example: the event is on day -2 and the sales total and count stay on day
    // -2. The cash of 120 raises day -2's closing and both opening and closing of days -1 and 0.
    // Card sales move PlatnoscKarta instead of the closing amount. An item taking the whole
    // contract amount adds a period of type 3 and sets the contract status to 2.
    const TPrzypadek przypadki[] = {
        {"a new item in the safe", [](auto&) { return Nowy(S::Sejf, Zl(5000), -1); }, "", "1|0|50|-1|-1|1",
         "", zero.c_str(), "1"},
        {"a new item marked sold on a back-dated day gets its time that day",
         [](auto&) { return Nowy(S::OznaczonyJakoSprzedany, Zl(5000), Zl(6000), kDzis - 2); }, "",
         "5|0|50|60|-2|1", "", zero.c_str(), "1"},
        {"a new item sold today in cash",
         [](auto&) { return Nowy(S::SprzedazVATMarza, Zl(8000), Zl(12000)); }, "6|1|80|120|0|0||1",
         "8|1|80|120|0|1", "1:0:-1", "-3:0/0/0/0/0 -2:0/0/0/0/0 -1:0/0/0/0/0 0:0/120/0/120/1", "1"},
        {"a new item sold today by card",
         [](auto&) { return Nowy(S::SprzedazVATMarza, Zl(8000), Zl(12000), kDzis, true); },
         "6|1|80|120|1|0||1", "8|1|80|120|0|1", "1:0:-1",
         "-3:0/0/0/0/0 -2:0/0/0/0/0 -1:0/0/0/0/0 0:0/0/120/120/1", "1"},
        {"a sale back-dated shifts every later day",
         [](auto&) { return Nowy(S::SprzedazVATMarza, Zl(8000), Zl(12000), kDzis - 2); },
         "6|1|80|120|0|-2||1", "8|1|80|120|-2|1", "1:-2:-1",
         "-3:0/0/0/0/0 -2:0/120/0/120/1 -1:120/120/0/0/0 0:120/120/0/0/0", "1"},
        {"an item confiscated: its event, a forfeit period, no cash",
         [](auto&) { return Nowy(S::Konfiskata, Zl(8000), -1); }, "8|0|80|0|0|0|Decyzja prokuratury|1",
         "9|1|80|-1|0|1", "2:0:-1", zero.c_str(), "1"},
        {"the item that takes the whole amount, sold, closes the contract",
         [](auto&) { return Nowy(S::SprzedazVATMarza, kKwotaUmowy, Zl(25000)); }, "6|1|200|250|0|0||1",
         "8|1|200|250|0|1", "1:0:-1 3:0:-1", "-3:0/0/0/0/0 -2:0/0/0/0/0 -1:0/0/0/0/0 0:0/250/0/250/1", "2"},
        {"an edited cash sale of 100 becomes a card sale of 120",
         [](auto& t) {
             // The first save runs after the loop has reset the tables. The edit therefore starts
             // from a booked cash sale of 100, and the expected Bilans shows that cash fully
             // removed.
             std::int32_t id = 0;
             EXPECT_EQ(t.Zapisz(Nowy(S::SprzedazVATMarza, Zl(8000), Zl(10000), kDzis - 2), id).wynik, 0);
             TZapisPrzedmiotu z = t.Zapisany(id);
             z.KwotaSprzedazy = Zl(12000);
             z.Karta = true;
             return z;
         },
         "6|1|80|120|1|-2||1", "8|1|80|120|-2|1", "1:-2:-1",
         "-3:0/0/0/0/0 -2:0/0/120/120/1 -1:0/0/0/0/0 0:0/0/0/0/0", "1"},
        {"a forfeited item's purchase amount changes its event's value",
         [](auto& t) {
             std::int32_t id = 0;
             EXPECT_EQ(t.Zapisz(Nowy(S::Strata, Zl(8000), -1), id).wynik, 0);
             TZapisPrzedmiotu z = t.Zapisany(id);
             z.KwotaNabycia = Zl(9000);
             return z;
         },
         "12|0|90|0|0|0||1", "11|1|90|-1|0|1", "2:0:-1", zero.c_str(), "1"},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Reset before each case so bookings and the closed contract from one case do not leak
        // into the next.
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("DELETE FROM SprzedazCzesciowa");
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Wykonaj("UPDATE Umowy SET Status=1, DataZamkniecia=-1");
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=" + std::to_string(kOtwarcie) +
                ", KwotaZamkniecia=" + std::to_string(kOtwarcie) +
                ", PlatnoscKarta=0, KwotaSprzedazyVATMarza=0, IloscSprzedazyVATMarza=0");
        const TZapisPrzedmiotu z = p.zapis(*this);
        std::int32_t id = 0;
        const TWynikZapisuZdarzenia w = Zapisz(z, id);
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_GT(id, 0);
        const std::string d = std::to_string(kDzis);
        // Event kind, KPKW, value and amount taken in zloty, card flag, day offset, reason, and
        // whether the event points at the newest item row.
        EXPECT_EQ(
            T("SELECT group_concat(RodzajZdarzenia||'|'||KPKW||'|'||(Wartosc/1000000)||'|'||(KwotaPobrana/"
              "1000000)||'|'||PlatnoscKarta||'|'||(Data-" +
              d +
              ")||'|'||IFNULL(Powod,'')||'|'||(ID_SprzedazCzesciowa=(SELECT MAX(ID_SprzedazCzesciowa) FROM "
              "SprzedazCzesciowa)), ' ') FROM Zdarzenia"),
            p.zdarzenia);
        // The last field is 1 when the whole-day part of DataCzasSprzedazy equals DataSprzedazy,
        // so a back-dated item is timed on its own day.
        EXPECT_EQ(T("SELECT Status||'|'||(ID_Zdarzenia>0)||'|'||(KwotaNabycia/1000000)||'|'||"
                    "(CASE WHEN KwotaSprzedazy<0 THEN -1 ELSE KwotaSprzedazy/1000000 END)||'|'||"
                    "CASE WHEN DataSprzedazy<0 THEN -1 ELSE DataSprzedazy-" +
                    d +
                    " END||'|'||(CAST(DataCzasSprzedazy AS INTEGER)=DataSprzedazy) FROM SprzedazCzesciowa"),
                  p.przedmiot);
        // DataDO is printed raw; -1 means the period is still open.
        EXPECT_EQ(
            T("SELECT group_concat(Typ||':'||(DataOD-" + d + ")||':'||DataDO, ' ') FROM SprzedazKonfiskata"),
            p.okresy);
        EXPECT_EQ(Bilans(), p.bilans);
        EXPECT_EQ(T("SELECT Status FROM Umowy"), p.umowa);
        // Only a new sale prints its proof.
        EXPECT_EQ(w.Kopie, std::string(p.zdarzenia).rfind("6|", 0) == 0 && z.ID_Zdarzenia == 0 ? 2 : 0);
    }
}

// A and B are open items of 120 and 30 zł, and C is 10 zł marked sold with its own date.
TEST_F(ZapisPrzedmiotuTest, WczytanieLiczyResztęKwotyIDzienPrzedmiotu) {
    Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, KwotaNabycia, Status) VALUES (1, 'A', " +
            std::to_string(Zl(12000)) + ", 1), (1, 'B', " + std::to_string(Zl(3000)) + ", 1)");
    Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, KwotaNabycia, Status, DataSprzedazy) VALUES "
            "(1, 'C', " +
            std::to_string(Zl(1000)) + ", 5, " + std::to_string(kDzis - 4) + ")");
    TDanePrzedmiotu d;
    std::string komunikat;
    // For a new item the limit is 200 - 120 - 30 - 10 = 40 zł. The kind comes from the contract,
    // the sale day defaults to today, and the earliest day is the contract's issue day.
    ASSERT_EQ(WczytajPrzedmiot(baza, 1, 0, kDzis, d, komunikat), 0) << komunikat;
    EXPECT_EQ(d.MaksymalnaKwotaNabycia, Zl(4000));
    EXPECT_EQ(d.Rodzaj, TRodzajPrzedmiotu::Zloto);
    EXPECT_EQ(d.DataSprzedazy, kDzis);
    EXPECT_EQ(d.DataMinimalna, kDzis - 60);
    // Loading C leaves its own 10 zł out: 200 - 120 - 30 = 50 zł. Its stored date is kept and
    // flagged as its own.
    ASSERT_EQ(WczytajPrzedmiot(baza, 1, 3, kDzis, d, komunikat), 0) << komunikat;
    EXPECT_EQ(d.MaksymalnaKwotaNabycia, Zl(5000));
    EXPECT_EQ(d.Status, S::OznaczonyJakoSprzedany);
    EXPECT_EQ(d.DataSprzedazy, kDzis - 4);
    EXPECT_TRUE(d.DataSprzedazyWlasna);
    Wykonaj("UPDATE SprzedazCzesciowa SET KwotaNabycia=" + std::to_string(kKwotaUmowy) +
            " WHERE ID_SprzedazCzesciowa=1");
    // With A at the full 200 zł, 200 - 200 - 30 - 10 would be -40, and the limit stays at 0.
    ASSERT_EQ(WczytajPrzedmiot(baza, 1, 0, kDzis, d, komunikat), 0) << komunikat;
    EXPECT_EQ(d.MaksymalnaKwotaNabycia, 0);
}

// A sale dated on a day missing from Bilans fails with 1, and none of the three tables gets a row.
TEST_F(ZapisPrzedmiotuTest, BrakDniaBilansuNicNieZapisuje) {
    Wykonaj("DELETE FROM Bilans WHERE Data=" + std::to_string(kDzis - 1));
    std::int32_t id = 0;
    const TWynikZapisuZdarzenia w = Zapisz(Nowy(S::SprzedazVATMarza, Zl(8000), Zl(12000), kDzis - 1), id);
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(T("SELECT COUNT(*) FROM Zdarzenia") + T("SELECT COUNT(*) FROM SprzedazCzesciowa") +
                  T("SELECT COUNT(*) FROM SprzedazKonfiskata"),
              "000");
}
