#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Prints the history of the contract ID_Umowy after the question "Czy
// wydrukować historię umowy ?" (Handle owns the message boxes): the contract
// with its parties and terms, and a row for every event. Without a database,
// for ID_Umowy <= 0, on No, or for a contract that does not exist nothing
// happens; a database failure is logged and shown, and the program ends.
void WydrukHistoriiUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);

} // namespace kredana
