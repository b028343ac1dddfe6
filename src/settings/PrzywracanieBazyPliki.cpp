/*
 * Handles the files behind a database swap: the temporary file in the program folder, the stamped
 * safety copy of the live database taken before a restore or a clear, and the rename that puts the
 * temporary file in the live file's place. ZamienBazeDanych closes the shared connection, syncs
 * the file, renames it and reopens the same TBaza. PrzejmijNowaBaze then checks the new database
 * and stores the cashier to keep logged in. A process-wide hook set by UstawAwarieKroku is
 * consulted by SprawdzAwarieKroku before chosen steps, so tests can make those steps throw.
 */
#include "settings/PrzywracanieBazyPliki.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KopiaBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PlikiPrywatne.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

namespace kredana {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTagZamiany = "ZamienBazeDanych";

// A function-local static shared by every caller. It is empty until set, so by default no step
// fails.
std::function<bool(std::string_view)>& Awaria() {
    static std::function<bool(std::string_view)> awaria;
    return awaria;
}

// When resolving fails, the path is only normalised lexically, and two spellings are then compared
// as plain text.
fs::path RealnaSciezka(const fs::path& sciezka) {
    std::error_code blad;
    fs::path wynik = fs::weakly_canonical(fs::absolute(sciezka, blad), blad);
    return blad ? sciezka.lexically_normal() : wynik;
}

// The name of SQLite's rollback journal: the database path with "-journal" appended.
fs::path Dziennik(const fs::path& plik) {
    return fs::path(plik.string() + "-journal");
}

// Data reach the disk before the name points at them, and the new name
// reaches the disk before anyone is told that the swap is done.
void Synchronizuj(const fs::path& sciezka, int flagi) {
    // O_CLOEXEC keeps the descriptor out of child processes. errno is saved before close, since
    // close may change it.
    const int f = ::open(sciezka.c_str(), flagi | O_CLOEXEC);
    if (f < 0) {
        throw fs::filesystem_error("open", sciezka, std::error_code(errno, std::generic_category()));
    }
    const int wynik = ::fsync(f);
    const int blad = errno;
    ::close(f);
    if (wynik != 0) {
        throw fs::filesystem_error("fsync", sciezka, std::error_code(blad, std::generic_category()));
    }
}

// Reopens the same connection object on the live path. -3 tells the caller the program cannot go
// on, and the message replaces any earlier one.
int OtworzPonownie(TBaza& baza, std::string& komunikat) {
    try {
        baza.Polaczenie.Otworz(SciezkaBazy());
        return 0;
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", kTagZamiany);
        komunikat = kKomunikatNieMoznaPolaczycPonownie;
        return -3;
    }
}

} // namespace

const TKopiaAktualnejBazy kKopiaPrzedPrzywroceniem{
    "BackupPrzywrocenie",
    "__PRZYWROCENIE__Kredana.dpl",
    "Nie można wykonać kopii bazy danych.\r\nPrzywrócenie bazy danych nie zostanie wykonane.",
    "Problem: Nie można utworzyć katalogu BackupPrzywrocenie.",
    "Problem: Nie można usunąć istniejącej kopii bazy danych z poprzedniego przywrócenia.",
    "Problem: Nie można skopiować istniejącej bazy danych do katalogu BackupPrzywrocenie."};

const TKopiaAktualnejBazy kKopiaPrzedCzyszczeniem{
    "BackupCzyszczenie",
    "__CZYSZCZENIE__Kredana.dpl",
    "Nie można wykonać kopii bazy danych.\r\nCzyszczenie bazy danych nie zostanie wykonane.",
    "Problem: Nie można utworzyć katalogu BackupCzyszczenie.",
    "Problem: Nie można usunąć istniejącej kopii bazy danych z poprzedniego czyszczenia.",
    "Problem: Nie można skopiować istniejącej bazy danych do katalogu BackupCzyszczenie."};

fs::path SciezkaPlikuTymczasowego() {
    return platforma::FolderProgramu() / "tmpKredana.dpl";
}

// Both removals ignore errors, including a missing file. The result is read back with exists, so
// false means one file is still there; an error while testing counts as gone.
bool UsunPlikTymczasowy() noexcept {
    std::error_code blad;
    const fs::path plik = SciezkaPlikuTymczasowego();
    fs::remove(plik, blad);
    fs::remove(Dziennik(plik), blad);
    return !fs::exists(plik, blad) && !fs::exists(Dziennik(plik), blad);
}

bool CzyPlikAktualnejBazy(const fs::path& plik) {
    return RealnaSciezka(plik) == RealnaSciezka(SciezkaBazy());
}

// The whole part is the day number and the fraction is the time. For example, 0.75 gives
// 64,800,000 ms, which prints as 18-00-00-000. The cap at 86,399,999 keeps a fraction just under
// one from rounding into hour 24.
std::string ZnacznikCzasuKopii(double chwila) {
    const double dzien = std::floor(chwila);
    const long long ms = std::min(std::llround((chwila - dzien) * 86'400'000.0), 86'399'999LL);
    const TDataKalendarzowa data = DataZNumeruDnia(static_cast<int>(dzien));
    char tekst[40];
    std::snprintf(tekst, sizeof tekst, "%04d-%02d-%02d__%02lld-%02lld-%02lld-%03lld", data.Rok, data.Miesiac,
                  data.Dzien, ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
    return tekst;
}

// No live file gives 0 and no copy. Each failing step logs its cause and returns the header, a
// blank line and that step's reason.
TWynikProby KopiujAktualnaBaze(const TKopiaAktualnejBazy& kopia, double chwila) {
    const fs::path zrodlo = SciezkaBazy();
    std::error_code blad;
    if (!fs::exists(zrodlo, blad)) {
        return {0};
    }
    auto niepowodzenie = [&](std::string_view powod, const std::string& opis) {
        ZapiszBlad(opis, "", "KopiujAktualnaBaze");
        return TWynikProby(-1, std::string(kopia.Naglowek) + "\r\n\r\n" + std::string(powod));
    };
    const fs::path folder = platforma::FolderProgramu() / kopia.Folder;
    try {
        SprawdzAwarieKroku("folder kopii");
        std::error_code bladFolderu;
        if (!platforma::UtworzFolderPrywatny(folder, bladFolderu)) {
            throw fs::filesystem_error("mkdir", folder, bladFolderu);
        }
    } catch (const std::exception& e) {
        return niepowodzenie(kopia.PowodFolder, e.what());
    }
    const fs::path cel = folder / (ZnacznikCzasuKopii(chwila) + std::string(kopia.Przyrostek));
    try {
        // The throwing form fails only on a real error; a file that is not there is no failure.
        fs::remove(cel);
    } catch (const std::exception& e) {
        return niepowodzenie(kopia.PowodUsuniecie, e.what());
    }
    try {
        SprawdzAwarieKroku("kopia aktualnej");
    } catch (const std::exception& e) {
        return niepowodzenie(kopia.PowodKopia, e.what());
    }
    if (SkopiujBazeDanych(zrodlo, cel).wynik != 0) {
        return niepowodzenie(kopia.PowodKopia, "SkopiujBazeDanych");
    }
    return {0};
}

int ZamienBazeDanych(TBaza& baza, std::string& komunikat, std::string_view niewykonanie) {
    komunikat.clear();
    const fs::path aktualna = SciezkaBazy();
    const fs::path nowa = SciezkaPlikuTymczasowego();
    // The connection is closed first, so no handle to the old file stays open across the rename.
    baza.Zamknij();
    try {
        SprawdzAwarieKroku("zamiana");
        // Any failure up to and including the rename removes the temporary file and reopens the
        // old database. The result is -1 only if that reopen works, and -3 otherwise.
        if (fs::exists(Dziennik(aktualna)) || fs::exists(Dziennik(nowa))) {
            throw std::runtime_error("dziennik obok pliku bazy danych");
        }
        Synchronizuj(nowa, O_RDONLY);
        fs::rename(nowa, aktualna);
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), "", kTagZamiany);
        UsunPlikTymczasowy();
        if (OtworzPonownie(baza, komunikat) != 0) {
            return -3;
        }
        komunikat = niewykonanie;
        return -1;
    }
    try {
        // Syncs the directory entry, so that after the rename the new name itself persists.
        Synchronizuj(aktualna.parent_path(), O_RDONLY | O_DIRECTORY);
    } catch (const std::exception& e) {
        // The rename stands; a folder that cannot be synced is logged only.
        ZapiszBlad(e.what(), "", kTagZamiany);
    }
    return OtworzPonownie(baza, komunikat);
}

int PrzejmijNowaBaze(TBaza& baza, TUstawieniaLokalne& ustawienia, std::int32_t zalogowany,
                     std::string& komunikat) {
    // Runs on the shared connection that the swap already reopened.
    const int sprawdzenie = SprawdzBazeDanych(baza.Polaczenie);
    if (sprawdzenie != 0) {
        komunikat = KomunikatSprawdzeniaBazy(sprawdzenie, TMiejsceSprawdzenia::Okno);
        return -1;
    }
    // Settings are saved from a copy. On failure the caller's settings keep everything except the
    // cashier, which becomes 0. On success the caller's copy is replaced whole.
    TUstawieniaLokalne nowe = ustawienia;
    nowe.ZalogowanyKasjer = zalogowany;
    std::string opis;
    if (!ZapiszUstawieniaLokalne(nowe, &opis)) {
        ZapiszBlad(opis, "", "PrzejmijNowaBaze");
        ustawienia.ZalogowanyKasjer = 0;
        komunikat = kKomunikatNieMoznaZapisacUstawien;
        return -1;
    }
    ustawienia = nowe;
    return 0;
}

void UstawAwarieKroku(std::function<bool(std::string_view krok)> awaria) {
    Awaria() = std::move(awaria);
}

void SprawdzAwarieKroku(std::string_view krok) {
    // Throws only when a hook is set and answers true for this step. The message carries the step
    // name.
    if (Awaria() && Awaria()(krok)) {
        throw std::runtime_error("awaria kroku: " + std::string(krok));
    }
}

} // namespace kredana
