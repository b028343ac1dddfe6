#include "reports/RaportSprzedazVATMarza.h"

#include "core/Daty.h"
#include "printing/NaglowekRaportu.h"

namespace kredana {

int WczytajRaportSprzedazVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                  std::int32_t zalogowanyKasjer, std::string_view klasa, int dataOD,
                                  int dataDO, TDaneRaportuSprzedazyVATMarza& raport, std::string& komunikat) {
    raport = TDaneRaportuSprzedazyVATMarza{};
    const int wynik =
        WczytajRaport(baza, konfiguracja, zalogowanyKasjer, klasa, raport.Dane, komunikat,
                      [&](TZapytanie& q, const TDaneRaportu& dane) {
                          WczytajWierszeMarzy(q, TRodzajRaportuZdarzen::SprzedazVATMarza, dataOD, dataDO,
                                              dane.PokazujGodzine, raport.Marze);
                      });
    if (wynik != 0) {
        raport.Marze = TWierszeMarzy{};
        return wynik;
    }
    raport.Wczytany = true;
    raport.DataOD = dataOD;
    raport.DataDO = dataDO;
    return 0;
}

const std::vector<std::string>& WydrukRaportuSprzedazVATMarza(TDaneRaportuSprzedazyVATMarza& raport) {
    // A loaded print-out always has its header, so an empty one is not made yet.
    if (raport.Wczytany && raport.Wydruk.empty()) {
        DodajNaglowekRaportu(raport.Wydruk, "SPRZEDAŻ VAT-MARŻA", raport.DataOD, raport.DataDO,
                             raport.Dane.LiniePunktu);
        DodajTabeleMarzy(raport.Wydruk, TRodzajRaportuZdarzen::SprzedazVATMarza, raport.Marze);
        DodajStopkeRaportu(raport.Wydruk, raport.Dane.Drukujacy);
    }
    return raport.Wydruk;
}

std::string TytulRaportuSprzedazVATMarza(int dataOD, int dataDO) {
    const std::string tytul = "RAPORT SPRZEDAŻ VAT MARŻA";
    if (dataOD == dataDO) {
        return tytul + " W DNIU: " + DataNaTekst(dataOD);
    }
    return tytul + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
