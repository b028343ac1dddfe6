#pragma once
#include "core/Baza.h"

#include <functional>
#include <string>
#include <string_view>

namespace kredana {

inline constexpr std::string_view kKomunikatPrzedAktualizacjaBazy =
    "Za chwilę nastąpi aktualizacja bazy danych.\r\nMoże to potrwać kilka chwil (nawet kilka minut).\r\n\r\n"
    "Proszę kliknąć klawisz OK i cierpliwie poczekać.\r\nPo kliknięciu OK - nic nie klikać do wyświetlenia "
    "następnego\r\nkomunikatu, program zrobi aktualizację w tle.";
inline constexpr std::string_view kKomunikatAktualizacjaBazyWykonana =
    "Aktualizacja bazy danych została wykonana pomyślnie.";
inline constexpr std::string_view kKomunikatNieMoznaZaktualizowacBazy =
    "Nie można zaktualizować bazy danych.\r\nProgram zostanie wyłączony.";

// Brings a database of an older schema version (200 to 207) up to the
// program's own in one transaction, the new version text included: either the
// whole upgrade is stored or nothing. The passwords still in the older
// scrambled form become hashes in that transaction too.
//  - stored version equal to the program's: 0, komunikat empty, nothing
//    written unless passwords are still stored in the older scrambled form
//    (they become hashes in a transaction of their own);
//  - upgraded: przedAktualizacja is first called with the notice to show
//    (caption "Informacja") and the work starts when it returns; then 0 with
//    the success text in komunikat (caption "Informacja");
//  - version unreadable or not upgradable: -1 with the read error text,
//    nothing written; a failure during the upgrade: logged, rolled back, -1
//    with the upgrade error text (caption "Błąd" for both);
//  - no open connection: -2, komunikat empty.
int AktualizujBazeDanych(TPolaczenie& polaczenie, std::string& komunikat,
                         const std::function<void(std::string_view)>& przedAktualizacja = {});

} // namespace kredana
