/*
 * Drives FiltrZKryteriow, which turns the search window's criteria and today's day number into a
 * TFiltr and returns a TBladZakresu. It also checks the message and focus field for each range
 * error, and the table that maps checkboxes to filter members. Every case starts from a default
 * TKryteriaUmow and a fresh or deliberately stale filter, so the tests also fix that the call
 * resets the filter before filling it. Days are offsets from a fixed day, so no result depends on
 * the clock.
 */
#include "core/Daty.h"
#include "reports/FiltrZKryteriow.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

using namespace kredana;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);

// Returns a ticked range from kDzis+od to kDzis+doDnia; Dni(-5, 0) ends exactly today.
TZakresDni Dni(int od, int doDnia) {
    return {true, kDzis + od, kDzis + doDnia};
}

} // namespace

// The day ranges: the grant range may not end after today nor be reversed, the
// return range may not be reversed nor end before the grant range begins; the
// grant range is judged first. A refusal leaves the filter empty whatever else
// was typed.
TEST(FiltrZKryteriow, ZakresyDni) {
    struct TPrzypadek {
        const char* opis;
        TZakresDni udzielenie;
        TZakresDni zwrot;
        TBladZakresu blad;
    };
    // The pairs fix the order of checks. Dni(3, 2) is both reversed and after today and reports
    // the latter, so the today limit is tested before reversal. A return Dni(-4, -7) is reversed
    // but ends before the grant's start at -5 and reports the cross check, so that check comes
    // before the return's own reversal. A return ending at -5 against a grant starting at -5
    // passes, so the cross check is strict.
    const TPrzypadek przypadki[] = {
        {"grant ending today", Dni(-5, 0), {}, TBladZakresu::Brak},
        {"grant of one day", Dni(-3, -3), {}, TBladZakresu::Brak},
        {"grant ending tomorrow", Dni(-5, 1), {}, TBladZakresu::UdzielenieDoPoDzisiaj},
        {"grant reversed", Dni(0, -1), {}, TBladZakresu::UdzielenieOdPoDo},
        {"grant reversed and after today", Dni(3, 2), {}, TBladZakresu::UdzielenieDoPoDzisiaj},
        {"grant unticked, its days ignored", {false, kDzis + 9, kDzis + 1}, {}, TBladZakresu::Brak},
        {"return in the future alone", {}, Dni(10, 20), TBladZakresu::Brak},
        {"return reversed", {}, Dni(10, 5), TBladZakresu::ZwrotOdPoDo},
        {"return ending on the grant's first day", Dni(-5, -1), Dni(-8, -5), TBladZakresu::Brak},
        {"return ending before the grant begins", Dni(-5, -1), Dni(-10, -6),
         TBladZakresu::UdzielenieOdPoZwrotuDo},
        {"return reversed and before the grant", Dni(-5, -1), Dni(-4, -7),
         TBladZakresu::UdzielenieOdPoZwrotuDo},
        {"return reversed after the grant", Dni(-5, -1), Dni(4, 2), TBladZakresu::ZwrotOdPoDo},
        {"bad grant stops before the return", Dni(0, 1), Dni(10, 5), TBladZakresu::UdzielenieDoPoDzisiaj},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The surname is valid, so a refused range visibly clears a criterion that would otherwise
        // be active.
        TKryteriaUmow k;
        k.Nazwisko = "Kowal";
        k.DataUdzielenia = p.udzielenie;
        k.DataZwrotu = p.zwrot;
        TFiltr f;
        // Set before the call and expected false after it, whether the call succeeds or fails: the
        // filter is reset on entry rather than merged.
        f.UmowyOtwarte = true; // left from an earlier search
        EXPECT_EQ(FiltrZKryteriow(k, kDzis, f), p.blad);
        EXPECT_FALSE(f.UmowyOtwarte);
        // A refusal clears even the valid surname, leaving its length 0 and the grant's start -1.
        if (p.blad != TBladZakresu::Brak) {
            EXPECT_FALSE(f.Aktywny);
            EXPECT_EQ(f.NazwiskoDlugosc, 0);
            EXPECT_EQ(f.DataUdzieleniaOd, -1);
            continue;
        }
        EXPECT_TRUE(f.Aktywny);
        // On success an unticked range leaves -1 in both bounds, and a ticked one copies its days
        // unchanged.
        EXPECT_EQ(f.DataUdzieleniaOd, p.udzielenie.Zaznaczony ? p.udzielenie.Od : -1);
        EXPECT_EQ(f.DataUdzieleniaDo, p.udzielenie.Zaznaczony ? p.udzielenie.Do : -1);
        EXPECT_EQ(f.DataZwrotuOd, p.zwrot.Zaznaczony ? p.zwrot.Od : -1);
        EXPECT_EQ(f.DataZwrotuDo, p.zwrot.Zaznaczony ? p.zwrot.Do : -1);
    }
}

// Each error has its own message and date control to focus. A return ending before the grant
// focuses the grant's start, not the return's end.
TEST(FiltrZKryteriow, KomunikatyIPolaZakresow) {
    EXPECT_STREQ(KomunikatZakresu(TBladZakresu::UdzielenieDoPoDzisiaj),
                 "Data udzielenia do nie może być późniejsza od daty dzisiejszej.");
    EXPECT_STREQ(KomunikatZakresu(TBladZakresu::UdzielenieOdPoDo),
                 "Data udzielenia od nie może być późniejsza od daty udzielenia do.");
    EXPECT_STREQ(KomunikatZakresu(TBladZakresu::UdzielenieOdPoZwrotuDo),
                 "Data udzielenia od nie może być późniejsza od daty zwrotu do.");
    EXPECT_STREQ(KomunikatZakresu(TBladZakresu::ZwrotOdPoDo),
                 "Data zwrotu od nie może być późniejsza od daty zwrotu do.");
    EXPECT_EQ(DataBleduZakresu(TBladZakresu::UdzielenieDoPoDzisiaj), TDataZakresu::UdzielenieDo);
    EXPECT_EQ(DataBleduZakresu(TBladZakresu::UdzielenieOdPoDo), TDataZakresu::UdzielenieOd);
    EXPECT_EQ(DataBleduZakresu(TBladZakresu::UdzielenieOdPoZwrotuDo), TDataZakresu::UdzielenieOd);
    EXPECT_EQ(DataBleduZakresu(TBladZakresu::ZwrotOdPoDo), TDataZakresu::ZwrotOd);
}

// Each criterion as the controls give it, and what it leaves in the filter.
TEST(FiltrZKryteriow, WypelnienieFiltru) {
    // Each case fills only its own criteria on a default TKryteriaUmow, then checks Aktywny and
    // the fields it touched. No case may produce a range error.
    struct TPrzypadek {
        const char* opis;
        std::function<void(TKryteriaUmow&)> wpisz;
        bool aktywny;
        std::function<void(const TFiltr&)> sprawdz;
    };
    const TPrzypadek przypadki[] = {
        {"nothing", [](TKryteriaUmow&) {}, false, [](const TFiltr&) {}},
        {"blanks only", [](TKryteriaUmow& k) { k.Nazwisko = "   "; }, false,
         [](const TFiltr& f) { EXPECT_EQ(f.NazwiskoDlugosc, 0); }},
        {"surname trimmed", [](TKryteriaUmow& k) { k.Nazwisko = "  Kowal "; }, true,
         [](const TFiltr& f) {
             // Leading and trailing blanks are both cut before the text and its length are stored.
             EXPECT_EQ(f.Nazwisko, "Kowal");
             EXPECT_EQ(f.NazwiskoDlugosc, 5);
         }},
        {"length in characters", [](TKryteriaUmow& k) { k.Miasto = "Łódź"; }, true,
         [](const TFiltr& f) {
             EXPECT_EQ(f.Miasto, "Łódź");
             // Four is the count of letters, not of the bytes the encoded string may take.
             EXPECT_EQ(f.MiastoDlugosc, 4);
         }},
        {"full identity card", [](TKryteriaUmow& k) { k.NrDowodu = "ABC 123456"; }, true,
         [](const TFiltr& f) {
             EXPECT_EQ(f.NrDowodu, "ABC 123456");
             // Only a complete card number also fills NrDowodu2; in the partial case below it
             // stays 0.
             EXPECT_EQ(f.NrDowodu2, 656667123456);
         }},
        {"partial identity card", [](TKryteriaUmow& k) { k.NrDowodu = "AB 12"; }, true,
         [](const TFiltr& f) {
             EXPECT_EQ(f.NrDowodu, "AB 12");
             // A partial number keeps its text and a length of 5, counting the space.
             EXPECT_EQ(f.NrDowoduDlugosc, 5);
             EXPECT_EQ(f.NrDowodu2, 0);
         }},
        {"full PESEL", [](TKryteriaUmow& k) { k.PESEL = "80010112345"; }, true,
         [](const TFiltr& f) { EXPECT_EQ(f.PESEL2, 80010112345); }},
        {"partial PESEL", [](TKryteriaUmow& k) { k.PESEL = "8001"; }, true,
         [](const TFiltr& f) {
             // Four digits keep the text but give no PESEL2.
             EXPECT_EQ(f.PESEL, "8001");
             EXPECT_EQ(f.PESEL2, 0);
         }},
        {"full NIP", [](TKryteriaUmow& k) { k.NIP = "123-456-78-90"; }, true,
         [](const TFiltr& f) {
             // The length counts the dashes, 13 characters, while NIP2 holds only the ten digits.
             EXPECT_EQ(f.NIPDlugosc, 13);
             EXPECT_EQ(f.NIP2, 1234567890);
         }},
        {"partial NIP", [](TKryteriaUmow& k) { k.NIP = "123-45"; }, true,
         [](const TFiltr& f) { EXPECT_EQ(f.NIP2, 0); }},
        {"other texts",
         [](TKryteriaUmow& k) {
             k.Imie = "Jan";
             k.Ulica = "Długa";
             k.InnyDokument = "paszport X1";
             k.Przedmiot = " pierścionek ";
             k.Upowazniony = "Nowak";
         },
         true,
         [](const TFiltr& f) {
             // Imie "Jan" gives 3 and Ulica "Długa" 5. Przedmiot loses its surrounding blanks
             // before its length of 11 is taken.
             EXPECT_EQ(f.ImieDlugosc, 3);
             EXPECT_EQ(f.UlicaDlugosc, 5);
             EXPECT_EQ(f.InnyDokument, "paszport X1");
             EXPECT_EQ(f.Przedmiot, "pierścionek");
             EXPECT_EQ(f.PrzedmiotDlugosc, 11);
             EXPECT_EQ(f.Upowazniony, "Nowak");
         }},
        {"comment without text", [](TKryteriaUmow& k) { k.Komentarz = true; }, true,
         [](const TFiltr& f) {
             // The box alone activates the filter, with a description length of 0.
             EXPECT_TRUE(f.Komentarz);
             EXPECT_EQ(f.KomentarzOpisDlugosc, 0);
         }},
        {"comment with text",
         [](TKryteriaUmow& k) {
             k.Komentarz = true;
             k.KomentarzOpis = " dług ";
         },
         true,
         [](const TFiltr& f) {
             // The description is trimmed to four characters.
             EXPECT_EQ(f.KomentarzOpis, "dług");
             EXPECT_EQ(f.KomentarzOpisDlugosc, 4);
         }},
        {"comment text without its box", [](TKryteriaUmow& k) { k.KomentarzOpis = "dług"; }, false,
         [](const TFiltr& f) { EXPECT_EQ(f.KomentarzOpisDlugosc, 0); }},
        {"overdue with no grace days",
         [](TKryteriaUmow& k) {
             k.Przeterminowane = true;
             k.DzienPrzeterminowania = kDzis - 1;
             k.BezDodatkowychDni = true;
         },
         true,
         [](const TFiltr& f) {
             // Przeterminowane holds the chosen day itself, not a flag.
             EXPECT_EQ(f.Przeterminowane, kDzis - 1);
             EXPECT_TRUE(f.BezDodatkowychDni);
         }},
        {"overdue day without its box",
         [](TKryteriaUmow& k) {
             // Without the box both the day and BezDodatkowychDni are dropped, giving -1 and
             // false, and the filter stays inactive.
             k.DzienPrzeterminowania = kDzis;
             k.BezDodatkowychDni = true;
         },
         false,
         [](const TFiltr& f) {
             EXPECT_EQ(f.Przeterminowane, -1);
             EXPECT_FALSE(f.BezDodatkowychDni);
         }},
        {"partial sale with the safe",
         [](TKryteriaUmow& k) {
             k.Flagi[kFlagaSprzedazCzesciowa] = true;
             // The box two places after kFlagaSprzedazCzesciowa in kFlagiFiltru maps to
             // SprzedazCzesciowaSejf.
             k.Flagi[kFlagaSprzedazCzesciowa + 2] = true;
         },
         true,
         [](const TFiltr& f) {
             EXPECT_TRUE(f.SprzedazCzesciowa);
             EXPECT_TRUE(f.SprzedazCzesciowaSejf);
             // A neighbouring partial-sale state stays false, because only ticked boxes set their
             // flags.
             EXPECT_FALSE(f.SprzedazCzesciowaOtwarte);
         }},
        {"first and last box",
         [](TKryteriaUmow& k) {
             // The first and last entries map to UmowyOtwarte and SprzedazCzesciowaFaktury, so
             // adding a box at either end changes this case.
             k.Flagi.front() = true;
             k.Flagi.back() = true;
         },
         true,
         [](const TFiltr& f) {
             EXPECT_TRUE(f.UmowyOtwarte);
             EXPECT_TRUE(f.SprzedazCzesciowaFaktury);
             EXPECT_FALSE(f.UmowyZamkniete);
         }},
    };
    for (const TPrzypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TKryteriaUmow k;
        p.wpisz(k);
        TFiltr f;
        ASSERT_EQ(FiltrZKryteriow(k, kDzis, f), TBladZakresu::Brak);
        EXPECT_EQ(f.Aktywny, p.aktywny);
        p.sprawdz(f);
    }
}

// Every box sets a flag of its own, and only the fourteen partial-sale states
// carry the partial-sale mark.
TEST(FiltrZKryteriow, FlagiPol) {
    std::set<std::string> nazwy;
    // Each entry is compared with every earlier one, so two boxes sharing a TFiltr member fail the
    // test.
    for (std::size_t i = 0; i < kFlagiFiltru.size(); ++i) {
        SCOPED_TRACE(kFlagiFiltru[i].Nazwa);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(kFlagiFiltru[i].Flaga, kFlagiFiltru[j].Flaga);
        }
        EXPECT_TRUE(nazwy.insert(kFlagiFiltru[i].Nazwa).second);
        // Entries after kFlagaSprzedazCzesciowa carry Czesciowa; that entry itself does not.
        EXPECT_EQ(kFlagiFiltru[i].Czesciowa, static_cast<int>(i) > kFlagaSprzedazCzesciowa);

        TKryteriaUmow k;
        k.Flagi[i] = true;
        TFiltr f;
        // Each box ticked alone must activate the filter and set the member named by its
        // pointer-to-member in the table.
        FiltrZKryteriow(k, kDzis, f);
        EXPECT_TRUE(f.Aktywny);
        EXPECT_TRUE(f.*kFlagiFiltru[i].Flaga);
    }
    EXPECT_EQ(kFlagiFiltru[kFlagaSprzedazCzesciowa].Flaga, &TFiltr::SprzedazCzesciowa);
    // Two positions are pinned, so reordering kFlagiFiltru breaks this test even when every flag
    // stays distinct.
    EXPECT_EQ(kFlagiFiltru[12].Flaga, &TFiltr::UmowyZloto);
}
