#include "settings/ui/OperacjeNaBazie.h"

namespace kredana {

void PrzepiszKlientow(QWidget*, TKontekstProgramu&, const TUslugiAdministracji&) {}

} // namespace kredana
