#pragma once
#include "core/UstawieniaLokalne.h"

#include <string>
#include <vector>

class QWidget;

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

// Prints a document on the workstation's document printer: the page printer
// (the system's default printer) or the dot-matrix printer as raw ESC/P, sent
// to the default print queue (PortUSB) or written into urzadzenieLPT. An empty
// list prints nothing. A missing printer or port is a warning; any failure
// while printing is logged ("Error.log"), shown, and ends that print only.
// With the test sink installed everything goes to the sink.
void Drukuj(QWidget* Handle, const std::vector<std::string>& Lines, const TParametryWydruku& parametry,
            const TUstawieniaLokalne& ustawienia, const std::string& urzadzenieLPT = "/dev/lp0");

inline constexpr const char* kKomunikatBleduWydruku = "Nie można poprawnie wykonać wydruku.";
inline constexpr const char* kKomunikatPauzyWydruku =
    "Proszę poczekać aż wydruk się zakończy, następnie oderwać i nacisnąć OK.";
inline constexpr const char* kKomunikatDrukowanieZablokowane =
    "Drukowanie jest wyłączone w tym środowisku (KREDANA_BEZ_DRUKARKI).";

} // namespace kredana
