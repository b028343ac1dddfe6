#pragma once
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace testy {

// Two sibling controls of a window placed one over the other on purpose,
// named as BledyUkladu names them, with the reason.
struct TZamierzoneNakrycie {
    const char* Okno; // the window's class name
    const char* Pierwszy;
    const char* Drugi;
    const char* Powod;
};

// What does not fit in a shown window, one line per fault: a label, button or
// group box caption wider than its widget's contents, a grid column title or
// cell text wider than its column, and two visible sibling controls that
// overlap, except the overlaps listed. A caption, label, button text or column
// title is measured in the font and weight it is painted in (a title as its
// header paints it), a cell text in its model's font or else the grid's. A
// control is named by its object name, else by its class and text. Empty when
// everything fits.
QStringList BledyUkladu(const QWidget* okno, const std::vector<TZamierzoneNakrycie>& zamierzone);

} // namespace testy
