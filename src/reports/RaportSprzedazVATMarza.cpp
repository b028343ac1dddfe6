/*
 * Loads the margin-sales report through the shared report loader, which reads the margin rows into
 * the report's Marze inside its transaction, and gives the report's print-out and window title.
 * The report is reset before the read, and only a successful load marks it loaded and records its
 * days. The print-out is made by the shared margin routine from those rows.
 */
#include "reports/RaportSprzedazVATMarza.h"

#include "core/Daty.h"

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
    // On failure the rows read before the error are dropped, and Wczytany stays false from the
    // reset above.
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
    return WydrukRaportuMarzy(raport, "SPRZEDAŻ VAT-MARŻA", TRodzajRaportuZdarzen::SprzedazVATMarza);
}

std::string TytulRaportuSprzedazVATMarza(int dataOD, int dataDO) {
    const std::string tytul = "RAPORT SPRZEDAŻ VAT MARŻA";
    // One day gives "... W DNIU: <day>"; a period gives both days joined by "  -  ".
    if (dataOD == dataDO) {
        return tytul + " W DNIU: " + DataNaTekst(dataOD);
    }
    return tytul + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
