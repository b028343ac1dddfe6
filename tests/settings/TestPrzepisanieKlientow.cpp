/*
 * Tests reading clients from an older program's database file and writing them into the current
 * database. OdczytajStarychKlientow checks which settings table and version marker the file has,
 * converts and validates each client row, drops duplicates by card or PESEL key, and counts
 * unsound rows in Pominiete. ZapiszStarychKlientow then inserts those whose keys the database
 * lacks inside one transaction, calling a reload callback before it ends. The old files are built
 * with TStaraBaza, whose scope must end before a read. A separate test checks the old text coding
 * byte by byte.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "settings/PrzepisanieKlientow.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/StaraBaza.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace kredana;
using testy::TStaraBaza;

namespace {

// Whole file read through the stream buffer, for byte-for-byte comparisons.
std::string Bajty(const std::filesystem::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

class TestPrzepisanieKlientow : public testy::TestNowejBazy {
protected:
    // Every test of the fixture writes and reads this one path in its temporary folder.
    std::filesystem::path Plik() const { return folder / "Stara Kredana.dpl"; }
    TOdczytStarejBazy Odczytaj() { return OdczytajStarychKlientow(Plik(), klienci); }

    // Output of the last read; tests that read more than once reset it first.
    TStarzyKlienci klienci;
};

TEST(TestKodowaniaStarego, KazdySiedemnastyZnakBezZmian) {
    const std::string tekst(40, 'a');
    std::string zakodowany, odkodowany;
    KodujTekstStary(tekst, kKluczKodowaniaStary, true, zakodowany);
    ASSERT_EQ(zakodowany.size(), tekst.size());
    // Positions count from 1; every seventeenth position (17 and 34 of the 40) keeps its byte, and
    // the rest add the key byte at position i mod 17.
    for (std::size_t i = 1; i <= tekst.size(); ++i) {
        const unsigned przesuniecie =
            i % 17 == 0 ? 0U : static_cast<unsigned char>(kKluczKodowaniaStary[i % 17 - 1]);
        EXPECT_EQ(static_cast<unsigned char>(zakodowany[i - 1]), ('a' + przesuniecie) % 256) << i;
    }
    KodujTekstStary(zakodowany, kKluczKodowaniaStary, false, odkodowany);
    EXPECT_EQ(odkodowany, tekst);
    // Bytes wrap modulo 256 both ways.
    KodujTekstStary("\xFF\x01", "\x02\x05", true, zakodowany);
    EXPECT_EQ(zakodowany, std::string("\x01\x01", 2));
    KodujTekstStary(zakodowany, "\x02\x05", false, odkodowany);
    EXPECT_EQ(odkodowany, "\xFF\x01");
}

// Which settings table the file lists first and what its marker says decide
// whether the file is read and whether the phone is copied.
TEST_F(TestPrzepisanieKlientow, RozpoznanieWersji) {
    using W = TOdczytStarejBazy::Wynik;
    // Per case: how the file's settings are built, whether its client table has a phone column,
    // and the expected result, message and copied phone.
    struct Przypadek {
        const char* opis;
        std::function<void(TStaraBaza&)> ustawienia;
        bool telefon;
        W wynik;
        std::string komunikat;
        std::string telefonKlienta;
    };
    const Przypadek przypadki[] = {
        {"01.03", [](TStaraBaza& b) { b.Ustawienia({"Kredana v01.03"}); }, false, W::Odczytano, "", ""},
        {"01.04", [](TStaraBaza& b) { b.Ustawienia({"v01.04 2009"}); }, false, W::Odczytano, "", ""},
        {"01.05", [](TStaraBaza& b) { b.Ustawienia({"01.05"}); }, true, W::Odczytano, "", "600 100 200"},
        {"tabela 1", [](TStaraBaza& b) { b.Ustawienia1(); }, true, W::Odczytano, "", "600 100 200"},
        {"pierwsza tabela 1",
         [](TStaraBaza& b) {
             // Created first, this table decides the reading even though a settings row marked
             // 01.09 follows.
             b.Ustawienia1();
             b.Ustawienia({"01.09"});
         },
         true, W::Odczytano, "", "600 100 200"},
        {"01.06", [](TStaraBaza& b) { b.Ustawienia({"01.06"}); }, true, W::Ostrzezenie,
         kKomunikatNieobslugiwanaWersja, ""},
        {"bez wiersza", [](TStaraBaza& b) { b.Ustawienia({}); }, true, W::Ostrzezenie,
         kKomunikatNieczytelneUstawienia, ""},
        {"dwa wiersze",
         [](TStaraBaza& b) {
             b.Ustawienia({"01.05", "01.05"});
         },
         true, W::Ostrzezenie, kKomunikatNieczytelneUstawienia, ""},
        {"bez ustawień", [](TStaraBaza&) {}, true, W::Ostrzezenie, kKomunikatToNieJestBaza, ""},
        {"widok zamiast tabeli",
         [](TStaraBaza& b) { b.Sql("CREATE VIEW MAINSQLSETTINGS1 AS SELECT 1 AS SET1"); }, true,
         W::Ostrzezenie, kKomunikatToNieJestBaza, ""},
        {"01.05 bez kolumny telefonu", [](TStaraBaza& b) { b.Ustawienia({"01.05"}); }, false, W::Blad,
         kKomunikatBladStarejBazy, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from a new file.
        std::filesystem::remove(Plik());
        {
            TStaraBaza stara(Plik());
            p.ustawienia(stara);
            // The phone column, when present, holds spaces around the number; the expected phone
            // shows them trimmed.
            stara.Klienci(p.telefon,
                          {std::string("('Nowak','Jan','Polna 1','Radom','ABC123456',NULL,NULL,NULL,0,"
                                       "NULL") +
                           (p.telefon ? ",' 600 100 200 ')" : ")")});
        }
        klienci = {};
        const TOdczytStarejBazy wynik = Odczytaj();
        EXPECT_EQ(wynik.Rodzaj, p.wynik);
        EXPECT_EQ(wynik.Komunikat, p.komunikat);
        if (p.wynik == W::Odczytano) {
            ASSERT_EQ(klienci.Klienci.size(), 1U);
            EXPECT_EQ(klienci.Klienci[0].Telefon, p.telefonKlienta);
            // Telefon00 is filled exactly when a phone was copied.
            EXPECT_EQ(klienci.Klienci[0].Telefon00.empty(), p.telefonKlienta.empty());
        } else {
            EXPECT_TRUE(klienci.Klienci.empty());
        }
    }
}

// Files that are no database, or have no real client table, are errors of
// the read (logged under the reading tag); nothing is collected.
TEST_F(TestPrzepisanieKlientow, PlikNieczytelny) {
    // Plain text is no database and gives the read-error message.
    folder.ZapiszPlik("Stara Kredana.dpl", "To jest zwykły plik tekstowy, nie baza danych.\r\n");
    EXPECT_EQ(Odczytaj().Komunikat, kKomunikatBladStarejBazy);
    {
        std::filesystem::remove(Plik());
        TStaraBaza stara(Plik());
        stara.Ustawienia1();
        // The client table is a view here, so the read fails.
        stara.Sql("CREATE VIEW klienci AS SELECT 'a' AS Nazwisko");
    }
    EXPECT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Blad);
    EXPECT_TRUE(klienci.Klienci.empty());
    EXPECT_NE(folder.CzytajPlik("Error.log").find("SpeedButtonPrzepisanieKlientowClick 1"),
              std::string::npos);
}

TEST_F(TestPrzepisanieKlientow, Odwzorowanie) {
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia({"01.05"});
        stara.Klienci(
            true,
            {
                // Texts trimmed and converted from code page 1250; card and PESEL
                // keys; Uwaga 3: comment with its description and no contracts.
                "('  \x8Cwi\xEAty ', ' Jan', 'ul. Polna 1', 'Radom', ' abc 123456 ', '85010112345', 'Anna', "
                "0.5, 3, ' sprawdzi\xE6 ', '600')",
                // A card of another form and a short PESEL are not copied; Uwaga 2
                // alone keeps no comment; rate 0 is 0 %.
                "('Nowak', 'Ewa', NULL, '   ', 'AB1234567', '123', NULL, 0, 2, 'nie kopiowany', NULL)",
                // A negative rate, and a NULL rate, mean no rate of the client's own;
                // Uwaga 1 with no description; a number stored in a text column.
                "('Lis', 'Adam', NULL, NULL, NULL, 85010112346, NULL, -1, 1, NULL, NULL)",
                "('Kot', 'Ola', NULL, NULL, NULL, NULL, NULL, NULL, '2', NULL, NULL)",
            });
    }
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    ASSERT_EQ(klienci.Klienci.size(), 4U);
    EXPECT_EQ(klienci.Pominiete, 0);
    const auto& a = klienci.Klienci[0];
    EXPECT_EQ(a.Nazwisko, "Święty");
    EXPECT_EQ(a.Nazwisko00, KluczSortowania("Święty"));
    EXPECT_EQ(a.Imie, "Jan");
    EXPECT_EQ(a.Ulica, "ul. Polna 1");
    // The card number is trimmed but keeps its case and inner space; its sort key is built from
    // the number without the space.
    EXPECT_EQ(a.NrDowodu, "abc 123456");
    // The card's numeric key, compared as given; a card that does not fit this form gets 0 and no
    // sort key.
    EXPECT_EQ(a.NrDowodu2, 656667123456);
    EXPECT_EQ(a.NrDowodu00, KluczSortowania("abc123456"));
    EXPECT_EQ(a.PESEL, "85010112345");
    EXPECT_EQ(a.PESEL2, 85010112345);
    EXPECT_EQ(a.Upowazniony00, KluczSortowania("Anna"));
    // The rate is stored scaled by a million: 0.5 becomes 500000, and 0.25 in another test becomes
    // 250000.
    EXPECT_EQ(a.OprocentowanieZa1Dzien, 500000);
    EXPECT_TRUE(a.Komentarz);
    EXPECT_EQ(a.KomentarzOpis, "sprawdzić");
    EXPECT_EQ(a.KomentarzOpis00, KluczSortowania("sprawdzić"));
    // Uwaga 3 sets both the comment flag and the ban on contracts.
    EXPECT_TRUE(a.NieZawieracUmow);
    EXPECT_EQ(a.Telefon, "600");
    EXPECT_TRUE(a.NIP.empty());
    EXPECT_EQ(a.NIP2, 0);

    const auto& b = klienci.Klienci[1];
    // AB1234567 and the three-digit PESEL are left out, with their numeric keys at 0 and their
    // sort keys empty.
    EXPECT_EQ(b.NrDowodu, "");
    EXPECT_EQ(b.NrDowodu2, 0);
    EXPECT_EQ(b.NrDowodu00, "");
    EXPECT_EQ(b.PESEL, "");
    EXPECT_EQ(b.PESEL2, 0);
    // A city of spaces trims to empty, and its sort key is empty too.
    EXPECT_EQ(b.Miasto, "");
    EXPECT_EQ(b.Miasto00, "");
    // Rate 0 stays 0, unlike a missing rate, which becomes -1.
    EXPECT_EQ(b.OprocentowanieZa1Dzien, 0);
    EXPECT_FALSE(b.Komentarz);
    EXPECT_EQ(b.KomentarzOpis, "");
    // Uwaga 2 bans contracts without setting the comment flag.
    EXPECT_TRUE(b.NieZawieracUmow);

    const auto& c = klienci.Klienci[2];
    // A PESEL stored as a number is read as its digits.
    EXPECT_EQ(c.PESEL2, 85010112346);
    // -1 marks no rate of the client's own, both for the negative rate here and for NULL in the
    // next row.
    EXPECT_EQ(c.OprocentowanieZa1Dzien, -1);
    EXPECT_TRUE(c.Komentarz);
    EXPECT_EQ(c.KomentarzOpis, "");
    EXPECT_EQ(c.KomentarzOpis00, "");
    // Uwaga 1 sets the comment flag but not the contract ban.
    EXPECT_FALSE(c.NieZawieracUmow);

    EXPECT_EQ(klienci.Klienci[3].OprocentowanieZa1Dzien, -1);
    // Uwaga given as the text '2' is read as the number 2.
    EXPECT_TRUE(klienci.Klienci[3].NieZawieracUmow);
}

// Every unsound row is skipped and counted; the sound rows around it stay,
// and a text of exactly 255 characters is sound.
TEST_F(TestPrzepisanieKlientow, NieprawidloweWiersze) {
    // Limit case: 255 characters pass, 256 do not.
    const std::string dlugi255(255, 'x');
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia({"01.04"});
        stara.Klienci(false, {
                                 "('A', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL)",
                                 "(X'4142', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL)",
                                 "('B', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 'dwa', NULL)",
                                 "('C', 'Jan', NULL, NULL, NULL, NULL, NULL, 'pół', 0, NULL)",
                                 "('D', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 0.5, NULL)",
                                 "('E', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 0, '" + dlugi255 + "y')",
                                 "('F', 'J' || char(9) || 'an', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL)",
                                 "('G', 'Jan', NULL, NULL, NULL, NULL, NULL, X'00', 0, NULL)",
                                 "('H', 'Jan', NULL, NULL, NULL, NULL, NULL, NULL, 1, '" + dlugi255 + "')",
                                 "('I', 'Jan', NULL, NULL, NULL, NULL, NULL, '0.25', ' 3 ', NULL)",
                             });
    }
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    std::string nazwiska;
    for (const auto& k : klienci.Klienci) {
        nazwiska += k.Nazwisko;
    }
    EXPECT_EQ(nazwiska, "AHI");
    EXPECT_EQ(klienci.Pominiete, 7);
    EXPECT_EQ(klienci.Klienci[1].KomentarzOpis, dlugi255);
    EXPECT_EQ(klienci.Klienci[2].OprocentowanieZa1Dzien, 250000);
    EXPECT_TRUE(klienci.Klienci[2].NieZawieracUmow);
    // The count of skipped rows is appended after a blank line only when it is not 0.
    EXPECT_EQ(KomunikatPrzepisania(7), "Dane klientów zostały przepisane pomyślnie do nowej bazy danych."
                                       "\r\n\r\nPominięto nieprawidłowych wierszy: 7");
    EXPECT_EQ(KomunikatPrzepisania(0), "Dane klientów zostały przepisane pomyślnie do nowej bazy danych.");
}

// The first of the rows sharing a card or PESEL key, in the file's order,
// survives; rows without a key are always kept.
TEST_F(TestPrzepisanieKlientow, PowtorzoneDokumenty) {
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia1();
        stara.Klienci(true,
                      {
                          "('A', 'x', NULL, NULL, 'ABC123456', NULL, NULL, NULL, 0, NULL, NULL)",
                          "('B', 'x', NULL, NULL, 'abc 123456', '85010112345', NULL, NULL, 0, NULL, NULL)",
                          "('C', 'x', NULL, NULL, 'ABD123456', '85010112345', NULL, NULL, 0, NULL, NULL)",
                          "('D', 'x', NULL, NULL, 'ABE123456', '85010112345', NULL, NULL, 0, NULL, NULL)",
                          "('E', 'x', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL)",
                          "('E', 'x', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL)",
                      });
    }
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    std::string nazwiska;
    for (const auto& k : klienci.Klienci) {
        nazwiska += k.Nazwisko;
    }
    // B shares A's card key once spaces and case are dropped, and D shares C's PESEL, so both go;
    // the two E rows have no key and both stay.
    EXPECT_EQ(nazwiska, "ACEE");
    // Duplicates are dropped without counting as unsound rows.
    EXPECT_EQ(klienci.Pominiete, 0);
}

// The file and a journal beside it keep their bytes: a read leaves them as
// they were, and a file whose journal would need rolling back is refused.
TEST_F(TestPrzepisanieKlientow, PlikIDziennikBezZmian) {
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia({"01.05"});
        stara.Klienci(true, {"('A', 'x', NULL, NULL, 'ABC123456', NULL, NULL, 0.5, 0, NULL, '1')"});
    }
    const std::string przed = Bajty(Plik());
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    EXPECT_EQ(Bajty(Plik()), przed);

    // A copy taken while a transaction was half-written: its journal is hot.
    const auto kopia = folder / "Kopia Kredana.dpl";
    {
        TStaraBaza stara(Plik());
        // A one-page cache makes SQLite spill changed pages into the database file before commit,
        // so the journal is needed to undo them.
        stara.Sql("PRAGMA cache_size=1");
        stara.Sql("BEGIN");
        stara.Sql("UPDATE klienci SET Nazwisko = 'Zmieniony'");
        // About 2000 rows of 400 hex characters each overflow the cache and force the spill.
        stara.Sql(
            "CREATE TABLE duza AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
            "SELECT i, hex(randomblob(200)) AS t FROM n");
        // File and journal are copied while the transaction is open, giving a pair whose journal
        // is hot.
        std::filesystem::copy_file(Plik(), kopia);
        std::filesystem::copy_file(Plik().string() + "-journal", kopia.string() + "-journal");
        // The source file is restored; only the copy keeps the hot journal.
        stara.Sql("ROLLBACK");
    }
    const std::string plikPrzed = Bajty(kopia);
    const std::string dziennikPrzed = Bajty(kopia.string() + "-journal");
    // Checks that the journal was really copied with content.
    ASSERT_FALSE(dziennikPrzed.empty());
    klienci = {};
    const TOdczytStarejBazy wynik = OdczytajStarychKlientow(kopia, klienci);
    // Reading such a copy is refused instead of rolling the journal back, so neither file changes.
    EXPECT_EQ(wynik.Rodzaj, TOdczytStarejBazy::Wynik::Blad);
    EXPECT_EQ(wynik.Komunikat, kKomunikatBladStarejBazy);
    EXPECT_TRUE(klienci.Klienci.empty());
    EXPECT_EQ(Bajty(kopia), plikPrzed);
    EXPECT_EQ(Bajty(kopia.string() + "-journal"), dziennikPrzed);
}

// Each row of a query as the texts of its first kolumn columns.
std::vector<std::vector<std::string>> Wiersze(TBaza& baza, const std::string& sql, int kolumn) {
    std::vector<std::vector<std::string>> wynik;
    TZapytanie q(baza.Polaczenie);
    q.Dodaj(sql);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        auto& w = wynik.emplace_back();
        for (int i = 0; i < kolumn; ++i) {
            w.push_back(q.Pole(i).JakoTekst());
        }
    }
    return wynik;
}

// Clients whose card or PESEL key the database holds stay out; the others
// are written with their code-page copies and keys, in the file's order.
TEST_F(TestPrzepisanieKlientow, ZapisPomijaIstniejacych) {
    // The database already holds card ABC123456 and PESEL 85010112345, each on its own client.
    baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, NrDowodu, NrDowodu2, PESEL, PESEL2) VALUES "
                            "('Jest', 'x', 'ABC123456', 656667123456, '', 0),"
                            "('Jest', 'y', '', 0, '85010112345', 85010112345)");
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia1();
        stara.Klienci(true,
                      {
                          "('A', 'x', NULL, NULL, 'ABC 123456', NULL, NULL, NULL, 0, NULL, NULL)",
                          "('\x8C' || 'B', 'x', NULL, NULL, NULL, NULL, NULL, 0.5, 1, 'op', '12')",
                          "('C', 'x', NULL, NULL, 'XYZ123456', '85010112345', NULL, NULL, 0, NULL, NULL)",
                          "('D', 'x', NULL, NULL, 'XYZ123457', NULL, NULL, NULL, 2, NULL, NULL)",
                      });
    }
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    int zapisani = -1;
    // The lists are read again inside the transaction, the new rows in it.
    std::vector<std::int64_t> przeladowania;
    // Reload callback: checks that it runs inside the open transaction and records the client
    // count it sees.
    const auto przeladuj = [&] {
        EXPECT_TRUE(baza.Polaczenie.CzyTransakcja());
        przeladowania.push_back(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Klienci"));
        return true;
    };
    ASSERT_EQ(ZapiszStarychKlientow(baza, klienci, przeladuj, zapisani, komunikat), 0) << komunikat;
    // A matches the stored card and C the stored PESEL, so only B and D are written.
    EXPECT_EQ(zapisani, 2);
    // Called once, it sees the 2 existing rows plus the 2 new ones, 4 in all.
    EXPECT_EQ(przeladowania, std::vector<std::int64_t>{4});
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    // The other document is not written: its three columns keep their default.
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(1) FROM Klienci WHERE Nazwisko <> 'Jest' AND "
                                             "InnyDokument IS NULL AND InnyDokumentANSI IS NULL AND "
                                             "InnyDokument00 IS NULL"),
              2);
    const auto w = Wiersze(baza,
                           "SELECT Nazwisko, NazwiskoANSI, Nazwisko00, NrDowodu2, OprocentowanieZa1Dzien, "
                           "Komentarz, KomentarzOpisANSI, Telefon, NieZawieracUmow "
                           "FROM Klienci WHERE Nazwisko <> 'Jest' ORDER BY ID_Klienta",
                           9);
    ASSERT_EQ(w.size(), 2U);
    // B's row: the surname in the current coding, the original bytes in NazwiskoANSI, its sort
    // key, no card key, rate 500000, comment flag 1 from Uwaga 1, the description, the phone, and
    // no contract ban.
    EXPECT_EQ(w[0], (std::vector<std::string>{"ŚB",
                                              "\x8C"
                                              "B",
                                              KluczSortowania("ŚB"), "0", "500000", "1", "op", "12", "0"}));
    EXPECT_EQ(w[1][0], "D");
    EXPECT_EQ(w[1][3], "888990123457");
    // Uwaga 2 is written as the contract ban.
    EXPECT_EQ(w[1][8], "1");

    // Everything already there: a success that writes nothing.
    TStarzyKlienci znowu;
    ASSERT_EQ(OdczytajStarychKlientow(Plik(), znowu).Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    znowu.Klienci.erase(znowu.Klienci.begin() + 1); // the client without a key would be copied again
    // A, C and D all match the database now, so nothing is written, yet the callback still runs
    // once and again sees 4.
    ASSERT_EQ(ZapiszStarychKlientow(baza, znowu, przeladuj, zapisani, komunikat), 0);
    EXPECT_EQ(zapisani, 0);
    EXPECT_EQ(przeladowania, (std::vector<std::int64_t>{4, 4}));
}

// A failing insert rolls every insert back, is logged under the writing tag
// and gives the message that ends the program.
TEST_F(TestPrzepisanieKlientow, BladZapisuWycofuje) {
    // A temporary trigger aborts any insert of a client named Zły.
    baza.Polaczenie.Wykonaj("CREATE TEMP TRIGGER blad BEFORE INSERT ON Klienci WHEN NEW.Nazwisko = 'Zły' "
                            "BEGIN SELECT RAISE(ABORT, 'wymuszony'); END");
    {
        TStaraBaza stara(Plik());
        stara.Ustawienia1();
        stara.Klienci(true, {"('Dobry', 'x', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL)",
                             "('Z\xB3y', 'x', NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL)"});
    }
    ASSERT_EQ(Odczytaj().Rodzaj, TOdczytStarejBazy::Wynik::Odczytano);
    int zapisani = -1;
    // No reload callback is passed; the insert of the second row aborts.
    EXPECT_EQ(ZapiszStarychKlientow(baza, klienci, {}, zapisani, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladZapisuKlientow);
    // Zero written: the first client's insert is rolled back too.
    EXPECT_EQ(zapisani, 0);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_TRUE(Wiersze(baza, "SELECT Nazwisko FROM Klienci", 1).empty());
    const std::string log = folder.CzytajPlik("Error.log");
    EXPECT_NE(log.find("SpeedButtonPrzepisanieKlientowClick 2"), std::string::npos);
    // The failing statement's text appears in the log.
    EXPECT_NE(log.find("INSERT INTO Klienci"), std::string::npos);
}

} // namespace
