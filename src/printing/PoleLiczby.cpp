#include "printing/PoleLiczby.h"

#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

std::string WyrownajLiczbe(std::string_view Text, int Width, bool Bold) {
    const int dlugosc = static_cast<int>(IloscZnakow(Text));
    return WyrownajPole(Text, dlugosc > Width ? dlugosc : Width, kDoPrawej, Bold);
}

} // namespace kredana
