#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
class TZapytanie;

// The numbering period of an issue day: its year, its month, or all time for
// any other kind (Od -1, Do the greatest day).
struct TOkresNumeracji {
    int Od = -1;
    int Do = 0;
};
TOkresNumeracji OkresNumeracji(int dzien, TNumeracjaRodzaj rodzaj);

// The number of a VAT-margin invoice issued on dzien: one more than the
// greatest number in the day's whole period (a later invoice of the period
// counts too, so a number never repeats), 1 in a period without invoices, and
// the settings' first number (at least 1) while no VAT-margin invoice exists
// at all. The preview and the save both number through here; the save calls
// it inside its own transaction. Throws on database errors.
std::int64_t NumerFaktury(TZapytanie& q, int dzien, TNumeracjaRodzaj rodzaj, std::int64_t pierwszyNumer);

// Whether a new invoice may be dated dzien: today or later always; an earlier
// day only while no VAT-margin invoice is dated after it within its period,
// so that numbers follow the issue days. Throws on database errors.
bool CzyDataWystawieniaDozwolona(TZapytanie& q, int dzien, int dzis, TNumeracjaRodzaj rodzaj);

inline constexpr const char* kKomunikatPozniejszeFaktury =
    "Nie można wystawić faktury z tą datą, ponieważ w późniejszym terminie od podanej daty są już "
    "wprowadzone faktury.";

// The same as store operations of the invoice window (the preview, the
// issue-day change). 0 / -1 (komunikat; the program ends) / -2.
int PodgladNumeruFaktury(TBaza& baza, std::string_view tag, int dzien, TNumeracjaRodzaj rodzaj,
                         std::int64_t pierwszyNumer, std::int64_t& numer, std::string& komunikat);
int SprawdzDateWystawienia(TBaza& baza, int dzien, int dzis, TNumeracjaRodzaj rodzaj, bool& dozwolona,
                           std::string& komunikat);

inline constexpr const char* kTagSprawdzDateWystawienia = "TFakturaVATMarzaForm.ActionCTRLDExecute 1";
inline constexpr const char* kTagNumerPoZmianieDaty = "TFakturaVATMarzaForm.ActionCTRLDExecute 2";

} // namespace kredana
