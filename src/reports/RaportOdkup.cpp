#include "reports/RodzajeRaportow.h"

namespace kredana {

int WydrukRaportuOdkup(TKontekstProgramu&, int, int, std::vector<std::string>& wydruk, std::string&) {
    wydruk.clear();
    return 0;
}

} // namespace kredana
