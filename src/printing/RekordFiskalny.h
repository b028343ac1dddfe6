#pragma once
#include <cstdint>
#include <string>

namespace kredana {

// The fiscal printer's reply record: what the received-bytes handler leaves
// for the waiting operation. One instance, held by the main window.
struct TFiskalna {
    // Posnet Thermal and Posnet
    std::int32_t LicznikKrokow = 0;
    bool CzekaNaOdpowiedz = false; // replies are evaluated only while set
    bool OdpowiedzOK = false;      // a positive reply arrived for the current command
    bool CzekaNaNaglowek = false;  // Posnet Thermal: the receipt header's reply is awaited
    std::string Odebrane;          // bytes received since last cleared
    std::string Ramka;             // Posnet: the last complete reply frame

    // ELZAB
    std::int32_t Stan = 0; // kStanElzab...
    bool CzekaNaACK = false;
    std::int32_t LicznikKrokowElzab = 0;
    std::string OpisBledu; // the reason of the last error, shown to the user
    bool Zajeta = false;
    std::string OstatniRozkaz;       // the status request last sent, empty for any other command
    std::int32_t PostepParagonu = 0; // kParagon... bits
};

inline constexpr std::int32_t kStanElzabBrak = 0; // no answer yet
inline constexpr std::int32_t kStanElzabBlad = 1; // error, OpisBledu tells why
inline constexpr std::int32_t kStanElzabOK = 2;

inline constexpr std::int32_t kParagonRozpoczynany = 1;   // a receipt is being started
inline constexpr std::int32_t kParagonPozycjeWyslane = 4; // its items have been sent

} // namespace kredana
