#include "contracts/ui/uZmianaKwotyUmowy.h"

namespace kredana {

int ZmienKwoteUmowy(TKontekstProgramu&, QWidget*, std::int32_t) {
    return -2;
}

} // namespace kredana
