/*
 * Walks a fixed list of fields in either direction, skipping any that is disabled or hidden, and
 * wraps round the ends only when zawijaj is set.
 */
#include "platform/KolejnoscPol.h"

#include <QWidget>

#include <algorithm>

namespace platforma {

TKolejnoscPol::TKolejnoscPol(std::vector<QWidget*> pola, bool zawijaj)
    : pola(std::move(pola)), zawijaj(zawijaj) {}

bool TKolejnoscPol::Zawiera(const QWidget* pole) const {
    return pole != nullptr && std::find(pola.begin(), pola.end(), pole) != pola.end();
}

bool TKolejnoscPol::MozeMiecFokus(const QWidget* pole) {
    return pole != nullptr && pole->isEnabled() && pole->isVisible();
}

QWidget* TKolejnoscPol::Nastepne(const QWidget* pole, bool wstecz) const {
    const auto it = std::find(pola.begin(), pola.end(), pole);
    if (pole == nullptr || it == pola.end()) {
        return nullptr;
    }
    const auto n = static_cast<std::ptrdiff_t>(pola.size());
    const std::ptrdiff_t start = it - pola.begin();
    const std::ptrdiff_t krok = wstecz ? -1 : 1;
    // krokow bounds the walk at n-1 steps, so the start field is never returned and a full
    // fruitless circle ends in nullptr; e.g. n=4, start 3, forward with wrapping visits 0, 1, 2.
    for (std::ptrdiff_t i = start + krok, krokow = 1; krokow < n; i += krok, ++krokow) {
        if (i < 0 || i >= n) {
            if (!zawijaj) {
                return nullptr;
            }
            i = (i + n) % n;
        }
        if (MozeMiecFokus(pola[static_cast<std::size_t>(i)])) {
            return pola[static_cast<std::size_t>(i)];
        }
    }
    return nullptr;
}

bool TKolejnoscPol::CzyOstatnie(const QWidget* pole) const {
    const auto it = std::find(pola.begin(), pola.end(), pole);
    // Ignores zawijaj: only the fields after pole in the list count, so the list's final entry is
    // always last.
    return pole != nullptr && it != pola.end() && std::none_of(it + 1, pola.end(), MozeMiecFokus);
}

} // namespace platforma
