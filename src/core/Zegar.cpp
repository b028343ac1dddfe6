/*
 * Supplies the program's time: CzasLokalny reads the system clock as a local day number plus a
 * fraction of the day, and TZegar derives today and the year from whatever Teraz returns, so a
 * fixed ZegarStaly drives both.
 */
#include "core/Zegar.h"

#include "core/Daty.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace kredana {

double CzasLokalny() {
    using namespace std::chrono;
    const auto teraz = system_clock::now();
    const std::time_t sekundy = system_clock::to_time_t(teraz);
    std::tm lokalny{};
    localtime_r(&sekundy, &lokalny);
    const auto ms = duration_cast<milliseconds>(teraz.time_since_epoch()).count() % 1000;
    // The local fields give the milliseconds since midnight, and dividing by 86,400,000 makes the
    // fraction: 12:00:00.000 adds 0.5.
    const long long msDnia =
        ((lokalny.tm_hour * 60LL + lokalny.tm_min) * 60LL + lokalny.tm_sec) * 1000LL + ms;
    return NumerDnia(lokalny.tm_year + 1900, lokalny.tm_mon + 1, lokalny.tm_mday) +
           static_cast<double>(msDnia) / 86'400'000.0;
}

int TZegar::Dzisiaj() const {
    return static_cast<int>(std::floor(Teraz()));
}

int TZegar::BiezacyRok() const {
    return DataZNumeruDnia(Dzisiaj()).Rok;
}

TZegar ZegarStaly(double chwila) {
    return TZegar{[chwila] { return chwila; }};
}

} // namespace kredana
