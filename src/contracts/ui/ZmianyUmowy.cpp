#include "contracts/ui/ZmianyUmowy.h"

namespace kredana {

bool ZmienDateZwrotuUmowy(TKontekstProgramu&, QWidget*, std::int32_t) {
    return false;
}

bool ZmienKlientaUmowy(TKontekstProgramu&, QWidget*, std::int32_t, std::int32_t) {
    return false;
}

int WykonajZmianeTypuUmowy(TKontekstProgramu&, QWidget*, std::int32_t) {
    return -2;
}

int WykonajAukcjeWystawe(TKontekstProgramu&, QWidget*, std::int32_t, bool, bool) {
    return -2;
}

} // namespace kredana
