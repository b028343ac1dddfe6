/*
 * Tests client data on its way from the panel to the database. SprawdzDaneKlienta checks a panel's
 * fields in a fixed order and returns the first failing field with its message. It also fills a
 * TZapisKlienta with normalised texts, sort keys and the daily rate. ZapiszKlienta and UsunKlienta
 * write the row and keep the client, surname and city lists of TDaneProgramu in step with a fresh
 * load. SprawdzDuplikatKlienta finds another client holding the same document, and MiejsceKlienta
 * gives the insert position in a sorted list. Checks without a database use TEST; the rest use the
 * TestKlienciBaza fixture on a new database.
 */
#include "core/Baza.h"
#include "core/Ladowanie.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "people/Klienci.h"
#include "people/KlienciListy.h"
#include "people/KlientReguly.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// Fills only the surname and first name; every other field keeps its default.
TPanelKlienta Panel(std::string nazwisko, std::string imie) {
    TPanelKlienta p;
    p.Nazwisko = std::move(nazwisko);
    p.Imie = std::move(imie);
    return p;
}

// The expected outcome for one panel: TPoleKlienta::Brak means it passes.
struct PrzypadekSprawdzenia {
    const char* opis;
    TPanelKlienta panel;
    bool edycja;
    TPoleKlienta pole;
};

// Every check in its order: the first that fails names its field.
TEST(TestKlienci, SprawdzeniaPanelu) {
    // Starts from a passing panel and applies one change, so each case differs from it only where
    // its lambda says.
    auto z = [](auto zmiana) {
        TPanelKlienta p = Panel("Kowalski", "Jan");
        zmiana(p);
        return p;
    };
    const PrzypadekSprawdzenia przypadki[] = {
        {"dobry bez dokumentu", Panel("Kowalski", "Jan"), false, TPoleKlienta::Brak},
        {"puste nazwisko", Panel("   ", ""), false, TPoleKlienta::Nazwisko},
        {"puste imię", Panel("Kowalski", " \t"), false, TPoleKlienta::Imie},
        {"dowód krótki", z([](auto& p) { p.NrDowodu = "AB 12345"; }), false, TPoleKlienta::NrDowodu},
        {"dowód ze spacją", z([](auto& p) { p.NrDowodu = "abc 123456"; }), false, TPoleKlienta::Brak},
        {"PESEL 10 cyfr", z([](auto& p) { p.PESEL = "8001011234"; }), false, TPoleKlienta::PESEL},
        {"PESEL przed NIP", z([](auto& p) {
             // Both PESEL and NIP are wrong; PESEL is named because it is checked first.
             p.PESEL = "x";
             p.NIP = "1";
         }),
         false, TPoleKlienta::PESEL},
        {"NIP z kreskami", z([](auto& p) { p.NIP = "123-456-32-18"; }), false, TPoleKlienta::Brak},
        {"NIP zły", z([](auto& p) { p.NIP = "123-456"; }), false, TPoleKlienta::NIP},
        {"stawka ujemna", z([](auto& p) {
             // An open rate field is parsed: a negative or a text fails. A locked one is not
             // parsed in an edit, so the last case's "a" passes.
             p.OprocentowanieOtwarte = true;
             p.Oprocentowanie = "-1";
         }),
         false, TPoleKlienta::Oprocentowanie},
        {"stawka tekst", z([](auto& p) {
             p.OprocentowanieOtwarte = true;
             p.Oprocentowanie = "a";
         }),
         false, TPoleKlienta::Oprocentowanie},
        {"stawka zamknięta zła", z([](auto& p) { p.Oprocentowanie = "a"; }), true, TPoleKlienta::Brak},
    };
    // Each case gets its own empty record, and only the reported field is compared, with the
    // message shown on failure.
    for (const auto& c : przypadki) {
        TZapisKlienta zapis;
        const TSprawdzenieKlienta w = SprawdzDaneKlienta(c.panel, c.edycja, zapis);
        EXPECT_EQ(w.Pole, c.pole) << c.opis << ": " << w.Komunikat;
    }
    TZapisKlienta zapis;
    EXPECT_EQ(SprawdzDaneKlienta(Panel(" ", "Jan"), false, zapis).Komunikat, kKomunikatNazwiskoPuste);
    // A blank surname also asks for the field to be cleared.
    EXPECT_TRUE(SprawdzDaneKlienta(Panel(" ", "Jan"), false, zapis).WyczyscPole);
}

// The rate: open field (empty = none, 0 kept), locked field (edit keeps the shown one, new has none).
TEST(TestKlienci, Oprocentowanie) {
    // Comma decimals scaled by a million: "0,5" gives 500000 and "0,25 %" gives 250000. -1 means
    // no rate, and a locked field on a new client gives -1 whatever it shows.
    struct {
        bool otwarte, edycja;
        const char* tekst;
        TKwota oczekiwane;
    } przypadki[] = {{true, false, "", -1},           {true, false, "0", 0}, {true, false, "0,5", 500000},
                     {false, true, "0,25 %", 250000}, {false, true, "", -1}, {false, false, "0,5 %", -1}};
    for (const auto& c : przypadki) {
        TPanelKlienta p = Panel("A", "B");
        p.OprocentowanieOtwarte = c.otwarte;
        p.Oprocentowanie = c.tekst;
        TZapisKlienta zapis;
        ASSERT_EQ(SprawdzDaneKlienta(p, c.edycja, zapis).Pole, TPoleKlienta::Brak) << c.tekst;
        EXPECT_EQ(zapis.OprocentowanieZa1Dzien, c.oczekiwane) << c.tekst;
    }
}

TEST(TestKlienci, NormalizacjaTekstow) {
    // Polish lowercase first letters are capitalised too: "łucja" becomes "Łucja" and "łódź"
    // becomes "Łódź".
    TPanelKlienta p = Panel(" żak ", "łucja");
    // The street with its prefix is stored as typed, while UlicaDoZapisu capitalises a bare street
    // name.
    p.Ulica = "ul. długa 5";
    p.Miasto = "łódź";
    p.NrDowodu = "ABC 123456";
    p.NIP = "123-456-32-18";
    p.Telefon = "+48 600-100-200";
    // With the comment unticked, its text and key are dropped.
    p.Komentarz = false;
    p.KomentarzOpis = "nie zapisze się";
    TZapisKlienta z;
    ASSERT_EQ(SprawdzDaneKlienta(p, false, z).Pole, TPoleKlienta::Brak);
    EXPECT_EQ(z.Nazwisko, "żak"); // capitalised before trimming: a leading blank keeps the letter
    EXPECT_EQ(z.Nazwisko00, KluczSortowania("żak"));
    EXPECT_EQ(z.Imie, "Łucja");
    EXPECT_EQ(z.Ulica, "ul. długa 5");
    EXPECT_EQ(UlicaDoZapisu("długa"), "Długa");
    EXPECT_EQ(z.Miasto, "Łódź");
    EXPECT_EQ(z.NrDowodu, "ABC 123456");
    // The ID's key drops the blank between the letters and the digits.
    EXPECT_EQ(z.NrDowodu00, KluczSortowania("ABC123456"));
    EXPECT_EQ(z.NrDowodu2, 656667123456);
    EXPECT_EQ(z.NIP, "123-456-32-18");
    EXPECT_EQ(z.NIP00, "01020304050603020108");
    EXPECT_EQ(z.NIP2, 1234563218);
    // The phone key keeps digits only, without the plus, blanks or hyphens.
    EXPECT_EQ(z.Telefon00, KluczSortowania("48600100200"));
    EXPECT_TRUE(z.KomentarzOpis.empty());
    EXPECT_TRUE(z.KomentarzOpis00.empty());
}

// dane lives for the whole test, so its lists grow with each Dodaj and shrink with each delete.
class TestKlienciBaza : public testy::TestNowejBazy {
protected:
    // The default city for these tests; clients in it stay out of ListaMiast, as the edit in
    // ZmianaIUsuniecieProwadzaListy shows.
    void Przygotuj() override { dane.DomyslneMiasto = "Kraków"; }

    // Adds a new client: validation must pass, then ZapiszKlienta saves it as new at position 0
    // and fills id; 0 means saved.
    std::int32_t Dodaj(TPanelKlienta p) {
        TZapisKlienta z;
        EXPECT_EQ(SprawdzDaneKlienta(p, false, z).Pole, TPoleKlienta::Brak);
        std::int32_t id = 0;
        EXPECT_EQ(ZapiszKlienta(baza, dane, z, true, 0, id, {}, komunikat), 0) << komunikat;
        return id;
    }

    // edytowany > 0 makes the check an edit and passes that client, so it is not counted against
    // itself.
    bool Duplikat(TPanelKlienta p, std::int32_t edytowany = 0) {
        TZapisKlienta z;
        EXPECT_EQ(SprawdzDaneKlienta(p, edytowany > 0, z).Pole, TPoleKlienta::Brak);
        bool dup = false;
        EXPECT_EQ(SprawdzDuplikatKlienta(baza, z, edytowany, dup, komunikat), 0);
        return dup;
    }

    TDaneProgramu dane;
};

TEST_F(TestKlienciBaza, ZapisIOdczytZPolskimiLiterami) {
    // The lowercase Polish surname, first name and street come back capitalised.
    TPanelKlienta p = Panel("źdźbło-Żółć", "gęślą");
    p.Ulica = "świętokrzyska 1";
    p.Miasto = "Łódź";
    p.InnyDokument = "Paszport ŻĄ 1";
    p.Upowazniony = "Óla Ćma";
    p.Komentarz = true;
    p.KomentarzOpis = "Zażółć gęślą jaźń";
    p.NieZawieracUmow = true;
    const std::int32_t id = Dodaj(p);
    ASSERT_GE(id, 1);
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT Nazwisko FROM Klienci"), "Źdźbło-Żółć");
    // NazwiskoANSI keeps the same surname in code page 1250.
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT NazwiskoANSI FROM Klienci"), NaCP1250("Źdźbło-Żółć"));
    // A PESEL that was never typed is stored as an empty text.
    EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT PESEL FROM Klienci"), "");

    ASSERT_EQ(dane.ListaKlientow.size(), 1u);
    const TKlient wPamieci = dane.ListaKlientow[0];
    // A fresh load into a new TDaneProgramu must give what the save kept in memory.
    TDaneProgramu odczyt;
    ASSERT_TRUE(WczytajKlientow(baza, odczyt, komunikat));
    ASSERT_TRUE(WczytajNazwiskaImiona(baza, odczyt, komunikat));
    ASSERT_EQ(odczyt.ListaKlientow.size(), 1u);
    const TKlient& k = odczyt.ListaKlientow[0];
    EXPECT_EQ(k.ID_Klienta, id);
    EXPECT_EQ(k.Nazwisko, "Źdźbło-Żółć");
    EXPECT_EQ(k.Imie, "Gęślą");
    EXPECT_EQ(k.Ulica, "Świętokrzyska 1");
    EXPECT_EQ(k.Miasto, "Łódź");
    EXPECT_EQ(k.InnyDokument, "Paszport ŻĄ 1");
    EXPECT_EQ(k.KomentarzOpis, "Zażółć gęślą jaźń");
    EXPECT_TRUE(k.Komentarz);
    EXPECT_TRUE(k.NieZawieracUmow);
    EXPECT_EQ(k.Nazwisko00, wPamieci.Nazwisko00);
    EXPECT_EQ(k.KomentarzOpis, wPamieci.KomentarzOpis);
    // The lists kept in memory equal what a fresh load gives.
    EXPECT_EQ(dane.ListaNazwisk, odczyt.ListaNazwisk);
    EXPECT_EQ(dane.ListaImion00, odczyt.ListaImion00);
    EXPECT_EQ(dane.ListaMiast, std::vector<std::string>{"Łódź"});
}

// The refusal of a second holder of a document, case by case.
TEST_F(TestKlienciBaza, OdmowaDuplikatu) {
    // Client A holds an ID card and a PESEL, B a NIP and another document, and the third nothing.
    // Each case below is checked against these.
    TPanelKlienta a = Panel("Nowak", "Anna");
    a.NrDowodu = "ABC123456";
    a.PESEL = "80010112345";
    const std::int32_t idA = Dodaj(a);
    TPanelKlienta b = Panel("Lis", "Ewa");
    b.NIP = "1234563218";
    b.InnyDokument = "Paszport 77";
    Dodaj(b);
    TPanelKlienta bezDokumentu = Panel("Bez", "Dokumentu");
    Dodaj(bezDokumentu);

    struct {
        const char* opis;
        void (*zmiana)(TPanelKlienta&);
        std::int32_t edytowany; // -1: client A
        bool duplikat;
    } przypadki[] = {
        {"ten sam dowód ze spacją", [](TPanelKlienta& p) { p.NrDowodu = "abc 123456"; }, 0, true},
        {"ten sam PESEL", [](TPanelKlienta& p) { p.PESEL = "80010112345"; }, 0, true},
        {"NIP z kreskami", [](TPanelKlienta& p) { p.NIP = "123-456-32-18"; }, 0, true},
        {"inny dokument inaczej pisany", [](TPanelKlienta& p) { p.InnyDokument = "paszport-77"; }, 0, true},
        {"inny dokument bez liter i cyfr", [](TPanelKlienta& p) { p.InnyDokument = "---"; }, 0, false},
        {"część innego dokumentu", [](TPanelKlienta& p) { p.InnyDokument = "Paszport 7"; }, 0, false},
        {"nowy dowód", [](TPanelKlienta& p) { p.NrDowodu = "ABD123456"; }, 0, false},
        {"klient sam ze sobą",
         [](TPanelKlienta& p) {
             p.NrDowodu = "ABC123456";
             p.PESEL = "80010112345";
         },
         -1, false},
        {"zmieniany przejmuje NIP innego", [](TPanelKlienta& p) { p.NIP = "1234563218"; }, -1, true},
    };
    // Documents match on letters and digits alone, ignoring case, blanks and hyphens. A value with
    // none of these, or only part of a stored one, matches nothing.
    for (const auto& c : przypadki) {
        TPanelKlienta p = Panel("X", "Y");
        c.zmiana(p);
        // Each case starts from a panel with no document and adds one; -1 stands for A, which is
        // excluded as the client being edited.
        EXPECT_EQ(Duplikat(p, c.edytowany < 0 ? idA : c.edytowany), c.duplikat) << c.opis;
    }
    TZapisKlienta z;
    // The third client, with no document at all, is flagged by BrakDokumentow.
    SprawdzDaneKlienta(bezDokumentu, false, z);
    EXPECT_TRUE(BrakDokumentow(z));
}

TEST_F(TestKlienciBaza, ZmianaIUsuniecieProwadzaListy) {
    TPanelKlienta p = Panel("Nowak", "Anna");
    p.Miasto = "Gdańsk";
    Dodaj(p);
    Dodaj(Panel("NOWAK", "Piotr")); // the same key: the newest spelling is listed
    EXPECT_EQ(dane.ListaNazwisk, std::vector<std::string>{"NOWAK"});
    Dodaj(Panel("Adamska", "Ewa"));
    p.Miasto = "Kraków"; // the default city is never added
    Dodaj(Panel("Zięba", "Jan"));
    EXPECT_EQ(dane.ListaMiast, std::vector<std::string>{"Gdańsk"});
    // Clients stay sorted by surname key: Adamska first, Zięba last, and Anna Nowak second, before
    // Piotr.
    ASSERT_EQ(dane.ListaKlientow.size(), 4u);
    EXPECT_EQ(dane.ListaKlientow[0].Nazwisko, "Adamska");
    EXPECT_EQ(dane.ListaKlientow[3].Nazwisko, "Zięba");

    // Anna moves to Kraków and becomes Bąk: Gdańsk leaves the lists, Bąk joins.
    const std::size_t pozycja = 1;
    ASSERT_EQ(dane.ListaKlientow[pozycja].Imie, "Anna");
    TPanelKlienta zmiana = Panel("Bąk", "Anna");
    zmiana.Miasto = "Kraków";
    TZapisKlienta z;
    ASSERT_EQ(SprawdzDaneKlienta(zmiana, true, z).Pole, TPoleKlienta::Brak);
    std::int32_t id = 0;
    // false makes this an edit of the client at pozycja; Bąk still sorts second, between Adamska
    // and NOWAK.
    ASSERT_EQ(ZapiszKlienta(baza, dane, z, false, pozycja, id, {}, komunikat), 0);
    EXPECT_EQ(dane.ListaKlientow[1].Nazwisko, "Bąk");
    EXPECT_EQ(dane.ListaKlientow[1].ID_Klienta, id);
    EXPECT_TRUE(dane.ListaMiast.empty());
    // Four surnames: Adamska, NOWAK, Zięba and the new Bąk.
    EXPECT_EQ(dane.ListaNazwisk.size(), 4u);

    // Deleting position 1, Bąk, removes the row and takes its surname out of both lists.
    ASSERT_EQ(UsunKlienta(baza, dane, 1, komunikat), 0);
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Klienci"), 3);
    EXPECT_EQ(dane.ListaNazwisk.size(), 3u);
    EXPECT_EQ(dane.ListaNazwisk00.size(), 3u);
}

// Without a default city nothing is kept for it: a city whose key is empty
// leaves the list with its last client like any other.
TEST_F(TestKlienciBaza, BezDomyslnegoMiastaUsunieteMiastoZnika) {
    // Cleared, so no city is held back; "---" has an empty key.
    dane.DomyslneMiasto.clear();
    TPanelKlienta p = Panel("Adamska", "Ewa");
    p.Miasto = "---";
    Dodaj(p);
    TPanelKlienta q = Panel("Zięba", "Jan");
    q.Miasto = "Gdańsk";
    Dodaj(q);
    EXPECT_EQ(dane.ListaMiast, (std::vector<std::string>{"---", "Gdańsk"}));
    // Position 0 is Adamska, the only client in "---".
    ASSERT_EQ(UsunKlienta(baza, dane, 0, komunikat), 0);
    EXPECT_EQ(dane.ListaMiast, std::vector<std::string>{"Gdańsk"});
    EXPECT_EQ(dane.ListaMiast00, std::vector<std::string>{KluczSortowania("Gdańsk")});
}

// The keys order clients by surname, then first name, street and city; an empty key sorts before
// any other.
TEST(TestKlienciListy, MiejsceKlienta) {
    auto k = [](const char* n, const char* i, const char* u, const char* m) {
        TKlient c;
        c.Nazwisko00 = KluczSortowania(n);
        c.Imie00 = KluczSortowania(i);
        c.Ulica00 = KluczSortowania(u);
        c.Miasto00 = KluczSortowania(m);
        c.ID_Klienta = 1;
        return c;
    };
    const std::vector<TKlient> lista = {k("Ab", "Jan", "Długa", "Kraków"), k("Ab", "Jan", "Długa", "Kraków"),
                                        k("Ab", "Jan", "Krótka", ""), k("Ba", "Ewa", "", "")};
    EXPECT_EQ(MiejsceKlienta(lista, k("A", "Z", "Z", "Z")), 0u);
    EXPECT_EQ(MiejsceKlienta(lista, k("Ab", "Jan", "", "Zabrze")), 0u);      // empty street first
    EXPECT_EQ(MiejsceKlienta(lista, k("Ab", "Jan", "Długa", "Kraków")), 2u); // after the equal ones
    // Equal down to the city, where an empty one comes before Kraków.
    EXPECT_EQ(MiejsceKlienta(lista, k("Ab", "Jan", "Długa", "")), 0u);
    // Ż sorts after B, and Ą between A and B, so Polish letters take their places in the alphabet.
    EXPECT_EQ(MiejsceKlienta(lista, k("Ża", "A", "", "")), 4u);
    EXPECT_EQ(MiejsceKlienta(lista, k("Ąb", "A", "", "")), 3u);
}

} // namespace
