/*
 * Tests the printing of contract events (redemption, extension, deferral) and of cash vouchers.
 * Each test builds a fixed contract, point header and event from the helpers below and composes
 * the document. It then checks the result against a stored reference file, or checks frame widths,
 * mark-up escaping, day counts, printing rights or the copy layout sent to the printer. kWordings
 * pairs every event wording with the question and title it must give, and Sklad and UmowaDla turn
 * one of its rows into a composed document. Every test builds its own inputs, so no state is
 * shared and the order of tests does not matter.
 */
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "printing/WydrukZdarzenia.h"
#include "printing/ZnacznikiWydruku.h"
#include "tests/printing/DokumentWzorcowy.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace kredana;
using kredana::testy::PorownajZWzorcem;

namespace {

// Turns a count of grosze into a TKwota by multiplying by kGrosz, so Zl(125000) is the 1250,00 zł
// of the contract below.
TKwota Zl(long long grosze) {
    return grosze * kGrosz;
}

// A contract of 1250,00 zł granted 2024-03-01 for 2024-03-30, as the
// database gives it to the printer.
TUmowa Umowa(TTypUmowy typ) {
    TUmowa u;
    u.ID_Umowy = 17;
    u.TypUmowy = typ;
    u.NumerRokTekst = "17 / 2024";
    u.Nazwisko = "Kowalski";
    u.Imie = "Jan";
    u.Ulica = "ul. Długa 5/7";
    u.Miasto = "00-950 Warszawa";
    u.NrDowodu = "ABC 123456";
    u.NrDowodu2 = 656667123456;
    u.DataUdzielenia = NumerDnia(2024, 3, 1);
    u.DataUdzieleniaTekst = "2024-03-01";
    u.DataZwrotu = NumerDnia(2024, 3, 30);
    u.Kwota = Zl(125000);
    u.KwotaTekst = FormatujKwoteZl(u.Kwota);
    // Kept false so that the storage annex counts the extension days without the extra end day;
    // TheStorageAnnexCountsTheDays switches it per case.
    u.Przedluzenie2x = false;
    u.OpisLinia1 = "Pierścionek złoty próby 585";
    u.OpisLinia2 = "z cyrkonią, masa 3,20 g";
    // "obrączka" is searched for by the empty-description test to prove that no item row after the
    // first prints once the description is blanked.
    u.OpisLinia4 = "obrączka gładka";
    return u;
}

TDanePunktuWydruku Punkt() {
    TDanePunktuWydruku p;
    p.LinieNaglowka = {"[[B]]LOMBARD POD ZEGAREM Sp. z o.o.[[B0]]", "ul. Piękna 12", "00-549 Warszawa",
                       "Tel.: [[B]]22 628 10 10[[B0]]"};
    return p;
}

// The redemption: paid 1287,50 zł, 37,50 zł of it fees. The extension and
// the deferral: from 2024-03-30 to 2024-04-29, 93,75 zł for the next term
// (the extension also paid 37,50 zł of fees).
TZdarzenieDoWydruku Zdarzenie(TRodzajZdarzenia rodzaj, int data) {
    TZdarzenieDoWydruku z;
    z.RodzajZdarzenia = rodzaj;
    z.Data = data;
    // Only a redemption carries a paid amount; the other kinds carry the old term and the new one
    // instead.
    if (rodzaj == TRodzajZdarzenia::Odbior) {
        z.KwotaPobrana = Zl(128750);
        z.Oplaty = Zl(3750);
    } else {
        z.DataPoprzedniegoTerminu = NumerDnia(2024, 3, 30);
        z.DataOdroczenia = NumerDnia(2024, 4, 29);
        z.OplatyKolejnyTermin = Zl(9375);
        // Only the extension pays fees at once; the deferral leaves Oplaty at zero and carries
        // only the fee for the next term.
        z.Oplaty = rodzaj == TRodzajZdarzenia::Przedluzenie ? Zl(3750) : 0;
    }
    return z;
}

// One event wording to compose: its reference file, the inputs that select it, and the question
// and title the document must give.
struct TWording {
    const char* Plik;
    TRodzajZdarzenia Rodzaj;
    TTypUmowy Typ;
    // Copied by Sklad into WariantUmowaSprzedazyIUzytkowania.
    bool Uzytkowanie;
    // Copied by Sklad into WariantKlauzulePrzechowania.
    bool DrugiWariantPrzechowania;
    // Passed unchanged to DokumentZdarzenia; the table uses both 0 and 1 so that each reference
    // file fixes one of them.
    int Strona;
    int Data; // the event's day (the redemption: on term when it is the closing day)
    const char* Pytanie;
    const char* Tytul;
};

// The return day of Umowa, so an event on it falls on the term.
const int kTermin = NumerDnia(2024, 3, 30);
// Ten days before the term: a redemption on this day is off term and gets the annex question
// instead of the plain confirmation.
const int kWczesniej = NumerDnia(2024, 3, 20);

using R = TRodzajZdarzenia;
using T = TTypUmowy;

// The expected question and title are checked on every row, so a changed wording shows up here
// even when its lines still match the reference file.
const TWording kWordings[] = {
    {"odbior_odkup_w_terminie.txt", R::Odbior, T::KupnoOdkup, false, false, 0, kTermin,
     "Czy wydrukować potwierdzenie odkupu ?", "Potwierdzenie odkupu"},
    {"odbior_odkup_poza_terminem.txt", R::Odbior, T::KupnoOdkup, false, false, 1, kWczesniej,
     "Czy wydrukować aneks / potwierdzenie odkupu ?", "Potwierdzenie odkupu"},
    {"odbior_uzytkowanie_w_terminie.txt", R::Odbior, T::KupnoOdkup, true, false, 1, kTermin,
     "Czy wydrukować potwierdzenie wykonania umowy ?", "Potwierdzenie odkupu"},
    {"odbior_uzytkowanie_poza_terminem.txt", R::Odbior, T::KupnoOdkup, true, false, 0, kWczesniej,
     "Czy wydrukować aneks do umowy ?", "Potwierdzenie odkupu"},
    {"odbior_przechowanie.txt", R::Odbior, T::Przechowanie, false, false, 0, kTermin,
     "Czy wydrukować potwierdzenie odbioru ?", "Potwierdzenie odbioru"},
    {"odbior_przechowanie_pokwitowanie.txt", R::Odbior, T::Przechowanie, false, true, 1, kTermin,
     "Czy wydrukować potwierdzenie odbioru ?", "Potwierdzenie odbioru"},
    {"przedluzenie_odkup.txt", R::Przedluzenie, T::KupnoOdkup, false, false, 0, kTermin,
     "Czy wydrukować aneks do umowy ?", "Aneks"},
    {"przedluzenie_uzytkowanie.txt", R::Przedluzenie, T::KupnoOdkup, true, false, 0, kTermin,
     "Czy wydrukować aneks do umowy ?", "Aneks"},
    {"przedluzenie_przechowanie.txt", R::Przedluzenie, T::Przechowanie, false, false, 1, kTermin,
     "Czy wydrukować potwierdzenie przedłużenia ?", "Przedluzenie"},
    {"przedluzenie_przechowanie_aneks.txt", R::Przedluzenie, T::Przechowanie, false, true, 0, kTermin,
     "Czy wydrukować potwierdzenie przedłużenia ?", "Przedluzenie"},
    {"odroczenie_odkup.txt", R::Odroczenie, T::KupnoOdkup, false, false, 1, kTermin,
     "Czy wydrukować aneks do umowy ?", "Aneks"},
    {"odroczenie_uzytkowanie.txt", R::Odroczenie, T::KupnoOdkup, true, false, 0, kTermin,
     "Czy wydrukować aneks do umowy ?", "Aneks"},
    // the deferral of a storage contract has one wording whatever the switch
    {"odroczenie_przechowanie.txt", R::Odroczenie, T::Przechowanie, false, true, 0, kTermin,
     "Czy wydrukować potwierdzenie odroczenia ?", "Odroczenie"},
};

// Only the two switches of the row are set; every other directive keeps its default. The event's
// kind and day come from the row, and the point header is always Punkt().
TDokumentZdarzenia Sklad(const TWording& w, const TUmowa& u) {
    TDyrektywyPunktu d;
    d.WariantUmowaSprzedazyIUzytkowania = w.Uzytkowanie;
    d.WariantKlauzulePrzechowania = w.DrugiWariantPrzechowania;
    return DokumentZdarzenia(Zdarzenie(w.Rodzaj, w.Data), u, Punkt(), w.Strona, d);
}

TUmowa UmowaDla(const TWording& w) {
    TUmowa u = Umowa(w.Typ);
    // A redemption closes the contract on the event day; for the other kinds -1 is used. This
    // gives the "on term" redemption rows a closing day equal to kTermin.
    u.DataZamkniecia = w.Rodzaj == R::Odbior ? w.Data : -1;
    return u;
}

TEST(WydrukZdarzenia, EveryWordingComposesItsWholeDocument) {
    for (const TWording& w : kWordings) {
        SCOPED_TRACE(w.Plik);
        const TDokumentZdarzenia d = Sklad(w, UmowaDla(w));
        PorownajZWzorcem(d.Linie, w.Plik);
        EXPECT_EQ(d.Pytanie, w.Pytanie);
        EXPECT_EQ(d.Tytul, w.Tytul);
        // Every event wording prints at font 8 and by copies. The cash vouchers at the end expect
        // the opposite (WedlugKopii false, fonts 10/8).
        EXPECT_EQ(d.FontA4, 8);
        EXPECT_TRUE(d.WedlugKopii);
    }
}

// Every row fills the frame's 106 characters (the border is one shorter: it
// has no closing bar); an empty item description
// gives one label row of the same width (the storage extension and deferral
// included) and no further item rows.
TEST(WydrukZdarzenia, EveryRowFillsTheFrameEvenWithAnEmptyDescription) {
    for (const TWording& w : kWordings) {
        for (const bool pusty : {false, true}) {
            SCOPED_TRACE(std::string(w.Plik) + (pusty ? " empty description" : ""));
            TUmowa u = UmowaDla(w);
            if (pusty) {
                // Whitespace only, to check that a blank line counts as an empty description just
                // like a cleared one.
                u.OpisLinia1 = "  ";
                u.OpisLinia2.clear();
                u.OpisLinia4.clear();
            }
            for (const std::string& linia : Sklad(w, u).Linie) {
                // Only the border row starts with " -" and has no closing bar, so it is one
                // character shorter than a framed row.
                const std::size_t szerokosc = linia.starts_with(" -") ? 105u : 106u;
                // Width is counted after every mark-up tag is removed, in characters rather than
                // bytes, so Polish letters count as one each.
                EXPECT_EQ(IloscZnakow(UsunWszystkieZnaczniki(linia)), szerokosc) << linia;
                if (pusty) {
                    EXPECT_EQ(linia.find("obrączka"), std::string::npos);
                }
            }
        }
    }
}

// A later redemption of a contract whose term was moved: the annex names the
// latest term, not the first return day.
TEST(WydrukZdarzenia, AnOffTermRedemptionNamesTheLatestTerm) {
    TUmowa u = Umowa(T::KupnoOdkup);
    // The term is moved from 2024-03-30 to 2024-04-29, and the contract closes three days after
    // the moved term, so the redemption is off term.
    u.DataOdroczenia = NumerDnia(2024, 4, 29);
    u.DataZamkniecia = NumerDnia(2024, 5, 2);
    const auto d = DokumentZdarzenia(Zdarzenie(R::Odbior, u.DataZamkniecia), u, Punkt(), 0, {});
    EXPECT_EQ(d.Pytanie, "Czy wydrukować aneks / potwierdzenie odkupu ?");
    const std::string tekst = [&] {
        std::string t;
        for (const auto& l : d.Linie) {
            t += l + "\n";
        }
        return t;
    }();
    // The annex names the moved term (2024-04-29), not the first return day 2024-03-30.
    EXPECT_NE(tekst.find("|     2024-04-29 Kupujący i Sprzedający"), std::string::npos);
    // On the moved term itself it is the plain confirmation.
    u.DataZamkniecia = u.DataOdroczenia;
    // Closing on the moved term counts as on term: the check is made against the deferral date,
    // not against DataZwrotu.
    EXPECT_EQ(DokumentZdarzenia(Zdarzenie(R::Odbior, u.DataZamkniecia), u, Punkt(), 0, {}).Pytanie,
              "Czy wydrukować potwierdzenie odkupu ?");
}

// The storage annex counts the days of the extension (one more when the
// contract counts both ends), in the singular for one day.
TEST(WydrukZdarzenia, TheStorageAnnexCountsTheDays) {
    // Dni is how far the deferral date lies past the event day. With Przedluzenie2x one more day
    // is counted: 0 gives "1 dzień" and 1 gives "2 dni". Only a count of 1 takes the singular.
    struct {
        int Dni;
        bool Przedluzenie2x;
        const char* Koniec;
    } const przypadki[] = {
        {1, false, " przedłużona o 1 dzień.                               |"},
        {0, true, " przedłużona o 1 dzień.                               |"},
        {1, true, " przedłużona o 2 dni.                                 |"},
        {30, false, " przedłużona o 30 dni.                                |"},
    };
    TDyrektywyPunktu d;
    d.WariantKlauzulePrzechowania = true;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Dni);
        TUmowa u = Umowa(T::Przechowanie);
        u.Przedluzenie2x = p.Przedluzenie2x;
        TZdarzenieDoWydruku z = Zdarzenie(R::Przedluzenie, NumerDnia(2024, 3, 30));
        z.DataOdroczenia = z.Data + p.Dni;
        const auto linie = DokumentZdarzenia(z, u, Punkt(), 0, d).Linie;
        // The expected row is padded with spaces so that it fills the frame whatever the count,
        // and it names the event day, 2024-03-30.
        const std::string oczekiwana =
            "| 1. Umowa przechowania zostaje z dniem: 2024-03-30" + std::string(p.Koniec);
        EXPECT_NE(std::find(linie.begin(), linie.end(), oczekiwana), linie.end());
    }
}

// What a user typed cannot switch the printer's mark-up on.
TEST(WydrukZdarzenia, TypedValuesCannotCarryMarkUp) {
    for (const TWording& w : kWordings) {
        SCOPED_TRACE(w.Plik);
        TUmowa u = UmowaDla(w);
        // Mark-up typed into the description and the name must never reach the printer as working
        // mark-up in any wording.
        u.OpisLinia1 = "Zegarek[[NEWPAGE]]";
        u.OpisLinia2 = "[[B]]x";
        u.Nazwisko = "[[PAUSE]]";
        for (const std::string& linia : Sklad(w, u).Linie) {
            EXPECT_EQ(linia.find("[[NEWPAGE"), std::string::npos);
            EXPECT_EQ(linia.find("[[PAUSE"), std::string::npos);
            // "[[B]]x" must not appear as typed, so the bold tag inside a value cannot survive
            // unchanged.
            EXPECT_EQ(linia.find("[[B]]x"), std::string::npos);
        }
    }
}

TEST(WydrukZdarzenia, AContractOfNoKnownTypeGivesTheBorderAlone) {
    TUmowa u = Umowa(T::Nieznany);
    // An unknown contract type gives no wording: only the open border (one space and 104 dashes),
    // with no title and no question to ask.
    const auto d = DokumentZdarzenia(Zdarzenie(R::Przedluzenie, kTermin), u, Punkt(), 0, {});
    ASSERT_EQ(d.Linie.size(), 1u);
    EXPECT_EQ(d.Linie[0], " " + std::string(104, '-'));
    EXPECT_TRUE(d.Tytul.empty());
    EXPECT_TRUE(d.Pytanie.empty());
    // Kinds whose documents are not composed yet give nothing.
    EXPECT_TRUE(DokumentZdarzenia(Zdarzenie(R::KP, kTermin), u, Punkt(), 0, {}).Linie.empty());
}

TEST(WydrukZdarzenia, RightsDecideByKind) {
    // Logging is on and a main password is set. PrawaKasjera is reset for every case, so only the
    // kinds marked 0 print without any right.
    TUprawnienia ograniczony;
    ograniczony.LogowanieWlaczone = true;
    ograniczony.HasloGlowneUstawione = true;
    const std::int64_t wszystkie = WszystkiePrawa();
    struct {
        R Rodzaj;
        bool Faktura;
        std::int64_t Prawo; // the one right that allows it, 0: always, -1: never
    } const przypadki[] = {
        {R::Odbior, false, 0},
        {R::Przedluzenie, false, 0},
        {R::KP, false, 0},
        {R::KW, false, 0},
        {R::SprzedazVATMarza, false, 0},
        {R::SprzedazVATMarzaCzesciowa, false, 0},
        {R::SprzedazVATMarza, true, BitPrawa(TPrawoKasjera::WystawianieFaktur)},
        {R::SprzedazVATMarzaCzesciowa, true, BitPrawa(TPrawoKasjera::WystawianieFaktur)},
        {R::Odroczenie, false, BitPrawa(TPrawoKasjera::OdraczanieUmow)},
        {R::Zwrot, false, BitPrawa(TPrawoKasjera::Zwrot)},
        {R::ZwrotCzesciowa, false, BitPrawa(TPrawoKasjera::Zwrot)},
        {R::Konfiskata, false, BitPrawa(TPrawoKasjera::Konfiskata)},
        {R::KonfiskataCzesciowa, false, BitPrawa(TPrawoKasjera::Konfiskata)},
        {R::CofniecieKonfiskaty, false, BitPrawa(TPrawoKasjera::CofniecieKonfiskaty)},
        {R::CofniecieKonfiskatyCzesciowa, false, BitPrawa(TPrawoKasjera::CofniecieKonfiskaty)},
        {R::Strata, false, BitPrawa(TPrawoKasjera::Strata)},
        {R::StrataCzesciowa, false, BitPrawa(TPrawoKasjera::Strata)},
        {R::CofniecieStraty, false, BitPrawa(TPrawoKasjera::CofniecieStraty)},
        {R::CofniecieStratyCzesciowa, false, BitPrawa(TPrawoKasjera::CofniecieStraty)},
        {R::PrzewlaszczenieZamkniete, false, BitPrawa(TPrawoKasjera::PrzewlaszczenieZamknieta)},
        {R::PrzewlaszczenieZamknieteCzesciowa, false, BitPrawa(TPrawoKasjera::PrzewlaszczenieZamknieta)},
        {R::CofnieciePrzewlaszczeniaZamkniete, false,
         BitPrawa(TPrawoKasjera::CofnieciePrzewlaszczeniaZamknieta)},
        {R::CofnieciePrzewlaszczeniaZamknieteCzesciowa, false,
         BitPrawa(TPrawoKasjera::CofnieciePrzewlaszczeniaZamknieta)},
        {R::NowaUmowa, false, -1},
        {R::TrevamoKupno, false, -1},
        {R::TrevamoZwrot, false, -1},
        {R::Nieznany, false, -1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(RodzajZdarzeniaDoBazy(p.Rodzaj));
        TUprawnienia u = ograniczony;
        u.PrawaKasjera = 0;
        // With no rights, exactly the kinds marked 0 may print; a -1 kind stays refused here just
        // like a kind that needs a right.
        EXPECT_EQ(CzyWolnoDrukowacZdarzenie(p.Rodzaj, p.Faktura, u, false), p.Prawo == 0);
        if (p.Prawo > 0) {
            u.PrawaKasjera = p.Prawo;
            EXPECT_TRUE(CzyWolnoDrukowacZdarzenie(p.Rodzaj, p.Faktura, u, false));
            // Every other right together is not enough: only the listed bit grants the kind.
            u.PrawaKasjera = wszystkie & ~p.Prawo;
            EXPECT_FALSE(CzyWolnoDrukowacZdarzenie(p.Rodzaj, p.Faktura, u, false));
        }
        // The administrator mode (and every other full-rights case) allows all.
        u.PrawaKasjera = 0;
        // With the fourth argument true, every kind prints even with no rights, including the -1
        // kinds.
        EXPECT_TRUE(CzyWolnoDrukowacZdarzenie(p.Rodzaj, p.Faktura, u, true));
    }
    // The first argument picks the invoice or the confirmation text. A second argument of 0 gives
    // the no-cashier reason and 3 gives the no-rights reason.
    EXPECT_EQ(KomunikatOdmowyWydrukuZdarzenia(false, 3),
              "Nie można wydrukować potwierdzenia.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.");
    EXPECT_EQ(KomunikatOdmowyWydrukuZdarzenia(false, 0),
              "Nie można wydrukować potwierdzenia.\r\nPowód: Brak zalogowanego kasjera.");
    EXPECT_EQ(KomunikatOdmowyWydrukuZdarzenia(true, 3),
              "Nie można wydrukować faktury.\r\nPowód: Zalogowany kasjer nie posiada uprawnień.");
    EXPECT_EQ(KomunikatOdmowyWydrukuZdarzenia(true, 0),
              "Nie można wydrukować faktury.\r\nPowód: Brak zalogowanego kasjera.");
}

TEST(WydrukZdarzenia, CopiesFollowThePrinterAndPaper) {
    const std::vector<std::string> doc = {"a", "b"};
    const std::vector<std::string> dwieStrony = {"a", "b", "[[NEWPAGE]]", "a", "b"};
    const std::vector<std::string> pauza = {"a", "b", "[[PAUSE]]", "a", "b"};
    // With printer kind 1 and Pauza 0, two empty lines are put on each side of the pause between
    // the copies.
    const std::vector<std::string> pauzaZOdstepem = {"a", "b", "", "", "[[PAUSE]]", "", "", "a", "b"};
    const std::vector<std::string> nic;
    struct {
        int Drukarka, Papier, BezKopii, Pauza, Kopie;
        const std::vector<std::string>& Wynik;
        bool TwoUp;
    } const przypadki[] = {
        {0, 0, 0, 0, 1, doc, false},
        {0, 0, 0, 0, 2, dwieStrony, false},
        {0, 2, 0, 0, 2, dwieStrony, false},
        {0, 2, 0, 0, 3, doc, false},
        {0, 1, 0, 0, 1, doc, false},
        {0, 1, 0, 0, 2, doc, true},
        {0, 1, 0, 0, 3, nic, false},
        {1, 0, 1, 1, 2, pauza, false},
        {1, 0, 1, 0, 2, pauzaZOdstepem, false},
        {1, 0, 0, 0, 2, doc, false},
        {1, 0, 1, 0, 1, doc, false},
        {2, 0, 0, 0, 1, nic, false},
        {0, 3, 0, 0, 1, nic, false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.Drukarka << "/" << p.Papier << "/" << p.BezKopii << "/"
                                        << p.Pauza << " copies " << p.Kopie);
        TUstawieniaLokalne u;
        u.RodzajDrukarki = static_cast<std::uint8_t>(p.Drukarka);
        u.Papier = static_cast<std::uint8_t>(p.Papier);
        u.BezKopii = static_cast<std::uint8_t>(p.BezKopii);
        u.Pauza = static_cast<std::uint8_t>(p.Pauza);
        // Set to the opposite of the expected value, so the check below proves that the call
        // writes the flag. It is checked only when something is printed.
        bool twoUp = !p.TwoUp;
        EXPECT_EQ(LinieWydrukuZdarzenia(doc, u, p.Kopie, twoUp), p.Wynik);
        if (!p.Wynik.empty()) {
            EXPECT_EQ(twoUp, p.TwoUp);
        }
    }
}

} // namespace

namespace {

// One cash voucher: its reference file, the slip it is composed from, and the point's header
// lines.
struct TPrzypadekKPKW {
    const char* Plik;
    TSlipDoWydruku Slip;
    std::vector<std::string> Naglowek;
};

} // namespace

// Each voucher whole: a KP whose comment fills its row exactly, a KW whose
// comment runs one character over and whose first header line is too long
// to leave the date its room, with no cashier name to print.
TEST(WydrukZdarzenia, CashVouchersComposeWhole) {
    // Sixty letters and a literal bold tag make 66 characters. Surrounded by spaces, the comment
    // must be trimmed and must still fill its row exactly, with the tag printed as text.
    const std::string szescdziesiatSzesc = std::string(60, 'k') + "[[B]]x";
    const std::vector<TPrzypadekKPKW> przypadki = {
        {"kp_komentarz_66.txt",
         {TKPKW::KP, NumerDnia(2024, 3, 5), 7, 1250'500000, 3, "Anna Nowak",
          "  " + szescdziesiatSzesc + "  "},
         {"[[B]]Lombard Złoty Róg[[B0]]", "ul. Długa 1", "00-001 Warszawa"}},
        {"kw_komentarz_67_dlugi_naglowek.txt",
         {TKPKW::KW, NumerDnia(2024, 12, 31), 12, 100'000000, 0, "Anna Nowak", std::string(66, 'w') + "Z"},
         {"Punkt skupu i sprzedaży złota, srebra oraz elektroniki użytkowej - Kraków", "Tel.: 12 345 67 89"}},
    };
    for (const TPrzypadekKPKW& p : przypadki) {
        TDanePunktuWydruku punkt;
        punkt.LinieNaglowka = p.Naglowek;
        const TDokumentZdarzenia d = DokumentKPKW(p.Slip, punkt);
        PorownajZWzorcem(d.Linie, p.Plik);
        for (const std::string& l : d.Linie) {
            // Every framed row fills the frame; the open border is one shorter.
            EXPECT_EQ(IloscZnakow(UsunZnacznikiWydruku(l)), l.starts_with('|') ? 80u : 79u)
                << p.Plik << ": " << l;
        }
        EXPECT_FALSE(d.WedlugKopii);
        const TParametryWydruku par = ParametryWydrukuZdarzenia(d);
        // Vouchers take their own print parameters: fonts 10 and 8 for the two paper sizes, and
        // pitch 12.
        EXPECT_EQ(std::tie(par.FontA4, par.FontA5, par.Pitch), std::make_tuple(10, 8, 12));
    }
    TDanePunktuWydruku punkt;
    // Composed with an empty header, so the question and title below do not depend on the header
    // lines.
    const TDokumentZdarzenia kw = DokumentKPKW(przypadki[1].Slip, punkt);
    // The question carries the slip number 12, the kind, and the month and year of 2024-12-31.
    EXPECT_EQ(kw.Pytanie, "Czy wydrukować pokwitowanie NR: 12 KW/12/2024");
    EXPECT_EQ(kw.Tytul, "Potwierdzenie KW");
    EXPECT_EQ(DokumentKPKW(przypadki[0].Slip, punkt).Tytul, "Potwierdzenie KP");
}
