#pragma once
#include "core/Kwoty.h"
#include "printing/WydrukZdarzenia.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// What the return protocol prints of its event row. NrParagonuZwrot and
// DataSprzedazy: 1 or more printed, 0 an empty row to fill in by hand,
// negative no row.
struct TZwrotDoWydruku {
    int Data = 0;
    int DataSprzedazy = 0;
    TKwota KwotaPobrana = 0;
    std::int64_t NrParagonuZwrot = 0;
    std::string Opis;
    std::string Powod;
};

// The protocol of a sale's return in the 106-column frame, printed once,
// with the place for the receipt under it. ClientSide 1 puts the client's
// signature on the right.
TDokumentZdarzenia DokumentZwrotu(const TZwrotDoWydruku& zwrot, const TDanePunktuWydruku& punkt,
                                  int ClientSide);

// Reads the return event's row; throws TNiepowodzenie when there is none.
TZwrotDoWydruku CzytajZwrotDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia);

} // namespace kredana
