// Kills the swap driver at a random moment while it restores a copy and
// clears the database by turns; each time the folder must hold a
// "Kredana.dpl", the branch or a cleared one, that opens as the program opens
// it and keeps every invariant. KREDANA_AWARIE_ZIARNO repeats a run.
#include "bench/Generator.h"
#include "core/Baza.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Niezmienniki.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

namespace {

using namespace kredana;
namespace fs = std::filesystem;

// The same small branch as in the journal kill test: its contract count, g.Umowy, is the figure
// against which a database left by a kill is checked.
constexpr TRozmiarGeneratora kOddzial{200, 1'000, 2, 3, false};
constexpr int kZabicia = 30;
// The wait after start.txt appears is drawn from 0 to 1 500 000 microseconds. Kills therefore fall
// at many points of the driver's cycle of restoring and clearing, not only at its start.
constexpr int kNajdluzejMs = 1500;

// Returns the first column of the first row as an integer, or 0 when the query yields no row. Here
// it reads COUNT(*).
std::int64_t Liczba(TPolaczenie& p, const std::string& sql) {
    TZapytanie q(p);
    q.Dodaj(sql);
    q.Otworz();
    return q.Eof() ? 0 : q.Pole(0).JakoInt();
}

TEST(TestAwariiZamiany, AKillLeavesTheOldOrTheNewDatabaseWhole) {
    const char* z = std::getenv("KREDANA_AWARIE_ZIARNO");
    // An empty variable counts as unset. Any other text must parse as an unsigned number, or
    // std::stoull throws. The seed drives only the kill delays; the branch itself always comes
    // from kZiarnoGeneratora.
    const std::uint64_t ziarno = z != nullptr && *z != '\0' ? std::stoull(z) : std::random_device{}();
    std::printf("Awarie zamiany: ziarno %llu\n", static_cast<unsigned long long>(ziarno));
    std::mt19937_64 los(ziarno);

    ::testy::TFolderTymczasowy folder;
    const TWynikGeneratora g = GenerujBaze(folder.Sciezka() / "wzor", kOddzial, kZiarnoGeneratora);
    ASSERT_EQ(g.wynik, 0) << g.komunikat;
    const fs::path wzor = folder.Sciezka() / "wzor" / kPlikBazyGeneratora;
    const fs::path praca = folder.Sciezka() / "praca";
    const fs::path baza = praca / "Kredana.dpl";
    int stare = 0, nowe = 0, zamiany = 0;
    for (int i = 0; i < kZabicia && !HasFailure(); ++i) {
        // Each kill starts from scratch. The previous run's database, its journal, its copy and
        // start.txt are removed, so an old start.txt cannot end the wait below early.
        fs::remove_all(praca);
        fs::create_directories(praca / "kopie");
        fs::copy_file(wzor, baza);
        // The driver restores this file on its even turns, so it must be in place before the
        // driver starts.
        fs::copy_file(wzor, praca / "kopie" / "stara_Kredana.dpl");
        const pid_t pid = fork();
        if (pid == 0) {
            // The driver's error output is discarded; its exit status alone tells whether it
            // stopped by itself.
            const int fd = ::open("/dev/null", O_WRONLY);
            dup2(fd, 2);
            execl(KREDANA_STEROWNIK_ZAMIANY, KREDANA_STEROWNIK_ZAMIANY, praca.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(pid, 0);
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int status = 0;
        bool zakonczony = false;
        // Polls every 200 µs for start.txt, which the driver writes after opening the database and
        // before its first swap. The wait stops after 20 s, or at once when the driver exits on
        // its own.
        while (!fs::exists(praca / "start.txt") && std::chrono::steady_clock::now() < koniec) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                zakonczony = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_FALSE(zakonczony) << "sterownik zakończył się sam, status " << status;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, kNajdluzejMs * 1000)(los)));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        // Any ending by a signal passes. A normal exit, such as code 3 after a failed step, fails
        // the test.
        ASSERT_TRUE(WIFSIGNALED(status)) << "sterownik zakończył się sam, status " << status;

        {
            std::ifstream f(praca / "start.txt");
            // Each "zamiana" line is a swap finished before the kill. The counts are summed over
            // all runs for the final report.
            for (std::string linia; std::getline(f, linia);) {
                zamiany += linia == "zamiana" ? 1 : 0;
            }
        }
        ASSERT_TRUE(fs::exists(baza)) << "brak Kredana.dpl po zabiciu " << i;
        if (const auto n = kredana::testy::SprawdzNiezmienniki(baza)) {
            FAIL() << "zabicie " << i << ": " << n->Opis();
        }
        TPolaczenie p;
        p.Otworz(baza, TPolaczenie::Tryb::TylkoOdczyt);
        TZapytanie q(p);
        q.Dodaj("PRAGMA integrity_check");
        q.Otworz();
        EXPECT_EQ(q.Pole(0).JakoTekst(), "ok") << "zabicie " << i;
        q.Wyczysc();
        // A whole database holds either all g.Umowy contracts (the restored branch) or none (the
        // cleared one). Any other count means the kill left a mixture of the two.
        const std::int64_t umowy = Liczba(p, "SELECT COUNT(*) FROM Umowy");
        EXPECT_TRUE(umowy == g.Umowy || umowy == 0) << "zabicie " << i << ": umów " << umowy;
        // Increments nowe when the cleared database was found and stare when the branch was.
        ++(umowy == 0 ? nowe : stare);
    }
    std::printf("Awarie zamiany: zabicia %d, zamiany przed nimi %d, baza oddziału %d, wyczyszczona %d\n",
                kZabicia, zamiany, stare, nowe);
}

} // namespace
