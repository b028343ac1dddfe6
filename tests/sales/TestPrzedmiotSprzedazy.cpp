/*
 * Checks that a sale item written to the SprzedazCzesciowa table reads back equal, either alone or
 * in its contract's list. The fixture starts from a new database and runs raw SQL for rows the
 * item functions do not write. Przedmiot builds a base item for contract 3. Each step reads back
 * what the earlier steps wrote, so the steps must run in order.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "sales/PrzedmiotSprzedazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;
using testy::Liczba;

namespace {

class PrzedmiotSprzedazyTest : public testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
};

// DataSprzedazy is the whole day of the sale time, so 0.25 past day N gives N, and a negative time
// gives -1.
TPrzedmiotSprzedazy Przedmiot(TStatusPrzedmiotu status, double czas) {
    TPrzedmiotSprzedazy p;
    p.ID_Umowy = 3;
    p.RodzajPrzedmiotu = TRodzajPrzedmiotu::Telefon;
    p.Przedmiot = "Telefon komórkowy z ładowarką";
    p.Masa = -1;
    p.Proba = -1;
    p.KwotaNabycia = 150'000'000;
    p.Status = status;
    p.DataCzasSprzedazy = czas;
    p.DataSprzedazy = czas < 0 ? -1 : static_cast<int>(czas);
    p.VATProcent = 23'000'000;
    return p;
}

} // namespace

TEST_F(PrzedmiotSprzedazyTest, ZapisIOdczytWszystkichKolumn) {
    TZapytanie q(baza.Polaczenie);
    const int dzien = NumerDnia(2024, 6, 10);

    // An item in the safe, without a receipt name or status text: both stored NULL.
    TPrzedmiotSprzedazy sejf = Przedmiot(TStatusPrzedmiotu::Sejf, -1.0);
    // The new id is stored back into the item so the whole struct can be compared with the row
    // read back.
    sejf.ID_SprzedazCzesciowa = DodajPrzedmiotSprzedazy(q, sejf);
    ASSERT_GT(sejf.ID_SprzedazCzesciowa, 0);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM SprzedazCzesciowa WHERE PrzedmiotParagonFiskalny "
                                      "IS NULL AND StatusOpis IS NULL"),
              1);
    EXPECT_EQ(WczytajPrzedmiotSprzedazy(q, sejf.ID_SprzedazCzesciowa), sejf);

    // A sold item with every column set; its event's invoice and stored rate come with it.
    Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, RodzajZdarzenia, Data, ID_Faktury, VATProcent) VALUES (3, 6, " +
            std::to_string(dzien) + ", 12, 8000000)");
    TPrzedmiotSprzedazy sprzedany = Przedmiot(TStatusPrzedmiotu::SprzedazVATMarza, dzien + 0.25);
    // The highest id is the event row inserted just above.
    sprzedany.ID_Zdarzenia =
        static_cast<std::int32_t>(Liczba(baza.Polaczenie, "SELECT MAX(ID_Zdarzenia) FROM Zdarzenia"));
    sprzedany.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    sprzedany.PrzedmiotParagonFiskalny = "Wyr. Jub. Używ.-obrączka";
    sprzedany.Masa = 3'250'000;
    sprzedany.Proba = 585;
    sprzedany.KwotaSprzedazy = 210'500'000;
    sprzedany.ID_SprzedazCzesciowa = DodajPrzedmiotSprzedazy(q, sprzedany);
    // These are set only after the insert, so the expected item carries the event's invoice and
    // 8'000'000 rate rather than the 23'000'000 that was written.
    sprzedany.ID_Faktury = 12;
    sprzedany.VATProcent = 8'000'000;
    EXPECT_EQ(WczytajPrzedmiotSprzedazy(q, sprzedany.ID_SprzedazCzesciowa), sprzedany);

    // An open item of another kind, changed in place; the list is in register order.
    TPrzedmiotSprzedazy inny = sejf;
    // The copy keeps sejf's id, so ZmienPrzedmiotSprzedazy rewrites that row rather than adding
    // one, and the list still holds two items.
    inny.Status = TStatusPrzedmiotu::InnyOtwarty;
    inny.StatusOpis = "U rzeczoznawcy";
    inny.DataCzasSprzedazy = dzien - 1 + 0.5;
    inny.DataSprzedazy = dzien - 1;
    ZmienPrzedmiotSprzedazy(q, inny);
    const std::vector<TPrzedmiotSprzedazy> lista = WczytajPrzedmiotySprzedazy(q, 3);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0], inny);
    EXPECT_EQ(lista[1], sprzedany);
    // Contract 4 has no items and there is no item 999, so they give an empty list and an empty
    // optional.
    EXPECT_TRUE(WczytajPrzedmiotySprzedazy(q, 4).empty());
    EXPECT_FALSE(WczytajPrzedmiotSprzedazy(q, 999).has_value());
}
