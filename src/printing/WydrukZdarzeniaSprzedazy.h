#pragma once
#include "core/Kwoty.h"
#include "printing/WydrukZdarzenia.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// What the proof of a VAT-margin sale prints of its event row; Kasjer is the
// plain name and Opis the stored description (either may be empty).
struct TSprzedazDoWydruku {
    std::int64_t UmowyNumer = 0;
    std::int64_t UmowyRok = 0;
    int Data = 0;
    TKwota KwotaPobrana = 0;
    std::int64_t ID_Kasjera = 0;
    std::string Kasjer;
    std::string Opis;
};

// The proof of a VAT-margin sale (a whole contract or one item) in the
// 80-column frame; it follows the copies asked for.
TDokumentZdarzenia DokumentSprzedazy(const TSprzedazDoWydruku& sprzedaz, const TDanePunktuWydruku& punkt);

// Reads the sale event's row; throws TNiepowodzenie when there is none.
TSprzedazDoWydruku CzytajSprzedazDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia);

} // namespace kredana
