/*
 * Brings a database file from an older stored version up to the program's version, and converts
 * passwords still in the older scrambled form. AktualizujBazeDanych reads the version in one
 * operation. SciezkaAktualizacji then gives a fixed list of steps for that version, and
 * WykonajKrok runs each step in order inside a single write operation, followed by the password
 * conversion. Every step shares the same TZapytanie and rebuilds its text with Polecenie before
 * binding parameters and running it. The view and the version number always come last in a list.
 */
#include "core/AktualizacjaBazy.h"
#include "core/KomunikatyBazy.h"
#include "core/StartBazy.h"

#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Schemat.h"
#include "core/SprawdzenieBazy.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <vector>

namespace kredana {

namespace {

// Both operations in AktualizujBazeDanych pass this as their Funkcja.
constexpr std::string_view kTag = "TKredanaMainForm.AktualizujBazeDanych 1";

// Stored codes of the event kinds the upgrade touches.
enum Rodzaj : int {
    // These numbers must match the codes stored in Zdarzenia.RodzajZdarzenia. The steps bind them
    // as parameters, so changing one changes which rows every step that names it touches.
    Odbior = 2,
    SprzedazVATMarza = 5,
    SprzedazVATMarzaCzesciowa = 6,
    Konfiskata = 7,
    KonfiskataCzesciowa = 8,
    CofniecieKonfiskaty = 9,
    CofniecieKonfiskatyCzesciowa = 10,
    Strata = 11,
    StrataCzesciowa = 12,
    CofniecieStraty = 13,
    CofniecieStratyCzesciowa = 14,
    PrzewlaszczenieZamkniete = 15,
    PrzewlaszczenieZamknieteCzesciowa = 16,
    CofnieciePrzewlaszczeniaZamkniete = 17,
    CofnieciePrzewlaszczeniaZamknieteCzesciowa = 18,
    Zwrot = 19,
    ZwrotCzesciowa = 20,
};

// The steps; each older version runs its own list of them, straight to the
// program's version.
enum class Krok {
    Widok,                 // the view created anew
    Wersja,                // the program's version stored
    PrzedmiotOdbiorow,     // item data of redemptions from their contracts
    PrzedmiotZamkniec,     // item kind and mass of whole-contract closings
    KolumnyZdarzen204,     // event columns missing in 204
    KolumnyZdarzen203,     // event columns missing in 203 and older
    PowiazaniaPrzedmiotow, // item sales linked to their returns and undos
    PrzedmiotPozycji,      // item kind and mass of item events from their items
    Faktury,               // invoice tables in the current layout
    FlagiUmow,             // contract flags missing in 203 and older
    Potwierdzenia,         // the deferral confirmation print setting
    KwotyOdebranych,       // redeemed amounts of the cash book recomputed
    InneDokumenty201,      // other-document texts cleared, clients' ANSI copy added
    Kolumny200,            // settings and contract columns missing in 200
    InneDokumenty200,      // other-document columns missing in 200
};

// Returns nullptr for any version outside 200–207, and the caller reports that as a read error.
// The lists are static, so the returned pointer stays valid after the call. Within a list, the
// steps that add columns come before the steps that fill them: in z204, KolumnyZdarzen204 adds
// RodzajPrzedmiotu and Masa before PrzedmiotOdbiorow writes them. Widok and Wersja end every list,
// so the view is built over the final columns and the version is stored only after everything else
// has run.
const std::vector<Krok>* SciezkaAktualizacji(std::int64_t wersja) {
    using enum Krok;
    static const std::vector<Krok> z206{Widok, Wersja};
    static const std::vector<Krok> z205{PrzedmiotOdbiorow, Widok, Wersja};
    // This is the only list that links item sales to their undos and fills item events from
    // SprzedazCzesciowa. The older lists instead add ID_SprzedazCzesciowa and DataSprzedazy
    // through KolumnyZdarzen203.
    static const std::vector<Krok> z204{KolumnyZdarzen204,
                                        PrzedmiotOdbiorow,
                                        PrzedmiotZamkniec,
                                        PowiazaniaPrzedmiotow,
                                        PrzedmiotPozycji,
                                        Faktury,
                                        Widok,
                                        Wersja};
    static const std::vector<Krok> z203{
        FlagiUmow, Potwierdzenia, KolumnyZdarzen203, PrzedmiotOdbiorow, PrzedmiotZamkniec, Faktury,
        Widok,     Wersja};
    static const std::vector<Krok> z202{
        KwotyOdebranych, FlagiUmow, Potwierdzenia, KolumnyZdarzen203, PrzedmiotOdbiorow, PrzedmiotZamkniec,
        Faktury,         Widok,     Wersja};
    static const std::vector<Krok> z201{
        InneDokumenty201,  KwotyOdebranych,   FlagiUmow, Potwierdzenia, KolumnyZdarzen203,
        PrzedmiotOdbiorow, PrzedmiotZamkniec, Faktury,   Widok,         Wersja};
    static const std::vector<Krok> z200{
        Kolumny200,        InneDokumenty200,  KwotyOdebranych, FlagiUmow, Potwierdzenia, KolumnyZdarzen203,
        PrzedmiotOdbiorow, PrzedmiotZamkniec, Faktury,         Widok,     Wersja};
    switch (wersja) {
    case 207:
    // A stored 207 takes the same short path as 206: the view is rebuilt and the version is
    // stored.
    case 206:
        return &z206;
    case 205:
        return &z205;
    case 204:
        return &z204;
    case 203:
        return &z203;
    case 202:
        return &z202;
    case 201:
        return &z201;
    case 200:
        return &z200;
    default:
        return nullptr;
    }
}

// Clears the query text and appends each line. It returns the same query so the caller can bind
// parameters next or call Wykonaj at once. Each step starts this way, so no text from the previous
// command carries over.
TZapytanie& Polecenie(TZapytanie& z, std::initializer_list<std::string_view> linie) {
    z.Wyczysc();
    for (std::string_view linia : linie) {
        z.Dodaj(linia);
    }
    return z;
}

// Runs a one-line command that binds no parameters.
void Wykonaj(TZapytanie& z, std::string_view linia) {
    Polecenie(z, {linia}).Wykonaj();
}

// Runs a prebuilt list of lines, such as the creation text of the view or of a table.
void Wykonaj(TZapytanie& z, const std::vector<std::string>& linie) {
    z.Wyczysc();
    for (const auto& linia : linie) {
        z.Dodaj(linia);
    }
    z.Wykonaj();
}

// "(Zdarzenia.RodzajZdarzenia IN (" with one bound parameter per code.
void DodajRodzaje(TZapytanie& z, std::string_view poczatek, std::initializer_list<int> kody) {
    z.Dodaj(poczatek);
    // Example: kody {2,5,7} appends ":par_RodzajZdarzenia1,", ":par_RodzajZdarzenia2," and
    // ":par_RodzajZdarzenia3", binding 2, 5 and 7 in turn; the comma is left off the last name.
    // The closing "))" ends the IN list and the group opened in poczatek, and callers close any
    // outer parenthesis themselves. Names restart at 1 on each call, so one command can call this
    // only once.
    int i = 0;
    for (int kod : kody) {
        ++i;
        const std::string nazwa = ":par_RodzajZdarzenia" + std::to_string(i);
        z.Dodaj(nazwa + (i < static_cast<int>(kody.size()) ? "," : ""));
        z.Ustaw(nazwa, kod);
    }
    z.Dodaj("))");
}

// Dropping and recreating ZdarzeniaUmowy lets the view take in the columns added by earlier steps
// in the same list.
void OdtworzWidok(TZapytanie& z) {
    Wykonaj(z, "DROP VIEW ZdarzeniaUmowy");
    Wykonaj(z, LinieWidokuZdarzeniaUmowy());
}

// The UPDATE has no WHERE, so every row of MAINSQLSETTINGS gets the encoded version text in SET2.
void ZapiszWersje(TZapytanie& z) {
    Polecenie(z, {"UPDATE MAINSQLSETTINGS SET", "SET2=:par_SET2"});
    z.Ustaw(":par_SET2", ZakodujDoBazy(kWersjaBazyDanychTekst));
    z.Wykonaj();
}

// An event whose contract is gone keeps its own values: the sub-select would
// give NULL to a NOT NULL column and stop the whole upgrade.
constexpr std::string_view kJestUmowa =
    "AND EXISTS (SELECT 1 FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy))";

// Copies item kind, mass and description from the owning contract onto each redemption event. For
// 204 and older this runs after the Zdarzenia column step has added RodzajPrzedmiotu and Masa. For
// 205 those columns already exist and only their values are filled.
void PrzedmiotOdbiorow(TZapytanie& z) {
    Polecenie(
        z,
        {"UPDATE Zdarzenia SET",
         "RodzajPrzedmiotu=(SELECT RodzajPrzedmiotu FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy)),",
         "Masa=(SELECT Masa FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy)),",
         "Opis=(SELECT Opis FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy))", "WHERE", "(",
         "(RodzajZdarzenia=:par_RodzajZdarzenia_Odbior)", kJestUmowa, ")"});
    z.Ustaw(":par_RodzajZdarzenia_Odbior", static_cast<int>(Odbior));
    z.Wykonaj();
}

// Like PrzedmiotOdbiorow, but for the whole-contract closing kinds, and it copies kind and mass
// only, not the description. The "(" opened in the line list and closed after kJestUmowa keeps the
// IN test and the EXISTS test under one WHERE.
void PrzedmiotZamkniec(TZapytanie& z) {
    Polecenie(
        z,
        {"UPDATE Zdarzenia SET",
         "RodzajPrzedmiotu=(SELECT RodzajPrzedmiotu FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy)),",
         "Masa=(SELECT Masa FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy))", "WHERE", "("});
    DodajRodzaje(z, "(Zdarzenia.RodzajZdarzenia IN (",
                 {SprzedazVATMarza, Konfiskata, CofniecieKonfiskaty, PrzewlaszczenieZamkniete,
                  CofnieciePrzewlaszczeniaZamkniete, Strata, CofniecieStraty, Zwrot});
    z.Dodaj(kJestUmowa);
    z.Dodaj(")");
    z.Wykonaj();
}

// SQLite adds one column per ALTER TABLE, so each column gets its own command. A NOT NULL column
// needs its DEFAULT so that existing rows get a value.
void DodajKolumny(TZapytanie& z, std::string_view tabela, std::initializer_list<std::string_view> kolumny) {
    for (std::string_view kolumna : kolumny) {
        Wykonaj(z, "ALTER TABLE " + std::string(tabela) + " ADD COLUMN " + std::string(kolumna));
    }
}

// A 204 file already has ID_SprzedazCzesciowa and DataSprzedazy, so only three columns are added
// here. Files of 203 and older get all five through KolumnyZdarzen203. Masa starts at -1 on every
// existing row.
void KolumnyZdarzen204(TZapytanie& z) {
    DodajKolumny(z, "Zdarzenia",
                 {"ID_Zdarzenia2 INTEGER NOT NULL DEFAULT 0", "RodzajPrzedmiotu INTEGER NOT NULL DEFAULT 0",
                  "Masa BIGINT NOT NULL DEFAULT -1"});
}

void KolumnyZdarzen203(TZapytanie& z) {
    DodajKolumny(z, "Zdarzenia",
                 {"ID_Zdarzenia2 INTEGER NOT NULL DEFAULT 0",
                  "ID_SprzedazCzesciowa INTEGER NOT NULL DEFAULT 0",
                  "DataSprzedazy INTEGER NOT NULL DEFAULT 0", "RodzajPrzedmiotu INTEGER NOT NULL DEFAULT 0",
                  "Masa BIGINT NOT NULL DEFAULT -1"});
}

// Writes into each partial sale event's ID_Zdarzenia2 the event that reversed it. The first pass
// reads every partial return or undo with a positive ID_SprzedazCzesciowa, in ascending event
// order. The second pass updates the sale events that share that ID_SprzedazCzesciowa. Example:
// returns 40 and 55 on item 9 first set 40 and then 55.
void PowiazaniaPrzedmiotow(TZapytanie& z) {
    struct TCofniecie {
        std::int64_t IdZdarzenia;
        std::int64_t IdSprzedazCzesciowa;
    };
    std::vector<TCofniecie> cofniecia;
    Polecenie(z, {"SELECT", "ID_Zdarzenia,", "ID_SprzedazCzesciowa", "FROM Zdarzenia", "WHERE", "(",
                  "(ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa)", "AND"});
    DodajRodzaje(z, "(RodzajZdarzenia IN (",
                 {ZwrotCzesciowa, CofniecieKonfiskatyCzesciowa, CofnieciePrzewlaszczeniaZamknieteCzesciowa,
                  CofniecieStratyCzesciowa});
    z.Dodaj(")");
    z.Dodaj("ORDER BY ID_Zdarzenia ASC");
    z.Ustaw(":par_ID_SprzedazCzesciowa", 0);
    // All rows are read into a vector and the result is closed first, because each update below
    // rebuilds the same TZapytanie.
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        cofniecia.push_back({z.Pole("ID_Zdarzenia").JakoInt(), z.Pole("ID_SprzedazCzesciowa").JakoInt()});
    }
    z.Zamknij();
    // When an item was returned or undone more than once, the last one stays.
    for (const auto& c : cofniecia) {
        Polecenie(z, {"UPDATE Zdarzenia SET", "ID_Zdarzenia2=:par_ID_Zdarzenia2", "WHERE", "(",
                      "(ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa0)",
                      "AND (ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)", "AND"});
        DodajRodzaje(z, "(RodzajZdarzenia IN (",
                     {SprzedazVATMarzaCzesciowa, KonfiskataCzesciowa, PrzewlaszczenieZamknieteCzesciowa,
                      StrataCzesciowa});
        z.Dodaj(")");
        z.Ustaw(":par_ID_Zdarzenia2", c.IdZdarzenia);
        z.Ustaw(":par_ID_SprzedazCzesciowa0", 0);
        z.Ustaw(":par_ID_SprzedazCzesciowa", c.IdSprzedazCzesciowa);
        z.Wykonaj();
    }
}

// Fills item kind and mass on every partial event from its SprzedazCzesciowa row. The > 0 test
// skips events that name no item, and the EXISTS test leaves events whose item row is gone with
// their own values, so the sub-select never writes NULL into a NOT NULL column.
void PrzedmiotPozycji(TZapytanie& z) {
    Polecenie(z, {"UPDATE Zdarzenia SET",
                  "RodzajPrzedmiotu=(SELECT RodzajPrzedmiotu FROM SprzedazCzesciowa WHERE "
                  "(SprzedazCzesciowa.ID_SprzedazCzesciowa=Zdarzenia.ID_SprzedazCzesciowa)),",
                  "Masa=(SELECT Masa FROM SprzedazCzesciowa WHERE "
                  "(SprzedazCzesciowa.ID_SprzedazCzesciowa=Zdarzenia.ID_SprzedazCzesciowa))",
                  "WHERE", "(", "(ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa)", "AND"});
    DodajRodzaje(z, "(RodzajZdarzenia IN (",
                 {SprzedazVATMarzaCzesciowa, KonfiskataCzesciowa, CofniecieKonfiskatyCzesciowa,
                  PrzewlaszczenieZamknieteCzesciowa, CofnieciePrzewlaszczeniaZamknieteCzesciowa,
                  StrataCzesciowa, CofniecieStratyCzesciowa, ZwrotCzesciowa});
    z.Dodaj("AND EXISTS (SELECT 1 FROM SprzedazCzesciowa WHERE "
            "(SprzedazCzesciowa.ID_SprzedazCzesciowa=Zdarzenia.ID_SprzedazCzesciowa))");
    z.Dodaj(")");
    z.Ustaw(":par_ID_SprzedazCzesciowa", 0);
    z.Wykonaj();
}

std::string Wielkie(std::string_view tekst) {
    std::string wynik(tekst);
    for (char& c : wynik) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return wynik;
}

// The column as copied from the old table: a NOT NULL column with a default
// takes the default where the old row held NULL.
std::string WyrazenieKopii(const TKolumnaSchematu& kolumna) {
    const std::string_view deklaracja = kolumna.Deklaracja;
    constexpr std::string_view kDomyslna = "DEFAULT ";
    // Example: Nazwa "Masa" with declaration "BIGINT NOT NULL DEFAULT -1" gives "IFNULL(Masa,
    // -1)". Everything after "DEFAULT " is taken as the default, so this only works when the
    // default ends the declaration. A column lacking either NOT NULL or DEFAULT is copied by name
    // alone.
    const auto poz = deklaracja.find(kDomyslna);
    if (deklaracja.find("NOT NULL") == std::string_view::npos || poz == std::string_view::npos) {
        return std::string(kolumna.Nazwa);
    }
    return "IFNULL(" + std::string(kolumna.Nazwa) + ", " +
           std::string(deklaracja.substr(poz + kDomyslna.size())) + ")";
}

// Creates the table anew in the current layout and carries its rows over:
// every column that the old and the new layout share, by name. The key
// sequence goes on from where it stood, so no new row reuses a key that an
// event may still name.
void OdtworzZPrzeniesieniem(TZapytanie& z, const TTabelaSchematu& tabela) {
    const std::string nazwa(tabela.Nazwa);
    const std::string kopia = "temp.Kopia" + nazwa;

    // Column names of the table as it stands now, uppercased. Only these are carried into the new
    // layout.
    std::set<std::string> stare;
    Polecenie(z, {"SELECT", "name", "FROM pragma_table_info(:par_Tabela)"});
    z.Ustaw(":par_Tabela", nazwa);
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        stare.insert(Wielkie(z.Pole("name").JakoTekst()));
    }
    z.Zamknij();

    // The key counter is read before the drop. When the table has no sqlite_sequence row,
    // sekwencja stays empty and the restore at the end is skipped.
    std::optional<std::int64_t> sekwencja;
    Polecenie(z, {"SELECT", "seq", "FROM sqlite_sequence", "WHERE", "(name=:par_name)"});
    z.Ustaw(":par_name", nazwa);
    z.Otworz();
    if (!z.Eof()) {
        sekwencja = z.Pole("seq").JakoInt();
    }
    z.Zamknij();

    // Order: copy the rows into a temp table, drop the table, create it in the new layout with its
    // indexes, insert the shared columns, then drop the copy. Columns new in the layout take their
    // declared defaults, and columns found only in the old table are not carried over.
    Wykonaj(z, "CREATE TEMP TABLE Kopia" + nazwa + " AS SELECT * FROM " + nazwa);
    Wykonaj(z, "DROP TABLE " + nazwa);
    Wykonaj(z, LinieTworzeniaTabeli(tabela));
    for (std::string_view indeks : tabela.Indeksy) {
        Wykonaj(z, indeks);
    }

    std::string kolumny;
    std::string wartosci;
    for (const auto& kolumna : tabela.Kolumny) {
        if (stare.count(Wielkie(kolumna.Nazwa)) == 0) {
            continue;
        }
        kolumny += (kolumny.empty() ? "" : ", ") + std::string(kolumna.Nazwa);
        wartosci += (wartosci.empty() ? "" : ", ") + WyrazenieKopii(kolumna);
    }
    // When the two layouts share no column, no rows are inserted.
    if (!kolumny.empty()) {
        Polecenie(z, {"INSERT INTO " + nazwa, "(" + kolumny + ")", "SELECT", wartosci, "FROM " + kopia});
        z.Wykonaj();
    }
    Wykonaj(z, "DROP TABLE " + kopia);

    // The UPDATE only raises the counter, and the INSERT adds a row only when none exists, so a
    // counter already above the old value is kept. Example: old seq 150 while the highest kept key
    // is 120. The reinserted rows leave seq at 120, and the UPDATE raises it back to 150, so keys
    // 121–150 are not handed out again.
    if (sekwencja) {
        Polecenie(z, {"UPDATE sqlite_sequence SET", "seq=:par_seq", "WHERE", "(", "(name=:par_name)",
                      "AND (seq<:par_seq)", ")"});
        z.Ustaw(":par_seq", *sekwencja);
        z.Ustaw(":par_name", nazwa);
        z.Wykonaj();
        Polecenie(z, {"INSERT INTO sqlite_sequence", "(name, seq)", "SELECT", ":par_name, :par_seq", "WHERE",
                      "NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE (name=:par_name))"});
        z.Ustaw(":par_seq", *sekwencja);
        z.Ustaw(":par_name", nazwa);
        z.Wykonaj();
    }
}

// Each table is rebuilt separately, with its own columns and counter carried over.
void TabeleFaktur(TZapytanie& z) {
    OdtworzZPrzeniesieniem(z, TabelaSchematu("Faktury"));
    OdtworzZPrzeniesieniem(z, TabelaSchematu("PozycjeFaktury"));
}

// Each flag is its own INTEGER NOT NULL column starting at 0 on every existing contract.
void FlagiUmow(TZapytanie& z) {
    for (std::string_view flaga :
         {"OznaczonyJakoSprzedanyCzesciowa", "ZlomCzesciowa", "InnyOtwartyCzesciowa", "Zwroty",
          "ZwrotyCzesciowa", "Faktura", "FakturaCzesciowa", "ZlotoCzesciowa", "SrebroCzesciowa",
          "InnyMetalCzesciowa", "TelefonCzesciowa", "LaptopCzesciowa", "RTVCzesciowa", "AGDCzesciowa",
          "NarzedziaCzesciowa", "InneCzesciowa"}) {
        Wykonaj(z, "ALTER TABLE Umowy ADD COLUMN " + std::string(flaga) + " INTEGER NOT NULL DEFAULT 0");
    }
}

// The new column starts at 0. Only rows whose extension print count was 1 move both settings to 2;
// any other count is left as it was.
void Potwierdzenia(TZapytanie& z) {
    Wykonaj(z, "ALTER TABLE Stale ADD COLUMN WydrukPotwierdzeniaOdroczenia INTEGER NOT NULL DEFAULT 0");
    // One copy of the extension confirmation used to mean one for the
    // customer and one for the shop: both prints now get two.
    Polecenie(z,
              {"UPDATE Stale SET", "WydrukPotwierdzeniaPrzedluzenia=:par_WydrukPotwierdzeniaPrzedluzenia2,",
               "WydrukPotwierdzeniaOdroczenia=:par_WydrukPotwierdzeniaOdroczenia2", "WHERE", "(",
               "WydrukPotwierdzeniaPrzedluzenia=:par_WydrukPotwierdzeniaPrzedluzenia1", ")"});
    z.Ustaw(":par_WydrukPotwierdzeniaPrzedluzenia2", 2);
    z.Ustaw(":par_WydrukPotwierdzeniaOdroczenia2", 2);
    z.Ustaw(":par_WydrukPotwierdzeniaPrzedluzenia1", 1);
    z.Wykonaj();
}

// Rebuilds the redeemed amounts in the cash book. First it zeroes every day's total. Then it sets
// each redemption's Wartosc to its contract's Kwota; redemptions whose contract is gone keep their
// own. Finally it adds each redemption's value to the Bilans row with the same Data. Example:
// redemptions of 300 and 200 on one day leave 500 there. A redemption whose date has no Bilans row
// adds nothing.
void KwotyOdebranych(TZapytanie& z) {
    Polecenie(z, {"UPDATE Bilans SET", "KwotaOdebranychUmow=:par_KwotaOdebranychUmow"});
    z.Ustaw(":par_KwotaOdebranychUmow", 0);
    z.Wykonaj();

    Polecenie(z, {"UPDATE Zdarzenia SET",
                  "Wartosc=(SELECT Umowy.Kwota FROM Umowy WHERE (Umowy.ID_Umowy=Zdarzenia.ID_Umowy))",
                  "WHERE", "(", "(RodzajZdarzenia=:par_RodzajZdarzenia)", kJestUmowa, ")"});
    z.Ustaw(":par_RodzajZdarzenia", static_cast<int>(Odbior));
    z.Wykonaj();

    struct TOdbior {
        std::int64_t Data;
        std::int64_t Wartosc;
    };
    std::vector<TOdbior> odbiory;
    Polecenie(z, {"SELECT", "Data,", "Wartosc", "FROM Zdarzenia", "WHERE", "(",
                  "(RodzajZdarzenia=:par_RodzajZdarzenia)", ")"});
    z.Ustaw(":par_RodzajZdarzenia", static_cast<int>(Odbior));
    // As in PowiazaniaPrzedmiotow, the rows are gathered before any update reuses the query.
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        odbiory.push_back({z.Pole("Data").JakoInt(), z.Pole("Wartosc").JakoInt()});
    }
    z.Zamknij();
    for (const auto& o : odbiory) {
        Polecenie(z, {"UPDATE Bilans SET", "KwotaOdebranychUmow=KwotaOdebranychUmow+:par_KwotaOdebranychUmow",
                      "WHERE", "(", "(Data=:par_Data)", ")"});
        z.Ustaw(":par_KwotaOdebranychUmow", o.Wartosc);
        z.Ustaw(":par_Data", o.Data);
        z.Wykonaj();
    }
}

// Empties both document texts on every contract.
void WyczyscInneDokumentyUmow(TZapytanie& z) {
    Polecenie(z,
              {"UPDATE Umowy SET", "InnyDokument=:par_InnyDokument,", "InnyDokument00=:par_InnyDokument00"});
    z.Ustaw(":par_InnyDokument", "");
    z.Ustaw(":par_InnyDokument00", "");
    z.Wykonaj();
}

// Empties all three document texts on every client, including the ANSI copy.
void WyczyscInneDokumentyKlientow(TZapytanie& z) {
    Polecenie(z, {"UPDATE Klienci SET", "InnyDokument=:par_InnyDokument,",
                  "InnyDokumentANSI=:par_InnyDokumentANSI,", "InnyDokument00=:par_InnyDokument00"});
    z.Ustaw(":par_InnyDokument", "");
    z.Ustaw(":par_InnyDokumentANSI", "");
    z.Ustaw(":par_InnyDokument00", "");
    z.Wykonaj();
}

// The ANSI column has to exist before clearing the clients, because that UPDATE writes it.
void InneDokumenty201(TZapytanie& z) {
    WyczyscInneDokumentyUmow(z);
    Wykonaj(z, "ALTER TABLE Klienci ADD COLUMN InnyDokumentANSI TEXT");
    WyczyscInneDokumentyKlientow(z);
}

// MinimalnaIloscDni starts at -1, both in the settings and on every contract.
void Kolumny200(TZapytanie& z) {
    DodajKolumny(z, "Stale",
                 {"MinimalnaIloscDni INTEGER NOT NULL DEFAULT -1",
                  "BlokowanieUmowPrzechowaniaPoTerminie INTEGER NOT NULL DEFAULT 1",
                  "PrzewijanieBezCTRL INTEGER NOT NULL DEFAULT 0"});
    DodajKolumny(z, "Umowy", {"MinimalnaIloscDni INTEGER NOT NULL DEFAULT -1"});
}

// The 200 path does not run InneDokumenty201, so the clients' ANSI column is added here together
// with the other two before they are cleared.
void InneDokumenty200(TZapytanie& z) {
    DodajKolumny(z, "Umowy", {"InnyDokument TEXT", "InnyDokument00 TEXT"});
    WyczyscInneDokumentyUmow(z);
    DodajKolumny(z, "Klienci", {"InnyDokument TEXT", "InnyDokumentANSI TEXT", "InnyDokument00 TEXT"});
    WyczyscInneDokumentyKlientow(z);
}

// Maps each step to its function. Each case returns the result of a void call.
void WykonajKrok(TZapytanie& z, Krok krok) {
    switch (krok) {
    case Krok::Widok:
        return OdtworzWidok(z);
    case Krok::Wersja:
        return ZapiszWersje(z);
    case Krok::PrzedmiotOdbiorow:
        return PrzedmiotOdbiorow(z);
    case Krok::PrzedmiotZamkniec:
        return PrzedmiotZamkniec(z);
    case Krok::KolumnyZdarzen204:
        return KolumnyZdarzen204(z);
    case Krok::KolumnyZdarzen203:
        return KolumnyZdarzen203(z);
    case Krok::PowiazaniaPrzedmiotow:
        return PowiazaniaPrzedmiotow(z);
    case Krok::PrzedmiotPozycji:
        return PrzedmiotPozycji(z);
    case Krok::Faktury:
        return TabeleFaktur(z);
    case Krok::FlagiUmow:
        return FlagiUmow(z);
    case Krok::Potwierdzenia:
        return Potwierdzenia(z);
    case Krok::KwotyOdebranych:
        return KwotyOdebranych(z);
    case Krok::InneDokumenty201:
        return InneDokumenty201(z);
    case Krok::Kolumny200:
        return Kolumny200(z);
    case Krok::InneDokumenty200:
        return InneDokumenty200(z);
    }
}

} // namespace

// Returns 0 when the file is already current or has just been upgraded; only the upgrade also sets
// komunikat to the completion message. Returns the read operation's own nonzero code when reading
// fails. Returns -1 when the version is missing or unknown, or when a write operation fails.
// przedAktualizacja, if set, is called once with the pre-upgrade message, and only when an upgrade
// is about to run.
int AktualizujBazeDanych(TPolaczenie& polaczenie, std::string& komunikat,
                         const std::function<void(std::string_view)>& przedAktualizacja) {
    TZapytanie zapytanie(polaczenie);
    std::optional<std::int64_t> wersja;
    bool stareHasla = false;
    const TOperacja odczyt{.Polaczenie = polaczenie, .Zapytanie = zapytanie, .Funkcja = kTag};
    if (const int wynik = WykonajOperacje(odczyt, komunikat,
                                          [&](TZapytanie& z) {
                                              wersja = OdczytajWersjeBazyDanych(z);
                                              // Old passwords are looked for only in a file of the
                                              // current version. The upgrade path converts them
                                              // without checking.
                                              stareHasla = wersja == kWersjaBazyDanych && CzySaStareHasla(z);
                                          });
        wynik != 0) {
        return wynik;
    }
    const TOperacja aktualizacja{.Polaczenie = polaczenie,
                                 .Zapytanie = zapytanie,
                                 .Funkcja = kTag,
                                 .Rodzaj = TRodzajOperacji::Zapis,
                                 .KomunikatBledu = kKomunikatNieMoznaZaktualizowacBazy};
    if (wersja == kWersjaBazyDanych) {
        // A file of the current version may still hold passwords in the older
        // scrambled form: they become hashes now, without a word to the user.
        if (stareHasla &&
            WykonajOperacje(aktualizacja, komunikat, [](TZapytanie& z) { ZamienStareHasla(z); }) != 0) {
            return -1;
        }
        return 0;
    }
    // A file with no version and a file with an unlisted version both end with
    // kKomunikatBladOdczytu and -1.
    const std::vector<Krok>* sciezka = wersja ? SciezkaAktualizacji(*wersja) : nullptr;
    if (sciezka == nullptr) {
        komunikat = kKomunikatBladOdczytu;
        return -1;
    }

    if (przedAktualizacja) {
        przedAktualizacja(kKomunikatPrzedAktualizacjaBazy);
    }
    // All steps of the path and then ZamienStareHasla run inside this one write operation, after
    // the version has already been written by the Wersja step.
    if (WykonajOperacje(aktualizacja, komunikat, [&](TZapytanie& z) {
            for (Krok krok : *sciezka) {
                WykonajKrok(z, krok);
            }
            ZamienStareHasla(z);
        }) != 0) {
        return -1;
    }
    komunikat = kKomunikatAktualizacjaBazyWykonana;
    return 0;
}

} // namespace kredana
