#include "core/Baza.h"
#include "core/StronaKodowa.h"
#include "core/TabelaKlientow.h"
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace kredana;

// One row read both ways: the lists take the code-page copies as they stand,
// a single client the UTF-8 texts trimmed; the rest reads alike.
TEST(TabelaKlientow, JedenWierszObaOdczyty) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    TBaza& baza = nowa.baza;
    TZapytanie z(baza.Polaczenie);
    z.Dodaj("INSERT INTO Klienci (Nazwisko, NazwiskoANSI, Nazwisko00, NrDowodu, NrDowodu2, PESEL2,");
    z.Dodaj(
        "OprocentowanieZa1Dzien, Komentarz) VALUES (:par_N, :par_NA, '5152', ' ABC 123 ', 17, -3, -5, 1)");
    z.Ustaw(":par_N", " Łukasik ");
    z.Ustaw(":par_NA", NaCP1250(" Łukasik "));
    z.Wykonaj();
    const std::int64_t id = baza.Polaczenie.OstatniId();

    auto& q = baza.Zapytanie;
    const auto ansi = OdczytajKlienta(q, id, TTekstyKlienta::ANSI);
    const auto utf8 = OdczytajKlienta(q, id, TTekstyKlienta::UTF8);
    ASSERT_TRUE(ansi && utf8);
    EXPECT_EQ(ansi->Nazwisko, " Łukasik ");
    EXPECT_EQ(ansi->NazwiskoSiatka, " Łukasik ");
    EXPECT_EQ(ansi->NrDowodu, "");
    EXPECT_EQ(utf8->Nazwisko, "Łukasik");
    EXPECT_EQ(utf8->NrDowodu, "ABC 123");
    for (const TKlient* k : {&*ansi, &*utf8}) {
        EXPECT_EQ(k->ID_Klienta, id);
        EXPECT_EQ(k->Nazwisko00, "5152");
        EXPECT_EQ(k->NrDowodu2, 17);
        EXPECT_EQ(k->PESEL2, 0);
        EXPECT_EQ(k->OprocentowanieZa1Dzien, -1);
        EXPECT_EQ(k->OprocentowanieZa1DzienTekst, "");
        EXPECT_TRUE(k->Komentarz);
    }
    EXPECT_TRUE(q.Tekst().empty());
    EXPECT_FALSE(OdczytajKlienta(q, id + 1, TTekstyKlienta::UTF8));
    EXPECT_EQ(KolumnyKlienta(TTekstyKlienta::ANSI)[1], "NazwiskoANSI,");
    EXPECT_EQ(KolumnyKlienta(TTekstyKlienta::UTF8).back(), "Miasto00");
}

// Each write names the columns of the fields it sets: the other document left
// unset keeps the table's default (NULL) on an insert and what the row holds
// on a change; set, it is written with its code-page copy. The rows of one
// many-row insert set the same fields.
TEST(TabelaKlientow, ZapisNazywaUstawionePola) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    TBaza& baza = nowa.baza;
    auto& q = baza.Zapytanie;
    const auto inny = [&baza](std::int64_t id) {
        TZapytanie z(baza.Polaczenie);
        z.Dodaj(
            "SELECT quote(InnyDokument) || ' ' || quote(InnyDokumentANSI) || ' ' || quote(InnyDokument00)");
        z.Dodaj("FROM Klienci WHERE ID_Klienta=:par_ID");
        z.Ustaw(":par_ID", id);
        z.Otworz();
        return z.Eof() ? std::string("brak") : z.Pole(0).JakoTekst();
    };
    TZapisKlienta bez;
    bez.Nazwisko = "Nowak";
    TZapisKlienta z = bez;
    z.InnyDokument = "Paszport Ż1";
    z.InnyDokument00 = "klucz";
    TZapisKlienta puste = bez;
    puste.InnyDokument = puste.InnyDokument00 = "";
    {
        TWstawianieKlientow wstawienie(q);
        wstawienie.Wstaw(bez);
        wstawienie.Wstaw(bez);
    }
    EXPECT_EQ(inny(1), "NULL NULL NULL");
    EXPECT_EQ(inny(2), "NULL NULL NULL");
    EXPECT_EQ(q.Tekst().find("InnyDokument"), std::string::npos) << q.Tekst();
    WstawKlienta(q, z);
    EXPECT_EQ(inny(3), "'Paszport Ż1' '" + NaCP1250("Paszport Ż1") + "' 'klucz'");
    WstawKlienta(q, puste);
    EXPECT_EQ(inny(4), "'' '' ''");

    EXPECT_EQ(ZmienKlienta(q, 3, bez), 1);
    EXPECT_EQ(inny(3), "'Paszport Ż1' '" + NaCP1250("Paszport Ż1") + "' 'klucz'");
    EXPECT_EQ(ZmienKlienta(q, 1, puste), 1);
    EXPECT_EQ(inny(1), "'' '' ''");

    // A row that sets other fields than the first is refused before it is written.
    TWstawianieKlientow wstawienie(q);
    wstawienie.Wstaw(bez);
    EXPECT_THROW(wstawienie.Wstaw(z), std::logic_error);
    EXPECT_EQ(inny(6), "brak");
    wstawienie.Wstaw(bez);
    EXPECT_EQ(inny(6), "NULL NULL NULL");
}
