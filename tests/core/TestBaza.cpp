#include "core/Baza.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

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

// The cache of prepared statements: a statement given back is taken again for
// its text, one in use is never handed out twice (two queries on one text
// read their own rows), and a handle the cache does not hold is finalized.
TEST_F(Baza, PamiecZapytanPrzygotowanych) {
    Wstaw("a");
    Wstaw("b");
    TPolaczenie& p = baza.Polaczenie;
    const std::string sql = "SELECT Nazwa FROM T ORDER BY ID\n";
    sqlite3_stmt* pierwsze = p.Przygotuj(sql);
    sqlite3_stmt* drugie = p.Przygotuj(sql);
    EXPECT_NE(pierwsze, drugie);
    p.Zwolnij(pierwsze);
    EXPECT_EQ(p.Przygotuj(sql), pierwsze);
    p.Zwolnij(drugie);
    p.Zwolnij(pierwsze);
    EXPECT_EQ(p.Przygotuj(sql), pierwsze);
    EXPECT_EQ(p.Przygotuj(sql), drugie);
    p.Zwolnij(pierwsze);
    p.Zwolnij(drugie);
    p.Zwolnij(nullptr);

    // Two queries on one text at once, the outer one read after the inner
    // one ran to its end and was taken again.
    TZapytanie zewnetrzne(p);
    TZapytanie wewnetrzne(p);
    const auto otworz = [](TZapytanie& q, const char* nazwa) {
        q.Wyczysc();
        q.Dodaj("SELECT Nazwa, Kwota").Dodaj("FROM T").Dodaj("WHERE Nazwa>=:par_Nazwa").Dodaj("ORDER BY ID");
        q.Ustaw("par_Nazwa", nazwa);
        q.Otworz();
    };
    otworz(zewnetrzne, "a");
    std::vector<std::string> odczytane;
    for (; !zewnetrzne.Eof(); zewnetrzne.Nastepny()) {
        for (int i = 0; i < 2; ++i) {
            otworz(wewnetrzne, "b");
            ASSERT_FALSE(wewnetrzne.Eof());
            EXPECT_EQ(wewnetrzne.Pole("Nazwa").JakoTekst(), "b");
            wewnetrzne.Nastepny();
            EXPECT_TRUE(wewnetrzne.Eof());
        }
        odczytane.push_back(zewnetrzne.Pole("nazwa").JakoTekst());
    }
    EXPECT_EQ(odczytane, (std::vector<std::string>{"a", "b"}));

    // A statement prepared outside the cache is finalized when given back.
    sqlite3_stmt* obce = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(p.Uchwyt(), "SELECT 1", -1, &obce, nullptr), SQLITE_OK);
    p.Zwolnij(obce);
    for (sqlite3_stmt* s = sqlite3_next_stmt(p.Uchwyt(), nullptr); s != nullptr;
         s = sqlite3_next_stmt(p.Uchwyt(), s)) {
        EXPECT_NE(s, obce);
    }
}

// Parameters and columns belong to the statement of the moment: a value set
// for an earlier statement is neither bound nor called unknown in the next,
// and a column is found by name in the statement that is open.
TEST_F(Baza, ParametryIPolaKolejnychZapytan) {
    Wstaw("a");
    auto& q = baza.Zapytanie;
    q.Wyczysc();
    q.Dodaj("SELECT :par_A AS X, :par_B AS Y, :par_C AS Z");
    q.Ustaw("par_A", "długi tekst, dłuższy niż bufor krótkiego napisu");
    q.Ustaw(":par_B", 2);
    q.Ustaw("par_C", 2.5);
    q.Ustaw("par_B", 3); // set again: the last value
    q.Otworz();
    EXPECT_EQ(q.Pole("x").JakoTekst(), "długi tekst, dłuższy niż bufor krótkiego napisu");
    EXPECT_EQ(q.Pole("Y").JakoInt(), 3);
    EXPECT_EQ(q.Pole("Z").JakoDouble(), 2.5);
    EXPECT_EQ(q.Pole(q.NumerPola("Z")).JakoDouble(), 2.5);

    q.Wyczysc();
    q.Dodaj("SELECT :par_B AS Z, :par_A AS X");
    q.Ustaw("par_B", "b");
    q.UstawNull("par_A");
    q.Otworz();
    EXPECT_EQ(q.NumerPola("Z"), 0);
    EXPECT_EQ(q.Pole("Z").JakoTekst(), "b");
    EXPECT_TRUE(q.Pole("X").CzyNull());
    EXPECT_FALSE(q.CzyJestPole("Y"));

    struct Przypadek {
        std::vector<const char*> ustawione;
        const char* blad;
    } przypadki[] = {
        {{}, "Brak wartości parametru :par_A"},
        {{"par_B"}, "Brak wartości parametru :par_A"},
        {{"par_A", "par_Z", "par_B"}, "Nieznany parametr :par_B"},
        {{":par_A", "par_Inny"}, "Nieznany parametr :par_Inny"},
    };
    for (const auto& p : przypadki) {
        q.Wyczysc();
        q.Dodaj("SELECT Nazwa FROM T WHERE Nazwa=:par_A OR Nazwa=:par_A || 'x'");
        for (const char* nazwa : p.ustawione) {
            q.Ustaw(nazwa, "a");
        }
        try {
            q.Otworz();
            ADD_FAILURE() << p.blad;
        } catch (const BladBazy& e) {
            EXPECT_EQ(std::string(e.what()), p.blad);
        }
        EXPECT_TRUE(q.Eof());
        EXPECT_FALSE(q.CzyJestPole("Nazwa"));
    }
    q.Wyczysc();
    q.Dodaj("SELECT Nazwa FROM T WHERE Nazwa=:par_A OR Nazwa=:par_A || 'x'");
    q.Ustaw("par_A", "a");
    q.Otworz();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Pole("Nazwa").JakoTekst(), "a");
}

// A damaged connection refuses a write whose statement it had prepared before
// the damage, and still reads.
TEST_F(Baza, UszkodzonaOdmawiaZapisuZPamieci) {
    Wstaw("a");
    EXPECT_THROW(baza.Polaczenie.Rzuc("uszkodzona", SQLITE_CORRUPT), BladBazy);
    ASSERT_TRUE(baza.Polaczenie.CzyUszkodzona());
    EXPECT_THROW(Wstaw("b"), BladBazy);
    EXPECT_EQ(Ilosc(), 1);
}

// The connection closed with a query standing on a row: the query lets its
// statement go without touching the closed connection, and after the file is
// opened again both the query and the cache work.
TEST_F(Baza, ZamknieciePolaczeniaZOtwartymZapytaniem) {
    Wstaw("a");
    TZapytanie q(baza.Polaczenie);
    q.Dodaj("SELECT Nazwa FROM T");
    q.Otworz();
    ASSERT_FALSE(q.Eof());
    baza.Polaczenie.Zamknij();
    q.Wyczysc();
    EXPECT_THROW(q.Dodaj("SELECT Nazwa FROM T").Otworz(), BladBazy);
    baza.Polaczenie.Otworz(folder / "t.dpl");
    q.Otworz();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.Pole("Nazwa").JakoTekst(), "a");
    EXPECT_EQ(Ilosc(), 1);
}

// A statement held by a query while its connection is closed, and opened
// again or not, is finalized once, when the query gives it back; the
// reopened connection prepares the same text afresh.
TEST_F(Baza, ZapytanieZwalniaPoZamknieciuPolaczenia) {
    Wstaw("a");
    for (const bool ponownie : {true, false}) {
        SCOPED_TRACE(ponownie ? "otwarte ponownie" : "zamkniete");
        TZapytanie q(baza.Polaczenie);
        TZapytanie inne(baza.Polaczenie);
        q.Dodaj("SELECT Nazwa FROM T");
        q.Otworz();
        inne.Dodaj("SELECT Kwota FROM T");
        inne.Otworz();
        inne.Zamknij(); // given back before the close: finalized with the cache
        baza.Polaczenie.Zamknij();
        if (ponownie) {
            baza.Polaczenie.Otworz(folder / "t.dpl");
        }
        q.Zamknij();
        q.Zamknij();
        if (ponownie) {
            q.Otworz();
            ASSERT_FALSE(q.Eof());
            EXPECT_EQ(q.Pole("Nazwa").JakoTekst(), "a");
            EXPECT_EQ(Ilosc(), 1);
        } else {
            baza.Polaczenie.Otworz(folder / "t.dpl");
        }
    }
}

// The columns kept with a statement of the cache follow the schema: a table
// given a new column is read with it by the same text.
TEST_F(Baza, KolumnyPoZmianieSchematu) {
    Wstaw("a");
    auto& q = baza.Zapytanie;
    const auto otworz = [&q] {
        q.Wyczysc();
        q.Dodaj("SELECT * FROM T");
        q.Otworz();
    };
    otworz();
    EXPECT_EQ(q.NumerPola("Kwota"), 2);
    EXPECT_FALSE(q.CzyJestPole("Nowa"));
    q.Wyczysc();
    baza.Polaczenie.Wykonaj("ALTER TABLE T ADD COLUMN Nowa TEXT DEFAULT 'n'");
    otworz();
    ASSERT_TRUE(q.CzyJestPole("nowa"));
    EXPECT_EQ(q.Pole("Nowa").JakoTekst(), "n");
    EXPECT_EQ(q.NumerPola("Kwota"), 2);
}
