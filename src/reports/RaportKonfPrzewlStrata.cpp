#include "reports/RodzajeRaportow.h"

namespace kredana {

int WydrukRaportuKonfPrzewlStrata(TKontekstProgramu&, TRodzajRaportuZdarzen, int, int, TPoziomRaportu,
                                  std::vector<std::string>& wydruk, std::string&) {
    wydruk.clear();
    return 0;
}

} // namespace kredana
