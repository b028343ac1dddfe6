/*
 * Commits redemptions into a fresh database and reads back the event row, the contract and the
 * cash book. The fixture seeds one contract and the cash-book days from five days ago to today.
 * Odbior builds the commit record as the window prepares it, and Zapisz runs ZapiszZdarzenieOkna
 * with a pre-commit hook that counts how often it is reached. The tests cover new redemptions,
 * refusals that must write nothing, an edit from cash to card with a new fee, and the mark rule
 * after an edit.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/Odbior.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// Every test treats this day as today.
const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
// Opening and closing cash of every seeded day, so each booking shows as a difference from it.
constexpr TKwota kOtwarcie = Zl(1000000);

class OdbiorZapis : public testy::TestNowejBazy {
protected:
    // Contract 1 starts at Status 1. The cash book only covers kDzis - 5 to kDzis, so earlier days
    // are missing. The column named later in KolumnaKopii is set to 1, which the tests expect back
    // as one copy.
    void Przygotuj() override {
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status) "
                "VALUES (1, 1, 2024, " +
                std::to_string(kDzis - 40) + ", " + std::to_string(kDzis - 10) + ", 1000000000, 1)");
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
        Wykonaj("UPDATE Stale SET WydrukPotwierdzeniaOdbioru=1");
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // The redemption on day dzien of the contract (K 1000,00) paying the
    // fees oplaty, as the window prepares it for the commit.
    static TZapisZdarzenia Odbior(int dzien, TKwota oplaty, bool karta, TKwota rabat = 0,
                                  const TZdarzenieUmowa* edytowane = nullptr,
                                  const TListaZdarzen& lista = {}) {
        // A gold buy-back of 1000,00 zł. The trailing space in Opis and the padded discount text
        // let the tests see which text is trimmed on write.
        TUmowa u;
        u.ID_Umowy = 1;
        u.Kwota = Zl(100000);
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        u.Masa = 2'500'000;
        u.Opis = "Pierścionek ";
        // An accepted check paying K plus the fees; the discount is passed separately and does not
        // lower P.
        TSprawdzenieWplaty s;
        s.Wynik = TSprawdzenieWplaty::Przyjeta;
        s.P = u.Kwota + oplaty;
        s.O = oplaty;
        s.R = rabat;
        const TPrzygotowaneZdarzenie p =
            ZdarzenieOdbioru(u, s, "  stały klient ", edytowane, lista, dzien, TUstawieniaLokalne{});
        TZapisZdarzenia z = p.Zapis;
        z.ID_Umowy = 1;
        // Zero asks for a new event, while an edited event keeps its own ID.
        z.ID_Zdarzenia = edytowane != nullptr ? edytowane->ID_Zdarzenia : 0;
        z.Data = dzien;
        z.Karta = karta;
        z.KolumnaKopii = "WydrukPotwierdzeniaOdbioru";
        z.Ksiegowanie = p.Ksiegowanie(karta);
        return z;
    }

    TWynikZapisuZdarzenia Zapisz(TZapisZdarzenia z) {
        // The hook always lets the commit go on, and policzenia records how many times it was
        // reached.
        z.PrzedZatwierdzeniem = [this](TZapytanie&, std::string&) { return ++policzenia > 0; };
        return ZapiszZdarzenieOkna(
            baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, "Test");
    }

    std::int64_t Bilans(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }
    std::int64_t Zdarzenie(const std::string& kolumna) {
        return Liczba(baza.Polaczenie, "SELECT " + kolumna + " FROM Zdarzenia WHERE RodzajZdarzenia=2");
    }
    // The contract's redemption as its history reads it back.
    TZdarzenieUmowa Odczytany() {
        TListaZdarzen lista;
        TZapytanie q(baza.Polaczenie);
        CzytajZdarzeniaUmowy(q, 1, false, lista);
        for (const TZdarzenieUmowa& z : lista) {
            if (z.RodzajZdarzenia == TRodzajZdarzenia::Odbior) {
                return z;
            }
        }
        // A missing redemption fails the test, but the method still returns an empty event so the
        // caller can continue.
        ADD_FAILURE() << "no redemption";
        return {};
    }
    // The contract as the program reads it back.
    TUmowa Umowa() {
        TUmowa u;
        TZapytanie q(baza.Polaczenie);
        EXPECT_TRUE(OdczytajUmowe(q, 1, false, kDzis, TDyrektywyPunktu{}, u));
        return u;
    }

    // Hook call count, read after each commit to see whether the pre-commit step ran.
    int policzenia = 0;
};

} // namespace

TEST_F(OdbiorZapis, NowyOdbiorWDzienIBilans) {
    struct {
        const char* opis;
        int dzien;
        TKwota pobrana, oplaty;
        bool karta;
    } const przypadki[] = {
        {"today in cash", kDzis, Zl(105000), Zl(5000), false},
        {"today by card", kDzis, Zl(105000), Zl(5000), true},
        {"back-dated in cash", kDzis - 3, Zl(104000), Zl(4000), false},
        {"storage without fees", kDzis, Zl(100000), 0, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The fixture is not rebuilt between rows, so each case resets the events, the contract
        // and the cash days itself.
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("UPDATE Umowy SET Status=1, DataZamkniecia=-1, Odbior=0");
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=" + std::to_string(kOtwarcie) +
                ", KwotaZamkniecia=" + std::to_string(kOtwarcie) +
                ", KwotaOdebranychUmow=0, IloscOdebranychUmow=0, Oplaty=0, PlatnoscKarta=0");
        policzenia = 0;
        const TWynikZapisuZdarzenia w = Zapisz(Odbior(p.dzien, p.oplaty, p.karta));
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_EQ(w.Kopie, 1);
        EXPECT_EQ(w.ID_Zdarzenia, Zdarzenie("ID_Zdarzenia"));
        // An accepted commit reaches the pre-commit hook exactly once.
        EXPECT_EQ(policzenia, 1);
        EXPECT_GE(Umowa().DataZamkniecia, p.dzien);
        // The event row.
        const TZdarzenieUmowa odbior = Odczytany();
        EXPECT_EQ(odbior.Data, p.dzien);
        EXPECT_EQ(Zdarzenie("KPKW"), 1);
        EXPECT_EQ(odbior.Wartosc, Zl(100000));
        EXPECT_EQ(odbior.KwotaPobrana, p.pobrana);
        EXPECT_EQ(odbior.Oplaty, p.oplaty);
        EXPECT_EQ(Zdarzenie("PlatnoscKarta"), p.karta ? 1 : 0);
        EXPECT_EQ(Zdarzenie("Masa"), 2'500'000);
        EXPECT_EQ(Zdarzenie("VATProcent"), 23'000'000);
        // The discount description is stored trimmed, while the item description keeps its
        // trailing space.
        EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT RabatOpis FROM Zdarzenia"), "stały klient");
        EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Opis FROM Zdarzenia"), "Pierścionek ");
        // The day and every later day.
        EXPECT_EQ(Bilans("KwotaOdebranychUmow", p.dzien), Zl(100000));
        EXPECT_EQ(Bilans("IloscOdebranychUmow", p.dzien), 1);
        EXPECT_EQ(Bilans("Oplaty", p.dzien), p.oplaty);
        // A card payment is recorded under PlatnoscKarta and leaves the cash closing unchanged;
        // cash raises the closing by the amount taken.
        EXPECT_EQ(Bilans("PlatnoscKarta", p.dzien), p.karta ? p.pobrana : 0);
        EXPECT_EQ(Bilans("KwotaZamkniecia", p.dzien), kOtwarcie + (p.karta ? 0 : p.pobrana));
        // A back-dated cash payment carries into the opening and closing of every later day up to
        // today, while the day before stays as it was.
        for (int d = p.dzien + 1; d <= kDzis; ++d) {
            EXPECT_EQ(Bilans("KwotaOtwarcia", d), kOtwarcie + p.pobrana);
            EXPECT_EQ(Bilans("KwotaZamkniecia", d), kOtwarcie + p.pobrana);
        }
        EXPECT_EQ(Bilans("KwotaOtwarcia", p.dzien - 1), kOtwarcie);
    }
}

// Every refusal must leave the event table, the contract and the cash book untouched, and must
// stop before the pre-commit hook.
TEST_F(OdbiorZapis, OdmowyNicNieZapisuja) {
    // A day the cash book lacks.
    TWynikZapisuZdarzenia w = Zapisz(Odbior(kDzis - 20, Zl(5000), false));
    EXPECT_EQ(w.wynik, 1);
    EXPECT_EQ(w.komunikat, "Brak dnia " + DataNaTekst(kDzis - 20) +
                               " w bilansie kasowym.\r\nZdarzenie nie zostało zapisane.");
    // An edited redemption that is no longer in the database.
    TZdarzenieUmowa brak;
    brak.ID_Zdarzenia = 7;
    brak.Data = kDzis;
    brak.Wartosc = Zl(100000);
    brak.KwotaPobrana = Zl(105000);
    brak.Oplaty = Zl(5000);
    // ID 7 was never written, so editing it fails with -1.
    w = Zapisz(Odbior(kDzis, Zl(5000), false, 0, &brak, {brak}));
    EXPECT_EQ(w.wynik, -1);
    // The contract that cannot be recomputed (it is gone).
    TZapisZdarzenia bezUmowy = Odbior(kDzis, Zl(5000), false);
    bezUmowy.ID_Umowy = 99;
    w = Zapisz(bezUmowy);
    EXPECT_EQ(w.wynik, -1);
    EXPECT_EQ(w.komunikat, kKomunikatBladOdczytu);

    // After all three refusals there are no event rows, the contract is still at Status 1, and the
    // summed closing minus opening over the cash days is still zero.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia"), 0);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Status FROM Umowy"), 1);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT SUM(KwotaZamkniecia - KwotaOtwarcia) FROM Bilans"), 0);
    EXPECT_EQ(policzenia, 0);
}

TEST_F(OdbiorZapis, EdycjaGotowkiNaKarteInnejKwoty) {
    const TWynikZapisuZdarzenia pierwszy = Zapisz(Odbior(kDzis, Zl(5000), false));
    ASSERT_EQ(pierwszy.wynik, 0) << pierwszy.komunikat;
    // Set by hand so the test can see the edit keep the status and set the mark again.
    Wykonaj("UPDATE Umowy SET Status=2, Uwaga=0");
    // The old event as the history holds it after the first commit: cash, 1050,00 taken, fees
    // 50,00.
    TZdarzenieUmowa stare;
    stare.ID_Zdarzenia = static_cast<std::int32_t>(Zdarzenie("ID_Zdarzenia"));
    stare.Data = kDzis;
    stare.Wartosc = Zl(100000);
    stare.KwotaPobrana = Zl(105000);
    stare.Oplaty = Zl(5000);
    TListaZdarzen lista{stare};

    // The edit switches to card with fees 40,00 and a 10,00 discount, and adds a padded comment.
    TZapisZdarzenia z = Odbior(kDzis, Zl(4000), true, Zl(1000), &lista[0], lista);
    z.Aktualizacja.Komentarz = true;
    z.Aktualizacja.KomentarzOpis = " zadzwonić ";
    const TWynikZapisuZdarzenia w = Zapisz(z);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(w.ID_Zdarzenia, stare.ID_Zdarzenia);

    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia"), 1);
    const TZdarzenieUmowa odbior = Odczytany();
    EXPECT_EQ(odbior.KwotaPobrana, Zl(104000));
    EXPECT_EQ(odbior.Oplaty, Zl(4000));
    EXPECT_EQ(odbior.Rabat, Zl(1000));
    EXPECT_EQ(Zdarzenie("PlatnoscKarta"), 1);
    // The earlier cash taking is reversed, so the closing returns to the opening and the card
    // total holds the new 1040,00. The redeemed amount and count are not doubled by the edit.
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis), kOtwarcie);
    EXPECT_EQ(Bilans("PlatnoscKarta", kDzis), Zl(104000));
    EXPECT_EQ(Bilans("Oplaty", kDzis), Zl(4000));
    EXPECT_EQ(Bilans("KwotaOdebranychUmow", kDzis), Zl(100000));
    EXPECT_EQ(Bilans("IloscOdebranychUmow", kDzis), 1);
    // The contract keeps its state; the comment and the mark are written.
    const TUmowa umowa = Umowa();
    EXPECT_EQ(KodDoBazy(umowa.Status), 2);
    EXPECT_EQ(umowa.Uwaga, true);
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT KomentarzOpis FROM Umowy"), "zadzwonić");
}

// The mark comes back when the third argument is nonzero, or when an event other than the edited
// one carries it. The edited event's own mark does not count.
TEST(UwagaPoEdycjiOdbioru, RabatLubInneZdarzenie) {
    TZdarzenieUmowa a, b;
    a.ID_Zdarzenia = 1;
    b.ID_Zdarzenia = 2;
    b.Uwaga = true;
    EXPECT_TRUE(UwagaPoEdycjiOdbioru({a}, 1, 1));
    EXPECT_FALSE(UwagaPoEdycjiOdbioru({a, b}, 2, 0)); // only the edited event had it
    EXPECT_TRUE(UwagaPoEdycjiOdbioru({a, b}, 1, 0));
}
