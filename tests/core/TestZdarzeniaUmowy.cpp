/*
 * Exercises WczytajUmoweZdarzenia and the helpers around a contract's event history. The fixture
 * uses plain SQL on a fresh database to write two contracts (number 5 of 2024 of type 1 and number
 * 6 of type 2), a monthly and a yearly invoice, and events inserted out of order. Each test reads
 * them back through Wczytaj, which fills biezaca, lista and komunikat. Later tests cover read
 * errors, reads inside a caller's transaction and query plans. The rest covers helpers that need
 * no database: row selection, column widths, invoice rules, truncation, invoice numbers and event
 * times.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/StartBazy.h"
#include "core/TworzenieBazy.h"
#include "core/ZdarzeniaUmowy.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kredana;

namespace {

// Amounts are stored in millionths of a złoty: zl(100) is 100'000'000, and the 12'500'000 fees
// below show as "12,50".
constexpr TKwota zl(long long z) {
    return z * 1'000'000;
}

const int kDzien = NumerDnia(2024, 3, 1);
// Nineteen days after kDzien. Both contracts are due on kDzien, so the status reads 19 days
// overdue.
const int kDzis = NumerDnia(2024, 3, 20);

// One contract with its events, written with plain SQL.
class ZdarzeniaUmowy : public testy::TestNowejBazy {
protected:
    // Contract 5 gets ten events, and the view keeps eight of them. The kind-1 event on kDzien and
    // the kind-21 event on kDzien + 5 drop out. The rest come back by day and then by Kolejny,
    // which gives the order of oczekiwane.
    void Przygotuj() override {
        idUmowy = DodajUmowe(5, 2024, 1);
        idPrzechowania = DodajUmowe(6, 2024, 2);
        const auto fMiesieczna = DodajFakture(7, 2, NumerDnia(2024, 3, 5));
        const auto fRoczna = DodajFakture(12, 1, NumerDnia(2024, 2, 1));
        // Inserted out of order: the view orders by day, then sequence number.
        DodajZdarzenie(idUmowy, kDzien + 9, 3, 2, {.Wartosc = zl(100), .KwotaPobrana = zl(80)});
        DodajZdarzenie(idUmowy, kDzien, 1, 1, {.Wartosc = zl(100)});
        DodajZdarzenie(idUmowy, kDzien + 1, 1, 3,
                       {.DataOdroczenia = kDzien + 20,
                        .Oplaty = 12'500'000,
                        .Rabat = zl(2),
                        .RabatOpis = " stały klient ",
                        .Kasjer = "Jan Kowalski"});
        DodajZdarzenie(idUmowy, kDzien + 2, 1, 4,
                       {.DataOdroczenia = kDzien + 30, .RabatOpis = "bez rabatu", .Kasjer = "bez id"});
        DodajZdarzenie(idUmowy, kDzien + 3, 1, 5,
                       {.ID_Faktury = fMiesieczna, .Wartosc = zl(200), .KwotaPobrana = zl(150)});
        DodajZdarzenie(idUmowy, kDzien + 3, 2, 6, {.Wartosc = zl(150), .KwotaPobrana = zl(150)});
        DodajZdarzenie(idUmowy, kDzien + 3, 3, 6,
                       {.ID_Faktury = fRoczna, .Wartosc = zl(50), .KwotaPobrana = zl(60)});
        DodajZdarzenie(idUmowy, kDzien + 4, 1, 19, {.KwotaPobrana = zl(80)});
        DodajZdarzenie(idUmowy, kDzien + 5, 1, 17, {});
        DodajZdarzenie(idUmowy, kDzien + 5, 2, 21, {.Wartosc = zl(5)});
        DodajZdarzenie(idPrzechowania, kDzien + 6, 1, 2, {.KwotaPobrana = zl(90)});
    }

    // Inserts a contract granted and due on kDzien, for 100 złoty, with a space-padded comment
    // description, and returns its rowid.
    std::int64_t DodajUmowe(int numer, int rok, int typ) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Umowy (TypUmowy, Numer, Rok, Nazwisko, DataUdzielenia, DataZwrotu, Kwota,");
        w.Dodaj("OprocentowanieZa1Dzien, Status, Komentarz, KomentarzOpis)");
        w.Dodaj("VALUES (:par_Typ, :par_Numer, :par_Rok, 'Nowak', :par_D, :par_D, 100000000, 1000000, 1, 1,");
        w.Dodaj("' pilne ')");
        w.Ustaw(":par_Typ", typ);
        w.Ustaw(":par_Numer", numer);
        w.Ustaw(":par_Rok", rok);
        w.Ustaw(":par_D", kDzien);
        w.Wykonaj();
        return baza.Polaczenie.OstatniId();
    }

    // The numbering kind goes to NumeracjaRodzaj. Below, 2 prints as a monthly number (7/03/2024)
    // and 1 as a yearly one (12/2024).
    std::int64_t DodajFakture(int numer, int numeracja, int data) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Faktury (TypFaktury, Numer, NumeracjaRodzaj, DataWystawienia)");
        w.Dodaj("VALUES (1, :par_Numer, :par_NR, :par_Data)");
        w.Ustaw(":par_Numer", numer);
        w.Ustaw(":par_NR", numeracja);
        w.Ustaw(":par_Data", data);
        w.Wykonaj();
        return baza.Polaczenie.OstatniId();
    }

    // Fields a case leaves out are stored as zero or an empty text.
    struct TDane {
        std::int64_t ID_Faktury = 0;
        int DataOdroczenia = 0;
        TKwota Wartosc = 0, KwotaPobrana = 0, Oplaty = 0, Rabat = 0;
        std::string RabatOpis{};
        std::string Kasjer{}; // "bez id": a name without a cashier id
    };

    void DodajZdarzenie(std::int64_t idUmowy, int data, int kolejny, int rodzaj, const TDane& d) {
        static int licznik = 0;
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("INSERT INTO Zdarzenia (ID_Umowy, ID_Faktury, DataCzas, Data, Kolejny, DataOdroczenia,");
        w.Dodaj("RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, Rabat, RabatOpis, ID_Kasjera, Kasjer)");
        w.Dodaj("VALUES (:par_U, :par_F, :par_DC, :par_D, :par_K, :par_DO, :par_R, :par_W, :par_KP, :par_O,");
        w.Dodaj(":par_Rabat, :par_RO, :par_IK, :par_Kasjer)");
        w.Ustaw(":par_U", idUmowy);
        w.Ustaw(":par_F", d.ID_Faktury);
        // Every event is timed at 10:30 on its day, which is what the storage case shows once
        // hours are displayed.
        w.Ustaw(":par_DC", LiczbaZDatyCzasu(data, 10 * 3600 + 30 * 60));
        w.Ustaw(":par_D", data);
        // Kolejny is unique per day over all contracts.
        w.Ustaw(":par_K", kolejny + 100 * (++licznik));
        w.Ustaw(":par_DO", d.DataOdroczenia);
        w.Ustaw(":par_R", rodzaj);
        w.Ustaw(":par_W", d.Wartosc);
        w.Ustaw(":par_KP", d.KwotaPobrana);
        w.Ustaw(":par_O", d.Oplaty);
        w.Ustaw(":par_Rabat", d.Rabat);
        w.Ustaw(":par_RO", d.RabatOpis);
        const bool bezId = d.Kasjer == "bez id";
        // A given name gets cashier id 4. "bez id" stores the name with id 0, and an empty name
        // stores id 0 with an empty text.
        w.Ustaw(":par_IK", d.Kasjer.empty() || bezId ? 0 : 4);
        w.Ustaw(":par_Kasjer", d.Kasjer.empty() ? std::string() : ZakodujDoBazy(d.Kasjer));
        w.Wykonaj();
    }

    // Reads with kDzis as today and default directives. Returns 0 on success, -1 on a read failure
    // and -2 when the database is closed, as the cases below show.
    int Wczytaj(std::int32_t id, int numer, int rok, bool umowa = true, bool zdarzenia = true) {
        return WczytajUmoweZdarzenia(baza, umowa, zdarzenia, id, numer, rok, kDzis, TDyrektywyPunktu{},
                                     biezaca, lista, komunikat);
    }

    std::int64_t idUmowy = 0, idPrzechowania = 0;
    TUmowa biezaca;
    TListaZdarzen lista;
};

TEST_F(ZdarzeniaUmowy, TekstyZdarzenPoRodzaju) {
    ASSERT_EQ(Wczytaj(0, 5, 2024), 0) << komunikat;
    EXPECT_EQ(biezaca.ID_Umowy, idUmowy);
    // The stored " pilne " comes back trimmed.
    EXPECT_EQ(biezaca.KomentarzOpis, "pilne");
    EXPECT_EQ(biezaca.StatusTekst, "OTWARTA - PRZETERM.: (19 DNI)");
    // Przedłużenie and Odroczenie take their dates from DataOdroczenia: kDzien + 20 is 2024-03-21
    // and kDzien + 30 is 2024-03-31. The invoice rows name invoice 7 (monthly) and invoice 12
    // (yearly). The kind-19 return shows its 80 taken as -80,00. The last kind-2 event, on a
    // type-1 contract, is Odkup, whose fees and discount show 0,00 where other rows show nothing.
    struct {
        const char* zdarzenie;
        const char* kwotaPobrana;
        const char* oplaty;
        const char* rabat;
        const char* rabatOpis;
        bool uwaga;
    } oczekiwane[] = {
        {"Przedłużenie do 2024-03-21", "", "12,50", "2,00", "stały klient", true},
        {"Odroczenie do 2024-03-31", "", "", "", "", false},
        {"Fakt. VAT-Marża: 7/03/2024", "150,00", "", "", "", true},
        {"Cz. VAT-Marża (150,00)", "150,00", "", "", "", false},
        {"Cz. F.VAT-Marża: 12/2024", "60,00", "", "", "", false},
        {"Zwrot sprzedaży", "-80,00", "", "", "", false},
        {"Cofn. Przewł. zamknięte", "", "", "", "", false},
        {"Odkup", "80,00", "0,00", "0,00", "", false},
    };
    // The new contract and the cash slip are not part of the history.
    ASSERT_EQ(lista.size(), std::size(oczekiwane));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const auto& z = lista[i];
        const auto& o = oczekiwane[i];
        EXPECT_EQ(z.ZdarzenieTekst, o.zdarzenie);
        EXPECT_EQ(z.KwotaPobranaTekst, o.kwotaPobrana) << o.zdarzenie;
        EXPECT_EQ(z.OplatyTekst, o.oplaty) << o.zdarzenie;
        EXPECT_EQ(z.RabatTekst, o.rabat) << o.zdarzenie;
        EXPECT_EQ(z.RabatOpis, o.rabatOpis) << o.zdarzenie;
        EXPECT_EQ(z.Uwaga, o.uwaga) << o.zdarzenie;
        EXPECT_EQ(z.ID_Umowy, idUmowy);
    }
    EXPECT_EQ(lista[0].DataOdroczenia, kDzien + 20);
    // The invoice event was stored with DataOdroczenia 0 and reads back as -1.
    EXPECT_EQ(lista[2].DataOdroczenia, -1);
    EXPECT_EQ(lista[0].Kasjer, "Jan Kowalski");
    EXPECT_EQ(lista[1].Kasjer, ""); // a name without a cashier id is not shown
    // With PokazujGodzine not set, the text is the date alone.
    EXPECT_EQ(lista[0].DataTekst, "2024-03-02");
    EXPECT_EQ(lista[2].WartoscTekst, "200,00");

    // A storage contract is redeemed ("Odbiór"), not bought back; times shown.
    TZapytanie w(baza.Polaczenie);
    w.Dodaj("UPDATE Stale SET PokazujGodzine=1");
    w.Wykonaj();
    ASSERT_EQ(Wczytaj(0, 6, 2024), 0);
    ASSERT_EQ(lista.size(), 1u);
    // The same kind 2 as Odkup above, but on the type-2 contract.
    EXPECT_EQ(lista[0].ZdarzenieTekst, "Odbiór");
    EXPECT_EQ(lista[0].DataTekst, "2024-03-07 10:30");
    // The contract insert gives no DataCzasUdzielenia, and it prints as 1899-12-30 with two spaces
    // before the time.
    EXPECT_EQ(biezaca.DataCzasUdzieleniaTekst, "1899-12-30  00:00");
}

TEST_F(ZdarzeniaUmowy, KluczeWczytania) {
    // By identifier, the events alone.
    ASSERT_EQ(Wczytaj(static_cast<std::int32_t>(idPrzechowania), 0, 0, false, true), 0);
    EXPECT_EQ(lista.size(), 1u);
    EXPECT_EQ(biezaca.ID_Umowy, 0);
    // By number and year without the contract part: no identifier, no events.
    ASSERT_EQ(Wczytaj(0, 5, 2024, false, true), 0);
    EXPECT_TRUE(lista.empty());

    // Reload the full view so the next calls have something to keep or to clear.
    ASSERT_EQ(Wczytaj(0, 5, 2024), 0);
    ASSERT_FALSE(lista.empty());
    // Number 0 with a year changes nothing.
    ASSERT_EQ(Wczytaj(0, 0, 2024), 0);
    EXPECT_EQ(biezaca.ID_Umowy, idUmowy);
    EXPECT_FALSE(lista.empty());
    // A contract that does not exist: no failure, an empty view.
    ASSERT_EQ(Wczytaj(0, 99, 2024), 0);
    EXPECT_EQ(biezaca.ID_Umowy, 0);
    EXPECT_TRUE(biezaca.StatusTekst.empty());
    EXPECT_TRUE(lista.empty());
    // All three 0 empty the view.
    ASSERT_EQ(Wczytaj(0, 5, 2024), 0);
    ASSERT_EQ(Wczytaj(0, 0, 0), 0);
    EXPECT_EQ(biezaca.ID_Umowy, 0);
    EXPECT_TRUE(lista.empty());

    // A year outside 1000..9999, a negative number or a negative id gives Nic. A positive id
    // alone, or a number with a four-digit year, gives Wczytaj.
    EXPECT_EQ(RodzajKluczaUmowy(0, 1, 999), TKluczUmowy::Nic);
    EXPECT_EQ(RodzajKluczaUmowy(0, 1, 10000), TKluczUmowy::Nic);
    EXPECT_EQ(RodzajKluczaUmowy(0, -1, 2024), TKluczUmowy::Nic);
    EXPECT_EQ(RodzajKluczaUmowy(-1, 0, 0), TKluczUmowy::Nic);
    EXPECT_EQ(RodzajKluczaUmowy(3, 0, 0), TKluczUmowy::Wczytaj);
    EXPECT_EQ(RodzajKluczaUmowy(0, 1, 1000), TKluczUmowy::Wczytaj);
}

TEST_F(ZdarzeniaUmowy, Bledy) {
    // A missing settings row: the message without a log entry.
    TZapytanie w(baza.Polaczenie);
    w.Dodaj("DELETE FROM Stale");
    w.Wykonaj();
    // An empty settings table is a plain read failure with no log entry.
    EXPECT_EQ(Wczytaj(0, 5, 2024), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_FALSE(std::filesystem::exists(folder / "Error.log"));

    // A settings row is restored so that the next failure comes from the dropped view, which is
    // logged with the function name and step 3.
    w.Wyczysc();
    w.Dodaj("INSERT INTO Stale (PokazujGodzine) VALUES (0)");
    w.Wykonaj();
    w.Wyczysc();
    w.Dodaj("DROP VIEW ZdarzeniaUmowy");
    w.Wykonaj();
    EXPECT_EQ(Wczytaj(0, 5, 2024), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKredanaMainForm.WczytajUmoweZdarzenia 3"),
              std::string::npos);
    // The shared query is left clear for the next reader.
    EXPECT_EQ(baza.Zapytanie.Tekst(), "");

    baza.Zamknij();
    // With the database closed there is nothing to read, and the result is -2.
    EXPECT_EQ(Wczytaj(0, 5, 2024), -2);
}

// The reads share one snapshot of their own, ended before the return; inside
// a caller's transaction they neither end it nor miss what it has written.
TEST_F(ZdarzeniaUmowy, OdczytWTransakcji) {
    ASSERT_EQ(Wczytaj(0, 5, 2024), 0);
    // A read outside any transaction leaves none open behind it.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());

    {
        TTransakcja transakcja(baza.Polaczenie);
        TZapytanie w(baza.Polaczenie);
        w.Dodaj("UPDATE Umowy SET Opis='Pierścionek' WHERE (ID_Umowy=:par_ID_Umowy)");
        w.Ustaw(":par_ID_Umowy", idUmowy);
        w.Wykonaj();
        // The read sees the Opis not yet committed and leaves the caller's transaction running.
        ASSERT_EQ(Wczytaj(0, 5, 2024), 0);
        EXPECT_EQ(biezaca.Opis, "Pierścionek");
        EXPECT_TRUE(baza.Polaczenie.CzyTransakcja());
        transakcja.Zatwierdz();
    }
    ASSERT_EQ(Wczytaj(0, 5, 2024), 0);
    EXPECT_EQ(biezaca.Opis, "Pierścionek");

    TZapytanie w(baza.Polaczenie);
    w.Dodaj("DROP VIEW ZdarzeniaUmowy");
    w.Wykonaj();
    EXPECT_EQ(Wczytaj(0, 5, 2024), -1);
    // A failed read still ends its own snapshot.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

// Browsing must stay a few milliseconds on a large database: both reads go
// through an index, never a scan of the table.
TEST_F(ZdarzeniaUmowy, OdczytPrzezIndeksy) {
    // Collects the detail column of each plan row, one row per line.
    const auto plan = [this](const std::string& sql) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("EXPLAIN QUERY PLAN " + sql);
        q.Otworz();
        std::string wynik;
        for (; !q.Eof(); q.Nastepny()) {
            wynik += q.Pole("detail").JakoTekst() + "\n";
        }
        return wynik;
    };
    const std::string umowa = plan("SELECT * FROM Umowy WHERE ((Rok=2024) AND (Numer=5)) LIMIT 1");
    // The contract lookup by year and number goes through the composite index.
    EXPECT_NE(umowa.find("USING INDEX IX_Umowy_Rok_ASC_Numer_ASC"), std::string::npos) << umowa;
    const std::string zdarzenia =
        plan("SELECT ID_Zdarzenia, FakturyNumer FROM ZdarzeniaUmowy WHERE ((ID_Umowy=1))");
    EXPECT_NE(zdarzenia.find("IX_Zdarzenia_ID_Umowy_ASC_Data_ASC_Kolejny_ASC"), std::string::npos)
        << zdarzenia;
    // The view reads events by ID_Umowy through its index, already in day and sequence order, so
    // there is neither a table scan nor a sort.
    EXPECT_EQ(zdarzenia.find("SCAN"), std::string::npos) << zdarzenia;
    EXPECT_EQ(zdarzenia.find("TEMP B-TREE"), std::string::npos) << zdarzenia;
}

// Builds a list entry with only an id and a kind set.
TZdarzenieUmowa Zdarzenie(std::int32_t id, TRodzajZdarzenia rodzaj) {
    TZdarzenieUmowa z;
    z.ID_Zdarzenia = id;
    z.RodzajZdarzenia = rodzaj;
    return z;
}

TEST(ZaznaczenieZdarzen, WierszIGornyWiersz) {
    TListaZdarzen lista;
    // Ids 101..140 sit on rows 1..40, so id 105 is row 5 and id 135 is row 35.
    for (int i = 1; i <= 40; ++i) {
        lista.push_back(Zdarzenie(100 + i, TRodzajZdarzenia::Przedluzenie));
    }
    struct {
        bool ostatnie;
        std::int32_t id;
        int gorny;
        int wiersz, wynikGorny;
    } przypadki[] = {
        {true, 105, 3, 40, -1},   // the last event wins
        {false, 105, -1, 5, -1},  // no top row given
        {false, 135, 20, 35, 20}, // row 35 stays in view from top row 20 (20 rows shown)
        {false, 135, 15, 35, -1}, // it would not from top row 15
        {false, 999, 3, 1, -1},   // the event is gone: the first row
        {false, 0, 3, 1, -1},
    };
    for (const auto& p : przypadki) {
        // 20 is the number of visible rows. Rows are counted from 1, and -1 means the top row is
        // not kept.
        const auto z = ZaznaczenieZdarzen(lista, p.ostatnie, p.id, p.gorny, 20);
        EXPECT_EQ(z.Wiersz, p.wiersz) << p.id << " " << p.gorny;
        EXPECT_EQ(z.GornyWiersz, p.wynikGorny) << p.id << " " << p.gorny;
    }
    // An empty list still selects row 1, even when the last event is asked for.
    const auto pusta = ZaznaczenieZdarzen({}, true, 105, 3, 20);
    EXPECT_EQ(pusta.Wiersz, 1);

    // More rows than the 20 visible shrink the four widths from 57 each to 53, 53, 52, 52. Twenty
    // rows or fewer keep 57.
    EXPECT_EQ(SzerokosciKolumnZdarzen(40, 20), (std::array<int, 4>{53, 53, 52, 52}));
    EXPECT_EQ(SzerokosciKolumnZdarzen(5, 20), (std::array<int, 4>{57, 57, 57, 57}));
    EXPECT_EQ(SzerokosciKolumnZdarzen(20, 20), (std::array<int, 4>{57, 57, 57, 57}));
    EXPECT_EQ(SzerokosciKolumnZdarzen(0, 20), (std::array<int, 4>{57, 57, 57, 57}));
}

TEST(ZdarzeniaUmowyReguly, FakturaIUciecie) {
    const TListaZdarzen lista = {Zdarzenie(1, TRodzajZdarzenia::SprzedazVATMarza),
                                 Zdarzenie(2, TRodzajZdarzenia::SprzedazVATMarzaCzesciowa),
                                 Zdarzenie(3, TRodzajZdarzenia::Zwrot)};
    // Only the two VAT-margin sales, and only with the flag set, allow an invoice. The return row,
    // an index past the end and -1 do not.
    EXPECT_TRUE(CzyMoznaWystawicFakture(true, lista, 0));
    EXPECT_TRUE(CzyMoznaWystawicFakture(true, lista, 1));
    EXPECT_FALSE(CzyMoznaWystawicFakture(false, lista, 0));
    EXPECT_FALSE(CzyMoznaWystawicFakture(true, lista, 2));
    EXPECT_FALSE(CzyMoznaWystawicFakture(true, lista, 3));
    EXPECT_FALSE(CzyMoznaWystawicFakture(true, lista, -1));

    // Cut by whole characters: a width of one per character.
    const auto znaki = [](const std::string& t) {
        int n = 0;
        for (unsigned char c : t) {
            // Counts every byte that is not a UTF-8 continuation byte, that is, one per character.
            n += (c & 0xC0) != 0x80;
        }
        return n;
    };
    std::string tekst = "Żółć ęą";
    // The first three characters of "Żółć ęą" are "Żół", six bytes.
    UtnijDoSzerokosci(tekst, 3, znaki);
    EXPECT_EQ(tekst, "Żół");
    UtnijDoSzerokosci(tekst, 10, znaki);
    EXPECT_EQ(tekst, "Żół");
    // A negative width leaves nothing.
    UtnijDoSzerokosci(tekst, -1, znaki);
    EXPECT_EQ(tekst, "");

    // Monthly numbering gives number/month/year, while yearly and unknown numbering give
    // number/year. A symbol is trimmed and placed before or after the number; a blank symbol, or
    // Brak, adds none.
    EXPECT_EQ(NumerFakturyTekst(7, TNumeracjaRodzaj::Miesieczna, NumerDnia(2024, 11, 5)), "7/11/2024");
    EXPECT_EQ(NumerFakturyTekst(7, TNumeracjaRodzaj::Roczna, NumerDnia(2024, 11, 5)), "7/2024");
    EXPECT_EQ(NumerFakturyTekst(7, TNumeracjaRodzaj::Nieznany, NumerDnia(2024, 11, 5)), "7/2024");
    EXPECT_EQ(NumerFakturyTekst(7, TNumeracjaRodzaj::Miesieczna, NumerDnia(2024, 3, 5), " MR ",
                                TSymbolRodzaj::PrzedNumerem),
              "MR/7/03/2024");
    EXPECT_EQ(NumerFakturyTekst(12, TNumeracjaRodzaj::Roczna, NumerDnia(2014, 3, 5), "FV",
                                TSymbolRodzaj::PoNumerze),
              "12/2014/FV");
    EXPECT_EQ(NumerFakturyTekst(12, TNumeracjaRodzaj::Roczna, NumerDnia(2014, 3, 5), "  ",
                                TSymbolRodzaj::PoNumerze),
              "12/2014");
    EXPECT_EQ(
        NumerFakturyTekst(12, TNumeracjaRodzaj::Roczna, NumerDnia(2014, 3, 5), "FV", TSymbolRodzaj::Brak),
        "12/2014");
}

// A day number plus milliseconds of the day, so that times held as doubles compare exactly.
struct TCzas {
    int Dzien;
    long long Ms;
};

// Splits a day-with-fraction value. Rounding to the millisecond absorbs the error in the double's
// fraction.
TCzas Rozloz(double v) {
    const double d = std::floor(v);
    return {static_cast<int>(d), std::llround((v - d) * 86'400'000.0)};
}

double Czas(int dzien, int h, int m, int s, int ms) {
    return dzien + ((h * 3600 + m * 60 + s) * 1000.0 + ms) / 86'400'000.0;
}

long long Ms(int h, int m, int s, int ms) {
    return ((h * 3600LL + m * 60 + s) * 1000) + ms;
}

TEST(CzasZdarzenia, TrybyIGranice) {
    const int dzien = NumerDnia(2024, 3, 1);
    // The draw takes a count n. These two return the lowest and the highest choice, 0 and n - 1,
    // so each case lands on a bound.
    const TLosuj najmniej = [](int) { return 0; };
    const TLosuj najwiecej = [](int n) { return n - 1; };
    // Mode 1 adds whole minutes but draws the seconds and milliseconds afresh instead of adding
    // them. For example, 22:59:59.999 plus 12 minutes is 23:11:59.999, and the highest draw then
    // sets 54 seconds and 994 ms, giving 23:11:54.994. Near midnight no result passes 23:59:59.999
    // or falls before the reference, and a reference of 23:59:59.999 comes back as it is.
    struct {
        int tryb;
        double odniesienie;
        const TLosuj* losuj;
        int wynikDzien;
        long long wynikMs;
    } przypadki[] = {
        // Mode 0: the given day, hours outside 9..17 moved in, the rest kept.
        {0, Czas(dzien - 3, 20, 15, 7, 250), &najmniej, dzien, Ms(9, 15, 7, 250)},
        {0, Czas(dzien - 3, 20, 15, 7, 250), &najwiecej, dzien, Ms(17, 15, 7, 250)},
        {0, Czas(dzien - 3, 12, 40, 0, 0), &najwiecej, dzien, Ms(12, 40, 0, 0)},
        // Mode 1: 5 to 12 minutes later, seconds 0..54, milliseconds 0..994.
        {1, Czas(dzien, 10, 0, 0, 0), &najmniej, dzien, Ms(10, 5, 0, 0)},
        {1, Czas(dzien, 10, 0, 0, 0), &najwiecej, dzien, Ms(10, 12, 54, 994)},
        {1, Czas(dzien, 22, 59, 59, 999), &najwiecej, dzien, Ms(23, 11, 54, 994)},
        // Near midnight the step shrinks so the event stays on its day.
        {1, Czas(dzien, 23, 30, 10, 500), &najmniej, dzien, Ms(23, 30, 22, 0)},
        {1, Czas(dzien, 23, 58, 50, 0), &najwiecej, dzien, Ms(23, 59, 42, 994)},
        {1, Czas(dzien, 23, 59, 58, 600), &najwiecej, dzien, Ms(23, 59, 59, 994)},
        {1, Czas(dzien, 23, 59, 59, 500), &najwiecej, dzien, Ms(23, 59, 59, 501)},
        {1, Czas(dzien, 23, 59, 59, 999), &najwiecej, dzien, Ms(23, 59, 59, 999)},
        // Any other mode: the reference.
        {2, Czas(dzien, 3, 0, 0, 0), &najwiecej, dzien, Ms(3, 0, 0, 0)},
    };
    for (const auto& p : przypadki) {
        // Each result is compared by day and by whole millisecond.
        const TCzas c = Rozloz(CzasZdarzenia(dzien, p.tryb, p.odniesienie, *p.losuj));
        EXPECT_EQ(c.Dzien, p.wynikDzien) << p.tryb << " " << p.wynikMs;
        EXPECT_EQ(c.Ms, p.wynikMs) << p.tryb << " " << p.wynikMs;
    }
}

} // namespace
