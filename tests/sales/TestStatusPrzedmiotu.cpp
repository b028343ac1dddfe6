/*
 * Tests the item status rules: where each button on an open status leads, which cashier rights a
 * change needs, the refusal text when a right is missing, the confirmation question, and which
 * item buttons are enabled for each status. A change yields a staged list of rights checks
 * (PrawaZmianyStatusu, PrawaKonfPrzewlStraty, PrawaUsunieciaPrzedmiotu). PierwszaOdmowa walks that
 * list against a TUprawnienia and returns the first refusal, or nothing. The helpers build a
 * non-administrator cashier, so only the granted right bits decide the outcome.
 */
#include "sales/StatusPrzedmiotu.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace kredana;

namespace {

using S = TStatusPrzedmiotu;
using P = TPrawoKasjera;

// A cashier logged in with login on and a main password set: only the bits
// given count.
TUprawnienia Kasjer(std::initializer_list<P> prawa) {
    TUprawnienia u;
    // Administrator off, main password set and login on together make the right bits decide.
    // Changing any of these three could let a check pass without the right.
    u.KasjerAdministrator = false;
    u.HasloGlowneUstawione = true;
    u.LogowanieWlaczone = true;
    // Each right is OR-ed in as its own bit, so listing a right twice changes nothing and an empty
    // list grants none.
    for (P p : prawa) {
        u.PrawaKasjera |= BitPrawa(p);
    }
    return u;
}

// Uses the non-administrator mode (third argument false). An empty string stands for no refusal,
// so table cases compare against "" directly.
std::string Odmowa(S C, S N, std::initializer_list<P> prawa) {
    return PierwszaOdmowa(PrawaZmianyStatusu(C, N), Kasjer(prawa), false).value_or("");
}

} // namespace

// Every open-status button on every open status: the new status, the
// undo mark, and the rights asked for (all held: no refusal; none held: the
// first stage's head).
TEST(StatusPrzedmiotu, PrzejsciaMiedzyOtwartymi) {
    // C is the current status, R the button pressed and N the status expected after the press.
    struct TPrzypadek {
        S C, R, N;
        bool cofniecie;
        const char* bezPraw; // refusal with no rights at all ("" none)
    };
    // Pressing a status the item already has undoes it. For example, Wystawa on Wystawa goes back
    // to Sejf with the undo mark. Pressing the other open kind combines them: Aukcja on Wystawa
    // gives AukcjaWystawa.
    const TPrzypadek przypadki[] = {
        {S::Sejf, S::Wystawa, S::Wystawa, false, "Nie można wykonać wystawy."},
        {S::Sejf, S::Aukcja, S::Aukcja, false, "Nie można wykonać aukcji."},
        {S::Sejf, S::Zlom, S::Zlom, false, ""},
        {S::Sejf, S::OznaczonyJakoSprzedany, S::OznaczonyJakoSprzedany, false, ""},
        {S::Wystawa, S::Sejf, S::Sejf, false, "Nie można cofnąć wystawy."},
        {S::Wystawa, S::Wystawa, S::Sejf, true, "Nie można cofnąć wystawy."},
        {S::Wystawa, S::Aukcja, S::AukcjaWystawa, false, "Nie można wykonać aukcji."},
        {S::Wystawa, S::Zlom, S::Zlom, false, "Nie można cofnąć wystawy."},
        {S::Aukcja, S::Sejf, S::Sejf, false, "Nie można cofnąć aukcji."},
        {S::Aukcja, S::Wystawa, S::AukcjaWystawa, false, "Nie można wykonać wystawy."},
        {S::Aukcja, S::Aukcja, S::Sejf, true, "Nie można cofnąć aukcji."},
        {S::AukcjaWystawa, S::Sejf, S::Sejf, false, "Nie można cofnąć aukcji i wystawy."},
        {S::AukcjaWystawa, S::Wystawa, S::Aukcja, true, "Nie można cofnąć wystawy."},
        {S::AukcjaWystawa, S::Aukcja, S::Wystawa, true, "Nie można cofnąć aukcji."},
        {S::AukcjaWystawa, S::OznaczonyJakoSprzedany, S::OznaczonyJakoSprzedany, false,
         "Nie można cofnąć aukcji i wystawy."},
        {S::OznaczonyJakoSprzedany, S::Sejf, S::Sejf, false, ""},
        {S::Zlom, S::Wystawa, S::Wystawa, false, "Nie można wykonać wystawy."},
        {S::InnyOtwarty, S::Sejf, S::Sejf, false, ""},
    };
    // All four display and auction rights, so none of the table's changes may be refused in
    // non-administrator mode.
    const TUprawnienia wszystkie = Kasjer({P::Aukcja, P::CofniecieAukcji, P::Wystawa, P::CofniecieWystawy});
    for (const TPrzypadek& p : przypadki) {
        // Both statuses' database codes are folded into one number, so a failure names the pair.
        SCOPED_TRACE(StatusPrzedmiotuDoBazy(p.C) * 100 + StatusPrzedmiotuDoBazy(p.R));
        const TZmianaStatusu z = ZmianaStatusuOtwartego(p.C, p.R);
        EXPECT_EQ(z.Nowy, p.N);
        // Either undo flag counts, because the table keeps a single mark per case.
        EXPECT_EQ(z.CofniecieWystawy || z.CofniecieAukcji, p.cofniecie);
        // PierwszaOdmowa returns an empty optional when every stage passes.
        EXPECT_FALSE(PierwszaOdmowa(PrawaZmianyStatusu(p.C, z.Nowy), wszystkie, false));
        EXPECT_EQ(Odmowa(p.C, z.Nowy, {}), p.bezPraw);
        // Full rights (the administrator mode) ask nothing.
        EXPECT_FALSE(PierwszaOdmowa(PrawaZmianyStatusu(p.C, z.Nowy), Kasjer({}), true));
    }
}

// The second stage: what is added once what is taken away passed.
TEST(StatusPrzedmiotu, DrugiEtapPraw) {
    // With the undo right held, the first stage (what is taken away) passes. The refusal then
    // comes from the second stage, which asks for the right to what is added.
    EXPECT_EQ(Odmowa(S::AukcjaWystawa, S::Wystawa, {P::CofniecieAukcji}), "Nie można wykonać wystawy.");
    EXPECT_EQ(Odmowa(S::AukcjaWystawa, S::Aukcja, {P::CofniecieWystawy}), "Nie można wykonać aukcji.");
    EXPECT_EQ(Odmowa(S::Wystawa, S::AukcjaWystawa, {P::Aukcja}), "Nie można wykonać aukcji i wystawy.");
    // Moving from display to scrap asks only for leaving the display, so the undo right alone is
    // enough.
    EXPECT_EQ(Odmowa(S::Wystawa, S::Zlom, {P::CofniecieWystawy}), "");
    // With the argument shown, KomunikatOdmowy appends a "Powód" line after a CRLF to the refusal
    // text.
    EXPECT_EQ(KomunikatOdmowy(Odmowa(S::AukcjaWystawa, S::Wystawa, {P::CofniecieAukcji}), 3),
              "Nie można wykonać wystawy.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.");
}

// An undo asks about the one kind being taken away. Any other change names the target status in
// full.
TEST(StatusPrzedmiotu, PytaniaIPrzyciski) {
    EXPECT_EQ(PytanieZmianyStatusu(ZmianaStatusuOtwartego(S::Wystawa, S::Wystawa)), "Czy cofnąć wystawę ?");
    EXPECT_EQ(PytanieZmianyStatusu(ZmianaStatusuOtwartego(S::AukcjaWystawa, S::Aukcja)),
              "Czy cofnąć aukcję ?");
    EXPECT_EQ(PytanieZmianyStatusu(ZmianaStatusuOtwartego(S::Wystawa, S::Zlom)),
              "Czy zmienić status przedmiotu na: Złom ?");
    EXPECT_EQ(PytanieZmianyStatusu(ZmianaStatusuOtwartego(S::Sejf, S::OznaczonyJakoSprzedany)),
              "Czy zmienić status przedmiotu na: Oznaczony jako sprzedany ?");

    using B = TPrzyciskPrzedmiotu;
    // The result converts to bool and is dereferenced. The button of the current status itself is
    // disabled, and return stays off while nothing was sold.
    const auto sejf = PrzyciskiPrzedmiotu(S::Sejf);
    ASSERT_TRUE(sejf);
    EXPECT_FALSE(sejf->CzyWlaczony(B::Sejf));
    EXPECT_TRUE(sejf->CzyWlaczony(B::SprzedazVATMarza));
    EXPECT_FALSE(sejf->CzyWlaczony(B::Zwrot));
    const auto oba = PrzyciskiPrzedmiotu(S::AukcjaWystawa);
    // On AukcjaWystawa both captions turn into undo captions.
    EXPECT_EQ(oba->Wystawa, "Cofn. wystawy");
    EXPECT_EQ(oba->Aukcja, "Cofn. aukcji");
    const auto sprzedany = PrzyciskiPrzedmiotu(S::SprzedazVATMarza);
    EXPECT_TRUE(sprzedany->CzyWlaczony(B::Zwrot));
    EXPECT_FALSE(sprzedany->CzyWlaczony(B::Usuniecie));
    // On Strata its own button becomes an enabled undo, while confiscation is not offered.
    const auto strata = PrzyciskiPrzedmiotu(S::Strata);
    EXPECT_EQ(strata->Strata, "Cofn. straty");
    EXPECT_TRUE(strata->CzyWlaczony(B::Strata));
    EXPECT_FALSE(strata->CzyWlaczony(B::Konfiskata));
    // An unknown status yields no button set at all.
    EXPECT_FALSE(PrzyciskiPrzedmiotu(S::Nieznany));
}

// Forfeits and deleting ask to leave display and auction first.
TEST(StatusPrzedmiotu, PrawaOpuszczeniaWystawyIAukcji) {
    // Same as Odmowa, but takes any ready list of checks, such as the forfeit or deletion lists.
    auto odmowa = [](const std::vector<TSprawdzeniePraw>& s, std::initializer_list<P> prawa) {
        return PierwszaOdmowa(s, Kasjer(prawa), false).value_or("");
    };
    // Holding the confiscation right is not enough while the item is at auction; leaving the
    // auction is checked first.
    EXPECT_EQ(odmowa(PrawaKonfPrzewlStraty(S::Aukcja, S::Konfiskata), {P::Konfiskata}),
              "Nie można cofnąć aukcji.");
    EXPECT_EQ(odmowa(PrawaKonfPrzewlStraty(S::Sejf, S::Strata), {}), "Nie można wykonać straty.");
    // Saving an already taken-over item as taken over asks for the right to undo the taking over.
    EXPECT_EQ(odmowa(PrawaKonfPrzewlStraty(S::PrzewlaszczenieZamkniete, S::PrzewlaszczenieZamkniete),
                     {P::PrzewlaszczenieZamknieta}),
              "Nie można wykonać cofnięcia przewłaszczenia.");
    // The deletion refusal carries its own reason line naming the missing auction-undo right.
    EXPECT_EQ(odmowa(PrawaUsunieciaPrzedmiotu(S::AukcjaWystawa), {P::CofniecieWystawy}),
              "Nie można usunąć przedmiotu.\r\nPowód: Zalogowany kasjer nie posiada uprawnień do cofnięcia "
              "aukcji.");
    // Scrap is neither display nor auction, so deleting such an item asks for no right.
    EXPECT_EQ(odmowa(PrawaUsunieciaPrzedmiotu(S::Zlom), {}), "");

    // Checks run in order: an undefined amount (-1), then an amount not above zero, then a blank
    // receipt name. With the third argument false, an empty name is not checked and passes.
    EXPECT_EQ(SprawdzSprzedazPrzedmiotu(-1, "x", true), "Kwota sprzedaży jest niezdefiniowana.");
    EXPECT_EQ(SprawdzSprzedazPrzedmiotu(0, "x", true), "Kwota sprzedaży musi być większa od 0,00 zł.");
    EXPECT_EQ(SprawdzSprzedazPrzedmiotu(kGrosz, " ", true),
              "Nazwa przedmiotu na paragonie fiskalnym nie może być pusta.");
    EXPECT_FALSE(SprawdzSprzedazPrzedmiotu(kGrosz, "", false));
}
