#pragma once

class QWidget;

namespace platforma {

// Moves a window of its final size to the centre of the primary screen's work
// area (the screen less the desktop's panels): half the area less half the
// window, or the area's edge where the window is the larger.
void WysrodkujNaObszarzeRoboczym(QWidget* okno);

} // namespace platforma
