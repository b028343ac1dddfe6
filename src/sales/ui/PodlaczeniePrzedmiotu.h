#pragma once
#include "core/Kody.h"
#include "events/ui/EdycjaZdarzen.h"

#include <cstdint>
#include <optional>

namespace kredana {

// What the item editor hands back once closed: whether it saved, the saved
// item (the new id for a new item) and the status it was saved with.
struct TWynikEdycjiPrzedmiotu {
    bool Zapisano = false;
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::optional<TStatusPrzedmiotu> ZapisanyStatus;
};

// Opens the item editor modally over okno (item 0: a new item of the contract).
TWynikEdycjiPrzedmiotu EdytujPrzedmiot(QWidget* okno, TKontekstProgramu& kontekst,
                                       std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Umowy);

// Plugs the partial-sale item editor into the program's event windows: the
// partial-sale register opens it through them, and so do the editing and the
// view of an item sale's event (the item first, then its contract; item 0
// is a new item).
void PodlaczOknaPrzedmiotu(TOknaZdarzen& okna);

} // namespace kredana
