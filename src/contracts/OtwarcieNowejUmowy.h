#pragma once
#include "core/KonfiguracjaPunktu.h"
#include "core/Kwoty.h"
#include "core/Ladowanie.h"
#include "core/UstawieniaLokalne.h"

#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

class TBaza;

// What the openers of the new-contract window hand it from the program.
struct TKontekstNowejUmowy {
    TBaza* Baza = nullptr;
    TDaneProgramu* Dane = nullptr;
    const TKonfiguracjaPunktu* Konfiguracja = nullptr;
    TDyrektywyPunktu Dyrektywy;
    TUstawieniaLokalne UstawieniaLokalne;
    bool TrybAdministratora = false;
    std::function<int()> Dzisiaj;           // today's day number
    std::function<bool()> OdswiezIloscUmow; // the main window's counts, inside the save
};

struct TWynikNowejUmowy {
    bool UmowaZapisana = false;
    std::int32_t ID_NowejUmowy = 0;
};

// Shows the new-contract window for a client (and a similar contract and
// follow-up amount, 0 none) and prints or previews through the contract
// document. Nothing opens while another new-contract window is open.
TWynikNowejUmowy OtworzOknoNowejUmowy(QWidget* okno, const TKontekstNowejUmowy& kontekst,
                                      std::int32_t ID_Klienta, std::int32_t ID_PodobnejUmowy = 0,
                                      TKwota NowaKwotaUmowy = 0);

} // namespace kredana
