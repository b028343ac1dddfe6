#pragma once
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
// odswiezIloscUmow runs inside the save's transaction, just before the
// commit (the main window's contract counts); false after a reported failure.
TWynikNowejUmowy OtworzOknoNowejUmowy(QWidget* okno, TKontekstProgramu& kontekst,
                                      const std::function<bool()>& odswiezIloscUmow, std::int32_t ID_Klienta,
                                      std::int32_t ID_PodobnejUmowy = 0, TKwota NowaKwotaUmowy = 0);

} // namespace kredana
