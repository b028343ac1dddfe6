/*
 * Checks that every file and folder the program creates is readable only by its owner, under both
 * umask 0022 and umask 0. Each step runs the real code path that makes a file or folder, and the
 * mode is recorded right away, because the journal and the temporary file are gone later. At the
 * end it checks the counts and that every file is 0600 and every folder 0700.
 */
#include "core/Baza.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/KopiaBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "reports/DeklaracjaPCC3.h"
#include "settings/CzyszczenieBazy.h"
#include "settings/PrzywracanieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

using namespace kredana;
namespace fs = std::filesystem;

namespace {

// The permission bits of a file or folder; -1 when it is not there.
int Tryb(const fs::path& sciezka) {
    struct stat s {};
    // Masking with 07777 keeps the setuid, setgid and sticky bits as well, so these would also
    // fail the comparison.
    return ::stat(sciezka.c_str(), &s) == 0 ? static_cast<int>(s.st_mode & 07777) : -1;
}

// Sets the process umask for its lifetime and puts the previous one back when destroyed; it cannot
// be copied, so the restore happens once.
class TUmask {
public:
    explicit TUmask(mode_t maska) : stara(::umask(maska)) {}
    ~TUmask() { ::umask(stara); }
    TUmask(const TUmask&) = delete;
    TUmask& operator=(const TUmask&) = delete;

private:
    mode_t stara;
};

struct TUtworzony {
    std::string rodzaj;
    fs::path sciezka;
    int tryb = 0; // measured while the file is there
};

} // namespace

// Every file and folder the program makes holds the point's data, so only
// its owner may read it: files 0600 and folders 0700, whatever the umask.
TEST(TrybyPlikow, TylkoWlascicielWKazdejMasce) {
    // Umask 0 shows the modes come from the code itself and not from a mask that happens to remove
    // the group and other bits.
    for (const mode_t maska : {mode_t{0022}, mode_t{0}}) {
        SCOPED_TRACE(maska == 0 ? "umask 0" : "umask 0022");
        const TUmask umask(maska);
        testy::TNowaBaza t;
        ASSERT_TRUE(t.Utworz()) << t.komunikat;
        std::vector<TUtworzony> pliki, foldery;
        // Both helpers record the mode at the moment of the call, while the path still exists.
        const auto plik = [&](std::string rodzaj, const fs::path& p) {
            pliki.push_back({rodzaj, p, Tryb(p)});
        };
        const auto folder = [&](std::string rodzaj, const fs::path& p) {
            foldery.push_back({rodzaj, p, Tryb(p)});
        };

        plik("baza danych", SciezkaBazy());
        {
            // SQLite makes the journal at a transaction's first write.
            TTransakcja transakcja(t.baza.Polaczenie);
            t.baza.Polaczenie.Wykonaj("INSERT INTO Klienci (Nazwisko) VALUES ('Nowak')");
            // Recorded inside the transaction, because the journal exists only until it ends.
            plik("dziennik bazy", SciezkaBazy().string() + "-journal");
        }
        TUstawieniaLokalne ustawienia;
        ASSERT_TRUE(ZapiszUstawieniaLokalne(ustawienia));
        plik("Kredana.dat", SciezkaUstawien());
        ZapiszBlad("próba", "", "TrybyPlikow");
        plik("Error.log", t.folder / "Error.log");
        TKonfiguracjaPunktu konfiguracja;
        ASSERT_TRUE(WczytajKonfiguracjePunktu(konfiguracja));
        plik("Kredana.ini", SciezkaKonfiguracji());
        std::string blad;
        ASSERT_TRUE(ZapiszPlikDeklaracji(t.folder / "pcc3.ini", "[PCC3]\r\n", blad)) << blad;
        plik("pcc3.ini", t.folder / "pcc3.ini");

        const fs::path kopie = FolderPoczatkowyKopii(ustawienia);
        folder("folder kopii", kopie);
        const fs::path kopia = kopie / DomyslnaNazwaKopii(false, 0, 0, 0);
        ASSERT_EQ(SkopiujBazeDanych(SciezkaBazy(), kopia).wynik, 0);
        plik("kopia bazy", kopia);
        // Points at a nested folder, and both it and its parent are expected at 0700.
        ustawienia.KatalogKopii = (t.folder / "kopie" / "dzienne").string();
        folder("wskazany folder kopii", FolderPoczatkowyKopii(ustawienia));
        folder("jego folder nadrzędny", t.folder / "kopie");

        const int dzisiaj =
            static_cast<int>(testy::Liczba(t.baza.Polaczenie, "SELECT MAX(Data) FROM Bilans"));
        ASSERT_EQ(SkopiujWskazanaBaze(kopia).wynik, 0);
        plik("nowy plik przywracania", SciezkaPlikuTymczasowego());
        ASSERT_TRUE(UsunPlikTymczasowy());
        ASSERT_EQ(KopiujAktualnaBaze(kKopiaPrzedPrzywroceniem, dzisiaj + 0.5).wynik, 0);
        folder("folder BackupPrzywrocenie", t.folder / "BackupPrzywrocenie");
        for (const auto& p : fs::directory_iterator(t.folder / "BackupPrzywrocenie")) {
            plik("kopia przed przywróceniem", p.path());
        }

        std::int32_t nowy = 0;
        // Builds a cleaned database into the same temporary path the restore uses, so that path is
        // removed first and then checked again.
        ASSERT_EQ(ZbudujWyczyszczonaBaze(t.baza, {}, 0, dzisiaj, nowy).wynik, 0);
        plik("nowy plik czyszczenia", SciezkaPlikuTymczasowego());
        ASSERT_TRUE(UsunPlikTymczasowy());
        ASSERT_EQ(KopiujAktualnaBaze(kKopiaPrzedCzyszczeniem, dzisiaj + 0.5).wynik, 0);
        folder("folder BackupCzyszczenie", t.folder / "BackupCzyszczenie");
        for (const auto& p : fs::directory_iterator(t.folder / "BackupCzyszczenie")) {
            plik("kopia przed czyszczeniem", p.path());
        }

        // Eleven files means each Backup folder held exactly one copy; the five folders are the
        // backup folder, the chosen folder and its parent, and the two Backup folders.
        EXPECT_EQ(pliki.size(), 11u);
        for (const TUtworzony& u : pliki) {
            EXPECT_EQ(u.tryb, 0600) << u.rodzaj << ": " << u.sciezka;
        }
        EXPECT_EQ(foldery.size(), 5u);
        for (const TUtworzony& u : foldery) {
            EXPECT_EQ(u.tryb, 0700) << u.rodzaj << ": " << u.sciezka;
        }
    }
}
