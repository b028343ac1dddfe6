#pragma once
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

// How one cell of a label-and-value grid is written: bold or not, and in a
// point size of its own (0: the grid's size).
struct TStylKomorki {
    bool Pogrubiona = false;
    int Punkty = 0;
};

// How one row is written: its label and its value.
struct TStylWiersza {
    TStylKomorki Etykieta;
    TStylKomorki Wartosc;
};

// A headerless label-and-value grid of the event windows: a fixed number of
// rows of a fixed height (also below the style's usual minimum), the font of
// the given pixel height, no scroll bar and no focus. Each row is written as
// its style says (a row without one plainly, in the grid's font).
platforma::TSiatka* SiatkaDwuKolumn(QWidget* rodzic, const char* nazwa, int wiersze, int wysokoscWiersza,
                                    int wysokoscCzcionki, int k0, int k1,
                                    std::function<QString(int wiersz, int kolumna)> tekst,
                                    std::vector<TStylWiersza> style = {});

// The rows' styles of such a grid, in place of those it had, from its font.
void UstawStyleWierszy(platforma::TSiatka* siatka, std::vector<TStylWiersza> style);

} // namespace kredana
