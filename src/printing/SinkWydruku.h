#pragma once
#include <QImage>

#include <string>
#include <vector>

namespace kredana {

// One page as the page printer would have printed it.
struct TStronaZapisana {
    QImage Obraz;
    std::vector<std::string> Tekst; // the page's lines without mark-up, the footer last
};

// One job that reached the sink.
struct TWydrukZapisany {
    std::string Tytul;      // the job name, "Kredana - " + the document's title
    bool Surowy = false;    // raw dot-matrix bytes rather than pages
    std::string Urzadzenie; // raw: "" for the spooler, else the device written
    std::vector<TStronaZapisana> Strony;
    std::string Bajty;
};

// Stands in for every printer while it is installed: pages are recorded as
// pictures and text, raw jobs as bytes, and nothing reaches a real printer.
struct TSinkWydruku {
    std::vector<TWydrukZapisany> Wydruki;
    bool SaDrukarki = true;   // whether the system seems to list a printer
    bool PortDostepny = true; // whether the printer port seems to open
    std::string Blad;         // when set, the next job fails with this text (once)
};

// Installs a fresh, empty sink (replacing one already there).
void InstalujSink();
void OdinstalujSink();
// The installed sink, nullptr when none.
TSinkWydruku* SinkWydruku();

// True where no real printer may ever be reached: the environment names
// KREDANA_BEZ_DRUKARKI, or the program runs on the offscreen platform (tests).
// Printing there without a sink fails as a printing error.
bool CzyDrukowanieZablokowane();

} // namespace kredana
