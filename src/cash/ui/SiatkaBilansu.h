#pragma once
#include "platform/Siatka.h"

#include <QFontMetrics>
#include <QString>

#include <map>

namespace kredana {

// The grid of the cash views: under its header a fixed totals row (bold, in
// the header's colours, never selected), then the data rows. LEFT and RIGHT,
// and UP and DOWN with CTRL, do nothing; Enter and a double click on a data
// row report that row (counted from 0 after the totals row).
class TSiatkaBilansu : public platforma::TSiatka {
    Q_OBJECT
public:
    explicit TSiatkaBilansu(QWidget* rodzic = nullptr);
    // The data row selected, -1 when none.
    int WybranyWierszDanych() const;
    void WybierzWierszDanych(int wiersz);
    // True when the rows do not all fit, so the scroll bar takes its room.
    bool CzyPrzewijana(int iloscWierszy) const;
    // Where a column's text sits in the totals row, in place of its rows'.
    void UstawWyrownanieRazem(int kolumna, Qt::Alignment wyrownanie);
    Qt::Alignment WyrownanieRazem(int kolumna) const;

signals:
    void WybranoWiersz(int wierszDanych);

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void mousePressEvent(QMouseEvent* zdarzenie) override;

private:
    // The totals row is never the selection, whether reached by key or click.
    void OminRazem();

    std::map<int, Qt::Alignment> wyrownaniaRazem;
};

} // namespace kredana
