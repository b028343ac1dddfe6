#include "reports/RaportUmow.h"

namespace kredana {

int WczytajRaportUmow(TKontekstProgramu&, const TParametryRaportuUmow&, TRaportUmow& wynik, std::string&) {
    wynik = TRaportUmow{};
    return 0;
}

} // namespace kredana
