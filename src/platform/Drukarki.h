#pragma once
#include "platform/system/UrzadzeniaDruku.h"

namespace platforma {

// The system's printers: the page printer is Qt's printing on the default
// printer, raw jobs go to the default CUPS queue or into a device. Where
// printing is blocked (CzyDrukowanieZablokowane) every job fails instead.
class TDrukarkiSystemowe final : public TUrzadzeniaDruku {
public:
    bool CzySaDrukarki() override;
    bool CzyPortDostepny(const std::string& urzadzenie) override;
    void DrukujStrony(const std::string& nazwaZadania, const TFormatStrony& format,
                      const TUkladanieStron& uloz) override;
    void WyslijSurowe(const std::string& nazwaZadania, const std::vector<std::string>& kawalki,
                      const std::string& urzadzenie) override;
};

// The printers in use: the test sink while one is installed, else the
// system's printers.
TUrzadzeniaDruku& UrzadzeniaDruku();

// True where no real printer may ever be reached: the environment names
// KREDANA_BEZ_DRUKARKI, or the program runs on the offscreen platform (tests).
// Printing there without a sink fails as a printing error. A test that runs
// its own print server lifts this by naming that server twice alike: in
// KREDANA_SERWER_DRUKU_TESTOW and in CUPS_SERVER, which libcups and Qt obey,
// so that nothing but that server can be reached.
bool CzyDrukowanieZablokowane();

} // namespace platforma
