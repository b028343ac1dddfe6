#pragma once
#include "core/Kody.h"

#include <cstdint>
#include <optional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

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

} // namespace kredana
