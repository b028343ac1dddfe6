// Restoring the database from a copy and clearing it (every option kept), on
// a copy of the generated branch in a program folder of their own, beside
// their bare steps: the online backup, the integrity check, the inserts of
// the kept rows and the rename.
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "core/Schemat.h"
#include "core/TworzenieBazy.h"
#include "settings/CzyszczenieBazy.h"
#include "settings/PrzywracanieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>

namespace kredana::pomiary {

namespace {

namespace fs = std::filesystem;

// All six options of TZachowanieCzyszczenia set to true; CzyszczenieProgram passes this to
// ZbudujWyczyszczonaBaze as the options to keep.
const TZachowanieCzyszczenia kWszystko{true, true, true, true, true, true};

// The program's folder moved to a folder of its own while a measurement
// replaces its database, and back afterwards.
class TFolderZamiany {
public:
    // The previous KREDANA_FOLDER is read before anything changes, so the destructor can put it
    // back. The steps run in a fixed order: clear any folder left from an earlier run, make the
    // kopie subfolder, copy the branch in as the source copy, build the live database, and only
    // then point KREDANA_FOLDER at the prepared folder.
    TFolderZamiany() : folder_(Srodowisko().Folder / "zamiana"), poprzedni_(std::getenv("KREDANA_FOLDER")) {
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "kopie");
        fs::copy_file(Srodowisko().PlikBazy, Wskazana());
        Odnow();
        setenv("KREDANA_FOLDER", folder_.c_str(), 1);
    }
    // The error_code overload of remove_all keeps a failed removal from throwing out of the
    // destructor.
    ~TFolderZamiany() {
        setenv("KREDANA_FOLDER", poprzedni_.c_str(), 1);
        std::error_code blad;
        fs::remove_all(folder_, blad);
    }
    // The copy that a restore reads from. The constructor writes it once and no measurement
    // changes it, so every restore starts from the same file.
    fs::path Wskazana() const { return folder_ / "kopie" / "oddzial_Kredana.dpl"; }
    fs::path Aktualna() const { return folder_ / "Kredana.dpl"; }
    // Where the SQL variants build the new file before renaming it over the live one.
    fs::path Tymczasowa() const { return folder_ / "tmpKredana.dpl"; }
    // The live database is the branch again, and no copies stand.
    void Odnow() const {
        // The overwrite_existing flag is needed because the live file already exists on every call
        // after the constructor's first one.
        fs::copy_file(Srodowisko().PlikBazy, Aktualna(), fs::copy_options::overwrite_existing);
        std::error_code blad;
        // The error_code overloads make a missing backup folder or temporary file a no-op rather
        // than an exception.
        fs::remove_all(folder_ / "BackupCzyszczenie", blad);
        fs::remove(Tymczasowa(), blad);
    }
    const fs::path& Folder() const { return folder_; }

private:
    fs::path folder_;
    std::string poprzedni_;
};

// An online backup of every page of zrodlo into cel. A page count of -1 copies everything in one
// step, and SQLITE_DONE means the copy finished. sqlite3_backup_finish runs on the failure path
// too, so the backup object is released before the throw.
void Kopiuj(const fs::path& zrodlo, const fs::path& cel) {
    TSurowaBaza z(zrodlo);
    TSurowaBaza c(cel, true);
    sqlite3_backup* kopia = sqlite3_backup_init(c.Uchwyt(), "main", z.Uchwyt(), "main");
    if (kopia == nullptr || sqlite3_backup_step(kopia, -1) != SQLITE_DONE) {
        sqlite3_backup_finish(kopia);
        throw std::runtime_error("backup");
    }
    sqlite3_backup_finish(kopia);
}

void Sprawdz(const fs::path& plik) {
    TSurowaBaza b(plik);
    TSurowePolecenie q(b, "PRAGMA integrity_check");
    if (sqlite3_step(*q) != SQLITE_ROW ||
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(*q, 0))) != "ok") {
        throw std::runtime_error("integrity_check");
    }
}

// Each iteration copies the source copy, prepares it and swaps it in. The source copy never
// changes, so every iteration does the same work without being undone.
void PrzywrocenieProgram(benchmark::State& stan) {
    const TFolderZamiany f;
    TBaza baza;
    baza.Polaczenie.Otworz(f.Aktualna());
    for (auto _ : stan) {
        std::int32_t kasjer = 0;
        std::string komunikat;
        // Because of the || chain, the first step that returns a non-zero wynik skips the rest and
        // ends the measurement with an error.
        if (SkopiujWskazanaBaze(f.Wskazana()).wynik != 0 ||
            PrzygotujKopieWskazanej(baza, 1, Srodowisko().OstatniDzien, {}, kasjer).wynik != 0 ||
            ZamienBazeDanych(baza, komunikat, "") != 0) {
            stan.SkipWithError("przywrócenie");
            break;
        }
    }
}

// The bare steps: a backup into the temporary file, its check, and a rename over the live file.
// Each rename consumes the temporary file, and the next iteration's backup makes it again.
void PrzywrocenieSql(benchmark::State& stan) {
    const TFolderZamiany f;
    for (auto _ : stan) {
        Kopiuj(f.Wskazana(), f.Tymczasowa());
        Sprawdz(f.Tymczasowa());
        fs::rename(f.Tymczasowa(), f.Aktualna());
    }
}

// Clearing rewrites the live database, so after each iteration, with the clock paused, the
// connection is closed, the branch is copied back and the connection is reopened.
void CzyszczenieProgram(benchmark::State& stan) {
    const TFolderZamiany f;
    TBaza baza;
    baza.Polaczenie.Otworz(f.Aktualna());
    for (auto _ : stan) {
        std::int32_t kasjer = 0;
        std::string komunikat;
        if (ZbudujWyczyszczonaBaze(baza, kWszystko, 1, Srodowisko().OstatniDzien, kasjer).wynik != 0 ||
            KopiujAktualnaBaze(kKopiaPrzedCzyszczeniem, Srodowisko().OstatniDzien + 0.5).wynik != 0 ||
            ZamienBazeDanych(baza, komunikat, "") != 0) {
            stan.SkipWithError("czyszczenie");
            break;
        }
        stan.PauseTiming();
        // Closed before Odnow overwrites the live file beneath the connection.
        baza.Zamknij();
        f.Odnow();
        baza.Polaczenie.Otworz(f.Aktualna());
        stan.ResumeTiming();
    }
}

// The kept rows copied by INSERT ... SELECT into an empty database made
// beforehand, its check, the copy of the live file and the rename.
void CzyszczenieSql(benchmark::State& stan) {
    const TFolderZamiany f;
    // The empty database is built once, outside the timed loop; each iteration only copies it.
    const fs::path pusta = f.Folder() / "pusta.dpl";
    {
        TPolaczenie p;
        std::string komunikat;
        UtworzBazeDanych(p, komunikat, pusta);
    }
    // BEGIN IMMEDIATE at the start and COMMIT at the end wrap all four tables' inserts in one
    // transaction run by a single Wykonaj call.
    std::string wstawienia = "BEGIN IMMEDIATE;";
    for (const char* tabela : {"Klienci", "Firmy", "Kasjerzy", "FirmaPCC"}) {
        std::string kolumny;
        for (const auto& k : TabelaSchematu(tabela).Kolumny) {
            // AUTOINCREMENT columns are left out, so the new file assigns its own keys, and ORDER
            // BY rowid hands out those keys in the old order. Example: columns A AUTOINCREMENT, B,
            // C give "INSERT INTO T (B, C) SELECT B, C FROM s.T ORDER BY rowid;".
            if (k.Deklaracja.find("AUTOINCREMENT") == std::string_view::npos) {
                kolumny += (kolumny.empty() ? "" : ", ") + std::string(k.Nazwa);
            }
        }
        wstawienia += "INSERT INTO " + std::string(tabela) + " (" + kolumny + ") SELECT " + kolumny +
                      " FROM s." + tabela + " ORDER BY rowid;";
    }
    wstawienia += "COMMIT;";
    for (auto _ : stan) {
        stan.PauseTiming();
        // A fresh empty file each iteration, untimed; the previous iteration's rename took the
        // last one away.
        fs::copy_file(pusta, f.Tymczasowa(), fs::copy_options::overwrite_existing);
        // Made again each time because Odnow removes this folder at the end of every iteration.
        fs::create_directories(f.Folder() / "BackupCzyszczenie");
        stan.ResumeTiming();
        {
            // The scope closes the connection before the check reopens the file and the rename
            // moves it.
            TSurowaBaza b(f.Tymczasowa());
            b.Wykonaj("ATTACH DATABASE '" + f.Aktualna().string() + "' AS s");
            b.Wykonaj(wstawienia);
            b.Wykonaj("DETACH DATABASE s");
        }
        Sprawdz(f.Tymczasowa());
        // The live file is backed up before the rename replaces it.
        Kopiuj(f.Aktualna(), f.Folder() / "BackupCzyszczenie" / "kopia.dpl");
        fs::rename(f.Tymczasowa(), f.Aktualna());
        stan.PauseTiming();
        f.Odnow();
        stan.ResumeTiming();
    }
}

// Registration runs during static initialisation. Because of &&, the second pair is registered
// only if the first DodajOperacje returns true.
[[maybe_unused]] const bool kZarejestrowane =
    DodajOperacje("PrzywrocenieBazy", PrzywrocenieProgram, PrzywrocenieSql) &&
    DodajOperacje("CzyszczenieBazy", CzyszczenieProgram, CzyszczenieSql);

} // namespace

} // namespace kredana::pomiary
