// The crash driver of the file swaps: in a program folder holding a branch
// database and a copy of it in "kopie", it restores the copy and clears the
// database (keeping everything that can be kept) by turns, as the
// administrative window does, until it is killed.
//
//   kredana_sterownik_zamiany <program folder>
//
// It writes "start" into <program folder>/start.txt once the first swap has
// begun, and a line "zamiana" after each swap done. Exit codes: 2 wrong arguments, 3 a step failed (on
// standard error).
#include "core/Baza.h"
#include "core/UstawieniaLokalne.h"
#include "core/Zegar.h"
#include "settings/CzyszczenieBazy.h"
#include "settings/PrzywracanieBazy.h"
#include "settings/PrzywracanieBazyPliki.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

using namespace kredana;

void Wymagaj(const TWynikProby& wynik) {
    if (wynik.wynik != 0) {
        throw std::runtime_error(wynik.komunikat);
    }
}

void Zamien(TBaza& baza, TUstawieniaLokalne& ustawienia, std::int32_t zalogowany) {
    Wymagaj(KopiujAktualnaBaze(kKopiaPrzedPrzywroceniem, CzasLokalny()));
    std::string komunikat;
    if (ZamienBazeDanych(baza, komunikat, "zamiana") != 0 ||
        PrzejmijNowaBaze(baza, ustawienia, zalogowany, komunikat) != 0) {
        throw std::runtime_error(komunikat);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "Użycie: %s <folder programu>\n", argv[0]);
        return 2;
    }
    ::setenv("KREDANA_FOLDER", argv[1], 1);
    try {
        const std::filesystem::path folder(argv[1]);
        TBaza baza;
        baza.Polaczenie.Otworz(SciezkaBazy());
        TUstawieniaLokalne ustawienia;
        ustawienia.ZalogowanyKasjer = 1;
        std::ofstream(folder / "start.txt") << "start\n";
        for (int i = 0;; ++i) {
            const int dzisiaj = TZegar{}.Dzisiaj();
            std::int32_t zalogowany = 0;
            if (i % 2 == 0) {
                Wymagaj(SkopiujWskazanaBaze(folder / "kopie" / "stara_Kredana.dpl"));
                Wymagaj(PrzygotujKopieWskazanej(baza, ustawienia.ZalogowanyKasjer, dzisiaj, {}, zalogowany));
            } else {
                Wymagaj(ZbudujWyczyszczonaBaze(baza, {true, true, true, true, true, true},
                                               ustawienia.ZalogowanyKasjer, dzisiaj, zalogowany));
            }
            Zamien(baza, ustawienia, zalogowany);
            std::ofstream(folder / "start.txt", std::ios::app) << "zamiana\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
}
