/*
 * Tests deleting a contract's events in each mode: the last event, up to a chosen event, the
 * partial-sale events, the whole partial sale, and everything. A case writes events and items,
 * snapshots the database text from Stan(), and writes more. After the deletion it expects that
 * snapshot back, with every cash day, item, link and contract state restored. Table-driven
 * refusals must leave the snapshot untouched and show only their expected text. Direct tests check
 * the rebuilt stock-out periods and the declined confirmations.
 */
#include "contracts/UsuniecieZdarzen.h"
#include "tests/contracts/UsuniecieDane.h"

#include <functional>

using namespace kredana;
using namespace testy;

namespace {

using R = TRodzajZdarzenia;
constexpr int kSprzedany = 8; // item status codes
constexpr int kSkonfiskowany = 9;

class UsuniecieZdarzen : public UsuwanieTest {
public:
    // Both overloads go through Dodaj, and the one-argument form writes to the fixture's current
    // contract.
    std::int32_t Ev(const Zdarzenie& e) { return Dodaj(umowa, e); }
    std::int32_t Ev(std::int32_t u, const Zdarzenie& e) { return Dodaj(u, e); }
    void Sql(const std::string& s) { Wykonaj(s); }
    std::int64_t Ile(const std::string& sql) { return Liczba(baza.Polaczenie, sql); }
    // Registers the two items of a partial sale, worth 600 and 400, and keeps their ids for the
    // cases.
    void Przedmioty() {
        A = DodajPrzedmiot(umowa, zl(600));
        B = DodajPrzedmiot(umowa, zl(400));
    }
    // Gives the logged-in cashier only the right to edit or delete the last event, with a main
    // password set so that rights are checked.
    void Prawo33(int kasjer) {
        kontekst.Uprawnienia.HasloGlowneUstawione = true;
        kontekst.Uprawnienia.PrawaKasjera = BitPrawa(TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia);
        kontekst.UstawieniaLokalne.ZalogowanyKasjer = kasjer;
    }
    // UsunZdarzenia takes the mode as a plain int, so the enum is cast here.
    int Usun(std::int32_t ID_Zdarzenia, TTrybUsuwaniaZdarzen tryb) {
        return UsunZdarzenia(kontekst, ID_Zdarzenia, static_cast<int>(tryb), rozmowa);
    }

    std::int32_t umowa = 0;
    std::int32_t A = 0; // two items of a partial sale, when a case registers them
    std::int32_t B = 0;
};

// Events written after the snapshot and deleted again leave the cash book
// (every day, cash and card), the items, the events' links and the
// contract's state exactly as they were.
struct Cofniecie {
    const char* opis;
    bool przedmiotyPrzed; // the items exist before the snapshot
    std::function<void(UsuniecieZdarzen&)> przed;
    // Writes the events to delete; gives the event the call is made with.
    std::function<std::int32_t(UsuniecieZdarzen&)> po;
    TTrybUsuwaniaZdarzen tryb;
};

class CofniecieZdarzen : public UsuniecieZdarzen, public ::testing::WithParamInterface<Cofniecie> {};

// In each case, przed runs before the snapshot and po after it, so only what po writes has to be
// undone by the deletion.
const std::vector<Cofniecie> kCofniecia = {
    {"OdbiorGotowkaWstecz",
     false,
     {},
     [](UsuniecieZdarzen& t) {
         return t.Ev({R::Odbior, kDzis - 3, zl(1030), zl(1000)});
     },
     TTrybUsuwaniaZdarzen::Ostatnie},
    {"OdbiorKarta",
     false,
     {},
     [](UsuniecieZdarzen& t) {
         // The trailing true writes the redemption by card, so the card side of the cash book must
         // be restored too.
         return t.Ev({R::Odbior, kDzis - 3, zl(1030), zl(1000), true});
     },
     TTrybUsuwaniaZdarzen::Ostatnie},
    {"DoZaznaczonegoPrzedluzeniaIOdroczenie",
     false,
     {},
     [](UsuniecieZdarzen& t) {
         // The first event is returned because DoZaznaczonego deletes from the chosen event on,
         // inclusive, taking the later deferral and the card extension with it.
         const std::int32_t pierwsze = t.Ev({R::Przedluzenie, kDzis - 4, zl(30)});
         t.Ev({R::Odroczenie, kDzis - 2});
         t.Ev({R::Przedluzenie, kDzis - 1, zl(20), 0, true});
         return pierwsze;
     },
     TTrybUsuwaniaZdarzen::DoZaznaczonego},
    {"WszystkoSprzedazIZwrot",
     false,
     {},
     [](UsuniecieZdarzen& t) {
         t.Ev({R::SprzedazVATMarza, kDzis - 3, zl(1500)});
         return t.Ev({R::Zwrot, kDzis - 1, zl(1500)});
     },
     TTrybUsuwaniaZdarzen::Wszystko},
    {"SprzedazCzesciowaIKonfiskataCofnieta",
     true,
     {},
     [](UsuniecieZdarzen& t) {
         // A sells, B is confiscated, and the confiscation is then undone. Zamknij and Cofnij
         // maintain the item statuses and links the deletion has to restore.
         const std::int32_t s = t.Ev({R::SprzedazVATMarzaCzesciowa, kDzis - 3, zl(700), zl(600), false, t.A});
         t.Zamknij(t.A, s, kSprzedany, kDzis - 3);
         const std::int32_t k = t.Ev({R::KonfiskataCzesciowa, kDzis - 2, 0, zl(400), false, t.B});
         t.Zamknij(t.B, k, kSkonfiskowany, kDzis - 2);
         const std::int32_t c = t.Ev({R::CofniecieKonfiskatyCzesciowa, kDzis - 1, 0, zl(400), false, t.B});
         t.Cofnij(t.B, k, c);
         return c;
     },
     TTrybUsuwaniaZdarzen::ZdarzeniaSprzedazyCzesciowej},
    {"DoZaznaczonejSprzedazyCzesciowej", true,
     [](UsuniecieZdarzen& t) {
         const std::int32_t s = t.Ev({R::SprzedazVATMarzaCzesciowa, kDzis - 3, zl(700), zl(600), false, t.A});
         t.Zamknij(t.A, s, kSprzedany, kDzis - 3);
     },
     [](UsuniecieZdarzen& t) {
         const std::int32_t s = t.Ev({R::SprzedazVATMarzaCzesciowa, kDzis - 1, zl(500), zl(400), true, t.B});
         t.Zamknij(t.B, s, kSprzedany, kDzis - 1);
         return s;
     },
     TTrybUsuwaniaZdarzen::DoZaznaczonego},
    {"ZwrotCzesciowyPrzywracaSprzedaz", true,
     [](UsuniecieZdarzen& t) {
         const std::int32_t s = t.Ev({R::SprzedazVATMarzaCzesciowa, kDzis - 3, zl(700), zl(600), false, t.A});
         t.Zamknij(t.A, s, kSprzedany, kDzis - 3);
     },
     [](UsuniecieZdarzen& t) {
         // Finds A's sale from przed by its event kind, so the return can reopen that sale.
         const std::int32_t s = static_cast<std::int32_t>(
             t.Ile("SELECT MAX(ID_Zdarzenia) FROM Zdarzenia WHERE RodzajZdarzenia=6"));
         const std::int32_t z = t.Ev({R::ZwrotCzesciowa, kDzis - 1, zl(700), zl(600), false, t.A});
         t.Cofnij(t.A, s, z);
         return z;
     },
     TTrybUsuwaniaZdarzen::Ostatnie},
    {"CalaSprzedazCzesciowa",
     false,
     {},
     [](UsuniecieZdarzen& t) {
         // The items are registered after the snapshot, so the whole-partial-sale mode must remove
         // them along with the sale.
         t.Przedmioty();
         const std::int32_t s = t.Ev({R::SprzedazVATMarzaCzesciowa, kDzis - 2, zl(700), zl(600), false, t.A});
         t.Zamknij(t.A, s, kSprzedany, kDzis - 2);
         return s;
     },
     TTrybUsuwaniaZdarzen::CalaSprzedazCzesciowa},
};

TEST_P(CofniecieZdarzen, KsiegaIPrzedmiotyJakPrzed) {
    const Cofniecie& c = GetParam();
    umowa = NowaUmowa(kDzis - 5);
    if (c.przedmiotyPrzed) {
        Przedmioty();
    }
    if (c.przed) {
        c.przed(*this);
    }
    const std::string przed = Stan();
    const std::int32_t id = c.po(*this);
    // Guards the final check: po must really have changed the state.
    ASSERT_NE(Stan(), przed);
    // UsunZdarzenia returns 1 on success, and exactly one confirmation question precedes it.
    EXPECT_EQ(Usun(id, c.tryb), 1);
    EXPECT_EQ(pytania.size(), 1u);
    EXPECT_TRUE(informacje.empty() && bledy.empty() && ostrzezenia.empty());
    EXPECT_EQ(Stan(), przed);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

INSTANTIATE_TEST_SUITE_P(Tryby, CofniecieZdarzen, ::testing::ValuesIn(kCofniecia),
                         [](const auto& info) { return std::string(info.param.opis); });

// Every call is declined or refused and returns 0. The three asking modes record their questions.
// Two other calls show notices because the contract has no partial sale. One more call records
// nothing, and the state never changes.
TEST_F(UsuniecieZdarzen, PytaniaTrybowZDomyslnymNie) {
    umowa = NowaUmowa(kDzis - 5);
    const std::int32_t id = Dodaj(umowa, {R::Odroczenie, kDzis - 1});
    odpowiedz = false;
    const std::string przed = Stan();
    for (int tryb = 0; tryb <= 4; ++tryb) {
        EXPECT_EQ(UsunZdarzenia(kontekst, id, tryb, rozmowa), 0);
    }
    EXPECT_EQ(UsunZdarzenia(kontekst, id, 5, rozmowa), 0);
    EXPECT_EQ(Stan(), przed);
    const std::vector<std::string> oczekiwane = {
        "Czy wykonać usunięcie ostatniego zdarzenia ?",
        "Czy wykonać usunięcie do zaznaczonego zdarzenia (włącznie) ?",
        "Czy wykonać usunięcie wszystkiego ?"};
    EXPECT_EQ(pytania, oczekiwane);
    EXPECT_EQ(informacje, (std::vector<std::string>{"Brak zdarzeń sprzedaży częściowej do usunięcia.",
                                                    "Umowa nie jest w trybie sprzedaży częściowej."}));
}

// Each refusal shows its text (or nothing), asks nothing and changes nothing.
struct Odmowa {
    const char* opis;
    // Writes the case's events to the given contract and returns the event the deletion is called
    // with.
    std::function<std::int32_t(UsuniecieZdarzen&, std::int32_t umowa)> przygotuj;
    TTrybUsuwaniaZdarzen tryb;
    std::string informacja; // empty: no notice
    std::string ostrzezenie = {};
};

class OdmowyUsunieciaZdarzen : public UsuniecieZdarzen, public ::testing::WithParamInterface<Odmowa> {};

const std::string kFaktura = "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Przynajmniej jedno z usuwanych "
                             "zdarzeń występuje na fakturze.";
const std::string kSierota =
    "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Zostałoby zdarzenie ze sprzedaży "
    "częściowej dla którego przedmiot już nie istnieje.";

const std::vector<Odmowa> kOdmowy = {
    {"BrakZdarzen", [](UsuniecieZdarzen&, std::int32_t) { return 999; }, TTrybUsuwaniaZdarzen::DoZaznaczonego,
     "Brak zdarzeń do usunięcia."},
    {"NicDoUsuniecia", [](UsuniecieZdarzen&, std::int32_t) { return 999; }, TTrybUsuwaniaZdarzen::Wszystko,
     "Nie ma nic do usunięcia."},
    {"OstatnieNaFakturze",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         const std::int32_t id = t.Ev(u, {R::SprzedazVATMarza, kDzis - 2, zl(1500)});
         t.Sql("UPDATE Zdarzenia SET ID_Faktury=5 WHERE ID_Zdarzenia=" + std::to_string(id));
         return id;
     },
     TTrybUsuwaniaZdarzen::Ostatnie, kFaktura},
    {"ZaZaznaczonymSprzedazNaFakturze",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         const std::int32_t id = t.Ev(u, {R::Odroczenie, kDzis - 3});
         const std::int32_t s = t.Ev(u, {R::SprzedazVATMarza, kDzis - 2, zl(1500)});
         t.Sql("UPDATE Zdarzenia SET ID_Faktury=5 WHERE ID_Zdarzenia=" + std::to_string(s));
         return id;
     },
     TTrybUsuwaniaZdarzen::DoZaznaczonego, kFaktura},
    {"SprzedazBezPrzedmiotuBezZwrotu",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         // Without an item id, the partial sale is linked through ID_Zdarzenia2 to its return.
         // Deleting the return alone would leave a sale whose item does not exist.
         const std::int32_t s = t.Ev(u, {R::SprzedazVATMarzaCzesciowa, kDzis - 3, zl(700), zl(600)});
         const std::int32_t z = t.Ev(u, {R::ZwrotCzesciowa, kDzis - 1, zl(700), zl(600)});
         t.Sql("UPDATE Zdarzenia SET ID_Zdarzenia2=" + std::to_string(z) +
               " WHERE ID_Zdarzenia=" + std::to_string(s));
         return z;
     },
     TTrybUsuwaniaZdarzen::Ostatnie, kSierota},
    {"BrakDniaWKsiedze",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         const std::int32_t id = t.Ev(u, {R::Przedluzenie, kDzis - 4, zl(30)});
         t.Ev(u, {R::Odbior, kDzis - 2, zl(1030), zl(1000)});
         // Removing the first event's cash day makes the deletion fail after its question, which
         // is the one case here that records a question.
         t.Sql("DELETE FROM Bilans WHERE Data=" + std::to_string(kDzis - 4));
         return id;
     },
     TTrybUsuwaniaZdarzen::DoZaznaczonego, "",
     "Brak dnia 2024-06-06 w bilansie kasowym.\r\nZdarzenia nie zostały usunięte."},
    {"Prawo33Wczoraj",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         // The last-event right holds only for today's event in mode Ostatnie; yesterday's event
         // and another mode are both refused.
         t.Prawo33(3);
         return t.Ev(u, {R::Odroczenie, kDzis - 1});
     },
     TTrybUsuwaniaZdarzen::Ostatnie,
     "Nie można wykonać usunięcia zdarzenia.\r\nPowód: Zdarzenie nie było w dniu dzisiejszym."},
    {"Prawo33InnyTryb",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         t.Prawo33(3);
         return t.Ev(u, {R::Odroczenie, kDzis});
     },
     TTrybUsuwaniaZdarzen::Wszystko,
     "Nie można wykonać usunięcia zdarzeń.\r\nPowód: Zalogowany kasjer nie posiada uprawnień."},
    {"BezPraw",
     [](UsuniecieZdarzen& t, std::int32_t u) {
         t.Prawo33(3);
         // Replacing the rights with EdycjaUmow alone gives a refusal with no notice at all.
         t.kontekst.Uprawnienia.PrawaKasjera = BitPrawa(TPrawoKasjera::EdycjaUmow);
         return t.Ev(u, {R::Odroczenie, kDzis});
     },
     TTrybUsuwaniaZdarzen::Ostatnie, ""},
};

TEST_P(OdmowyUsunieciaZdarzen, NicNieZmienia) {
    const Odmowa& o = GetParam();
    umowa = NowaUmowa(kDzis - 5);
    const std::int32_t id = o.przygotuj(*this, umowa);
    const std::string przed = Stan();
    EXPECT_EQ(Usun(id, o.tryb), 0);
    EXPECT_EQ(Stan(), przed);
    EXPECT_EQ(informacje, o.informacja.empty() ? std::vector<std::string>{} : std::vector{o.informacja});
    EXPECT_EQ(ostrzezenia, o.ostrzezenie.empty() ? std::vector<std::string>{} : std::vector{o.ostrzezenie});
    // A question is expected only where a warning is, because the missing-day check runs after
    // confirmation.
    EXPECT_EQ(pytania.size(), o.ostrzezenie.empty() ? 0u : 1u);
    EXPECT_TRUE(bledy.empty());
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

INSTANTIATE_TEST_SUITE_P(Przypadki, OdmowyUsunieciaZdarzen, ::testing::ValuesIn(kOdmowy),
                         [](const auto& info) { return std::string(info.param.opis); });

// Today's last event in mode Ostatnie is what the last-event right allows, so the deletion goes
// through and undoes the extension's cash.
TEST_F(UsuniecieZdarzen, Prawo33DzisiejszeOstatnie) {
    umowa = NowaUmowa(kDzis - 5);
    const std::string przed = Stan();
    const std::int32_t id = Dodaj(umowa, {R::Przedluzenie, kDzis, zl(30)});
    kontekst.Uprawnienia.HasloGlowneUstawione = true;
    kontekst.Uprawnienia.PrawaKasjera = BitPrawa(TPrawoKasjera::EdycjaUsuwanieOstatniegoZdarzenia);
    EXPECT_EQ(Usun(id, TTrybUsuwaniaZdarzen::Ostatnie), 1);
    EXPECT_EQ(Stan(), przed);
}

// The stock-out periods rebuilt from the events that stay.
TEST_F(UsuniecieZdarzen, OkresySprzedazyOdbudowane) {
    umowa = NowaUmowa(kDzis - 6);
    A = DodajPrzedmiot(umowa, zl(600));
    B = DodajPrzedmiot(umowa, zl(400));
    const std::int32_t sa =
        Dodaj(umowa, {R::SprzedazVATMarzaCzesciowa, kDzis - 4, zl(700), zl(600), false, A});
    Zamknij(A, sa, kSprzedany, kDzis - 4);
    const std::int32_t sb =
        Dodaj(umowa, {R::SprzedazVATMarzaCzesciowa, kDzis - 3, zl(500), zl(400), false, B});
    Zamknij(B, sb, kSprzedany, kDzis - 3);
    const std::int32_t zb = Dodaj(umowa, {R::ZwrotCzesciowa, kDzis - 1, zl(500), zl(400), false, B});
    Cofnij(B, sb, zb);
    // Each period reads as kind:event/item/start/end, with days relative to today, x for open, and
    // periods joined by a vertical bar.
    const std::string a = std::to_string(sa) + "/" + std::to_string(A);
    const std::string b = std::to_string(sb) + "/" + std::to_string(B);
    // The return that reopened the contract goes: the items' closings reach
    // the contract amount again, and that closing stays open.
    EXPECT_EQ(Usun(zb, TTrybUsuwaniaZdarzen::Ostatnie), 1);
    // With the return gone, both items are closed again, and a kind-3 period without event or item
    // opens on -3, the day of the last sale.
    EXPECT_EQ(Okresy(umowa), "1:" + a + "/-4/x | 1:" + b + "/-3/x | 3:0/0/-3/x");
    // The contract status reads 2 again, as the closing reached by both sales.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Status FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)), 2);
    // Deleting B's sale leaves only A's period, and the kind-3 period goes with it.
    EXPECT_EQ(Usun(sb, TTrybUsuwaniaZdarzen::Ostatnie), 1);
    EXPECT_EQ(Okresy(umowa), "1:" + a + "/-4/x");

    // A whole-contract confiscation undone later keeps its period, ended.
    const std::int32_t k = Dodaj(umowa, {R::Konfiskata, kDzis - 2});
    Dodaj(umowa, {R::CofniecieKonfiskaty, kDzis - 1});
    const std::int32_t o = Dodaj(umowa, {R::Odroczenie, kDzis});
    EXPECT_EQ(Usun(o, TTrybUsuwaniaZdarzen::Ostatnie), 1);
    // The undone confiscation keeps a kind-2 period from -2, ended on -1, the day of its undoing.
    EXPECT_EQ(Okresy(umowa), "1:" + a + "/-4/x | 2:" + std::to_string(k) + "/0/-2/-1");
    // Everything: no period, no item, the contract open as granted.
    EXPECT_EQ(Usun(o - 1, TTrybUsuwaniaZdarzen::Wszystko), 1);
    EXPECT_EQ(Okresy(umowa), "");
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM SprzedazCzesciowa"), 0);
    // Status 1 is the state the contract had when granted.
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Status FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)), 1);
}

// Items registered but none closed: the whole partial sale (mode 3) takes
// the items and no event; everything (mode 4) takes the events too. Neither
// leaves a stock-out period.
TEST_F(UsuniecieZdarzen, PrzedmiotyBezZamkniec) {
    struct Przypadek {
        TTrybUsuwaniaZdarzen tryb;
        const char* pytanie;
        // How many times the deferral remains: 1 when only the partial sale is removed, 0 when
        // everything goes.
        std::int64_t zdarzenZostaje;
    };
    const Przypadek przypadki[] = {
        {TTrybUsuwaniaZdarzen::CalaSprzedazCzesciowa, "Czy wykonać usunięcie całej sprzedaży częściowej ?",
         1},
        {TTrybUsuwaniaZdarzen::Wszystko, "Czy wykonać usunięcie wszystkiego ?", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pytanie);
        // Each pass uses a fresh contract and clears the recorded questions, so only that mode's
        // question is compared.
        pytania.clear();
        umowa = NowaUmowa(kDzis - 5);
        const std::int32_t o = Dodaj(umowa, {R::Odroczenie, kDzis - 1});
        DodajPrzedmiot(umowa, zl(600));
        DodajPrzedmiot(umowa, zl(400));
        const std::string u = std::to_string(umowa);
        EXPECT_EQ(Usun(o, p.tryb), 1);
        EXPECT_EQ(pytania, std::vector<std::string>{p.pytanie});
        // Both modes remove the items even though none was ever closed, and neither leaves a
        // period.
        EXPECT_EQ(Ile("SELECT COUNT(*) FROM SprzedazCzesciowa WHERE ID_Umowy=" + u), 0);
        EXPECT_EQ(Ile("SELECT COUNT(*) FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(o)),
                  p.zdarzenZostaje);
        EXPECT_EQ(Okresy(umowa), "");
        EXPECT_EQ(Ile("SELECT Status FROM Umowy WHERE ID_Umowy=" + u), 1);
    }
}

} // namespace
