#pragma once
#include <QRect>
#include <QString>

#include <tuple>
#include <utility>
#include <vector>

class QColor;
class QFont;
class QHeaderView;
class QImage;
class QTableView;
class QWidget;

namespace testy {

// Saves a picture of a window into the folder named by KREDANA_ZRZUTY (when it
// is set), so that a developer can look at what a cashier would see.
void ZapiszZrzut(QWidget* okno, const QString& nazwa);

// A rectangle as a failure message shows it: "x,y w x h".
QString OpisProstokata(const QRect& r);

// What the X server holds for a rectangle of a window now (in the window's
// coordinates): read back from the screen itself, not drawn again by Qt.
QImage PikseleSerwera(const QWidget* okno, const QRect& obszar);

// Where a picture holds ink within the area: the smallest rectangle around
// its dark pixels (text, lines), empty when there are none.
QRect Tusz(const QImage& obraz, const QRect& obszar);

// Which of the fonts a grid wrote a cell's text in: the one whose text,
// written as the grids write it, comes nearest the cell's picture.
int CzcionkaKomorki(const QTableView* siatka, int wiersz, int kolumna, const std::vector<QFont>& czcionki);

// The ink of a grid's cell as painted (of any colour), in the cell's
// coordinates.
QRect TuszKomorki(const QTableView* siatka, int wiersz, int kolumna);

// Checks where each listed cell's text sits as painted: 4 pixels in from the
// cell's left or right edge (Qt::AlignLeft, Qt::AlignRight), or centred
// (Qt::AlignHCenter).
void SprawdzStronyKomorek(const QTableView* siatka,
                          const std::vector<std::tuple<int, int, Qt::Alignment>>& komorki);

// The ink of a header's section between the heights gora and gora + wysokosc
// (a second fixed row drawn in the header), in the section's coordinates.
QRect TuszNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc);

// The colour a header's section writes its text in between the heights
// gora and gora + wysokosc: that of its darkest pixel, the core of a stroke.
QColor KolorNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc);

// Checks where each listed column's text in a header's second fixed row (its
// lowest `wysokosc` pixels) sits: starting 4 pixels in from the column's left
// edge (true) or ending 4 pixels in from its right edge (false).
void SprawdzStronyWierszaStalego(QHeaderView* naglowek, int wysokosc,
                                 const std::vector<std::pair<int, bool>>& poLewej);

} // namespace testy
