/*
 * Checks how a cashier's rights, the administrator mode, the event's kind and day, and the edit
 * mode decide which window an event edit or view opens, or which refusal it gives. It also checks
 * the level of the events menu and how an event is read from a new database. Table-driven cases
 * pass hand-built TUprawnienia and a fixed today to DecyzjaEdycji, DecyzjaPokazania and
 * PoziomEdycjiZdarzen, so no database is involved. The OdczytEdycji fixture inserts one contract
 * with four events, then checks what WczytajZdarzenieDoEdycji and WczytajRodzajZdarzenia find, and
 * the -2 returned once the database is closed.
 */
#include "core/Baza.h"
#include "core/Daty.h"
#include "events/EdycjaZdarzen.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

// A fixed day number stands for today, so "yesterday" and "a week old" are kDzis - 1 and kDzis - 7
// whatever the clock says.
constexpr int kDzis = 46000;
using R = TRodzajZdarzenia;
using O = TOknoZdarzenia;
using P = TPrawoKasjera;

// A cashier with login on and a main password set, holding the given rights.
TUprawnienia Kasjer(std::initializer_list<P> prawa) {
    // Each right is ORed in as its own bit. All other fields keep their defaults, which the
    // helpers below change one at a time.
    TUprawnienia u;
    for (P p : prawa) {
        u.PrawaKasjera |= BitPrawa(p);
    }
    return u;
}

// Only the main password is cleared. The cases show this alone opens the deferral window and gives
// menu level 2.
TUprawnienia BezHasla() {
    TUprawnienia u;
    u.HasloGlowneUstawione = false;
    return u;
}

// An administrator with no rights bits: the cases show this is enough for an old deferral and for
// showing a forfeit.
TUprawnienia Administrator() {
    TUprawnienia u;
    u.KasjerAdministrator = true;
    return u;
}

// Login off with a main password set: full rights elsewhere, nothing here.
TUprawnienia BezLogowania() {
    TUprawnienia u;
    u.LogowanieWlaczone = false;
    return u;
}

// The expected refusals carry \r\n between the headline and the reason, so they must match the
// decision's text byte for byte.
const std::string kNieDzis = "Nie można edytować zdarzenia.\r\nPowód: Zdarzenie nie było w dniu dzisiejszym.";
const std::string kBrakPraw =
    "Nie można edytować zdarzenia.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
const std::string kBrakOdroczenia =
    "Nie można edytować odroczenia umowy.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
const std::string kUsuniety =
    "Nie można edytować zdarzenia.\r\nPowód: Przedmiot został usunięty ze sprzedaży częściowej.";

} // namespace

// Each case fixes the rights, the administrator mode, the event kind and date, the edit mode and
// the partial-sale item. In the cases, mode 0 is the last event and mode 1 the selected one. An
// expected O::Brak with an empty message means a silent refusal: no window and nothing to show.
TEST(EdycjaZdarzen, WhichWindowOrRefusalAnEditGives) {
    // Right 33 (EdycjaUsuwanieOstatniegoZdarzenia) appears in the cases with mode 0 and today's
    // date. With mode 1 it is refused silently for an extension and a confiscation, yet opens a
    // return.
    const auto r33 = Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia});
    struct Przypadek {
        const char* opis;
        TUprawnienia u;
        bool trybAdministratora;
        R rodzaj;
        int data;
        int tryb;
        std::int32_t przedmiot;
        O okno;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {"right 33 alone, today's extension, last", r33, false, R::Przedluzenie, kDzis, 0, 0, O::Przedluzenie,
         ""},
        {"right 33 alone, yesterday's extension", r33, false, R::Przedluzenie, kDzis - 1, 0, 0, O::Brak,
         kNieDzis},
        {"right 33 alone, the selected event: silently nothing", r33, false, R::Przedluzenie, kDzis, 1, 0,
         O::Brak, ""},
        {"right 33 alone, today's redemption", r33, false, R::Odbior, kDzis, 0, 0, O::Odbior, ""},
        {"right 33 alone, deferral without right 3", r33, false, R::Odroczenie, kDzis, 0, 0, O::Brak,
         kBrakOdroczenia},
        {"right 33 and 3, today's deferral",
         Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia, P::OdraczanieUmow}), false, R::Odroczenie, kDzis, 0, 0,
         O::Odroczenie, ""},
        {"right 33 and 19, a week old confiscation: no day rule",
         Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia, P::Konfiskata}), false, R::Konfiskata, kDzis - 7, 0, 0,
         O::KonfPrzewlStrata, ""},
        {"right 33 without the confiscation right", r33, false, R::Konfiskata, kDzis, 0, 0, O::Brak,
         kBrakPraw},
        {"right 33, partial loss undo under its own right 22",
         Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia, P::CofniecieStraty}), false,
         R::CofniecieStratyCzesciowa, kDzis, 0, 0, O::KonfPrzewlStrata, ""},
        {"right 33, partial loss undo under the loss right only",
         Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia, P::Strata}), false, R::CofniecieStratyCzesciowa, kDzis,
         0, 0, O::Brak, kBrakPraw},
        {"right 33 and 19, the selected confiscation: silently nothing",
         Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia, P::Konfiskata}), false, R::Konfiskata, kDzis, 1, 0,
         O::Brak, ""},
        {"right 33 alone, last week's return, selected", r33, false, R::Zwrot, kDzis - 7, 1, 0, O::Zwrot, ""},
        {"right 14 without right 3 on a deferral", Kasjer({P::EdycjaUsuwanieZdarzen}), false, R::Odroczenie,
         kDzis - 3, 1, 0, O::Brak, kBrakOdroczenia},
        {"right 14 and 3 on an old deferral", Kasjer({P::EdycjaUsuwanieZdarzen, P::OdraczanieUmow}), false,
         R::Odroczenie, kDzis - 3, 1, 0, O::Odroczenie, ""},
        {"administrator on a deferral", Administrator(), false, R::Odroczenie, kDzis - 3, 1, 0, O::Odroczenie,
         ""},
        {"no main password on a deferral", BezHasla(), false, R::Odroczenie, kDzis - 3, 1, 0, O::Odroczenie,
         ""},
        {"administrator mode on a deferral", Kasjer({}), true, R::Odroczenie, kDzis - 3, 1, 0, O::Odroczenie,
         ""},
        {"right 14 on a forfeit without its right", Kasjer({P::EdycjaUsuwanieZdarzen}), false,
         R::PrzewlaszczenieZamkniete, kDzis - 30, 1, 0, O::KonfPrzewlStrata, ""},
        {"right 14, item sale with its item", Kasjer({P::EdycjaUsuwanieZdarzen}), false,
         R::SprzedazVATMarzaCzesciowa, kDzis, 1, 5, O::SprzedazCzesciowaPrzedmiot, ""},
        {"right 14, item sale whose item is gone", Kasjer({P::EdycjaUsuwanieZdarzen}), false,
         R::SprzedazVATMarzaCzesciowa, kDzis, 1, 0, O::Brak, kUsuniety},
        {"right 14, whole sale", Kasjer({P::EdycjaUsuwanieZdarzen}), false, R::SprzedazVATMarza, kDzis - 9, 1,
         0, O::SprzedazVATMarza, ""},
        {"login off with a main password: nothing at all", BezLogowania(), false, R::Przedluzenie, kDzis, 0,
         0, O::Brak, ""},
        {"right 25 alone does not pass the first gate", Kasjer({P::Zwrot}), false, R::Zwrot, kDzis, 0, 0,
         O::Brak, ""},
        {"a cash slip is no contract event", Administrator(), false, R::KP, kDzis, 1, 0, O::Brak, ""},
    };
    // Every case edits the same event 10 of contract 3. Only the kind, date and item vary, so the
    // decision rests on these and the rights alone.
    for (const auto& p : przypadki) {
        TZdarzenieDoEdycji z;
        z.ID_Zdarzenia = 10;
        z.ID_Umowy = 3;
        z.Rodzaj = p.rodzaj;
        z.Data = p.data;
        // With SprzedazVATMarzaCzesciowa, item 0 gives kUsuniety, while item 5 opens the item
        // window.
        z.ID_SprzedazCzesciowa = p.przedmiot;
        // kDzis is passed as today, so a right-33 extension dated kDzis - 1 fails the day rule
        // while one dated kDzis passes.
        const TDecyzjaZdarzenia d = DecyzjaEdycji(z, p.tryb, p.u, p.trybAdministratora, kDzis);
        EXPECT_EQ(d.Okno, p.okno) << p.opis;
        EXPECT_EQ(d.Komunikat, p.komunikat) << p.opis;
    }
}

// The administrator mode is always false here. The cashier id decides two refusals: 0 gives the
// message about no logged-in cashier, and -1 is refused with no message at all.
TEST(EdycjaZdarzen, WhatShowingAnEventGives) {
    const std::string kOdmowa =
        "Nie można wyświetlić zdarzenia.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
    const std::string kBrakKasjera = "Nie można wyświetlić zdarzenia.\r\nPowód: Brak zalogowanego kasjera.";
    struct Przypadek {
        const char* opis;
        TUprawnienia u;
        int kasjer;
        R rodzaj;
        O okno;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {"full rights, a redemption has no view", BezLogowania(), 3, R::Odbior, O::Brak, ""},
        {"restricted cashier on a redemption", Kasjer({}), 3, R::Odbior, O::Brak, kOdmowa},
        {"restricted cashier, a sale is always shown", Kasjer({}), 3, R::SprzedazVATMarzaCzesciowa,
         O::SprzedazVATMarza, ""},
        {"return without right 25", Kasjer({}), 3, R::ZwrotCzesciowa, O::Brak, kOdmowa},
        {"return with right 25", Kasjer({P::Zwrot}), 3, R::Zwrot, O::Zwrot, ""},
        {"no cashier logged in on a return", Kasjer({}), 0, R::Zwrot, O::Brak, kBrakKasjera},
        {"a negative cashier: refused without a message", Kasjer({}), -1, R::Zwrot, O::Brak, ""},
        {"confiscation undo under right 20", Kasjer({P::CofniecieKonfiskaty}), 3, R::CofniecieKonfiskaty,
         O::KonfPrzewlStrata, ""},
        {"confiscation undo under the confiscation right", Kasjer({P::Konfiskata}), 3, R::CofniecieKonfiskaty,
         O::Brak, kOdmowa},
        {"administrator, a forfeit", Administrator(), 3, R::Strata, O::KonfPrzewlStrata, ""},
    };
    for (const auto& p : przypadki) {
        const TDecyzjaZdarzenia d = DecyzjaPokazania(p.rodzaj, p.u, false, p.kasjer);
        EXPECT_EQ(d.Okno, p.okno) << p.opis;
        EXPECT_EQ(d.Komunikat, p.komunikat) << p.opis;
    }
}

// Level 2 comes with no main password, an administrator, the administrator mode or right 14. Level
// 3 comes with right 33 alone. Any other right, or login off with a password set, gives 0.
TEST(EdycjaZdarzen, MenuLevelByRights) {
    struct Przypadek {
        const char* opis;
        TUprawnienia u;
        bool trybAdministratora;
        int poziom;
    };
    const Przypadek przypadki[] = {
        {"no main password", BezHasla(), false, 2},
        {"administrator", Administrator(), false, 2},
        {"administrator mode", Kasjer({}), true, 2},
        {"right 14", Kasjer({P::EdycjaUsuwanieZdarzen}), false, 2},
        {"right 33 alone", Kasjer({P::EdycjaUsuwanieOstatniegoZdarzenia}), false, 3},
        {"neither right", Kasjer({P::EdycjaUmow}), false, 0},
        {"login off with a main password", BezLogowania(), false, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PoziomEdycjiZdarzen(p.u, p.trybAdministratora), p.poziom) << p.opis;
    }
}

// The reads on a contract with its new-contract event, yesterday's extension
// and two events today (the deferral written later the same day).
class OdczytEdycji : public testy::TestNowejBazy {
protected:
    // Runs an insert on the fixture's connection and returns the new row's id, so that later rows
    // can refer to it.
    std::int32_t Dodaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
    // Sets only the contract, the date, the sequence number Kolejny and the kind, converted by
    // RodzajZdarzeniaDoBazy. Other columns keep the table's defaults.
    std::int32_t Zdarzenie(R rodzaj, int data, int kolejny) {
        return Dodaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia) VALUES (" +
                     std::to_string(umowa) + ", " + std::to_string(data) + ", " + std::to_string(kolejny) +
                     ", " + std::to_string(RodzajZdarzeniaDoBazy(rodzaj)) + ")");
    }
    void Przygotuj() override {
        umowa =
            Dodaj("INSERT INTO Umowy (TypUmowy, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota) VALUES (1, 1, "
                  "2025, " +
                  std::to_string(kDzis - 10) + ", " + std::to_string(kDzis + 20) + ", 1000000000)");
        nowa = Zdarzenie(R::NowaUmowa, kDzis - 10, 1);
        przedluzenie = Zdarzenie(R::Przedluzenie, kDzis - 1, 2);
        // The deferral is inserted before the redemption but gets the higher Kolejny. The
        // last-event read expects the deferral, so the newest is not the one with the highest id.
        odroczenie = Zdarzenie(R::Odroczenie, kDzis, 4);
        odbior = Zdarzenie(R::Odbior, kDzis, 3);
    }
    std::int32_t umowa = 0, nowa = 0, przedluzenie = 0, odroczenie = 0, odbior = 0;
};

// In last mode, a read from an older event of the contract returns its event with the highest
// Kolejny. The new-contract event is never returned for editing, in either mode. An id with no row
// gives znaleziono false and still returns 0.
TEST_F(OdczytEdycji, LastModeReadsTheNewestEventAndOutsideTheViewReadsNothing) {
    struct Przypadek {
        const char* opis;
        std::int32_t id;
        int tryb;
        std::int32_t oczekiwane; // 0: no row
    };
    const Przypadek przypadki[] = {
        {"newest of the contract from an older event", przedluzenie, kEdycjaOstatniego, odroczenie},
        {"the given event", przedluzenie, kEdycjaZaznaczonego, przedluzenie},
        {"the new-contract event, last", nowa, kEdycjaOstatniego, 0},
        {"the new-contract event, selected", nowa, kEdycjaZaznaczonego, 0},
        {"a deleted event", odroczenie + 100, kEdycjaOstatniego, 0},
    };
    for (const auto& p : przypadki) {
        TZdarzenieDoEdycji z;
        // Starts true, so the missing-row case shows the read clearing it.
        bool znaleziono = true;
        ASSERT_EQ(WczytajZdarzenieDoEdycji(baza, p.id, p.tryb, z, znaleziono, komunikat), 0) << p.opis;
        EXPECT_EQ(znaleziono, p.oczekiwane != 0) << p.opis;
        if (p.oczekiwane != 0) {
            EXPECT_EQ(z.ID_Zdarzenia, p.oczekiwane) << p.opis;
            EXPECT_EQ(z.ID_Umowy, umowa) << p.opis;
        }
    }
    TZdarzenieDoEdycji z;
    // Starts false, so a found event shows the read setting it.
    bool znaleziono = false;
    ASSERT_EQ(WczytajZdarzenieDoEdycji(baza, odroczenie, kEdycjaZaznaczonego, z, znaleziono, komunikat), 0);
    EXPECT_EQ(z.Rodzaj, R::Odroczenie);
    EXPECT_EQ(z.Data, kDzis);

    // Showing reads the table itself: the new-contract event is found there.
    TRodzajZdarzenia rodzaj = R::Nieznany;
    // Unlike the edit read, this one finds the new-contract event and reports its kind.
    ASSERT_EQ(WczytajRodzajZdarzenia(baza, nowa, rodzaj, znaleziono, komunikat), 0);
    EXPECT_TRUE(znaleziono);
    EXPECT_EQ(rodzaj, R::NowaUmowa);
    ASSERT_EQ(WczytajRodzajZdarzenia(baza, odroczenie + 100, rodzaj, znaleziono, komunikat), 0);
    EXPECT_FALSE(znaleziono);

    baza.Zamknij();
    // On a closed database the read returns -2 rather than 0.
    EXPECT_EQ(WczytajZdarzenieDoEdycji(baza, odroczenie, kEdycjaZaznaczonego, z, znaleziono, komunikat), -2);
}
