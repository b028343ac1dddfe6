#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/UstawieniaLokalne.h"
#include "printing/SilnikWydruku.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kredana {

class TZapytanie;

// One printed invoice line with its texts, made safe against mark-up.
struct TPozycjaFakturyWydruku {
    int Data = 0;
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota IloscMasa = 0; // grams for the metals, pieces otherwise
    TJednostka Jednostka = TJednostka::Nieznany;
    TKwota Wartosc = 0;
    std::string LpTekst, DataTekst, IloscMasaTekst, JednostkaTekst, CenaTekst, WartoscTekst;
};

// A column of the parties block: the plain line (measured) and the one printed.
using TKolumnaStronyFaktury = std::vector<std::pair<std::string, std::string>>;

// What the print-out takes of a stored invoice: its own copies of the
// seller's and the buyer's data, never the point's current settings.
struct TFakturaDoWydruku {
    int DataWystawienia = 0;
    std::string Numer; // the full number text with its symbol
    int TerminPlatnosci = 0;
    TSposobPlatnosci SposobPlatnosci = TSposobPlatnosci::Nieznany;
    std::string KontoBankowe;
    std::string Wystawil;
    TKolumnaStronyFaktury Sprzedawca;
    TKolumnaStronyFaktury Nabywca;
    std::vector<TPozycjaFakturyWydruku> Pozycje;
    int DataSprzedazy = 0; // the day all lines share; -1 when they differ
    TKwota Razem = 0;
};

// The line as printed from its stored values (lp counts from 1).
TPozycjaFakturyWydruku PozycjaFakturyWydruku(int lp, int data, std::string_view opis,
                                             TRodzajPrzedmiotu rodzaj, TKwota iloscMasa, TJednostka jednostka,
                                             TKwota wartosc);

// Reads the invoice and its lines on the shared query; false when there is no
// such invoice or it has no lines (nothing to print). Throws on DB errors.
bool CzytajFaktureDoWydruku(TZapytanie& q, std::int32_t ID_Faktury, TFakturaDoWydruku& faktura);

// The copies a printout carries for the workstation's printer and the
// cashier's choice (0 original and copy, 1 original, 2 copy).
struct TWersjeFaktury {
    bool Oryginal = false;
    bool Kopia = false;
    bool Samokopia = false; // one version for self-copying dot-matrix paper
};
TWersjeFaktury WersjeFaktury(const TUstawieniaLokalne& ustawienia, int wybor);

// Whether the cashier chooses the copies (page printer on A4 or A5, or a
// dot-matrix printer printing copies itself); otherwise a print only asks
// for a plain confirmation.
bool CzyWyborKopiiFaktury(const TUstawieniaLokalne& ustawienia);

// How the page printer is measured to push the signatures towards the foot
// of the page: the sheet and font, and whether the page's width counts.
struct TPomiarStronyFaktury {
    platforma::TFormatStrony Format;
    bool WedlugSzerokosci = false;
};
TPomiarStronyFaktury PomiarStronyFaktury(const TUstawieniaLokalne& ustawienia);
// Lines a page holds for the invoice body, from the measured page.
int LiniiNaStronieFaktury(const platforma::TMetrykaStrony& metryka, const TPomiarStronyFaktury& pomiar,
                          const std::string& wystawil);

// The document to print and how; no lines when the choice or the printer kind
// prints nothing. liniiNaStronie (page printer only) fills the page up.
struct TWydrukFaktury {
    std::vector<std::string> Linie;
    TParametryWydruku Parametry;
};
TWydrukFaktury ZlozWydrukFaktury(const TFakturaDoWydruku& faktura, const TUstawieniaLokalne& ustawienia,
                                 int wybor, std::optional<int> liniiNaStronie);

} // namespace kredana
