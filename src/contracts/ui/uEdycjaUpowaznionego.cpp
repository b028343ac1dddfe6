#include "contracts/ui/uEdycjaUpowaznionego.h"

namespace kredana {

bool ZmienUpowaznionego(TKontekstProgramu&, QWidget*, std::int32_t, QWidget*, QWidget*) {
    return false;
}

} // namespace kredana
