// Kills the crash driver at a random moment, a few hundred times, each time on
// a fresh copy of one small generated branch; then opens the database as the
// program does (SQLite rolls the hot journal back), checks the invariants of
// the whole database and that every write the journal confirms is there
// whole. A write cut by the kill must be whole or absent: the invariants show
// a half. Figures and the starting value are printed; set
// KREDANA_AWARIE_ZIARNO to a kill's value and KREDANA_AWARIE_ZABICIA=1 to
// repeat it, KREDANA_AWARIE_ZABICIA alone for more kills (scripts/crash).
#include "Dziennik.h"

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
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace kredana;
namespace fs = std::filesystem;

// A small branch: two years of a thousand contracts keep a kill, the copy
// and the checks at a few hundredths of a second.
// Without invoices: the driver's deletions and returns do not choose around
// sales on an invoice, which the program rightly refuses to touch.
constexpr TRozmiarGeneratora kOddzial{200, 1'000, 2, 3, false};
constexpr int kZabiciaDomyslnie = 250;
// The kill comes this long (at most) after the driver has started writing.
constexpr int kNajdluzejMs = 100;

std::int64_t Liczba(TPolaczenie& p, const std::string& sql) {
    TZapytanie q(p);
    q.Dodaj(sql);
    q.Otworz();
    return q.Eof() ? 0 : q.Pole(0).JakoInt();
}

std::string CzytajPlik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::uint64_t ZmiennaLubLosowa(const char* nazwa, std::uint64_t domyslna) {
    const char* w = std::getenv(nazwa);
    return w != nullptr && *w != '\0' ? std::stoull(w) : domyslna;
}

// Every confirmed write of the journal found whole; the first one missing in
// words.
std::optional<std::string> SprawdzModel(TPolaczenie& p, const awarie::TModel& m) {
    if (!m.Bledy.empty()) {
        return "nieczytelna linia dziennika: " + m.Bledy.front();
    }
    for (const auto& [id, u] : m.Umowy) {
        if (u.Nieznane) {
            continue;
        }
        const std::string klucz = std::to_string(id);
        const std::int64_t ile = Liczba(p, "SELECT COUNT(*) FROM Umowy WHERE ID_Umowy=" + klucz);
        if (ile != (u.Jest ? 1 : 0)) {
            return "Umowy " + klucz + ": oczekiwano " + (u.Jest ? "umowy" : "braku umowy") + ", znaleziono " +
                   std::to_string(ile);
        }
        if (u.Jest) {
            const std::int64_t kwota = Liczba(p, "SELECT Kwota FROM Umowy WHERE ID_Umowy=" + klucz);
            if (kwota != u.Wartosc) {
                return "Umowy " + klucz + ": Kwota oczekiwana " + std::to_string(u.Wartosc) +
                       ", znaleziona " + std::to_string(kwota);
            }
        } else if (const auto z = Liczba(p, "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Umowy=" + klucz);
                   z != 0) {
            return "Zdarzenia usuniętej umowy " + klucz + ": znaleziono " + std::to_string(z);
        }
    }
    for (const auto& [id, z] : m.Zdarzenia) {
        if (z.Nieznane) {
            continue;
        }
        const std::string klucz = std::to_string(id);
        TZapytanie q(p);
        q.Dodaj("SELECT ID_Umowy, Wartosc FROM Zdarzenia WHERE ID_Zdarzenia=" + klucz);
        q.Otworz();
        if (q.Eof() == z.Jest) {
            return "Zdarzenia " + klucz + ": oczekiwano " + (z.Jest ? "zdarzenia" : "braku zdarzenia") +
                   ", znaleziono " + (q.Eof() ? "brak" : "zdarzenie");
        }
        if (z.Jest && (q.Pole(0).JakoInt() != z.Umowa || q.Pole(1).JakoInt() != z.Wartosc)) {
            return "Zdarzenia " + klucz + ": oczekiwano umowy " + std::to_string(z.Umowa) + " i wartości " +
                   std::to_string(z.Wartosc) + ", znaleziono " + q.Pole(0).JakoTekst() + " i " +
                   q.Pole(1).JakoTekst();
        }
    }
    return std::nullopt;
}

struct TZabicie {
    bool Zabity = false;         // the driver was still writing when killed
    int Sprawdzone = 0;          // confirmed writes verified
    bool GoracyDziennik = false; // the kill left a transaction to roll back
};

// The first bytes of a rollback journal that holds pages to put back.
const std::string kNaglowekDziennika = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";

// One kill on a fresh copy: start, wait for the first write, kill, check.
TZabicie Zabij(const fs::path& wzor, const fs::path& folder, std::uint64_t wartosc) {
    const fs::path baza = folder / kPlikBazyGeneratora;
    const fs::path dziennik = folder / "dziennik.txt";
    const fs::path bledy = folder / "sterownik.err";
    for (const fs::path& p : {baza, fs::path(baza.string() + "-journal"), dziennik, bledy}) {
        fs::remove(p);
    }
    fs::copy_file(wzor, baza);
    std::mt19937_64 los(wartosc);
    const auto opoznienie =
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, kNajdluzejMs * 1000)(los));

    const std::string w = std::to_string(wartosc);
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = ::open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 2);
        }
        execl(KREDANA_STEROWNIK_AWARII, KREDANA_STEROWNIK_AWARII, baza.c_str(), dziennik.c_str(), w.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    TZabicie wynik;
    if (pid < 0) {
        ADD_FAILURE() << "fork";
        return wynik;
    }
    int status = 0;
    bool zakonczony = false;
    // The kill comes after the driver has checked its connection and begun.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (CzytajPlik(dziennik).empty() && std::chrono::steady_clock::now() < koniec) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            zakonczony = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!zakonczony) {
        std::this_thread::sleep_for(opoznienie);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    wynik.Zabity = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    const std::string powtorz = " (powtórz: KREDANA_AWARIE_ZIARNO=" + w + " KREDANA_AWARIE_ZABICIA=1)";
    EXPECT_TRUE(wynik.Zabity) << "Sterownik zakończył się sam, status " << status << ": " << CzytajPlik(bledy)
                              << powtorz;
    // As the program opens it: the first read rolls a hot journal back and
    // deletes it. A journal whose header was never written is not hot and
    // may stay.
    const fs::path journal = baza.string() + "-journal";
    wynik.GoracyDziennik = CzytajPlik(journal).starts_with(kNaglowekDziennika);
    {
        TPolaczenie p;
        p.Otworz(baza);
        Liczba(p, "SELECT COUNT(*) FROM Umowy");
    }
    EXPECT_FALSE(wynik.GoracyDziennik && fs::exists(journal)) << "gorący dziennik nie wycofany" << powtorz;
    if (const auto n = kredana::testy::SprawdzNiezmienniki(baza)) {
        ADD_FAILURE() << n->Opis() << powtorz << "\n" << CzytajPlik(dziennik);
        return wynik;
    }
    const awarie::TModel m = awarie::CzytajDziennik(dziennik);
    EXPECT_TRUE(m.Start) << "dziennik bez początku" << powtorz;
    TPolaczenie p;
    p.Otworz(baza, TPolaczenie::Tryb::TylkoOdczyt);
    if (const auto blad = awarie::SprawdzSprzedaze(p, m)) {
        ADD_FAILURE() << *blad << powtorz << "\n" << CzytajPlik(dziennik);
        return wynik;
    }
    if (const auto blad = SprawdzModel(p, m)) {
        ADD_FAILURE() << *blad << powtorz << "\n" << CzytajPlik(dziennik);
        return wynik;
    }
    wynik.Sprawdzone = m.Potwierdzone;
    return wynik;
}

TEST(TestAwarii, EveryConfirmedWriteSurvivesAKillAndNothingIsHalfWritten) {
    const std::uint64_t poczatek = ZmiennaLubLosowa("KREDANA_AWARIE_ZIARNO", std::random_device{}());
    const auto zabicia = static_cast<int>(ZmiennaLubLosowa("KREDANA_AWARIE_ZABICIA", kZabiciaDomyslnie));
    std::printf("Awarie: ziarno %llu, zabić %d\n", static_cast<unsigned long long>(poczatek), zabicia);
    std::fflush(stdout);

    ::testy::TFolderTymczasowy folder;
    const TWynikGeneratora g = GenerujBaze(folder.Sciezka() / "wzor", kOddzial, kZiarnoGeneratora);
    ASSERT_EQ(g.wynik, 0) << g.komunikat;
    const fs::path wzor = folder.Sciezka() / "wzor" / kPlikBazyGeneratora;
    if (const auto n = kredana::testy::SprawdzNiezmienniki(wzor)) {
        FAIL() << "wygenerowany oddział: " << n->Opis();
    }
    fs::create_directories(folder.Sciezka() / "praca");

    int zrobione = 0, przetrwane = 0, sprawdzone = 0, wycofane = 0;
    for (int i = 0; i < zabicia && !HasFailure(); ++i) {
        const TZabicie z = Zabij(wzor, folder.Sciezka() / "praca", poczatek + static_cast<std::uint64_t>(i));
        ++zrobione;
        if (!HasFailure()) {
            ++przetrwane;
            sprawdzone += z.Sprawdzone;
            wycofane += z.GoracyDziennik ? 1 : 0;
        }
    }
    std::printf("Awarie: zabicia %d, przetrwane %d, zapisy sprawdzone %d, transakcje wycofane %d\n", zrobione,
                przetrwane, sprawdzone, wycofane);
    EXPECT_GT(sprawdzone, 0);
}

} // namespace
