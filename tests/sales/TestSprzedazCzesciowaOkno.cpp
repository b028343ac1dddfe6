/*
 * Tests the partial-sale window's decisions as plain functions, without a database. They cover
 * which controls a loaded register enables, which row stays selected or on top, which buttons a
 * row's status enables, and which refusals a cashier's rights and the administrator mode give.
 * Registers and cashiers are built in memory by Pozycja, Rejestr and Kasjer, so each case states
 * only what it varies.
 */
#include "sales/SprzedazCzesciowaOkno.h"

#include <gtest/gtest.h>

using namespace kredana;
using S = TStatusPrzedmiotu;
using B = TPrzyciskPrzedmiotu;
using P = TPrawoKasjera;

namespace {

// The cashier number passed to every refusal; expected texts are built with the same number
// through KomunikatOdmowy.
constexpr int kKasjer = 7;

// Only the id, status and event id are set; the rest keeps TPozycjaRejestru's defaults.
TPozycjaRejestru Pozycja(std::int32_t id, S status, std::int32_t ID_Zdarzenia = 0) {
    TPozycjaRejestru p;
    p.ID_SprzedazCzesciowa = id;
    p.Status = status;
    p.ID_Zdarzenia = ID_Zdarzenia;
    return p;
}

// The contract amount defaults to 100 and the items' sum to 0. JestOtwarty is true when
// CzyStatusOtwarty holds for any item, and stays false for an empty list.
TRejestrSprzedazy Rejestr(std::vector<TPozycjaRejestru> przedmioty, TKwota suma = 0, TKwota kwota = 100) {
    TRejestrSprzedazy r;
    r.KwotaUmowy = kwota;
    r.SumaKwotNabycia = suma;
    r.Przedmioty = std::move(przedmioty);
    for (const auto& p : r.Przedmioty) {
        r.JestOtwarty = r.JestOtwarty || CzyStatusOtwarty(p.Status);
    }
    return r;
}

// A logged-in cashier without the administrator role who holds only the
// rights named.
TUprawnienia Kasjer(std::initializer_list<P> prawa) {
    // Each right sets its bit, so an empty list gives no rights.
    TUprawnienia u;
    for (P p : prawa) {
        u.PrawaKasjera |= BitPrawa(p);
    }
    return u;
}

} // namespace

TEST(SprzedazCzesciowaOkno, StanPoWczytaniu) {
    const std::vector<TPozycjaRejestru> zamkniete{Pozycja(11, S::SprzedazVATMarza, 5),
                                                  Pozycja(12, S::Strata, 6)};
    const std::vector<TPozycjaRejestru> zOtwartym{Pozycja(11, S::SprzedazVATMarza, 5), Pozycja(12, S::Sejf),
                                                  Pozycja(13, S::Wystawa)};
    // The expected flags come in this order: addition, item list, delete-all, print-all and
    // print-selected, then the selected row, with -1 for none.
    struct {
        const char* opis;
        TRejestrSprzedazy r;
        std::int32_t zaznacz;
        TStanRejestruOkna oczekiwany;
    } const przypadki[] = {
        {"empty register: only the addition", Rejestr({}), 0, {true, false, false, false, false, -1}},
        {"empty register with the items' sum at the amount",
         Rejestr({}, 100),
         0,
         {false, false, false, false, false, -1}},
        {"closed items only: F9 off, the first row",
         Rejestr(zamkniete, 100),
         0,
         {false, true, false, true, true, 0}},
        {"an open item: F9 on", Rejestr(zOtwartym, 40), 0, {true, true, true, true, true, 0}},
        {"the item asked for is selected again",
         Rejestr(zOtwartym, 40),
         13,
         {true, true, true, true, true, 2}},
        {"an item no longer listed: the first row",
         Rejestr(zOtwartym, 40),
         99,
         {true, true, true, true, true, 0}},
    };
    // Addition follows the items' sum against the amount: a sum of 0 or 40 out of 100 leaves room,
    // while 100 does not. Delete-all needs an open item, so the closed-only register keeps it off.
    // zaznacz 13 is the third item, row 2, and the unlisted 99 falls back to row 0.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const TStanRejestruOkna s = StanRejestruOkna(c.r, c.zaznacz);
        EXPECT_EQ(s.Dodanie, c.oczekiwany.Dodanie);
        EXPECT_EQ(s.Przedmioty, c.oczekiwany.Przedmioty);
        EXPECT_EQ(s.UsuniecieWszystkich, c.oczekiwany.UsuniecieWszystkich);
        EXPECT_EQ(s.WydrukWszystkich, c.oczekiwany.WydrukWszystkich);
        EXPECT_EQ(s.WydrukZaznaczenie, c.oczekiwany.WydrukZaznaczenie);
        EXPECT_EQ(s.Wiersz, c.oczekiwany.Wiersz);
    }
}

TEST(SprzedazCzesciowaOkno, GornyWierszZostajeGdyWybranyWidac) {
    // gorny, wiersz, widoczne, kept
    const std::tuple<int, int, int, bool> przypadki[] = {
        {-1, 0, 19, false}, {0, 0, 19, true}, {5, 23, 19, true}, {5, 24, 19, false}, {5, 30, 19, false},
    };
    // A top of 5 with 19 visible rows shows rows 5 to 23, so row 23 keeps the top and row 24 does
    // not. A top of -1 is never kept.
    for (const auto& [gorny, wiersz, widoczne, zostaje] : przypadki) {
        EXPECT_EQ(ZachowajGornyWiersz(gorny, wiersz, widoczne), zostaje) << gorny << " " << wiersz;
    }
}

TEST(SprzedazCzesciowaOkno, PrzyciskiWybranegoWiersza) {
    const TRejestrSprzedazy r = Rejestr({Pozycja(1, S::SprzedazVATMarza, 5), Pozycja(2, S::SprzedazVATMarza),
                                         Pozycja(3, S::Konfiskata, 6), Pozycja(4, S::Nieznany)});
    // -1 and 5 both lie outside the four rows. They yield buttons with none enabled and the
    // default captions, not an empty result.
    for (int brak : {-1, 4 + 1}) {
        SCOPED_TRACE(brak);
        const auto p = PrzyciskiWiersza(r, brak);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->Wlaczone.empty());
        EXPECT_EQ(p->Konfiskata, "Konfiskata");
        EXPECT_EQ(p->Strata, "Strata");
    }
    // The invoice needs the sale's event.
    EXPECT_TRUE(PrzyciskiWiersza(r, 0)->CzyWlaczony(B::Faktura));
    EXPECT_TRUE(PrzyciskiWiersza(r, 0)->CzyWlaczony(B::Zwrot));
    // Row 1 is sold but has no event id (0), so it has no invoice.
    EXPECT_FALSE(PrzyciskiWiersza(r, 1)->CzyWlaczony(B::Faktura));
    // A confiscated row gives the same buttons and caption as its status alone.
    EXPECT_EQ(PrzyciskiWiersza(r, 2)->Wlaczone, PrzyciskiPrzedmiotu(S::Konfiskata)->Wlaczone);
    EXPECT_EQ(PrzyciskiWiersza(r, 2)->Konfiskata, PrzyciskiPrzedmiotu(S::Konfiskata)->Konfiskata);
    // A status out of the eleven leaves the buttons as they are.
    EXPECT_FALSE(PrzyciskiWiersza(r, 3));
}

TEST(SprzedazCzesciowaOkno, DodanieSprawdzaPrawoPotemKwote) {
    const TUprawnienia bezPrawa = Kasjer({});
    const TUprawnienia zPrawem = Kasjer({P::UstawianieCenWSprzedazyCzesciowej});
    const std::string odmowa = KomunikatOdmowy("Nie można dodawać przedmiotów.", kKasjer);
    const std::string pelna =
        "Nie można dodać więcej przedmiotów,\r\nponieważ kwota przedmiotów jest równa kwocie umowy.";
    // nullopt allows the addition. A text refuses it, and an empty text refuses it without a
    // message.
    struct {
        const char* opis;
        TUprawnienia prawa;
        bool tryb;
        TKwota suma;
        std::optional<std::string> wynik;
    } const przypadki[] = {
        {"no right, the sum at the amount: the right first", bezPrawa, false, 100, odmowa},
        {"the administrator mode grants it", bezPrawa, true, 40, std::nullopt},
        {"the sum at the amount", zPrawem, false, 100, pelna},
        {"the sum past the amount: silent", zPrawem, false, 101, std::string()},
        {"room left", zPrawem, false, 99, std::nullopt},
    };
    // The right is checked before the sum, so with no right and a full sum the rights refusal
    // wins. The administrator mode passes even without the right.
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        EXPECT_EQ(OdmowaDodania(Rejestr({}, c.suma), c.prawa, c.tryb, kKasjer), c.wynik);
    }
}

TEST(SprzedazCzesciowaOkno, PoUsunieciuWybranySasiad) {
    const std::vector<TPozycjaRejestru> dwa{Pozycja(1, S::Sejf), Pozycja(2, S::Sejf)};
    const std::vector<TPozycjaRejestru> trzy{Pozycja(1, S::Sejf), Pozycja(2, S::Sejf), Pozycja(3, S::Sejf)};
    // With two items the result is 0 whichever is deleted. With three, the next item's id is
    // chosen, or the previous one's when the last row is deleted.
    EXPECT_EQ(PrzedmiotPoUsunieciu(dwa, 0), 0);
    EXPECT_EQ(PrzedmiotPoUsunieciu(dwa, 1), 0);
    EXPECT_EQ(PrzedmiotPoUsunieciu(trzy, 0), 2);
    EXPECT_EQ(PrzedmiotPoUsunieciu(trzy, 1), 3);
    EXPECT_EQ(PrzedmiotPoUsunieciu(trzy, 2), 2);
}

TEST(SprzedazCzesciowaOkno, UsuniecieWszystkichPrawaIWystawaAukcja) {
    // Without the delete right, and outside the administrator mode, the whole operation is refused
    // up front.
    const auto bez = PrawaUsunieciaWszystkich(Kasjer({}), false, kKasjer);
    EXPECT_EQ(bez.Odmowa, KomunikatOdmowy("Nie można wykonać operacji usunięcia przedmiotów.", kKasjer));

    // The delete right alone allows it but can undo neither display nor auction, whereas the
    // administrator mode can undo both.
    const auto tylkoUsuwanie = PrawaUsunieciaWszystkich(
        Kasjer({P::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc}), false, kKasjer);
    EXPECT_FALSE(tylkoUsuwanie.Odmowa);
    EXPECT_TRUE(tylkoUsuwanie.BezCofnieciaWystawy);
    EXPECT_TRUE(tylkoUsuwanie.BezCofnieciaAukcji);
    const auto wszystkie = PrawaUsunieciaWszystkich(Kasjer({}), true, kKasjer);
    EXPECT_FALSE(wszystkie.Odmowa);
    EXPECT_FALSE(wszystkie.BezCofnieciaWystawy || wszystkie.BezCofnieciaAukcji);

    const std::string wystawa = "Nie można wykonać operacji usunięcia przedmiotów,\r\nponieważ  zalogowany "
                                "kasjer nie posiada uprawnień do cofnięcia wystawy.";
    const std::string aukcja = "Nie można wykonać operacji usunięcia przedmiotów, \r\nponieważ zalogowany "
                               "kasjer nie posiada uprawnień do cofnięcia aukcji.";
    TUsuniecieWszystkich tylkoAukcja;
    tylkoAukcja.BezCofnieciaAukcji = true;
    // The two numbers act as display and auction counts. With both present the display refusal
    // comes first, and with neither there is nothing to refuse. A cashier lacking only the auction
    // undo is refused only when the auction count is non-zero.
    EXPECT_EQ(OdmowaCofnieciaWszystkich(tylkoUsuwanie, 1, 1), wystawa);
    EXPECT_EQ(OdmowaCofnieciaWszystkich(tylkoUsuwanie, 0, 2), aukcja);
    EXPECT_FALSE(OdmowaCofnieciaWszystkich(tylkoUsuwanie, 0, 0));
    EXPECT_FALSE(OdmowaCofnieciaWszystkich(tylkoAukcja, 3, 0));
    EXPECT_EQ(OdmowaCofnieciaWszystkich(tylkoAukcja, 3, 1), aukcja);
}

TEST(SprzedazCzesciowaOkno, ZwrotIUsuniecieProszaOPrawoUsuwania) {
    const TUprawnienia usuwanie = Kasjer({P::UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc});
    // Return and single deletion both depend on the delete-unsold right, each with its own refusal
    // text.
    EXPECT_EQ(OdmowaZwrotu(Kasjer({}), false, kKasjer),
              KomunikatOdmowy("Nie można wykonać zwrotu sprzedaży.", kKasjer));
    EXPECT_FALSE(OdmowaZwrotu(usuwanie, false, kKasjer));
    EXPECT_EQ(OdmowaUsuniecia(Kasjer({}), false, kKasjer),
              KomunikatOdmowy("Nie można usunąć przedmiotu.", kKasjer));
    EXPECT_FALSE(OdmowaUsuniecia(usuwanie, false, kKasjer));
}

TEST(SprzedazCzesciowaOkno, ZmianaStatusuOznaczonegoPrzesuwaWiersz) {
    // Moving between open statuses keeps the top row. A change into or out of
    // OznaczonyJakoSprzedany does not, since the register lists marked items behind the unsold
    // ones.
    EXPECT_TRUE(ZachowajGornyWierszPoZmianie(S::Sejf, S::Wystawa));
    EXPECT_FALSE(ZachowajGornyWierszPoZmianie(S::Sejf, S::OznaczonyJakoSprzedany));
    EXPECT_FALSE(ZachowajGornyWierszPoZmianie(S::OznaczonyJakoSprzedany, S::Sejf));
}

TEST(SprzedazCzesciowaOkno, PrzyciskStatusuWedlugStatusuPrzedmiotu) {
    using A = TAkcjaStatusu;
    struct {
        S C, R;
        A akcja;
    } const przypadki[] = {
        {S::Sejf, S::Wystawa, A::ZmianaOtwarta},
        {S::AukcjaWystawa, S::Aukcja, A::ZmianaOtwarta},
        {S::OznaczonyJakoSprzedany, S::OznaczonyJakoSprzedany, A::ZmianaOtwarta},
        {S::SprzedazVATMarza, S::Zlom, A::Brak},
        {S::Zlom, S::SprzedazVATMarza, A::Sprzedaz},
        {S::Konfiskata, S::SprzedazVATMarza, A::Brak},
        {S::Sejf, S::Konfiskata, A::Utrata},
        {S::Strata, S::Strata, A::Utrata},
        {S::SprzedazVATMarza, S::PrzewlaszczenieZamkniete, A::Utrata},
        {S::Nieznany, S::Strata, A::Brak},
        {S::Sejf, S::AukcjaWystawa, A::Brak},
    };
    // The action depends on both the current and the requested status. Zlom to SprzedazVATMarza is
    // a sale while the reverse is no action, an unknown current status gives none, and Sejf to
    // AukcjaWystawa gives none while Sejf to Wystawa is an open change.
    for (const auto& c : przypadki) {
        EXPECT_EQ(AkcjaStatusu(c.C, c.R), c.akcja) << static_cast<int>(c.C) << " " << static_cast<int>(c.R);
    }
}

TEST(SprzedazCzesciowaOkno, OdmowaZPowodemBezDopisku) {
    const std::string zPowodem = "Nie można cofnąć wystawy.\r\nPowód: brak uprawnień";
    // A text that carries a reason line, as this one does, comes back unchanged; one without it is
    // worded as KomunikatOdmowy words it.
    EXPECT_EQ(KomunikatOdmowyRejestru(zPowodem, kKasjer), zPowodem);
    EXPECT_EQ(KomunikatOdmowyRejestru("Nie można.", kKasjer), KomunikatOdmowy("Nie można.", kKasjer));
}
