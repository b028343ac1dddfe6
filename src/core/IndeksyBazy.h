#pragma once
#include <string>

namespace kredana {

class TPolaczenie;

// The indexes added to the schema after its version was last raised: a new
// database has them from its creation, an older one gets them at the load.
inline constexpr const char* kIndeksyDodane[] = {
    "IX_Umowy_DataKoszty_ASC",
    "IX_Zdarzenia_ID_Umowy_ASC_RodzajZdarzenia_ASC_DataOdroczenia_ASC_ID_Faktury_ASC"};

// Creates each of those indexes that the file lacks, in one transaction,
// with the schema's own statement; writes nothing when none is missing.
// Indexes are not part of the table-set check, so a file with or without
// them is accepted alike. 0 done; -2 no open connection; -1 failure: logged
// under "TKredanaMainForm.UzupelnijIndeksy 1", rolled back, komunikat holds
// the upgrade error text, and the caller ends the program.
int UzupelnijIndeksy(TPolaczenie& polaczenie, std::string& komunikat);

} // namespace kredana
