#include "invoices/ui/WykonajFakture.h"

namespace kredana {

int WykonajFaktureVATMarza(TKontekstProgramu&, QWidget*, std::int32_t, std::int32_t) {
    return 0;
}

void PodlaczFaktury() {}

} // namespace kredana
