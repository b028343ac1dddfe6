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

void FunkcjaZawieraKlucz(sqlite3_context* kontekst, int, sqlite3_value** argumenty) {
    if (sqlite3_value_type(argumenty[0]) == SQLITE_NULL || sqlite3_value_type(argumenty[1]) == SQLITE_NULL) {
        sqlite3_result_int(kontekst, 0);
        return;
    }
    const auto* k = reinterpret_cast<const char*>(sqlite3_value_text(argumenty[0]));
    const int kDl = sqlite3_value_bytes(argumenty[0]);
    const auto* w = reinterpret_cast<const char*>(sqlite3_value_text(argumenty[1]));
    const int wDl = sqlite3_value_bytes(argumenty[1]);
    sqlite3_result_int(
        kontekst,
        ZawieraKlucz({k, static_cast<std::size_t>(kDl)}, {w, static_cast<std::size_t>(wDl)}) ? 1 : 0);
}

std::string NazwaParametru(std::string_view nazwa) {
    std::string n(nazwa);
    if (n.empty() || n[0] != ':') {
        n.insert(n.begin(), ':');
    }
    return n;
}

char Mala(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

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
    const int glowny = kod & 0xff;
    return glowny == SQLITE_CORRUPT || glowny == SQLITE_NOTADB;
}

bool ZawieraKlucz(std::string_view klucz, std::string_view wzorzec) {
    if (wzorzec.empty()) {
        return !klucz.empty();
    }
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
    Zamknij();
}

void TPolaczenie::Rzuc(std::string komunikat, int kod) {
    if (CzyKodUszkodzenia(kod)) {
        uszkodzona_ = true;
    }
    throw BladBazy(komunikat, kod);
}

void TPolaczenie::SprawdzZapis(bool tylkoOdczyt) const {
    if (uszkodzona_ && !tylkoOdczyt) {
        throw BladBazy("baza danych jest uszkodzona, nic więcej nie zostanie w niej zapisane",
                       SQLITE_CORRUPT);
    }
}

void TPolaczenie::Otworz(const std::filesystem::path& plik, Tryb tryb) {
    Zamknij();
    uszkodzona_ = false;
    plik_ = plik;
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
        std::string komunikat = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        Rzuc(std::move(komunikat), rc);
    }
    db_ = db;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 5000);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    try {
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
    for (auto& [sql, p] : pamiec_) {
        sqlite3_finalize(p.stmt);
    }
    pamiec_.clear();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool TPolaczenie::CzyTransakcja() const {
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
    if (sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &blad) != SQLITE_OK) {
        std::string komunikat = blad != nullptr ? blad : sqlite3_errmsg(db_);
        sqlite3_free(blad);
        Rzuc(std::move(komunikat), sqlite3_extended_errcode(db_));
    }
}

void TPolaczenie::Wycofaj() noexcept {
    if (CzyTransakcja()) {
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
    auto [od, doo] = pamiec_.equal_range(sql);
    for (auto it = od; it != doo; ++it) {
        if (!it->second.wUzyciu) {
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
    if (stmt != nullptr && uszkodzona_ && sqlite3_stmt_readonly(stmt) == 0) {
        sqlite3_finalize(stmt);
        SprawdzZapis(false);
    }
    if (stmt == nullptr) {
        throw BladBazy("puste zapytanie");
    }
    pamiec_.emplace(sql, Przygotowane{stmt, true});
    return stmt;
}

void TPolaczenie::Zwolnij(sqlite3_stmt* stmt) noexcept {
    if (stmt == nullptr) {
        return;
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    for (auto& [sql, p] : pamiec_) {
        if (p.stmt == stmt) {
            p.wUzyciu = false;
            return;
        }
    }
    sqlite3_finalize(stmt);
}

// --- TTransakcja -----------------------------------------------------------

TTransakcja::TTransakcja(TPolaczenie& polaczenie, Rodzaj rodzaj) : polaczenie_(polaczenie) {
    if (!polaczenie_.CzyTransakcja()) {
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
    if (wlasna_ && std::uncaught_exceptions() > wyjatki_) {
        polaczenie_.Wycofaj();
    }
}

// --- TPole -----------------------------------------------------------------

std::string TPole::JakoTekst() && {
    if (auto* t = std::get_if<std::string>(&wartosc_)) {
        return std::move(*t);
    }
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
        if (std::isfinite(*d) && std::floor(*d) == *d) {
            return static_cast<std::int64_t>(*d);
        }
        return std::nullopt;
    }
    if (const auto* t = std::get_if<std::string>(&wartosc_)) {
        std::int64_t v = 0;
        const char* p = t->data();
        const char* k = p + t->size();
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
        if (polaczenie_->CzyOtwarte()) {
            polaczenie_->Zwolnij(stmt_);
        }
        stmt_ = nullptr;
    }
    eof_ = true;
    kolumny_.clear();
}

void TZapytanie::Wyczysc() {
    Zamknij();
    linie_.clear();
    parametry_.clear();
    zmienione_ = 0;
}

TZapytanie& TZapytanie::Dodaj(std::string_view linia) {
    linie_.emplace_back(linia);
    return *this;
}

std::string TZapytanie::Tekst() const {
    std::string wynik;
    for (std::size_t i = 0; i < linie_.size(); ++i) {
        if (i > 0) {
            wynik += "\r\n";
        }
        wynik += linie_[i];
    }
    return wynik;
}

void TZapytanie::Ustaw(std::string_view nazwa, std::int64_t wartosc) {
    parametry_[NazwaParametru(nazwa)] = wartosc;
}
void TZapytanie::Ustaw(std::string_view nazwa, double wartosc) {
    parametry_[NazwaParametru(nazwa)] = wartosc;
}
void TZapytanie::Ustaw(std::string_view nazwa, std::string_view wartosc) {
    parametry_[NazwaParametru(nazwa)] = std::string(wartosc);
}
void TZapytanie::UstawNull(std::string_view nazwa) {
    parametry_[NazwaParametru(nazwa)] = std::monostate{};
}

void TZapytanie::Przygotuj() {
    Zamknij();
    if (!polaczenie_->CzyOtwarte()) {
        throw BladBazy("brak połączenia z bazą danych");
    }
    std::string sql;
    for (const auto& l : linie_) {
        sql += l;
        sql += '\n';
    }
    stmt_ = polaczenie_->Przygotuj(sql);
    if (tylkoOdczyt_ && sqlite3_stmt_readonly(stmt_) == 0) {
        Zamknij();
        throw BladBazy("Odczyt nie może zmieniać danych w bazie");
    }
    const int ile = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= ile; ++i) {
        const char* nazwa = sqlite3_bind_parameter_name(stmt_, i);
        if (nazwa == nullptr || parametry_.find(nazwa) == parametry_.end()) {
            const std::string opis = nazwa != nullptr ? nazwa : "?";
            Zamknij();
            throw BladBazy("Brak wartości parametru " + opis);
        }
    }
    for (const auto& [nazwa, wartosc] : parametry_) {
        const int indeks = sqlite3_bind_parameter_index(stmt_, nazwa.c_str());
        if (indeks == 0) {
            Zamknij();
            throw BladBazy("Nieznany parametr " + nazwa);
        }
        int rc = SQLITE_OK;
        if (const auto* i = std::get_if<std::int64_t>(&wartosc)) {
            rc = sqlite3_bind_int64(stmt_, indeks, *i);
        } else if (const auto* d = std::get_if<double>(&wartosc)) {
            rc = sqlite3_bind_double(stmt_, indeks, *d);
        } else if (const auto* t = std::get_if<std::string>(&wartosc)) {
            rc = sqlite3_bind_text(stmt_, indeks, t->data(), static_cast<int>(t->size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(stmt_, indeks);
        }
        if (rc != SQLITE_OK) {
            sqlite3* db = polaczenie_->Uchwyt();
            polaczenie_->Rzuc(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
        }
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
        Zamknij();
        polaczenie_->Rzuc(std::move(komunikat), kod);
    }
}

void TZapytanie::Otworz() {
    Przygotuj();
    const int ile = sqlite3_column_count(stmt_);
    for (int i = 0; i < ile; ++i) {
        kolumny_.emplace(sqlite3_column_name(stmt_, i), i);
    }
    Krok();
}

void TZapytanie::Nastepny() {
    if (stmt_ == nullptr || eof_) {
        eof_ = true;
        return;
    }
    Krok();
}

int TZapytanie::Wykonaj() {
    Przygotuj();
    int rc = SQLITE_ROW;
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
    zmienione_ = sqlite3_changes(polaczenie_->Uchwyt());
    Zamknij();
    return zmienione_;
}

bool TZapytanie::CzyJestPole(std::string_view nazwa) const {
    return kolumny_.find(nazwa) != kolumny_.end();
}

int TZapytanie::NumerPola(std::string_view nazwa) const {
    auto it = kolumny_.find(nazwa);
    if (it == kolumny_.end()) {
        throw BladBazy("Nie znaleziono pola " + std::string(nazwa));
    }
    return it->second;
}

TPole TZapytanie::Pole(std::string_view nazwa) const {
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
    if (tekst == nullptr) {
        return {};
    }
    return {tekst, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))};
}

// --- TBaza -------------------------------------------------------------------

void TBaza::Zamknij() noexcept {
    Zapytanie.Zamknij();
    try {
        Zapytanie.Wyczysc();
    } catch (...) {
    }
    Polaczenie.Zamknij();
}

} // namespace kredana
