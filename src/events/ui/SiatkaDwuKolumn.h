#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

// A headerless label-and-value grid of the event windows: a fixed number of
// rows of a fixed height (also below the style's usual minimum), the font of
// the given pixel height, no scroll bar and no focus.
platforma::TSiatka* SiatkaDwuKolumn(QWidget* rodzic, const char* nazwa, int wiersze, int wysokoscWiersza,
                                    int wysokoscCzcionki, int k0, int k1,
                                    std::function<QString(int wiersz, int kolumna)> tekst);

} // namespace kredana
