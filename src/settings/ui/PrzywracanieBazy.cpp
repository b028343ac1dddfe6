#include "settings/ui/OperacjeNaBazie.h"

namespace kredana {

void PrzywrocBazeDanych(QWidget*, TKontekstProgramu&, bool, const TUslugiAdministracji&,
                        const std::function<bool()>&) {}

} // namespace kredana
