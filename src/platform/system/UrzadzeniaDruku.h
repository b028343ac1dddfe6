#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platforma {

// The sizes a page layout needs, in the pixels of the page being drawn.
struct TMetrykaStrony {
    int SzerokoscStrony = 0;
    int WysokoscStrony = 0;
    int SzerokoscZnaku = 1;    // width of "A"
    int WysokoscZnaku = 1;     // height of "A"
    int SzerokoscMyslnika = 1; // width of "-"
    int WysokoscKreski = 1;    // height of "|"
};

// One text drawn on a page; Y is the top of the character cell.
struct TElementStrony {
    int X = 0;
    int Y = 0;
    std::string Tekst;
    bool Pogrubienie = false;
    bool Podkreslenie = false;
};

struct TStronaWydruku {
    std::vector<TElementStrony> Elementy;
    // What the page reads: each drawn line without mark-up, the footer last.
    std::vector<std::string> Tekst;
};

// The sheet and the type a page job is printed with.
struct TFormatStrony {
    bool A5 = false;      // else A4
    bool Poziomo = false; // landscape, else portrait
    int Czcionka = 8;     // points of the fixed-pitch document font
};

// Lays the pages out once the device knows its sizes.
using TUkladanieStron = std::function<std::vector<TStronaWydruku>(const TMetrykaStrony&)>;

// A raw print job that failed; the message is the one the user sees.
class ERAWPrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The printer itself is missing or cannot be reached.
class ERAWPrintErrorPrinterName : public ERAWPrintError {
public:
    using ERAWPrintError::ERAWPrintError;
};

// The printers a program prints on: the page printer, and raw bytes to the
// default print queue or into a device. The system's devices and the test
// sink implement it. A failed job raises: ERAWPrintError with the words the
// user sees, any other exception for a failure of the page printer.
class TUrzadzeniaDruku {
public:
    virtual ~TUrzadzeniaDruku() = default;

    // Whether the system seems to list a printer.
    virtual bool CzySaDrukarki() = 0;
    // Whether the device (a printer port) seems to open.
    virtual bool CzyPortDostepny(const std::string& urzadzenie) = 0;

    // One job on the page printer named nazwaZadania: the device measures the
    // font on the sheet, uloz lays the pages out, and they are drawn.
    virtual void DrukujStrony(const std::string& nazwaZadania, const TFormatStrony& format,
                              const TUkladanieStron& uloz) = 0;

    // One raw job of the pieces: to the default print queue when urzadzenie is
    // empty, else written into that device piece by piece, each piece at once.
    virtual void WyslijSurowe(const std::string& nazwaZadania, const std::vector<std::string>& kawalki,
                              const std::string& urzadzenie) = 0;
};

inline constexpr const char* kKomunikatDrukowanieZablokowane =
    "Drukowanie jest wyłączone w tym środowisku (KREDANA_BEZ_DRUKARKI).";

} // namespace platforma
