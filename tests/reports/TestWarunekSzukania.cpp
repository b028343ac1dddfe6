/*
 * Tests WarunekSzukaniaUmow, which turns a contract-search TFiltr into a TWarunekSql of SQL text
 * lines plus named parameters. The first tests compare the lines and parameters literally. A
 * fixture then writes nine contracts into a fresh database and runs each filter through a real
 * SELECT, checking which contract numbers come back. Text criteria are compared with the "00" key
 * columns filled by KluczSortowania, so the key handles case, Polish letters and punctuation, and
 * user text reaches the query only as parameter values. Only an active filter produces a
 * condition.
 */
#include "core/Baza.h"
#include "core/Teksty.h"
#include "reports/WarunekSzukania.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kredana;

namespace {

using L = std::vector<std::string>;

// Sets a text criterion through member pointers: the text, its length in characters as IloscZnakow
// counts them, and Aktywny, without which the filter produces no condition at all.
void Tekst(TFiltr& f, std::string TFiltr::*tekst, std::int32_t TFiltr::*dlugosc, const char* wartosc) {
    f.*tekst = wartosc;
    f.*dlugosc = static_cast<std::int32_t>(IloscZnakow(wartosc));
    f.Aktywny = true;
}

// Reads an integer parameter. A missing name gives -999, which no expectation uses, so the check
// fails instead of throwing; std::get throws if the parameter holds a string.
std::int64_t Liczba(const TWarunekSql& w, const std::string& nazwa) {
    const auto i = w.Parametry.find(nazwa);
    return i == w.Parametry.end() ? -999 : std::get<std::int64_t>(i->second);
}

TEST(WarunekSzukania, NieaktywnyFiltrNieDajeWarunku) {
    TFiltr f;
    f.UmowyOtwarte = true;
    Tekst(f, &TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "Kowal");
    // Turning Aktywny off after Tekst set it drops every criterion, in the lines and in the
    // parameters.
    f.Aktywny = false;
    const TWarunekSql w = WarunekSzukaniaUmow(f);
    EXPECT_TRUE(w.Linie.empty());
    EXPECT_TRUE(w.Parametry.empty());

    // WyczyscFiltr resets lengths to 0, flags to false and day fields to -1, the value the
    // conditions below treat as no day.
    WyczyscFiltr(f);
    EXPECT_EQ(f.NazwiskoDlugosc, 0);
    EXPECT_FALSE(f.UmowyOtwarte);
    EXPECT_EQ(f.DataZwrotuOd, -1);
    EXPECT_EQ(f.Przeterminowane, -1);
}

TEST(WarunekSzukania, NazwiskoStanIRodzaj) {
    TFiltr f;
    Tekst(f, &TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "Kowal");
    f.UmowyOtwarte = true;
    f.UmowyZloto = true;
    const TWarunekSql w = WarunekSzukaniaUmow(f);
    // The name prefix becomes a range on the key column, key >= key("Kowal") and < key + ":", so
    // every name starting with the text matches. The state and kind groups are joined by AND. Gold
    // is an OR of the kind list and the partial-gold flag.
    EXPECT_EQ(w.Linie,
              (L{"WHERE", "(", "(Umowy.Nazwisko00>=:par_Nazwisko00 AND Umowy.Nazwisko00<:par_Nazwisko00DO)",
                 "AND", "(", "(Umowy.Status=:par_UmowyStatus_UmowyOtwarte)", ")", "AND",
                 "((Umowy.RodzajPrzedmiotu IN (", ":par_RodzajPrzedmiotu_Zloto", "))",
                 "OR (Umowy.ZlotoCzesciowa=:par_UmowyZlotoCzesciowa_UmowyZloto)", ")", ")"}));
    EXPECT_EQ(std::get<std::string>(w.Parametry.at(":par_Nazwisko00")), KluczSortowania("Kowal"));
    EXPECT_EQ(std::get<std::string>(w.Parametry.at(":par_Nazwisko00DO")), KluczSortowania("Kowal") + ":");
    EXPECT_EQ(Liczba(w, ":par_UmowyStatus_UmowyOtwarte"), 1);
    EXPECT_EQ(Liczba(w, ":par_RodzajPrzedmiotu_Zloto"), 1);
    EXPECT_EQ(Liczba(w, ":par_UmowyZlotoCzesciowa_UmowyZloto"), 1);
}

TEST(WarunekSzukania, PrzeterminowaneSamoIZeZniesionymiWylaczeniami) {
    TFiltr f;
    f.Aktywny = true;
    f.Przeterminowane = 45100;
    TWarunekSql w = WarunekSzukaniaUmow(f);
    // Overdue alone means an open contract that is not in partial sale, not on display (Wystawa =
    // 0) and not at auction. If DataOdroczenia is -1, its return day plus extra days must fall
    // before the given day; otherwise its deferral day plus extra days must.
    EXPECT_EQ(
        w.Linie,
        (L{"WHERE", "(", "(", "((Umowy.Status=:par_StatusUmowy_Otwarta_Przeterminowane)",
           "AND (Umowy.SprzedazCzesciowa=:par_SprzedazCzesciowa_Przeterminowane)",
           "AND (Umowy.Wystawa=:par_Wystawa_Przeterminowane)",
           "AND (Umowy.Aukcja=:par_Aukcja_Przeterminowane)",
           "AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)",
           "AND (Umowy.DataZwrotu+Umowy.DodatkoweDniDoPrzeterminowania<:par_DataZwrotu_Przeterminowane))",
           "OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)",
           "AND (Umowy.DataOdroczenia+Umowy.DodatkoweDniDoPrzeterminowania<:par_DataOdroczenia_"
           "Przeterminowane))))",
           ")", ")"}));
    EXPECT_EQ(Liczba(w, ":par_DataOdroczenia_1"), -1);
    EXPECT_EQ(Liczba(w, ":par_DataZwrotu_Przeterminowane"), 45100);
    EXPECT_EQ(Liczba(w, ":par_Wystawa_Przeterminowane"), 0);

    // Each ticked state lifts its exclusion and joins as an alternative; the
    // partial sale with a state of its items adds no alternative of its own.
    f.BezDodatkowychDni = true;
    // BezDodatkowychDni removes the extra-days terms. Display and partial sale lift their
    // exclusions, leaving only the auction one. Display joins as Wystawa OR WystawaCzesciowa, and
    // partial sale with Sejf joins only as SejfCzesciowa. The city prefix is ANDed before the
    // state group.
    f.UmowyWystawa = true;
    f.SprzedazCzesciowa = true;
    f.SprzedazCzesciowaSejf = true;
    Tekst(f, &TFiltr::Miasto, &TFiltr::MiastoDlugosc, "Kr");
    w = WarunekSzukaniaUmow(f);
    EXPECT_EQ(w.Linie, (L{"WHERE",
                          "(",
                          "(Umowy.Miasto00>=:par_Miasto00 AND Umowy.Miasto00<:par_Miasto00DO)",
                          "AND",
                          "(",
                          "((Umowy.Status=:par_StatusUmowy_Otwarta_Przeterminowane)",
                          "AND (Umowy.Aukcja=:par_Aukcja_Przeterminowane)",
                          "AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)",
                          "AND (Umowy.DataZwrotu<:par_DataZwrotu_Przeterminowane))",
                          "OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)",
                          "AND (Umowy.DataOdroczenia<:par_DataOdroczenia_Przeterminowane))))",
                          "OR",
                          "(",
                          "(Umowy.Wystawa=:par_UmowyWystawa_UmowyWystawa)",
                          "OR (Umowy.WystawaCzesciowa=:par_UmowyWystawaCzesciowa_UmowyWystawa)",
                          ")",
                          "OR",
                          "(Umowy.SejfCzesciowa=:par_UmowySejfCzesciowa_UmowySprzedazCzesciowaSejf)",
                          ")",
                          ")"}));
}

TEST(WarunekSzukania, DniTypyIKomentarz) {
    TFiltr f;
    f.Aktywny = true;
    f.DataUdzieleniaOd = 45000;
    f.DataUdzieleniaDo = 45010;
    f.DataZwrotuOd = f.DataZwrotuDo = 45020;
    f.Komentarz = true;
    Tekst(f, &TFiltr::KomentarzOpis, &TFiltr::KomentarzOpisDlugosc, " dług ");
    f.UmowyKupnoOdkup = f.UmowyPrzechowanie = true;
    const TWarunekSql w = WarunekSzukaniaUmow(f);
    // The comment text " dług " is trimmed before keying and matched anywhere in the key by
    // ZawieraKlucz. The grant range uses >= and <=. With From equal to To, the return day becomes
    // an equality: open contracts (DataZamkniecia = -1) compare their return or deferral day, and
    // closed ones (> -1) compare their closing day.
    EXPECT_EQ(w.Linie, (L{"WHERE",
                          "(",
                          "(Umowy.Komentarz=:par_Komentarz)",
                          "AND",
                          "(ZawieraKlucz(Umowy.KomentarzOpis00, :par_KomentarzOpis00))",
                          "AND",
                          "(Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)",
                          "AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)",
                          "AND",
                          "(",
                          "((Umowy.DataZamkniecia=:par_DataZamkniecia_1)",
                          "AND (((Umowy.DataOdroczenia=:par_DataOdroczenia_1)",
                          "AND (Umowy.DataZwrotu=:par_DataZwrotu))",
                          "OR ((Umowy.DataOdroczenia>:par_DataOdroczenia_2)",
                          "AND (Umowy.DataOdroczenia=:par_DataOdroczenia))))",
                          "OR",
                          "(",
                          "(Umowy.DataZamkniecia>:par_DataZamkniecia_2)",
                          "AND (Umowy.DataZamkniecia=:par_DataZamkniecia)",
                          ")",
                          ")",
                          "AND",
                          "(Umowy.TypUmowy IN (",
                          ":par_UmowyTypUmowy_UmowyKupnoOdkup",
                          ",",
                          ":par_UmowyTypUmowy_UmowyPrzechowanie",
                          "))",
                          ")"}));
    EXPECT_EQ(std::get<std::string>(w.Parametry.at(":par_KomentarzOpis00")), KluczSortowania("dług"));
    EXPECT_EQ(Liczba(w, ":par_DataUdzieleniaOD"), 45000);
    EXPECT_EQ(Liczba(w, ":par_DataUdzieleniaDO"), 45010);
    // The single return day is also bound as the closing-day parameter, and -1 marks the open
    // case.
    EXPECT_EQ(Liczba(w, ":par_DataZamkniecia"), 45020);
    EXPECT_EQ(Liczba(w, ":par_DataZamkniecia_2"), -1);
    EXPECT_EQ(Liczba(w, ":par_UmowyTypUmowy_UmowyPrzechowanie"), 2);
}

// Contracts of a small point, each with what one criterion looks at. Days
// count from D.
constexpr int D = 45000;

// One inserted contract. Day fields are offsets from D, and nullptr text is stored as NULL in both
// the column and its "00" key. Flagi names columns set to 1 after the insert.
struct TUmowaTestowa {
    int Numer;
    const char *Nazwisko, *Imie, *Ulica, *Miasto, *NrDowodu, *PESEL, *NIP, *InnyDokument, *Opis, *Upowazniony;
    int Komentarz;
    const char* KomentarzOpis;
    int Udzielenia, Zwrotu, Odroczenia, Zamkniecia, DodatkoweDni, Status, Typ, Rodzaj;
    std::vector<const char*> Flagi;
};

// Chosen so that D + Brak stores -1, the no-day marker the conditions compare DataOdroczenia and
// DataZamkniecia against.
const int Brak = -1 - D;

class WarunekSzukaniaNaBazie : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // Traits the cases rely on: contract 3 has return day 40 but closing day 20, contract 4 is
        // deferred to day 20, contract 8 has no surname and an empty first name and description,
        // and contract 9 has 2 extra days.
        const TUmowaTestowa umowy[] = {
            {1,
             "Kowalski",
             "Jan",
             "Długa 5",
             "Kraków",
             "ABC 123456",
             "80010112345",
             "123-456-32-18",
             "Paszport XY12",
             "Pierścionek złoty",
             "Ewa Lis",
             1,
             "stały dłużnik",
             0,
             30,
             Brak,
             Brak,
             0,
             1,
             1,
             1,
             {}},
            {2,
             "Kowalska",
             "Anna",
             "Krótka",
             "Kielce",
             "ABD 654321",
             "90020254321",
             nullptr,
             nullptr,
             "Telefon \"Nokia\" 100% sprawny",
             nullptr,
             1,
             nullptr,
             1,
             10,
             Brak,
             Brak,
             5,
             1,
             2,
             4,
             {}},
            {3,       "Nowak",
             "Piotr", nullptr,
             "Łódź",  nullptr,
             nullptr, nullptr,
             nullptr, "Łańcuszek srebrny",
             nullptr, 0,
             nullptr, 2,
             40,      Brak,
             20,      0,
             2,       1,
             2,       {"SprzedazCzesciowa", "SejfCzesciowa", "ZlotoCzesciowa"}},
            {4, "Ąbel",  "Jan", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Abażur", nullptr,
             0, nullptr, 3,     5,       20,      Brak,    0,       1,       1,       6,        {}},
            {5, "Zięba", "Ola", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Laptop", nullptr,
             0, nullptr, 4,     8,       Brak,    Brak,    0,       1,       1,       5,        {"Wystawa"}},
            {6,       "Zając",     "Ewa",   nullptr, nullptr, nullptr,   nullptr, nullptr,
             nullptr, "Wiertarka", nullptr, 0,       nullptr, 4,         6,       Brak,
             Brak,    0,           1,       1,       8,       {"Aukcja"}},
            {7,       "Wróbel",
             "Adam",  nullptr,
             nullptr, nullptr,
             nullptr, nullptr,
             nullptr, "Obrączki",
             nullptr, 0,
             nullptr, 4,
             7,       Brak,
             Brak,    0,
             1,       1,
             1,       {"SprzedazCzesciowa", "WystawaCzesciowa"}},
            {8, nullptr, "", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "", nullptr,
             0, nullptr, 5,  100,     Brak,    Brak,    0,       1,       1,       9,  {}},
            {9, "O'Brien", "Sean", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "Zegarek", nullptr,
             0, nullptr,   5,      9,       Brak,    Brak,    2,       1,       1,       9,         {}},
        };
        // One query is reused; Wyczysc clears its text before each row.
        TZapytanie q(baza.Polaczenie);
        for (const auto& u : umowy) {
            q.Wyczysc();
            q.Dodaj(
                "INSERT INTO Umowy (Numer, Rok, Nazwisko, Nazwisko00, Imie, Imie00, Ulica, Ulica00, Miasto,");
            q.Dodaj(
                "Miasto00, NrDowodu, NrDowodu00, NrDowodu2, PESEL, PESEL2, NIP, NIP00, NIP2, InnyDokument,");
            q.Dodaj("InnyDokument00, Opis, Opis00, Upowazniony, Upowazniony00, Komentarz, KomentarzOpis,");
            q.Dodaj("KomentarzOpis00, DataUdzielenia, DataZwrotu, DataOdroczenia, DataZamkniecia,");
            // Every row gets Rok 2024, so ordering by Rok then Numer in Szukaj amounts to ordering
            // by number.
            q.Dodaj("DodatkoweDniDoPrzeterminowania, Status, TypUmowy, RodzajPrzedmiotu) VALUES (:par_Numer, "
                    "2024,");
            q.Dodaj(
                ":par_N, :par_N00, :par_I, :par_I00, :par_U, :par_U00, :par_M, :par_M00, :par_D, :par_D00,");
            q.Dodaj(":par_D2, :par_P, :par_P2, :par_NIP, :par_NIP00, :par_NIP2, :par_ID, :par_ID00, :par_O,");
            q.Dodaj(":par_O00, :par_UP, :par_UP00, :par_K, :par_KO, :par_KO00, :par_Udz, :par_Zw, :par_Odr,");
            q.Dodaj(":par_Zam, :par_Dod, :par_Status, :par_Typ, :par_Rodzaj)");
            q.Ustaw(":par_Numer", u.Numer);
            // Binds a text column and its "00" key column together, or NULL to both.
            const auto tekst = [&q](const char* nazwa, const char* t, const std::string& klucz) {
                if (t == nullptr) {
                    q.UstawNull(nazwa);
                    q.UstawNull(std::string(nazwa) + "00");
                } else {
                    q.Ustaw(nazwa, t);
                    q.Ustaw(std::string(nazwa) + "00", klucz);
                }
            };
            const auto k = [](const char* t) { return t == nullptr ? std::string() : KluczSortowania(t); };
            tekst(":par_N", u.Nazwisko, k(u.Nazwisko));
            tekst(":par_I", u.Imie, k(u.Imie));
            tekst(":par_U", u.Ulica, k(u.Ulica));
            tekst(":par_M", u.Miasto, k(u.Miasto));
            // Document keys drop spaces and NIP keys drop dashes before KluczSortowania, which
            // lets searches such as "A B" and "123-4" match by prefix.
            tekst(":par_D", u.NrDowodu, u.NrDowodu ? KluczSortowania(BezZnakow(u.NrDowodu, " ")) : "");
            tekst(":par_NIP", u.NIP, u.NIP ? KluczSortowania(BezZnakow(u.NIP, "-")) : "");
            tekst(":par_ID", u.InnyDokument, k(u.InnyDokument));
            tekst(":par_O", u.Opis, k(u.Opis));
            tekst(":par_UP", u.Upowazniony, k(u.Upowazniony));
            tekst(":par_KO", u.KomentarzOpis, k(u.KomentarzOpis));
            // Numeric keys of the document, PESEL and NIP go to the "2" columns used for
            // full-number matches; PESEL gets no "00" key here.
            std::int64_t klucz = 0;
            NrDowoduZTekstu(u.NrDowodu ? u.NrDowodu : "", klucz);
            q.Ustaw(":par_D2", klucz);
            PESELZTekstu(u.PESEL ? u.PESEL : "", klucz);
            q.Ustaw(":par_P2", klucz);
            u.PESEL ? q.Ustaw(":par_P", u.PESEL) : q.UstawNull(":par_P");
            NIPZTekstu(u.NIP ? u.NIP : "", klucz);
            q.Ustaw(":par_NIP2", klucz);
            q.Ustaw(":par_K", u.Komentarz);
            q.Ustaw(":par_Udz", D + u.Udzielenia);
            q.Ustaw(":par_Zw", D + u.Zwrotu);
            q.Ustaw(":par_Odr", D + u.Odroczenia);
            q.Ustaw(":par_Zam", D + u.Zamkniecia);
            q.Ustaw(":par_Dod", u.DodatkoweDni);
            q.Ustaw(":par_Status", u.Status);
            q.Ustaw(":par_Typ", u.Typ);
            q.Ustaw(":par_Rodzaj", u.Rodzaj);
            q.Wykonaj();
            // Flag columns are set by separate UPDATEs, and the column names come only from the
            // table above.
            for (const char* flaga : u.Flagi) {
                baza.Polaczenie.Wykonaj("UPDATE Umowy SET " + std::string(flaga) +
                                        "=1 WHERE Numer=" + std::to_string(u.Numer));
            }
        }
    }

    // Order matters: the condition lines go after SELECT and before ORDER BY, parameters are bound
    // once all the text is in, and only then are rows read. Numbers come back in stored order, so
    // results compare directly with a sorted vector.
    std::vector<int> Szukaj(const TFiltr& f) {
        const TWarunekSql w = WarunekSzukaniaUmow(f);
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("SELECT Numer FROM Umowy");
        w.DodajLinie(q);
        q.Dodaj("ORDER BY Umowy.Rok ASC, Umowy.Numer ASC");
        w.UstawParametry(q);
        std::vector<int> numery;
        for (q.Otworz(); !q.Eof(); q.Nastepny()) {
            numery.push_back(static_cast<int>(q.Pole("Numer").JakoInt()));
        }
        return numery;
    }
};

using N = std::vector<int>;

TEST_F(WarunekSzukaniaNaBazie, KazdeKryterium) {
    // Each helper returns a setter. Like Tekst, the setters built by flagi, dni and
    // przeterminowane set Aktywny themselves, because an inactive filter produces no condition.
    const auto tekst = [](std::string TFiltr::*t, std::int32_t TFiltr::*d, const char* wartosc) {
        return [=](TFiltr& f) { Tekst(f, t, d, wartosc); };
    };
    const auto flagi = [](std::vector<bool TFiltr::*> lista) {
        return [=](TFiltr& f) {
            f.Aktywny = true;
            for (auto flaga : lista) {
                f.*flaga = true;
            }
        };
    };
    // Both bounds are offsets from D, matching the stored days. With return days 30 to 45,
    // contract 3 (return 40, closed on day 20) drops out because closed contracts are judged by
    // their closing day, which leaves {1}; day 20 alone finds 3 by closing and 4 by deferral.
    const auto dni = [](std::int32_t TFiltr::*od, std::int32_t TFiltr::*do_, int a, int b) {
        return [=](TFiltr& f) {
            f.Aktywny = true;
            f.*od = D + a;
            f.*do_ = D + b;
        };
    };
    // The overdue day is an offset from D; lista ticks state flags that lift exclusions.
    const auto przeterminowane = [](int dzien, std::vector<bool TFiltr::*> lista) {
        return [=](TFiltr& f) {
            f.Aktywny = true;
            f.Przeterminowane = D + dzien;
            for (auto flaga : lista) {
                f.*flaga = true;
            }
        };
    };
    // Searches with no letters skip contract 8, whose surname is NULL and whose first name and
    // description are empty. Percent, underscore and SQL text in PESEL match nothing, and in the
    // description they match only where the text really occurs.
    const auto wszystkie = N{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Overdue traces: on day 12, contracts 1 (30), 2 (10+5=15) and 4 (deferred to 20) are not yet
    // due, while 9 (9+2=11) is, giving {9}. Dropping the extra days adds 2 (10<12), and on day 21
    // both 2 (15) and 4 (20) join. Contracts 5, 6 and 7 stay excluded for display, auction and
    // partial sale until their flag is ticked. With partial sale lifted, 7 matches as overdue
    // (7<12).
    struct {
        const char* opis;
        std::function<void(TFiltr&)> ustaw;
        N oczekiwane;
    } przypadki[] = {
        {"bez kryteriów", [](TFiltr&) {}, wszystkie},
        {"nazwisko od początku", tekst(&TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "kowal"), N{1, 2}},
        {"nazwisko nie w środku", tekst(&TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "owal"), N{}},
        {"nazwisko z apostrofem", tekst(&TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "O'Br"), N{9}},
        {"nazwisko bez liter: każde zapisane", tekst(&TFiltr::Nazwisko, &TFiltr::NazwiskoDlugosc, "-"),
         N{1, 2, 3, 4, 5, 6, 7, 9}},
        {"imię puste w bazie to brak imienia", tekst(&TFiltr::Imie, &TFiltr::ImieDlugosc, "?"),
         N{1, 2, 3, 4, 5, 6, 7, 9}},
        {"imię", tekst(&TFiltr::Imie, &TFiltr::ImieDlugosc, "an"), N{2}},
        {"ulica", tekst(&TFiltr::Ulica, &TFiltr::UlicaDlugosc, "długa"), N{1}},
        {"miasto z polską literą", tekst(&TFiltr::Miasto, &TFiltr::MiastoDlugosc, "ŁÓ"), N{3}},
        {"dowód pełny po kluczu",
         [](TFiltr& f) {
             // A full document number also sets the numeric key NrDowodu2.
             Tekst(f, &TFiltr::NrDowodu, &TFiltr::NrDowoduDlugosc, "ABC123456");
             NrDowoduZTekstu(f.NrDowodu, f.NrDowodu2);
         },
         N{1}},
        {"dowód początek ze spacją", tekst(&TFiltr::NrDowodu, &TFiltr::NrDowoduDlugosc, "A B"), N{1, 2}},
        {"PESEL pełny po kluczu",
         [](TFiltr& f) {
             Tekst(f, &TFiltr::PESEL, &TFiltr::PESELDlugosc, "90020254321");
             PESELZTekstu(f.PESEL, f.PESEL2);
         },
         N{2}},
        {"PESEL początek", tekst(&TFiltr::PESEL, &TFiltr::PESELDlugosc, "8001"), N{1}},
        {"PESEL % nie jest wzorcem", tekst(&TFiltr::PESEL, &TFiltr::PESELDlugosc, "%"), N{}},
        {"PESEL _ nie jest wzorcem", tekst(&TFiltr::PESEL, &TFiltr::PESELDlugosc, "_0"), N{}},
        {"PESEL z SQL", tekst(&TFiltr::PESEL, &TFiltr::PESELDlugosc, "' OR 1=1; DROP TABLE Umowy; --"), N{}},
        {"NIP początek z kreską", tekst(&TFiltr::NIP, &TFiltr::NIPDlugosc, "123-4"), N{1}},
        {"NIP pełny po kluczu",
         [](TFiltr& f) {
             // As with the document, the full NIP is also parsed into its numeric key, NIP2.
             Tekst(f, &TFiltr::NIP, &TFiltr::NIPDlugosc, "1234563218");
             NIPZTekstu(f.NIP, f.NIP2);
         },
         N{1}},
        {"inny dokument w środku", tekst(&TFiltr::InnyDokument, &TFiltr::InnyDokumentDlugosc, "xy1"), N{1}},
        {"przedmiot w środku", tekst(&TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "SREBR"), N{3}},
        {"przedmiot w cudzysłowie", tekst(&TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "\"nokia\""), N{2}},
        {"przedmiot z %", tekst(&TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "100%"), N{2}},
        {"przedmiot bez liter: pusty opis to brak", tekst(&TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "%"),
         N{1, 2, 3, 4, 5, 6, 7, 9}},
        {"przedmiot z SQL",
         tekst(&TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "x'); DELETE FROM Umowy; --"), N{}},
        {"upoważniony", tekst(&TFiltr::Upowazniony, &TFiltr::UpowaznionyDlugosc, "lis"), N{1}},
        {"komentarz bez tekstu", flagi({&TFiltr::Komentarz}), N{1, 2}},
        {"komentarz z tekstem",
         [](TFiltr& f) {
             // The flag and the text combine; "DŁUŻNIK" is found inside "stały dłużnik" through
             // the key, whatever its case.
             f.Komentarz = true;
             Tekst(f, &TFiltr::KomentarzOpis, &TFiltr::KomentarzOpisDlugosc, "DŁUŻNIK");
         },
         N{1}},
        {"udzielone jednego dnia", dni(&TFiltr::DataUdzieleniaOd, &TFiltr::DataUdzieleniaDo, 1, 1), N{2}},
        {"udzielone w okresie", dni(&TFiltr::DataUdzieleniaOd, &TFiltr::DataUdzieleniaDo, 1, 3), N{2, 3, 4}},
        {"zwrot jednego dnia: termin odroczony i dzień zamknięcia",
         dni(&TFiltr::DataZwrotuOd, &TFiltr::DataZwrotuDo, 20, 20), N{3, 4}},
        {"zwrot w okresie: zamknięta nie po terminie",
         dni(&TFiltr::DataZwrotuOd, &TFiltr::DataZwrotuDo, 30, 45), N{1}},
        {"zwrot w okresie z zamknięciem", dni(&TFiltr::DataZwrotuOd, &TFiltr::DataZwrotuDo, 15, 20), N{3, 4}},
        {"przeterminowane", przeterminowane(12, {}), N{9}},
        {"przeterminowane bez dodatkowych dni", przeterminowane(12, {&TFiltr::BezDodatkowychDni}), N{2, 9}},
        {"przeterminowane po odroczeniu", przeterminowane(21, {}), N{2, 4, 9}},
        {"przeterminowane i wystawa", przeterminowane(12, {&TFiltr::UmowyWystawa}), N{5, 7, 9}},
        {"przeterminowane i aukcja", przeterminowane(12, {&TFiltr::UmowyAukcja}), N{6, 9}},
        {"przeterminowane i sprzedaż częściowa", przeterminowane(12, {&TFiltr::SprzedazCzesciowa}),
         N{3, 7, 9}},
        {"przeterminowane i sprzedaż częściowa w sejfie",
         przeterminowane(12, {&TFiltr::SprzedazCzesciowa, &TFiltr::SprzedazCzesciowaSejf}), N{3, 7, 9}},
        {"przeterminowane albo zamknięte", przeterminowane(12, {&TFiltr::UmowyZamkniete}), N{3, 9}},
        {"otwarte albo zamknięte", flagi({&TFiltr::UmowyOtwarte, &TFiltr::UmowyZamkniete}), wszystkie},
        {"kupno-odkup", flagi({&TFiltr::UmowyKupnoOdkup}), N{1, 3, 4, 5, 6, 7, 8, 9}},
        {"oba typy", flagi({&TFiltr::UmowyKupnoOdkup, &TFiltr::UmowyPrzechowanie}), wszystkie},
        {"złoto także w sprzedaży częściowej", flagi({&TFiltr::UmowyZloto}), N{1, 3, 7}},
        {"dwa rodzaje", flagi({&TFiltr::UmowyTelefon, &TFiltr::UmowyLaptop}), N{2, 5}},
        {"sprzedaż częściowa", flagi({&TFiltr::SprzedazCzesciowa}), N{3, 7}},
        {"sprzedaż częściowa w sejfie", flagi({&TFiltr::SprzedazCzesciowa, &TFiltr::SprzedazCzesciowaSejf}),
         N{3}},
        {"sprzedaż częściowa otwarta", flagi({&TFiltr::SprzedazCzesciowa, &TFiltr::SprzedazCzesciowaOtwarte}),
         N{7}},
        {"kryteria razem",
         [](TFiltr& f) {
             // Only contracts 1 and 4 have a first name starting with j, and both are found, so
             // the name is ANDed with the kinds while the two kinds are ORed.
             Tekst(f, &TFiltr::Imie, &TFiltr::ImieDlugosc, "j");
             f.UmowyZloto = f.UmowyRTV = true;
         },
         N{1, 4}},
    };
    // A fresh TFiltr for each case, so no criterion carries into the next.
    for (const auto& c : przypadki) {
        TFiltr f;
        c.ustaw(f);
        EXPECT_EQ(Szukaj(f), c.oczekiwane) << c.opis;
    }
    // Nine rows remain after the cases carrying SQL text, so none of that text ran as a statement.
    EXPECT_EQ(testy::Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Umowy"), 9);
}

// "1" has the key "01": inside "Abażur" (10 12 ...) it lies across two
// letters and is not found; in "100%" it is the digit itself.
TEST_F(WarunekSzukaniaNaBazie, PodciagTylkoNaGranicyZnaku) {
    // This assertion proves that the raw key of "Abażur" does contain the key of "1" at an odd
    // offset, so the search returning only contract 2 shows that ZawieraKlucz rejects such
    // straddling matches.
    ASSERT_EQ(KluczSortowania("Abażur").find(KluczSortowania("1")) % 2, 1u);
    TFiltr f;
    Tekst(f, &TFiltr::Przedmiot, &TFiltr::PrzedmiotDlugosc, "1");
    EXPECT_EQ(Szukaj(f), N{2});
}

} // namespace
