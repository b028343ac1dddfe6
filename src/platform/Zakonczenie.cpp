/*
 * Holds the end-of-program state shared by all callers: the first ZakonczProgram records its code
 * and ends the modal loops, then a set handler takes the place of leaving the main loop.
 */
#include "platform/Zakonczenie.h"

#include "platform/Modalne.h"

#include <QApplication>

namespace platforma {

namespace {
bool konczy = false;
int kodZakonczenia = 0;
std::function<void(int)> obslugaZakonczenia;
} // namespace

void ZakonczProgram(int kod) {
    // Repeat requests are ignored, so the first code stands.
    if (konczy) {
        return;
    }
    konczy = true;
    kodZakonczenia = kod;
    PrzerwijPetleModalne();
    if (obslugaZakonczenia) {
        obslugaZakonczenia(kod);
        return;
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::exit(kod);
    }
}

bool CzyProgramKonczy() {
    return konczy;
}

int KodZakonczenia() {
    return kodZakonczenia;
}

void UstawObslugeZakonczenia(std::function<void(int)> obsluga) {
    obslugaZakonczenia = std::move(obsluga);
}

void ZresetujZakonczenie() {
    konczy = false;
    kodZakonczenia = 0;
}

} // namespace platforma
