#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "printing/WydrukZdarzenia.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kredana {

class TZapytanie;

// What sets one confirmation of a confiscation, a transfer into ownership,
// a loss or an undo apart: the question before a reprint, the title up to
// the contract's number, the number's width (which brings the title row to
// the frame's width) and the print job's title.
struct TRodzajKonfiskaty {
    const char* Pytanie;
    const char* Naglowek;
    int SzerokoscNumeru;
    const char* Tytul;
};

// The confirmation's wording of an event kind (a kind and its item variant
// share one); nullptr for the kinds that are not of this family.
const TRodzajKonfiskaty* RodzajKonfiskaty(TRodzajZdarzenia rodzaj);

// What a confirmation prints of its event row. The contract's number and
// year are missing when the contract cannot be joined.
struct TKonfiskataDoWydruku {
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Konfiskata;
    int Data = 0;
    TKwota Wartosc = 0;
    std::int64_t ID_Kasjera = 0;
    std::string Kasjer;
    std::string Opis;
    std::string Powod;
    std::optional<std::int64_t> UmowyNumer;
    std::optional<std::int64_t> UmowyRok;
};

// The confirmation in the 80-column frame, printed once; without the
// contract's number it has no title row. A kind of no such wording gives an
// empty document.
TDokumentZdarzenia DokumentKonfiskaty(const TKonfiskataDoWydruku& konfiskata,
                                      const TDanePunktuWydruku& punkt);

// Reads the event's row; throws TNiepowodzenie when there is none.
TKonfiskataDoWydruku CzytajKonfiskateDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia,
                                               TRodzajZdarzenia rodzaj);

} // namespace kredana
