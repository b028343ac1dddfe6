#pragma once
#include "core/Kody.h"

#include <string>
#include <vector>

namespace kredana {

// What the return-date list of a new contract depends on.
struct TUstawieniaDatZwrotu {
    int IloscDniWDatach = 61;
    bool PokazujNiedzieleWDatach = false;
    bool Bez1Dnia = false;
    TDataDomyslna DataOdbioru = TDataDomyslna::Nieznany;
};

struct TPozycjaDatyZwrotu {
    int Dzien = 0;
    std::string Tekst; // "2024-01-01  (31) (Pn)"
};

struct TListaDatZwrotu {
    std::vector<TPozycjaDatyZwrotu> Pozycje;
    int Wybrana = -1;   // the selected entry; the first when nothing else is chosen
    int IndeksEnd = -1; // the entry one month after the grant day, -1 when absent
};

// The day one calendar month after dzien; a day that the next month lacks
// becomes that month's last day (31 January gives 28 or 29 February).
int DodajMiesiac(int dzien);

// The return dates offered for a contract granted on G: G to G + IloscDniWDatach
// inclusive, Sundays left out unless shown. The default term preselects its
// day (one week, two weeks or one month; a Sunday of the week terms and of the
// month moves back to the Saturday when Sundays are hidden); a calculator
// hand-over's day (dataPrzekazana, -1 none) takes the place of the default.
TListaDatZwrotu ListaDatZwrotu(int G, const TUstawieniaDatZwrotu& ustawienia, int dataPrzekazana = -1);

// The text of one entry: the date, the day count in brackets right-aligned to
// five characters and the weekday.
std::string TekstDatyZwrotu(int dzien, int G, bool Bez1Dnia);

} // namespace kredana
