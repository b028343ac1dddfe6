/*
 * Makes a backup copy of the SQLite database and handles the steps around it. SkopiujBazeDanych
 * opens private connections of its own and uses SQLite's online backup to write into a randomly
 * named file beside the target. It then closes both connections, runs quick_check on the result
 * and only then renames it over the target; every failure removes the temporary file and is
 * logged. The other functions pick the starting folder and file name, compare a folder with the
 * program's own by real path, reopen the shared connection afterwards and remember the chosen
 * folder in the workstation record.
 */
#include "core/KopiaBazy.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/PlikBazy.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PlikiPrywatne.h"

#include <sqlite3.h>

#include <cstdio>
#include <random>

namespace kredana {

namespace fs = std::filesystem;

namespace {

// If absolute or weakly_canonical reports an error, the lexical form is compared instead, so a
// path that cannot be resolved still gets an answer.
fs::path RealnaSciezka(const fs::path& sciezka) {
    std::error_code blad;
    fs::path wynik = fs::weakly_canonical(fs::absolute(sciezka, blad), blad);
    return blad ? sciezka.lexically_normal() : wynik;
}

// Stays in the target's folder, so the final rename happens within one directory; the random hex
// suffix keeps a leftover temporary file from clashing with a new one.
fs::path NazwaTymczasowa(const fs::path& cel) {
    std::random_device los;
    char przyrostek[32];
    std::snprintf(przyrostek, sizeof przyrostek, ".%08x.tmp", los());
    return cel.parent_path() / (cel.filename().string() + przyrostek);
}

struct TZamknijSqlite {
    // close_v2 defers the close until outstanding statements are finalized instead of failing.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using TUchwytSqlite = std::unique_ptr<sqlite3, TZamknijSqlite>;

TUchwytSqlite OtworzSqlite(const fs::path& plik, int flagi) {
    if ((flagi & SQLITE_OPEN_CREATE) != 0) {
        PrzygotujPlikBazy(plik);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(plik.c_str(), &db, flagi, nullptr);
    // Wrapped before rc is checked: open_v2 can hand back a handle even on failure, and the guard
    // closes it as the throw leaves.
    TUchwytSqlite uchwyt(db);
    if (rc != SQLITE_OK) {
        throw BladBazy(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
    }
    // Waits up to 5000 ms for locks held by another connection instead of failing at once with
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 5000);
    return uchwyt;
}

// The copy holds the live file's pages as they are: a check that finds it
// damaged (or that SQLite cannot even run on it for damage) has found the live
// database damaged, and says so by the code of a damaged file.
void SprawdzKopie(const fs::path& plik) {
    auto db = OtworzSqlite(plik, SQLITE_OPEN_READONLY);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        throw BladBazy(sqlite3_errmsg(db.get()), sqlite3_extended_errcode(db.get()));
    }
    const int rc = sqlite3_step(stmt);
    const std::string wynik = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                                               : sqlite3_errmsg(db.get());
    // A returned row that is not "ok" is a damage report and is tagged SQLITE_CORRUPT; a step that
    // errors keeps SQLite's own extended code.
    const int kod = rc == SQLITE_ROW ? SQLITE_CORRUPT : sqlite3_extended_errcode(db.get());
    sqlite3_finalize(stmt);
    if (wynik != "ok") {
        throw BladBazy("kopia nie przeszła sprawdzenia: " + wynik, kod);
    }
}

} // namespace

fs::path FolderPoczatkowyKopii(const TUstawieniaLokalne& ustawienia) {
    const std::string zapamietany(Przytnij(ustawienia.KatalogKopii));
    fs::path folder = zapamietany.empty() ? platforma::FolderProgramu() / "Backup" : fs::path(zapamietany);
    std::error_code blad;
    if (!platforma::UtworzFolderPrywatny(folder, blad)) {
        return platforma::FolderProgramu();
    }
    return folder;
}

std::string DomyslnaNazwaKopii(bool zData, int rok, int miesiac, int dzien) {
    if (!zData) {
        return "Kredana.dpl";
    }
    char nazwa[64];
    std::snprintf(nazwa, sizeof nazwa, "Kredana__%04d_%02d_%02d.dpl", rok, miesiac, dzien);
    return nazwa;
}

bool CzyFolderProgramu(const fs::path& folder) {
    return RealnaSciezka(folder) == RealnaSciezka(platforma::FolderProgramu());
}

TWynikProby SkopiujBazeDanych(const fs::path& zrodlo, const fs::path& cel) {
    const fs::path tymczasowy = NazwaTymczasowa(cel);
    std::error_code blad;
    try {
        {
            auto z = OtworzSqlite(zrodlo, SQLITE_OPEN_READONLY);
            auto c = OtworzSqlite(tymczasowy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            sqlite3_backup* kopia = sqlite3_backup_init(c.get(), "main", z.get(), "main");
            if (kopia == nullptr) {
                throw BladBazy(sqlite3_errmsg(c.get()));
            }
            // -1 copies every page in one step; finish runs before the result is judged, so the
            // backup object is released on both paths.
            const int rc = sqlite3_backup_step(kopia, -1);
            sqlite3_backup_finish(kopia);
            if (rc != SQLITE_DONE) {
                throw BladBazy(sqlite3_errstr(rc), rc);
            }
            if (sqlite3_errcode(c.get()) != SQLITE_OK && sqlite3_errcode(c.get()) != SQLITE_DONE) {
                throw BladBazy(sqlite3_errmsg(c.get()));
            }
        }
        SprawdzKopie(tymczasowy);
    } catch (const BladBazy& e) {
        fs::remove(tymczasowy, blad);
        ZapiszBlad(e.what(), "", "TKredanaMainForm.WykonajKopieBazyDanych 2");
        // Damage comes back flagged so the caller ends the program; any other failure leaves the
        // earlier copy in place.
        if (e.CzyUszkodzenie()) {
            TWynikProby uszkodzona{-1, kKomunikatBazaUszkodzona};
            uszkodzona.uszkodzona = true;
            return uszkodzona;
        }
        return {-1, kKomunikatKopiaNieudana};
    } catch (const std::exception& e) {
        fs::remove(tymczasowy, blad);
        ZapiszBlad(e.what(), "", "TKredanaMainForm.WykonajKopieBazyDanych 2");
        return {-1, kKomunikatKopiaNieudana};
    }
    // Renaming only after the check means cel is never replaced by a copy that has not been
    // checked.
    fs::rename(tymczasowy, cel, blad);
    if (blad) {
        const std::string opis = blad.message();
        fs::remove(tymczasowy, blad);
        ZapiszBlad(opis, "", "TKredanaMainForm.WykonajKopieBazyDanych 3");
        return {-1, kKomunikatNieMoznaZastapicKopii};
    }
    return {0, {}};
}

int PolaczPonownie(TBaza& baza, std::string& komunikat) {
    // The reopen runs through WykonajOperacje like any other store operation, with its own message
    // for the caller to show on failure.
    const TOperacja ponowne{.Polaczenie = baza.Polaczenie,
                            .Zapytanie = baza.Zapytanie,
                            .Funkcja = "TKredanaMainForm.WykonajKopieBazyDanych 1",
                            .KomunikatBledu = kKomunikatNieMoznaPolaczycPonownie,
                            .OtwieraPolaczenie = true};
    return WykonajOperacje(ponowne, komunikat, [&](TZapytanie&) { baza.Polaczenie.Otworz(SciezkaBazy()); });
}

bool ZapamietajKatalogKopii(TUstawieniaLokalne& ustawienia, const fs::path& folder) {
    std::string tekst = folder.string();
    // A trailing separator is added, so "/a/b" and "/a/b/" are stored the same way and compare
    // equal to the remembered value.
    if (tekst.empty() || tekst.back() != fs::path::preferred_separator) {
        tekst += fs::path::preferred_separator;
    }
    // A folder too long for the record is not an error; it is simply not remembered.
    if (!CzyKatalogMiesciSie(tekst) || ustawienia.KatalogKopii == tekst) {
        return true;
    }
    // The caller's record changes only after the save succeeds, so on failure it still matches
    // what is stored.
    TUstawieniaLokalne nowe = ustawienia;
    nowe.KatalogKopii = tekst;
    if (!ZapiszUstawieniaLokalne(nowe)) {
        return false;
    }
    ustawienia = nowe;
    return true;
}

} // namespace kredana
