#include "contracts/StanUmowy.h"
#include "contracts/TabelaUmow.h"
#include "core/Baza.h"
#include "tests/support/KolumnaWiersza.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace kredana;

namespace {

class TabelaUmow : public testy::TestNowejBazy {
protected:
    std::string Kolumna(std::int64_t id, std::string_view kolumna) {
        return testy::KolumnaWiersza(baza.Polaczenie, "Umowy", "ID_Umowy", id, kolumna);
    }
    std::int32_t Nowa(int Rok, int Numer, TKwota Kwota) {
        TWierszUmowy w;
        w.Numer = Numer;
        w.Rok = Rok;
        w.Kwota = Kwota;
        WstawUmowe(baza.Zapytanie, w);
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
};

// A new row holds what its record sets, NULL where it sets NULL and an empty
// text where it sets one; every column left unset keeps its default.
TEST_F(TabelaUmow, NowyWierszNiesieTylkoUstawionePola) {
    TWierszUmowy w;
    w.Numer = 7;
    w.Rok = 2024;
    w.Nazwisko = kNull;
    w.Imie = std::string();
    w.Opis = std::string("Pierścionek");
    w.Komentarz = true;
    w.Kwota = 12345;
    w.DataCzasUdzielenia = 45000.5;
    WstawUmowe(baza.Zapytanie, w);
    const std::int64_t id = baza.Polaczenie.OstatniId();

    const std::pair<const char*, const char*> oczekiwane[] = {
        {"Numer", "integer:7"},     {"Rok", "integer:2024"},          {"Nazwisko", "null:"},
        {"Imie", "text:"},          {"Opis", "text:Pierścionek"},     {"DataKoszty", "integer:-1"},
        {"Komentarz", "integer:1"}, {"Kwota", "integer:12345"},       {"DataCzasUdzielenia", "real:45000.5"},
        {"TypUmowy", "integer:1"},  {"DataOdroczenia", "integer:-1"}, {"Ulica", "null:"},
        {"Wystawa", "integer:0"},
    };
    for (const auto& [kolumna, wartosc] : oczekiwane) {
        EXPECT_EQ(Kolumna(id, kolumna), wartosc) << kolumna;
    }
}

// A change writes its set columns into the one row named and nothing else;
// a row that is not there changes nothing; a change of nothing is refused.
TEST_F(TabelaUmow, ZmianaDotykaTylkoUstawionychKolumnJednegoWiersza) {
    const auto a = Nowa(2024, 1, 1000);
    const auto b = Nowa(2024, 2, 2000);
    TWierszUmowy z;
    z.Status = 2;
    z.Wystawa = true;
    z.KomentarzOpis = std::string("uwaga");
    EXPECT_EQ(ZmienUmowe(baza.Zapytanie, a, z), 1);
    EXPECT_EQ(Kolumna(a, "Status"), "integer:2");
    EXPECT_EQ(Kolumna(a, "Wystawa"), "integer:1");
    EXPECT_EQ(Kolumna(a, "KomentarzOpis"), "text:uwaga");
    EXPECT_EQ(Kolumna(a, "Kwota"), "integer:1000");
    EXPECT_EQ(Kolumna(b, "Status"), "integer:0");
    EXPECT_EQ(Kolumna(b, "Wystawa"), "integer:0");

    z = {};
    z.KomentarzOpis = kNull;
    EXPECT_EQ(ZmienUmowe(baza.Zapytanie, a, z), 1);
    EXPECT_EQ(Kolumna(a, "KomentarzOpis"), "null:");
    EXPECT_EQ(ZmienUmowe(baza.Zapytanie, b + 100, z), 0);
    EXPECT_THROW(ZmienUmowe(baza.Zapytanie, a, TWierszUmowy{}), std::logic_error);
}

// The flags of a recompute land each in its own column.
TEST_F(TabelaUmow, FlagiStanu) {
    const auto a = Nowa(2024, 1, 1000);
    TFlagiUmowy f;
    f.Odbior = true;
    f.InneCzesciowa = true;
    TWierszUmowy z;
    UstawFlagiUmowy(z, f);
    ASSERT_EQ(ZmienUmowe(baza.Zapytanie, a, z), 1);
    EXPECT_EQ(Kolumna(a, "Odbior"), "integer:1");
    EXPECT_EQ(Kolumna(a, "InneCzesciowa"), "integer:1");
    EXPECT_EQ(Kolumna(a, "Wystawa"), "integer:0");
}

// The amount moves by the difference, the rate only when given; the year's
// numbers from the first one given up move by one, other years stay.
TEST_F(TabelaUmow, KwotaIPrzenumerowanie) {
    const auto a = Nowa(2024, 1, 1000);
    const auto b = Nowa(2024, 2, 2000);
    const auto c = Nowa(2024, 3, 3000);
    const auto d = Nowa(2023, 2, 4000);
    TWierszUmowy stawka;
    stawka.OprocentowanieZa1Dzien = 50;
    ASSERT_EQ(ZmienUmowe(baza.Zapytanie, a, stawka), 1);

    EXPECT_EQ(DodajDoKwotyUmowy(baza.Zapytanie, a, -300, std::nullopt), 1);
    EXPECT_EQ(Kolumna(a, "Kwota"), "integer:700");
    EXPECT_EQ(Kolumna(a, "OprocentowanieZa1Dzien"), "integer:50");
    EXPECT_EQ(DodajDoKwotyUmowy(baza.Zapytanie, a, 100, 75), 1);
    EXPECT_EQ(Kolumna(a, "Kwota"), "integer:800");
    EXPECT_EQ(Kolumna(a, "OprocentowanieZa1Dzien"), "integer:75");
    EXPECT_EQ(DodajDoKwotyUmowy(baza.Zapytanie, d + 100, 100, std::nullopt), 0);

    PodniesNumeryUmow(baza.Zapytanie, 2024, 2, 3);
    EXPECT_EQ(Kolumna(a, "Numer"), "integer:1");
    EXPECT_EQ(Kolumna(b, "Numer"), "integer:3");
    EXPECT_EQ(Kolumna(c, "Numer"), "integer:4");
    EXPECT_EQ(Kolumna(d, "Numer"), "integer:2");
}

} // namespace
