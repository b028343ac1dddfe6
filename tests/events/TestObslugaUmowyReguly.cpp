/*
 * Table-driven Google Test checks of the contract-handling rules. Each case starts from the
 * baseline state built by Stan, applies a Zmiana that edits that state in place, then calls one
 * rule function and compares its result. WlaczenieOperacji is checked for which of the 17 choices
 * are enabled, struck out and selected. OcenOperacje is checked for the step and message of each
 * operation and for the runner's extra flags. OcenUsuniecieUmowy and OcenZmianeKwoty are checked
 * for the second stage, which takes the contract's loaded facts, and OpisyOperacji for the
 * captions. The Zmiana helpers compose through Razem, which applies its parts in order, so a later
 * change can override an earlier one.
 */
#include "events/ObslugaUmowyReguly.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace kredana;

namespace {

using O = TOperacjaObslugi;
using P = TPrawoKasjera;
using Zmiana = std::function<void(TStanObslugi&)>;

// Fixed value used as today. Every date in the cases is written as an offset from it, so the
// expected blocking and same-day results depend only on those offsets.
constexpr int kDzis = 46000;

// An open buy-back contract of 500 zł due today, a cashier logged in with
// login on, a main password set and no rights at all, blocking off.
TStanObslugi Stan() {
    // Returns a fresh state on each call, so one case's edits never leak into the next case.
    TStanObslugi s;
    s.Umowa.ID_Umowy = 7;
    s.Umowa.TypUmowy = TTypUmowy::KupnoOdkup;
    s.Umowa.Status = TStatusUmowy::Otwarta;
    s.Umowa.Kwota = 500 * kJednostkaKwoty;
    s.Umowa.DataUdzielenia = kDzis - 30;
    s.Umowa.DataZwrotu = kDzis;
    s.Umowa.DataOdroczenia = -1;
    s.Uprawnienia.LogowanieWlaczone = true;
    s.Uprawnienia.HasloGlowneUstawione = true;
    s.ZalogowanyKasjer = 5;
    s.Dzis = kDzis;
    return s;
}

Zmiana Zamknieta() {
    return [](TStanObslugi& s) { s.Umowa.Status = TStatusUmowy::Zamknieta; };
}
// Folds the listed rights into one bit mask once, when the change is built. The returned change
// ORs that mask into the rights already held, so it only adds rights and never removes any; an
// empty list adds nothing.
Zmiana Prawa(std::initializer_list<P> prawa) {
    std::int64_t maska = 0;
    for (P p : prawa) {
        maska |= BitPrawa(p);
    }
    return [maska](TStanObslugi& s) { s.Uprawnienia.PrawaKasjera |= maska; };
}
Zmiana Razem(std::initializer_list<Zmiana> zmiany) {
    // The initializer_list's backing array lives only until the end of the full expression that
    // built it, while the returned lambda is stored in case tables and run later. The changes are
    // therefore copied into a vector the lambda owns. They run in list order, so in
    // Razem({kSprzedanaCala, Prawa(...)}) the rights are added after the contract is closed and
    // sold.
    std::vector<Zmiana> lista(zmiany);
    return [lista](TStanObslugi& s) {
        for (const Zmiana& z : lista) {
            z(s);
        }
    };
}
// Turning login off also clears the logged-in cashier id, so these cases test the path with no
// cashier at all. The type change is then refused for lack of a cashier, while deferral, item
// change and deleting today's last contract go through.
const Zmiana kLogowanieWylaczone = [](TStanObslugi& s) {
    s.Uprawnienia.LogowanieWlaczone = false;
    s.ZalogowanyKasjer = 0;
};
const Zmiana kBezHasla = [](TStanObslugi& s) { s.Uprawnienia.HasloGlowneUstawione = false; };
const Zmiana kTrybAdministratora = [](TStanObslugi& s) { s.TrybAdministratora = true; };
const Zmiana kAdministrator = [](TStanObslugi& s) { s.Uprawnienia.KasjerAdministrator = true; };
const Zmiana kBlokada = [](TStanObslugi& s) { s.Blokowanie = true; };
const Zmiana kSprzedazCzesciowa = [](TStanObslugi& s) { s.Umowa.SprzedazCzesciowa = true; };
// Sets both the sale flag and a nonzero sale event id. SzczegolyWykonania sets the same pair
// before expecting Zwrot, while a contract that is only closed gets K::Nic for the sale.
const Zmiana kSprzedanaCala = [](TStanObslugi& s) {
    s.Umowa.Status = TStatusUmowy::Zamknieta;
    s.Umowa.SprzedazVATMarza = true;
    s.ID_ZdarzeniaSprzedazy = 90;
};

// The enabled choices as a string of 17 marks: '+' enabled, '-' disabled.
std::string Maska(const std::array<bool, kIloscOperacjiObslugi>& a) {
    // Position i of the string is tag i+1, so a selection of tag 5 shows as the fifth mark. The
    // width follows the array size.
    std::string m;
    for (bool b : a) {
        m += b ? '+' : '-';
    }
    return m;
}

// One row of the enabling table. wybrana is the tag chosen before a reload, with 0 for none; grupa
// is the expected GrupaWlaczona; zaznaczona is the expected selected tag, with 0 meaning nothing
// stays selected. On an open contract, wybrana 0 selects tag 1 and wybrana 8 keeps tag 8.
struct TPrzypadekWlaczenia {
    const char* opis;
    Zmiana zmiana;
    int wybrana;
    bool grupa;
    const char* wlaczone; // Tags 1..17
    int zaznaczona;
};

} // namespace

TEST(ObslugaUmowyReguly, WlaczenieWyboru) {
    const TPrzypadekWlaczenia przypadki[] = {
        {"open: everything, the first selected", {}, 0, true, "+++++++++++++++++", 1},
        {"open after a reload keeps the choice", {}, 8, true, "+++++++++++++++++", 8},
        {"closed, sold whole, no rights: only the return", kSprzedanaCala, 0, true, "----+------------", 5},
        {"closed, sold whole, rights 8 9 13",
         Razem({kSprzedanaCala,
                Prawa({P::ZmianaTypuUmowy, P::ZmianaRodzajuPrzedmiotuIMasy, P::UsuwanieWszystkichUmow})}),
         0, true, "----+-------++--+", 5},
        {"closed, sold whole, reload on the type change",
         Razem({kSprzedanaCala, Prawa({P::ZmianaTypuUmowy})}), 13, true, "----+-------+----", 13},
        {"closed confiscated, login off: item change only by full rights",
         Razem({Zamknieta(), kLogowanieWylaczone, [](TStanObslugi& s) { s.Umowa.Konfiskata = true; }}), 0,
         true, "---------+---+---", 10},
        {"closed lost, no main password",
         Razem({Zamknieta(), kBezHasla, [](TStanObslugi& s) { s.Umowa.Strata = true; }}), 0, true,
         "----------+-++--+", 11},
        {"closed transferred, administrator role",
         Razem(
             {Zamknieta(), kAdministrator, [](TStanObslugi& s) { s.Umowa.PrzewlaszczenieZamkniete = true; }}),
         0, true, "-----------+++--+", 12},
        {"closed redeemed, administrator mode, nothing selected", Razem({Zamknieta(), kTrybAdministratora}),
         0, true, "------------++--+", 0},
        {"closed in partial sale: the group off, the partial sale selected",
         Razem({Zamknieta(), kSprzedazCzesciowa, kBezHasla}), 0, false, "-----+-----------", 6},
        {"unknown status: nothing", [](TStanObslugi& s) { s.Umowa.Status = TStatusUmowy::Nieznany; }, 0,
         false, "-----------------", 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanObslugi s = Stan();
        // An empty std::function converts to false and would throw std::bad_function_call if
        // called, so rows written with {} run on the bare baseline.
        if (p.zmiana) {
            p.zmiana(s);
        }
        const TWlaczenieOperacji w = WlaczenieOperacji(s, p.wybrana);
        EXPECT_EQ(w.GrupaWlaczona, p.grupa);
        EXPECT_EQ(Maska(w.Wlaczone), p.wlaczone);
        EXPECT_EQ(w.Zaznaczona, p.zaznaczona);
        // Only an open contract's load makes the selected caption bold.
        EXPECT_EQ(w.WyroznijZaznaczona, s.Umowa.Status == TStatusUmowy::Otwarta);
        // A closed contract strikes out what it disables; an open one nothing.
        const bool zamknieta = s.Umowa.Status == TStatusUmowy::Zamknieta;
        // Builds the expected strike-out marks. For a closed contract each disabled choice is
        // struck and each enabled one is not, so the enabled mask is flipped mark by mark. For any
        // other status all 17 '+' marks are turned to '-', which expects nothing struck.
        std::string przekreslone = zamknieta ? Maska(w.Wlaczone) : std::string(17, '+');
        for (char& c : przekreslone) {
            c = zamknieta ? (c == '+' ? '-' : '+') : '-';
        }
        if (s.Umowa.Status == TStatusUmowy::Nieznany) {
            przekreslone = std::string(17, '-');
        }
        EXPECT_EQ(Maska(w.Przekreslone), przekreslone);
    }
}

namespace {

// One row of the decision table: the expected step and the exact message. A refusal can carry an
// empty message, as the row with a negative cashier id expects, and K::Wykonaj with an empty
// message means no confirmation question.
struct TPrzypadekDecyzji {
    const char* opis;
    Zmiana zmiana;
    O operacja;
    TKrokObslugi krok;
    std::string komunikat;
};

// Reason lines appended after a CR LF to the first sentence of a refusal. They cover no rights, no
// logged-in cashier, and the blocking of contracts that are not yet overdue.
constexpr const char* kBrakPraw = "\r\nPowód: Zalogowany kasjer nie posiada uprawnień.";
constexpr const char* kBrakKasjera = "\r\nPowód: Brak zalogowanego kasjera.";
constexpr const char* kPowodBlokadyTekst = "\r\nPowód: Włączona blokada umów nieprzeterminowanych.";

// Two const char* values cannot be joined with +, so the first is wrapped in std::string and the
// second appended.
std::string Tekst(const char* a, const char* b) {
    return std::string(a) + b;
}

} // namespace

TEST(ObslugaUmowyReguly, OdmowyIPytania) {
    using K = TKrokObslugi;
    // Turns blocking on together with every right the blocked operations need, so a refusal in
    // these rows comes from blocking and not from missing rights. Confiscation and loss go through
    // under the same state.
    const auto zablokowana = Razem(
        {kBlokada, Prawa({P::Wystawa, P::Aukcja, P::PrzewlaszczenieZamknieta, P::Konfiskata, P::Strata})});
    const auto naWystawie = [](TStanObslugi& s) { s.Umowa.Wystawa = true; };
    const auto naAukcji = [](TStanObslugi& s) { s.Umowa.Aukcja = true; };
    const auto przechowanie = [](TStanObslugi& s) { s.Umowa.TypUmowy = TTypUmowy::Przechowanie; };
    // Login off waives the rights check for deferral and item change, but not for the type change,
    // which then fails for want of a cashier. A missing main password lets the type change through
    // with no rights.
    const TPrzypadekDecyzji przypadki[] = {
        // Blocking: the term (or the deferral) plus the grace days is today or later.
        {"blocked sale", zablokowana, O::SprzedazVATMarza, K::Odmowa,
         Tekst("Nie można wykonać sprzedaży VAT-Marża.", kPowodBlokadyTekst)},
        {"blocked display", zablokowana, O::Wystawa, K::Odmowa,
         Tekst("Nie można wykonać wystawy.", kPowodBlokadyTekst)},
        {"blocked auction", zablokowana, O::Aukcja, K::Odmowa,
         Tekst("Nie można wykonać aukcji.", kPowodBlokadyTekst)},
        {"blocked both", zablokowana, O::WystawaAukcja, K::Odmowa,
         Tekst("Nie można wykonać wystawy i aukcji.", kPowodBlokadyTekst)},
        {"blocked transfer", zablokowana, O::PrzewlaszczenieZamknieta, K::Odmowa,
         Tekst("Nie można wykonać przewłaszczenia.", kPowodBlokadyTekst)},
        {"confiscation is not blocked", zablokowana, O::Konfiskata, K::Wykonaj, ""},
        {"loss is not blocked", zablokowana, O::Strata, K::Wykonaj, ""},
        {"the undo of display is not blocked", Razem({zablokowana, naWystawie, Prawa({P::CofniecieWystawy})}),
         O::Wystawa, K::Wykonaj, "Czy cofnąć wystawę ?"},
        {"blocked by the grace days",
         Razem({zablokowana,
                [](TStanObslugi& s) {
                    // A term three days ago plus three grace days lands on today, which still
                    // counts as not overdue, so the sale is refused.
                    s.Umowa.DataZwrotu = kDzis - 3;
                    s.Umowa.DodatkoweDniDoPrzeterminowania = 3;
                }}),
         O::SprzedazVATMarza, K::Odmowa, Tekst("Nie można wykonać sprzedaży VAT-Marża.", kPowodBlokadyTekst)},
        {"past the grace days",
         Razem({zablokowana,
                [](TStanObslugi& s) {
                    // One day earlier: kDzis-4+3 is yesterday, so blocking no longer applies and
                    // the sale runs with no question. The overdue display case below still expects
                    // a confirmation question.
                    s.Umowa.DataZwrotu = kDzis - 4;
                    s.Umowa.DodatkoweDniDoPrzeterminowania = 3;
                }}),
         O::SprzedazVATMarza, K::Wykonaj, ""},
        {"blocked by the deferral day",
         Razem({zablokowana,
                [](TStanObslugi& s) {
                    // The term is long past, but the deferral to tomorrow takes its place and puts
                    // the contract back inside the blocked range.
                    s.Umowa.DataZwrotu = kDzis - 10;
                    s.Umowa.DataOdroczenia = kDzis + 1;
                }}),
         O::Wystawa, K::Odmowa, Tekst("Nie można wykonać wystawy.", kPowodBlokadyTekst)},
        {"overdue with blocking on",
         Razem({zablokowana, [](TStanObslugi& s) { s.Umowa.DataZwrotu = kDzis - 1; }}), O::Wystawa,
         K::Wykonaj, "Czy wykonać wystawę ?"},
        // Event windows.
        {"extension", {}, O::Przedluzenie, K::Wykonaj, ""},
        {"extension of a closed one", Zamknieta(), O::Przedluzenie, K::Odmowa, "Umowa zamknięta."},
        {"extension in partial sale", kSprzedazCzesciowa, O::Przedluzenie, K::Odmowa,
         "Nie można wykonać przedłużenia umowy, ponieważ umowa jest w trybie sprzedaży częściowej."},
        {"buy-back in partial sale", kSprzedazCzesciowa, O::OdbiorOdkup, K::Odmowa,
         "Nie można wykonać odkupu, ponieważ umowa jest w trybie sprzedaży częściowej."},
        {"fee payment of storage in partial sale", Razem({kSprzedazCzesciowa, przechowanie}),
         O::OdbiorCzesciowy, K::Odmowa,
         "Nie można wykonać odbioru, ponieważ umowa jest w trybie sprzedaży częściowej."},
        {"deferral without right 3",
         {},
         O::Odroczenie,
         K::Odmowa,
         Tekst("Nie można wykonać odroczenia umowy.", kBrakPraw)},
        {"deferral with right 3", Prawa({P::OdraczanieUmow}), O::Odroczenie, K::Wykonaj, ""},
        {"deferral with login off", kLogowanieWylaczone, O::Odroczenie, K::Wykonaj, ""},
        {"deferral refused with a negative cashier id: no box",
         [](TStanObslugi& s) { s.ZalogowanyKasjer = -1; }, O::Odroczenie, K::Odmowa, ""},
        // Sale and its return.
        {"sale in partial sale", kSprzedazCzesciowa, O::SprzedazVATMarza, K::Odmowa,
         "Aby wykonać sprzedaż/zwrot sprzedaży VAT-Marża\r\nnależy wejść do sprzedaży częściowej."},
        {"return without right 25", kSprzedanaCala, O::SprzedazVATMarza, K::Odmowa,
         Tekst("Nie można wykonać zwrotu sprzedaży.", kBrakPraw)},
        {"return with right 25", Razem({kSprzedanaCala, Prawa({P::Zwrot})}), O::SprzedazVATMarza, K::Wykonaj,
         ""},
        {"closed without a sale event", Zamknieta(), O::SprzedazVATMarza, K::Nic, ""},
        {"partial sale without right 5", Razem({Zamknieta(), kSprzedazCzesciowa}), O::SprzedazCzesciowa,
         K::Odmowa, Tekst("Nie można otworzyć okna: Sprzedaż częściowa.", kBrakPraw)},
        {"partial sale of a closed one", Zamknieta(), O::SprzedazCzesciowa, K::Odmowa, "Umowa zamknięta."},
        // Display and auction.
        {"display of a closed one", Zamknieta(), O::Wystawa, K::Odmowa, "Umowa zamknięta."},
        {"auction in partial sale", kSprzedazCzesciowa, O::Aukcja, K::Odmowa,
         "Aby wykonać aukcję/cofnięcie aukcji\r\nnależy wejść do sprzedaży częściowej."},
        {"both with right 15 only", Prawa({P::Aukcja}), O::WystawaAukcja, K::Odmowa,
         Tekst("Nie można wykonać wystawy i aukcji.", kBrakPraw)},
        {"both at auction with right 17", Razem({naAukcji, Prawa({P::Wystawa})}), O::WystawaAukcja,
         K::Wykonaj, "Czy wykonać wystawę i aukcję ?"},
        {"undo both with right 16 only", Razem({naAukcji, naWystawie, Prawa({P::CofniecieAukcji})}),
         O::WystawaAukcja, K::Odmowa, Tekst("Nie można cofnąć wystawy i aukcji.", kBrakPraw)},
        {"undo auction", Razem({naAukcji, Prawa({P::CofniecieAukcji})}), O::Aukcja, K::Wykonaj,
         "Czy cofnąć aukcję ?"},
        // Forfeits and their undo.
        {"confiscation without right 19",
         {},
         O::Konfiskata,
         K::Odmowa,
         Tekst("Nie można wykonać konfiskaty.", kBrakPraw)},
        {"undo of a confiscation never made", Zamknieta(), O::Konfiskata, K::Odmowa,
         "Nie można wykonać cofnięcia konfiskaty.\r\nPowód: Umowa nie ma statusu: Konfiskata."},
        {"undo of a transfer never made", Zamknieta(), O::PrzewlaszczenieZamknieta, K::Odmowa,
         "Nie można wykonać cofnięcia przewłaszczenia.\r\nPowód: Umowa nie ma statusu: Przewłaszczona."},
        {"undo of a loss without right 22",
         Razem({Zamknieta(), [](TStanObslugi& s) { s.Umowa.Strata = true; }}), O::Strata, K::Odmowa,
         Tekst("Nie można wykonać cofnięcia straty.", kBrakPraw)},
        {"loss in partial sale", kSprzedazCzesciowa, O::Strata, K::Odmowa,
         "Aby wykonać stratę/cofnięcie straty\r\nnależy wejść do sprzedaży częściowej."},
        // Type change: login off grants nothing here.
        {"type change with login off", kLogowanieWylaczone, O::ZmianaTypuUmowy, K::Odmowa,
         Tekst("Nie można wykonać zmiany typu umowy.", kBrakKasjera)},
        {"type change without a main password", kBezHasla, O::ZmianaTypuUmowy, K::Wykonaj,
         "UWAGA: Zmiana będzie miała wpływ na raport: Koszty.\r\n\r\nCzy zmienić typ umowy na PRZECHOWANIE "
         "?"},
        {"type change of storage from 1000,50 zł",
         Razem({przechowanie, Prawa({P::ZmianaTypuUmowy}),
                [](TStanObslugi& s) { s.Umowa.Kwota = 1'000'500'000; }}),
         O::ZmianaTypuUmowy, K::Wykonaj,
         "UWAGA: Zmiana będzie miała wpływ na raporty: Koszty i PCC.\r\n\r\nCzy zmienić typ umowy na "
         "KUPNO-ODKUP ?"},
        {"item change with login off", kLogowanieWylaczone, O::ZmianaRodzajuIMasyPrzedmiotu, K::Wykonaj, ""},
        {"item change without right 9",
         {},
         O::ZmianaRodzajuIMasyPrzedmiotu,
         K::Odmowa,
         Tekst("Nie można wykonać zmiany rodzaju, masy i opisu przedmiotu.", kBrakPraw)},
        // Amount change and deletion need the contract's facts first.
        {"amount of a closed one", Zamknieta(), O::ZmianaKwotyUmowy, K::Odmowa,
         "Nie można zmienić kwoty umowy, ponieważ umowa jest zamknięta."},
        {"amount in partial sale", kSprzedazCzesciowa, O::ZmianaKwotyUmowy, K::Odmowa,
         "Nie można zmienić kwoty umowy, ponieważ umowa jest w trybie sprzedaży częściowej."},
        {"amount of an open one", {}, O::ZmianaKwotyUmowy, K::SprawdzUmowe, ""},
        {"deletion", Zamknieta(), O::UsuniecieUmowy, K::SprawdzUmowe, ""},
        {"fee view", Zamknieta(), O::Oplaty, K::Wykonaj, ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanObslugi s = Stan();
        if (p.zmiana) {
            p.zmiana(s);
        }
        // Only Krok and Komunikat are compared here. The remaining result fields are checked in
        // SzczegolyWykonania.
        const TDecyzjaObslugi d = OcenOperacje(s, p.operacja);
        EXPECT_EQ(d.Krok, p.krok);
        EXPECT_EQ(d.Komunikat, p.komunikat);
    }
}

// What the runner needs beyond the step: the roll-over before the event and
// partial-sale windows, the return, and the event code of the forfeit kinds.
TEST(ObslugaUmowyReguly, SzczegolyWykonania) {
    // One state with login off and no rights is reused for all the flag checks below, changed step
    // by step.
    TStanObslugi s = Stan();
    s.Uprawnienia.LogowanieWlaczone = false;
    // ZmianaDnia is expected for these five operations and not for SprzedazVATMarza. The cast
    // streams the operation as a number, so a failing iteration names it.
    for (O o : {O::OdbiorOdkup, O::Przedluzenie, O::Odroczenie, O::OdbiorCzesciowy, O::SprzedazCzesciowa}) {
        EXPECT_TRUE(OcenOperacje(s, o).ZmianaDnia) << static_cast<int>(o);
    }
    EXPECT_FALSE(OcenOperacje(s, O::SprzedazVATMarza).ZmianaDnia);
    // Forward forfeit codes on the open contract are 7, 11 and 15.
    EXPECT_EQ(OcenOperacje(s, O::Konfiskata).RodzajZdarzenia, 7);
    EXPECT_EQ(OcenOperacje(s, O::Strata).RodzajZdarzenia, 11);
    EXPECT_EQ(OcenOperacje(s, O::PrzewlaszczenieZamknieta).RodzajZdarzenia, 15);
    // Once the contract is closed with all three forfeit marks set, the same operations become
    // undos. Each code is then two above its forward one: 7 to 9, 11 to 13, 15 to 17.
    s.Umowa.Status = TStatusUmowy::Zamknieta;
    // The chained assignment sets all three marks to true in one statement.
    s.Umowa.Konfiskata = s.Umowa.Strata = s.Umowa.PrzewlaszczenieZamkniete = true;
    EXPECT_EQ(OcenOperacje(s, O::Konfiskata).RodzajZdarzenia, 9);
    EXPECT_EQ(OcenOperacje(s, O::Strata).RodzajZdarzenia, 13);
    EXPECT_EQ(OcenOperacje(s, O::PrzewlaszczenieZamknieta).RodzajZdarzenia, 17);
    EXPECT_TRUE(OcenOperacje(s, O::PrzewlaszczenieZamknieta).Cofniecie);
    // With the sale flag and a nonzero sale event id on the closed contract, the sale operation is
    // reported as a return.
    s.Umowa.SprzedazVATMarza = true;
    s.ID_ZdarzeniaSprzedazy = 4;
    EXPECT_TRUE(OcenOperacje(s, O::SprzedazVATMarza).Zwrot);
}

namespace {

// Row of the second-stage table. fakty holds the facts loaded for the contract, which
// OcenUsuniecieUmowy checks after OcenOperacje answered K::SprawdzUmowe for the deletion.
struct TPrzypadekFaktow {
    const char* opis;
    Zmiana zmiana;
    TFaktyUmowy fakty;
    TKrokObslugi krok;
    std::string komunikat;
};

// Moves the grant date to today. The baseline grant date lies 30 days back, which the deletion
// rules refuse as not concluded today.
const Zmiana kDzisiejsza = [](TStanObslugi& s) { s.Umowa.DataUdzielenia = kDzis; };

} // namespace

TEST(ObslugaUmowyReguly, UsuniecieUmowy) {
    using K = TKrokObslugi;
    // Going by the expected reasons, the first flag separates ostatnia from inna. The second gives
    // the 'has events' refusal, and the third, set together with the second, gives the invoice
    // refusal.
    const TFaktyUmowy ostatnia{true, false, false};
    const TFaktyUmowy inna{false, false, false};
    const std::string zdanie = "Nie można usunąć umowy.";
    // The invoice refusal holds even with the administrator role. For the last contract,
    // UsuniecieOstatniejUmowy is enough only for one granted today, while UsuwanieWszystkichUmow
    // or administrator mode allow an older one. Events, partial sale or a closed status still
    // refuse today's last contract.
    const TPrzypadekFaktow przypadki[] = {
        {"on an invoice, even for an administrator",
         kAdministrator,
         {false, true, true},
         K::Odmowa,
         "Nie można usunąć umowy, ponieważ przedmioty z tej umowy były sprzedane na fakturę."},
        {"today's last without rights", kDzisiejsza, ostatnia, K::Odmowa, zdanie + kBrakPraw},
        {"today's last with right 12", Razem({kDzisiejsza, Prawa({P::UsuniecieOstatniejUmowy})}), ostatnia,
         K::Wykonaj, ""},
        {"today's last with login off", Razem({kDzisiejsza, kLogowanieWylaczone}), ostatnia, K::Wykonaj, ""},
        {"last of yesterday with login off", kLogowanieWylaczone, ostatnia, K::Odmowa,
         zdanie + "\r\nPowód: Umowa nie była zawarta dzisiaj."},
        {"last of yesterday with right 12 only", Prawa({P::UsuniecieOstatniejUmowy}), ostatnia, K::Odmowa,
         zdanie + "\r\nPowód: Umowa nie była zawarta dzisiaj."},
        {"last of yesterday with right 13", Prawa({P::UsuwanieWszystkichUmow}), ostatnia, K::Wykonaj, ""},
        {"last of yesterday in administrator mode", kTrybAdministratora, ostatnia, K::Wykonaj, ""},
        {"today's last with events",
         kDzisiejsza,
         {true, true, false},
         K::Odmowa,
         zdanie + "\r\nPowód: Umowa posiada zdarzenia."},
        {"today's last in partial sale", Razem({kDzisiejsza, kSprzedazCzesciowa}), ostatnia, K::Odmowa,
         zdanie + "\r\nPowód: Umowa jest w trybie sprzedaży częściowej."},
        {"today's last closed", Razem({kDzisiejsza, Zamknieta()}), ostatnia, K::Odmowa,
         zdanie + "\r\nPowód: Umowa jest zamknięta."},
        {"another contract with login off", kLogowanieWylaczone, inna, K::Odmowa, zdanie + kBrakKasjera},
        {"another contract without a main password", kBezHasla, inna, K::Wykonaj, ""},
        {"another contract with right 12 only", Razem({kDzisiejsza, Prawa({P::UsuniecieOstatniejUmowy})}),
         inna, K::Odmowa, zdanie + kBrakPraw},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TStanObslugi s = Stan();
        // Called without a check, so every row here must supply a change; an empty one would throw
        // std::bad_function_call.
        p.zmiana(s);
        const TDecyzjaObslugi d = OcenUsuniecieUmowy(s, p.fakty);
        EXPECT_EQ(d.Krok, p.krok);
        EXPECT_EQ(d.Komunikat, p.komunikat);
    }
}

TEST(ObslugaUmowyReguly, ZmianaKwoty) {
    TStanObslugi s = Stan();
    // The events flag alone refuses the amount change even with no rights, while empty facts {}
    // are all false, so with no rights the refusal falls to kBrakPraw.
    EXPECT_EQ(OcenZmianeKwoty(s, {false, true, false}).Komunikat,
              "Nie można wykonać zmiany kwoty umowy.\r\nPowód: Umowa posiada zdarzenia.");
    EXPECT_EQ(OcenZmianeKwoty(s, {}).Komunikat,
              std::string("Nie można wykonać zmiany kwoty umowy.") + kBrakPraw);
    // Assigns rather than ORs the mask, so the cashier holds exactly the amount-change right,
    // which is enough to go ahead.
    s.Uprawnienia.PrawaKasjera = BitPrawa(P::ZmianaKwotyUmowy);
    EXPECT_EQ(OcenZmianeKwoty(s, {}).Krok, TKrokObslugi::Wykonaj);
}

TEST(ObslugaUmowyReguly, OpisyWyborow) {
    // OpisyOperacji works from the contract alone. Indexes are zero-based, so opisy[4] is the
    // caption for tag 5.
    TUmowa u = Stan().Umowa;
    auto opisy = OpisyOperacji(u);
    EXPECT_EQ(opisy[0], "Odkup");
    EXPECT_EQ(opisy[4], "Sprzedaż VAT-Marża");
    EXPECT_EQ(opisy[6], "Wystawa");
    EXPECT_EQ(opisy[8], "Wystawa i Aukcja");
    EXPECT_EQ(opisy[12], "Zmiana typu umowy na PRZECHOWANIE");
    u.TypUmowy = TTypUmowy::Przechowanie;
    // Storage type plus these marks switch captions 0, 4, 6 and 9 to 12 to their alternate forms.
    // Caption 7 stays plain 'Aukcja' because the Aukcja mark is still unset.
    u.SprzedazVATMarza = u.Wystawa = u.Konfiskata = u.Strata = u.PrzewlaszczenieZamkniete = true;
    opisy = OpisyOperacji(u);
    EXPECT_EQ(opisy[0], "Odbiór");
    EXPECT_EQ(opisy[4], "Zwrot sprzedaży VAT-Marża");
    EXPECT_EQ(opisy[6], "Cofnięcie wystawy");
    EXPECT_EQ(opisy[7], "Aukcja");
    // Both marks are needed for the undo of both.
    EXPECT_EQ(opisy[8], "Wystawa i Aukcja");
    EXPECT_EQ(opisy[9], "Cofnięcie konfiskaty");
    EXPECT_EQ(opisy[10], "Cofnięcie straty");
    EXPECT_EQ(opisy[11], "Cofnięcie przewłaszczenia - Zamknięta");
    EXPECT_EQ(opisy[12], "Zmiana typu umowy na KUPNO-ODKUP");
    u.Aukcja = true;
    EXPECT_EQ(OpisyOperacji(u)[8], "Cofnięcie wystawy i aukcji");
    // An unknown type leaves the type-dependent captions 0 and 12 empty.
    u.TypUmowy = TTypUmowy::Nieznany;
    EXPECT_EQ(OpisyOperacji(u)[0], "");
    EXPECT_EQ(OpisyOperacji(u)[12], "");
}
