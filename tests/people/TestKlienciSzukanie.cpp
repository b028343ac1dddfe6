/*
 * Checks the client search SzukajKlientow against a small fixed register and against a large
 * generated one. The fixture's Przygotuj saves four clients through SprawdzDaneKlienta and
 * ZapiszKlienta, so their stored fields and sort keys come from the same code the program uses.
 * Szukaj runs one set of criteria and reduces the result to surnames in the order returned. Each
 * table case starts from a fresh TKryteriaKlienta, so no criterion carries over into the next
 * case. The performance test builds its own database and fills it directly by SQL.
 */
#include "core/Baza.h"
#include "core/Ladowanie.h"
#include "core/Teksty.h"
#include "people/Klienci.h"
#include "tests/support/NowaBaza.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <set>

using namespace kredana;

namespace {

class TestKlienciSzukanie : public testy::TestNowejBazy {
protected:
    // Four clients chosen so each criterion has hits and misses: ABECKA and Ąbel test letter case
    // and Polish letter order, Zięba's street has "Długa" inside rather than at the start, and
    // only ABECKA has the stop flag and a rate of 0.
    void Przygotuj() override {
        Dodaj("Abacki", "Jan", "Długa 1", "Kraków", "ABC123456", "80010112345", "123-456-32-18",
              "Paszport XY12", "+48 600-100-200", "Ewa Lis", "0,5", "stały klient", false);
        Dodaj("ABECKA", "Anna", "Krótka", "Kielce", "ABD654321", "", "", "", "", "", "0", "", true);
        Dodaj("Ąbel", "Jan", "", "", "", "90020254321", "", "", "22 111", "", "", "", false);
        Dodaj("Zięba", "Ola", "Ulica Długa", "Łódź", "", "", "5260250274", "Karta 1", "", "", "", "", false);
    }

    // Fills a panel as the client window would and saves it as a new client. A failing ASSERT
    // returns only from this helper, and the surname streamed after it names the client that
    // failed.
    void Dodaj(const char* n, const char* i, const char* u, const char* m, const char* dowod,
               const char* pesel, const char* nip, const char* inny, const char* tel, const char* upow,
               const char* stawka, const char* komentarz, bool stop) {
        TPanelKlienta p;
        p.Nazwisko = n, p.Imie = i, p.Ulica = u, p.Miasto = m, p.NrDowodu = dowod, p.PESEL = pesel,
        p.NIP = nip;
        p.InnyDokument = inny, p.Telefon = tel, p.Upowazniony = upow, p.Oprocentowanie = stawka;
        p.OprocentowanieOtwarte = true;
        // The comment flag is on when there is text or the stop flag, so ABECKA, with no text,
        // still counts as a client with a comment.
        p.Komentarz = *komentarz != 0 || stop;
        p.KomentarzOpis = komentarz;
        p.NieZawieracUmow = stop;
        TZapisKlienta z;
        // Brak means no field was refused; the checked record z is what gets saved.
        ASSERT_EQ(SprawdzDaneKlienta(p, false, z).Pole, TPoleKlienta::Brak) << n;
        std::int32_t id = 0;
        ASSERT_EQ(ZapiszKlienta(baza, dane, z, true, 0, id, {}, komunikat), 0) << komunikat;
    }

    // EXPECT rather than ASSERT, so the helper can still return a value. The surnames keep the
    // search's order, so each comparison checks the ordering as well as the set.
    std::vector<std::string> Szukaj(const TKryteriaKlienta& k) {
        std::vector<TKlient> wynik;
        EXPECT_EQ(SzukajKlientow(baza, k, wynik, komunikat), 0) << komunikat;
        std::vector<std::string> nazwiska;
        for (const auto& c : wynik) {
            nazwiska.push_back(c.Nazwisko);
        }
        return nazwiska;
    }

    TDaneProgramu dane;
};

using L = std::vector<std::string>;

TEST_F(TestKlienciSzukanie, KazdeKryterium) {
    // Each case holds a label shown on failure, a function setting its criteria, and the surnames
    // expected in order. The full list shows the key order: Abacki comes before ABECKA regardless
    // of case, and Ąbel comes after both, so Ą sorts apart from A and "ab" does not find it. PESEL
    // "%" and "_0" find nothing, so they are not treated as LIKE wildcards.
    struct {
        const char* opis;
        void (*ustaw)(TKryteriaKlienta&);
        L oczekiwane;
    } przypadki[] = {
        {"bez kryteriów: wszyscy po kluczach", [](TKryteriaKlienta&) {},
         L{"Abacki", "ABECKA", "Ąbel", "Zięba"}},
        {"nazwisko od początku, bez wielkości liter", [](TKryteriaKlienta& k) { k.Nazwisko = "ab"; },
         L{"Abacki", "ABECKA"}},
        {"nazwisko nie w środku", [](TKryteriaKlienta& k) { k.Nazwisko = "ba"; }, L{}},
        {"imię", [](TKryteriaKlienta& k) { k.Imie = "ja"; }, L{"Abacki", "Ąbel"}},
        {"ulica od początku", [](TKryteriaKlienta& k) { k.Ulica = "długa"; }, L{"Abacki"}},
        {"miasto", [](TKryteriaKlienta& k) { k.Miasto = "K"; }, L{"Abacki", "ABECKA"}},
        {"dowód pełny ze spacją", [](TKryteriaKlienta& k) { k.NrDowodu = "abc 123456"; }, L{"Abacki"}},
        {"dowód początek", [](TKryteriaKlienta& k) { k.NrDowodu = "AB"; }, L{"Abacki", "ABECKA"}},
        {"PESEL pełny", [](TKryteriaKlienta& k) { k.PESEL = "90020254321"; }, L{"Ąbel"}},
        {"PESEL początek", [](TKryteriaKlienta& k) { k.PESEL = "8001"; }, L{"Abacki"}},
        {"PESEL % nie jest wzorcem", [](TKryteriaKlienta& k) { k.PESEL = "%"; }, L{}},
        {"PESEL _ nie jest wzorcem", [](TKryteriaKlienta& k) { k.PESEL = "_0"; }, L{}},
        {"upoważniony w środku", [](TKryteriaKlienta& k) { k.Upowazniony = "lis"; }, L{"Abacki"}},
        {"komentarz zaznaczony", [](TKryteriaKlienta& k) { k.Komentarz = true; }, L{"Abacki", "ABECKA"}},
        {"komentarz z tekstem",
         [](TKryteriaKlienta& k) {
             // "KLIENT" finds "stały klient" regardless of case. ABECKA, flagged but without text,
             // drops out.
             k.Komentarz = true;
             k.KomentarzOpis = "KLIENT";
         },
         L{"Abacki"}},
        {"NIP z kreskami", [](TKryteriaKlienta& k) { k.NIP = "123-456-32-18"; }, L{"Abacki"}},
        {"NIP początek z kreską", [](TKryteriaKlienta& k) { k.NIP = "526-0"; }, L{"Zięba"}},
        {"inny dokument w środku", [](TKryteriaKlienta& k) { k.InnyDokument = "xy1"; }, L{"Abacki"}},
        {"telefon w środku bez znaków", [](TKryteriaKlienta& k) { k.Telefon = "0-100"; }, L{"Abacki"}},
        {"stawka 0 to kryterium", [](TKryteriaKlienta& k) { k.Oprocentowanie = "0"; }, L{"ABECKA"}},
        {"stawka zła to nie kryterium", [](TKryteriaKlienta& k) { k.Oprocentowanie = "x"; },
         L{"Abacki", "ABECKA", "Ąbel", "Zięba"}},
        {"nie zawierać umów", [](TKryteriaKlienta& k) { k.NieZawieracUmow = true; }, L{"ABECKA"}},
        {"kilka naraz",
         [](TKryteriaKlienta& k) {
             // Criteria combine: "J" finds Abacki and Ąbel, "kra" finds only Kraków, which leaves
             // Abacki.
             k.Imie = "J";
             k.Miasto = "kra";
         },
         L{"Abacki"}},
    };
    // Worked example: the telephone "0-100" loses its dash, and "0100" lies inside 48600100200,
    // the digits of Abacki's number. The NIP "526-0" works the same way against 5260250274. The
    // rate "0" matches only ABECKA because empty rates are not read as 0. "x" is not a number, so
    // it is dropped as a criterion.
    for (const auto& c : przypadki) {
        TKryteriaKlienta k;
        c.ustaw(k);
        EXPECT_EQ(Szukaj(k), c.oczekiwane) << c.opis;
    }
}

// A key match inside a text is checked at letter boundaries: "1" (key "01")
// must not match the halves of two letters' keys ("…10 1…" in "A" "B").
TEST_F(TestKlienciSzukanie, PodciagTylkoNaGranicyZnaku) {
    TKryteriaKlienta k;
    // Only Abacki has an authorised person, "Ewa Lis", which holds no digit, so any hit for "0"
    // could come only from the keys.
    k.Upowazniony = "0";
    EXPECT_EQ(Szukaj(k), L{});
    k.Upowazniony = "s";
    EXPECT_EQ(Szukaj(k), L{"Abacki"});
}

TEST_F(TestKlienciSzukanie, WynikZPolamiKlienta) {
    TKryteriaKlienta k;
    k.Nazwisko = "Abacki";
    std::vector<TKlient> wynik;
    ASSERT_EQ(SzukajKlientow(baza, k, wynik, komunikat), 0);
    ASSERT_EQ(wynik.size(), 1u);
    EXPECT_EQ(wynik[0].Ulica, "Długa 1");
    // The stored rate "0,5" comes back as display text with " %" added, and PESEL2 holds the PESEL
    // as a number.
    EXPECT_EQ(wynik[0].OprocentowanieZa1DzienTekst, "0,5 %");
    EXPECT_EQ(wynik[0].PESEL2, 80010112345);
    EXPECT_TRUE(wynik[0].Komentarz);
    // Once the database is closed, the search returns -2 instead of 0.
    baza.Zamknij();
    EXPECT_EQ(SzukajKlientow(baza, k, wynik, komunikat), -2);
}

// 50,000 clients: the surname prefix goes through the index and the comment
// substring finds its clients. How long each takes is the benchmark's business
// (bench/BenchmarkiKlientow.cpp), not a pass or fail here.
TEST(TestKlienciSzukanieWydajnosc, PiecdziesiatTysiecyPrzezIndeks) {
    testy::TNowaBaza nowa;
    ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
    TBaza& baza = nowa.baza;
    std::string& komunikat = nowa.komunikat;
    {
        // All 50,000 inserts run in one transaction committed by t.Zatwierdz. The rows bypass
        // ZapiszKlienta, so each key column is filled here with KluczSortowania.
        TTransakcja t(baza.Polaczenie);
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Klienci (Nazwisko, Nazwisko00, Imie, Imie00, Komentarz, KomentarzOpis,");
        q.Dodaj("KomentarzOpis00) VALUES (:par_N, :par_N00, 'Jan', :par_I00, :par_K, :par_KO, :par_KO00)");
        const char* sylaby[] = {"ko", "wal", "ski", "no", "wak", "zie", "lin", "ba", "ma", "rek"};
        for (int i = 0; i < 50000; ++i) {
            // The syllables follow the decimal digits of i, lowest first: i = 3210 gives
            // "ko"+"wal"+"ski"+"no". Every i ending in 210 starts with "Kowalski", and below 50000
            // there are 50 of them (210, 1210, …, 49210), which is the count expected from the
            // search.
            std::string n = std::string(sylaby[i % 10]) + sylaby[(i / 10) % 10] + sylaby[(i / 100) % 10] +
                            sylaby[(i / 1000) % 10];
            // Every syllable starts with a lowercase ASCII letter, so subtracting 32 makes that
            // letter uppercase.
            n[0] = static_cast<char>(n[0] - 32);
            // Every seventh client (i = 0, 7, 14, …) is a debtor with its own number; the rest
            // share one text.
            const std::string opis = i % 7 == 0 ? "dłużnik " + std::to_string(i) : "spokojny";
            q.Ustaw(":par_N", n);
            q.Ustaw(":par_N00", KluczSortowania(n));
            q.Ustaw(":par_I00", KluczSortowania("Jan"));
            q.Ustaw(":par_K", 1);
            q.Ustaw(":par_KO", opis);
            q.Ustaw(":par_KO00", KluczSortowania(opis));
            q.Wykonaj();
        }
        t.Zatwierdz();
    }
    // ANALYZE gathers SQLite statistics so the planner knows the real table size when it picks an
    // index.
    baza.Polaczenie.Wykonaj("ANALYZE");
    TKryteriaKlienta k;
    k.Nazwisko = "Kowalski";
    std::vector<TKlient> wynik;
    ASSERT_EQ(SzukajKlientow(baza, k, wynik, komunikat), 0);
    EXPECT_EQ(wynik.size(), 50u);

    // The plan of the prefix condition uses the surname index.
    TZapytanie plan(baza.Polaczenie);
    plan.Dodaj("EXPLAIN QUERY PLAN SELECT ID_Klienta FROM Klienci WHERE ((Nazwisko00>=:par_A AND "
               "Nazwisko00<:par_B)) ORDER BY Nazwisko00 ASC, Imie00 ASC, Ulica00 ASC, Miasto00 ASC");
    plan.Ustaw(":par_A", KluczSortowania("Kow"));
    // ':' follows '9' in ASCII, so with keys made of digits the range from the key of "Kow" up to
    // that key plus ':' holds every key that begins with it.
    plan.Ustaw(":par_B", KluczSortowania("Kow") + ":");
    plan.Otworz();
    EXPECT_NE(plan.Pole("detail").JakoTekst().find("IX_Klienci_Nazwisko00"), std::string::npos)
        << plan.Pole("detail").JakoTekst();
    plan.Zamknij();

    k = TKryteriaKlienta{};
    k.Komentarz = true;
    k.KomentarzOpis = "DŁUŻNIK 7";
    ASSERT_EQ(SzukajKlientow(baza, k, wynik, komunikat), 0);
    // The key of "DŁUŻNIK 7" holds no blank: every debtor whose number starts with 7.
    std::size_t dluznicy = 0;
    // Counts multiples of 7 below 50000 whose decimal form starts with 7: 7, 70, 77, 700 and so
    // on; 14 does not count.
    for (int i = 0; i < 50000; i += 7) {
        dluznicy += std::to_string(i).front() == '7' ? 1 : 0;
    }
    EXPECT_EQ(wynik.size(), dluznicy);
}

} // namespace
