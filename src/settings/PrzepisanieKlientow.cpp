/*
 * Reads the client rows of an earlier version's database file and stores them into the current
 * database. OdczytajStarychKlientow runs inside WykonajOperacje on a read-only connection of its
 * own. It refuses files that have a journal or write-ahead log beside them or are in WAL mode,
 * lists the real tables, takes the version from MAINSQLSETTINGS or MAINSQLSETTINGS1, and reads
 * klienci straight from the SQLite statement into TStarzyKlienci. Small result codes from the
 * reading body become warnings, and any other code becomes the logged error. ZapiszStarychKlientow
 * drops clients whose card or PESEL key the database already holds, inserts the rest and calls
 * przeladuj before the operation commits.
 */
#include "settings/PrzepisanieKlientow.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/StronaKodowa.h"
#include "core/TabelaKlientow.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <optional>
#include <vector>

namespace kredana {

namespace {

// Nieznana goes with a code in the reading body's wynik that tells why no version was found.
enum class TWersja { Nieznana, BezTelefonu, ZTelefonem };

// Results of the reading body beside 0 (read).
constexpr int kToNieJestBaza = 1;
constexpr int kNieczytelneUstawienia = 2;
constexpr int kNieobslugiwanaWersja = 3;

// A journal or a write-ahead log beside the file means it needs recovery or
// is in use; reading it would make SQLite roll the journal back, that is,
// write to the file. Such a file is refused before it is opened. A file in
// write-ahead-log mode is refused too: reading it creates files beside it.
void SprawdzPlikDoOdczytu(const std::filesystem::path& plik) {
    for (const char* dopisek : {"-journal", "-wal"}) {
        std::filesystem::path obok = plik;
        obok += dopisek;
        std::error_code blad;
        // An error while checking also refuses the file, so a sidecar file that cannot be ruled
        // out counts as present.
        if (std::filesystem::exists(obok, blad) || blad) {
            throw BladBazy("Plik wymaga odtworzenia z dziennika: " + obok.string());
        }
    }
    std::ifstream wejscie(plik, std::ios::binary);
    std::array<char, 20> naglowek{};
    // In the SQLite header, bytes 18 and 19 are the file format write and read versions: 1 is the
    // rollback-journal format and 2 is WAL. A file shorter than 20 bytes skips this test.
    if (wejscie.read(naglowek.data(), naglowek.size()) && (naglowek[18] > 1 || naglowek[19] > 1)) {
        throw BladBazy("Plik bazy danych w trybie WAL");
    }
}

// Compares the start of the stored CREATE text case-insensitively with "CREATE VIRTUAL"; a shorter
// text or any mismatch counts as a real table.
bool TabelaPrawdziwa(std::string_view sql) {
    // A virtual table would run a module's code; a view is no table at all.
    constexpr std::string_view kWirtualna = "CREATE VIRTUAL";
    if (sql.size() < kWirtualna.size()) {
        return true;
    }
    for (std::size_t i = 0; i < kWirtualna.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(sql[i])) != kWirtualna[i]) {
            return true;
        }
    }
    return false;
}

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The real tables in the order the file lists them.
std::vector<std::string> Tabele(TZapytanie& q) {
    q.Wyczysc();
    // The type is bound as a parameter, and rows are ordered by rowid so tables come in the order
    // the file lists them.
    q.Dodaj("SELECT").Dodaj("name,").Dodaj("sql").Dodaj("FROM sqlite_master");
    q.Dodaj("WHERE").Dodaj("(type=:par_Typ)").Dodaj("ORDER BY rowid");
    q.Ustaw(":par_Typ", "table");
    std::vector<std::string> tabele;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        // Column 1 is the CREATE statement and column 0 the table name.
        if (TabelaPrawdziwa(q.TekstPola(1))) {
            tabele.emplace_back(q.TekstPola(0));
        }
    }
    return tabele;
}

TWersja WersjaZUstawien(TZapytanie& q, int& wynik) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("SET1").Dodaj("FROM MAINSQLSETTINGS");
    q.Otworz();
    if (q.Eof()) {
        wynik = kNieczytelneUstawienia;
        return TWersja::Nieznana;
    }
    std::string wersja;
    KodujTekstStary(q.TekstPola(0), kKluczKodowaniaStary, false, wersja);
    // A second row makes the settings ambiguous, so the table must hold exactly one row.
    q.Nastepny();
    if (!q.Eof()) {
        wynik = kNieczytelneUstawienia;
        return TWersja::Nieznana;
    }
    if (wersja.find("01.03") != std::string::npos || wersja.find("01.04") != std::string::npos) {
        return TWersja::BezTelefonu;
    }
    if (wersja.find("01.05") != std::string::npos) {
        return TWersja::ZTelefonem;
    }
    wynik = kNieobslugiwanaWersja;
    return TWersja::Nieznana;
}

// A number's decimal text is made only for a text column (a name stored as a
// number); the rate and the flags are read as numbers.
TStaraWartosc Wartosc(sqlite3_stmt* stmt, int kolumna, bool liczbaJakoTekst) {
    TStaraWartosc w;
    switch (sqlite3_column_type(stmt, kolumna)) {
    case SQLITE_NULL:
        return w;
    case SQLITE_BLOB:
        w.Rodzaj = TStaraWartosc::Typ::Blob;
        return w;
    case SQLITE_INTEGER:
        w.Rodzaj = TStaraWartosc::Typ::Calkowita;
        w.Calkowita = sqlite3_column_int64(stmt, kolumna);
        if (!liczbaJakoTekst) {
            return w;
        }
        break;
    case SQLITE_FLOAT:
        w.Rodzaj = TStaraWartosc::Typ::Rzeczywista;
        w.Rzeczywista = sqlite3_column_double(stmt, kolumna);
        if (!liczbaJakoTekst) {
            return w;
        }
        break;
    default:
        w.Rodzaj = TStaraWartosc::Typ::Tekst;
        break;
    }
    // sqlite3_column_text is called before sqlite3_column_bytes, so the byte count is that of the
    // text form. The view points into the statement's memory and holds only until the next step,
    // and Dodaj converts the row before that.
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(stmt, kolumna));
    w.Tekst = std::string_view(tekst != nullptr ? tekst : "",
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt, kolumna)));
    return w;
}

// The earlier client table, read row by row straight from the statement: a
// row's types decide whether it is sound, which the query's fields hide.
void CzytajKlientow(TZapytanie& q, bool zTelefonem, TStarzyKlienci& klienci) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("Nazwisko,").Dodaj("Imie,").Dodaj("Adres,").Dodaj("Miasto,").Dodaj("Dane,");
    q.Dodaj("Pesel,").Dodaj("Upowazniony,").Dodaj("Przechowanie,").Dodaj("Uwaga,").Dodaj("Uwaga_opis");
    if (zTelefonem) {
        q.Dodaj(",").Dodaj("Telefon");
    }
    q.Dodaj("FROM klienci");
    TPolaczenie& polaczenie = q.Polaczenie();
    // The statement is prepared on the connection itself, so each value's storage class can be
    // seen.
    sqlite3_stmt* stmt = polaczenie.Przygotuj(q.Tekst());
    // TZwolnij releases the statement on every way out, including the throws below.
    struct TZwolnij {
        TPolaczenie& p;
        sqlite3_stmt* s;
        ~TZwolnij() { p.Zwolnij(s); }
    } zwolnij{polaczenie, stmt};
    // Refuses to run a statement that SQLite reports could write.
    if (sqlite3_stmt_readonly(stmt) == 0) {
        throw BladBazy("Odczyt nie może zmieniać danych w bazie");
    }
    const int kolumn = sqlite3_column_count(stmt);
    TStaryWiersz wiersz{};
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Fills only as many slots as both the result and TStaryWiersz have; wiersz is reused from
        // row to row.
        for (int i = 0; i < kolumn && i < static_cast<int>(wiersz.size()); ++i) {
            const auto k = static_cast<TStaraKolumna>(i);
            wiersz[static_cast<std::size_t>(i)] =
                Wartosc(stmt, i, k != TStaraKolumna::Przechowanie && k != TStaraKolumna::Uwaga);
        }
        klienci.Dodaj(wiersz, zTelefonem);
    }
    // Any end other than SQLITE_DONE is raised through the connection with its extended error
    // code.
    if (rc != SQLITE_DONE) {
        polaczenie.Rzuc(sqlite3_errmsg(polaczenie.Uchwyt()), sqlite3_extended_errcode(polaczenie.Uchwyt()));
    }
}

} // namespace

// The file is checked and opened only inside the operation body, so failures there reach
// WykonajOperacje like any other read error.
TOdczytStarejBazy OdczytajStarychKlientow(const std::filesystem::path& plik, TStarzyKlienci& klienci) {
    TPolaczenie polaczenie;
    TZapytanie zapytanie(polaczenie);
    zapytanie.UstawTylkoOdczyt(true);
    const TOperacja operacja{
        polaczenie, zapytanie, kTagOdczytuStarejBazy, TRodzajOperacji::Odczyt, kKomunikatBladStarejBazy,
        true};
    std::string komunikat;
    const int wynik = WykonajOperacje(operacja, komunikat, [&](TZapytanie& q) -> int {
        SprawdzPlikDoOdczytu(plik);
        polaczenie.Otworz(plik, TPolaczenie::Tryb::TylkoOdczyt);
        const std::vector<std::string> tabele = Tabele(q);
        std::optional<TWersja> wersja;
        int ostrzezenie = 0;
        // Whichever of MAINSQLSETTINGS and MAINSQLSETTINGS1 comes first decides; MAINSQLSETTINGS1
        // means the phone version without reading any settings.
        for (const auto& t : tabele) {
            if (t == "MAINSQLSETTINGS") {
                wersja = WersjaZUstawien(q, ostrzezenie);
                break;
            }
            if (t == "MAINSQLSETTINGS1") {
                wersja = TWersja::ZTelefonem;
                break;
            }
        }
        if (!wersja) {
            return kToNieJestBaza;
        }
        // ostrzezenie then holds the code WersjaZUstawien set.
        if (*wersja == TWersja::Nieznana) {
            return ostrzezenie;
        }
        // The client table's name is matched case-insensitively; a missing table is an error, not
        // a warning.
        if (std::none_of(tabele.begin(), tabele.end(),
                         [](const std::string& t) { return RowneBezWielkosci(t, "klienci"); })) {
            throw BladBazy("Brak tabeli klienci");
        }
        CzytajKlientow(q, *wersja == TWersja::ZTelefonem, klienci);
        return 0;
    });
    polaczenie.Zamknij();
    switch (wynik) {
    case 0:
        return {};
    case kToNieJestBaza:
        return {TOdczytStarejBazy::Wynik::Ostrzezenie, kKomunikatToNieJestBaza};
    case kNieczytelneUstawienia:
        return {TOdczytStarejBazy::Wynik::Ostrzezenie, kKomunikatNieczytelneUstawienia};
    case kNieobslugiwanaWersja:
        return {TOdczytStarejBazy::Wynik::Ostrzezenie, kKomunikatNieobslugiwanaWersja};
    // Any other code, including the operation's own failure codes, becomes Blad with the message
    // WykonajOperacje filled in.
    default:
        return {TOdczytStarejBazy::Wynik::Blad, komunikat};
    }
}

int ZapiszStarychKlientow(TBaza& baza, TStarzyKlienci& klienci, const std::function<bool()>& przeladuj,
                          int& zapisani, std::string& komunikat) {
    zapisani = 0;
    bool listyNieWczytane = false;
    const int wynik = WykonajOperacje(
        baza, kTagZapisuStarychKlientow, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
            // Only keys above 0 are fetched, since 0 means no card number or PESEL.
            q.Dodaj("SELECT").Dodaj("NrDowodu2,").Dodaj("PESEL2").Dodaj("FROM Klienci").Dodaj("WHERE");
            q.Dodaj("(").Dodaj("(NrDowodu2>:par_NrDowodu2)").Dodaj("OR (PESEL2>:par_PESEL2)").Dodaj(")");
            q.Ustaw(":par_NrDowodu2", 0);
            q.Ustaw(":par_PESEL2", 0);
            std::vector<std::int64_t> nrDowodu, pesel;
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                nrDowodu.push_back(q.Pole(0).JakoInt());
                pesel.push_back(q.Pole(1).JakoInt());
            }
            // UsunIstniejacych sorts both vectors in place for its binary searches.
            klienci.UsunIstniejacych(nrDowodu, pesel);
            {
                // Every remaining client is inserted and counted; the inserter lives only inside
                // this block, which ends before przeladuj runs.
                TWstawianieKlientow wstawienie(q);
                for (const auto& klient : klienci.Klienci) {
                    wstawienie.Wstaw(klient);
                    ++zapisani;
                }
            }
            // The lists see the new clients inside the transaction; when
            // they cannot be read, nothing is committed.
            if (przeladuj && !przeladuj()) {
                listyNieWczytane = true;
                // The throw makes the operation fail with -1, so nothing is committed; the flag
                // keeps komunikat from being overwritten below, because przeladuj has shown its
                // own message.
                throw TNiepowodzenie{-1, "", true};
            }
        });
    if (wynik != 0) {
        // zapisani goes back to 0 on any failure, since nothing was committed.
        zapisani = 0;
        if (wynik == -1 && !listyNieWczytane) {
            komunikat = kKomunikatBladZapisuKlientow;
        }
    }
    return wynik;
}

// For example, 3 skipped rows add a line ending in 3 after a blank line; 0 adds nothing.
std::string KomunikatPrzepisania(int pominiete) {
    std::string tekst = "Dane klientów zostały przepisane pomyślnie do nowej bazy danych.";
    if (pominiete > 0) {
        tekst += "\r\n\r\nPominięto nieprawidłowych wierszy: " + std::to_string(pominiete);
    }
    return tekst;
}

} // namespace kredana
