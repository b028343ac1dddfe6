#pragma once
#include "tests/support/OddzialTestowy.h"
#include "tests/support/SkryptTestu.h"

#include <functional>
#include <memory>

namespace testy {

// What a Qt Test class of main-window tests sets up around each function: a
// generated branch (once per class), the main window opened on it, a fresh
// answer script, and the program-end service caught so no test ends the run.
//   initTestCase: QVERIFY2(stanowisko.Przygotuj(rozmiar, ziarno), stanowisko.Blad());
//   init:         okno = stanowisko.Otworz(baza); QVERIFY(okno != nullptr);
//   cleanup:      QVERIFY(stanowisko.Zamknij(baza));  (or unchecked where a test ends the program)
//   cleanupTestCase: stanowisko.Usun();
class TStanowiskoTestowe {
public:
    // Generates the branch; false when the generator failed (Blad says why).
    bool Przygotuj(const kredana::TRozmiarGeneratora& rozmiar, std::uint64_t ziarno);
    const char* Blad() const;

    // Starts the answer script, resets the program-end state and hands an end
    // of the program to zakonczenie (by default nothing happens), then opens
    // the main window on baza; nullptr when it did not open.
    kredana::TKredanaMainForm* Otworz(
        kredana::TBaza& baza, std::function<void(int)> zakonczenie = [](int) {});

    // Drops the windows still awaited, destroys the main window and closes
    // baza, checks the answer script (a failure fails the test), and puts the
    // program-end service back. False when the program was asked to end.
    bool Zamknij(kredana::TBaza& baza);

    void Usun() { oddzial.reset(); }

    TOddzialTestowy& Oddzial() { return *oddzial; }

private:
    TSkryptTestu odpowiedzi;
    std::unique_ptr<TOddzialTestowy> oddzial;
};

} // namespace testy
