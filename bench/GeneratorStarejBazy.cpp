/*
 * Writes a throwaway SQLite file shaped like an older database of the program, for benchmarks to
 * read. TPlik holds one connection and at most one prepared statement. Przygotuj swaps the
 * statement, the bind helpers fill it and Krok runs and rewinds it, so one INSERT is bound and
 * stepped once per row. GenerujStaraBaze creates both tables and the marker row, then draws every
 * client field from a TLosowanie seeded with ziarno, all inside one transaction.
 */
#include "bench/GeneratorStarejBazy.h"

#include "bench/GeneratorLosowanie.h"
#include "bench/GeneratorSlowniki.h"
#include "core/KodujTekst.h"
#include "core/StronaKodowa.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace kredana {

namespace {

using namespace slowniki;

class TPlik {
public:
    // Throws with SQLite's message when the file cannot be opened.
    explicit TPlik(const std::filesystem::path& plik) {
        if (sqlite3_open(plik.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
    ~TPlik() {
        sqlite3_finalize(stmt_);
        sqlite3_close(db_);
    }
    TPlik(const TPlik&) = delete;
    TPlik& operator=(const TPlik&) = delete;

    void Wykonaj(const char* sql) {
        char* blad = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &blad) != SQLITE_OK) {
            const std::string opis = blad != nullptr ? blad : "?";
            sqlite3_free(blad);
            throw std::runtime_error(opis);
        }
    }
    // Finalizes the previous statement first, so only one statement is live and earlier bindings
    // are gone.
    void Przygotuj(const char* sql) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because callers pass
    // temporaries such as the result of Cp that die before Krok runs.
    void Tekst(int i, const std::string& t) {
        sqlite3_bind_text(stmt_, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    void Null(int i) { sqlite3_bind_null(stmt_, i); }
    void Liczba(int i, double d) { sqlite3_bind_double(stmt_, i, d); }
    void Calkowita(int i, std::int64_t n) { sqlite3_bind_int64(stmt_, i, n); }
    // Any result other than SQLITE_DONE throws, including a returned row. Reset and clear_bindings
    // let the same INSERT be bound again for the next row, with unbound parameters back to NULL.
    void Krok() {
        if (sqlite3_step(stmt_) != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

// Texts the program stores go through NaCP1250, so the file holds code page 1250 bytes. Card
// numbers, PESEL and phone digits are passed unconverted.
std::string Cp(std::string_view utf8) {
    return NaCP1250(utf8);
}

// Three capital letters, an occasional space, then Cyfry(6), e.g. "ABC123456" or "ABC 123456".
std::string Dowod(TLosowanie& los) {
    std::string s;
    for (int i = 0; i < 3; ++i) {
        s += static_cast<char>('A' + los.Liczba(26));
    }
    return s + (los.Szansa(300) ? " " : "") + los.Cyfry(6);
}

} // namespace

int GenerujStaraBaze(const std::filesystem::path& plik, int ile, std::uint64_t ziarno,
                     std::string& komunikat) {
    try {
        // Removing the file first means the tables are created fresh and never collide with an
        // earlier run's tables.
        std::filesystem::remove(plik);
        TPlik db(plik);
        TLosowanie los(ziarno);
        db.Wykonaj("PRAGMA journal_mode=DELETE");
        // One transaction for all rows. If anything throws, the connection is closed without
        // COMMIT and nothing is kept.
        db.Wykonaj("BEGIN");
        db.Wykonaj("CREATE TABLE MAINSQLSETTINGS (SET1 VARCHAR(255), SET2 VARCHAR(255), SET3 VARCHAR(255))");
        db.Wykonaj("CREATE TABLE klienci (ID INTEGER PRIMARY KEY, Nazwisko VARCHAR(255), Imie VARCHAR(255), "
                   "Adres VARCHAR(255), Miasto VARCHAR(255), Dane VARCHAR(255), Pesel VARCHAR(255), "
                   "Upowazniony VARCHAR(255), Przechowanie FLOAT, Uwaga INTEGER, Uwaga_opis VARCHAR(255), "
                   "Telefon VARCHAR(255))");
        std::string znacznik;
        // The marker is scrambled with KodujTekstStary and the old key, and stored as the only
        // SET1 value.
        KodujTekstStary("Kredana v01.05", kKluczKodowaniaStary, true, znacznik);
        db.Przygotuj("INSERT INTO MAINSQLSETTINGS (SET1) VALUES (?1)");
        db.Tekst(1, znacznik);
        db.Krok();
        db.Przygotuj(
            "INSERT INTO klienci (Nazwisko, Imie, Adres, Miasto, Dane, Pesel, Upowazniony, Przechowanie, "
            "Uwaga, Uwaga_opis, Telefon) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        // Every card number generated so far, so a later row can repeat one.
        std::vector<std::string> dowody;
        for (int i = 0; i < ile; ++i) {
            const bool kobieta = los.Szansa(500);
            db.Tekst(1, Cp(los.Wybierz(kNazwiska)));
            db.Tekst(2, Cp(kobieta ? los.Wybierz(kImionaZenskie) : los.Wybierz(kImionaMeskie)));
            db.Tekst(3, Cp(std::string(los.Wybierz(kUlice)) + " " + std::to_string(los.Z(1, 120))));
            db.Tekst(4, Cp(los.Wybierz(kMiasta).Nazwa));
            // The non-empty check keeps the range passed to Liczba above zero.
            if (!dowody.empty() && los.Szansa(10)) {
                db.Tekst(5, dowody[los.Liczba(static_cast<std::uint32_t>(dowody.size()))]);
            } else {
                dowody.push_back(Dowod(los));
                db.Tekst(5, dowody.back());
            }
            if (los.Szansa(800)) {
                // Two digits from Z(40, 99) followed by Cyfry(9).
                db.Tekst(6, std::to_string(los.Z(40, 99)) + los.Cyfry(9));
            } else {
                db.Null(6);
            }
            if (los.Szansa(50)) {
                db.Tekst(7, Cp(los.Wybierz(kImionaZenskie)) + " " + Cp(los.Wybierz(kNazwiska)));
            } else {
                db.Null(7);
            }
            // "brak" goes into a FLOAT column. SQLite cannot convert it to a number, so it is
            // stored as text. Otherwise the value is Z(1, 20) tenths (7 gives 0.7), or -1.
            if (los.Szansa(1)) {
                db.Tekst(8, "brak");
            } else if (los.Szansa(100)) {
                db.Liczba(8, los.Z(1, 20) / 10.0);
            } else {
                db.Liczba(8, -1);
            }
            const int uwaga = los.Szansa(80) ? los.Z(1, 3) : 0;
            db.Calkowita(9, uwaga);
            // Only odd values (1 and 3) get a description, while 0 and 2 leave Uwaga_opis NULL.
            if ((uwaga & 1) != 0) {
                db.Tekst(10, Cp(los.Wybierz(kKomentarze)));
            } else {
                db.Null(10);
            }
            // Without a phone number the column gets an empty string, not NULL.
            db.Tekst(11, los.Szansa(600) ? "6" + los.Cyfry(8) : "");
            db.Krok();
        }
        db.Wykonaj("COMMIT");
        return 0;
    } catch (const std::exception& e) {
        komunikat = e.what();
        return -1;
    }
}

} // namespace kredana
