#pragma once
class QApplication;

namespace platforma {

// The focus colours every window uses: the focused edit and the selected row
// of a focused grid in RGB 196,219,244 (the stored $F4DBC4 is BGR), the
// selected row of a grid without focus in $D3D3D3; fonts "Courier New" and
// "Tahoma" mapped to installed faces.
void UstawStylAplikacji(QApplication& aplikacja);

inline constexpr unsigned kKolorFokusu = 0xC4DBF4;    // RGB
inline constexpr unsigned kKolorBezFokusu = 0xD3D3D3; // RGB

} // namespace platforma
