#pragma once
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/Kwoty.h"
#include "platform/system/PortSzeregowy.h"
#include "printing/RekordFiskalny.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

struct TUstawieniaLokalne;
struct TKonfiguracjaPunktu;
struct TZegar;
class SekwencjaParagonu;

// The exchange of one receipt in the protocol of the printer; nullptr for a
// protocol whose exchange this program does not speak.
std::unique_ptr<SekwencjaParagonu> UtworzSekwencjeParagonu(TDrukarkaFiskalna rodzaj,
                                                           std::vector<std::string> linie, TKwota suma);

// The link to the workstation's fiscal printer over a serial port: each
// operation sets the port up for the configured protocol, opens it, talks,
// drains what it sent and closes it again, whatever happened. The settings
// and the configuration are read at each operation, so a change of printer
// or port takes effect at once.
class TLaczeFiskalne : public TDrukarkaFiskalnaProgramu {
public:
    TLaczeFiskalne(platforma::TPortSzeregowy& port, const TUstawieniaLokalne& ustawienia,
                   const TKonfiguracjaPunktu& konfiguracja);
    ~TLaczeFiskalne() override;
    TLaczeFiskalne(const TLaczeFiskalne&) = delete;
    TLaczeFiskalne& operator=(const TLaczeFiskalne&) = delete;

    // One wait step (50 ms during which the received bytes are handled); a
    // test replaces it to run a silent printer's ten seconds at once.
    std::function<void()> KrokCzekania;
    // Ends the wait step in progress once the awaited reply is complete, so
    // a prompt printer is not made to wait out a whole step per command.
    std::function<void()> KoniecKroku;
    // Tells the user (text, caption "Błąd" or "Informacja").
    std::function<void(std::string_view tekst, std::string_view tytul)> Komunikat;
    // Asks the user; true for Yes.
    std::function<bool(std::string_view tekst)> Pytanie;

    // The item lines (encoded for the protocol) as one receipt of that total.
    // 1 when printed, confirmed by the user as printed, or when there is
    // nothing to print (no fiscal printer, no lines); 0 after the user has
    // been told why not. The sale is written only after a 1.
    int WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) override;
    // The daily report for today; the printer's answer is not awaited.
    void WydrukFiskalnyDobowy(const TZegar& zegar) override;
    // The periodic report for the days od to do_ (day numbers).
    void WydrukFiskalnyOkresowy(int od, int do_) override;

    // The port's after-open and before-close handler: nothing left over from
    // another exchange is read as an answer.
    void WyczyscOdbiorDrukarkiFiskalnej();
    // The port's received-bytes handler: reads exactly the announced bytes.
    void OdbierzOdDrukarkiFiskalnej(std::int64_t ile);

    // The reply record of the receipt in progress or last made.
    const TFiskalna& Rekord() const;

private:
    bool Otworz(TDrukarkaFiskalna rodzaj, const char* funkcja);
    void Zamknij();
    void Niepowodzenie(std::string_view powod, const char* funkcja);
    bool WyslijRaport(const char* operacja, const std::string& posnetThermal, const std::string& posnet,
                      const std::string& elzab);
    // Opens the port, runs the sequence to its result and closes the port on
    // every path; false after a failure the user has been told of (logged).
    bool Przeprowadz(TDrukarkaFiskalna rodzaj, const char* funkcja);
    // Sends and waits until the sequence has its result; an unanswered ELZAB
    // start is put to the user, who may have it tried once more.
    void Prowadz();
    // The sequence's own reason for not printing, told to the user.
    void PowiedzDlaczegoNie();

    platforma::TPortSzeregowy& port_;
    const TUstawieniaLokalne& ustawienia_;
    const TKonfiguracjaPunktu& konfiguracja_;
    std::unique_ptr<SekwencjaParagonu> sekwencja_;
};

} // namespace kredana
