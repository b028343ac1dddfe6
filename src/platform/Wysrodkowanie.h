#pragma once

class QWidget;

namespace platforma {

// The program's main window, on which other windows centre themselves; none
// until it is made (a window then centres on the work area).
void UstawOknoGlowne(QWidget* okno);

// Moves a window of its final size so that, with its frame, it stands at the
// centre of the primary screen's work area (the screen less the desktop's
// panels): half the area less half the window, or the area's edge where the
// window is the larger. A window manager tells the frame only once the window
// is on the screen; the window is placed again when it does.
void WysrodkujNaObszarzeRoboczym(QWidget* okno);

// Places a window of its final size so that its client area is centred on
// the main window's client area, whichever window opened it, with its frame
// kept within the work area. Without a main window on the screen the window
// stands at the centre of the work area.
void WysrodkujNaOknieGlownym(QWidget* okno);

} // namespace platforma
