#include "contracts/ui/uZmianaWarunkowUmowy.h"

namespace kredana {

bool ZmienWarunkiUmowy(TKontekstProgramu&, QWidget*, std::int32_t, QWidget*, QWidget*) {
    return false;
}

} // namespace kredana
