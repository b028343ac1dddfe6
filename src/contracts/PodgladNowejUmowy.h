#pragma once
#include "contracts/ZapisUmowy.h"
#include "core/Oprocentowanie.h"
#include "core/Umowa.h"

#include <string>

namespace kredana {

class TBaza;

// The contract record of a new contract before it is saved, as the contract
// document reads it: what the save would store (client data, terms, number,
// grant and return days, amount, description), with the texts and the
// derived values of a stored contract. The fee up to the return day comes
// from the fee formula with the interest table; the number carries no point
// suffix. ID_Umowy is -1, the composer's mark of an unsaved contract.
// DataCzas is the grant's date-time (stored form).
TUmowa UmowaNiezapisana(const TNowaUmowa& umowa, const TKlientUmowy& klient, int Numer, int Rok,
                        double DataCzas, const TListaOprocentowania& tabela);

// The preview's record of a new contract: the number that a save at this
// moment would take (a back-dated contract's number when G < dzis), the
// client row and the record above. Nothing is written. chwila is the moment
// of the click; a back-dated contract shows its day at the current time.
// 0 done; 2 the client is gone (komunikat: the warning, the window closes);
// -2 no database; -1 failure: logged, komunikat set, the program ends.
int PodgladNowejUmowy(TBaza& baza, const TNowaUmowa& umowa, int dzis, double chwila,
                      const TListaOprocentowania& tabela, TUmowa& rekord, std::string& komunikat);

} // namespace kredana
