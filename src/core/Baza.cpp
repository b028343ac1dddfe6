#include "core/Baza.h"

#include "core/PlikBazy.h"
#include "platform/system/FolderProgramu.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>

namespace kredana {

namespace {

[[noreturn]] void RzucBezPolaczenia() {
    throw BladBazy("brak połączenia z bazą danych", SQLITE_ERROR);
}

// Both NULL tests come first, so a missing key or pattern is 0 without calling ZawieraKlucz. The
// lengths come from the byte counts, so the text is compared as raw UTF-8 bytes.
void FunkcjaZawieraKlucz(sqlite3_context* kontekst, int, sqlite3_value** argumenty) {
    if (sqlite3_value_type(argumenty[0]) == SQLITE_NULL || sqlite3_value_type(argumenty[1]) == SQLITE_NULL) {
        sqlite3_result_int(kontekst, 0);
        return;
    }
    // Each value's text is read before its byte count, so the count measures the UTF-8 form that
    // was just made.
    const auto* k = reinterpret_cast<const char*>(sqlite3_value_text(argumenty[0]));
    const int kDl = sqlite3_value_bytes(argumenty[0]);
    const auto* w = reinterpret_cast<const char*>(sqlite3_value_text(argumenty[1]));
    const int wDl = sqlite3_value_bytes(argumenty[1]);
    sqlite3_result_int(
        kontekst,
        ZawieraKlucz({k, static_cast<std::size_t>(kDl)}, {w, static_cast<std::size_t>(wDl)}) ? 1 : 0);
}

// The name as the statement spells it, ":par_..." (zapisana), against one
// given with or without the colon.
bool TaSamaNazwa(std::string_view zapisana, std::string_view nazwa) {
    // Example: zapisana ":par_id" with nazwa "par_id" has sizes 7 and 6+1, and the tail after the
    // colon matches, so it is true; ":par_id" given as is is compared whole.
    if (nazwa.empty() || nazwa[0] != ':') {
        return zapisana.size() == nazwa.size() + 1 && zapisana.substr(1) == nazwa;
    }
    return zapisana == nazwa;
}

// Lowers ASCII letters only, with no locale. The bytes of a multibyte letter stay as they are, so
// "Ą" and "ą" remain different names.
char Mala(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

// FNV-1a over the lowered bytes. It lowers through Mala just as TRownoscNazw does, so any two
// names that compare equal also hash equal, as the map requires.
std::size_t TSkrotNazwy::operator()(std::string_view nazwa) const {
    std::size_t skrot = 1469598103934665603ULL;
    for (char c : nazwa) {
        skrot = (skrot ^ static_cast<unsigned char>(Mala(c))) * 1099511628211ULL;
    }
    return skrot;
}

bool TRownoscNazw::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Mala(a[i]) != Mala(b[i])) {
            return false;
        }
    }
    return true;
}

bool CzyKodUszkodzenia(int kod) {
    // The mask keeps the primary code of an extended one: SQLITE_CORRUPT_VTAB (11 | 1<<8 = 267)
    // becomes 11, SQLITE_CORRUPT.
    const int glowny = kod & 0xff;
    return glowny == SQLITE_CORRUPT || glowny == SQLITE_NOTADB;
}

bool ZawieraKlucz(std::string_view klucz, std::string_view wzorzec) {
    if (wzorzec.empty()) {
        return !klucz.empty();
    }
    // Each search resumes one past the last hit, so overlapping hits are still tried. Example: key
    // "0102" with needle "10" hits at 1, which is odd and skipped, then finds nothing and returns
    // false; needle "02" hits at 2 and returns true.
    for (std::size_t poz = klucz.find(wzorzec); poz != std::string_view::npos;
         poz = klucz.find(wzorzec, poz + 1)) {
        if (poz % 2 == 0) {
            return true;
        }
    }
    return false;
}

std::filesystem::path SciezkaBazy() {
    return platforma::FolderProgramu() / "Kredana.dpl";
}

// --- TPolaczenie -----------------------------------------------------------

TPolaczenie::~TPolaczenie() {
    // Zamknij moves the statements still lent out into this set rather than finalizing them.
    Zamknij();
    // Nothing can give these back once the connection is gone.
    for (sqlite3_stmt* stmt : wUzyciuPoZamknieciu_) {
        sqlite3_finalize(stmt);
    }
}

void TPolaczenie::Rzuc(std::string komunikat, int kod) {
    // The flag is set before throwing, so it holds even when a caller catches the failure.
    if (CzyKodUszkodzenia(kod)) {
        uszkodzona_ = true;
    }
    throw BladBazy(komunikat, kod);
}

void TPolaczenie::SprawdzZapis(bool tylkoOdczyt) const {
    // Reads still run on a damaged file; only writes are refused.
    if (uszkodzona_ && !tylkoOdczyt) {
        throw BladBazy("baza danych jest uszkodzona, nic więcej nie zostanie w niej zapisane",
                       SQLITE_CORRUPT);
    }
}

void TPolaczenie::Otworz(const std::filesystem::path& plik, Tryb tryb) {
    // The flag is cleared only here: opening a file is the one way to write again after damage.
    // plik_ is set before the open, so Plik() names the file even when opening fails.
    Zamknij();
    uszkodzona_ = false;
    plik_ = plik;
    // With NOMUTEX SQLite does no locking of its own on this connection, so it must never be used
    // from two threads at once.
    int flagi = SQLITE_OPEN_NOMUTEX;
    switch (tryb) {
    case Tryb::ZapisOdczyt:
        flagi |= SQLITE_OPEN_READWRITE;
        break;
    case Tryb::Utworz:
        flagi |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        PrzygotujPlikBazy(plik);
        break;
    case Tryb::TylkoOdczyt:
        flagi |= SQLITE_OPEN_READONLY;
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(plik.c_str(), &db, flagi, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still return a handle that carries the message. sqlite3_close_v2 on a
        // null handle does nothing, so it is called in either case.
        std::string komunikat = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        Rzuc(std::move(komunikat), rc);
    }
    db_ = db;
    // Extended codes reach Rzuc, and CzyKodUszkodzenia reduces them with its 0xff mask.
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 5000 ms for a lock held by another connection before reporting SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    // With trusted_schema off, views and triggers stored in the file may not call functions unless
    // those are marked innocuous.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    try {
        // Changing the journal mode needs write access, so a read-only connection leaves it alone.
        if (tryb != Tryb::TylkoOdczyt) {
            Wykonaj("PRAGMA journal_mode=DELETE");
        }
        Wykonaj("PRAGMA synchronous=FULL");
        // A branch's file grows to hundreds of megabytes: a page cache of
        // 32 MB keeps the client list and the browsing out of the disk.
        Wykonaj("PRAGMA cache_size=-32768");
        // Reads map the file instead of copying every page into that cache:
        // the start reads some twenty megabytes of clients, and a fresh
        // process pays a page fault and a copy for each of their pages.
        // Writes still go through the journal and the file calls.
        Wykonaj("PRAGMA mmap_size=1073741824");
        // SQLITE_DIRECTONLY limits the function to SQL the program runs itself, so triggers and
        // views in the file cannot call it.
        if (sqlite3_create_function_v2(db_, "ZawieraKlucz", 2,
                                       SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_DIRECTONLY, nullptr,
                                       FunkcjaZawieraKlucz, nullptr, nullptr, nullptr) != SQLITE_OK) {
            Rzuc(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
        }
    } catch (...) {
        Zamknij();
        throw;
    }
}

void TPolaczenie::Zamknij() noexcept {
    if (db_ == nullptr) {
        return;
    }
    Wycofaj();
    // A statement a query still holds cannot be finalized under it, so it waits in the set until
    // Zwolnij finalizes it.
    for (auto& [sql, p] : pamiec_) {
        if (p.wUzyciu) {
            wUzyciuPoZamknieciu_.insert(p.stmt);
        } else {
            sqlite3_finalize(p.stmt);
        }
    }
    pamiec_.clear();
    wgUchwytu_.clear();
    // sqlite3_close_v2 frees the connection only after its last statement is finalized, so
    // statements left in the set still work until they are given back.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool TPolaczenie::CzyTransakcja() const {
    // Autocommit is off exactly while a BEGIN is open.
    return db_ != nullptr && sqlite3_get_autocommit(db_) == 0;
}

void TPolaczenie::Wykonaj(std::string_view sql) {
    if (db_ == nullptr) {
        RzucBezPolaczenia();
    }
    // These statements begin, commit or change the file: none may run on a
    // damaged one.
    SprawdzZapis(false);
    char* blad = nullptr;
    // The copy adds the terminating NUL that a string_view may lack. sqlite3_exec runs every
    // statement in the text, one after another.
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &blad) != SQLITE_OK) {
        // The text is copied before blad is freed.
        std::string komunikat = blad != nullptr ? blad : sqlite3_errmsg(db_);
        sqlite3_free(blad);
        Rzuc(std::move(komunikat), sqlite3_extended_errcode(db_));
    }
}

void TPolaczenie::Wycofaj() noexcept {
    if (CzyTransakcja()) {
        // The result is ignored so that this can stay noexcept for destructors and Zamknij.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::int64_t TPolaczenie::OstatniId() const {
    return db_ != nullptr ? sqlite3_last_insert_rowid(db_) : 0;
}

sqlite3_stmt* TPolaczenie::Przygotuj(const std::string& sql) {
    if (db_ == nullptr) {
        RzucBezPolaczenia();
    }
    // One text can have several statements while more than one query runs it; the first one not in
    // use is reused, and only when all are taken is another prepared.
    auto [od, doo] = pamiec_.equal_range(sql);
    for (auto it = od; it != doo; ++it) {
        if (!it->second.wUzyciu) {
            // The check runs again on each reuse, because the file may have been marked damaged
            // after the statement was cached.
            SprawdzZapis(sqlite3_stmt_readonly(it->second.stmt) != 0);
            it->second.wUzyciu = true;
            return it->second.stmt;
        }
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        Rzuc(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
    }
    // A new writing statement on a damaged file is finalized first, so that SprawdzZapis throws
    // without leaving it unowned.
    if (stmt != nullptr && uszkodzona_ && sqlite3_stmt_readonly(stmt) == 0) {
        sqlite3_finalize(stmt);
        SprawdzZapis(false);
    }
    // SQLite returns no statement, with SQLITE_OK, for text holding only whitespace or comments.
    if (stmt == nullptr) {
        throw BladBazy("puste zapytanie");
    }
    try {
        // Stored already in use, because it is handed out at once. wgUchwytu_ points into
        // pamiec_'s element, whose address stays fixed.
        auto it = pamiec_.emplace(sql, Przygotowane{stmt, true, false, 0, {}});
        wgUchwytu_.emplace(stmt, &it->second);
    } catch (...) {
        // Kept nowhere, it would never be finalized.
        auto [od, doo] = pamiec_.equal_range(sql);
        for (auto it = od; it != doo; ++it) {
            if (it->second.stmt == stmt) {
                pamiec_.erase(it);
                break;
            }
        }
        sqlite3_finalize(stmt);
        throw;
    }
    return stmt;
}

void TPolaczenie::Zwolnij(sqlite3_stmt* stmt) noexcept {
    if (stmt == nullptr) {
        return;
    }
    // A statement from before a close is finalized, not reset, because no cache entry waits for
    // it.
    if (wUzyciuPoZamknieciu_.erase(stmt) != 0) {
        sqlite3_finalize(stmt);
        return;
    }
    // Reset and clearing the bindings keep the next borrower from seeing the last run's position
    // or values.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // A statement that is not in the cache is finalized rather than kept.
    if (auto it = wgUchwytu_.find(stmt); it != wgUchwytu_.end()) {
        it->second->wUzyciu = false;
        return;
    }
    sqlite3_finalize(stmt);
}

const TKolumnyZapytania& TPolaczenie::Kolumny(sqlite3_stmt* stmt) {
    const auto wypelnij = [stmt](TKolumnyZapytania& kolumny) {
        kolumny.clear();
        const int ile = sqlite3_column_count(stmt);
        kolumny.reserve(static_cast<std::size_t>(ile));
        for (int i = 0; i < ile; ++i) {
            // emplace keeps an existing key, so when two columns share one name the first column's
            // number wins.
            kolumny.emplace(sqlite3_column_name(stmt, i), i);
        }
    };
    auto it = wgUchwytu_.find(stmt);
    if (it == wgUchwytu_.end()) {
        // A statement outside the cache shares this one map, which is rebuilt on each call; the
        // returned reference lasts only until the next such call.
        wypelnij(kolumnyObce_);
        return kolumnyObce_;
    }
    Przygotowane& p = *it->second;
    // SQLite raises this count each time it prepares the statement again after a schema change, so
    // a change in it marks the kept column list as stale.
    const int przygotowania = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (!p.kolumnyGotowe || p.przygotowania != przygotowania) {
        wypelnij(p.kolumny);
        p.kolumnyGotowe = true;
        p.przygotowania = przygotowania;
    }
    return p.kolumny;
}

// --- TTransakcja -----------------------------------------------------------

TTransakcja::TTransakcja(TPolaczenie& polaczenie, Rodzaj rodzaj) : polaczenie_(polaczenie) {
    if (!polaczenie_.CzyTransakcja()) {
        // DEFERRED takes no lock until the first read. IMMEDIATE takes the write lock at the
        // start, so a later write cannot fail with SQLITE_BUSY partway through.
        polaczenie_.Wykonaj(rodzaj == Rodzaj::Odczyt ? "BEGIN DEFERRED" : "BEGIN IMMEDIATE");
        wlasna_ = true;
    }
}

TTransakcja::~TTransakcja() {
    if (wlasna_ && !zakonczona_) {
        polaczenie_.Wycofaj();
    }
}

void TTransakcja::Zatwierdz() {
    if (!wlasna_ || zakonczona_) {
        return;
    }
    // If COMMIT throws, zakonczona_ stays false and the destructor rolls back.
    polaczenie_.Wykonaj("COMMIT");
    zakonczona_ = true;
}

void TTransakcja::Wycofaj() noexcept {
    if (wlasna_ && !zakonczona_) {
        polaczenie_.Wycofaj();
        zakonczona_ = true;
    }
}

// --- TTransakcjaWywolujacego ----------------------------------------------------

TTransakcjaWywolujacego::TTransakcjaWywolujacego(TPolaczenie& polaczenie)
    : polaczenie_(polaczenie), wyjatki_(std::uncaught_exceptions()) {
    if (!polaczenie_.CzyTransakcja()) {
        polaczenie_.Wykonaj("BEGIN IMMEDIATE");
        wlasna_ = true;
    }
}

TTransakcjaWywolujacego::~TTransakcjaWywolujacego() {
    // wyjatki_ counted the exceptions in flight when the guard was built; a larger count now means
    // the scope is being left by a new exception, not by a normal return.
    if (wlasna_ && std::uncaught_exceptions() > wyjatki_) {
        polaczenie_.Wycofaj();
    }
}

// --- TPole -----------------------------------------------------------------

std::string TPole::JakoTekst() && {
    if (auto* t = std::get_if<std::string>(&wartosc_)) {
        // The field is consumed, so its string moves out with no copy.
        return std::move(*t);
    }
    // The cast picks the const& overload, not this one, so there is no recursion.
    return static_cast<const TPole&>(*this).JakoTekst();
}

std::string TPole::JakoTekst() const& {
    if (const auto* t = std::get_if<std::string>(&wartosc_)) {
        return *t;
    }
    if (const auto* i = std::get_if<std::int64_t>(&wartosc_)) {
        return std::to_string(*i);
    }
    if (const auto* d = std::get_if<double>(&wartosc_)) {
        char bufor[64];
        // to_chars writes the shortest text that reads back the same double, such as "0.1"; if it
        // fails, the result is "".
        auto [koniec, ec] = std::to_chars(bufor, bufor + sizeof bufor, *d);
        return ec == std::errc{} ? std::string(bufor, koniec) : std::string{};
    }
    return {};
}

std::optional<std::int64_t> TPole::JakoLiczba() const {
    if (const auto* i = std::get_if<std::int64_t>(&wartosc_)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&wartosc_)) {
        // Only whole, finite doubles count: 3.0 gives 3, while 3.5, NaN and infinity give nullopt.
        if (std::isfinite(*d) && std::floor(*d) == *d) {
            return static_cast<std::int64_t>(*d);
        }
        return std::nullopt;
    }
    if (const auto* t = std::get_if<std::string>(&wartosc_)) {
        std::int64_t v = 0;
        const char* p = t->data();
        const char* k = p + t->size();
        // from_chars does not accept a leading '+', so it is skipped first. "+12" gives 12, while
        // "+", " 12" and "12a" give nullopt because all of the text must be read.
        if (p != k && *p == '+') {
            ++p;
        }
        auto [koniec, ec] = std::from_chars(p, k, v);
        if (ec == std::errc{} && koniec == k && p != k) {
            return v;
        }
    }
    return std::nullopt;
}

std::int64_t TPole::JakoInt() const {
    // Unlike JakoLiczba, a double is cut toward zero: 3.7 gives 3 and -3.7 gives -3. Text such as
    // "12.5" reads as no number, so it gives 0.
    if (const auto* d = std::get_if<double>(&wartosc_)) {
        return static_cast<std::int64_t>(*d);
    }
    return JakoLiczba().value_or(0);
}

double TPole::JakoDouble() const {
    if (const auto* d = std::get_if<double>(&wartosc_)) {
        return *d;
    }
    if (const auto* i = std::get_if<std::int64_t>(&wartosc_)) {
        return static_cast<double>(*i);
    }
    if (const auto* t = std::get_if<std::string>(&wartosc_)) {
        double v = 0;
        // Trailing characters are ignored: "12.5abc" gives 12.5, and text that does not start with
        // a number gives 0.
        auto [koniec, ec] = std::from_chars(t->data(), t->data() + t->size(), v);
        return ec == std::errc{} ? v : 0.0;
    }
    return 0.0;
}

// --- TZapytanie --------------------------------------------------------------

TZapytanie::~TZapytanie() {
    Zamknij();
}

void TZapytanie::Zamknij() noexcept {
    if (stmt_ != nullptr) {
        polaczenie_->Zwolnij(stmt_);
        stmt_ = nullptr;
    }
    eof_ = true;
}

// Only the count of parameters is reset, so the strings stay allocated for reuse; tylkoOdczyt_ is
// kept as well.
void TZapytanie::Wyczysc() {
    Zamknij();
    sql_.clear();
    konceLinii_.clear();
    ileParametrow_ = 0;
    zmienione_ = 0;
}

TZapytanie& TZapytanie::Dodaj(std::string_view linia) {
    sql_.append(linia);
    // The stored offset is where the line's LF goes.
    konceLinii_.push_back(sql_.size());
    sql_ += '\n';
    return *this;
}

std::string TZapytanie::Tekst() const {
    std::string wynik;
    wynik.reserve(sql_.size() + konceLinii_.size());
    std::size_t poczatek = 0;
    // Example: lines "SELECT 1" and "FROM t" give sql_ "SELECT 1\nFROM t\n" with ends {8, 15}, and
    // the result is "SELECT 1\r\nFROM t", with no break after the last line.
    for (const std::size_t koniec : konceLinii_) {
        if (poczatek > 0) {
            wynik += "\r\n";
        }
        wynik.append(sql_, poczatek, koniec - poczatek);
        poczatek = koniec + 1;
    }
    return wynik;
}

TWartosc& TZapytanie::WartoscParametru(std::string_view nazwa) {
    // A linear search that compares names the way the statement spells them, so "par_x" and
    // ":par_x" are one parameter.
    for (std::size_t i = 0; i < ileParametrow_; ++i) {
        if (TaSamaNazwa(parametry_[i].nazwa, nazwa)) {
            return parametry_[i].wartosc;
        }
    }
    if (ileParametrow_ == parametry_.size()) {
        parametry_.emplace_back();
    }
    // A reused slot keeps its old value until the caller assigns a new one, which every Ustaw and
    // UstawNull does at once.
    Parametr& p = parametry_[ileParametrow_];
    p.nazwa.clear();
    if (nazwa.empty() || nazwa[0] != ':') {
        p.nazwa += ':';
    }
    p.nazwa.append(nazwa);
    ++ileParametrow_;
    return p.wartosc;
}

void TZapytanie::Ustaw(std::string_view nazwa, std::int64_t wartosc) {
    WartoscParametru(nazwa) = wartosc;
}
void TZapytanie::Ustaw(std::string_view nazwa, double wartosc) {
    WartoscParametru(nazwa) = wartosc;
}
void TZapytanie::Ustaw(std::string_view nazwa, std::string_view wartosc) {
    TWartosc& w = WartoscParametru(nazwa);
    // An earlier string value keeps its buffer, so setting it again takes no new allocation.
    if (auto* t = std::get_if<std::string>(&w)) {
        t->assign(wartosc);
    } else {
        w = std::string(wartosc);
    }
}
void TZapytanie::UstawNull(std::string_view nazwa) {
    WartoscParametru(nazwa) = std::monostate{};
}

void TZapytanie::Przygotuj() {
    // Any earlier statement is handed back first, so a query never holds two.
    Zamknij();
    if (!polaczenie_->CzyOtwarte()) {
        throw BladBazy("brak połączenia z bazą danych");
    }
    stmt_ = polaczenie_->Przygotuj(sql_);
    // The check comes after preparing and before binding or stepping, so a refused statement never
    // runs.
    if (tylkoOdczyt_ && sqlite3_stmt_readonly(stmt_) == 0) {
        Zamknij();
        throw BladBazy("Odczyt nie może zmieniać danych w bazie");
    }
    Zwiaz();
}

// Binds every parameter of the statement by its number, the value found by
// the name SQLite gives it. A parameter without a value, then a value that
// names no parameter (the first by name), is refused.
void TZapytanie::Zwiaz() {
    const int ile = sqlite3_bind_parameter_count(stmt_);
    // Bit i: parameters_[i] was bound (a statement with more values than
    // bits checks them by name below).
    std::uint64_t uzyte = 0;
    std::size_t ileUzytych = 0;
    for (int i = 1; i <= ile; ++i) {
        // A nameless "?" parameter has no name, so it can never find a value and is reported as
        // "?".
        const char* nazwa = sqlite3_bind_parameter_name(stmt_, i);
        const Parametr* p = nullptr;
        if (nazwa != nullptr) {
            const std::string_view n(nazwa);
            for (std::size_t j = 0; j < ileParametrow_; ++j) {
                // The comparison is exact and the stored name always begins with a colon, so a
                // parameter written with "@" or "$" finds no value.
                if (parametry_[j].nazwa == n) {
                    p = &parametry_[j];
                    // Each value counts once, even when the SQL uses its name twice. Only the
                    // first 64 values are tracked; with more, the count stays short and the name
                    // check below decides.
                    if (j < 64 && (uzyte & (std::uint64_t{1} << j)) == 0) {
                        uzyte |= std::uint64_t{1} << j;
                        ++ileUzytych;
                    }
                    break;
                }
            }
        }
        if (p == nullptr) {
            const std::string opis = nazwa != nullptr ? nazwa : "?";
            Zamknij();
            throw BladBazy("Brak wartości parametru " + opis);
        }
        int rc = SQLITE_OK;
        if (const auto* v = std::get_if<std::int64_t>(&p->wartosc)) {
            rc = sqlite3_bind_int64(stmt_, i, *v);
        } else if (const auto* d = std::get_if<double>(&p->wartosc)) {
            rc = sqlite3_bind_double(stmt_, i, *d);
        } else if (const auto* t = std::get_if<std::string>(&p->wartosc)) {
            // SQLITE_TRANSIENT makes SQLite copy the text, so the parameter may change afterwards.
            rc = sqlite3_bind_text(stmt_, i, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(stmt_, i);
        }
        if (rc != SQLITE_OK) {
            sqlite3* db = polaczenie_->Uchwyt();
            polaczenie_->Rzuc(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
        }
    }
    // When every value matched a parameter, the search for unknown names is skipped.
    if (ileUzytych == ileParametrow_) {
        return;
    }
    const std::string* nieznany = nullptr;
    for (std::size_t j = 0; j < ileParametrow_; ++j) {
        const std::string& n = parametry_[j].nazwa;
        // A name SQLite does not know has index 0. The smallest such name is reported, so the
        // message does not depend on the order of the Ustaw calls.
        if (sqlite3_bind_parameter_index(stmt_, n.c_str()) == 0 && (nieznany == nullptr || n < *nieznany)) {
            nieznany = &n;
        }
    }
    if (nieznany != nullptr) {
        const std::string opis = *nieznany;
        Zamknij();
        throw BladBazy("Nieznany parametr " + opis);
    }
}

void TZapytanie::Krok() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        eof_ = false;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE) {
        sqlite3* db = polaczenie_->Uchwyt();
        std::string komunikat = sqlite3_errmsg(db);
        const int kod = sqlite3_extended_errcode(db);
        // The statement goes back before Rzuc throws, because Rzuc never returns.
        Zamknij();
        polaczenie_->Rzuc(std::move(komunikat), kod);
    }
}

void TZapytanie::Otworz() {
    Przygotuj();
    Krok();
}

void TZapytanie::Nastepny() {
    // Once the rows are done there is no further step: stepping again would start the statement
    // anew.
    if (stmt_ == nullptr || eof_) {
        eof_ = true;
        return;
    }
    Krok();
}

int TZapytanie::Wykonaj() {
    Przygotuj();
    int rc = SQLITE_ROW;
    // Any rows the statement returns are stepped past and dropped.
    while (rc == SQLITE_ROW) {
        rc = sqlite3_step(stmt_);
    }
    if (rc != SQLITE_DONE) {
        sqlite3* db = polaczenie_->Uchwyt();
        std::string komunikat = sqlite3_errmsg(db);
        const int kod = sqlite3_extended_errcode(db);
        Zamknij();
        polaczenie_->Rzuc(std::move(komunikat), kod);
    }
    // Read before Zamknij: it counts the rows changed by the last INSERT, UPDATE or DELETE on this
    // connection.
    zmienione_ = sqlite3_changes(polaczenie_->Uchwyt());
    Zamknij();
    return zmienione_;
}

const TKolumnyZapytania& TZapytanie::Kolumny() const {
    // With no statement the map is empty, so CzyJestPole is false and NumerPola throws.
    static const TKolumnyZapytania kBrak;
    return stmt_ != nullptr ? polaczenie_->Kolumny(stmt_) : kBrak;
}

bool TZapytanie::CzyJestPole(std::string_view nazwa) const {
    return Kolumny().contains(nazwa);
}

int TZapytanie::NumerPola(std::string_view nazwa) const {
    const auto& kolumny = Kolumny();
    auto it = kolumny.find(nazwa);
    if (it == kolumny.end()) {
        throw BladBazy("Nie znaleziono pola " + std::string(nazwa));
    }
    return it->second;
}

TPole TZapytanie::Pole(std::string_view nazwa) const {
    // The name is looked up first, so an unknown name reports the missing field even when there is
    // no row.
    const int i = NumerPola(nazwa);
    if (stmt_ == nullptr || eof_) {
        throw BladBazy("Brak bieżącego wiersza dla pola " + std::string(nazwa));
    }
    return Pole(i);
}

TPole TZapytanie::Pole(int i) const {
    if (stmt_ == nullptr || eof_ || i < 0 || i >= sqlite3_column_count(stmt_)) {
        throw BladBazy("Brak bieżącego wiersza dla pola nr " + std::to_string(i));
    }
    // SQLite types each value, not each column, so this can differ from row to row. The default
    // case covers TEXT and also BLOB, which is read as text.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return TPole(static_cast<std::int64_t>(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return TPole(sqlite3_column_double(stmt_, i));
    case SQLITE_NULL:
        return TPole(std::monostate{});
    default: {
        const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        const int dl = sqlite3_column_bytes(stmt_, i);
        return TPole(std::string(tekst != nullptr ? tekst : "", static_cast<std::size_t>(dl)));
    }
    }
}

std::int64_t TZapytanie::LiczbaPola(int i) const {
    // Integers and NULL are read without building a TPole. Floats and text go through JakoInt, and
    // a read with no row goes through Pole, which throws.
    if (stmt_ != nullptr && !eof_ && i >= 0 && i < sqlite3_column_count(stmt_)) {
        switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(stmt_, i);
        case SQLITE_NULL:
            return 0;
        default:
            break;
        }
    }
    return Pole(i).JakoInt();
}

std::string_view TZapytanie::TekstPola(int i) const {
    if (stmt_ == nullptr || eof_ || i < 0 || i >= sqlite3_column_count(stmt_)) {
        throw BladBazy("Brak bieżącego wiersza dla pola nr " + std::to_string(i));
    }
    const auto* tekst = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // A NULL value has no text. A view is valid until the next step, reset or type conversion of
    // this column.
    if (tekst == nullptr) {
        return {};
    }
    return {tekst, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))};
}

// --- TBaza -------------------------------------------------------------------

void TBaza::Zamknij() noexcept {
    // The query hands its statement back while the connection is still open; if the connection
    // closed first, the statement would wait in wUzyciuPoZamknieciu_ instead. Wyczysc is kept from
    // throwing because this method is noexcept.
    Zapytanie.Zamknij();
    try {
        Zapytanie.Wyczysc();
    } catch (...) {
    }
    Polaczenie.Zamknij();
}

} // namespace kredana
