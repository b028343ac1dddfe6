/*
 * Tests that only the latest invoice can be deleted. Zapisz loads the sale for an event, builds a
 * new invoice with one line from it and saves it for the given day. Three invoices are saved in
 * order: one in May, then two on 3 June. Ids other than the last, including a nonexistent one, are
 * refused and nothing is removed. Deleting the last removes the invoice and its lines, resets the
 * event's links to 0, and clears the contract's invoiced flag only when its remaining invoice
 * goes.
 */
#include "invoices/UsuniecieFaktury.h"
#include "invoices/ZapisFaktury.h"
#include "tests/invoices/TestFakturaWspolne.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

class UsuniecieFaktury : public testy::TestFaktur {
protected:
    // The buyer is fixed to company 1 and the seller name to one entry, and the day is passed as
    // both the issue day and the save day.
    std::int32_t Zapisz(std::int32_t zdarzenie, int dzien) {
        TSprzedazDoFaktury s;
        EXPECT_EQ(WczytajSprzedazDoFaktury(baza, zdarzenie, s, komunikat), 0);
        TNowaFaktura f;
        f.DataWystawienia = dzien;
        f.ID_Zdarzenia = zdarzenie;
        f.Pozycja = PozycjaZeSprzedazy(s);
        f.Dane.Nabywca_ID_Firmy = 1;
        f.Sprzedawca.Nazwa = {"Lombard"};
        const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, f, dzien);
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Faktury;
    }
};

TEST_F(UsuniecieFaktury, TylkoOstatnia) {
    // The save order makes druga the latest, and maj an earlier one on an earlier day.
    const std::int32_t maj = Zapisz(3, NumerDnia(2024, 5, 30));
    const std::int32_t pierwsza = Zapisz(1, NumerDnia(2024, 6, 3));
    const std::int32_t druga = Zapisz(2, NumerDnia(2024, 6, 3));
    ASSERT_EQ(Liczba("SELECT Faktura FROM Umowy WHERE ID_Umowy=1"), 1);

    // Id 99 exists nowhere and gets the same refusal as a stored earlier invoice.
    for (std::int32_t id : {maj, pierwsza, 99}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(SprawdzOstatniaFakture(baza, id, komunikat), kNieOstatniaFaktura);
        EXPECT_EQ(komunikat, kKomunikatNieOstatniaFaktura);
        EXPECT_EQ(UsunOstatniaFakture(baza, id, komunikat), kNieOstatniaFaktura);
        // A refused deletion must leave all three invoices.
        EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Faktury"), 3);
    }

    EXPECT_EQ(SprawdzOstatniaFakture(baza, druga, komunikat), 0);
    ASSERT_EQ(UsunOstatniaFakture(baza, druga, komunikat), 0) << komunikat;
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM Faktury WHERE ID_Faktury=" + std::to_string(druga)), 0);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM PozycjeFaktury WHERE ID_Faktury=" + std::to_string(druga)), 0);
    // Both link columns are joined into one text, so "0/0" shows each was reset to 0.
    EXPECT_EQ(Tekst("SELECT ID_Faktury || '/' || ID_Pozycji_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=2"),
              "0/0");
    EXPECT_EQ(Liczba("SELECT Faktura FROM Umowy WHERE ID_Umowy=1"), 1) << "sale 1 stays invoiced";

    // Then the one before it is the last; with it the contract has no invoice left.
    ASSERT_EQ(UsunOstatniaFakture(baza, pierwsza, komunikat), 0);
    EXPECT_EQ(Liczba("SELECT Faktura FROM Umowy WHERE ID_Umowy=1"), 0);
    EXPECT_EQ(Liczba("SELECT Faktura FROM Umowy WHERE ID_Umowy=2"), 1);
    // No transaction may stay open after the deletions.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

} // namespace
