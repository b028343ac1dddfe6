/*
 * Tests the contract edits outside the terms against a fresh database. These are the type switch
 * and its cost day, display and auction flags, the return-date change, the client swap and the
 * authorised person. The ZmianyUmowy fixture inserts contracts on a fixed grant day G and return
 * day R, each with an opening event. It adds further events with consecutive Kolejny numbers, and
 * Przelicz reruns AktualizujUmowe in a committed transaction the way an event writer does. Pole
 * and PoleTekst read a single column back so each test can check what a write left in the Umowy
 * row.
 */
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/EdycjaUpowaznionego.h"
#include "contracts/ZmianyUmowy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/Oprocentowanie.h"
#include "core/Teksty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace kredana;
using ::testy::Liczba;
using ::testy::Tekst;

namespace {

// One złoty is kJednostkaKwoty units, so zl(1000) is the contract amount the fixture inserts.
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// A day number; every date in this file is G or R plus an offset.
constexpr int G = 45000;  // the grant day
constexpr int R = G + 30; // the return day
// TypUmowy values: 1 is buy-back (KupnoOdkup) and 2 is storage (Przechowanie), matching the
// mapping in the return-date test.
constexpr int kKupno = 1;
constexpr int kPrzechowanie = 2;

// kod goes to RodzajZdarzenia, data to Data and odroczenie to DataOdroczenia, the new term an
// event sets; it is 0 when the event sets none.
struct Zdarzenie {
    int kod;
    int data;
    int odroczenie = 0;
};

class ZmianyUmowy : public ::testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // numer grows per call, so each contract gets its own Numer in 2024. kolumny and wartosci are
    // appended after Upowazniony and so must start with ", ". DataKoszty starts at G for buy-back
    // and at R + 1 for storage.
    int DodajUmowe(int typ, const std::string& kolumny = "", const std::string& wartosci = "") {
        ++numer;
        std::ostringstream s;
        s << "INSERT INTO Umowy (TypUmowy, Numer, Rok, DataUdzielenia, DataZwrotu, DataKoszty, Kwota, "
             "OprocentowanieZa1Dzien, Status, Upowazniony"
          << kolumny << ") VALUES (" << typ << ", " << numer << ", 2024, " << G << ", " << R << ", "
          << (typ == kKupno ? G : R + 1) << ", " << zl(1000) << ", " << 250000 << ", 1, 'Ktoś'" << wartosci
          << ")";
        Wykonaj(s.str());
        // The id of the inserted contract, needed for its opening event and for the returned
        // value.
        const int id = static_cast<int>(baza.Polaczenie.OstatniId());
        // The opening event (kind 1) takes Kolejny id * 1000, so each contract's events sort in
        // their own block.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, Wartosc) VALUES (" +
                std::to_string(id) + ", " + std::to_string(G) + ", " + std::to_string(id * 1000) + ", 1, " +
                std::to_string(zl(1000)) + ")");
        return id;
    }

    void DodajZdarzenia(int id, const std::vector<Zdarzenie>& zdarzenia) {
        // Pre-incremented from id * 1000, so added events follow the opening event in order of the
        // vector.
        int kolejny = id * 1000;
        for (const Zdarzenie& z : zdarzenia) {
            std::ostringstream s;
            s << "INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia, DataOdroczenia) VALUES ("
              << id << ", " << z.data << ", " << ++kolejny << ", " << z.kod << ", " << z.odroczenie << ")";
            Wykonaj(s.str());
        }
    }

    // The recompute as an event's writer runs it, in its own transaction.
    void Przelicz(int id) {
        // The recompute must commit, or later reads would see a rolled-back state.
        TTransakcja t(baza.Polaczenie);
        TWynikAktualizacjiUmowy w;
        ASSERT_TRUE(AktualizujUmowe(baza.Zapytanie, id, {}, w));
        t.Zatwierdz();
    }

    // Column and id are pasted into the SQL, so a column name with a leading expression also
    // works.
    std::int64_t Pole(int id, const std::string& kolumna) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }
    std::string PoleTekst(int id, const std::string& kolumna) {
        return Tekst(baza.Polaczenie,
                     "SELECT " + kolumna + " FROM Umowy WHERE ID_Umowy=" + std::to_string(id));
    }

    int numer = 0;
};

// After a type switch the cost day must equal what the event recompute would give, so the next
// recompute does not move it. With events at R + 30 and R + 60, the last term gives R + 61.
TEST_F(ZmianyUmowy, ZmianaTypuZgodnaZPrzeliczeniem) {
    struct Przypadek {
        const char* opis;
        int typ;
        std::vector<Zdarzenie> zdarzenia;
        int koszty; // the cost day after the change
    };
    const std::vector<Przypadek> przypadki = {
        {"buy-back without events: the day after the term", kKupno, {}, R + 1},
        {"an extension on the term day to X: X + 1", kKupno, {{3, R, R + 30}}, R + 31},
        {"two term events before their terms: the last one's day + 1",
         kKupno,
         {{3, G + 10, R + 30}, {4, R + 5, R + 60}},
         R + 61},
        {"an extension after the term: none", kKupno, {{3, R + 1, R + 30}}, -1},
        {"a redemption: none", kKupno, {{2, G + 5}}, -1},
        {"a confiscation after the term: the day after the last term", kKupno, {{7, R + 3}}, R + 1},
        {"a confiscation on the term: none", kKupno, {{7, R}}, -1},
        {"storage back to buy-back: the grant day", kPrzechowanie, {{3, G + 10, R + 30}}, G},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = DodajUmowe(p.typ);
        DodajZdarzenia(id, p.zdarzenia);
        Przelicz(id);
        // The switch always flips the type, 1 to 2 or 2 to 1.
        ASSERT_EQ(ZapiszZmianeTypuUmowy(baza, id, komunikat), 0) << komunikat;
        EXPECT_EQ(Pole(id, "TypUmowy"), p.typ == kKupno ? kPrzechowanie : kKupno);
        EXPECT_EQ(Pole(id, "DataKoszty"), p.koszty);
        // The next event's recompute keeps what the change wrote.
        Przelicz(id);
        EXPECT_EQ(Pole(id, "DataKoszty"), p.koszty);
    }
    // Id 0 is refused before any write (-2); a missing contract (-1) reports the change message
    // and leaves the connection open with no transaction.
    EXPECT_EQ(ZapiszZmianeTypuUmowy(baza, 0, komunikat), -2);
    EXPECT_EQ(ZapiszZmianeTypuUmowy(baza, 9999, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_TRUE(baza.Polaczenie.CzyOtwarte());
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

// The pure PrzelaczZnaki is checked first, and then ZapiszAukcjeWystawe must store the same flags.
// The first flag in each brace pair is Wystawa and the second Aukcja, as the insert shows. Asking
// for one flag toggles it. Asking for both sets both unless both are already set, which clears
// both: {true,false} gives {true,true} and {true,true} gives {false,false}.
TEST_F(ZmianyUmowy, PrzelaczanieWystawyIAukcji) {
    struct Przypadek {
        TZnakiUmowy przed;
        bool aukcja, wystawa;
        TZnakiUmowy po;
    };
    const std::vector<Przypadek> przypadki = {
        {{false, true}, false, true, {true, true}}, // display only, at auction already
        {{true, false}, false, true, {false, false}},
        {{true, true}, true, false, {true, false}}, // auction only
        {{false, false}, true, false, {false, true}},
        {{true, false}, true, true, {true, true}},  // both, display only set
        {{true, true}, true, true, {false, false}}, // both, both set
        {{false, false}, true, true, {true, true}},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(PrzelaczZnaki(p.przed, p.aukcja, p.wystawa), p.po);
        const int id =
            DodajUmowe(kKupno, ", Wystawa, Aukcja",
                       ", " + std::to_string(p.przed.Wystawa) + ", " + std::to_string(p.przed.Aukcja));
        std::string odmowa;
        ASSERT_EQ(ZapiszAukcjeWystawe(baza, id, p.aukcja, p.wystawa, odmowa, komunikat), 0) << komunikat;
        EXPECT_EQ(Pole(id, "Wystawa"), p.po.Wystawa);
        EXPECT_EQ(Pole(id, "Aukcja"), p.po.Aukcja);
    }
    // Both set, toggled twice: on, then off.
    const int id = DodajUmowe(kKupno, ", Wystawa", ", 1");
    std::string odmowa;
    ASSERT_EQ(ZapiszAukcjeWystawe(baza, id, true, true, odmowa, komunikat), 0);
    EXPECT_EQ(Pole(id, "Wystawa") + Pole(id, "Aukcja"), 2);
    ASSERT_EQ(ZapiszAukcjeWystawe(baza, id, true, true, odmowa, komunikat), 0);
    EXPECT_EQ(Pole(id, "Wystawa") + Pole(id, "Aukcja"), 0);
    // Asking for neither flag is refused with -2.
    EXPECT_EQ(ZapiszAukcjeWystawe(baza, id, false, false, odmowa, komunikat), -2);
}

TEST_F(ZmianyUmowy, WystawaAukcjaOdmowy) {
    struct Przypadek {
        const char* kolumny;
        const char* wartosci;
        const char* odmowa;
    };
    // A closed contract (Status 2) and an open partial sale each give their own refusal text;
    // Status 7 is refused with no text.
    const std::vector<Przypadek> przypadki = {
        {", Status", ", 2", kUmowaZamknietaZnaki},
        {", SprzedazCzesciowa", ", 1", kWejdzDoSprzedazyCzesciowej},
        {", Status", ", 7", ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.wartosci);
        // The status column is given twice in the insert otherwise.
        const int id = DodajUmowe(kKupno);
        // Adding 2 skips the ", " that the fragments carry, leaving "Status=2" and the like.
        Wykonaj(std::string("UPDATE Umowy SET ") + (p.kolumny + 2) + "=" + (p.wartosci + 2) +
                " WHERE ID_Umowy=" + std::to_string(id));
        std::string odmowa;
        EXPECT_EQ(ZapiszAukcjeWystawe(baza, id, true, true, odmowa, komunikat), -2);
        EXPECT_EQ(odmowa, p.odmowa);
        // A refused toggle writes neither flag.
        EXPECT_EQ(Pole(id, "Wystawa") + Pole(id, "Aukcja"), 0);
    }
    std::string odmowa;
    // A missing contract is a change failure (-1), not a refusal.
    EXPECT_EQ(ZapiszAukcjeWystawe(baza, 9999, true, false, odmowa, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

TEST_F(ZmianyUmowy, DataZwrotuOdmowyIZakres) {
    // Settings of 31 and 730 are kept; 30, 731 and -1 each give 61.
    for (auto [ustawienie, zakres] : {std::pair{30, 61}, {31, 31}, {730, 730}, {731, 61}, {-1, 61}}) {
        EXPECT_EQ(ZakresDniDatyZwrotu(ustawienie), zakres) << ustawienie;
    }
    // 120 lies within the kept range, so it comes back as the range.
    Wykonaj("UPDATE Stale SET IloscDniWDatach=120");
    std::string odmowa;
    TZmianaDatyZwrotu dane;
    // The new-contract event alone does not count.
    const int bez = DodajUmowe(kKupno);
    // A contract with only its opening event can be changed (0), and the loaded record carries its
    // return day and authorised person.
    ASSERT_EQ(WczytajZmianeDatyZwrotu(baza, bez, dane, odmowa, komunikat), 0) << komunikat;
    EXPECT_EQ(dane.Zakres, 120);
    EXPECT_EQ(dane.Umowa.DataZwrotu, R);
    EXPECT_EQ(dane.Umowa.Upowazniony, "Ktoś");

    const int przedluzona = DodajUmowe(kKupno);
    DodajZdarzenia(przedluzona, {{3, G + 10, R + 30}});
    // Once a term-setting event exists, the load refuses with 1 and a refusal text.
    EXPECT_EQ(WczytajZmianeDatyZwrotu(baza, przedluzona, dane, odmowa, komunikat), 1);
    EXPECT_EQ(odmowa, kDataZwrotuZdarzenia);

    const int czesciowa = DodajUmowe(kKupno);
    // An open partial-sale row for the contract refuses the change the same way.
    Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, RodzajPrzedmiotu, Status) VALUES (" +
            std::to_string(czesciowa) + ", 1, 1)");
    EXPECT_EQ(WczytajZmianeDatyZwrotu(baza, czesciowa, dane, odmowa, komunikat), 1);
    EXPECT_EQ(odmowa, kDataZwrotuSprzedazCzesciowa);

    EXPECT_EQ(WczytajZmianeDatyZwrotu(baza, 9999, dane, odmowa, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatNieMoznaZmienic);
}

// OprocentowanieDatyZwrotu gives the rate for a new return day. It uses the contract's own rate
// unless the automatic flag and the table are both on; a manual amount leaves no rate (-1).
TEST_F(ZmianyUmowy, DataZwrotuStawkaIDzienKosztow) {
    TListaOprocentowania tabela;
    TOprocentowanieProcent wiersz;
    wiersz.IloscDniOD = 1;
    wiersz.IloscDniDO = 100;
    wiersz.KwotaUmowyOD = 0;
    wiersz.KwotaUmowyDO = zl(5000);
    wiersz.Oprocentowanie = 400000;
    tabela.push_back(wiersz);
    TUmowa u;
    u.DataUdzielenia = G;
    u.Kwota = zl(1000);
    u.OprocentowanieZa1Dzien = 250000;
    // The automatic flag is off, so the table is ignored even when on.
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, R + 10, true, tabela), 250000); // its own rate
    u.AutoZaawansowaneOprocentowanie = true;
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, R + 10, false, tabela), 250000); // the table off
    // R + 10 counted from G with the first day is 41 days, inside the row's 1..100, so 400000.
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, R + 10, true, tabela), 400000);
    // G + 100 counted with the first day is 101 days, beyond the row's 100, so the expectation
    // defers to ZnajdzOprocentowanie for 101.
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, G + 100, true, tabela), ZnajdzOprocentowanie(tabela, 101, u.Kwota));
    u.Bez1Dnia = true;
    // Without the first day it is 100 days, back inside the row.
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, G + 100, true, tabela), 400000);
    u.KwotaZwrotuReczna = zl(1100);
    EXPECT_EQ(OprocentowanieDatyZwrotu(u, R + 10, true, tabela), -1);

    for (int typ : {kKupno, kPrzechowanie}) {
        SCOPED_TRACE(typ);
        const int id = DodajUmowe(typ);
        TUmowa umowa;
        umowa.ID_Umowy = id;
        umowa.TypUmowy = typ == kKupno ? TTypUmowy::KupnoOdkup : TTypUmowy::Przechowanie;
        // The value after the new date is stored as the daily rate, -1 here.
        ASSERT_EQ(ZapiszDateZwrotu(baza, umowa, R + 12, -1, komunikat), 0) << komunikat;
        EXPECT_EQ(Pole(id, "DataZwrotu"), R + 12);
        // The cost day stays at G for buy-back and follows the new return day + 1 for storage.
        EXPECT_EQ(Pole(id, "DataKoszty"), typ == kKupno ? G : R + 13);
        EXPECT_EQ(Pole(id, "OprocentowanieZa1Dzien"), -1);
    }
}

TEST_F(ZmianyUmowy, ZmianaKlienta) {
    Wykonaj(
        "INSERT INTO Klienci (Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, NIP2, "
        "InnyDokument) VALUES ('Żak', 'Ola', 'Polna 1', 'Łódź', 'ABC 12345', 0, '80010112345', 80010112345, "
        "'123-456-32-18', 1234563218, '')");
    const int klient = static_cast<int>(baza.Polaczenie.OstatniId());
    // The contract starts with another client id and old personal data, so every expected value
    // below must come from the copy.
    const int id = DodajUmowe(kKupno, ", ID_Klienta, Nazwisko, NrDowodu, NrDowodu2, InnyDokument",
                              ", 77, 'Stary', 'XYZ 999999', 1, 'Paszport'");
    ASSERT_EQ(ZapiszKlientaUmowy(baza, id, klient, komunikat), 0) << komunikat;
    EXPECT_EQ(Pole(id, "ID_Klienta"), klient);
    EXPECT_EQ(PoleTekst(id, "Nazwisko"), "Żak");
    // The 00 columns hold KluczSortowania of the copied text.
    EXPECT_EQ(PoleTekst(id, "Nazwisko00"), KluczSortowania("Żak"));
    EXPECT_EQ(PoleTekst(id, "Miasto00"), KluczSortowania("Łódź"));
    // A card number without its numeric form is not copied.
    EXPECT_EQ(PoleTekst(id, "NrDowodu"), "");
    EXPECT_EQ(PoleTekst(id, "NrDowodu00"), "");
    EXPECT_EQ(Pole(id, "NrDowodu2"), 0);
    // The numeric PESEL is copied as given.
    EXPECT_EQ(Pole(id, "PESEL2"), 80010112345);
    // The NIP key is built from the digits without the dashes.
    EXPECT_EQ(PoleTekst(id, "NIP00"), KluczSortowania("1234563218"));
    // The client's empty InnyDokument overwrites the contract's old 'Paszport'.
    EXPECT_EQ(PoleTekst(id, "InnyDokument"), "");
    // The authorised person is not part of the client copy.
    EXPECT_EQ(PoleTekst(id, "Upowazniony"), "Ktoś");

    // A missing client fails with -1 and leaves the contract's client as it was.
    EXPECT_EQ(ZapiszKlientaUmowy(baza, id, 9999, komunikat), -1);
    EXPECT_EQ(Pole(id, "ID_Klienta"), klient);
    // Client id 0 is refused with -2 before any write.
    EXPECT_EQ(ZapiszKlientaUmowy(baza, id, 0, komunikat), -2);
}

TEST_F(ZmianyUmowy, Upowazniony) {
    const int id = DodajUmowe(kKupno);
    std::string tekst;
    ASSERT_EQ(WczytajUpowaznionego(baza, id, tekst, komunikat), 0);
    EXPECT_EQ(tekst, "Ktoś");
    // Typed text is trimmed, text of blanks only becomes empty, and an empty name leaves an empty
    // sort key.
    for (auto [wpisany, zapisany] : {std::pair{"  Jan Ćma ", "Jan Ćma"}, {"   ", ""}, {"", ""}}) {
        ASSERT_EQ(ZapiszUpowaznionego(baza, id, wpisany, komunikat), 0);
        EXPECT_EQ(PoleTekst(id, "Upowazniony"), zapisany);
        EXPECT_EQ(PoleTekst(id, "Upowazniony00"), *zapisany ? KluczSortowania(zapisany) : "");
    }
    // A NULL name reads back as empty text, not as an error.
    Wykonaj("UPDATE Umowy SET Upowazniony=NULL WHERE ID_Umowy=" + std::to_string(id));
    ASSERT_EQ(WczytajUpowaznionego(baza, id, tekst, komunikat), 0);
    EXPECT_EQ(tekst, "");
    // A missing contract is a read failure, with the read message rather than the change message.
    EXPECT_EQ(WczytajUpowaznionego(baza, 9999, tekst, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
}

} // namespace
