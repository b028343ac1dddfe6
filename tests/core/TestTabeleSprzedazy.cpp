/*
 * Tests the row functions for the SprzedazCzesciowa and SprzedazKonfiskata tables on a fresh
 * database. Records with optional fields decide which columns an insert or change names. Changes
 * and deletions pick their rows through condition records written with designated initializers.
 * The Kolumna, Przedmiot and Ile helpers read results back through their own queries.
 */
#include "core/Baza.h"
#include "core/TabelaSprzedazyCzesciowej.h"
#include "core/TabelaSprzedazyKonfiskaty.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace kredana;

namespace {

class TabeleSprzedazy : public testy::TestNowejBazy {
protected:
    // One column of one row as text ("NULL" for NULL).
    std::string Kolumna(const std::string& tabela, const std::string& kolumna, const std::string& warunek) {
        TZapytanie z(baza.Polaczenie);
        z.Dodaj("SELECT " + kolumna + " AS K FROM " + tabela + " WHERE " + warunek);
        z.Otworz();
        // A missing row is recorded as a test failure but still returns "NULL", so the caller goes
        // on. The condition is pasted into the SQL, so it can also carry an ORDER BY.
        EXPECT_FALSE(z.Eof()) << tabela << " " << warunek;
        return z.Eof() || z.Pole("K").CzyNull() ? std::string("NULL") : z.Pole("K").JakoTekst();
    }
    std::string Przedmiot(std::int32_t id, const std::string& kolumna) {
        return Kolumna("SprzedazCzesciowa", kolumna, "ID_SprzedazCzesciowa=" + std::to_string(id));
    }
    // The default condition "1" counts every row. COUNT always returns one row, so stoll gets a
    // number.
    std::int64_t Ile(const std::string& tabela, const std::string& warunek = "1") {
        return std::stoll(Kolumna(tabela, "COUNT(*)", warunek));
    }
    // baza belongs to the base fixture, which is built before this member, so the reference is
    // bound to a live query.
    TZapytanie& q = baza.Zapytanie;
};

// An insert names only the fields set: the others keep the table's defaults;
// a text set to kNull is NULL, one set to "" stays "".
TEST_F(TabeleSprzedazy, WstawienieNazywaTylkoUstawionePola) {
    TWierszSprzedazyCzesciowej w;
    w.ID_Umowy = 4;
    w.Przedmiot = "Pierścionek";
    // kNull is stored as NULL, while an empty std::string is stored as an empty text.
    w.PrzedmiotParagonFiskalny = kNull;
    w.StatusOpis = std::string();
    w.Status = TStatusPrzedmiotu::Wystawa;
    const std::int32_t id = DodajWierszSprzedazyCzesciowej(q, w);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Przedmiot(id, "ID_Umowy"), "4");
    EXPECT_EQ(Przedmiot(id, "Przedmiot"), "Pierścionek");
    EXPECT_EQ(Przedmiot(id, "PrzedmiotParagonFiskalny"), "NULL");
    EXPECT_EQ(Przedmiot(id, "StatusOpis"), "");
    // Status is stored as the number StatusPrzedmiotuDoBazy gives, not as the enum itself.
    EXPECT_EQ(Przedmiot(id, "Status"), std::to_string(StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::Wystawa)));
    // Unset numeric columns keep the table default -1, except KwotaNabycia, whose default is 0.
    for (const char* kolumna : {"Masa", "Proba", "KwotaSprzedazy", "DataSprzedazy"}) {
        EXPECT_EQ(Przedmiot(id, kolumna), "-1") << kolumna;
    }
    EXPECT_EQ(Przedmiot(id, "KwotaNabycia"), "0");

    TWierszSprzedazyKonfiskaty k;
    k.ID_Umowy = 4;
    k.Typ = TTypSprzedazy::ZamkniecieCzesciowe;
    k.DataOD = 45000;
    DodajWierszSprzedazyKonfiskaty(q, k);
    // The unset ID_Zdarzenia and ID_SprzedazCzesciowa default to 0, and the unset DataDO to -1.
    EXPECT_EQ(Kolumna("SprzedazKonfiskata", "ID_Zdarzenia || '/' || ID_SprzedazCzesciowa || '/' || DataDO",
                      "ID_Umowy=4"),
              "0/0/-1");
}

// A change sets only the fields set, on the rows its condition picks.
TEST_F(TabeleSprzedazy, ZmianaIUsuniecieWedlugWarunku) {
    std::int32_t id[4];
    const TStatusPrzedmiotu statusy[] = {TStatusPrzedmiotu::Sejf, TStatusPrzedmiotu::Wystawa,
                                         TStatusPrzedmiotu::SprzedazVATMarza, TStatusPrzedmiotu::Sejf};
    for (int i = 0; i < 4; ++i) {
        TWierszSprzedazyCzesciowej w;
        // Items 0 to 2 belong to contract 1 (Sejf, Wystawa, SprzedazVATMarza), and item 3 belongs
        // to contract 2 (Sejf).
        w.ID_Umowy = i < 3 ? 1 : 2;
        w.Przedmiot = "P" + std::to_string(i);
        w.StatusOpis = std::string("opis");
        w.Status = statusy[i];
        id[i] = DodajWierszSprzedazyCzesciowej(q, w);
    }
    TWierszSprzedazyCzesciowej zmiana;
    zmiana.StatusOpis = kNull;
    zmiana.DataSprzedazy = 45001;
    // The change touches only id[1]. StatusOpis becomes NULL and DataSprzedazy 45001, while
    // Przedmiot stays as it was.
    EXPECT_EQ(ZmienWierszeSprzedazyCzesciowej(q, zmiana, {.ID_SprzedazCzesciowa = id[1]}), 1);
    EXPECT_EQ(Przedmiot(id[1], "StatusOpis"), "NULL");
    EXPECT_EQ(Przedmiot(id[1], "DataSprzedazy"), "45001");
    EXPECT_EQ(Przedmiot(id[1], "Przedmiot"), "P1");
    EXPECT_EQ(Przedmiot(id[0], "StatusOpis"), "opis");

    // The contract's items in the given statuses only.
    EXPECT_EQ(UsunWierszeSprzedazyCzesciowej(
                  q, {.ID_Umowy = 1, .Statusy = {TStatusPrzedmiotu::Sejf, TStatusPrzedmiotu::Wystawa}}),
              2);
    // On contract 1, id[0] (Sejf) and id[1] (Wystawa) are deleted. id[2] (SprzedazVATMarza) stays,
    // and so does id[3] on contract 2, so two rows remain.
    EXPECT_EQ(Ile("SprzedazCzesciowa"), 2);
    EXPECT_EQ(Ile("SprzedazCzesciowa", "ID_SprzedazCzesciowa=" + std::to_string(id[2])), 1);

    // The periods of the deleted items go, those of items still there and of
    // the whole contract stay.
    for (std::int32_t p : {0, id[0], id[2]}) {
        // Three periods for contract 1: one for the whole contract (0), one for the deleted id[0]
        // and one for the remaining id[2].
        DodajWierszSprzedazyKonfiskaty(q, {.ID_Umowy = 1, .ID_SprzedazCzesciowa = p, .DataOD = 45000});
    }
    // Only the period of the deleted item goes, which leaves two rows.
    EXPECT_EQ(UsunWierszeSprzedazyKonfiskaty(q, {.ID_Umowy = 1, .PrzedmiotUsuniety = true}), 1);
    EXPECT_EQ(Ile("SprzedazKonfiskata", "ID_SprzedazCzesciowa=" + std::to_string(id[0])), 0);
    EXPECT_EQ(Ile("SprzedazKonfiskata"), 2);

    // Only the open period of the kind is closed.
    DodajWierszSprzedazyKonfiskaty(
        q, {.ID_Umowy = 3, .Typ = TTypSprzedazy::ZamkniecieCzesciowe, .DataOD = 44990, .DataDO = 44995});
    DodajWierszSprzedazyKonfiskaty(
        q, {.ID_Umowy = 3, .Typ = TTypSprzedazy::ZamkniecieCzesciowe, .DataOD = 45000});
    // The first period is closed with DataDO 44995. The second still has the default -1, so
    // TylkoOtwarte picks only it and sets 45002.
    EXPECT_EQ(ZmienWierszeSprzedazyKonfiskaty(
                  q, {.DataDO = 45002},
                  {.ID_Umowy = 3, .Typ = TTypSprzedazy::ZamkniecieCzesciowe, .TylkoOtwarte = true}),
              1);
    EXPECT_EQ(Kolumna("SprzedazKonfiskata", "group_concat(DataDO, '/')", "ID_Umowy=3 ORDER BY DataOD"),
              "44995/45002");
}

// A change or a deletion without a condition would reach every row: refused
// before anything runs.
TEST_F(TabeleSprzedazy, BezWarunkuOdmowa) {
    DodajWierszSprzedazyCzesciowej(q, {.ID_Umowy = 1, .Przedmiot = std::string("P")});
    DodajWierszSprzedazyKonfiskaty(q, {.ID_Umowy = 1, .DataOD = 45000});
    // Each refusal throws before any SQL runs.
    EXPECT_THROW(UsunWierszeSprzedazyCzesciowej(q, {}), std::logic_error);
    EXPECT_THROW(ZmienWierszeSprzedazyCzesciowej(q, {.Proba = 585}, {}), std::logic_error);
    EXPECT_THROW(UsunWierszeSprzedazyKonfiskaty(q, {}), std::logic_error);
    // A change with a condition but no set fields is refused as well.
    EXPECT_THROW(ZmienWierszeSprzedazyKonfiskaty(q, {}, {.ID_Umowy = 1}), std::logic_error);
    // Proba still holds its default -1, which confirms the refused change never ran.
    EXPECT_EQ(Ile("SprzedazCzesciowa", "Proba=-1"), 1);
    EXPECT_EQ(Ile("SprzedazKonfiskata"), 1);
}

} // namespace
