#pragma once
#include "core/Kody.h"
#include "core/Uprawnienia.h"
#include "sales/RejestrSprzedazy.h"
#include "sales/StatusPrzedmiotu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

// What the partial-sale register's controls show after a load: the register
// read, the item to select again and the window's switches worked out
// without a widget.
struct TStanRejestruOkna {
    bool Dodanie = false;             // "[F7]  Dodanie przedmiotu"
    bool Przedmioty = false;          // the item panel (an item is listed)
    bool UsuniecieWszystkich = false; // F9: listed items, one of them open
    bool WydrukWszystkich = false;
    bool WydrukZaznaczenie = false;
    // The row selected: the item asked for, otherwise the first; -1 for an
    // empty list.
    int Wiersz = -1;
};
TStanRejestruOkna StanRejestruOkna(const TRejestrSprzedazy& r, std::int32_t zaznaczPrzedmiot);

// After a reload the grid keeps the top row it had, unless the selected row
// then falls out of view below it.
bool ZachowajGornyWiersz(int gornyWiersz, int wiersz, int widoczneWiersze);

// The item buttons for the row selected (-1 or past the list: none, every
// button off with its own caption). The invoice also needs the item's sale
// event. Nothing for a status that is not one of the eleven: the buttons then
// stay as they are.
std::optional<TPrzyciskiPrzedmiotu> PrzyciskiWiersza(const TRejestrSprzedazy& r, int wiersz);

// The rights and the state of the register that F7 needs: the message to
// show (an empty text stops without one), nothing when the editor opens.
std::optional<std::string> OdmowaDodania(const TRejestrSprzedazy& r, const TUprawnienia& prawa,
                                         bool TrybAdministratora, int ZalogowanyKasjer);

// The item selected after the item in row `wiersz` is deleted: the next one,
// or the one before at the end; 0 (the first) when at most two are listed.
std::int32_t PrzedmiotPoUsunieciu(const std::vector<TPozycjaRejestru>& przedmioty, int wiersz);

// F9's rights: the refusal to show, or which of display and auction the
// cashier may not take back, so that the items there are counted first.
struct TUsuniecieWszystkich {
    std::optional<std::string> Odmowa;
    bool BezCofnieciaWystawy = false;
    bool BezCofnieciaAukcji = false;
};
TUsuniecieWszystkich PrawaUsunieciaWszystkich(const TUprawnienia& prawa, bool TrybAdministratora,
                                              int ZalogowanyKasjer);
// The refusal when items on display or at auction cannot be taken back.
std::optional<std::string> OdmowaCofnieciaWszystkich(const TUsuniecieWszystkich& u, std::int64_t naWystawie,
                                                     std::int64_t naAukcji);

// The return of a sold item asks the right to delete unsold items, not the
// general return right: the refusal, or nothing.
std::optional<std::string> OdmowaZwrotu(const TUprawnienia& prawa, bool TrybAdministratora,
                                        int ZalogowanyKasjer);
// The deletion of one item: the refusal, or nothing.
std::optional<std::string> OdmowaUsuniecia(const TUprawnienia& prawa, bool TrybAdministratora,
                                           int ZalogowanyKasjer);

// After a status change the register keeps its top row unless the item moved
// in the sale-time order (marked as sold, or no longer).
bool ZachowajGornyWierszPoZmianie(TStatusPrzedmiotu C, TStatusPrzedmiotu N);

// What a status button does to the item selected (of status C): a change
// among the open statuses or the sale, both only for an open item, or a
// forfeit (or its undo) through the forfeit window.
enum class TAkcjaStatusu { Brak, ZmianaOtwarta, Sprzedaz, Utrata };
TAkcjaStatusu AkcjaStatusu(TStatusPrzedmiotu C, TStatusPrzedmiotu R);

// A refusal head of PierwszaOdmowa as shown: one that already names its
// reason as it is, any other completed with the cashier.
std::string KomunikatOdmowyRejestru(const std::string& naglowek, int ZalogowanyKasjer);

inline constexpr const char* kPytanieUsunieciaWszystkich =
    "Uwaga: Jeśli na liście znajdują się przedmioty\r\noznaczone jako sprzedane, to one "
    "również zostaną usunięte.\r\n\r\nCzy usunąć wszystkie możliwe przedmioty do usunięcia ?";

} // namespace kredana
