#pragma once
#include "contracts/UsuniecieZdarzen.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;
struct TUmowa;
struct TUprawnienia;

// What decides whether a contract may be deleted.
struct TStanUsunieciaUmowy {
    bool Ostatnia = false;    // it has the highest ID_Umowy of all contracts
    bool MaZdarzenia = false; // an event other than its grant
    bool NaFakturze = false;  // one of its events is on an invoice
};

// 0 the answers are valid; -1 a failure (logged, komunikat holds the message,
// caption "Błąd"); -2 no database. The answers start false.
int SprawdzUmowe(TBaza& baza, std::int32_t ID_Umowy, TStanUsunieciaUmowy& stan, std::string& komunikat);

// The deletion rule: empty when the cashier may delete the contract, else
// the refusal to show (caption "Informacja"). Today's newest contract
// without events, not in partial sale and open, needs full rights or right
// 12 or 13; any other the administrative rights or right 13. A rights
// refusal with a negative ZalogowanyKasjer has an empty text (no message).
struct TOdmowaUsunieciaUmowy {
    bool Odmowa = false;
    std::string Tekst; // may be empty with Odmowa (no message shown)
};
TOdmowaUsunieciaUmowy OdmowaUsunieciaUmowy(const TUmowa& umowa, const TStanUsunieciaUmowy& stan,
                                           const TUprawnienia& uprawnienia, bool TrybAdministratora,
                                           int ZalogowanyKasjer, int dzis);

// Deletes the contract whole after the question and the reason: applies the
// deletion rule itself first (a refusal is shown, nothing done), takes back
// every cash event and the grant on their days, writes the scrambled audit
// row, removes the items, stock-out periods, events and the contract, and
// refreshes the counts, all in one transaction; then "Umowa została
// usunięta pomyślnie.".
// 0 deleted and committed; -2 nothing done (no database, refused, the
// answer No, no reason confirmed); -1 a failure was reported and the
// caller ends the program.
int UsunUmowe(TKontekstProgramu& kontekst, std::int32_t ID_Umowy, const TRozmowaUsuwania& rozmowa);

} // namespace kredana
