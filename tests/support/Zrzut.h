#pragma once
#include <QRect>
#include <QString>

#include <vector>

class QFont;
class QHeaderView;
class QImage;
class QTableView;
class QWidget;

namespace testy {

// Saves a picture of a window into the folder named by KREDANA_ZRZUTY (when it
// is set), so that a developer can look at what a cashier would see.
void ZapiszZrzut(QWidget* okno, const QString& nazwa);

// Where a picture holds ink within the area: the smallest rectangle around
// its dark pixels (text, lines), empty when there are none.
QRect Tusz(const QImage& obraz, const QRect& obszar);

// Which of the fonts a grid wrote a cell's text in: the one whose text,
// written as the grids write it, comes nearest the cell's picture.
int CzcionkaKomorki(const QTableView* siatka, int wiersz, int kolumna, const std::vector<QFont>& czcionki);

// The ink of a header's section between the heights gora and gora + wysokosc
// (a second fixed row drawn in the header), in the section's coordinates.
QRect TuszNaglowka(QHeaderView* naglowek, int sekcja, int gora, int wysokosc);

} // namespace testy
