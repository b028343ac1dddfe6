/*
 * Tests the change of a saved contract's amount. SprawdzZmianeKwoty parses and bounds the typed
 * change. PodgladZmianyKwoty previews the new amount, fees, rate and PCC, and
 * NoweOprocentowanieZmianyKwoty picks a rate from an amount table. ZapiszZmianeKwoty writes the
 * contract, its new-contract event and the cash book. Database tests first create the contract
 * through ZapiszNowaUmowe so its event and cash entry exist, read it back with
 * WczytajUmoweDoZmianyKwoty, compare Bilans snapshots taken before and after the save, and then
 * let SprawdzNiezmienniki check the stored state against the events; the two plain TEST cases need
 * no database and run table-driven over in-memory contracts.
 */
#include "contracts/ZapisUmowy.h"
#include "contracts/ZmianaKwotyUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Umowa.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/Niezmienniki.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <tuple>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
// Five days before today, so the grant day has both earlier and later cash-book days in the
// ten-day fixture.
const int kUdzielenie = kDzis - 5;

constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}
constexpr TKwota gr(long long g) {
    return g * kGrosz;
}

// One cash-book day: opening, closing, contracts paid out and their count.
using TDzien = std::tuple<TKwota, TKwota, TKwota, std::int64_t>;

// Builds a contract in memory only, with id 1 and no database row, for the checks that need none;
// reczna fills KwotaZwrotuReczna and stays -1 unless a case passes a manual return amount.
TUmowa Umowa(TKwota kwota, TTypUmowy typ = TTypUmowy::KupnoOdkup, TKwota reczna = -1) {
    TUmowa u;
    u.ID_Umowy = 1;
    u.TypUmowy = typ;
    u.Kwota = kwota;
    u.KwotaZwrotuReczna = reczna;
    u.DataUdzielenia = kUdzielenie;
    u.DataZwrotu = kUdzielenie + 30;
    u.OprocentowanieZa1Dzien = 500'000;
    return u;
}

// A table of two amount bands for any number of days: 0,3 % up to 1000 zł,
// 0,2 % from 1000,01 zł to 2000 zł; nothing above.
TListaOprocentowania Tabela() {
    // The bands leave nothing between 1000 zł and 1000,01 zł, and any amount above 2000 zł matches
    // no band; rates use the same scale as the contract's, so its 500'000 is 0,5 %.
    TOprocentowanieProcent niska;
    niska.KwotaUmowyOD = gr(1);
    niska.KwotaUmowyDO = zl(1000);
    niska.Oprocentowanie = 300'000;
    TOprocentowanieProcent wysoka = niska;
    wysoka.KwotaUmowyOD = zl(1000) + gr(1);
    wysoka.KwotaUmowyDO = zl(2000);
    wysoka.Oprocentowanie = 200'000;
    return {niska, wysoka};
}

// A fresh database with ten days of cash book and one client.
class ZmianaKwotyTest : public ::testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // The first client of the fresh database, which NowaUmowa refers to as ID_Klienta 1.
        Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Ulica) VALUES ('Kowalski', 'Jan', 'Polna 1')");
        for (int d = kDzis - 9; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // A contract granted on kUdzielenie, written as the new-contract window
    // writes it (its event and its cash-book entry), read back.
    TUmowa NowaUmowa(TKwota kwota, bool autoStawka = false) {
        TNowaUmowa u;
        u.ID_Klienta = 1;
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        u.DataUdzielenia = kUdzielenie;
        u.DataZwrotu = kUdzielenie + 30;
        u.Kwota = kwota;
        u.OprocentowanieZa1Dzien = 500'000;
        // Marks the contract as one that takes its rate from the table, which StawkaZTabeli relies
        // on.
        u.AutoZaawansowaneOprocentowanie = autoStawka;
        u.Opis = "Pierścionek";
        const TWynikZapisuUmowy w = ZapiszNowaUmowe(
            baza, u, kDzis, kDzis + 0.5, [](int) { return 0; }, false, dyrektywy);
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return Wczytaj(w.ID_Umowy);
    }

    TUmowa Wczytaj(std::int32_t ID_Umowy) {
        TUmowa u;
        std::string komunikat;
        EXPECT_EQ(WczytajUmoweDoZmianyKwoty(baza, ID_Umowy, kDzis, dyrektywy, u, komunikat), 0) << komunikat;
        return u;
    }

    // Snapshot of every cash-book day keyed by day number, compared whole before and after a
    // change.
    std::map<int, TDzien> Bilans() {
        std::map<int, TDzien> dni;
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("SELECT Data, KwotaOtwarcia, KwotaZamkniecia, KwotaUmow, IloscUmow FROM Bilans");
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            dni[static_cast<int>(q.Pole("Data").JakoInt())] =
                TDzien{q.Pole("KwotaOtwarcia").JakoInt(), q.Pole("KwotaZamkniecia").JakoInt(),
                       q.Pole("KwotaUmow").JakoInt(), q.Pole("IloscUmow").JakoInt()};
        }
        return dni;
    }

    // The value of the contract's new-contract event (RodzajZdarzenia 1), which must move along
    // with the contract's amount.
    TKwota WartoscNowejUmowy(std::int32_t ID_Umowy) {
        return ::testy::Liczba(baza.Polaczenie,
                               "SELECT Wartosc FROM Zdarzenia WHERE RodzajZdarzenia=1 AND ID_Umowy=" +
                                   std::to_string(ID_Umowy));
    }

    void Niezmienniki() {
        // Checks the database file as a whole; the violation's description is built only when one
        // is found.
        const auto naruszenie = kredana::testy::SprawdzNiezmienniki(baza.Polaczenie.Plik());
        EXPECT_FALSE(naruszenie.has_value()) << (naruszenie ? naruszenie->Opis() : "");
    }

    TDyrektywyPunktu dyrektywy;
};

// The contract, its event and the cash book of the grant day and of every
// later day move by the change; earlier days, counts and terms stay. Up by
// 200 zł and down by the same: every sign turns.
TEST_F(ZmianaKwotyTest, KwotaZdarzenieIBilansOdDniaUdzielenia) {
    // Runs twice on one database: each pass creates a fresh 1000 zł contract and takes its own
    // snapshot, so the second pass's baseline already holds the first pass's changes.
    for (const TKwota D : {zl(200), -zl(200)}) {
        SCOPED_TRACE(D);
        const TUmowa przed = NowaUmowa(zl(1000));
        const auto bilansPrzed = Bilans();
        std::string komunikat;
        // With no new rate (nullopt), the contract keeps its rate, as checked below.
        ASSERT_EQ(ZapiszZmianeKwoty(baza, przed, D, std::nullopt, komunikat), 0) << komunikat;

        const TUmowa po = Wczytaj(przed.ID_Umowy);
        EXPECT_EQ(po.Kwota, zl(1000) + D);
        EXPECT_EQ(po.OprocentowanieZa1Dzien, przed.OprocentowanieZa1Dzien);
        EXPECT_EQ(po.DataKoszty, przed.DataKoszty);
        EXPECT_EQ(WartoscNowejUmowy(przed.ID_Umowy), zl(1000) + D);
        for (const auto& [dzien, stary] : Bilans()) {
            SCOPED_TRACE(DataNaTekst(dzien));
            auto [otwarcie, zamkniecie, umowy, ilosc] = bilansPrzed.at(dzien);
            // With D = +200 zł, the grant day shows 200 zł more paid out and closes 200 zł lower,
            // and each later day opens and closes 200 zł lower; with D = -200 zł, each of these
            // moves the other way, and the counts never change.
            if (dzien == kUdzielenie) {
                umowy += D;
                zamkniecie -= D;
            } else if (dzien > kUdzielenie) {
                otwarcie -= D;
                zamkniecie -= D;
            }
            EXPECT_EQ(stary, TDzien(otwarcie, zamkniecie, umowy, ilosc));
        }
        Niezmienniki();
    }
}

// Written for the new amount from the start: the fees the preview shows are
// those the saved contract then carries up to its term.
TEST_F(ZmianaKwotyTest, PodgladOplatJakUmowaZapisanaNaNowaKwote) {
    const TUmowa przed = NowaUmowa(zl(1000));
    // Previews a 250 zł increase on a 1000 zł contract without a rate table; its fees must equal
    // those the saved contract then carries to its term.
    const TPodgladZmianyKwoty p = PodgladZmianyKwoty(przed, zl(250), true, false, {});
    ASSERT_TRUE(p.Oplaty.has_value());
    std::string komunikat;
    ASSERT_EQ(ZapiszZmianeKwoty(baza, przed, zl(250), std::nullopt, komunikat), 0) << komunikat;
    EXPECT_EQ(*p.Oplaty, Wczytaj(przed.ID_Umowy).OplatyDoTerminu);
    EXPECT_EQ(p.NowaKwota, zl(1250));
}

// A grant day missing from the cash book (a contract granted before its
// first day) gets no change, while the contract, its event and every later
// day move as always. A contract without its new-contract event is a
// failure, rolled back with nothing written.
TEST_F(ZmianaKwotyTest, DzienUdzieleniaPozaBilansemIBrakZdarzenia) {
    const TUmowa umowa = NowaUmowa(zl(1000));
    const TUmowa druga = NowaUmowa(zl(500));
    // Removes the grant day and every earlier day, leaving only the days after kUdzielenie.
    Wykonaj("DELETE FROM Bilans WHERE Data<=" + std::to_string(kUdzielenie));
    const auto bilans = Bilans();
    std::string komunikat;
    // A 100 zł increase: each remaining day opens and closes 100 zł lower, the paid-out sum and
    // count stay, and no row appears for the removed grant day.
    ASSERT_EQ(ZapiszZmianeKwoty(baza, umowa, zl(100), std::nullopt, komunikat), 0) << komunikat;
    EXPECT_EQ(Wczytaj(umowa.ID_Umowy).Kwota, zl(1100));
    EXPECT_EQ(WartoscNowejUmowy(umowa.ID_Umowy), zl(1100));
    const auto po = Bilans();
    ASSERT_EQ(po.size(), bilans.size());
    EXPECT_EQ(po.count(kUdzielenie), 0U);
    for (const auto& [dzien, stary] : bilans) {
        SCOPED_TRACE(DataNaTekst(dzien));
        auto [otwarcie, zamkniecie, umowy, ilosc] = stary;
        EXPECT_EQ(po.at(dzien), TDzien(otwarcie - zl(100), zamkniecie - zl(100), umowy, ilosc));
    }

    // Removes the second contract's events, so the save finds no new-contract event to move.
    Wykonaj("DELETE FROM Zdarzenia WHERE ID_Umowy=" + std::to_string(druga.ID_Umowy));
    const auto bilans2 = Bilans();
    // The failure returns -1 with the read-error message, leaves the amount and the cash book as
    // they were, and writes Error.log into the test folder.
    EXPECT_EQ(ZapiszZmianeKwoty(baza, druga, zl(100), std::nullopt, komunikat), -1);
    EXPECT_EQ(komunikat, kKomunikatBladOdczytu);
    EXPECT_EQ(Wczytaj(druga.ID_Umowy).Kwota, zl(500));
    EXPECT_EQ(Bilans(), bilans2);
    EXPECT_TRUE(std::filesystem::exists(folder.Sciezka() / "Error.log"));
}

// The table rate replaces the contract's for a contract that takes it, 0
// when no band fits; any other contract keeps its rate.
TEST_F(ZmianaKwotyTest, StawkaZTabeli) {
    const TListaOprocentowania tabela = Tabela();
    const TUmowa zTabela = NowaUmowa(zl(900), true);
    // The amount passed is looked up directly: 1200 zł lies in the 1000,01–2000 zł band and gives
    // 200'000, while 2500 zł lies above every band and gives 0.
    EXPECT_EQ(NoweOprocentowanieZmianyKwoty(zTabela, zl(1200), true, tabela), TKwota{200'000});
    EXPECT_EQ(NoweOprocentowanieZmianyKwoty(zTabela, zl(2500), true, tabela), TKwota{0});
    // With the flag false, no rate is chosen at all.
    EXPECT_EQ(NoweOprocentowanieZmianyKwoty(zTabela, zl(1200), false, tabela), std::nullopt);
    // A preview of +300 zł on 900 zł reaches the same 1200 zł and so the same band rate.
    const TPodgladZmianyKwoty p = PodgladZmianyKwoty(zTabela, zl(300), true, true, tabela);
    EXPECT_EQ(p.Oprocentowanie, TKwota{200'000});

    std::string komunikat;
    // Passing the rate makes the save store it in place of the contract's 500'000.
    ASSERT_EQ(ZapiszZmianeKwoty(baza, zTabela, zl(300), TKwota{200'000}, komunikat), 0) << komunikat;
    EXPECT_EQ(Wczytaj(zTabela.ID_Umowy).OprocentowanieZa1Dzien, 200'000);

    const TUmowa bezTabeli = NowaUmowa(zl(900));
    // A contract created without autoStawka gets no table rate, from the function or from the
    // preview.
    EXPECT_EQ(NoweOprocentowanieZmianyKwoty(bezTabeli, zl(1200), true, tabela), std::nullopt);
    EXPECT_FALSE(PodgladZmianyKwoty(bezTabeli, zl(300), true, true, tabela).Oprocentowanie.has_value());
    Niezmienniki();
}

// One parsing case: the contract, the typed text, the direction, the expected message (empty when
// accepted) and the expected signed difference.
struct TPrzypadekSprawdzenia {
    const char* opis;
    TUmowa umowa;
    const char* tekst;
    bool plus;
    std::string komunikat;
    TKwota roznica;
};

// The save's refusals, in their order, and what passes.
TEST(ZmianaKwoty, Sprawdzenie) {
    // Rounding shows in two cases: 0,004 zł rounds to 0 and is refused as not positive, while
    // 100,005 zł rounds up to 100,01 zł. A manual return amount does not cap an increase, and
    // taking off the whole amount is refused as too large while the difference is still returned.
    const TPrzypadekSprawdzenia przypadki[] = {
        {"puste", Umowa(zl(1000)), "", true, kKomunikatZmianaNieprawidlowa, 0},
        {"nieczytelne", Umowa(zl(1000)), "1,2,3", true, kKomunikatZmianaNieprawidlowa, 0},
        {"zero", Umowa(zl(1000)), "0,00", true, kKomunikatZmianaNieDodatnia, 0},
        {"pół grosza w dół to zero", Umowa(zl(1000)), "0,004", true, kKomunikatZmianaNieDodatnia, 0},
        {"minus całej kwoty", Umowa(zl(1000)), "1000", false, kKomunikatZmianaZaDuza, -zl(1000)},
        {"minus grosz mniej", Umowa(zl(1000)), "999,99", false, "", -zl(1000) + gr(1)},
        {"do grosza", Umowa(zl(1000)), "100,005", true, "", zl(100) + gr(1)},
        {"do kwoty ręcznej", Umowa(zl(1000), TTypUmowy::KupnoOdkup, zl(1100)), "100", true, "", zl(100)},
        {"ponad kwotę ręczną", Umowa(zl(1000), TTypUmowy::KupnoOdkup, zl(1100)), "100,01", true, "",
         zl(100) + gr(1)},
        {"minus przy kwocie ręcznej", Umowa(zl(1000), TTypUmowy::KupnoOdkup, zl(1100)), "100", false, "",
         -zl(100)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TSprawdzenieZmianyKwoty s = SprawdzZmianeKwoty(p.umowa, p.tekst, p.plus);
        EXPECT_EQ(s.Komunikat, p.komunikat);
        EXPECT_EQ(s.Roznica, p.roznica);
        // NowaKwota is checked only when a difference was produced.
        if (p.roznica != 0) {
            EXPECT_EQ(s.NowaKwota, p.umowa.Kwota + p.roznica);
        }
    }
}

// Expected preview: the new amount (not checked when the decrease is too large), the too-large
// flag, whether fees are shown, and the PCC.
struct TPrzypadekPodgladu {
    const char* opis;
    TUmowa umowa;
    TKwota zmiana;
    bool plus;
    TKwota nowaKwota;
    bool zaDuza;
    bool oplaty;
    TKwota pcc;
};

// The preview: the new amount, whether fees show, and the PCC of the change
// itself (buy-back contracts only, from 1000,50 zł), whatever its sign.
TEST(ZmianaKwoty, Podglad) {
    // The PCC threshold of 1000,50 zł.
    const TKwota prog = zl(1000) + gr(50);
    // The PCC follows the size of the change, not the new amount: +500,50 zł bringing 500 zł to
    // 1000,50 zł gives none, +1000,50 zł gives 20 zł, and a too-large 1500 zł decrease still gives
    // 30 zł. No change, or a decrease equal to the whole amount, shows no fees.
    const TPrzypadekPodgladu przypadki[] = {
        {"bez zmiany", Umowa(zl(500)), 0, true, zl(500), false, false, 0},
        {"bez zmiany umowy ponad progiem", Umowa(zl(3000)), 0, true, zl(3000), false, false, 0},
        {"plus", Umowa(zl(500)), zl(200), true, zl(700), false, true, 0},
        {"minus", Umowa(zl(500)), zl(200), false, zl(300), false, true, 0},
        {"minus całej kwoty", Umowa(zl(500)), zl(500), false, zl(500), true, false, 0},
        {"minus grosz mniej", Umowa(zl(500)), zl(500) - gr(1), false, gr(1), false, true, 0},
        {"nowa kwota ponad progiem, zmiana poniżej", Umowa(zl(500)), zl(500) + gr(50), true, prog, false,
         true, 0},
        {"zmiana od progu", Umowa(zl(500)), prog, true, zl(1500) + gr(50), false, true, zl(20)},
        {"zmiana grosz poniżej progu", Umowa(zl(500)), prog - gr(1), true, zl(1500) + gr(49), false, true, 0},
        {"obniżenie od progu", Umowa(zl(3000)), prog, false, zl(1999) + gr(50), false, true, zl(20)},
        {"obniżenie poniżej progu", Umowa(zl(3000)), zl(500), false, zl(2500), false, true, 0},
        {"obniżenie za duże", Umowa(zl(1500)), zl(1500), false, zl(1500), true, false, zl(30)},
        {"przechowanie bez PCC", Umowa(zl(500), TTypUmowy::Przechowanie), prog, true, zl(1500) + gr(50),
         false, true, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TPodgladZmianyKwoty w = PodgladZmianyKwoty(p.umowa, p.zmiana, p.plus, false, {});
        EXPECT_EQ(w.ZaDuza, p.zaDuza);
        if (!p.zaDuza) {
            EXPECT_EQ(w.NowaKwota, p.nowaKwota);
        }
        EXPECT_EQ(w.Oplaty.has_value(), p.oplaty);
        EXPECT_EQ(w.PCC, p.pcc);
    }
}

} // namespace
