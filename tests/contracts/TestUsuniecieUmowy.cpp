/*
 * Tests contract deletion end to end on a fresh database, and also its two parts: SprawdzUmowe,
 * which reads the contract's state, and OdmowaUsunieciaUmowy, the pure rule over that state and
 * the cashier's rights. The fixture records every question, notice and warning the dialog shows
 * and scripts the answers. The end-to-end cases build a contract with cash and card events, an
 * item and a stock-out period, then delete it. They check that the cash book returns to its
 * earlier state, that no row of the contract remains, and that one decoded trace row is written.
 */
#include "contracts/UsuniecieUmowy.h"
#include "core/KodujTekst.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "tests/contracts/UsuniecieDane.h"

using namespace kredana;
using namespace testy;

namespace {

using R = TRodzajZdarzenia;

class UsuniecieUmowy : public UsuwanieTest {
public:
    // The cash book alone, every day and column.
    std::string Ksiega() { return Stan().substr(0, Stan().find('\n')); }

    // A contract granted four days back, with an extension in cash and one by
    // card, a deferral and a cash redemption, an item and a stock-out period.
    std::int32_t UmowaZeZdarzeniami() {
        const std::int32_t u = NowaUmowa(kDzis - 4);
        Dodaj(u, {R::Przedluzenie, kDzis - 3, zl(30)});
        Dodaj(u, {R::Przedluzenie, kDzis - 2, zl(20), 0, true});
        Dodaj(u, {R::Odroczenie, kDzis - 1});
        Dodaj(u, {R::Odbior, kDzis - 1, zl(1050), zl(1000)});
        DodajPrzedmiot(u, zl(100));
        // The stock-out period row is inserted directly with Typ 2 from two days back, so the
        // deletion must also clear SprzedazKonfiskata.
        Wykonaj("INSERT INTO SprzedazKonfiskata (ID_Umowy, Typ, DataOD) VALUES (" + std::to_string(u) +
                ", 2, " + std::to_string(kDzis - 2) + ")");
        return u;
    }

    // Counts the contract's rows in the four tables the deletion must clear; zero shows nothing of
    // it is left.
    std::int64_t Wiersze(std::int32_t u) {
        std::int64_t n = 0;
        for (const char* t : {"Umowy", "Zdarzenia", "SprzedazCzesciowa", "SprzedazKonfiskata"}) {
            n += Liczba(baza.Polaczenie,
                        std::string("SELECT COUNT(*) FROM ") + t + " WHERE ID_Umowy=" + std::to_string(u));
        }
        return n;
    }

    // The trace is the newest MAINSQLSETTINGS2 row. Its seven SET columns are stored encoded and
    // decoded here one by one, so w[0] holds SET1.
    std::vector<std::string> WierszSladu() {
        std::vector<std::string> w;
        for (int i = 1; i <= 7; ++i) {
            w.push_back(OdkodujZBazy(
                Tekst(baza.Polaczenie, "SELECT SET" + std::to_string(i) +
                                           " FROM MAINSQLSETTINGS2 ORDER BY rowid DESC LIMIT 1")));
        }
        return w;
    }

    std::int64_t IloscSladow() { return Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM MAINSQLSETTINGS2"); }
};

const std::string kPytanie =
    "UWAGA: usunięcie umowy spowoduje:\r\n- usunięcie wszystkich zdarzeń związanych z "
    "umową,\r\n- aktualizację raportów,\r\n- aktualizację stanu kasy,\r\n- jeśli umowa nie "
    "jest ostatnia, to będzie przerwa w numeracji.\r\n\r\nCzy usunąć umowę ?";

// One trace case: whether a reason and a cashier are in force and whether a newer contract exists,
// with the last three trace fields expected from them.
struct Slad {
    const char* opis;
    const char* powod; // as the reason window gives it
    bool kasjer;       // a cashier is logged in
    bool nowszaUmowa;  // a newer contract exists
    // These carry the reason, TAK or NIE for whether the contract was the newest, and the
    // cashier's name; kPustaWartosc is expected where the reason or cashier is empty.
    std::string set5, set6, set7;
};

class SladUsuniecia : public UsuniecieUmowy, public ::testing::WithParamInterface<Slad> {};

TEST_P(SladUsuniecia, KsiegaJakPrzedUmowaISladOdkodowany) {
    const Slad& s = GetParam();
    if (s.kasjer) {
        // The cashier's name is stored encoded, and the logged-in id is taken as the largest
        // ID_Kasjera, which is the row just inserted.
        Wykonaj("INSERT INTO Kasjerzy (Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES ('" +
                ZakodujDoBazy("Anna Nowak") + "', 'x', '', '', '', '')");
        kontekst.UstawieniaLokalne.ZalogowanyKasjer =
            static_cast<int>(Liczba(baza.Polaczenie, "SELECT MAX(ID_Kasjera) FROM Kasjerzy"));
    }
    powod = std::string(s.powod);
    // The snapshot is taken before the contract exists, so the final comparison shows every cash
    // entry of its events is undone.
    const std::string przed = Ksiega();
    const std::int32_t u = UmowaZeZdarzeniami();
    // A contract inserted after u makes u no longer the newest, which the trace records as NIE.
    if (s.nowszaUmowa) {
        Wykonaj(
            "INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Status) VALUES (1, 9, "
            "2024, " +
            std::to_string(kDzis) + ", " + std::to_string(kDzis + 30) + ", 1)");
    }
    // Guards the check below: if the events had left the cash book unchanged, its restoration
    // would prove nothing.
    ASSERT_NE(Ksiega(), przed);
    // UsunUmowe returns 0 on success and -2 on any refusal or cancellation.
    EXPECT_EQ(UsunUmowe(kontekst, u, rozmowa), 0);
    EXPECT_EQ(pytania, std::vector{kPytanie});
    EXPECT_EQ(informacje, std::vector<std::string>{"Umowa została usunięta pomyślnie."});
    EXPECT_EQ(Ksiega(), przed);
    EXPECT_EQ(Wiersze(u), 0);
    EXPECT_EQ(IloscSladow(), 1);
    const std::vector<std::string> w = WierszSladu();
    // The first field is today at noon, 12*3600 seconds into the day; the next three describe the
    // deleted contract, its client and its item.
    EXPECT_EQ(w[0], DataCzasNaTekst(kDzis, 12 * 3600));
    EXPECT_EQ(w[1], "Nr: 2 / 2024 - Kupno-Odkup, Data udzielenia: 2024-06-06  12:00, Kwota: 1000,00 zł");
    EXPECT_EQ(w[2], "Kowalski Jan");
    EXPECT_EQ(w[3], "Pierścionek 2g łańcuszek");
    EXPECT_EQ(w[4], s.set5);
    EXPECT_EQ(w[5], s.set6);
    EXPECT_EQ(w[6], s.set7);
    // A finished deletion must leave no transaction open.
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

INSTANTIATE_TEST_SUITE_P(Przypadki, SladUsuniecia,
                         ::testing::Values(Slad{"ZPowodemKasjerNajnowsza", "Pomyłka kasjera", true, false,
                                                "Pomyłka kasjera", "TAK", "Anna Nowak"},
                                           Slad{"BezPowoduBezKasjeraStarsza", "", false, true,
                                                std::string(kPustaWartosc), "NIE",
                                                std::string(kPustaWartosc)}),
                         [](const auto& info) { return std::string(info.param.opis); });

// Nothing is read or written when the deletion does not go on.
TEST_F(UsuniecieUmowy, BezUsunieciaNicSieNieZmienia) {
    const std::int32_t u = UmowaZeZdarzeniami();
    const std::string przed = Stan();
    // Declining the confirmation cancels the deletion.
    odpowiedz = false;
    EXPECT_EQ(UsunUmowe(kontekst, u, rozmowa), -2);
    odpowiedz = true;
    // With no reason given, the reason window counts as cancelled; an empty string, set below,
    // counts as a given reason.
    powod.reset();
    EXPECT_EQ(UsunUmowe(kontekst, u, rozmowa), -2);
    // Both cancellations come after the question, so two questions are recorded.
    EXPECT_EQ(pytania.size(), 2u);

    // A day missing from the cash book refuses the whole deletion.
    powod = std::string();
    // With the grant day missing from Bilans, the deletion fails after the question with a warning
    // and no change; this call records the third question.
    Wykonaj("DELETE FROM Bilans WHERE Data=" + std::to_string(kDzis - 4));
    const std::string bezDnia = Stan();
    EXPECT_EQ(UsunUmowe(kontekst, u, rozmowa), -2);
    EXPECT_EQ(ostrzezenia, std::vector<std::string>{
                               "Brak dnia 2024-06-06 w bilansie kasowym.\r\nUmowa nie została usunięta."});
    EXPECT_EQ(Stan(), bezDnia);

    // Without the right the rule refuses before asking.
    kontekst.Uprawnienia.HasloGlowneUstawione = true;
    kontekst.UstawieniaLokalne.ZalogowanyKasjer = 3;
    EXPECT_EQ(UsunUmowe(kontekst, u, rozmowa), -2);
    EXPECT_EQ(informacje.back(), "Nie można usunąć umowy.\r\nPowód: Umowa nie była zawarta dzisiaj.");
    EXPECT_EQ(pytania.size(), 3u);
    EXPECT_EQ(IloscSladow(), 0);
    EXPECT_TRUE(bledy.empty());
}

TEST_F(UsuniecieUmowy, SprawdzUmowe) {
    const std::int32_t u = NowaUmowa(kDzis);
    TStanUsunieciaUmowy stan;
    std::string komunikat;
    ASSERT_EQ(SprawdzUmowe(baza, u, stan, komunikat), 0);
    EXPECT_TRUE(stan.Ostatnia);
    EXPECT_FALSE(stan.MaZdarzenia);
    EXPECT_FALSE(stan.NaFakturze);
    // A partial-sale event put on invoice 4 gives u both events and an invoice.
    const std::int32_t s = Dodaj(u, {R::SprzedazVATMarzaCzesciowa, kDzis, zl(100), zl(100)});
    Wykonaj("UPDATE Zdarzenia SET ID_Faktury=4 WHERE ID_Zdarzenia=" + std::to_string(s));
    // Contract 1 is reported as not the last and without events, since the new event belongs to u.
    ASSERT_EQ(SprawdzUmowe(baza, 1, stan, komunikat), 0);
    EXPECT_FALSE(stan.Ostatnia);
    EXPECT_FALSE(stan.MaZdarzenia);
    ASSERT_EQ(SprawdzUmowe(baza, u, stan, komunikat), 0);
    EXPECT_TRUE(stan.MaZdarzenia);
    EXPECT_TRUE(stan.NaFakturze);
}

// The deletion rule over the contract's state and the cashier's rights.
struct Regula {
    const char* opis;
    bool ostatnia, zdarzenia, faktura, czesciowa, zamknieta;
    int udzielona; // days before today
    // Passed through BitPrawa to form the cashier's rights mask.
    int prawo;     // -1 none
    // The logged-in cashier id given to the rule. In the table, 0 with login on gives the
    // missing-cashier refusal and -1 gives a refusal with no text.
    int kasjer;
    bool hasloGlowne = true;
    bool logowanie = true;
    bool trybAdministratora = false;
    std::string odmowa = {}; // empty: allowed (or a silent refusal, see below)
    // Marks a refusal with no text, which an empty odmowa alone could not tell apart from an
    // allowed deletion.
    bool odmowaBezTekstu = false;
};

class RegulaUsunieciaUmowy : public ::testing::TestWithParam<Regula> {};

const std::string kNieMozna = "Nie można usunąć umowy.\r\n";

TEST_P(RegulaUsunieciaUmowy, Odmowa) {
    const Regula& r = GetParam();
    TUmowa umowa;
    umowa.DataUdzielenia = kDzis - r.udzielona;
    umowa.SprzedazCzesciowa = r.czesciowa;
    umowa.Status = r.zamknieta ? TStatusUmowy::Zamknieta : TStatusUmowy::Otwarta;
    TUprawnienia u;
    u.HasloGlowneUstawione = r.hasloGlowne;
    u.LogowanieWlaczone = r.logowanie;
    u.PrawaKasjera = r.prawo >= 0 ? BitPrawa(static_cast<TPrawoKasjera>(r.prawo)) : 0;
    // The braced triple is the probed state: last, has events, on an invoice.
    const TOdmowaUsunieciaUmowy o = OdmowaUsunieciaUmowy(umowa, {r.ostatnia, r.zdarzenia, r.faktura}, u,
                                                         r.trybAdministratora, r.kasjer, kDzis);
    EXPECT_EQ(o.Odmowa, !r.odmowa.empty() || r.odmowaBezTekstu);
    EXPECT_EQ(o.Tekst, r.odmowa);
}

// The table shows these rules. An invoice refuses first. Without a main password or in
// administrator mode, anything else is allowed. With login off, the newest contract is allowed and
// an older one is refused for lack of a cashier. Otherwise, right 12 allows only today's newest
// contract, and right 13 also allows an older one. Events, partial sale or a closed status each
// refuse with their own reason.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, RegulaUsunieciaUmowy,
    ::testing::Values(
        Regula{"Faktura", true, true, true, false, false, 0, 13, 3, false, true, false,
               "Nie można usunąć umowy, ponieważ przedmioty z tej umowy były sprzedane na fakturę."},
        Regula{"DzisiejszaOstatniaPrawo12", true, false, false, false, false, 0, 12, 3},
        Regula{"DzisiejszaOstatniaLogowanieWylaczone", true, false, false, false, false, 0, -1, 0, true,
               false},
        Regula{"DzisiejszaOstatniaBezPraw", true, false, false, false, false, 0, 11, 3, true, true, false,
               kNieMozna + "Powód: Zalogowany kasjer nie posiada uprawnień."},
        Regula{"DzisiejszaOstatniaBezKasjera", true, false, false, false, false, 0, -1, 0, true, true, false,
               kNieMozna + "Powód: Brak zalogowanego kasjera."},
        Regula{"UjemnyKasjerBezTekstu", true, false, false, false, false, 0, -1, -1, true, true, false, "",
               true},
        Regula{"OstatniaWczorajPrawo12", true, false, false, false, false, 1, 12, 3, true, true, false,
               kNieMozna + "Powód: Umowa nie była zawarta dzisiaj."},
        Regula{"OstatniaWczorajPrawo13", true, false, false, false, false, 1, 13, 3},
        Regula{"OstatniaZeZdarzeniami", true, true, false, false, false, 0, 12, 3, true, true, false,
               kNieMozna + "Powód: Umowa posiada zdarzenia."},
        Regula{"OstatniaCzesciowa", true, false, false, true, false, 0, 12, 3, true, true, false,
               kNieMozna + "Powód: Umowa jest w trybie sprzedaży częściowej."},
        Regula{"OstatniaZamknieta", true, false, false, false, true, 0, 12, 3, true, true, false,
               kNieMozna + "Powód: Umowa jest zamknięta."},
        Regula{"InnaLogowanieWylaczone", false, false, false, false, false, 0, -1, 0, true, false, false,
               kNieMozna + "Powód: Brak zalogowanego kasjera."},
        Regula{"InnaTrybAdministratora", false, true, false, true, true, 5, -1, 0, true, true, true},
        Regula{"InnaBezHaslaGlownego", false, true, false, false, true, 5, -1, 0, false}),
    [](const auto& info) { return std::string(info.param.opis); });

} // namespace
