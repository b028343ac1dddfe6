#include "reports/RodzajeRaportow.h"

namespace kredana {

int WydrukRaportuZwrotow(TKontekstProgramu&, int, int, TPoziomRaportu, std::vector<std::string>& wydruk,
                         std::string&) {
    wydruk.clear();
    return 0;
}

} // namespace kredana
