#pragma once
#include "contracts/ZapisUmowy.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

struct TWynikNowejUmowy {
    bool UmowaZapisana = false;
    std::int32_t ID_NowejUmowy = 0;
};

// Shows the new-contract window for a client (and a similar contract and
// follow-up amount, 0 none) and prints or previews through the contract
// document. Nothing opens while another new-contract window is open.
TWynikNowejUmowy OtworzOknoNowejUmowy(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t ID_Klienta,
                                      std::int32_t ID_PodobnejUmowy = 0, TKwota NowaKwotaUmowy = 0);

// A payment that a new contract completes: the fee payment of the contract
// that the new one replaces for the rest of its debt. Nothing of it is
// printed or written until the new contract is saved; then both go into the
// save's one transaction, so that leaving the window leaves the old contract
// open and the till untouched.
struct TSplataPrzedNowaUmowa {
    std::int32_t ID_Klienta = 0;
    std::int32_t ID_Umowy = 0; // the paid contract; the new one copies its terms
    TKwota Reszta = 0;         // the new contract's amount
    int DzienPrzygotowania = 0;
    // The payment's receipt, after the save's own checks and before anything
    // is written: false when it was not printed (nothing is written).
    std::function<bool(QWidget* okno)> Paragon;
    // Writes the payment first inside the save's transaction, dated the day
    // of the save (the day it was prepared: another day refuses the save).
    TKrokZapisu Zapis;
    // After the commit: the payment's confirmation.
    std::function<void(QWidget* okno)> PoZapisie;
    // The window was left without a save: only what the cashier typed besides
    // the payment (the contract's comment) is saved, as on closing without an
    // event.
    std::function<void(QWidget* okno)> Porzucona;
};

inline constexpr const char* kKomunikatSplataZInnegoDnia =
    "Zmieniła się data.\r\nSpłata opłat nie została zapisana.\r\nProszę ponownie wykonać spłatę opłat i "
    "zmianę "
    "kwoty umowy.";

// The new-contract window for the paying client with the paid contract and
// the rest; its save completes the payment.
TWynikNowejUmowy OtworzOknoNowejUmowyPoSplacie(QWidget* okno, TKontekstProgramu& kontekst,
                                               const TSplataPrzedNowaUmowa& splata);

} // namespace kredana
