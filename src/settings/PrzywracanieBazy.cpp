/*
 * Restores the database from a file the user picks, in two stages that must run in order.
 * SkopiujWskazanaBaze copies the picked file page by page into the temporary file through SQLite's
 * backup interface, then has SprawdzKopieWskazanej judge the copy on its own read-only connection.
 * PrzygotujKopieWskazanej then reads the logged-in cashier from the live database, upgrades the
 * copy, rolls its cash book over and looks the cashier up in it. Once the copy has been started, a
 * refusal deletes the temporary file, either through Odmowa or directly. Errors are logged under
 * the restore tag followed by the stage number 1, 2 or 3.
 */
#include "settings/PrzywracanieBazy.h"

#include "core/AktualizacjaBazy.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Hasla.h"
#include "core/PlikBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/ZapiszBlad.h"
#include "settings/PrzywracanieBazyPliki.h"

#include <sqlite3.h>

namespace kredana {

namespace fs = std::filesystem;

namespace {

// Prefix of the place tag in the error log; each catch appends " 1", " 2" or " 3" for its stage.
constexpr std::string_view kTagPrzywracania = "PrzywrocBazeDanych";

// Deleter for the handle; unique_ptr never calls it for a null pointer.
struct TZamknijSqlite {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using TUchwytSqlite = std::unique_ptr<sqlite3, TZamknijSqlite>;

// Only a creating open prepares the target file first. The handle is wrapped before rc is checked,
// because sqlite3_open_v2 usually hands back a connection even on failure and that connection must
// still be closed. The message comes from that connection when there is one, otherwise from the
// code alone.
TUchwytSqlite OtworzSqlite(const fs::path& plik, int flagi) {
    if ((flagi & SQLITE_OPEN_CREATE) != 0) {
        PrzygotujPlikBazy(plik);
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(plik.c_str(), &db, flagi, nullptr);
    TUchwytSqlite uchwyt(db);
    if (rc != SQLITE_OK) {
        throw BladBazy(db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
    }
    return uchwyt;
}

// A journal or WAL file beside the source means it needs recovery that a read-only open could not
// apply. An error while testing counts as no such file.
bool CzyObokDziennik(const fs::path& plik) {
    std::error_code blad;
    return fs::exists(plik.string() + "-journal", blad) || fs::exists(plik.string() + "-wal", blad);
}

// A failure to write the temporary file, as against reading the picked one.
struct TBladZapisuKopii : BladBazy {
    using BladBazy::BladBazy;
};

// The picked file is read page by page, never through its schema: nothing in
// it runs, and its bytes stay as they were.
void SkopiujStrony(const fs::path& zrodlo, const fs::path& cel) {
    if (CzyObokDziennik(zrodlo)) {
        throw BladBazy("wskazany plik wymaga odtworzenia z dziennika");
    }
    // A failure to open the target is rethrown as TBladZapisuKopii, so the caller shows the
    // cannot-copy message instead of the cannot-read one.
    auto z = OtworzSqlite(zrodlo, SQLITE_OPEN_READONLY);
    TUchwytSqlite c;
    try {
        c = OtworzSqlite(cel, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    } catch (const BladBazy& e) {
        throw TBladZapisuKopii(e.what(), e.Kod());
    }
    sqlite3_backup* kopia = sqlite3_backup_init(c.get(), "main", z.get(), "main");
    if (kopia == nullptr) {
        throw BladBazy(sqlite3_errmsg(c.get()));
    }
    // Step -1 copies every page in one call. The backup is finished before rc is judged, so it is
    // freed on every path. A full disk, a write error or an fsync error is blamed on the target.
    // Any other code but SQLITE_DONE is blamed on the source.
    const int rc = sqlite3_backup_step(kopia, -1);
    sqlite3_backup_finish(kopia);
    if (rc == SQLITE_FULL || rc == SQLITE_IOERR_WRITE || rc == SQLITE_IOERR_FSYNC) {
        throw TBladZapisuKopii(sqlite3_errstr(rc), rc);
    }
    if (rc != SQLITE_DONE) {
        throw BladBazy(sqlite3_errstr(rc), rc);
    }
}

// Returns the first column of the first row as text, or empty when there is no row. The query is
// cleared before and after, so the caller can reuse it.
std::string JedenWynik(TZapytanie& zapytanie, std::string_view sql) {
    zapytanie.Wyczysc();
    zapytanie.Dodaj(sql);
    zapytanie.Otworz();
    std::string wynik = zapytanie.Eof() ? std::string() : zapytanie.Pole(0).JakoTekst();
    zapytanie.Wyczysc();
    return wynik;
}

// Removes the temporary file without looking at whether that worked, then returns -1 with the
// message and caption.
TWynikProby Odmowa(const char* komunikat, const char* tytul) {
    UsunPlikTymczasowy();
    return {-1, komunikat, tytul};
}

} // namespace

int SprawdzKopieWskazanej(const fs::path& kopia) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(kopia, TPolaczenie::Tryb::TylkoOdczyt);
    TZapytanie zapytanie(polaczenie);
    zapytanie.UstawTylkoOdczyt(true);
    // The table set is read first: a file that is no database fails here.
    JedenWynik(zapytanie, "SELECT COUNT(*) FROM sqlite_master");
    // A nonzero verdict here is passed on unchanged; the caller reads 1 as another version.
    const int wynik = SprawdzBazeDanych(polaczenie);
    if (wynik != 0) {
        return wynik;
    }
    // The count comes back as text, so any trigger of any table makes it something other than "0".
    if (JedenWynik(zapytanie, "SELECT COUNT(*) FROM sqlite_master WHERE type='trigger'") != "0") {
        return -1;
    }
    // integrity_check yields the single row "ok" only for a sound file; any other first row gives
    // -1.
    return JedenWynik(zapytanie, "PRAGMA integrity_check") == "ok" ? 0 : -1;
}

TWynikProby SkopiujWskazanaBaze(const fs::path& wskazana) {
    // A leftover temporary file is no copy to restore from: it is about to be
    // deleted.
    std::error_code blad;
    // With an error code, equivalent returns false when either path is missing, so a missing
    // temporary file passes on.
    if (fs::equivalent(wskazana, SciezkaPlikuTymczasowego(), blad)) {
        return {-1, kKomunikatNieMoznaPobracDanych, kTytulBlad};
    }
    // The copy must start with no leftover temporary file or journal; if either stays, the restore
    // stops with a warning.
    if (!UsunPlikTymczasowy()) {
        return {-1, kKomunikatNieMoznaUsunacTymczasowego, kTytulOstrzezenie};
    }
    const fs::path kopia = SciezkaPlikuTymczasowego();
    try {
        SprawdzAwarieKroku("kopia wskazanej");
        SkopiujStrony(wskazana, kopia);
    } catch (const TBladZapisuKopii& e) {
        ZapiszBlad(e.what(), "", std::string(kTagPrzywracania) + " 1");
        return Odmowa(kKomunikatNieMoznaSkopiowacDoTymczasowego, kTytulOstrzezenie);
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", std::string(kTagPrzywracania) + " 1");
        return Odmowa(kKomunikatNieMoznaPobracDanych, kTytulBlad);
    }
    int wynik = -1;
    try {
        SprawdzAwarieKroku("sprawdzenie wskazanej");
        wynik = SprawdzKopieWskazanej(kopia);
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", std::string(kTagPrzywracania) + " 1");
        return Odmowa(kKomunikatNieMoznaPobracDanych, kTytulBlad);
    }
    // Every other nonzero result, such as -1 for a trigger or a failed integrity check, gets the
    // cannot-check message.
    if (wynik == 1) {
        return Odmowa(kKomunikatWskazanaInnaWersja, kTytulOstrzezenie);
    }
    if (wynik != 0) {
        return Odmowa(kKomunikatWskazanaNieDoSprawdzenia, kTytulOstrzezenie);
    }
    // The checked temporary file stays on disk for PrzygotujKopieWskazanej.
    return {0};
}

std::optional<TKasjerDoPrzeniesienia> OdczytajKasjeraDoPrzeniesienia(TZapytanie& zapytanie,
                                                                     std::int32_t zalogowany) {
    // A nonpositive id means nobody is logged in, and no query is run.
    if (zalogowany <= 0) {
        return std::nullopt;
    }
    zapytanie.Wyczysc();
    zapytanie.Dodaj("SELECT");
    zapytanie.Dodaj("Kasjer00,");
    zapytanie.Dodaj("Haslo");
    zapytanie.Dodaj("FROM Kasjerzy");
    zapytanie.Dodaj("WHERE");
    zapytanie.Dodaj("(");
    zapytanie.Dodaj("(ID_Kasjera=:par_ID_Kasjera)");
    zapytanie.Dodaj(")");
    zapytanie.Dodaj("LIMIT 1");
    zapytanie.Ustaw("par_ID_Kasjera", static_cast<std::int64_t>(zalogowany));
    zapytanie.Otworz();
    std::optional<TKasjerDoPrzeniesienia> kasjer;
    // Only the first row with the id is read. A row whose Kasjer00 is empty counts as no cashier.
    if (!zapytanie.Eof() && !zapytanie.Pole("Kasjer00").JakoTekst().empty()) {
        kasjer = TKasjerDoPrzeniesienia{zapytanie.Pole("Kasjer00").JakoTekst(),
                                        zapytanie.Pole("Haslo").JakoTekst()};
    }
    zapytanie.Wyczysc();
    return kasjer;
}

// Matches the first row with the name key only, then compares passwords. When the copy's row has
// no password, the live one must also have none; otherwise the two stored values must be equal.
std::int32_t ZnajdzPrzeniesionegoKasjera(TZapytanie& zapytanie, const TKasjerDoPrzeniesienia& kasjer) {
    zapytanie.Wyczysc();
    zapytanie.Dodaj("SELECT");
    zapytanie.Dodaj("ID_Kasjera,");
    zapytanie.Dodaj("Haslo");
    zapytanie.Dodaj("FROM Kasjerzy");
    zapytanie.Dodaj("WHERE");
    zapytanie.Dodaj("(");
    zapytanie.Dodaj("(Kasjer00=:par_Kasjer00)");
    zapytanie.Dodaj(")");
    zapytanie.Dodaj("LIMIT 1");
    zapytanie.Ustaw("par_Kasjer00", kasjer.Klucz);
    zapytanie.Otworz();
    std::int32_t id = 0;
    if (!zapytanie.Eof()) {
        const std::string haslo = zapytanie.Pole("Haslo").JakoTekst();
        const bool zgodne = CzyBrakHasla(haslo) ? CzyBrakHasla(kasjer.Haslo) : haslo == kasjer.Haslo;
        if (zgodne) {
            id = static_cast<std::int32_t>(zapytanie.Pole("ID_Kasjera").JakoInt());
        }
    }
    zapytanie.Wyczysc();
    return id;
}

// The cashier is read from the live baza before the copy is touched. A failure there closes the
// live query and deletes the temporary file. The copy gets its own TBaza, so the live connection
// stays open throughout this stage.
TWynikProby PrzygotujKopieWskazanej(TBaza& baza, std::int32_t zalogowany, int dzisiaj,
                                    const std::function<void(std::string_view)>& informacja,
                                    std::int32_t& nowyZalogowany) {
    nowyZalogowany = 0;
    std::optional<TKasjerDoPrzeniesienia> kasjer;
    try {
        SprawdzAwarieKroku("kasjer");
        kasjer = OdczytajKasjeraDoPrzeniesienia(baza.Zapytanie, zalogowany);
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), baza.Zapytanie.Tekst(), std::string(kTagPrzywracania) + " 2");
        baza.Zapytanie.Zamknij();
        return Odmowa(kKomunikatNieMoznaOdczytacKasjera, kTytulBlad);
    }
    TBaza kopia;
    try {
        kopia.Polaczenie.Otworz(SciezkaPlikuTymczasowego());
        SprawdzAwarieKroku("aktualizacja");
        std::string komunikat;
        // A nonzero upgrade result becomes an exception, so the shared catch logs it as stage 3
        // and deletes the copy.
        if (AktualizujBazeDanych(kopia.Polaczenie, komunikat, informacja) != 0) {
            throw std::runtime_error("aktualizacja: " + komunikat);
        }
        if (!komunikat.empty() && informacja) {
            informacja(komunikat);
        }
        SprawdzAwarieKroku("bilans");
        // The third argument asks for no questions. On failure the copy is closed before it is
        // deleted, and the rollover's own message is used when it gives one.
        const TWynikBilansu bilans = SprzwdadzBilans(kopia, dzisiaj, true, {});
        if (bilans.wynik != 0) {
            kopia.Zamknij();
            UsunPlikTymczasowy();
            return {-1, bilans.komunikat.empty() ? kKomunikatNieMoznaPrzygotowacBazy : bilans.komunikat,
                    bilans.tytul};
        }
        SprawdzAwarieKroku("kasjer w kopii");
        // Without a cashier, nowyZalogowany stays 0.
        if (kasjer) {
            nowyZalogowany = ZnajdzPrzeniesionegoKasjera(kopia.Zapytanie, *kasjer);
        }
        kopia.Zamknij();
    } catch (const std::exception& e) {
        // Logs the copy's last query text. nowyZalogowany is reset, because a cashier found just
        // before a failure must not be kept.
        ZapiszBlad(e.what(), kopia.Zapytanie.Tekst(), std::string(kTagPrzywracania) + " 3");
        kopia.Zamknij();
        nowyZalogowany = 0;
        return Odmowa(kKomunikatNieMoznaPrzygotowacBazy, kTytulBlad);
    }
    return {0};
}

} // namespace kredana
