#pragma once
#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// Only the last VAT-margin invoice may be deleted (the latest issue day, the
// greatest number of that day), so numbers stay without gaps.
inline constexpr int kNieOstatniaFaktura = 1;
inline constexpr const char* kKomunikatNieOstatniaFaktura =
    "Nie można usunąć tej faktury, ponieważ nie jest ona ostatnia.";

// The check before the question: 0 the invoice is the last, 1 it is not
// (komunikat holds the warning), -1 (the program ends) / -2.
int SprawdzOstatniaFakture(TBaza& baza, std::int32_t ID_Faktury, std::string& komunikat);

// Checks again and deletes in one transaction: the sales unlinked, the lines
// and the invoice deleted, the touched contracts recomputed. 0 deleted,
// 1 not the last (nothing written), -1 (the program ends) / -2.
int UsunOstatniaFakture(TBaza& baza, std::int32_t ID_Faktury, std::string& komunikat);

inline constexpr const char* kTagSprawdzOstatniaFakture =
    "TRaportFakturyVATMarzaForm.SpeedButtonUsuniecieFakturyClick 1";
inline constexpr const char* kTagUsunOstatniaFakture =
    "TRaportFakturyVATMarzaForm.SpeedButtonUsuniecieFakturyClick 2";

} // namespace kredana
