#include "settings/ui/OperacjeNaBazie.h"

namespace kredana {

void WyczyscBazeDanych(QWidget*, TKontekstProgramu&, const TOpcjeCzyszczenia&, const TUslugiAdministracji&,
                       const std::function<bool()>&) {}

} // namespace kredana
