/*
 * Limits a text edit to characters for which BajtCP1250 gives a byte, passing limitZnakow on.
 */
#include "core/ui/EditTekstuCP1250.h"

#include "core/StronaKodowa.h"

namespace kredana {

TEditTekstuCP1250::TEditTekstuCP1250(QWidget* rodzic, int limitZnakow)
    : platforma::TEditTekstu(
          rodzic, [](char32_t znak) { return BajtCP1250(znak) >= 0; }, limitZnakow) {}

} // namespace kredana
