#include "printing/PoleLiczby.h"

#include "printing/ZnacznikiWydruku.h"

namespace kredana {

std::string WyrownajLiczbe(std::string_view Text, int Width, int Align, bool Bold) {
    // Numbers are plain ASCII, so bytes are characters here.
    const int dlugosc = static_cast<int>(Text.size());
    return WyrownajPole(Text, dlugosc > Width ? dlugosc : Width, Align, Bold);
}

} // namespace kredana
