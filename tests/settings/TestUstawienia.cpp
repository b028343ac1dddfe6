/*
 * Exercises the settings window's round trip. WczytajStanUstawien reads the database into a
 * TStanUstawien, and OknoZeStanu turns that state into window texts, list indices and check boxes.
 * SprawdzUstawienia checks the fields in window order and fills a TZapisUstawien, and
 * ZapiszUstawienia writes the database columns and the workstation record. UstawPolaLokalne maps
 * the window onto the workstation record, CzyZmienioneUstawienia compares a window with its loaded
 * state, and CzyPytacOBrakHasla decides whether to ask about a missing main password. The fixture
 * tests run on a new database and keep the workstation record in a member that Stan() lays over
 * every read, so their saves go through Zapisz, which validates before writing.
 */
#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "settings/UstawieniaOkna.h"
#include "settings/ZapisUstawien.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

using P = TPoleUstawien;

// What a new database and a missing "Kredana.dat" load into the window.
TUstawieniaOkna Domyslne() {
    TStanUstawien stan;
    // Rates are kept scaled by 1'000'000 per percent, so 500'000 loads as "0,5 %", as the first
    // test checks.
    stan.Stale.OprocentowanieZa1Dzien = 500'000;
    stan.Stale.BlokowanieUmow = false;
    stan.Stale.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    stan.Stale.DataOdbioru = stan.Stale.DataPrzedluzenia = TDataDomyslna::JedenDzien;
    stan.Stale.TypUmowy = TTypUmowy::KupnoOdkup;
    stan.Stale.OprocentowaniePodobnaUmowa = TOprocentowaniePodobnaUmowa::ZPoprzedniejUmowy;
    stan.Stale.LogowanieKasjerow = false;
    return OknoZeStanu(stan);
}

// Each test gets a new database; Przygotuj lowers the password limits before the one- and
// two-character passwords below are saved.
class Ustawienia : public testy::TestNowejBazy {
protected:
    void Przygotuj() override { UstawNajmniejszeLimityHasel(); }

    // Reads the database state, expecting code 0, and returns it with the fixture's workstation
    // record in place of whatever was loaded, because ZapiszUstawienia updates that record through
    // Zapisz.
    TStanUstawien Stan() {
        TStanUstawien stan;
        EXPECT_EQ(WczytajStanUstawien(baza, stan, "test", komunikat), 0) << komunikat;
        stan.Lokalne = lokalne;
        return stan;
    }
    // Checks the window against the contract count read now, failing the test on any error, then
    // saves with the filled TZapisUstawien; returns ZapiszUstawienia's code, 0 on success and -1
    // on the failed write in BladZapisuNieZmieniaNiczego.
    int Zapisz(const TUstawieniaOkna& o) {
        TZapisUstawien z;
        const auto blad = SprawdzUstawienia(o, Stan().IloscUmow, z);
        EXPECT_FALSE(blad) << (blad ? blad->Komunikat : "");
        return ZapiszUstawienia(baza, o, z, lokalne, komunikat);
    }
    // One contract makes the loaded IloscUmow non-zero, which locks the first contract number.
    void DodajUmowe() {
        baza.Polaczenie.Wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Status) "
            "VALUES (1, 1, 2024, 45000, 45030, 1)");
    }
    // SET4 of MAINSQLSETTINGS holds the main password as stored; the password tests compare it raw
    // and through HasloZgodne.
    std::string Set4() { return Tekst(baza.Polaczenie, "SELECT SET4 FROM MAINSQLSETTINGS"); }

    // Workstation record handed to ZapiszUstawienia, which updates it; Stan() copies it into every
    // loaded state.
    TUstawieniaLokalne lokalne;
};

} // namespace

TEST_F(Ustawienia, NowaBazaIBrakPlikuStanowiskaPokazujaWartosciDomyslne) {
    // With no workstation file, every local value shown comes from the defaults.
    ASSERT_FALSE(std::filesystem::exists(SciezkaUstawien()));
    const TStanUstawien stan = Stan();
    EXPECT_EQ(stan.IloscUmow, 0);
    EXPECT_FALSE(stan.HasloGlowne);
    const TUstawieniaOkna o = OknoZeStanu(stan);
    EXPECT_EQ(o.MinimalnaOplata, "0,00 zł");
    EXPECT_EQ(o.MinimalnaIloscDni, "");
    EXPECT_EQ(o.OprocentowanieZa1Dzien, "0,5 %");
    EXPECT_EQ(o.OprocentowanieZa1DzienPoTerminie, "");
    EXPECT_EQ(o.DodatkoweDniDoPrzeterminowania, "0");
    EXPECT_EQ(o.StalaOplataProcent + o.StalaOplataKwota + o.RabatKoncowyKwota + o.MaksymalneOprocentowanie,
              "");
    EXPECT_EQ(o.NumerPierwszejUmowy, "1");
    EXPECT_TRUE(o.NumerPierwszejUmowyEdytowalny);
    // 61 lies inside the 31..730 range that SprawdzUstawienia enforces for this field.
    EXPECT_EQ(o.IloscDniWDatach, "61");
    EXPECT_EQ(o.RabatKoncowyProcent, "0 %");
    EXPECT_EQ(o.MinimalneOprocentowanie, "0 %");
    EXPECT_TRUE(o.Przedluzenie2x && o.BlokowanieUmowPrzechowaniaPoTerminie && o.NowaUmowaPrzedmiotUzywany);
    EXPECT_FALSE(o.BlokowanieUmow || o.Zaokraglanie || o.LogowanieKasjerow || o.PrzewijanieBezCTRL);
    EXPECT_EQ(o.WydrukPotwierdzeniaOdbioru + o.WydrukPotwierdzeniaSprzedazy, 0);
    EXPECT_EQ(o.TypUmowy, 0);
    EXPECT_EQ(o.RodzajPrzedmiotu, 0);
    EXPECT_EQ(o.DataOdbioru, 0);
    EXPECT_EQ(o.DataPrzedluzenia, 0);
    EXPECT_EQ(o.OprocentowaniePodobnaUmowa, 0);
    EXPECT_TRUE(o.DaneKlientaPoPrawej && !o.DaneKlientaPoLewej);
    EXPECT_TRUE(o.DrukarkaZwykla && !o.DrukarkaIglowa);
    EXPECT_TRUE(o.PapierA4 && !o.PapierA5 && !o.DwieUmowyNaA4);
    EXPECT_EQ(o.DrukarkaFiskalna, 0); // "Wyłączona"
    EXPECT_EQ(o.PortCOM, 0);          // "COM 1"
    EXPECT_TRUE(o.PolskieZnaki && o.DwiePozycjeNaParagonieOdkup && !o.DwiePozycjeNaParagonieVATMarza);
    EXPECT_EQ(o.Wciagnac + o.Wysunac + o.PrzesunWPrawo, "000");
    EXPECT_EQ(o.NoweHaslo, "");
    // A window made straight from its state does not count as changed.
    EXPECT_FALSE(CzyZmienioneUstawienia(o, stan));
}

TEST(UstawieniaOkna, ListyIRekordStanowiskaWObieStrony) {
    struct Przypadek {
        std::uint8_t drukarkaFiskalna;
        int indeksDrukarki; // on loading
        std::int32_t portCOM;
        int indeksPortu;
        std::uint8_t rodzaj, papier;
        bool zwykla, iglowa, a4, a5, dwieNaA4;
    };
    // Fiscal code 3 is list item 0 and codes 0 to 2 follow at indices 1 to 3; port n shows at
    // index n-1 for 1..255; printer kind 0 or 1 picks the plain or dot-matrix button; paper 0, 1,
    // 2 pick A4, A4 with two contracts, and A5.
    const Przypadek przypadki[] = {
        {3, 0, 1, 0, 0, 0, true, false, true, false, false},
        {0, 1, 3, 2, 1, 1, false, true, true, false, true},
        {1, 2, 255, 254, 0, 2, true, false, false, true, false},
        {2, 3, 0, -1, 2, 3, false, false, false, false, false},
        // Out of range: "Wyłączona" stays as created, no port, no radio button.
        {7, 0, 256, -1, 9, 9, false, false, false, false, false},
    };
    for (const Przypadek& p : przypadki) {
        // The fiscal code names the failing case in the test output.
        SCOPED_TRACE(static_cast<int>(p.drukarkaFiskalna));
        TStanUstawien stan;
        stan.Lokalne.DrukarkaFiskalna = p.drukarkaFiskalna;
        stan.Lokalne.PortCOM = p.portCOM;
        stan.Lokalne.RodzajDrukarki = p.rodzaj;
        stan.Lokalne.Papier = p.papier;
        const TUstawieniaOkna o = OknoZeStanu(stan);
        EXPECT_EQ(o.DrukarkaFiskalna, p.indeksDrukarki);
        EXPECT_EQ(o.PortCOM, p.indeksPortu);
        EXPECT_EQ(o.DrukarkaZwykla, p.zwykla);
        EXPECT_EQ(o.DrukarkaIglowa, p.iglowa);
        EXPECT_EQ(o.PapierA4, p.a4);
        EXPECT_EQ(o.PapierA5, p.a5);
        EXPECT_EQ(o.DwieUmowyNaA4, p.dwieNaA4);
        // Written back as loaded: the values in range come back, the others
        // stay as they were, except the port, which has no item to keep.
        TUstawieniaLokalne u = stan.Lokalne;
        // Maps the window back onto a copy of the loaded record, with an empty TZapisUstawien.
        UstawPolaLokalne(u, o, {});
        // Index 0 writes code 3, so the out-of-range 7 comes back as 3; other indices return the
        // code they were loaded from.
        EXPECT_EQ(u.DrukarkaFiskalna, p.indeksDrukarki == 0 ? 3 : p.drukarkaFiskalna);
        // The port is written as index plus one, so no selection (-1) writes 0: codes 0 and 256
        // both come back as 0.
        EXPECT_EQ(u.PortCOM, p.indeksPortu + 1);
        // Kind and paper are kept when no button matched, as with 2/3 and 9/9.
        EXPECT_EQ(u.RodzajDrukarki, p.rodzaj);
        EXPECT_EQ(u.Papier, p.papier);
    }
    // Enumeration codes out of range select nothing and are stored as 0.
    TStanUstawien stan;
    // Client data on the left is selected when WydrukDanychKlienta is false.
    stan.Stale.WydrukDanychKlienta = false;
    const TUstawieniaOkna o = OknoZeStanu(stan);
    // A default-constructed state's contract type matches no list item, giving index -1.
    EXPECT_EQ(o.TypUmowy, -1);
    EXPECT_TRUE(o.DaneKlientaPoLewej && !o.DaneKlientaPoPrawej);
    TUstawieniaOkna wybrane = Domyslne();
    // Index 8 stores TRodzajPrzedmiotu::Inne and index 3 stores TDataDomyslna::JedenMiesiac.
    wybrane.RodzajPrzedmiotu = 8;
    wybrane.DataPrzedluzenia = 3;
    TZapisUstawien z;
    ASSERT_FALSE(SprawdzUstawienia(wybrane, 0, z));
    EXPECT_EQ(z.Stale.RodzajPrzedmiotu, TRodzajPrzedmiotu::Inne);
    EXPECT_EQ(z.Stale.DataPrzedluzenia, TDataDomyslna::JedenMiesiac);
    // Unchecking cashier login logs the cashier out of this workstation.
    TUstawieniaLokalne u;
    u.ZalogowanyKasjer = 4;
    u.LiteraVAT23 = 'X';
    // Domyslne() has cashier login off, so the logged-in cashier becomes 0 while LiteraVAT23 is
    // kept.
    UstawPolaLokalne(u, wybrane, z);
    EXPECT_EQ(u.ZalogowanyKasjer, 0);
    EXPECT_EQ(u.LiteraVAT23, 'X');
    // With login on, the logged-in cashier is kept.
    wybrane.LogowanieKasjerow = true;
    u.ZalogowanyKasjer = 4;
    UstawPolaLokalne(u, wybrane, z);
    EXPECT_EQ(u.ZalogowanyKasjer, 4);
}

TEST(UstawieniaOkna, KontroleWKolejnosci) {
    // Each case changes fields of Domyslne() and names the first failing field, its exact message
    // and its Wyczysc flag; a null message means SprawdzUstawienia must pass.
    struct Przypadek {
        std::function<void(TUstawieniaOkna&)> zmiana;
        std::int64_t iloscUmow;
        P pole;
        const char* komunikat; // nullptr: passes
        bool wyczysc;
    };
    using O = TUstawieniaOkna;
    // Bounds traced here: IloscDniWDatach passes 730 and fails 30 and 731; RabatKoncowyProcent
    // passes "100 %" and fails 100,5; with the daily rate at 0,5 the minimum passes 0,5 and fails
    // 0,50001, and the maximum passes 0,5 and fails 0,49999; MinimalnaIloscDni accepts "abc".
    const Przypadek przypadki[] = {
        {[](O& o) { o.MinimalnaOplata = ""; }, 0, P::MinimalnaOplata,
         "Nieprawidłowa wartość: Minimalna opłata w zł.", true},
        {[](O& o) { o.MinimalnaOplata = "-1"; }, 0, P::MinimalnaOplata,
         "Minimalna opłata w zł nie może być mniejsza niż 0,00 zł.", true},
        {[](O& o) { o.MinimalnaIloscDni = "-3"; }, 0, P::MinimalnaIloscDni,
         "Minimalna ilość dni za przechowanie nie może być mniejsza niż 0.", true},
        {[](O& o) { o.MinimalnaIloscDni = "abc"; }, 0, P::MinimalnaIloscDni, nullptr, false},
        {[](O& o) { o.OprocentowanieZa1Dzien = ""; }, 0, P::OprocentowanieZa1Dzien,
         "Nieprawidłowa wartość: Oprocentowanie za 1 dzień.", true},
        {[](O& o) { o.OprocentowanieZa1Dzien = "-0,1"; }, 0, P::OprocentowanieZa1Dzien,
         "Oprocentowanie za 1 dzień nie może być mniejsze niż 0 %.", true},
        {[](O& o) { o.OprocentowanieZa1DzienPoTerminie = "-1 %"; }, 0, P::OprocentowanieZa1DzienPoTerminie,
         "Oprocentowanie za 1 dzień po terminie nie może być mniejsze niż 0 %.", true},
        {[](O& o) { o.DodatkoweDniDoPrzeterminowania = ""; }, 0, P::DodatkoweDniDoPrzeterminowania,
         "Nieprawidłowa wartość: Dodatkowe dni do przeterminowania.", true},
        {[](O& o) { o.DodatkoweDniDoPrzeterminowania = "-1"; }, 0, P::DodatkoweDniDoPrzeterminowania,
         "Dodatkowe dni do przeterminowania nie mogą być mniejsze niż 0.", true},
        {[](O& o) { o.StalaOplataProcent = "-2"; }, 0, P::StalaOplataProcent,
         "Stała opłata od kwoty umowy w % nie może być mniejsza niż 0 %.", true},
        {[](O& o) { o.StalaOplataKwota = "-2"; }, 0, P::StalaOplataKwota,
         "Stała opłata w zł nie może być mniejsza niż 0,00 zł.", true},
        {[](O& o) { o.NumerPierwszejUmowy = "x"; }, 0, P::NumerPierwszejUmowy,
         "Nieprawidłowa wartość: Numer pierwszej umowy.", true},
        {[](O& o) { o.NumerPierwszejUmowy = "0"; }, 0, P::NumerPierwszejUmowy,
         "Numer pierwszej umowy nie może być mniejszy niż 1.", false},
        // With contracts the number is neither checked nor written.
        {[](O& o) { o.NumerPierwszejUmowy = "0"; }, 3, P::NumerPierwszejUmowy, nullptr, false},
        {[](O& o) {
             // Even with no contracts, a 0 passes when the field is not editable.
             o.NumerPierwszejUmowy = "0";
             o.NumerPierwszejUmowyEdytowalny = false;
         },
         0, P::NumerPierwszejUmowy, nullptr, false},
        {[](O& o) { o.IloscDniWDatach = ""; }, 0, P::IloscDniWDatach,
         "Nieprawidłowa wartość: Ilość dni w datach.", false},
        {[](O& o) { o.IloscDniWDatach = "30"; }, 0, P::IloscDniWDatach,
         "Ilość dni w datach musi być z przedziału od 31 do 730.", false},
        {[](O& o) { o.IloscDniWDatach = "731"; }, 0, P::IloscDniWDatach,
         "Ilość dni w datach musi być z przedziału od 31 do 730.", false},
        {[](O& o) { o.IloscDniWDatach = "730"; }, 0, P::IloscDniWDatach, nullptr, false},
        {[](O& o) { o.RabatKoncowyProcent = ""; }, 0, P::RabatKoncowyProcent,
         "Nieprawidłowa wartość: Max. rabat w % odbiór/przedłużenie.", true},
        {[](O& o) { o.RabatKoncowyProcent = "100,5"; }, 0, P::RabatKoncowyProcent,
         "Max. rabat w % odbiór/przedłużenie nie może być większy niż 100 %.", false},
        {[](O& o) { o.RabatKoncowyProcent = "-1"; }, 0, P::RabatKoncowyProcent,
         "Max. rabat w % odbiór/przedłużenie nie może być mniejszy niż 0 %.", true},
        {[](O& o) { o.RabatKoncowyProcent = "100 %"; }, 0, P::RabatKoncowyProcent, nullptr, false},
        {[](O& o) { o.RabatKoncowyKwota = "-5"; }, 0, P::RabatKoncowyKwota,
         "Max. rabat w zł odbiór/przedłużenie nie może być mniejsze niż 0 zł.", true},
        {[](O& o) { o.MinimalneOprocentowanie = ""; }, 0, P::MinimalneOprocentowanie,
         "Nieprawidłowa wartość: Nowa umowa - Min. % za 1 dzień.", true},
        {[](O& o) { o.MinimalneOprocentowanie = "-1"; }, 0, P::MinimalneOprocentowanie,
         "Nowa umowa - Min. % za 1 dzień nie może być mniejsze niż 0 %.", true},
        {[](O& o) { o.MinimalneOprocentowanie = "0,50001"; }, 0, P::MinimalneOprocentowanie,
         "Nowa umowa - Min. % za 1 dzień nie może być większe niż Oprocentowanie za 1 dzień.", false},
        {[](O& o) { o.MinimalneOprocentowanie = "0,5 %"; }, 0, P::MinimalneOprocentowanie, nullptr, false},
        {[](O& o) { o.MaksymalneOprocentowanie = "-1"; }, 0, P::MaksymalneOprocentowanie,
         "Nowa umowa - Max. % za 1 dzień nie może być mniejsze niż 0 %.", true},
        {[](O& o) { o.MaksymalneOprocentowanie = "0,49999"; }, 0, P::MaksymalneOprocentowanie,
         "Nowa umowa - Max. % za 1 dzień nie może być mniejsze niż Oprocentowanie za 1 dzień.", false},
        {[](O& o) { o.MaksymalneOprocentowanie = "0,5"; }, 0, P::MaksymalneOprocentowanie, nullptr, false},
        {[](O& o) {
             // An empty maximum is not compared with the daily rate, so a rate of 9 % still
             // passes.
             o.MaksymalneOprocentowanie = "";
             o.OprocentowanieZa1Dzien = "9";
         },
         0, P::MaksymalneOprocentowanie, nullptr, false},
        {[](O& o) { o.Wciagnac = ""; }, 0, P::Wciagnac, "Nieprawidłowa wartość: Drukarka igłowa - Wciągnąć.",
         true},
        {[](O& o) { o.Wysunac = "-1"; }, 0, P::Wysunac,
         "Drukarka igłowa - Wysunąć nie może być mniejsze niż 0.", true},
        {[](O& o) { o.PrzesunWPrawo = "a"; }, 0, P::PrzesunWPrawo,
         "Nieprawidłowa wartość: Drukarka igłowa - Przesunąć w prawo.", true},
        {[](O& o) { o.PrzesunWPrawo = "-4"; }, 0, P::PrzesunWPrawo,
         "Drukarka igłowa - Przesunąć w prawo nie może być mniejsze niż 0.", true},
        // The first failing field wins, in the order of the window.
        {[](O& o) {
             // Three fields fail together; MinimalnaOplata comes first in the window, so its parse
             // error is the one reported.
             o.Wciagnac = "";
             o.IloscDniWDatach = "5";
             o.MinimalnaOplata = "x";
         },
         0, P::MinimalnaOplata, "Nieprawidłowa wartość: Minimalna opłata w zł.", true},
    };
    for (const Przypadek& p : przypadki) {
        // Each case starts from a fresh default window, so only its own changes can fail.
        TUstawieniaOkna o = Domyslne();
        p.zmiana(o);
        SCOPED_TRACE(p.komunikat ? p.komunikat : "passes");
        TZapisUstawien z;
        // The contract count given here decides whether the first number is checked at all.
        const auto blad = SprawdzUstawienia(o, p.iloscUmow, z);
        if (p.komunikat == nullptr) {
            EXPECT_FALSE(blad) << blad->Komunikat;
            continue;
        }
        ASSERT_TRUE(blad);
        EXPECT_EQ(blad->Pole, p.pole);
        EXPECT_STREQ(blad->Komunikat, p.komunikat);
        EXPECT_EQ(blad->Wyczysc, p.wyczysc);
    }
}

TEST(UstawieniaOkna, PieniadzeDoGroszaStawkiDoPieciuMiejsc) {
    TUstawieniaOkna o = Domyslne();
    // Amounts round to the grosz: 1,006 becomes 1,01 and is stored scaled by 1'000'000 as
    // 1'010'000.
    o.MinimalnaOplata = o.StalaOplataKwota = o.RabatKoncowyKwota = "1,006";
    // Percentages round to five decimals: 0,123456 becomes 0,12346, stored as 123'460.
    o.StalaOplataProcent = "0,123456";
    // Empty optional fields, and the empty maximum rate from Domyslne(), are stored as -1.
    o.MinimalnaIloscDni = o.OprocentowanieZa1DzienPoTerminie = "";
    TZapisUstawien z;
    ASSERT_FALSE(SprawdzUstawienia(o, 0, z));
    EXPECT_EQ(z.Stale.MinimalnaOplata, 1'010'000);
    EXPECT_EQ(z.Stale.StalaOplataKwota, 1'010'000);
    EXPECT_EQ(z.Stale.RabatKoncowyKwota, 1'010'000);
    EXPECT_EQ(z.Stale.StalaOplataProcent, 123'460);
    EXPECT_EQ(z.Stale.MinimalnaIloscDni, -1);
    EXPECT_EQ(z.Stale.OprocentowanieZa1DzienPoTerminie, -1);
    EXPECT_EQ(z.Stale.MaksymalneOprocentowanie, -1);
}

TEST(UstawieniaOkna, PytanieOBrakHaslaGlownego) {
    struct Przypadek {
        bool logowanie, zapisane, usun;
        const char* nowe;
        bool pytanie;
    };
    // The question comes only with cashier login on and no password left after saving: none
    // stored, or the stored one being removed, and the new edit empty; a single space counts as a
    // new password.
    const Przypadek przypadki[] = {
        {true, false, false, "", true}, {true, true, false, "", false},   {true, true, true, "", true},
        {true, true, true, " ", false}, {false, false, false, "", false}, {true, false, false, "a", false},
    };
    for (const Przypadek& p : przypadki) {
        TUstawieniaOkna o = Domyslne();
        o.LogowanieKasjerow = p.logowanie;
        o.UsunHaslo = p.usun;
        o.NoweHaslo = p.nowe;
        EXPECT_EQ(CzyPytacOBrakHasla(o, p.zapisane), p.pytanie)
            << p.logowanie << p.zapisane << p.usun << "'" << p.nowe << "'";
    }
}

TEST(UstawieniaOkna, PytanieOZapisWidziKazdaZmiane) {
    TStanUstawien stan;
    stan.Stale.NumerPierwszejUmowy = 5;
    stan.HasloGlowne = true;
    stan.Lokalne.Papier = 1;
    stan.Lokalne.Wciagnac = 2;
    // A state with non-default values, including a stored password and paper code 1, so the loaded
    // window differs from Domyslne().
    const TUstawieniaOkna wczytane = OknoZeStanu(stan);
    // Loaded and untouched must compare equal before any change can be tested.
    ASSERT_FALSE(CzyZmienioneUstawienia(wczytane, stan));
    using O = TUstawieniaOkna;
    const std::function<void(O&)> zmiany[] = {
        [](O& o) { o.MinimalnaOplata = "0,01"; },
        [](O& o) { o.MinimalnaIloscDni = "0"; },
        [](O& o) { o.StalaOplataKwota = "0"; },
        [](O& o) { o.NumerPierwszejUmowy = "6"; },
        [](O& o) { o.NumerPierwszejUmowy = ""; }, // no number, while above 1 is stored
        [](O& o) { o.Zaokraglanie = true; },
        [](O& o) { o.WydrukPotwierdzeniaSprzedazy = 2; },
        [](O& o) { o.OprocentowaniePodobnaUmowa = 3; },
        [](O& o) { o.DaneKlientaPoLewej = true; },
        [](O& o) { o.NoweHaslo = " "; },
        [](O& o) { o.UsunHaslo = true; },
        [](O& o) { o.DrukarkaIglowa = true; },
        [](O& o) { o.DwieUmowyNaA4 = false; },
        [](O& o) { o.Wciagnac = "x"; },
        [](O& o) { o.PortCOM = 4; },
        [](O& o) { o.DrukarkaFiskalna = 2; },
        [](O& o) { o.DwiePozycjeNaParagonieVATMarza = true; },
    };
    int i = 0;
    // Texts, the first number, check boxes, lists, radio buttons, the password edit and removal
    // and the local printer fields are each touched once; every one alone must count as a change.
    for (const auto& zmiana : zmiany) {
        O o = wczytane;
        zmiana(o);
        EXPECT_TRUE(CzyZmienioneUstawienia(o, stan)) << "change " << i;
        ++i;
    }
    // Not changes: a number of 0 or less in the first number, an edit left
    // as its exit shows it, or the first number once contracts exist.
    const std::function<void(O&)> bezZmian[] = {
        [](O& o) { o.NumerPierwszejUmowy = "0"; },
        [](O& o) { o.MinimalnaOplata = "0"; },
        [](O& o) { o.IloscDniWDatach = "61"; },
    };
    for (const auto& zmiana : bezZmian) {
        O o = wczytane;
        zmiana(o);
        EXPECT_FALSE(CzyZmienioneUstawienia(o, stan));
    }
    // With a contract stored, the first number is ignored, so even 9 against a stored 5 is not a
    // change.
    TStanUstawien zUmowami = stan;
    zUmowami.IloscUmow = 1;
    O o = wczytane;
    o.NumerPierwszejUmowy = "9";
    EXPECT_FALSE(CzyZmienioneUstawienia(o, zUmowami));
}

TEST(UstawieniaOkna, PolaLiczbPoWejsciuIWyjsciu) {
    struct Przypadek {
        P pole;
        const char* tekst;
        const char* wejscie;
        const char* wyjscie;
    };
    // TekstWejsciaLiczby drops leading zeros and empties text that is not a non-negative whole
    // number; TekstWyjsciaLiczby then fills per field: 0 becomes 1 in the first number, empty
    // becomes 31 in days in dates and 0 in extra days and print offsets, while MinimalnaIloscDni
    // stays empty and a 5 in days in dates is left for SprawdzUstawienia.
    const Przypadek przypadki[] = {
        {P::NumerPierwszejUmowy, "007", "7", "7"},
        {P::NumerPierwszejUmowy, "0", "0", "1"},
        {P::IloscDniWDatach, "", "", "31"},
        {P::IloscDniWDatach, "5", "5", "5"},
        {P::MinimalnaIloscDni, "", "", ""},
        {P::MinimalnaIloscDni, "00", "0", "0"},
        {P::DodatkoweDniDoPrzeterminowania, "x", "", "0"},
        {P::Wciagnac, "-2", "", "0"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(TekstWejsciaLiczby(p.tekst), p.wejscie) << p.tekst;
        EXPECT_EQ(TekstWyjsciaLiczby(p.pole, p.tekst), p.wyjscie) << p.tekst;
    }
}

TEST_F(Ustawienia, ZapisWszystkichKolumnIRekorduStanowiska) {
    // Starts from the new database's window and sets every field to a value other than its
    // default.
    TUstawieniaOkna o = OknoZeStanu(Stan());
    o.MinimalnaOplata = "12,5";
    o.MinimalnaIloscDni = "3";
    o.OprocentowanieZa1Dzien = "0,3";
    o.OprocentowanieZa1DzienPoTerminie = "0,4";
    o.DodatkoweDniDoPrzeterminowania = "2";
    o.StalaOplataProcent = "1";
    o.StalaOplataKwota = "5";
    o.NumerPierwszejUmowy = "100";
    o.IloscDniWDatach = "90";
    o.RabatKoncowyProcent = "10";
    o.RabatKoncowyKwota = "20";
    o.MinimalneOprocentowanie = "0,1";
    o.MaksymalneOprocentowanie = "0,9";
    o.ZawszeDoliczajStaleOplaty = o.Zaokraglanie = o.Bez1Dnia = o.DoliczPCC = o.PokazujNiedzieleWDatach =
        o.PokazujGodzine = o.WydrukNIPu = o.BlokowanieUmow = o.CofniecieWystawyAukcji = o.PlatnoscKarta =
            o.PrzewijanieBezCTRL = o.LogowanieKasjerow = true;
    o.Przedluzenie2x = o.BlokowanieUmowPrzechowaniaPoTerminie = o.NowaUmowaPrzedmiotUzywany = false;
    o.WydrukPotwierdzeniaOdbioru = 1;
    o.WydrukPotwierdzeniaPrzedluzenia = 2;
    o.WydrukPotwierdzeniaOdroczenia = 1;
    o.WydrukPotwierdzeniaSprzedazy = 2;
    o.TypUmowy = 1;
    o.RodzajPrzedmiotu = 5;
    o.DataOdbioru = 2;
    o.DataPrzedluzenia = 3;
    o.OprocentowaniePodobnaUmowa = 1;
    o.DaneKlientaPoPrawej = false;
    o.DaneKlientaPoLewej = true;
    o.DrukarkaZwykla = false;
    o.DrukarkaIglowa = true;
    o.PapierA4 = false;
    o.PapierA5 = true;
    o.Wciagnac = "4";
    o.DrukarkaFiskalna = 2;
    o.PortCOM = 2;
    o.NoweHaslo = "sekret";
    lokalne.LiteraVAT8 = 'Q'; // set by the tax-rate window, kept
    // Zapisz also updates the fixture's record, which the file check below compares against.
    ASSERT_EQ(Zapisz(o), 0) << komunikat;

    const TStanUstawien stan = Stan();
    // A reload matches what was saved; the password edit is cleared first because a non-empty
    // NoweHaslo counts as a change, as the previous test shows.
    EXPECT_FALSE(CzyZmienioneUstawienia(
        [&] {
            TUstawieniaOkna bez = o;
            bez.NoweHaslo.clear();
            return bez;
        }(),
        stan));
    const TUstawieniaOkna po = OknoZeStanu(stan);
    // 12,5 reloads with two decimals and the currency suffix.
    EXPECT_EQ(po.MinimalnaOplata, "12,50 zł");
    EXPECT_EQ(po.NumerPierwszejUmowy, "100");
    EXPECT_EQ(po.TypUmowy, 1);
    EXPECT_EQ(po.RodzajPrzedmiotu, 5);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT WydrukDanychKlienta FROM Stale"), 1);
    // List index 3 for DataPrzedluzenia is database code 4.
    EXPECT_EQ(KodDoBazy(stan.Stale.DataPrzedluzenia), 4);
    EXPECT_TRUE(stan.HasloGlowne);
    // The main password is stored as a hash that verifies against the entered text.
    EXPECT_TRUE(HasloZgodne("sekret", Set4()));
    EXPECT_TRUE(CzyZapisHaszem(Set4()));

    TUstawieniaLokalne zPliku;
    ASSERT_EQ(WczytajUstawieniaLokalne(zPliku), TWynikUstawien::Ok);
    // The workstation file matches the record ZapiszUstawienia left in the fixture, including the
    // LiteraVAT8 it never touched.
    EXPECT_EQ(zPliku, lokalne);
    EXPECT_EQ(zPliku.LiteraVAT8, 'Q');
    // Dot-matrix is kind 1 and A5 is paper 2, as the list test maps them; fiscal index 2 is code 1
    // and port index 2 is code 3.
    EXPECT_EQ(zPliku.RodzajDrukarki, 1);
    EXPECT_EQ(zPliku.Papier, 2);
    EXPECT_EQ(zPliku.Wciagnac, 4);
    EXPECT_EQ(zPliku.DrukarkaFiskalna, 1); // "Posnet (Posnet)"
    EXPECT_EQ(zPliku.PortCOM, 3);
}

TEST_F(Ustawienia, ZUmowamiNumerPierwszejUmowyZostaje) {
    // A stored first number of 7 plus one contract: the field loads locked.
    baza.Polaczenie.Wykonaj("UPDATE Stale SET NumerPierwszejUmowy = 7");
    DodajUmowe();
    TUstawieniaOkna o = OknoZeStanu(Stan());
    EXPECT_FALSE(o.NumerPierwszejUmowyEdytowalny);
    // The edited 50 is neither checked nor written while a contract exists.
    o.NumerPierwszejUmowy = "50";
    ASSERT_EQ(Zapisz(o), 0) << komunikat;
    EXPECT_EQ(Stan().Stale.NumerPierwszejUmowy, 7);
    // Without contracts, a panel left disabled writes 1.
    baza.Polaczenie.Wykonaj("DELETE FROM Umowy");
    // Zapisz reads the contract count again, now 0, with the field still marked not editable.
    ASSERT_EQ(Zapisz(o), 0) << komunikat;
    EXPECT_EQ(Stan().Stale.NumerPierwszejUmowy, 1);
}

TEST_F(Ustawienia, HasloGlowne) {
    // The value a new database holds, kept for comparison after removal.
    const std::string pusty = Set4();
    TUstawieniaOkna o = OknoZeStanu(Stan());
    // Two spaces are a valid password, stored and verifiable.
    o.NoweHaslo = "  ";
    ASSERT_EQ(Zapisz(o), 0);
    const std::string haslo = Set4();
    EXPECT_TRUE(HasloZgodne("  ", haslo));
    // An empty edit leaves the stored value as it is.
    o.NoweHaslo.clear();
    ASSERT_EQ(Zapisz(o), 0);
    EXPECT_EQ(Set4(), haslo);
    // The removal stores no password.
    o.UsunHaslo = true;
    ASSERT_EQ(Zapisz(o), 0);
    EXPECT_TRUE(CzyBrakHasla(Set4()));
    EXPECT_FALSE(Stan().HasloGlowne);
    // Decoded, the removed password equals the new database's value.
    EXPECT_EQ(OdkodujZBazy(Set4()), OdkodujZBazy(pusty));
}

TEST_F(Ustawienia, BladZapisuNieZmieniaNiczego) {
    TUstawieniaOkna o = OknoZeStanu(Stan());
    o.NoweHaslo = "x";
    o.DrukarkaIglowa = true;
    o.DrukarkaZwykla = false;
    // A first save gives a stored password and a dot-matrix printer, so a rollback would show.
    ASSERT_EQ(Zapisz(o), 0);
    const std::string set4 = Set4();
    const TUstawieniaLokalne przed = lokalne;
    // The trigger aborts any UPDATE of MAINSQLSETTINGS, so ZapiszUstawienia fails when it writes
    // the password.
    baza.Polaczenie.Wykonaj("CREATE TRIGGER awaria BEFORE UPDATE ON MAINSQLSETTINGS BEGIN SELECT "
                            "RAISE(ABORT, 'awaria'); END");
    o.NoweHaslo = "y";
    o.MinimalnaOplata = "9";
    o.DrukarkaIglowa = false;
    o.DrukarkaZwykla = true;
    EXPECT_EQ(Zapisz(o), -1);
    EXPECT_EQ(komunikat, "Nie można zmienić danych w bazie.\r\nProgram zostanie wyłączony.");
    EXPECT_EQ(Set4(), set4);
    // The Stale change from the same save is not kept either.
    EXPECT_EQ(Stan().Stale.MinimalnaOplata, 0);
    // Neither the in-memory record nor the file gets the plain printer.
    EXPECT_EQ(lokalne, przed);
    TUstawieniaLokalne zPliku;
    ASSERT_EQ(WczytajUstawieniaLokalne(zPliku), TWynikUstawien::Ok);
    EXPECT_EQ(zPliku, przed);
    // No transaction is left open on the connection.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}
