#pragma once
#include "platform/Drukarki.h"

#include <QImage>

#include <string>
#include <vector>

namespace platforma {

// One page as the page printer would have printed it.
struct TStronaZapisana {
    QImage Obraz;
    std::vector<std::string> Tekst; // the page's lines without mark-up, the footer last
};

// One job that reached the sink.
struct TWydrukZapisany {
    std::string Tytul;      // the job's name
    bool Surowy = false;    // raw bytes rather than pages
    std::string Urzadzenie; // raw: "" for the print queue, else the device written
    std::vector<TStronaZapisana> Strony;
    std::string Bajty;
};

// Stands in for every printer while it is installed: pages are recorded as
// pictures and text, raw jobs as bytes, and nothing reaches a real printer.
struct TSinkWydruku final : TUrzadzeniaDruku {
    std::vector<TWydrukZapisany> Wydruki;
    bool SaDrukarki = true;   // whether the system seems to list a printer
    bool PortDostepny = true; // whether the printer port seems to open
    std::string Blad;         // when set, the next job fails with this text (once)

    bool CzySaDrukarki() override;
    bool CzyPortDostepny(const std::string& urzadzenie) override;
    void DrukujStrony(const std::string& nazwaZadania, const TFormatStrony& format,
                      const TUkladanieStron& uloz) override;
    void WyslijSurowe(const std::string& nazwaZadania, const std::vector<std::string>& kawalki,
                      const std::string& urzadzenie) override;
};

// Installs a fresh, empty sink (replacing one already there).
void InstalujSink();
void OdinstalujSink();
// The installed sink, nullptr when none.
TSinkWydruku* SinkWydruku();

} // namespace platforma
