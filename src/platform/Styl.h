#pragma once
#include <QString>

class QApplication;

namespace platforma {

// The focus colours every window uses: the focused edit and the selected row
// of a focused grid in RGB 196,219,244 (the stored $F4DBC4 is BGR), the
// selected row of a grid without focus in $D3D3D3. The windows are laid out
// for Tahoma: the faces of Debian's fonts-wine are registered with the
// program, Tahoma 8 is the font of every window that names none, and where
// the faces are missing "Tahoma", like "Courier New", is mapped to installed
// faces. Column titles keep 2 pixels on each side, not Fusion's 4, and
// stand, like fixed cells, on the flat fixed colour (QPalette::Button); password
// edits mask with "*".
void UstawStylAplikacji(QApplication& aplikacja);

// The bold Tahoma derived by the build (thickened outlines at the advances of
// fonts-wine's bold face), in share/kredana beside the executables' folder.
QString SciezkaPogrubionejTahomy();

// Registers the bold Tahoma with the program: the derived face at pochodna,
// or fonts-wine's own bold face where that file is missing or fails to load.
// Tells which file was registered and its id (-1 and an empty path when
// neither loads).
struct TZarejestrowanyKroj {
    QString Plik;
    int Id = -1;
};
TZarejestrowanyKroj ZarejestrujPogrubionaTahome(const QString& pochodna);

inline constexpr unsigned kKolorFokusu = 0xC4DBF4;    // RGB
inline constexpr unsigned kKolorBezFokusu = 0xD3D3D3; // RGB

} // namespace platforma
