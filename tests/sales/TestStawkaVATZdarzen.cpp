/*
 * Checks which saved events record the margin VAT rate in Zdarzenia.VATProcent. A fixture on a
 * fresh database inserts one open contract and today's Bilans row. Items are then saved through
 * ZapiszPrzedmiot, and the sale's event is reversed through WczytajZwrotSprzedazy and
 * ZapiszNowyZwrot. A pickup saved through ZapiszZdarzenieOkna shows what the event windows' own
 * path writes.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "sales/ZapisPrzedmiotu.h"
#include "sales/ZwrotSprzedazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

// A fixed day number keeps every date in the fixture relative to one known day.
const int kDzis = NumerDnia(2024, 6, 10);
// Takes whole zloty: 100 grosze times kGrosz, so Zl(1000) is 1000 zł.
constexpr TKwota Zl(std::int64_t zl) {
    return zl * 100 * kGrosz;
}
// The column's own default: the rate was not recorded.
constexpr std::int64_t kBezStawki = -3;

// An open contract of 1000 zł and today's cash-book day.
class StawkaVATZdarzen : public testy::TestNowejBazy {
protected:
    // The contract was issued 60 days ago and fell due 30 days ago. The Bilans row for kDzis is
    // needed because every save here is dated kDzis, and saving needs that cash-book day.
    void Przygotuj() override {
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                "RodzajPrzedmiotu) VALUES (1, 1, 2024, " +
                std::to_string(kDzis - 60) + ", " + std::to_string(kDzis - 30) + ", " +
                std::to_string(Zl(1000)) + ", 1, 1)");
        Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(kDzis) +
                ", " + std::to_string(Zl(5000)) + ", " + std::to_string(Zl(5000)) + ")");
    }
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    // Reads the raw rate column of one event, so kBezStawki shows up when nothing was written.
    std::int64_t Stawka(std::int32_t ID_Zdarzenia) {
        return testy::Liczba(baza.Polaczenie, "SELECT VATProcent FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                                  std::to_string(ID_Zdarzenia));
    }
    // A new item of 100 zł saved with this status; the id of its event.
    std::int32_t Przedmiot(TStatusPrzedmiotu status) {
        TZapisPrzedmiotu z;
        z.ID_Umowy = 1;
        z.Status = status;
        z.Przedmiot = "Pierścionek";
        z.Rodzaj = TRodzajPrzedmiotu::Zloto;
        z.KwotaNabycia = Zl(100);
        // Only a sale carries a sale amount; -1 leaves it unset for the forfeit kinds.
        z.KwotaSprzedazy = status == TStatusPrzedmiotu::SprzedazVATMarza ? Zl(150) : -1;
        z.DataSprzedazy = kDzis;
        z.Powod = "Powód";
        std::int32_t id = 0;
        // The callback answers 0 to every question. id receives the item row id, while the
        // returned result carries the event id.
        const TWynikZapisuZdarzenia w = ZapiszPrzedmiot(
            baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, id);
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }
};

} // namespace

// Only a sale stores the margin's rate; a forfeit and a return leave the
// column unrecorded, and the event windows' own kinds keep writing 23 %.
TEST_F(StawkaVATZdarzen, TylkoSprzedazZapisujeStawkeMarzy) {
    struct TPrzypadek {
        const char* opis;
        TStatusPrzedmiotu status;
        std::int64_t stawka;
    };
    const TPrzypadek przypadki[] = {
        {"an item sale", TStatusPrzedmiotu::SprzedazVATMarza, kVATProcentZdarzenia},
        {"an item confiscated", TStatusPrzedmiotu::Konfiskata, kBezStawki},
        {"an item taken over", TStatusPrzedmiotu::PrzewlaszczenieZamkniete, kBezStawki},
        {"an item lost", TStatusPrzedmiotu::Strata, kBezStawki},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::int32_t id = Przedmiot(p.status);
        // Every status in the table creates an event, so a zero id means the save skipped it.
        ASSERT_GT(id, 0);
        EXPECT_EQ(Stawka(id), p.stawka);
        if (p.status == TStatusPrzedmiotu::SprzedazVATMarza) {
            // The return is loaded from the sale's event id and saved as a new return dated today,
            // with callbacks answering 0 and true.
            TZwrotSprzedazy z;
            ASSERT_EQ(WczytajZwrotSprzedazy(baza, id, z, komunikat), 0) << komunikat;
            const TWynikZapisuZdarzenia w = ZapiszNowyZwrot(
                baza, z, {}, kDzis, 0, kDzis, kDzis + 0.6, [](int) { return 0; }, [] { return true; });
            ASSERT_EQ(w.wynik, 0) << w.komunikat;
            SCOPED_TRACE("its return");
            EXPECT_EQ(Stawka(w.ID_Zdarzenia), kBezStawki);
        }
    }

    // A pickup booked as KP without recounting the contract. Its event is expected to carry
    // kVATProcentZdarzenia.
    TZapisZdarzenia odbior;
    odbior.ID_Umowy = 1;
    odbior.Data = kDzis;
    odbior.Rodzaj = TRodzajZdarzenia::Odbior;
    odbior.KPKW = TKPKW::KP;
    odbior.PrzeliczUmowe = false;
    odbior.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
    const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(
        baza, odbior, kDzis, kDzis + 0.7, [](int) { return 0; }, "Test");
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(Stawka(w.ID_Zdarzenia), kVATProcentZdarzenia);
}
