// Each protocol's receipt exchange fed any bytes as the printer's replies, in
// chunks, with wait steps between them: it never crashes, and once the
// printer falls silent it ends within its time-out.
#include "Fuzz.h"
#include "printing/SekwencjaElzab.h"
#include "printing/SekwencjaPosnet.h"
#include "printing/SekwencjaPosnetThermal.h"

#include <memory>
#include <vector>

using namespace kredana;

namespace {

void Przeprowadz(SekwencjaParagonu& s, std::string_view bajty) {
    std::size_t i = 0;
    while (i < bajty.size() && s.Wynik() == TWynikParagonu::Trwa) {
        // The first byte of each chunk says how many follow and how many wait
        // steps come after them.
        const auto naglowek = static_cast<unsigned char>(bajty[i++]);
        const std::size_t dlugosc = std::min<std::size_t>(naglowek & 0x1F, bajty.size() - i);
        (void)s.PobierzDoWyslania();
        s.Odbierz(bajty.substr(i, dlugosc));
        i += dlugosc;
        for (int k = 0; k < (naglowek >> 5) && s.Wynik() == TWynikParagonu::Trwa; ++k) {
            s.Krok();
        }
        if (s.Wynik() == TWynikParagonu::PytanieCzyPonowic) {
            s.Ponow(naglowek % 2 == 0);
        }
    }
    // A silent printer after the input: the exchange ends within its limit.
    for (int k = 0; k < 10 * kLimitKrokowDrukarki && s.Wynik() == TWynikParagonu::Trwa; ++k) {
        s.Krok();
        (void)s.PobierzDoWyslania();
    }
    fuzz::Sprawdz(s.Wynik() != TWynikParagonu::Trwa, "an exchange that never ends");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    if (rozmiar == 0) {
        return 0;
    }
    const std::string_view bajty = fuzz::Tekst(dane + 1, rozmiar - 1);
    const std::vector<std::string> linie{"linia"};
    std::unique_ptr<SekwencjaParagonu> s;
    switch (dane[0] % 4) {
    case 0:
        s = std::make_unique<SekwencjaPosnetThermal>(linie, 1'000'000);
        break;
    case 1:
        s = std::make_unique<SekwencjaPosnet>(linie, 1'000'000);
        break;
    case 2:
        s = std::make_unique<SekwencjaElzab>(linie, 1'000'000);
        break;
    default:
        s = std::make_unique<SekwencjaRaportuElzab>("rozkaz");
        break;
    }
    Przeprowadz(*s, bajty);
    return 0;
}
