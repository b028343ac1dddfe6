#pragma once
#include "core/Widoki.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace kredana {

// Integers drawn from std::mt19937_64, whose sequence the standard fixes; the
// mapping to a range is our own (multiply and shift), unlike the library's
// distributions, whose results differ between implementations.
class TLosowanie {
public:
    explicit TLosowanie(std::uint64_t ziarno) : gen_(ziarno) {}
    // 0 .. n-1
    std::uint32_t Liczba(std::uint32_t n) {
        return static_cast<std::uint32_t>((static_cast<unsigned __int128>(gen_()) * n) >> 64);
    }
    int Z(int od, int doWlacznie) {
        return od + static_cast<int>(Liczba(static_cast<std::uint32_t>(doWlacznie - od + 1)));
    }
    bool Szansa(int promile) { return Liczba(1000) < static_cast<std::uint32_t>(promile); }
    template <typename T, std::size_t N> const T& Wybierz(const std::array<T, N>& a KREDANA_ZWIAZANY) {
        return a[Liczba(static_cast<std::uint32_t>(N))];
    }
    std::string Cyfry(int ile) {
        std::string s;
        for (int i = 0; i < ile; ++i) {
            s += static_cast<char>('0' + Liczba(10));
        }
        return s;
    }

private:
    std::mt19937_64 gen_;
};

} // namespace kredana
