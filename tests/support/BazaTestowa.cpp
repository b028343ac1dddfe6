/*
 * Builds SQLite databases in the layout of an older stored version and reads single values back
 * for test assertions. UtworzBazeWersji copies every current schema table, drops the columns
 * BrakujaceKolumny lists for the version, adds the old invoice column, writes a trimmed view and
 * seeds the settings, Stale and interest rows in one transaction. Liczba and Tekst share
 * PierwszaWartosc, which runs the SQL directly on the SQLite handle. KolumnyTabeli lists column
 * names so tests can compare layouts before and after an upgrade.
 */
#include "tests/support/BazaTestowa.h"

#include "core/KodujTekst.h"
#include "core/Schemat.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>

namespace testy {

namespace {

using kredana::TPolaczenie;
using kredana::TZapytanie;

// Columns that the upgrade adds to a database of the given version.
std::set<std::string> BrakujaceKolumny(std::string_view tabela, int wersja) {
    // The thresholds add up: version 200 gets every column listed for Umowy (the 203 list plus the
    // three for 200 and below), while 205 or later gets an empty set for every table.
    std::set<std::string> brak;
    if (tabela == "Zdarzenia" && wersja <= 204) {
        brak.insert({"ID_Zdarzenia2", "RodzajPrzedmiotu", "Masa"});
        if (wersja <= 203) {
            brak.insert({"ID_SprzedazCzesciowa", "DataSprzedazy"});
        }
    }
    if (tabela == "Umowy" && wersja <= 203) {
        brak.insert({"OznaczonyJakoSprzedanyCzesciowa", "ZlomCzesciowa", "InnyOtwartyCzesciowa", "Zwroty",
                     "ZwrotyCzesciowa", "Faktura", "FakturaCzesciowa", "ZlotoCzesciowa", "SrebroCzesciowa",
                     "InnyMetalCzesciowa", "TelefonCzesciowa", "LaptopCzesciowa", "RTVCzesciowa",
                     "AGDCzesciowa", "NarzedziaCzesciowa", "InneCzesciowa"});
        if (wersja <= 200) {
            brak.insert({"MinimalnaIloscDni", "InnyDokument", "InnyDokument00"});
        }
    }
    if (tabela == "Stale" && wersja <= 203) {
        brak.insert("WydrukPotwierdzeniaOdroczenia");
        if (wersja <= 200) {
            brak.insert({"MinimalnaIloscDni", "BlokowanieUmowPrzechowaniaPoTerminie", "PrzewijanieBezCTRL"});
        }
    }
    if (tabela == "Klienci" && wersja <= 201) {
        brak.insert("InnyDokumentANSI");
        if (wersja <= 200) {
            brak.insert({"InnyDokument", "InnyDokument00"});
        }
    }
    if (tabela == "Faktury" && wersja <= 204) {
        brak.insert({"Nabywca_NIP2", "Sprzedawca_NIP"});
    }
    if (tabela == "PozycjeFaktury" && wersja <= 204) {
        brak.insert("Jednostka");
    }
    return brak;
}

// Each line gets a trailing newline and the whole statement goes to the connection in a single
// call.
void Wykonaj(TPolaczenie& polaczenie, const std::vector<std::string>& linie) {
    std::string sql;
    for (const auto& l : linie) {
        sql += l + "\n";
    }
    polaczenie.Wykonaj(sql);
}

} // namespace

void UtworzBazeWersji(const std::filesystem::path& plik, int wersja) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(plik, TPolaczenie::Tryb::Utworz);
    kredana::TTransakcja transakcja(polaczenie);
    std::set<std::string> brakZdarzen;
    for (const auto& wzor : kredana::TabeleSchematu()) {
        // A copy is needed because the shared schema definition must stay intact for other calls
        // and versions.
        kredana::TTabelaSchematu tabela = wzor;
        const auto brak = BrakujaceKolumny(tabela.Nazwa, wersja);
        std::erase_if(tabela.Kolumny, [&](const auto& k) { return brak.count(std::string(k.Nazwa)) > 0; });
        // Uwagi is appended after the removal, so it is the last column of the old Faktury table.
        if (tabela.Nazwa == "Faktury" && wersja <= 204) {
            tabela.Kolumny.push_back({"Uwagi", "TEXT"});
        }
        // The Zdarzenia set is kept because the view below must drop the same columns.
        if (tabela.Nazwa == "Zdarzenia") {
            brakZdarzen = brak;
        }
        Wykonaj(polaczenie, kredana::LinieTworzeniaTabeli(tabela));
        for (std::string_view indeks : tabela.Indeksy) {
            polaczenie.Wykonaj(indeks);
        }
    }
    // An older view: without the VAT rate and without the event columns the
    // version does not have yet.
    std::vector<std::string> widok = kredana::LinieWidokuZdarzeniaUmowy();
    // Any version below the current one also loses VATProcent. A view line is removed only when
    // its text is exactly "Zdarzenia.<name> AS <name>,".
    if (wersja < kredana::kWersjaBazyDanych) {
        brakZdarzen.insert("VATProcent");
        std::erase_if(widok, [&](const std::string& linia) {
            for (const auto& k : brakZdarzen) {
                if (linia == "Zdarzenia." + k + " AS " + k + ",") {
                    return true;
                }
            }
            return false;
        });
    }
    Wykonaj(polaczenie, widok);

    // The version number becomes a dotted text. For example, 204 gives "2." + "0" + "4" = "2.04",
    // and 208 gives "2.08".
    const std::string tekst =
        std::to_string(wersja / 100) + "." + std::to_string(wersja / 10 % 10) + std::to_string(wersja % 10);
    TZapytanie z(polaczenie);
    // A single settings row is inserted. SET1, SET3, SET4 and SET6 all receive the encoded empty
    // value, and SET2 holds the version text.
    z.Dodaj("INSERT INTO MAINSQLSETTINGS (SET1, SET2, SET3, SET4, SET5, SET6, SET7)");
    z.Dodaj("VALUES (:par_Pusta, :par_SET2, :par_Pusta, :par_Pusta, :par_SET5, :par_Pusta, :par_SET7)");
    z.Ustaw(":par_Pusta", kredana::ZakodujDoBazy(kredana::kPustaWartosc));
    z.Ustaw(":par_SET2", kredana::ZakodujDoBazy(tekst));
    z.Ustaw(":par_SET5", kredana::ZakodujDoBazy("00000001"));
    z.Ustaw(":par_SET7", kredana::ZakodujDoBazy("00000000"));
    z.Wykonaj();
    // Only the named column gets a value; the rest of the Stale row keeps its column defaults.
    polaczenie.Wykonaj("INSERT INTO Stale (OprocentowanieZa1Dzien) VALUES (500000)");
    polaczenie.Wykonaj(
        "INSERT INTO OprocentowanieKwotaUmowy (Lp_KwotaUmowy, KwotaUmowyOD) VALUES (1, 10000)");
    polaczenie.Wykonaj("INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD) VALUES (1, 1)");
    polaczenie.Wykonaj("INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) "
                       "VALUES (1, 1, 500000)");
    // Everything above becomes visible only once this commit succeeds.
    transakcja.Zatwierdz();
}

// The UPDATE has no WHERE clause, so it rewrites the version in every settings row.
void UstawWersjeBazy(TPolaczenie& polaczenie, std::string_view tekst) {
    TZapytanie z(polaczenie);
    z.Dodaj("UPDATE MAINSQLSETTINGS SET SET2=:par_SET2");
    z.Ustaw(":par_SET2", kredana::ZakodujDoBazy(tekst));
    z.Wykonaj();
}

namespace {

// The first column of the first row, read through the SQLite handle: test
// queries need not name their columns.
template <typename F> auto PierwszaWartosc(TPolaczenie& polaczenie, const std::string& sql, F czytaj) {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves nothing to finalize, so it throws at once with the connection's
    // message.
    if (sqlite3_prepare_v2(polaczenie.Uchwyt(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw kredana::BladBazy(sqlite3_errmsg(polaczenie.Uchwyt()));
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // The message is copied before sqlite3_finalize, because later calls on the connection may
        // replace the text sqlite3_errmsg returns.
        const std::string blad = sqlite3_errmsg(polaczenie.Uchwyt());
        sqlite3_finalize(stmt);
        throw kredana::BladBazy(blad);
    }
    // The reader receives null when the query returned no row, so each caller picks its own empty
    // result.
    auto wynik = czytaj(rc == SQLITE_ROW ? stmt : nullptr);
    sqlite3_finalize(stmt);
    return wynik;
}

} // namespace

std::int64_t Liczba(TPolaczenie& polaczenie, const std::string& sql) {
    return PierwszaWartosc(polaczenie, sql, [](sqlite3_stmt* stmt) -> std::int64_t {
        // A missing row gives 0, and so does a NULL value, since sqlite3_column_int64 reads NULL
        // as 0.
        return stmt != nullptr ? sqlite3_column_int64(stmt, 0) : 0;
    });
}

std::string Tekst(TPolaczenie& polaczenie, const std::string& sql) {
    return PierwszaWartosc(polaczenie, sql, [](sqlite3_stmt* stmt) -> std::string {
        const auto* t =
            stmt != nullptr ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)) : nullptr;
        // A NULL column makes sqlite3_column_text return null, which gives "" just as a missing
        // row does.
        return t != nullptr ? std::string(t) : std::string();
    });
}

std::vector<std::string> KolumnyTabeli(TPolaczenie& polaczenie, const std::string& tabela) {
    std::vector<std::string> kolumny;
    TZapytanie z(polaczenie);
    z.Dodaj("SELECT name FROM pragma_table_info(:par_Tabela)");
    z.Ustaw(":par_Tabela", tabela);
    for (z.Otworz(); !z.Eof(); z.Nastepny()) {
        kolumny.push_back(z.Pole("name").JakoTekst());
    }
    return kolumny;
}

} // namespace testy
