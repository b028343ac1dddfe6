/*
 * Creates a database in an earlier layout directly with the sqlite3 C API, table by table; each
 * helper throws on the first statement that fails.
 */
#include "tests/support/StaraBaza.h"

#include "core/KodujTekst.h"

#include <sqlite3.h>

#include <stdexcept>

namespace testy {

TStaraBaza::TStaraBaza(const std::filesystem::path& plik) {
    // sqlite3_open creates the file when it does not exist.
    if (sqlite3_open(plik.c_str(), &db_) != SQLITE_OK) {
        throw std::runtime_error("Nie można utworzyć " + plik.string());
    }
}

TStaraBaza::~TStaraBaza() {
    sqlite3_close(db_);
}

void TStaraBaza::Sql(const std::string& sql) {
    char* blad = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &blad) != SQLITE_OK) {
        // SQLite may leave blad null, hence the fallback; the message is copied into opis before
        // sqlite3_free releases it.
        const std::string opis = std::string(blad != nullptr ? blad : "?") + ": " + sql;
        sqlite3_free(blad);
        throw std::runtime_error(opis);
    }
}

void TStaraBaza::Ustawienia(std::initializer_list<std::string_view> znaczniki) {
    Sql("CREATE TABLE MAINSQLSETTINGS (SET1 VARCHAR(255), SET2 VARCHAR(255))");
    for (auto znacznik : znaczniki) {
        std::string zakodowany;
        // The marker is scrambled with the older key, as those versions stored it, and then bound
        // as a parameter rather than spliced into the SQL, so whatever bytes the scrambling gives
        // reach the row unaltered.
        kredana::KodujTekstStary(znacznik, kredana::kKluczKodowaniaStary, true, zakodowany);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "INSERT INTO MAINSQLSETTINGS (SET1) VALUES (?1)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, zakodowany.data(), static_cast<int>(zakodowany.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s);
        // The statement is finalized before the result is checked, so it is released on the error
        // path too.
        sqlite3_finalize(s);
        if (rc != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
}

void TStaraBaza::Ustawienia1() {
    Sql("CREATE TABLE MAINSQLSETTINGS1 (SET1 VARCHAR(255))");
}

void TStaraBaza::Klienci(bool telefon, std::initializer_list<std::string> wiersze) {
    // With telefon, both this column list and each INSERT gain Telefon, so each row in wiersze
    // needs eleven values instead of ten; rows are spliced in as written, for example "('Nowak',
    // 'Jan', ...)".
    Sql(std::string("CREATE TABLE klienci (ID INTEGER PRIMARY KEY, Nazwisko VARCHAR(255), Imie VARCHAR(255), "
                    "Adres VARCHAR(255), Miasto VARCHAR(255), Dane VARCHAR(255), Pesel VARCHAR(255), "
                    "Upowazniony VARCHAR(255), Przechowanie FLOAT, Uwaga INTEGER, Uwaga_opis VARCHAR(255)") +
        (telefon ? ", Telefon VARCHAR(255))" : ")"));
    for (const auto& w : wiersze) {
        Sql(std::string("INSERT INTO klienci (Nazwisko, Imie, Adres, Miasto, Dane, Pesel, Upowazniony, "
                        "Przechowanie, Uwaga, Uwaga_opis") +
            (telefon ? ", Telefon" : "") + ") VALUES " + w);
    }
}

} // namespace testy
