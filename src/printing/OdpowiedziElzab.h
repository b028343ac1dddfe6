#pragma once
#include "printing/RekordFiskalny.h"

#include <string_view>

namespace kredana {

// ELZAB status requests; the one last sent decides how an answer is read.
inline constexpr std::string_view kElzabStatus1{"\x1b\x95", 2};
inline constexpr std::string_view kElzabStatus2{"\x1b\x94", 2};

// Prepares the record for a new request: no answer yet, no reason.
void ResetElzab(TFiskalna& f, bool czekaNaACK, bool zajeta);

// Reads one chunk of an ELZAB answer into the record. Only the first byte of
// a chunk counts: a status byte after a status request, else ACK or NAK while
// one is awaited. An empty chunk changes nothing.
void OdczytajOdpowiedzElzab(TFiskalna& f, std::string_view porcja);

} // namespace kredana
