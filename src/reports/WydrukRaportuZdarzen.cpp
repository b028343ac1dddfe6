/*
 * Routes an event-report request to the report function for its kind, after clearing the output
 * lines. The six kinds covering confiscations, closed transfers, losses and their reversals share
 * one function, which is also given the kind.
 */
#include "reports/RodzajeRaportow.h"

namespace kredana {

int WydrukRaportuZdarzen(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                         TPoziomRaportu poziom, std::vector<std::string>& wydruk, std::string& komunikat) {
    wydruk.clear();
    switch (rodzaj) {
    case TRodzajRaportuZdarzen::Odkup:
        return WydrukRaportuOdkup(kontekst, dataOD, dataDO, wydruk, komunikat);
    case TRodzajRaportuZdarzen::ZwrotySprzedazyVATMarza:
        return WydrukRaportuZwrotow(kontekst, dataOD, dataDO, poziom, wydruk, komunikat);
    case TRodzajRaportuZdarzen::Konfiskaty:
    case TRodzajRaportuZdarzen::CofnieciaKonfiskat:
    case TRodzajRaportuZdarzen::PrzewlaszczeniaZamkniete:
    case TRodzajRaportuZdarzen::CofnieciaPrzewlaszczenZamknietych:
    case TRodzajRaportuZdarzen::Straty:
    case TRodzajRaportuZdarzen::CofnieciaStrat:
        return WydrukRaportuKonfPrzewlStrata(kontekst, rodzaj, dataOD, dataDO, poziom, wydruk, komunikat);
    // Any other kind prints nothing and returns 0, with wydruk left empty.
    default:
        return 0;
    }
}

} // namespace kredana
