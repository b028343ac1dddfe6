#pragma once

class QWidget;

namespace platforma {

// The position that centres a window of the given size on an area: half the
// area less half the window, or 0 when the window is the larger.
int Srodek(int obszar, int okno);

// Moves a window of its final size to the centre of the primary screen's work
// area (the screen less the desktop's panels).
void WysrodkujNaObszarzeRoboczym(QWidget* okno);

} // namespace platforma
