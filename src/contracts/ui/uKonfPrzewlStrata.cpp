#include "contracts/ui/uKonfPrzewlStrata.h"

namespace kredana {

int WykonajKonfPrzewlStrate(TKontekstProgramu&, QWidget*, std::int32_t, std::int32_t, std::int32_t, int) {
    return -2;
}

} // namespace kredana
