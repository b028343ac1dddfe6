// The crash driver: on a copy of a branch database it runs the writers of
// the table in an order drawn from its starting value, journaling each one,
// until it is killed (or has made the number of writes asked for).
//
//   kredana_sterownik_awarii <database> <journal> <starting value> [writes]
//
// Exit codes: 0 all writes made, 2 wrong arguments or connection settings,
// 3 a store operation failed (its message on standard error).
#include "Dziennik.h"
#include "OperacjeSterownika.h"

#include "bench/Generator.h"
#include "core/Zegar.h"

#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace kredana;
using namespace kredana::awarie;

std::string Pragma(TZapytanie& q, const char* nazwa) {
    q.Wyczysc();
    q.Dodaj(std::string("PRAGMA ") + nazwa);
    q.Otworz();
    std::string w = q.Eof() ? std::string() : q.Pole(0).JakoTekst();
    q.Wyczysc();
    return w;
}

// Our writes survive a power failure only under these settings; the test
// kills a process, so it must at least run the program's own.
bool UstawieniaPolaczenia(TSrodowisko& s) {
    const std::string tryb = Pragma(s.baza.Zapytanie, "journal_mode");
    const std::string sync = Pragma(s.baza.Zapytanie, "synchronous");
    if (tryb != "delete" || sync != "2") {
        std::fprintf(stderr, "Połączenie: journal_mode=%s synchronous=%s (oczekiwano delete i 2)\n",
                     tryb.c_str(), sync.c_str());
        return false;
    }
    return true;
}

const TOperacja& Wylosuj(TSrodowisko& s) {
    int suma = 0;
    for (const auto& o : Operacje()) {
        suma += o.Waga;
    }
    int r = s.Losuj(suma);
    for (const auto& o : Operacje()) {
        if (r < o.Waga) {
            return o;
        }
        r -= o.Waga;
    }
    return Operacje().back();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "Użycie: %s <baza> <dziennik> <ziarno> [zapisy]\n", argv[0]);
        return 2;
    }
    try {
        TSrodowisko s(argv[1], std::stoull(argv[3]));
        const long zapisy = argc > 4 ? std::stol(argv[4]) : 1'000'000;
        s.dzis = OstatniDzienGeneratora();
        s.kontekst.Zegar = ZegarStaly(s.dzis + 0.5);
        s.kontekst.UstawieniaLokalne.ZalogowanyKasjer = 1;
        s.kontekst.TrybAdministratora = true;
        if (!UstawieniaPolaczenia(s)) {
            return 2;
        }
        TDziennik dziennik(argv[2]);
        dziennik.Dopisz("start");
        for (s.numer = 1; s.numer <= zapisy;) {
            const TOperacja& o = Wylosuj(s);
            const std::optional<TPlan> plan = o.Przygotuj(s);
            if (!plan) {
                continue;
            }
            const std::string n = std::to_string(s.numer);
            dziennik.Dopisz("P " + n + " " + o.Nazwa + plan->Zamiar);
            dziennik.Dopisz("K " + n + plan->Wykonaj());
            ++s.numer;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}
