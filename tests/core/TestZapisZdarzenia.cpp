#include "core/Baza.h"
#include "core/Daty.h"
#include "core/ZapisZdarzenia.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace kredana;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);

// The events table's one writer, on a fresh database: each write inside a
// transaction of the test's own, as a store operation runs it.
class ZapisZdarzenia : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        Sql("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
            "(3, 'Anna', 'ANNA', '', '1', '', '')");
    }

    void Sql(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    template <typename F> auto WTransakcji(F zapis) {
        TTransakcja t(baza.Polaczenie);
        auto wynik = zapis(baza.Zapytanie);
        t.Zatwierdz();
        return wynik;
    }

    std::int32_t Nowe(const TNoweZdarzenie& z) {
        return WTransakcji([&](TZapytanie& q) { return ZapiszZdarzenie(q, z); });
    }

    // A column of the event as stored: its type and value ("null", or
    // "integer 5", "text abc").
    std::string Pole(std::int32_t ID_Zdarzenia, const std::string& kolumna) {
        return testy::Tekst(baza.Polaczenie,
                            "SELECT typeof(" + kolumna + ") || ' ' || IFNULL(" + kolumna +
                                ", '') FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(ID_Zdarzenia));
    }

    static TNoweZdarzenie Zdarzenie(std::int32_t ID_Umowy) {
        TNoweZdarzenie z;
        z.ID_Umowy = ID_Umowy;
        z.DataCzas = kDzien + 0.5;
        z.Data = kDzien;
        z.KPKW = TKPKW::KP;
        z.RodzajZdarzenia = TRodzajZdarzenia::Przedluzenie;
        z.Wartosc = 1000;
        return z;
    }
};

// A new row names the set fields only: the others keep the column defaults,
// a text field holds a text, an empty text or NULL as it was given.
TEST_F(ZapisZdarzenia, NowyWierszZapisujeTylkoUstawionePola) {
    TNoweZdarzenie z = Zdarzenie(7);
    z.PlatnoscKarta = true;
    z.ID_Kasjera = 3;
    z.Kasjer = "Anna";
    z.KwotaPobrana = 60;
    z.RabatOpis = std::string();
    z.Opis = std::string("złoto");
    z.Powod = TTekstLubNull{};
    const std::int32_t id = Nowe(z);
    EXPECT_EQ(Pole(id, "ID_Umowy"), "integer 7");
    EXPECT_EQ(Pole(id, "Kolejny"), "integer 1");
    EXPECT_EQ(Pole(id, "Wartosc"), "integer 1000");
    EXPECT_EQ(Pole(id, "PlatnoscKarta"), "integer 1");
    EXPECT_EQ(Pole(id, "Kasjer"), "text Anna");
    EXPECT_EQ(Pole(id, "KwotaPobrana"), "integer 60");
    EXPECT_EQ(Pole(id, "RabatOpis"), "text ");
    EXPECT_EQ(Pole(id, "Opis"), "text złoto");
    EXPECT_EQ(Pole(id, "Powod"), "null ");
    // Unset: the defaults.
    EXPECT_EQ(Pole(id, "Masa"), "integer -1");
    EXPECT_EQ(Pole(id, "VATProcent"), "integer -3");
    EXPECT_EQ(Pole(id, "Komentarz"), "null ");
    EXPECT_EQ(Nowe(Zdarzenie(7)), id + 1);
    EXPECT_EQ(Pole(id + 1, "Kolejny"), "integer 2");
    EXPECT_EQ(Pole(id + 1, "KwotaPobrana"), "integer 0");
}

// A change sets its fields on the one event and leaves the rest; a cashier
// brings the name from the cashier table; an event that is not there changes
// nothing (the caller judges the count).
TEST_F(ZapisZdarzenia, ZmianaUstawiaTylkoSwojePola) {
    const std::int32_t id = Nowe(Zdarzenie(7));
    const std::int32_t inne = Nowe(Zdarzenie(7));
    TZmianaZdarzenia z;
    z.ID_Kasjera = 3;
    z.Wartosc = 250;
    z.Komentarz = TTekstLubNull{};
    z.Opis = std::string("nowy");
    z.PlatnoscKarta = false;
    EXPECT_EQ(WTransakcji([&](TZapytanie& q) { return ZmienZdarzenie(q, id, z); }), 1);
    EXPECT_EQ(Pole(id, "ID_Kasjera"), "integer 3");
    EXPECT_EQ(Pole(id, "Kasjer"), "text Anna");
    EXPECT_EQ(Pole(id, "Wartosc"), "integer 250");
    EXPECT_EQ(Pole(id, "Opis"), "text nowy");
    EXPECT_EQ(Pole(id, "Komentarz"), "null ");
    EXPECT_EQ(Pole(id, "PlatnoscKarta"), "integer 0");
    EXPECT_EQ(Pole(id, "KwotaPobrana"), "integer 0");
    EXPECT_EQ(Pole(inne, "Wartosc"), "integer 1000");
    EXPECT_EQ(WTransakcji([&](TZapytanie& q) { return ZmienZdarzenie(q, inne + 1, z); }), 0);
}

// The conditions other than one event by its id, each touching only its
// own rows.
TEST_F(ZapisZdarzenia, ZmianyIUsunieciaWedlugWarunku) {
    TNoweZdarzenie nowa = Zdarzenie(7);
    nowa.RodzajZdarzenia = TRodzajZdarzenia::NowaUmowa;
    const std::int32_t umowa = Nowe(nowa);
    TNoweZdarzenie sprzedaz = Zdarzenie(7);
    sprzedaz.ID_SprzedazCzesciowa = 5;
    const std::int32_t s5 = Nowe(sprzedaz);
    sprzedaz.ID_SprzedazCzesciowa = 6;
    const std::int32_t s6 = Nowe(sprzedaz);
    const std::int32_t obca = Nowe(Zdarzenie(8));
    Sql("INSERT INTO SprzedazCzesciowa (ID_SprzedazCzesciowa, ID_Umowy, ID_Zdarzenia) VALUES (5, 7, " +
        std::to_string(s5) + ")");

    const auto w = [&](const std::function<int(TZapytanie&)>& f) { return WTransakcji(f); };
    EXPECT_EQ(w([&](TZapytanie& q) { return ZmienWartoscNowejUmowy(q, 7, 500); }), 1);
    EXPECT_EQ(Pole(umowa, "Wartosc"), "integer 1500");
    EXPECT_EQ(Pole(s5, "Wartosc"), "integer 1000");

    TZmianaZdarzenia zwrot;
    zwrot.ID_Zdarzenia2 = obca;
    EXPECT_EQ(w([&](TZapytanie& q) { return ZmienZdarzenieSprzedazyPrzedmiotu(q, 5, zwrot); }), 1);
    EXPECT_EQ(Pole(s5, "ID_Zdarzenia2"), "integer " + std::to_string(obca));
    EXPECT_EQ(Pole(s6, "ID_Zdarzenia2"), "integer 0");

    EXPECT_EQ(w([&](TZapytanie& q) { return PolaczZdarzenieZFaktura(q, s5, 4, 2); }), 1);
    EXPECT_EQ(w([&](TZapytanie& q) { return PolaczZdarzenieZFaktura(q, s5, 9, 1); }), 0); // already on one
    EXPECT_EQ(w([&](TZapytanie& q) { return PolaczZdarzenieZFaktura(q, s6, 4, 3); }), 1);
    w([&](TZapytanie& q) { return OdlaczZdarzeniaOdFaktury(q, 4, 3), 0; });
    EXPECT_EQ(Pole(s5, "ID_Faktury") + "/" + Pole(s5, "ID_Pozycji_Faktury"), "integer 4/integer 2");
    EXPECT_EQ(Pole(s6, "ID_Faktury"), "integer 0");
    w([&](TZapytanie& q) { return OdlaczZdarzeniaOdFaktury(q, 4, 0), 0; });
    EXPECT_EQ(Pole(s5, "ID_Pozycji_Faktury"), "integer 0");

    // Item 6 has no row in the register: only its events lose the link.
    w([&](TZapytanie& q) { return OdlaczZdarzeniaOdUsunietychPrzedmiotow(q, 7), 0; });
    EXPECT_EQ(Pole(s5, "ID_SprzedazCzesciowa"), "integer 5");
    EXPECT_EQ(Pole(s6, "ID_SprzedazCzesciowa"), "integer 0");
    w([&](TZapytanie& q) { return OdlaczZdarzeniaOdPrzedmiotu(q, 8, 5), 0; });
    EXPECT_EQ(Pole(s5, "ID_SprzedazCzesciowa"), "integer 5");
    w([&](TZapytanie& q) { return OdlaczZdarzeniaOdPrzedmiotu(q, 7, 5), 0; });
    EXPECT_EQ(Pole(s5, "ID_SprzedazCzesciowa"), "integer 0");

    EXPECT_EQ(w([&](TZapytanie& q) { return UsunZdarzenie(q, s6); }), 1);
    w([&](TZapytanie& q) { return UsunZdarzeniaUmowy(q, 7), 0; });
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Zdarzenia WHERE ID_Umowy=7"), 0);
    EXPECT_EQ(Pole(obca, "ID_Umowy"), "integer 8");
}

// A slip belongs to no contract; it is numbered within its day and within
// its kind and month, and takes the cashier's name from the cashier table.
TEST_F(ZapisZdarzenia, SlipNumerowanyWMiesiacu) {
    TNowySlipZdarzenia s;
    s.DataCzas = kDzien + 0.5;
    s.Data = kDzien;
    s.KPKW = TKPKW::KW;
    s.RodzajZdarzenia = KPKWRodzajZdarzenia(TKPKW::KW);
    s.Wartosc = 300;
    s.ID_Kasjera = 3;
    const auto nowy = [&] { return WTransakcji([&](TZapytanie& q) { return ZapiszSlipZdarzenia(q, s); }); };
    const std::int32_t pierwszy = nowy();
    s.Komentarz = std::string("zaliczka");
    s.Data = s.Data + 1;
    const std::int32_t drugi = nowy();
    s.Data = NumerDnia(2024, 7, 1);
    const std::int32_t lipiec = nowy();
    EXPECT_EQ(Pole(pierwszy, "NumerKPKW"), "integer 1");
    EXPECT_EQ(Pole(drugi, "NumerKPKW"), "integer 2");
    EXPECT_EQ(Pole(lipiec, "NumerKPKW"), "integer 1");
    EXPECT_EQ(Pole(pierwszy, "ID_Umowy"), "integer 0");
    EXPECT_EQ(Pole(pierwszy, "Kasjer"), "text Anna");
    EXPECT_EQ(Pole(pierwszy, "Komentarz"), "null ");
    EXPECT_EQ(Pole(drugi, "Komentarz"), "text zaliczka");
    EXPECT_EQ(Pole(drugi, "Kolejny"), "integer 1");
}

} // namespace
