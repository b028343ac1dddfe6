#include "bench/Generator.h"
#include "cash/KsiegowanieBilansu.h"
#include "cash/SlipyKPKW.h"
#include "contracts/KonfPrzewlStrata.h"
#include "contracts/ZapisUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/Umowa.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/Odbior.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "sales/SprzedazUmowy.h"
#include "sales/ZapisPrzedmiotu.h"
#include "sales/ZwrotSprzedazy.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace kredana;

// The columns of a row that hold a value of their own: not NULL, not an
// empty text and not the column's default.
std::set<std::string> KolumnyZWartoscia(TPolaczenie& p, const std::string& tabela, const std::string& klucz,
                                        std::int64_t id) {
    // A column's name and its declared default read as a number, or nullopt when the table
    // declares no default.
    struct TKolumna {
        std::string Nazwa;
        std::optional<double> Domyslna;
    };
    std::vector<TKolumna> kolumny;
    TZapytanie q(p);
    q.Dodaj("SELECT name, dflt_value FROM pragma_table_info(:par_Tabela)");
    q.Ustaw("par_Tabela", tabela);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const TPole d = q.Pole("dflt_value");
        kolumny.push_back(
            {q.Pole("name").JakoTekst(), d.CzyNull() ? std::nullopt : std::optional<double>(d.JakoDouble())});
    }
    // Clears the SQL text so the same query object can run the row lookup next.
    q.Wyczysc();
    // The table and key names are this test's own constants.
    q.Dodaj("SELECT * FROM " + tabela + " WHERE " + klucz + "=:par_Id");
    q.Ustaw("par_Id", id);
    q.Otworz();
    std::set<std::string> wynik;
    // A missing row adds a failure but still returns an empty set, so the loop in the test goes on
    // to the other kinds.
    if (q.Eof()) {
        ADD_FAILURE() << tabela << " " << id << ": no row";
        return wynik;
    }
    for (const TKolumna& k : kolumny) {
        const TPole v = q.Pole(k.Nazwa);
        // NULL and empty text never count, whatever the column's default is.
        if (v.CzyNull() || v.JakoTekst().empty()) {
            continue;
        }
        // A column counts when it has no default or its value differs from the default as a
        // number; with default 0, a value of 0 is skipped and a value of 5 is counted.
        if (!k.Domyslna || v.JakoDouble() != *k.Domyslna) {
            wynik.insert(k.Nazwa);
        }
    }
    return wynik;
}

// Lists, each prefixed by a space, the names in a that are missing from b; for a={A,B} and b={B}
// it gives " A". It gives " -" when there are none, so the message never ends blank.
std::string Roznica(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::string s;
    for (const std::string& k : a) {
        if (!b.contains(k)) {
            s += " " + k;
        }
    }
    return s.empty() ? " -" : s;
}

// The generator's size, used with seed 7 in SetUp on every run.
constexpr TRozmiarGeneratora kRozmiar{50, 1'000, 10, 4};

class TestWierszeGeneratora : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_EQ in SetUp stops the test when generation fails; only then is the generated file
        // opened on the fixture's connection that every helper uses.
        ASSERT_EQ(GenerujBaze(folder.Sciezka(), kRozmiar, 7).wynik, 0);
        baza.Polaczenie.Otworz(folder.Sciezka() / kPlikBazyGeneratora);
    }

    // Binds the parameters in order as par_1, par_2, and so on; for example {5, 3} sets par_1=5
    // and par_2=3. Returns the first column of the first row as an integer. No row, or a NULL,
    // gives 0 and also a failure, since every lookup here expects a positive id.
    std::int64_t Id(const std::string& sql, std::initializer_list<std::int64_t> parametry = {}) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(sql);
        int i = 0;
        for (std::int64_t p : parametry) {
            q.Ustaw("par_" + std::to_string(++i), p);
        }
        q.Otworz();
        const std::int64_t id = q.Eof() || q.Pole(0).CzyNull() ? 0 : q.Pole(0).JakoInt();
        EXPECT_GT(id, 0) << sql;
        return id;
    }

    // Reads the contract as of dzis with default directives; any later helper needs it to take the
    // due date or the amount.
    TUmowa Umowa(std::int32_t id) {
        TUmowa u;
        TZapytanie q(baza.Polaczenie);
        EXPECT_TRUE(OdczytajUmowe(q, id, false, dzis, TDyrektywyPunktu{}, u));
        return u;
    }

    // A new contract of a gold item with its mass, as the new-contract window saves it.
    std::int32_t NowaUmowa(std::int32_t ID_Klienta, TTypUmowy typ) {
        TUstawienia warunki;
        std::string komunikat;
        EXPECT_EQ(WczytajUstawienia(baza, warunki, komunikat), 1) << komunikat;
        TNowaUmowa n;
        n.ID_Klienta = ID_Klienta;
        n.TypUmowy = typ;
        n.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        n.DataUdzielenia = dzis;
        n.DataZwrotu = dzis + 30;
        n.Kwota = 1'200 * kJednostkaKwoty;
        n.OprocentowanieZa1Dzien = warunki.OprocentowanieZa1Dzien;
        n.Warunki = warunki;
        n.Opis = "Pierścionek\r\npr. 585, masa 4,20 g\r\nstan dobry";
        n.ID_Kasjera = 1;
        n.Masa = 420 * kGrosz;
        // chwila and losuj are fixed, so the save's time stamp and any random draw are the same on
        // every run.
        const TWynikZapisuUmowy w = ZapiszNowaUmowe(baza, n, dzis, chwila, losuj, false, TDyrektywyPunktu{});
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Umowy;
    }

    // The shared tail of the event windows: it sets cashier 1, asks for the comment to be saved
    // and returns the new event's id.
    std::int32_t ZapiszOkna(TZapisZdarzenia z) {
        z.ID_Kasjera = 1;
        z.Aktualizacja.ZapiszKomentarz = true;
        const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(baza, z, dzis, chwila, losuj, "Test");
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }

    // The extension (or deferral) as its window prepares it, paid in cash
    // without a discount.
    std::int32_t PrzedluzenieLubOdroczenie(std::int32_t id, bool przedluzenie) {
        // The contract is read before saving, because its current due date becomes
        // DataPoprzedniegoTerminu.
        const TUmowa u = Umowa(id);
        TZapisZdarzenia z;
        z.ID_Umowy = id;
        z.Data = dzis;
        z.Pola.DataOdroczenia = dzis + 30;
        z.Pola.DataPoprzedniegoTerminu = u.DataZwrotu;
        // The extension takes 60 in cash against fees of 60, with 180 for the next term. It has no
        // discount and no shortfall, and it is posted as 60 without a card. The deferral sets no
        // payment, turns off the card and VAT columns, and only records 240 for the next term.
        if (przedluzenie) {
            z.Rodzaj = TRodzajZdarzenia::Przedluzenie;
            z.KPKW = TKPKW::KP;
            z.Pola.KwotaPobrana = 60 * kJednostkaKwoty;
            z.Pola.Oplaty = 60 * kJednostkaKwoty;
            z.Pola.OplatyKolejnyTermin = 180 * kJednostkaKwoty;
            z.Pola.Rabat = TKwota{0};
            z.Pola.RabatOpis = std::string();
            z.Pola.Niedoplata = TKwota{0};
            z.Ksiegowanie = KsiegowaniePrzedluzenia(dzis, 60 * kJednostkaKwoty, false);
            z.KolumnaKopii = "WydrukPotwierdzeniaPrzedluzenia";
        } else {
            z.Rodzaj = TRodzajZdarzenia::Odroczenie;
            z.KolumnaKarty = false;
            z.KolumnaVAT = false;
            z.Pola.OplatyKolejnyTermin = 240 * kJednostkaKwoty;
            z.KolumnaKopii = "WydrukPotwierdzeniaOdroczenia";
        }
        return ZapiszOkna(z);
    }

    std::int32_t Odbior(std::int32_t id) {
        // The payment check is accepted with O=70 and P set to the contract amount plus O. For a
        // contract of 1200 that gives P=1270.
        const TUmowa u = Umowa(id);
        TSprawdzenieWplaty s;
        s.Wynik = TSprawdzenieWplaty::Przyjeta;
        s.O = 70 * kJednostkaKwoty;
        s.P = u.Kwota + s.O;
        TPrzygotowaneZdarzenie p = ZdarzenieOdbioru(u, s, "", nullptr, {}, dzis, TUstawieniaLokalne{});
        p.Zapis.ID_Umowy = id;
        p.Zapis.Data = dzis;
        // The prepared event supplies its own posting, and false is passed to it; the id, date and
        // copy column are filled in after preparation.
        p.Zapis.Ksiegowanie = p.Ksiegowanie(false);
        p.Zapis.KolumnaKopii = "WydrukPotwierdzeniaOdbioru";
        return ZapiszOkna(p.Zapis);
    }

    std::int32_t Sprzedaz(std::int32_t id) {
        const TUmowa u = Umowa(id);
        TListaZdarzen zdarzenia;
        TSprzedazUmowy s;
        // s points at the locals u and zdarzenie, which stay alive until ZapisSprzedazyUmowy has
        // built z. The sale price is the contract amount plus 300.
        s.Umowa = &u;
        s.Zdarzenia = &zdarzenia;
        s.Data = dzis;
        s.S = u.Kwota + 300 * kJednostkaKwoty;
        s.ID_Kasjera = 1;
        TZapisZdarzenia z = ZapisSprzedazyUmowy(s);
        z.ID_Umowy = id;
        z.Data = dzis;
        return ZapiszOkna(z);
    }

    std::int32_t Zwrot(std::int32_t ID_Sprzedazy) {
        TZwrotSprzedazy z;
        std::string komunikat;
        // Loads the sale to be taken back. Its description becomes the return's description lines,
        // with document number "12" and a reason.
        EXPECT_EQ(WczytajZwrotSprzedazy(baza, ID_Sprzedazy, z, komunikat), 0) << komunikat;
        const TDaneZwrotu d = DaneZwrotu("12", LinieOpisuZwrotu(z.Opis), "Reklamacja kupującego.");
        const TWynikZapisuZdarzenia w = ZapiszNowyZwrot(baza, z, d, dzis, 1, dzis, chwila, losuj, {});
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }

    // A forfeit as its window saves it after its entry checks and load.
    std::int32_t Przepadek(TRodzajZdarzenia rodzaj, std::int32_t ID_Umowy, std::int32_t ID_Przedmiotu) {
        std::string komunikat;
        TWejscieKonfPrzewlStraty wejscie;
        // Both the entry check and the window flag must pass before the load. An ID_Przedmiotu of
        // 0 means the whole contract, so the mode comes from the kind and the item id.
        EXPECT_EQ(
            SprawdzWejscieKonfPrzewlStraty(baza, rodzaj, ID_Umowy, ID_Przedmiotu, 0, wejscie, komunikat), 0)
            << komunikat;
        EXPECT_TRUE(wejscie.Okno) << komunikat;
        const TTrybKonfPrzewlStraty tryb = TrybKonfPrzewlStraty(wejscie.Rodzaj, ID_Przedmiotu, 0);
        TDaneKonfPrzewlStraty d;
        EXPECT_EQ(WczytajKonfPrzewlStrate(baza, tryb, wejscie.Rodzaj, ID_Umowy, ID_Przedmiotu, 0, true, dzis,
                                          d, komunikat),
                  0)
            << komunikat;
        TZapisKonfPrzewlStraty z;
        z.Tryb = tryb;
        z.Rodzaj = wejscie.Rodzaj;
        z.ID_Umowy = ID_Umowy;
        z.ID_SprzedazCzesciowa = ID_Przedmiotu;
        z.Data = dzis;
        z.Opis = d.Opis;
        z.Powod = "Przedmiot nieodebrany w terminie.";
        z.ID_Kasjera = 1;
        // It stays 0 unless the save sets it; Przepadek then returns 0.
        std::int32_t id = 0;
        EXPECT_EQ(ZapiszKonfPrzewlStrate(baza, z, dzis, chwila, losuj, id, komunikat), 0) << komunikat;
        return id;
    }

    // The item sold in cash through its editor.
    std::int32_t SprzedazPrzedmiotu(std::int32_t ID_Umowy, std::int32_t ID_Przedmiotu) {
        TDanePrzedmiotu d;
        std::string komunikat;
        EXPECT_EQ(WczytajPrzedmiot(baza, ID_Umowy, ID_Przedmiotu, dzis, d, komunikat), 0) << komunikat;
        // The loaded item and its old status, price and card flag are copied over, so the save can
        // tell what changed. The new status is a VAT-margin sale at the purchase price plus 100.
        TZapisPrzedmiotu z;
        z.ID_Umowy = ID_Umowy;
        z.ID_SprzedazCzesciowa = ID_Przedmiotu;
        z.ID_Zdarzenia = d.ID_Zdarzenia;
        z.StaryStatus = d.StaryStatus;
        z.StaraKwotaSprzedazy = d.StaraKwotaSprzedazy;
        z.ZdarzeniePlatnoscKarta = d.ZdarzeniePlatnoscKarta;
        z.Status = TStatusPrzedmiotu::SprzedazVATMarza;
        z.Przedmiot = d.Przedmiot;
        z.Paragon = d.Paragon;
        z.Rodzaj = d.Rodzaj;
        z.Masa = d.Masa;
        z.Proba = d.Proba;
        z.KwotaNabycia = d.KwotaNabycia;
        z.KwotaSprzedazy = d.KwotaNabycia + 100 * kJednostkaKwoty;
        z.DataSprzedazy = dzis;
        z.ID_Kasjera = 1;
        std::int32_t idPrzedmiotu = 0;
        const TWynikZapisuZdarzenia w = ZapiszPrzedmiot(baza, z, dzis, chwila, losuj, idPrzedmiotu);
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }

    std::int32_t Slip(TKPKW rodzaj) {
        // Cashier 2 and a comment make the slip match the generator lookup, which needs
        // ID_Kasjera>0 and a non-NULL comment.
        TNowySlip s;
        s.Rodzaj = rodzaj;
        s.Kwota = 250 * kJednostkaKwoty;
        s.ID_Kasjera = 2;
        s.Komentarz = "Wpłata własna.";
        s.DataCzas = chwila;
        std::int32_t id = 0;
        std::string komunikat;
        EXPECT_EQ(ZapiszNowySlip(baza, s, id, komunikat), 0) << komunikat;
        return id;
    }

    ::testy::TFolderTymczasowy folder;
    TBaza baza;
    // dzis is the generator's last day, and chwila is 17:00 of that day (17 * 3600 = 61200
    // seconds).
    const int dzis = OstatniDzienGeneratora();
    const double chwila = LiczbaZDatyCzasu(OstatniDzienGeneratora(), 17 * 3600);
    const TLosuj losuj = [](int) { return 0; };
};

// Every kind of row the generator writes holds values in the same columns as
// the row the program's own save writes for that kind, so that whatever
// reads the generated branch reads what it would read in a real one.
TEST_F(TestWierszeGeneratora, EveryKindOfRowFillsTheColumnsTheProgramsSaveFills) {
    const int zloto = RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto);
    const int zamknieta = StatusUmowyDoBazy(TStatusUmowy::Zamknieta);
    const auto rodzaj = [](TRodzajZdarzenia r) { return std::int64_t{RodzajZdarzeniaDoBazy(r)}; };
    using R = TRodzajZdarzenia;
    // The generator's rows are the first of their kind (the program's come after). Events of
    // gold pledges paid in cash without a discount, sales neither returned
    // nor invoiced: the circumstances of the program's rows below.
    const std::string zdarzenieZlota =
        "SELECT MIN(z.ID_Zdarzenia) FROM Zdarzenia z JOIN Umowy u ON "
        "u.ID_Umowy=z.ID_Umowy WHERE z.RodzajZdarzenia=:par_1 AND "
        "u.RodzajPrzedmiotu=:par_2 AND u.Masa>=0 AND z.PlatnoscKarta=0 AND "
        "z.Rabat=0 AND z.Niedoplata=0 AND z.ID_Zdarzenia2=0 AND z.ID_Faktury=0 "
        "AND z.ID_SprzedazCzesciowa=0";
    // An open contract of the client of an open buy-back contract with no
    // event but its grant, no comment and no marks, for the contract row.
    const std::int64_t umowaGeneratora =
        Id("SELECT MIN(u.ID_Umowy) FROM Umowy u JOIN Klienci k ON k.ID_Klienta=u.ID_Klienta WHERE "
           "u.Status<>:par_1 AND u.RodzajPrzedmiotu=:par_2 AND u.Masa>=0 AND u.TypUmowy=:par_3 AND "
           "u.Komentarz=0 "
           "AND u.Wystawa=0 AND u.Aukcja=0 AND u.SprzedazCzesciowa=0 AND k.InnyDokument IS NULL AND "
           "(SELECT COUNT(*) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)=1",
           {zamknieta, zloto, TypUmowyDoBazy(TTypUmowy::KupnoOdkup)});
    // Every program contract is given this client, the client of the generator's chosen contract.
    const auto klient = static_cast<std::int32_t>(
        Id("SELECT ID_Klienta FROM Umowy WHERE ID_Umowy=:par_1", {umowaGeneratora}));
    // A cash sale without an invoice whose contract also holds a return dated on the sale's day.
    const std::string sprzedazZwrocona =
        "SELECT MIN(z.ID_Zdarzenia) FROM Zdarzenia z JOIN Umowy u ON u.ID_Umowy=z.ID_Umowy WHERE "
        "z.RodzajZdarzenia=:par_1 AND u.RodzajPrzedmiotu=:par_2 AND u.Masa>=0 AND z.PlatnoscKarta=0 AND "
        "z.ID_Faktury=0 AND EXISTS (SELECT 1 FROM Zdarzenia r WHERE r.ID_Umowy=z.ID_Umowy AND "
        "r.RodzajZdarzenia=:par_3 AND r.DataSprzedazy=z.Data)";
    const std::string slip = "SELECT MIN(ID_Zdarzenia) FROM Zdarzenia WHERE RodzajZdarzenia=:par_1 AND "
                             "ID_Kasjera>0 AND Komentarz IS NOT NULL";
    // The lowest item with the given status whose contract is not closed.
    const std::string przedmiot =
        "SELECT MIN(ID_SprzedazCzesciowa) FROM SprzedazCzesciowa WHERE Status=:par_1 "
        "AND ID_Umowy IN (SELECT ID_Umowy FROM Umowy WHERE Status<>:par_2)";
    const std::int64_t zwroconaGeneratora =
        Id(sprzedazZwrocona, {rodzaj(R::SprzedazVATMarza), zloto, rodzaj(R::Zwrot)});

    // The program's rows: a contract left as granted; one extended,
    // deferred and redeemed; one sold; one sold and its sale taken back; one
    // confiscated; an item on display sold; one in the safe sold, taken back
    // and confiscated; a slip of each kind.
    const std::int32_t umowa = NowaUmowa(klient, TTypUmowy::KupnoOdkup);
    const std::int32_t odebrana = NowaUmowa(klient, TTypUmowy::KupnoOdkup);
    const std::int32_t sprzedana = NowaUmowa(klient, TTypUmowy::KupnoOdkup);
    const std::int32_t zwrocona = NowaUmowa(klient, TTypUmowy::KupnoOdkup);
    const std::int32_t skonfiskowana = NowaUmowa(klient, TTypUmowy::KupnoOdkup);
    const auto wystawa = static_cast<std::int32_t>(
        Id(przedmiot, {StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::Wystawa), zamknieta}));
    const auto sejf = static_cast<std::int32_t>(
        Id(przedmiot, {StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::Sejf), zamknieta}));
    const auto umowaPrzedmiotu = [&](std::int32_t id) {
        return static_cast<std::int32_t>(
            Id("SELECT ID_Umowy FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=:par_1", {id}));
    };
    // The whole-contract sale must exist before its return can be saved. The safe item is sold and
    // then taken back here, and its confiscation comes later in the list.
    const std::int32_t sprzedazZwrotu = Sprzedaz(zwrocona);
    const std::int32_t sprzedazSejfu = SprzedazPrzedmiotu(umowaPrzedmiotu(sejf), sejf);
    const std::int32_t zwrotSejfu = Zwrot(sprzedazSejfu);

    struct TWiersz {
        std::string Rodzaj, Tabela, Klucz;
        std::int64_t Generator = 0, Program = 0;
    };
    const auto zdarzenie = [&](const std::string& nazwa, R r, std::int64_t program) {
        return TWiersz{nazwa, "Zdarzenia", "ID_Zdarzenia", Id(zdarzenieZlota, {rodzaj(r), zloto}), program};
    };
    const auto zdarzeniePrzedmiotu = [&](const std::string& nazwa, R r, const std::string& warunek,
                                         std::int64_t program) {
        return TWiersz{nazwa, "Zdarzenia", "ID_Zdarzenia",
                       Id("SELECT MIN(ID_Zdarzenia) FROM Zdarzenia WHERE RodzajZdarzenia=:par_1 AND "
                          "PlatnoscKarta=0 AND ID_Faktury=0 AND " +
                              warunek,
                          {rodzaj(r)}),
                       program};
    };
    // The elements of a braced list are evaluated in order, so the saves run as listed. On
    // odebrana the extension runs before the deferral, which runs before the redemption. The safe
    // item's confiscation follows its return.
    const std::vector<TWiersz> wiersze = {
        {"contract", "Umowy", "ID_Umowy", umowaGeneratora, umowa},
        {"new contract", "Zdarzenia", "ID_Zdarzenia", Id(zdarzenieZlota, {rodzaj(R::NowaUmowa), zloto}),
         Id("SELECT ID_Zdarzenia FROM Zdarzenia WHERE ID_Umowy=:par_1", {umowa})},
        zdarzenie("extension", R::Przedluzenie, PrzedluzenieLubOdroczenie(odebrana, true)),
        zdarzenie("deferral", R::Odroczenie, PrzedluzenieLubOdroczenie(odebrana, false)),
        zdarzenie("redemption", R::Odbior, Odbior(odebrana)),
        zdarzenie("sale", R::SprzedazVATMarza, Sprzedaz(sprzedana)),
        zdarzenie("return", R::Zwrot, Zwrot(sprzedazZwrotu)),
        {"returned sale", "Zdarzenia", "ID_Zdarzenia", zwroconaGeneratora, sprzedazZwrotu},
        // The forfeit window writes some too, after the generator's own.
        zdarzenie("confiscation", R::Konfiskata, Przepadek(R::Konfiskata, skonfiskowana, 0)),
        zdarzeniePrzedmiotu("item sale", R::SprzedazVATMarzaCzesciowa, "ID_Zdarzenia2=0",
                            SprzedazPrzedmiotu(umowaPrzedmiotu(wystawa), wystawa)),
        {"sold item", "SprzedazCzesciowa", "ID_SprzedazCzesciowa",
         Id(przedmiot, {StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::SprzedazVATMarza), zamknieta}), wystawa},
        zdarzeniePrzedmiotu("returned item sale", R::SprzedazVATMarzaCzesciowa, "ID_Zdarzenia2<>0",
                            sprzedazSejfu),
        zdarzeniePrzedmiotu("item return", R::ZwrotCzesciowa, "1=1", zwrotSejfu),
        zdarzeniePrzedmiotu("item confiscation", R::KonfiskataCzesciowa, "1=1",
                            Przepadek(R::KonfiskataCzesciowa, umowaPrzedmiotu(sejf), sejf)),
        {"KP slip", "Zdarzenia", "ID_Zdarzenia", Id(slip, {rodzaj(R::KP)}), Slip(TKPKW::KP)},
        {"KW slip", "Zdarzenia", "ID_Zdarzenia", Id(slip, {rodzaj(R::KW)}), Slip(TKPKW::KW)},
    };

    // Each pair is compared on its own table and key. A mismatch prints the columns found only on
    // each side.
    for (const TWiersz& w : wiersze) {
        const auto g = KolumnyZWartoscia(baza.Polaczenie, w.Tabela, w.Klucz, w.Generator);
        const auto p = KolumnyZWartoscia(baza.Polaczenie, w.Tabela, w.Klucz, w.Program);
        EXPECT_EQ(g, p) << w.Rodzaj << " (generator " << w.Generator << ", program " << w.Program
                        << "): only the generator's:" << Roznica(g, p)
                        << "; only the program's:" << Roznica(p, g);
    }
}

} // namespace
