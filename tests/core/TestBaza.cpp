#include "core/Baza.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

class Baza : public ::testing::Test {
protected:
    void SetUp() override {
        baza.Polaczenie.Otworz(folder / "t.dpl", TPolaczenie::Tryb::Utworz);
        baza.Polaczenie.Wykonaj(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY AUTOINCREMENT, Nazwa TEXT, Kwota INTEGER)");
    }
    int Ilosc() {
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT COUNT(1) AS Ilosc").Dodaj("FROM T");
        q.Otworz();
        const int wynik = static_cast<int>(q.Pole("Ilosc").JakoInt());
        q.Wyczysc();
        return wynik;
    }
    void Wstaw(const std::string& nazwa) {
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("INSERT INTO T (Nazwa, Kwota)").Dodaj("VALUES (:par_Nazwa, :par_Kwota)");
        q.Ustaw("par_Nazwa", nazwa);
        q.Ustaw(":par_Kwota", std::int64_t{1'010'000});
        q.Wykonaj();
    }
    testy::TFolderTymczasowy folder;
    TBaza baza;
};

} // namespace

TEST_F(Baza, ParametryIPolaPoNazwie) {
    Wstaw("Łódź'); DROP TABLE T; --");
    auto& q = baza.Zapytanie;
    q.Wyczysc();
    q.Dodaj("SELECT nazwa, KWOTA, NULL AS Pusta").Dodaj("FROM T").Dodaj("WHERE Nazwa=:par_Nazwa");
    q.Ustaw("par_Nazwa", "Łódź'); DROP TABLE T; --");
    q.Otworz();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Pole("Nazwa").JakoTekst(), "Łódź'); DROP TABLE T; --");
    EXPECT_EQ(q.Pole("kwota").JakoInt(), 1'010'000);
    EXPECT_TRUE(q.Pole("Pusta").CzyNull());
    EXPECT_EQ(q.Pole("Pusta").JakoTekst(), "");
    EXPECT_THROW(q.Pole("Brak"), BladBazy);
    // By number, as a loop over many rows reads them.
    EXPECT_EQ(q.NumerPola("kwota"), 1);
    EXPECT_EQ(q.Pole(q.NumerPola("NAZWA")).JakoTekst(), "Łódź'); DROP TABLE T; --");
    EXPECT_THROW(q.NumerPola("Brak"), BladBazy);
    EXPECT_EQ(q.TekstPola(0), "Łódź'); DROP TABLE T; --");
    EXPECT_EQ(q.TekstPola(1), "1010000");
    EXPECT_EQ(q.TekstPola(2), "");
    EXPECT_THROW(q.Pole(3), BladBazy);
    EXPECT_THROW(q.TekstPola(-1), BladBazy);
    q.Nastepny();
    EXPECT_TRUE(q.Eof());
    EXPECT_THROW(q.Pole(0), BladBazy);
    EXPECT_EQ(q.Tekst(), "SELECT nazwa, KWOTA, NULL AS Pusta\r\nFROM T\r\nWHERE Nazwa=:par_Nazwa");
}

TEST_F(Baza, BrakujacyLubNieznanyParametrToBlad) {
    auto& q = baza.Zapytanie;
    q.Wyczysc();
    q.Dodaj("SELECT * FROM T WHERE ID=:par_ID");
    EXPECT_THROW(q.Otworz(), BladBazy);
    q.Ustaw("par_ID", 1);
    q.Ustaw("par_Inny", 2);
    EXPECT_THROW(q.Otworz(), BladBazy);
}

TEST_F(Baza, TransakcjaZatwierdzaTylkoSwoja) {
    {
        TTransakcja zewnetrzna(baza.Polaczenie);
        EXPECT_TRUE(zewnetrzna.CzyWlasna());
        Wstaw("a");
        {
            TTransakcja wewnetrzna(baza.Polaczenie);
            EXPECT_FALSE(wewnetrzna.CzyWlasna());
            Wstaw("b");
            wewnetrzna.Zatwierdz(); // does not commit the caller's work
        }
        EXPECT_TRUE(baza.Polaczenie.CzyTransakcja());
        // leaving without Zatwierdz rolls everything back
    }
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_EQ(Ilosc(), 0);
    {
        TTransakcja t(baza.Polaczenie);
        Wstaw("c");
        t.Zatwierdz();
    }
    EXPECT_EQ(Ilosc(), 1);
}

TEST_F(Baza, BladWTransakcjiWycofujeWszystko) {
    try {
        TTransakcja t(baza.Polaczenie);
        Wstaw("a");
        baza.Zapytanie.Wyczysc();
        baza.Zapytanie.Dodaj("INSERT INTO Brak VALUES (1)");
        baza.Zapytanie.Wykonaj();
        t.Zatwierdz();
        FAIL();
    } catch (const BladBazy& e) {
        EXPECT_NE(std::string(e.what()).find("Brak"), std::string::npos);
    }
    EXPECT_EQ(Ilosc(), 0);
}

TEST_F(Baza, ZawieraKluczTylkoNaParzystejPozycji) {
    struct Przypadek {
        const char* klucz;
        const char* wzorzec;
        bool wynik;
    } przypadki[] = {
        {"1213", "21", false},  {"1213", "13", true}, {"1213", "12", true}, {"2121", "21", true},
        {"122122", "21", true}, {"", "", false},      {"12", "", true},     {"1", "12", false},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZawieraKlucz(p.klucz, p.wzorzec), p.wynik) << p.klucz << " " << p.wzorzec;
        auto& q = baza.Zapytanie;
        q.Wyczysc();
        q.Dodaj("SELECT ZawieraKlucz(:par_Klucz, :par_Wzorzec) AS Wynik");
        q.Ustaw("par_Klucz", p.klucz);
        q.Ustaw("par_Wzorzec", p.wzorzec);
        q.Otworz();
        EXPECT_EQ(q.Pole("Wynik").JakoInt(), p.wynik ? 1 : 0) << p.klucz << " " << p.wzorzec;
    }
}

TEST(BazaPolaczenie, UstawieniaPolaczenia) {
    testy::TFolderTymczasowy folder;
    TPolaczenie p;
    EXPECT_THROW(p.Otworz(folder / "brak.dpl"), BladBazy); // not created by a plain open
    p.Otworz(folder / "nowa.dpl", TPolaczenie::Tryb::Utworz);
    TZapytanie q(p);
    q.Dodaj("PRAGMA trusted_schema");
    q.Otworz();
    EXPECT_EQ(q.Pole("trusted_schema").JakoInt(), 0);
    q.Wyczysc();
    q.Dodaj("PRAGMA journal_mode");
    q.Otworz();
    EXPECT_EQ(q.Pole("journal_mode").JakoTekst(), "delete");
    q.Wyczysc();
    q.Dodaj("PRAGMA mmap_size");
    q.Otworz();
    EXPECT_EQ(q.Pole("mmap_size").JakoInt(), 1 << 30);
}
