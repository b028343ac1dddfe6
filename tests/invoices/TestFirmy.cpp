/*
 * Tests the firm register. It covers the editor's checks and the keys SprawdzFirme derives, the
 * question about missing data, and searching a loaded list. It also covers the database calls for
 * saving, reading, listing, counting duplicates and deleting. Plain tests build TFirma records
 * with Firma, which fills the sort keys with KluczSortowania. The Firmy fixture always runs
 * SprawdzFirme first, because that fills the TZapisFirmy that ZapiszFirme then writes.
 */
#include "core/Baza.h"
#include "core/Teksty.h"
#include "invoices/Firmy.h"
#include "invoices/FirmyReguly.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace kredana;

namespace {

// The editor's checks, in their order: the first refusal wins.
TEST(FirmyReguly, SprawdzenieDanych) {
    // Checks run in the order name, NIP, ID number, PESEL. A blank name is refused even with
    // street and city given, and a bad NIP is reported even when the PESEL beside it is bad too.
    // The last case passes with a padded NIP and a lower-case ID number.
    struct Przypadek {
        TDaneFirmy dane;
        TBladFirmy blad;
    } przypadki[] = {
        {{"  ", " ", "ul. A", "B", "", "", ""}, TBladFirmy::PustaNazwa},
        {{"Abc", "", "", "", "123-456-78-9", "", ""}, TBladFirmy::NIP},
        {{"Abc", "", "", "", "123-456-78-9", "", "123"}, TBladFirmy::NIP},
        {{"Abc", "", "", "", "", "AB 123456", ""}, TBladFirmy::NrDowodu},
        {{"Abc", "", "", "", "", "", "1234567890"}, TBladFirmy::PESEL},
        {{"Abc", "", "", "", "000-000-00-00", "", ""}, TBladFirmy::NIP},
        {{"Abc", "", "", "", " 123-456-78-90 ", "abc 123456", "12345678901"}, TBladFirmy::Brak},
    };
    for (const auto& p : przypadki) {
        TZapisFirmy z;
        EXPECT_EQ(SprawdzFirme(p.dane, z), p.blad) << p.dane.NIP << "|" << p.dane.NrDowodu;
    }
    EXPECT_EQ(TekstBleduFirmy(TBladFirmy::NIP), "NIP jest nieprawidłowy.");

    TZapisFirmy z;
    ASSERT_EQ(SprawdzFirme({"Abc", "Def", "", "", " 123-456-78-90 ", "abc 123456", "12345678901"}, z),
              TBladFirmy::Brak);
    // The sort key is built from both name lines joined by a space.
    EXPECT_EQ(z.Nazwa00, KluczSortowania("Abc Def"));
    EXPECT_EQ(z.NIP, "123-456-78-90");
    // The digits of the trimmed NIP become its numeric key.
    EXPECT_EQ(z.NIP2, 1234567890);
    EXPECT_EQ(z.NrDowodu, "abc 123456"); // the edit itself makes capitals
    EXPECT_EQ(z.NrDowodu2, 656667123456);
    EXPECT_EQ(z.PESEL2, 12345678901);

    // A lone second line moves up.
    ASSERT_EQ(SprawdzFirme({"", " Def ", "", "", "", "", ""}, z), TBladFirmy::Brak);
    EXPECT_EQ(z.Nazwa1, "Def");
    EXPECT_EQ(z.Nazwa2, "");
}

TEST(FirmyReguly, PytanieOBrakach) {
    struct Przypadek {
        TZapisFirmy zapis;
        std::string pytanie;
    };
    // Each missing item goes on its own line, separated by ",\r\n", before the question. A record
    // with street, city and any document key gives an empty string.
    const std::string koniec = "\r\n\r\nCzy mimo to zapisać dane firmy ?";
    TZapisFirmy pelna;
    pelna.Ulica = "ul. A";
    pelna.Miasto = "B";
    // Here only the numeric key counts as the document, so setting NIP2 to 0 makes it missing.
    pelna.NIP2 = 1;
    TZapisFirmy bezDokumentu = pelna;
    bezDokumentu.NIP2 = 0;
    TZapisFirmy bezMiasta = pelna;
    bezMiasta.Miasto.clear();
    const Przypadek przypadki[] = {
        {pelna, ""},
        {bezDokumentu, "Nie podano:\r\nNIP lub Nr dowodu lub PESEL" + koniec},
        {bezMiasta, "Nie podano:\r\nNazwy miasta" + koniec},
        {TZapisFirmy{},
         "Nie podano:\r\nNazwy ulicy,\r\nNazwy miasta,\r\nNIP lub Nr dowodu lub PESEL" + koniec},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PytanieOBrakachFirmy(p.zapis), p.pytanie);
    }
}

// Builds a record as the loaded list holds it, with the same city key on every firm. A document's
// text, key and sort key are filled only when the text parses.
TFirma Firma(std::int32_t id, const std::string& nazwa, const std::string& ulica, const std::string& nip = "",
             const std::string& dowod = "", const std::string& pesel = "") {
    TFirma f;
    f.ID_Firmy = id;
    f.Nazwa1 = nazwa;
    f.Nazwa00 = KluczSortowania(nazwa);
    f.Ulica = ulica;
    f.Ulica00 = KluczSortowania(ulica);
    f.Miasto00 = KluczSortowania("Radom");
    const auto dokument = [](const std::string& t, bool (*parsuj)(std::string_view, std::int64_t&),
                             std::string& tekst, std::int64_t& klucz, std::string& k00) {
        if (!t.empty() && parsuj(t, klucz)) {
            tekst = t;
            k00 = KluczSortowania(t);
        }
    };
    dokument(nip, NIPZTekstu, f.NIP, f.NIP2, f.NIP00);
    dokument(dowod, NrDowoduZTekstu, f.NrDowodu, f.NrDowodu2, f.NrDowodu00);
    dokument(pesel, PESELZTekstu, f.PESEL, f.PESEL2, f.PESEL00);
    return f;
}

// The register's search over its list: which row the first match is.
TEST(FirmyReguly, Szukanie) {
    const std::vector<TFirma> lista = {
        Firma(1, "Alfa", "ul. Polna 1", "111-526-01-23"),
        Firma(2, "Beta", "ul. Kowalska 2"),
        Firma(3, "Gamma", "ul. Lipowa 3", "526-012-34-56", "KOW 123456"),
        Firma(4, "Delta", "ul. Leśna 4", "", "ABC 123456", "80010112345"),
        Firma(5, "Złoto", "ul. Szeroka 5"),
    };
    // Results are row indexes, or -1 for no match. "kow" and "KOW" both find row 1's street before
    // row 2's ID number, so case is ignored and the first row wins. "5260" finds row 2's NIP, not
    // row 0's, whose text has those digits only across a dash. "2" finds row 1's street number.
    // "radom" hits the shared city at row 0. "złoto" finds row 4, but "zloto" and "ół" find
    // nothing.
    const struct {
        const char* tekst;
        int wiersz;
    } przypadki[] = {
        {"kow", 1},       {"KOW", 1},        {"5260", 2},        {"5260123456", 2}, {"526-012-34-56", 2},
        {"abc123456", 3}, {"ABC 123456", 3}, {"80010112345", 3}, {"- - -", -1},     {"radom", 0},
        {"złoto", 4},     {"zloto", -1},     {"2", 1},           {"ół", -1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZnajdzFirme(lista, PrzygotujSzukanieFirmy(p.tekst)), p.wiersz) << p.tekst;
    }
    // The key of "1a" is 01 10: "ą" (11) sits in it only across the two
    // characters, at an odd offset, which is no match.
    const std::vector<TFirma> nieparzysta = {Firma(7, "1a", "")};
    ASSERT_EQ(nieparzysta[0].Nazwa00.find(KluczSortowania("ą")), 1u);
    EXPECT_EQ(ZnajdzFirme(nieparzysta, PrzygotujSzukanieFirmy("ą")), -1);
    EXPECT_EQ(ZnajdzFirme(nieparzysta, PrzygotujSzukanieFirmy("A")), 0);
}

// F3 goes to the next match after the selected row and round to it.
TEST(FirmyReguly, SzukanieNastepnej) {
    // Rows 1, 4 and 8 (counting from zero) match "kowal".
    std::vector<TFirma> lista;
    for (int i = 1; i <= 10; ++i) {
        const bool pasuje = i == 2 || i == 5 || i == 9;
        lista.push_back(Firma(i, (pasuje ? "Kowal " : "Nowak ") + std::to_string(i), ""));
    }
    const TSzukanieFirmy s = PrzygotujSzukanieFirmy("kowal");
    EXPECT_EQ(ZnajdzFirme(lista, s), 1);
    // The search starts after the selected row and wraps past the end: from 4 it finds 8, and from
    // 8 it wraps back to 1.
    EXPECT_EQ(ZnajdzNastepnaFirme(lista, s, 4), 8);
    EXPECT_EQ(ZnajdzNastepnaFirme(lista, s, 8), 1);
    EXPECT_EQ(ZnajdzNastepnaFirme(lista, s, 1), 4);
    const TSzukanieFirmy jedna = PrzygotujSzukanieFirmy("kowal 5");
    // With a single match, the search from that row wraps all the way round and returns the same
    // row.
    EXPECT_EQ(ZnajdzNastepnaFirme(lista, jedna, 4), 4);
    EXPECT_EQ(ZnajdzNastepnaFirme(lista, PrzygotujSzukanieFirmy("xyz"), 4), -1);
}

class Firmy : public testy::TestNowejBazy {
protected:
    // With id 0, ZapiszFirme inserts a row and sets id to its key, which is then returned.
    std::int32_t Zapisz(const TDaneFirmy& dane, std::int32_t id = 0) {
        TZapisFirmy z;
        EXPECT_EQ(SprawdzFirme(dane, z), TBladFirmy::Brak);
        EXPECT_EQ(ZapiszFirme(baza, id, z, komunikat), 0) << komunikat;
        return id;
    }
    std::int64_t Duplikaty(std::int32_t id, std::int64_t nip, std::int64_t dowod, std::int64_t pesel) {
        // The count starts at -1, so a call that never sets it shows up as a wrong count.
        std::int64_t ilosc = -1;
        EXPECT_EQ(PoliczFirmyZDokumentem(baza, id, nip, dowod, pesel, ilosc, komunikat), 0) << komunikat;
        return ilosc;
    }
};

// Insert, read back, change, duplicates (the firm's own row excluded), delete.
TEST_F(Firmy, ZapisOdczytDuplikatyUsuniecie) {
    // The first name line is blank and the second is filled; the second is moved up, as read back
    // below.
    const std::int32_t a = Zapisz({"", "Kowalski Jan", "ul. Polna 1", "Radom", "123-456-78-90", "", ""});
    const std::int32_t b = Zapisz({"Abc", "Def", "", "", "", "abc 123456", "12345678901"});
    ASSERT_GT(a, 0);
    ASSERT_GT(b, a);

    TDaneFirmy d;
    // WczytajFirme returns 1 for a row found and 0 for an id that does not exist.
    ASSERT_EQ(WczytajFirme(baza, a, d, komunikat), 1);
    EXPECT_EQ(d.Nazwa1, "Kowalski Jan");
    EXPECT_EQ(d.Nazwa2, "");
    EXPECT_EQ(d.NIP, "123-456-78-90");
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT NIP2 FROM Firmy WHERE ID_Firmy=" + std::to_string(a)),
              1234567890);
    // A firm saved without a NIP stores an empty NIP text.
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT NIP FROM Firmy WHERE ID_Firmy=" + std::to_string(b)), "");
    EXPECT_EQ(WczytajFirme(baza, 999, d, komunikat), 0);

    // The count leaves out the firm's own row and counts another firm that matches on any one
    // document key.
    EXPECT_EQ(Duplikaty(a, 1234567890, 0, 0), 0);                      // its own NIP
    EXPECT_EQ(Duplikaty(a, 1234567890, 0, 12345678901), 1);            // another's PESEL
    EXPECT_EQ(Duplikaty(0, 1234567890, 0, 0), 1);                      // a new firm
    EXPECT_EQ(Duplikaty(b, 1234567890, 656667123456, 99999999999), 1); // another's NIP

    // Saving with a nonzero id updates that row and leaves the id as given.
    EXPECT_EQ(Zapisz({"Kowalski Jan", "", "ul. Nowa 2", "Radom", "123-456-78-90", "", ""}, a), a);
    std::vector<TFirma> lista;
    ASSERT_EQ(WczytajFirmy(baza, lista, komunikat), 0);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].ID_Firmy, b); // AbcDef sorts first
    // The grid name joins the two name lines with a space.
    EXPECT_EQ(lista[0].NazwaSiatka, "Abc Def");
    EXPECT_EQ(lista[0].Nazwa00, KluczSortowania("AbcDef"));
    EXPECT_EQ(lista[0].NrDowodu00, KluczSortowania("abc 123456"));
    EXPECT_EQ(lista[1].Ulica, "ul. Nowa 2");
    EXPECT_EQ(lista[1].Ulica00, KluczSortowania("ul. Nowa 2"));

    ASSERT_EQ(UsunFirme(baza, a, komunikat), 0);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Firmy"), 1);
    baza.Zamknij();
    // A closed database returns -2.
    EXPECT_EQ(WczytajFirmy(baza, lista, komunikat), -2);
}

// A reload writes over the records already in the list: after a delete, the
// remaining firm lands on the deleted one's record with every field its own.
TEST_F(Firmy, PonowneWczytanieNadpisujeKazdePole) {
    const std::int32_t a = Zapisz({"", "Kowalski Jan", "ul. Polna 1", "Radom", "123-456-78-90", "", ""});
    // The second firm has more fields filled, so any stale value would show if the reload did not
    // overwrite it.
    const std::int32_t b = Zapisz({"Abc", "Def", "", "Łódź", "", "abc 123456", "12345678901"});
    std::vector<TFirma> lista;
    ASSERT_EQ(WczytajFirmy(baza, lista, komunikat), 0);
    ASSERT_EQ(lista.size(), 2u);
    ASSERT_EQ(lista[0].ID_Firmy, b);
    // The deleted firm was at row 0, so the firm that remains lands on its record.
    ASSERT_EQ(UsunFirme(baza, b, komunikat), 0);

    ASSERT_EQ(WczytajFirmy(baza, lista, komunikat), 0);
    std::vector<TFirma> swieza;
    ASSERT_EQ(WczytajFirmy(baza, swieza, komunikat), 0);
    ASSERT_EQ(lista.size(), 1u);
    ASSERT_EQ(swieza.size(), 1u);
    // Ties every field together, so one comparison covers them all.
    const auto pola = [](const TFirma& f) {
        return std::tie(f.ID_Firmy, f.Nazwa1, f.Nazwa2, f.Nazwa00, f.NazwaSiatka, f.Ulica, f.Ulica00,
                        f.Miasto, f.Miasto00, f.NIP, f.NIP2, f.NIP00, f.NrDowodu, f.NrDowodu2, f.NrDowodu00,
                        f.PESEL, f.PESEL2, f.PESEL00);
    };
    EXPECT_EQ(lista[0].ID_Firmy, a);
    EXPECT_EQ(lista[0].NazwaSiatka, "Kowalski Jan");
    EXPECT_EQ(lista[0].NrDowodu, "");
    EXPECT_TRUE(pola(lista[0]) == pola(swieza[0]));
}

// A failed write leaves nothing behind and reports the write failure.
TEST_F(Firmy, NieudanyZapisWycofany) {
    // The trigger aborts every INSERT, so the save fails after its checks have passed.
    baza.Polaczenie.Wykonaj("CREATE TRIGGER t BEFORE INSERT ON Firmy BEGIN SELECT RAISE(ABORT, 'x'); END");
    TZapisFirmy z;
    ASSERT_EQ(SprawdzFirme({"Abc", "", "", "", "", "", ""}, z), TBladFirmy::Brak);
    std::int32_t id = 0;
    EXPECT_EQ(ZapiszFirme(baza, id, z, komunikat), -1);
    // On failure the id is left as it was passed in.
    EXPECT_EQ(id, 0);
    EXPECT_NE(komunikat.find("Nie można zmienić danych w bazie."), std::string::npos);
    // The failed save leaves no transaction open and no row written.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Firmy"), 0);
}

} // namespace
