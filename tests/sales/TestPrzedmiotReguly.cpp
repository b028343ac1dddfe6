/*
 * Checks the item rules behind the sale screens: the order in which SprawdzPrzedmiot refuses an
 * entry, the rights OdmowaStatusuPrzedmiotu needs to leave one status and enter another, the
 * used-goods prefixes in descriptions, and the margin preview and purchase limit. Each table case
 * starts from a valid entry or state, applies one change and compares the first refusal or
 * resulting text with the expected one. A refusal is compared both by its message and by the field
 * it points at.
 */
#include "sales/PrzedmiotReguly.h"

#include <gtest/gtest.h>

#include <set>

using namespace kredana;
using S = TStatusPrzedmiotu;
using P = TPrawoKasjera;

namespace {

// Takes grosze: Zl(10000) is 100,00 zł.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}

// A sale entry that passes every check; each case breaks one rule of it.
TWpisPrzedmiotu Poprawny() {
    TWpisPrzedmiotu w;
    w.Status = S::SprzedazVATMarza;
    w.Przedmiot = "Pierścionek";
    w.Paragon = "Wyr. Jub.";
    w.Rodzaj = TRodzajPrzedmiotu::Zloto;
    w.KwotaNabycia = Zl(10000);
    w.KwotaSprzedazy = Zl(12300);
    return w;
}

} // namespace

TEST(SprawdzPrzedmiot, KazdaOdmowaWSwojejKolejnosci) {
    // The base conditions, as the cases that flip them show: a fiscal printer, today's date, no
    // existing event, and a purchase limit of 100,00 zł.
    const TWarunkiPrzedmiotu u{true, false, true, Zl(10000)};
    struct {
        const char* opis;
        std::function<void(TWpisPrzedmiotu&, TWarunkiPrzedmiotu&)> zmiana;
        const char* komunikat; // nullptr: accepted
        // The field the refusal names.
        TPolePrzedmiotu pole;
    } const przypadki[] = {
        {"all correct", [](auto&, auto&) {}, nullptr, {}},
        {"1 no description (checked before the empty receipt name)",
         [](auto& w, auto&) { w.Przedmiot.clear(), w.Paragon.clear(); },
         "Pole: Przedmiot nie może być puste.", TPolePrzedmiotu::Przedmiot},
        {"2 new sale today with a printer, no receipt name", [](auto& w, auto&) { w.Paragon.clear(); },
         "Nazwa przedmiotu na paragonie fiskalnym nie może być pusta.", TPolePrzedmiotu::Paragon},
        {"2 passes without a printer",
         [](auto& w, auto& u) { w.Paragon.clear(), u.DrukarkaFiskalna = false; },
         nullptr,
         {}},
        {"2 passes back-dated",
         [](auto& w, auto& u) { w.Paragon.clear(), u.DzisiejszaData = false; },
         nullptr,
         {}},
        {"2 passes for an edited sale",
         [](auto& w, auto& u) { w.Paragon.clear(), u.MaZdarzenie = true; },
         nullptr,
         {}},
        {"2 passes for another status",
         [](auto& w, auto&) { w.Paragon.clear(), w.Status = S::Sejf; },
         nullptr,
         {}},
        {"3 no kind", [](auto& w, auto&) { w.Rodzaj = TRodzajPrzedmiotu::Nieznany; },
         "Nie wybrano rodzaju przedmiotu.", TPolePrzedmiotu::Rodzaj},
        {"4 negative mass", [](auto& w, auto&) { w.Masa = -1; }, "Masa przedmiotu nie może być ujemna.",
         TPolePrzedmiotu::Masa},
        {"4 mass 0 passes", [](auto& w, auto&) { w.Masa = 0; }, nullptr, {}},
        {"5 negative fineness", [](auto& w, auto&) { w.Proba = -1; }, "Próba nie może być ujemna.",
         TPolePrzedmiotu::Proba},
        {"6 purchase unreadable", [](auto& w, auto&) { w.KwotaNabycia.reset(); },
         "Kwota nabycia jest nieprawidłowa.", TPolePrzedmiotu::KwotaNabycia},
        {"7 purchase 0", [](auto& w, auto&) { w.KwotaNabycia = 0; },
         "Kwota nabycia musi być większa niż 0,00 zł.", TPolePrzedmiotu::KwotaNabycia},
        {"8 one grosz over the maximum", [](auto& w, auto&) { w.KwotaNabycia = Zl(10001); },
         "Kwota nabycia nie może być większa niż 100,00 zł.", TPolePrzedmiotu::KwotaNabycia},
        {"9 negative sale amount, any status",
         [](auto& w, auto&) { w.KwotaSprzedazy = -kGrosz, w.Status = S::Sejf; },
         "Kwota sprzedaży musi być większa niż 0,00 zł.", TPolePrzedmiotu::KwotaSprzedazy},
        {"9 sale amount 0 for a sale", [](auto& w, auto&) { w.KwotaSprzedazy = 0; },
         "Kwota sprzedaży musi być większa niż 0,00 zł.", TPolePrzedmiotu::KwotaSprzedazy},
        {"9 sale amount 0 passes for another status",
         [](auto& w, auto&) { w.KwotaSprzedazy = 0, w.Status = S::Wystawa; },
         nullptr,
         {}},
        {"10 sale amount unreadable for a sale", [](auto& w, auto&) { w.KwotaSprzedazy.reset(); },
         "Kwota sprzedaży jest nieprawidłowa.", TPolePrzedmiotu::KwotaSprzedazy},
        {"10 passes for a forfeit",
         [](auto& w, auto&) { w.KwotaSprzedazy.reset(), w.Status = S::Strata; },
         nullptr,
         {}},
        {"11 other open status without text", [](auto& w, auto&) { w.Status = S::InnyOtwarty; },
         "Opis statusu innego otwartego nie może być pusty.", TPolePrzedmiotu::StatusOpis},
        {"11 with text passes",
         [](auto& w, auto&) { w.Status = S::InnyOtwarty, w.StatusOpis = "U jubilera"; },
         nullptr,
         {}},
    };
    // The numbers in the case names give the check order, so an entry broken twice, like the one
    // with both names empty, reports only the earlier check. Check 2 refuses only a new sale made
    // today with a printer. A zero sale amount is refused only for a sale, and an unreadable one
    // passes for a forfeit.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TWpisPrzedmiotu w = Poprawny();
        // A copy per case, so a changed condition does not carry over.
        TWarunkiPrzedmiotu uu = u;
        p.zmiana(w, uu);
        const auto odmowa = SprawdzPrzedmiot(w, uu);
        if (p.komunikat == nullptr) {
            // The streamed message is evaluated only when the check fails, and it then shows the
            // unexpected refusal.
            EXPECT_FALSE(odmowa) << odmowa->Komunikat;
            continue;
        }
        ASSERT_TRUE(odmowa);
        EXPECT_EQ(odmowa->Komunikat, p.komunikat);
        EXPECT_EQ(odmowa->Pole, p.pole);
    }
}

TEST(OdmowaStatusuPrzedmiotu, OpuszczenieIWejscie) {
    // An empty old status stands for a new item.
    const std::optional<S> nowy;
    struct {
        std::optional<S> stary;
        S status;
        std::set<P> prawa;
        const char* odmowa; // nullptr: allowed
    } const przypadki[] = {
        // A new item: only the status it gets.
        {nowy, S::Sejf, {}, nullptr},
        {nowy, S::OznaczonyJakoSprzedany, {}, nullptr},
        {nowy, S::Zlom, {}, nullptr},
        {nowy, S::SprzedazVATMarza, {}, nullptr},
        {nowy, S::Wystawa, {}, "Nie można wykonać wystawy."},
        {nowy, S::Wystawa, {P::Wystawa}, nullptr},
        {nowy, S::Aukcja, {P::Wystawa}, "Nie można wykonać aukcji."},
        {nowy, S::AukcjaWystawa, {P::Wystawa}, "Nie można wykonać aukcji i wystawy."},
        {nowy, S::AukcjaWystawa, {P::Wystawa, P::Aukcja}, nullptr},
        {nowy, S::Konfiskata, {}, "Nie można wykonać konfiskaty."},
        {nowy, S::PrzewlaszczenieZamkniete, {}, "Nie można wykonać przewłaszczenia zamkniętego."},
        {nowy, S::Strata, {}, "Nie można wykonać straty."},
        {nowy, S::Strata, {P::Strata}, nullptr},
        // Unchanged: nothing asked.
        {S::AukcjaWystawa, S::AukcjaWystawa, {}, nullptr},
        // Leaving display or auction, then entering.
        {S::Wystawa, S::Sejf, {}, "Nie można cofnąć wystawy."},
        {S::Wystawa, S::Sejf, {P::CofniecieWystawy}, nullptr},
        {S::Aukcja, S::Zlom, {P::CofniecieWystawy}, "Nie można cofnąć aukcji."},
        {S::Wystawa, S::AukcjaWystawa, {P::Wystawa}, "Nie można wykonać aukcji."},
        {S::Wystawa, S::AukcjaWystawa, {P::Aukcja}, "Nie można wykonać aukcji i wystawy."},
        {S::Wystawa, S::AukcjaWystawa, {P::Aukcja, P::Wystawa}, nullptr},
        {S::Aukcja, S::AukcjaWystawa, {P::Aukcja}, "Nie można wykonać wystawy."},
        {S::AukcjaWystawa, S::Wystawa, {P::Wystawa}, "Nie można cofnąć aukcji."},
        {S::AukcjaWystawa, S::Wystawa, {P::CofniecieAukcji}, "Nie można wykonać wystawy."},
        {S::AukcjaWystawa, S::Wystawa, {P::CofniecieAukcji, P::Wystawa}, nullptr},
        {S::AukcjaWystawa, S::Aukcja, {P::Aukcja}, "Nie można cofnąć wystawy."},
        {S::AukcjaWystawa, S::Sejf, {P::CofniecieAukcji}, "Nie można cofnąć aukcji i wystawy."},
        {S::AukcjaWystawa, S::Sejf, {P::CofniecieAukcji, P::CofniecieWystawy}, nullptr},
        // Selling or forfeiting from display needs the undo first.
        {S::Wystawa, S::SprzedazVATMarza, {}, "Nie można cofnąć wystawy."},
        {S::Wystawa, S::SprzedazVATMarza, {P::CofniecieWystawy}, nullptr},
        {S::Aukcja, S::Konfiskata, {P::Konfiskata}, "Nie można cofnąć aukcji."},
        {S::Aukcja, S::Konfiskata, {P::CofniecieAukcji}, "Nie można wykonać konfiskaty."},
        {S::Sejf, S::Wystawa, {}, "Nie można wykonać wystawy."},
        {S::Zlom, S::PrzewlaszczenieZamkniete, {P::PrzewlaszczenieZamknieta}, nullptr},
        {S::InnyOtwarty, S::Strata, {}, "Nie można wykonać straty."},
    };
    // The expected refusals show that leaving a display or auction status is checked before
    // entering the new one. From auction to forfeit with only the forfeit right, the undo is
    // refused; with only the undo right, the forfeit is refused. An unchanged status asks for no
    // right.
    for (const auto& p : przypadki) {
        // Statuses are traced as their enum value plus one, with 0 for a new item.
        SCOPED_TRACE(std::to_string(p.stary ? static_cast<int>(*p.stary) + 1 : 0) + " -> " +
                     std::to_string(static_cast<int>(p.status) + 1));
        const auto odmowa =
            OdmowaStatusuPrzedmiotu(p.stary, p.status, [&p](P prawo) { return p.prawa.count(prawo) > 0; });
        // value_or turns an allowed change into "(none)", so both sides compare as text.
        EXPECT_EQ(odmowa.value_or("(none)"), p.odmowa ? p.odmowa : "(none)");
    }
}

TEST(TekstyPrzedmiotu, FrazyPrefiksyIZamiana) {
    using R = TRodzajPrzedmiotu;
    // The expected texts show one space between the parts, no doubled space after a trailing one,
    // a blank start treated as empty, and no space after the short prefix.
    EXPECT_EQ(DopiszTekstOpisu("", "Pierścionek", false), "Pierścionek");
    EXPECT_EQ(DopiszTekstOpisu("   ", "Pierścionek", true), "Pierścionek");
    EXPECT_EQ(DopiszTekstOpisu("Złoty", "Pierścionek", false), "Złoty Pierścionek");
    EXPECT_EQ(DopiszTekstOpisu("Złoty ", "Pierścionek", false), "Złoty Pierścionek");
    EXPECT_EQ(DopiszTekstOpisu(PrefiksUzywanego(R::Zloto, true), "Pierścionek", true),
              "wyr.jub.używ.-Pierścionek");
    // The second argument picks the short form; jewellery kinds and goods kinds get different
    // prefixes, and an unknown kind gets none.
    EXPECT_EQ(PrefiksUzywanego(R::Zloto, false), "Wyrób jubilerski używany - ");
    EXPECT_EQ(PrefiksUzywanego(R::Telefon, false), "Towar używany - ");
    EXPECT_EQ(PrefiksUzywanego(R::Laptop, true), "tow.używ.-");
    EXPECT_EQ(PrefiksUzywanego(R::Nieznany, true), "");
    struct {
        const char* tekst;
        R rodzaj;
        const char* wynik;
    } const zamiany[] = {
        {"Towar używany - Nokia", R::Zloto, "Wyrób jubilerski używany - Nokia"},
        {"tow.używ.-Nokia", R::Srebro, "wyr.jub.używ.-Nokia"},
        {"Wyrób jubilerski używany - tow.używ.-x", R::AGD, "Towar używany - tow.używ.-x"},
        {"wyr.jub.używ.-Kolia", R::Telefon, "tow.używ.-Kolia"},
        // Capitals pass the case-blind test but are not replaced.
        {"TOWAR UŻYWANY - Nokia", R::Zloto, "TOWAR UŻYWANY - Nokia"},
        {"Towar używany - Nokia", R::Nieznany, "Towar używany - Nokia"},
        {"Towar używany - Nokia", R::Inne, "Towar używany - Nokia"},
    };
    // ZamienUzywany swaps a leading prefix of either form for the same form of the new kind's
    // group and replaces only the first prefix; an unknown kind or other kinds leave the text
    // unchanged.
    for (const auto& z : zamiany) {
        SCOPED_TRACE(z.tekst);
        EXPECT_EQ(ZamienUzywany(z.tekst, z.rodzaj), z.wynik);
    }
}

TEST(PodgladMarzy, ZyskStrataIBrak) {
    struct {
        std::optional<TKwota> P, S;
        const char *brutto, *vat, *netto;
        TKolorMarzy kolor;
    } const przypadki[] = {
        {Zl(10000), Zl(12300), "+23,00 zł", "4,30 zł", "+18,70 zł", TKolorMarzy::Zielony},
        {Zl(10000), Zl(9000), "-10,00 zł", "0,00 zł", "-10,00 zł", TKolorMarzy::Czerwony},
        {Zl(10000), Zl(10000), "0,00 zł", "0,00 zł", "0,00 zł", TKolorMarzy::Czarny},
        {std::nullopt, Zl(10000), "", "", "", TKolorMarzy::Czarny},
        {Zl(10000), -1, "", "", "", TKolorMarzy::Czarny},
    };
    for (const auto& p : przypadki) {
        // For 100,00 bought and 123,00 sold, the preview shows +23,00 gross, 4,30 VAT and +18,70
        // net in green. A loss shows red with no VAT, and a missing purchase or a negative sale
        // amount gives empty texts.
        const TPodgladMarzy m = PodgladMarzy(p.P, p.S);
        EXPECT_EQ(m.Brutto, p.brutto);
        EXPECT_EQ(m.VAT, p.vat);
        EXPECT_EQ(m.Netto, p.netto);
        EXPECT_EQ(m.Kolor, p.kolor);
    }
    // The expected limits are the total less the other amounts, 200 - 50 - 70 = 80, and 0 when the
    // others exceed it, where 200 - 150 - 70 would be -20.
    EXPECT_EQ(MaksymalnaKwotaNabycia(Zl(20000), {Zl(5000), Zl(7000)}), Zl(8000));
    EXPECT_EQ(MaksymalnaKwotaNabycia(Zl(20000), {Zl(15000), Zl(7000)}), 0);
}
