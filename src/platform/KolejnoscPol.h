#pragma once
#include <vector>

class QWidget;

namespace platforma {

// The order in which a window's keys (Up, Down, Enter) move through its
// fields, declared once as a list. A field that cannot take the focus now
// (disabled, itself or through its panel, or hidden) is passed over, so a
// window states its order and not the conditions of every step.
class TKolejnoscPol {
public:
    TKolejnoscPol() = default;
    // zawijaj: after the last field comes the first, before the first the last.
    TKolejnoscPol(std::vector<QWidget*> pola, bool zawijaj);

    bool Zawiera(const QWidget* pole) const;

    // The field that takes the focus after pole (before it when wstecz);
    // nullptr when pole is not in the order or no field can follow it.
    QWidget* Nastepne(const QWidget* pole, bool wstecz = false) const;

    // Whether no field can follow pole before the order starts again: the
    // last field in use (windows save on Enter there).
    bool CzyOstatnie(const QWidget* pole) const;

    static bool MozeMiecFokus(const QWidget* pole);

private:
    std::vector<QWidget*> pola;
    bool zawijaj = false;
};

} // namespace platforma
