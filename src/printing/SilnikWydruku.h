#pragma once
#include "core/UstawieniaLokalne.h"
#include "platform/system/UrzadzeniaDruku.h"

#include <functional>
#include <string>
#include <vector>

namespace kredana {

// What a composer passes with its document.
struct TParametryWydruku {
    std::string Title;        // the job is "Kredana - " + Title; also names the job in "Error.log"
    int FontA4 = 8;           // points, page printer with A4 (or two-per-A4 paper printed once)
    int FontA5 = 6;           // points, with A5, and with two-per-A4 paper printed two-up
    int Pitch = 15;           // dot-matrix characters per inch: 10, 12, 15, 17 or 20
    bool TwoUp = false;       // two copies side by side on landscape A4 (two-per-A4 paper only)
    bool Spacing8 = true;     // dot-matrix line spacing 1/8 inch, else 1/6 inch
    bool PageNumbers = false; // page printer: "Strona n / m" footers (not two-up)
};

// How a print ended, for the window to tell the user.
enum class TStanWydruku {
    Wykonany,     // printed, or nothing to print
    BrakDrukarki, // the system lists no printer: a warning
    BrakPortu,    // the dot-matrix printer's port does not open: a warning
    Blad          // failed while printing: logged, Komunikat is the error shown
};

struct TWynikWydruku {
    TStanWydruku Stan = TStanWydruku::Wykonany;
    std::string Komunikat;
};

// Prints a document on the workstation's document printer: the page printer
// or the dot-matrix printer as raw ESC/P, sent to the default print queue
// (PortUSB) or written into urzadzenieLPT. An empty list, or a printer kind
// other than those two, prints nothing. A dot-matrix print stopped by a pause
// calls pauza before each further part (the user tears the page off). Any
// failure while printing is logged ("Error.log") and ends that print only.
TWynikWydruku DrukujDokument(platforma::TUrzadzeniaDruku& urzadzenia, const std::vector<std::string>& Lines,
                             const TParametryWydruku& parametry, const TUstawieniaLokalne& ustawienia,
                             const std::string& urzadzenieLPT, const std::function<void()>& pauza);

inline constexpr const char* kKomunikatBleduWydruku = "Nie można poprawnie wykonać wydruku.";
inline constexpr const char* kKomunikatPauzyWydruku =
    "Proszę poczekać aż wydruk się zakończy, następnie oderwać i nacisnąć OK.";
inline constexpr const char* kKomunikatDrukowanieZablokowane = platforma::kKomunikatDrukowanieZablokowane;

} // namespace kredana
