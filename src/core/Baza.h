#pragma once
#include "core/Widoki.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kredana {

// True for SQLite's codes of a damaged file (SQLITE_CORRUPT, SQLITE_NOTADB and
// their extended codes).
bool CzyKodUszkodzenia(int kod);

// A failure of the database, carrying SQLite's message.
class BladBazy : public std::runtime_error {
public:
    explicit BladBazy(const std::string& komunikat, int kod = 0) : std::runtime_error(komunikat), kod_(kod) {}
    int Kod() const { return kod_; }
    bool CzyUszkodzenie() const { return CzyKodUszkodzenia(kod_); }

private:
    int kod_;
};

// Column names compare without regard to letter case, as the fields are read
// by name ("ID_Umowy", "id_umowy"), and without building a new string.
struct TSkrotNazwy {
    using is_transparent = void;
    std::size_t operator()(std::string_view nazwa) const;
};
struct TRownoscNazw {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// A statement's columns by name, to their numbers.
using TKolumnyZapytania = std::unordered_map<std::string, int, TSkrotNazwy, TRownoscNazw>;

// One connection to "Kredana.dpl" (or any SQLite file). Every connection has
// the same settings: trusted_schema off, a busy timeout, journal DELETE with
// synchronous FULL, and the sort-key match function ZawieraKlucz registered.
class TPolaczenie {
public:
    enum class Tryb { ZapisOdczyt, Utworz, TylkoOdczyt };

    TPolaczenie() = default;
    ~TPolaczenie();
    TPolaczenie(const TPolaczenie&) = delete;
    TPolaczenie& operator=(const TPolaczenie&) = delete;

    void Otworz(const std::filesystem::path& plik, Tryb tryb = Tryb::ZapisOdczyt);
    // Rolls back an open transaction, then closes. A statement a query still
    // holds outlives the close: it is finalized when the query gives it back,
    // and SQLite keeps the closed connection's memory until then.
    void Zamknij() noexcept;
    bool CzyOtwarte() const { return db_ != nullptr; }
    bool CzyTransakcja() const;
    const std::filesystem::path& Plik() const { return plik_; }

    // Set once SQLite has called the file damaged (any result this connection
    // sees, opening included) and kept after closing, until it is opened
    // again. From then on the connection writes nothing: a statement that is
    // not read-only, and every Wykonaj but the rollback, is refused.
    bool CzyUszkodzona() const { return uszkodzona_; }
    // Throws the failure SQLite reported on this connection (or kod with
    // komunikat), noting a damaged file first.
    [[noreturn]] void Rzuc(std::string komunikat, int kod);

    // Runs statements without parameters (schema, pragmas).
    void Wykonaj(std::string_view sql);
    void Wycofaj() noexcept;
    std::int64_t OstatniId() const;
    sqlite3* Uchwyt() const { return db_; }

    // Prepared statements are kept per SQL text; a statement in use is not
    // handed out twice. Every statement taken is given back through Zwolnij,
    // also after the connection was closed or opened again.
    sqlite3_stmt* Przygotuj(const std::string& sql);
    void Zwolnij(sqlite3_stmt* stmt) noexcept;
    // The columns of a statement taken from the cache, made the first time
    // they are asked for and kept with it until SQLite prepares it again
    // (after a change of the schema).
    const TKolumnyZapytania& Kolumny(sqlite3_stmt* stmt);

private:
    struct Przygotowane {
        sqlite3_stmt* stmt;
        bool wUzyciu;
        bool kolumnyGotowe = false;
        int przygotowania = 0; // SQLite's count of new preparations when they were made
        TKolumnyZapytania kolumny;
    };
    void SprawdzZapis(bool tylkoOdczyt) const;

    sqlite3* db_ = nullptr;
    std::filesystem::path plik_;
    // The cache holds every distinct statement the process ran: it is found
    // by its text when taken and by its handle when given back, neither by
    // going through the whole cache. An element of an unordered container
    // keeps its address while others come and go.
    std::unordered_multimap<std::string, Przygotowane> pamiec_;
    std::unordered_map<sqlite3_stmt*, Przygotowane*> wgUchwytu_;
    TKolumnyZapytania kolumnyObce_; // of a statement the cache does not hold
    // Statements held by a query when their connection was closed.
    std::unordered_set<sqlite3_stmt*> wUzyciuPoZamknieciu_;
    bool uszkodzona_ = false;
};

// A transaction guard: begins (BEGIN IMMEDIATE) only when none is open, and
// then commits or rolls back only what it began. A guard inside a caller's
// transaction does nothing, so a helper never commits its caller's work.
class TTransakcja {
public:
    // A read (BEGIN DEFERRED) takes no write lock: the reads of one load see
    // one state of the file without keeping a writer out until they write.
    enum class Rodzaj { Zapis, Odczyt };
    explicit TTransakcja(TPolaczenie& polaczenie, Rodzaj rodzaj = Rodzaj::Zapis);
    ~TTransakcja();
    TTransakcja(const TTransakcja&) = delete;
    TTransakcja& operator=(const TTransakcja&) = delete;

    void Zatwierdz();
    void Wycofaj() noexcept;
    bool CzyWlasna() const { return wlasna_; }

private:
    TPolaczenie& polaczenie_;
    bool wlasna_ = false;
    bool zakonczona_ = false;
};

// The guard of a helper that works inside its caller's transaction: it begins
// one (BEGIN IMMEDIATE) only when none is open and never commits, so what it
// began stays open for the caller to commit or roll back. Only when it began
// the transaction itself and an exception leaves its scope does it roll back:
// a failure never leaves a transaction nobody knows of half-written.
class TTransakcjaWywolujacego {
public:
    explicit TTransakcjaWywolujacego(TPolaczenie& polaczenie);
    ~TTransakcjaWywolujacego();
    TTransakcjaWywolujacego(const TTransakcjaWywolujacego&) = delete;
    TTransakcjaWywolujacego& operator=(const TTransakcjaWywolujacego&) = delete;

    bool CzyWlasna() const { return wlasna_; }

private:
    TPolaczenie& polaczenie_;
    bool wlasna_ = false;
    int wyjatki_ = 0;
};

using TWartosc = std::variant<std::monostate, std::int64_t, double, std::string>;

// One field of the current row, read by name.
class TPole {
public:
    explicit TPole(TWartosc wartosc) : wartosc_(std::move(wartosc)) {}
    bool CzyNull() const { return std::holds_alternative<std::monostate>(wartosc_); }
    std::string JakoTekst() const&; // NULL -> ""
    std::string JakoTekst() &&;     // the same, moved out of a field read just now
    std::int64_t JakoInt() const;   // NULL or not a number -> 0
    double JakoDouble() const;
    // Whole number read from text or number; nullopt when it does not read.
    std::optional<std::int64_t> JakoLiczba() const;
    const TWartosc& Wartosc() const { return wartosc_; }

private:
    TWartosc wartosc_;
};

// The query: SQL composed line by line, parameters ":par_..." bound by name,
// fields read by name. Its text (lines joined by CR LF) goes into the error log.
class TZapytanie {
public:
    explicit TZapytanie(TPolaczenie& polaczenie) : polaczenie_(&polaczenie) {}
    ~TZapytanie();
    TZapytanie(const TZapytanie&) = delete;
    TZapytanie& operator=(const TZapytanie&) = delete;

    // Closes and clears the SQL and the parameters.
    void Wyczysc();
    void Zamknij() noexcept;
    TZapytanie& Dodaj(std::string_view linia);
    std::string Tekst() const;

    // Parameters by name, with or without the leading colon.
    void Ustaw(std::string_view nazwa, std::int64_t wartosc);
    void Ustaw(std::string_view nazwa, int wartosc) { Ustaw(nazwa, static_cast<std::int64_t>(wartosc)); }
    void Ustaw(std::string_view nazwa, double wartosc);
    void Ustaw(std::string_view nazwa, std::string_view wartosc);
    void Ustaw(std::string_view nazwa, const char* wartosc) { Ustaw(nazwa, std::string_view(wartosc)); }
    void Ustaw(std::string_view nazwa, const std::string& wartosc) {
        Ustaw(nazwa, std::string_view(wartosc));
    }
    void UstawNull(std::string_view nazwa);

    // Runs a SELECT and stands on its first row (Eof when there is none).
    void Otworz();
    bool Eof() const { return eof_; }
    void Nastepny();
    // Runs a statement that returns no rows; the number of rows it changed.
    int Wykonaj();
    int Zmienione() const { return zmienione_; }

    TPole Pole(std::string_view nazwa) const;
    bool CzyJestPole(std::string_view nazwa) const;
    // A loop over many rows looks its columns up once, then reads by number.
    int NumerPola(std::string_view nazwa) const;
    TPole Pole(int numer) const;
    // Pole(numer).JakoInt() without building the field, for a list that reads
    // many whole-number columns of many rows.
    std::int64_t LiczbaPola(int numer) const;
    // A field's text without a copy, valid until the query moves on; NULL
    // reads as "".
    std::string_view TekstPola(int numer) const KREDANA_ZWIAZANY;

    TPolaczenie& Polaczenie() const { return *polaczenie_; }

    // While on, a statement that SQLite does not call read-only is refused
    // once prepared, before it runs (a BladBazy); clearing the query keeps it.
    void UstawTylkoOdczyt(bool tylkoOdczyt) { tylkoOdczyt_ = tylkoOdczyt; }
    bool CzyTylkoOdczyt() const { return tylkoOdczyt_; }

private:
    struct Parametr {
        std::string nazwa; // with the leading colon
        TWartosc wartosc;
    };
    void Przygotuj();
    void Krok();
    void Zwiaz();
    TWartosc& WartoscParametru(std::string_view nazwa);
    const TKolumnyZapytania& Kolumny() const;

    TPolaczenie* polaczenie_;
    // The statement's text as SQLite gets it (each line followed by LF),
    // kept as the lines come so that running it joins nothing, and where
    // each line ends in it, for the text of the error log.
    std::string sql_;
    std::vector<std::size_t> konceLinii_;
    // The first ileParametrow_ are set; the rest are kept from earlier
    // statements so that a name set again takes no new allocation. A
    // statement has a few parameters: a list is found faster than a tree.
    std::vector<Parametr> parametry_;
    std::size_t ileParametrow_ = 0;
    sqlite3_stmt* stmt_ = nullptr;
    bool eof_ = true;
    int zmienione_ = 0;
    bool tylkoOdczyt_ = false;
};

// The program's one connection and one query, owned by the application and
// handed to every window.
class TBaza {
public:
    TBaza() : Zapytanie(Polaczenie) {}
    TPolaczenie Polaczenie;
    TZapytanie Zapytanie;

    bool CzyBazaDostepna() const { return Polaczenie.CzyOtwarte(); }
    void Zamknij() noexcept;
};

// True when needle occurs in key at an even offset: sort keys hold two digits
// per character, so a match at an odd offset would pair halves of two letters.
// An empty needle asks only that the key hold something: an empty key, like a
// missing one, holds nothing.
bool ZawieraKlucz(std::string_view klucz, std::string_view wzorzec);

// The file of the database in the program's folder.
std::filesystem::path SciezkaBazy();

} // namespace kredana
