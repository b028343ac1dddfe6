#include "invoices/ListaFaktur.h"
#include "tests/invoices/TestFakturaWspolne.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

class ListaFaktur : public testy::TestFaktur {
protected:
    // An invoice row with what the list reads; the lines are added apart.
    void Faktura(int id, int typ, int dzien, int numer, int numeracja, const std::string& symbol,
                 int symbolRodzaj, std::int64_t kwota, const std::string& nazwa1, const std::string& nazwa2) {
        Wykonaj(
            "INSERT INTO Faktury (ID_Faktury, TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, "
            "SymbolRodzaj, KwotaSprzedazy, Nabywca_Nazwa1, Nabywca_Nazwa2) VALUES (" +
            std::to_string(id) + ", " + std::to_string(typ) + ", " + std::to_string(dzien) + ", " +
            std::to_string(numer) + ", " + std::to_string(numeracja) + ", '" + symbol + "', " +
            std::to_string(symbolRodzaj) + ", " + std::to_string(kwota) + ", '" + nazwa1 + "', " +
            (nazwa2 == "NULL" ? nazwa2 : "'" + nazwa2 + "'") + ")");
    }
    void Pozycja(int idFaktury) {
        Wykonaj("INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis, Wartosc) VALUES (" +
                std::to_string(idFaktury) + ", 0, 'x', 1000000)");
    }
};

// Invoices come by issue day, then by number within the day; VAT invoices
// stay out; the counts, amounts and buyer texts are ready to show.
TEST_F(ListaFaktur, KolejnoscIlosciITeksty) {
    const int d1 = NumerDnia(2024, 3, 5), d2 = NumerDnia(2024, 3, 6);
    Faktura(1, 1, d2, 1, 2, "", 0, 250'000'000, " Hurt-Złoto ", " Sp. z o.o. ");
    Faktura(2, 1, d1, 12, 2, "", 0, 1'005'000, "Nowak Jan", "NULL");
    Faktura(3, 1, d1, 11, 2, "", 0, 0, "", "");
    Faktura(4, 2, d1, 13, 2, "", 0, 0, "VAT", "");
    Pozycja(1);
    Pozycja(1);
    Pozycja(2);
    Pozycja(4);

    std::vector<TFaktura> lista(1);
    ASSERT_EQ(WczytajListeFaktur(baza, lista, komunikat), 0) << komunikat;
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].ID_Faktury, 3);
    EXPECT_EQ(lista[1].ID_Faktury, 2);
    EXPECT_EQ(lista[2].ID_Faktury, 1);
    EXPECT_EQ(lista[0].IloscPozycjiTekst, "0");
    EXPECT_EQ(lista[1].IloscPozycjiTekst, "1");
    EXPECT_EQ(lista[2].IloscPozycjiTekst, "2");
    EXPECT_EQ(lista[0].KwotaSprzedazyTekst, "0,00");
    EXPECT_EQ(lista[1].KwotaSprzedazyTekst, "1,01");
    EXPECT_EQ(lista[2].KwotaSprzedazyTekst, "250,00");
    EXPECT_EQ(lista[0].NabywcaTekst, "");
    EXPECT_EQ(lista[1].NabywcaTekst, "Nowak Jan");
    EXPECT_EQ(lista[2].NabywcaTekst, "Hurt-Złoto Sp. z o.o.");
    EXPECT_EQ(lista[1].DataWystawieniaTekst, "2024-03-05");
    EXPECT_EQ(lista[1].DataWystawienia, d1);
    EXPECT_EQ(lista[1].Numer, 12);
    EXPECT_EQ(lista[1].NumerTekst, "12/03/2024");
}

// The number text per numbering kind and symbol placement; a numbering code
// that is neither yearly nor monthly reads as yearly.
TEST_F(ListaFaktur, NumerTekstu) {
    struct TPrzypadek {
        int numeracja;
        const char* symbol;
        int symbolRodzaj;
        const char* tekst;
    };
    const std::vector<TPrzypadek> przypadki = {
        {2, "FV", 1, "FV/12/03/2014"}, {1, "FV", 2, "12/2014/FV"}, {2, "FV", 2, "12/03/2014/FV"},
        {1, " FV ", 1, "FV/12/2014"},  {1, "FV", 0, "12/2014"},    {2, "  ", 1, "12/03/2014"},
        {0, "", 0, "12/2014"},         {7, "FV", 1, "FV/12/2014"}, {2, "FV", 9, "12/03/2014"},
    };
    int id = 0;
    for (const TPrzypadek& p : przypadki) {
        ++id;
        Faktura(id, 1, NumerDnia(2014, 3, 5), id, p.numeracja, p.symbol, p.symbolRodzaj, 0, "", "");
    }
    std::vector<TFaktura> lista;
    ASSERT_EQ(WczytajListeFaktur(baza, lista, komunikat), 0) << komunikat;
    ASSERT_EQ(lista.size(), przypadki.size());
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        // The cases differ by their number too: 12 is written as the row's own.
        std::string oczekiwany = przypadki[i].tekst;
        oczekiwany.replace(oczekiwany.find("12"), 2, std::to_string(i + 1));
        EXPECT_EQ(lista[i].NumerTekst, oczekiwany) << "case " << i;
    }
}

// Without a database nothing is read; a failing read empties the list,
// is logged under the list's tag and gives the message that ends the program.
TEST_F(ListaFaktur, BrakBazyIBladOdczytu) {
    Wykonaj("DROP TABLE PozycjeFaktury");
    std::vector<TFaktura> lista(2);
    EXPECT_EQ(WczytajListeFaktur(baza, lista, komunikat), -1);
    EXPECT_TRUE(lista.empty());
    EXPECT_EQ(komunikat, "Nie można odczytać danych z bazy.\r\nProgram zostanie wyłączony.");
    EXPECT_NE(folder.CzytajPlik("Error.log").find(kTagWczytajListeFaktur), std::string::npos);

    baza.Zamknij();
    lista.resize(1);
    EXPECT_EQ(WczytajListeFaktur(baza, lista, komunikat), -2);
    EXPECT_TRUE(lista.empty());
}

} // namespace
