#pragma once
#include "contracts/NowaUmowaReguly.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Ladowanie.h"

#include <optional>

namespace kredana {

// What the fee calculator holds when its new-contract button is pressed,
// each value as its edit reads it (none when the text does not read).
struct TWpisyKalkulatora {
    int Dzis = 0;
    int DataZwrotu = -1; // -1 when the selected entry does not read as a day
    std::optional<TKwota> Kwota;
    bool RecznaKwota = false; // "[F1] Kwota zwrotu wpisana ręcznie" ticked
    std::optional<TKwota> KwotaDoZwrotu;
    std::optional<TKwota> Oprocentowanie;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    bool ZaawansowaneOprocentowanie = false; // the calculator's table switch now
};

struct TWynikKalkulatora {
    // A refusal to show, with the field that then takes the focus.
    TSprawdzenieUmowy Sprawdzenie;
    // The hand-over for the new contract; none after a refusal and while no
    // contract type is chosen (then nothing at all happens).
    std::optional<TDaneKalkulatora> Przekazanie;
};

// The checks of the calculator's figures in their order (return day, amount,
// then the hand-typed total or the rate with its bounds, then the type), and
// the hand-over they give: the rate, or -1 with a hand-typed total.
TWynikKalkulatora NowaUmowaZKalkulatora(const TWpisyKalkulatora& wpisy, const TUstawienia& warunki);

// The caption of the calculator's total, which its messages name.
inline constexpr const char* kKwotaRazemDoZwrotu = "KWOTA RAZEM DO ZWROTU";

} // namespace kredana
