#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"

namespace kredana {

int ZmienRodzajMasaOpis(TKontekstProgramu&, QWidget*, std::int32_t) {
    return -2;
}

} // namespace kredana
