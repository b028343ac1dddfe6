/*
 * Loads what every report shares inside WykonajOdczytRaportu: the options from Stale, the caller's
 * own row query, the printing cashier's name and the point's header lines. Each failure is thrown
 * as TNiepowodzenie, and WykonajOdczytRaportu turns it into the return code. IloscWierszyOkresu
 * counts a table's rows in a day range so that a report can size its list beforehand.
 */
#include "reports/DaneRaportu.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"

#include "core/ZapisZdarzenia.h"
#include "printing/DaneWydrukuUmowy.h"
#include <algorithm>

namespace kredana {

namespace {

void WczytajOpcje(TZapytanie& q, TDaneRaportu& dane) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("PokazujGodzine,").Dodaj("WydrukNIPu").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    // Only the stored value 1 counts as set; any other number reads as false.
    dane.PokazujGodzine = q.Pole("PokazujGodzine").JakoInt() == 1;
    dane.WydrukNIPu = q.Pole("WydrukNIPu").JakoInt() == 1;
    q.Wyczysc();
}

// The printing cashier's name, decoded; empty for none.
std::string NazwaKasjera(TZapytanie& q, std::int32_t ID_Kasjera) {
    const std::string kolumna = NazwaKasjeraZdarzenia(q, ID_Kasjera);
    // A column that is blank after trimming returns empty without being decoded.
    return Przytnij(kolumna).empty() ? std::string() : OdkodujZBazy(kolumna);
}

} // namespace

int WczytajRaport(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t zalogowanyKasjer,
                  std::string_view klasa, TDaneRaportu& dane, std::string& komunikat,
                  const TZapytanieRaportu& zapytanie) {
    // Reset first so that nothing from an earlier report stays in dane.
    dane = TDaneRaportu{};
    return WykonajOdczytRaportu(baza, klasa, komunikat, [&](TZapytanie& q) {
        WczytajOpcje(q, dane);
        // The report's query runs after the options are read so that it can use them, and it is
        // cleared before the cashier lookup reuses q.
        zapytanie(q, dane);
        q.Wyczysc();
        if (zalogowanyKasjer > 0) {
            dane.Drukujacy = NazwaKasjera(q, zalogowanyKasjer);
        }
        TDanePunktuWydruku punkt;
        std::string blad;
        if (WczytajDanePunktuWydruku(baza, konfiguracja, dane.WydrukNIPu, punkt, blad) != 0) {
            // A failure to read the point's data aborts the whole load with code -1 and the
            // point's message.
            throw TNiepowodzenie{-1, blad, blad.empty()};
        }
        dane.LiniePunktu = std::move(punkt.LinieNaglowka);
    });
}

std::size_t IloscWierszyOkresu(TZapytanie& q, std::string_view tabela, std::string_view kolumnaDaty,
                               int dataOD, int dataDO) {
    const std::string kolumna(kolumnaDaty);
    q.Wyczysc();
    // The table and column names go straight into the SQL text and only the two days are bound;
    // kolumnaDaty "Data" gives the parameters :par_DataOD and :par_DataDO.
    q.Dodaj("SELECT COUNT(*) AS Ilosc FROM " + std::string(tabela))
        .Dodaj("WHERE ((" + kolumna + ">=:par_" + kolumna + "OD) AND (" + kolumna + "<=:par_" + kolumna +
               "DO))");
    q.Ustaw(":par_" + kolumna + "OD", dataOD);
    q.Ustaw(":par_" + kolumna + "DO", dataDO);
    q.Otworz();
    // An empty result gives 0, and the max below turns a negative count into 0 as well.
    const std::int64_t ilosc = q.Eof() ? 0 : q.Pole(0).JakoInt();
    q.Wyczysc();
    return static_cast<std::size_t>(std::max<std::int64_t>(ilosc, 0));
}

} // namespace kredana
