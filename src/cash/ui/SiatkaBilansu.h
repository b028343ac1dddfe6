#pragma once
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"

namespace kredana {

// The grid of the cash views: under its titles a fixed totals row (bold by
// default, in the titles' colours), drawn in the header, so that it never
// scrolls and no key or click selects it; the data rows below count from 0.
// LEFT and RIGHT, and UP and DOWN with CTRL, do nothing; Enter and a double
// click on a data row report that row.
class TSiatkaBilansu : public platforma::TSiatka {
    Q_OBJECT
public:
    explicit TSiatkaBilansu(QWidget* rodzic = nullptr);
    platforma::TNaglowekSiatki* Naglowek() const { return naglowek; }
    void UstawSumy(platforma::TWierszSumy sumy);
    // True when the data rows do not all fit, so the scroll bar takes its room.
    bool CzyPrzewijana(int iloscWierszy) const;

signals:
    void WybranoWiersz(int wiersz);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    platforma::TNaglowekSiatki* naglowek;
};

} // namespace kredana
