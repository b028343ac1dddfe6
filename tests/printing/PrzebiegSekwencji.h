#pragma once
#include "printing/SekwencjaParagonu.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kredana::testy {

// A reply of the fake printer: the bytes and the wait steps before they come.
struct TOdpowiedz {
    std::string bajty;
    int poKrokach = 0;
};
// What the printer answers to the command it received; nullopt is silence.
using TDrukarka = std::function<std::optional<TOdpowiedz>(const std::string& rozkaz)>;

struct TPrzebieg {
    std::vector<std::string> wyslane;
    int kroki = 0;
};

// Drives a whole exchange as the port would: sends, delivers the printer's
// replies and counts wait steps until the sequence ends.
// Further calls with the same record go on where a question stopped it.
inline TPrzebieg Uruchom(SekwencjaParagonu& s, const TDrukarka& drukarka, TPrzebieg p = {}) {
    std::optional<TOdpowiedz> czeka;
    while (s.Wynik() == TWynikParagonu::Trwa && p.kroki < 10'000) {
        if (auto bajty = s.PobierzDoWyslania(); !bajty.empty()) {
            p.wyslane.push_back(bajty);
            czeka = drukarka(bajty);
        }
        if (czeka && czeka->poKrokach == 0) {
            const std::string odpowiedz = std::move(czeka->bajty);
            czeka.reset();
            s.Odbierz(odpowiedz);
            continue;
        }
        if (czeka) {
            --czeka->poKrokach;
        }
        s.Krok();
        ++p.kroki;
    }
    if (auto bajty = s.PobierzDoWyslania(); !bajty.empty()) {
        p.wyslane.push_back(bajty);
    }
    return p;
}

} // namespace kredana::testy
