/*
 * Checks cashier permissions. Each right in kPrawaKasjera is one bit of a 64-bit mask, and
 * CzyDozwolone and its BezLogowania variant test a right against the mask unless a full-rights
 * rule grants everything. SprawdzKasjera fills a TUprawnienia from the login switch, the main
 * password and the cashier's row. The database cases use the TestNowejBazy fixture, insert
 * cashiers with encoded fields and read back flags, masks, messages and the error log, also with
 * rows or tables removed and the database closed.
 */
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/StartBazy.h"
#include "core/TworzenieBazy.h"
#include "core/Uprawnienia.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <set>

using namespace kredana;

namespace {

// Login on, a main password set, an ordinary cashier holding only maska.
TUprawnienia Kasjer(std::int64_t maska) {
    TUprawnienia u;
    u.PrawaKasjera = maska;
    return u;
}

} // namespace

TEST(Uprawnienia, KazdyBitPrzeciwMasce) {
    std::set<int> bity;
    // A mask holding only one right's bit must allow that right and refuse every other in both
    // checks, so no two rights share a bit.
    for (const auto& p : kPrawaKasjera) {
        const int bit = static_cast<int>(p.Prawo);
        bity.insert(bit);
        const TUprawnienia u = Kasjer(BitPrawa(p.Prawo));
        for (const auto& inne : kPrawaKasjera) {
            EXPECT_EQ(CzyDozwolone(u, false, inne.Prawo), inne.Prawo == p.Prawo)
                << p.Nazwa << " / " << inne.Nazwa;
            EXPECT_EQ(CzyDozwoloneBezLogowania(u, false, inne.Prawo), inne.Prawo == p.Prawo) << p.Nazwa;
        }
    }
    // Forty rights on bits 0 to 40, bit 26 left out.
    EXPECT_EQ(bity.size(), 40u);
    EXPECT_EQ(*bity.begin(), 0);
    EXPECT_EQ(*bity.rbegin(), 40);
    EXPECT_EQ(bity.count(26), 0u);
    EXPECT_EQ(WszystkiePrawa(), ((std::int64_t{1} << 41) - 1) & ~(std::int64_t{1} << 26));
    EXPECT_EQ(kPrawaKasjera[0].Opis, "Wejście do bilansu kasowego");
}

TEST(Uprawnienia, GranicaTrzydziestuDwochBitow) {
    // RaportKoszty is bit 31 and RaportPrzychod bit 32, so these cases fail if a mask is cut to 32
    // bits or sign-extended from them.
    EXPECT_EQ(BitPrawa(TPrawoKasjera::RaportKoszty), 2147483648LL);
    EXPECT_EQ(BitPrawa(TPrawoKasjera::RaportPrzychod), 4294967296LL);
    const TUprawnienia koszty = Kasjer(2147483648LL);
    EXPECT_TRUE(CzyDozwolone(koszty, false, TPrawoKasjera::RaportKoszty));
    EXPECT_FALSE(CzyDozwolone(koszty, false, TPrawoKasjera::RaportPrzychod));
    const TUprawnienia przychod = Kasjer(4294967296LL);
    EXPECT_FALSE(CzyDozwolone(przychod, false, TPrawoKasjera::RaportKoszty));
    EXPECT_TRUE(CzyDozwolone(przychod, false, TPrawoKasjera::RaportPrzychod));
}

TEST(Uprawnienia, RegulaPelnychUprawnien) {
    // pelne is the expected full-check result and waskie the BezLogowania one, which does not
    // grant full rights for login off alone. With the mask empty, EdycjaUmow is allowed exactly
    // when the matching rule holds.
    struct {
        bool logowanie, haslo, administrator, tryb;
        bool pelne, waskie;
    } const przypadki[] = {
        {true, true, false, false, false, false}, // login on, password, no cashier: refused
        {false, true, false, false, true, false}, // login off: full rule only
        {true, false, false, false, true, true},  // no main password
        {true, true, true, false, true, true},    // Administrator role
        {true, true, false, true, true, true},    // administrator mode
        {false, true, false, true, true, true},
    };
    for (const auto& p : przypadki) {
        TUprawnienia u;
        u.LogowanieWlaczone = p.logowanie;
        u.HasloGlowneUstawione = p.haslo;
        u.KasjerAdministrator = p.administrator;
        EXPECT_EQ(PelneUprawnienia(u, p.tryb), p.pelne);
        EXPECT_EQ(PelneUprawnieniaBezLogowania(u, p.tryb), p.waskie);
        EXPECT_EQ(CzyDozwolone(u, p.tryb, TPrawoKasjera::EdycjaUmow), p.pelne);
        EXPECT_EQ(CzyDozwoloneBezLogowania(u, p.tryb, TPrawoKasjera::EdycjaUmow), p.waskie);
    }
}

TEST(Uprawnienia, KomunikatOdmowy) {
    // A second argument of 0 gives the no-cashier reason and 3 the lacking-rights one, each after
    // CRLF.
    EXPECT_EQ(KomunikatOdmowy("Nie można otworzyć okna: Kasa.", 0),
              "Nie można otworzyć okna: Kasa.\r\nPowód: Brak zalogowanego kasjera.");
    EXPECT_EQ(KomunikatOdmowy("Nie można otworzyć okna: Kasa.", 3),
              "Nie można otworzyć okna: Kasa.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.");
    // Roles print as seven zero-padded digits and rights as twenty-one; RaportOdkup is 2^40 =
    // 1099511627776, the top right.
    EXPECT_EQ(RoleNaTekst(kRolaKP | kRolaKW), "0000003");
    EXPECT_EQ(PrawaNaTekst(BitPrawa(TPrawoKasjera::RaportOdkup)), "000000001099511627776");
}

class SprawdzanieKasjera : public testy::TestNowejBazy {
protected:
    void Wykonaj(const std::string& sql) { baza.Polaczenie.Wykonaj(sql); }

    // Inserts a cashier with an encoded name and the kPustaWartosc password. inne holds the roles,
    // inne1 the first mask and inne2 the second; all are encoded except an empty inne, which is
    // stored as is.
    void DodajKasjera(int id, const std::string& inne, const std::string& inne1,
                      const std::string& inne2 = "0") {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2)");
        q.Dodaj(
            "VALUES (:par_ID, :par_Kasjer, :par_Kasjer00, :par_Haslo, :par_Inne, :par_Inne1, :par_Inne2)");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Kasjer", ZakodujDoBazy("Kasjer " + std::to_string(id)));
        q.Ustaw(":par_Kasjer00", std::to_string(id));
        q.Ustaw(":par_Haslo", ZakodujDoBazy(kPustaWartosc));
        q.Ustaw(":par_Inne", inne.empty() ? std::string() : ZakodujDoBazy(inne));
        q.Ustaw(":par_Inne1", ZakodujDoBazy(inne1));
        q.Ustaw(":par_Inne2", ZakodujDoBazy(inne2));
        q.Wykonaj();
    }

    // An encoded value in SET4 makes SprawdzKasjera report the main password as set.
    void UstawHaslo() {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
        q.Ustaw(":par_SET4", ZakodujDoBazy("tajne"));
        q.Wykonaj();
    }

    // Reused across calls within a case, so values read earlier remain where a later call stops
    // short.
    TUprawnienia u;
};

TEST_F(SprawdzanieKasjera, NowaBazaLogowanieWylaczoneBezHasla) {
    // A fresh database has login off and no main password, and the shared query is left with no
    // text.
    ASSERT_TRUE(SprawdzKasjera(baza, 0, u, komunikat));
    EXPECT_FALSE(u.LogowanieWlaczone);
    EXPECT_FALSE(u.HasloGlowneUstawione);
    EXPECT_FALSE(u.KasjerAdministrator);
    EXPECT_TRUE(komunikat.empty());
    EXPECT_TRUE(baza.Zapytanie.Tekst().empty());
}

TEST_F(SprawdzanieKasjera, KasjerZRolamiIMaskami) {
    Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
    UstawHaslo();
    DodajKasjera(7, RoleNaTekst(kRolaKP | kRolaKW),
                 PrawaNaTekst(BitPrawa(TPrawoKasjera::WejscieDoBilansuKasowego)), PrawaNaTekst(5));
    DodajKasjera(8, RoleNaTekst(kRolaAdministrator), PrawaNaTekst(0));

    // Cashier 7 gets masks 1 and 5 from Inne1 and Inne2. Cashier 8 has the Administrator role, so
    // RaportKoszty passes despite an empty mask.
    ASSERT_TRUE(SprawdzKasjera(baza, 7, u, komunikat));
    EXPECT_TRUE(u.LogowanieWlaczone);
    EXPECT_TRUE(u.HasloGlowneUstawione);
    EXPECT_FALSE(u.KasjerAdministrator);
    EXPECT_EQ(u.PrawaKasjera, 1);
    EXPECT_EQ(u.PrawaKasjera2, 5);
    EXPECT_TRUE(CzyDozwolone(u, false, TPrawoKasjera::WejscieDoBilansuKasowego));
    EXPECT_FALSE(CzyDozwolone(u, false, TPrawoKasjera::RaportKoszty));

    ASSERT_TRUE(SprawdzKasjera(baza, 8, u, komunikat));
    EXPECT_TRUE(u.KasjerAdministrator);
    EXPECT_TRUE(CzyDozwolone(u, false, TPrawoKasjera::RaportKoszty));

    // No cashier logged in: no role, empty masks, everything refused.
    ASSERT_TRUE(SprawdzKasjera(baza, 0, u, komunikat));
    EXPECT_FALSE(u.KasjerAdministrator);
    EXPECT_EQ(u.PrawaKasjera, 0);
    EXPECT_FALSE(CzyDozwolone(u, false, TPrawoKasjera::WejscieDoBilansuKasowego));
    // The true argument, administrator mode, still allows what the empty mask refuses.
    EXPECT_TRUE(CzyDozwolone(u, true, TPrawoKasjera::WejscieDoBilansuKasowego));
}

// The logged-in cashier's row gone or unreadable: false at once, with no
// message and nothing logged; what was read so far is kept.
TEST_F(SprawdzanieKasjera, BrakujacyLubNieczytelnyKasjerBezKomunikatu) {
    Wykonaj("UPDATE Stale SET LogowanieKasjerow=1");
    DodajKasjera(3, "", PrawaNaTekst(1));
    DodajKasjera(4, RoleNaTekst(kRolaAdministrator), "12x");
    DodajKasjera(5, RoleNaTekst(1), PrawaNaTekst(1), " ");
    // 2 has no row, 3 empty roles, 4 an unreadable first mask and 5 an unreadable second mask. 4
    // keeps its administrator flag and 5 its first mask, so roles are read before the first mask
    // and that before the second.
    for (int id : {2, 3, 4, 5}) {
        komunikat = "poprzedni";
        EXPECT_FALSE(SprawdzKasjera(baza, id, u, komunikat)) << id;
        EXPECT_EQ(komunikat, "") << id;
        EXPECT_TRUE(u.HasloGlowneUstawione) << id; // the main password is not read
        EXPECT_EQ(u.KasjerAdministrator, id == 4) << id;
        EXPECT_EQ(u.PrawaKasjera, id == 5 ? 1 : 0) << id;
        EXPECT_TRUE(baza.Zapytanie.Tekst().empty()) << id;
    }
    EXPECT_EQ(folder.CzytajPlik("Error.log").find("SprawdzKasjera"), std::string::npos);
    // A login switch that is neither 0 nor 1 reads no cashier.
    Wykonaj("UPDATE Stale SET LogowanieKasjerow=2");
    EXPECT_TRUE(SprawdzKasjera(baza, 2, u, komunikat));
    EXPECT_TRUE(u.LogowanieWlaczone);
}

TEST_F(SprawdzanieKasjera, BrakWierszyIBrakBazy) {
    // Without the settings row, or later the Stale table, the call fails with the read-error
    // message and logs under TKredanaMainForm.SprawdzKasjera.
    Wykonaj("DELETE FROM MAINSQLSETTINGS");
    EXPECT_FALSE(SprawdzKasjera(baza, 0, u, komunikat));
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    Wykonaj("DROP TABLE Stale");
    EXPECT_FALSE(SprawdzKasjera(baza, 0, u, komunikat));
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_NE(folder.CzytajPlik("Error.log").find("TKredanaMainForm.SprawdzKasjera 1"), std::string::npos);

    // With the database closed the call succeeds but assumes login and a main password are on, so
    // no full rights follow.
    baza.Zamknij();
    ASSERT_TRUE(SprawdzKasjera(baza, 1, u, komunikat));
    EXPECT_TRUE(u.LogowanieWlaczone);
    EXPECT_TRUE(u.HasloGlowneUstawione);
    EXPECT_FALSE(PelneUprawnienia(u, false));
}

TEST_F(SprawdzanieKasjera, SprawdzKlienta) {
    Wykonaj("INSERT INTO Klienci (ID_Klienta, NieZawieracUmow) VALUES (1, 0), (2, 1)");
    // Results: 1 for a client who may contract, 2 for one marked NieZawieracUmow, 0 for no such
    // client, -1 for a read error with the message set, and -2 for a closed database.
    EXPECT_EQ(SprawdzKlienta(baza, 1, komunikat), 1);
    EXPECT_EQ(SprawdzKlienta(baza, 2, komunikat), 2);
    EXPECT_EQ(SprawdzKlienta(baza, 3, komunikat), 0);
    Wykonaj("DROP TABLE Klienci");
    EXPECT_EQ(SprawdzKlienta(baza, 1, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    baza.Zamknij();
    EXPECT_EQ(SprawdzKlienta(baza, 1, komunikat), -2);
}
