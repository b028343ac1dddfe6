#pragma once
#include "core/Kody.h"
#include "core/Uprawnienia.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// Which window an event opens in, for editing or for showing it.
enum class TOknoZdarzenia {
    Brak,                       // nothing opens
    Odbior,                     // the redemption in edit mode
    Przedluzenie,               // the extension in edit mode
    Odroczenie,                 // the deferral in edit mode
    SprzedazVATMarza,           // the whole sale (edit) or the sale view (show)
    SprzedazCzesciowaPrzedmiot, // the partial-sale item editor
    Zwrot,                      // the return of a sale
    KonfPrzewlStrata,           // the forfeit kinds and their undo
};

// The event an edit decides on, as read from the event view.
struct TZdarzenieDoEdycji {
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0;
    int Data = -1;
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
};

// The outcome of the rule: the window to open, or the refusal to show
// (caption "Informacja", information icon); an empty refusal with no window
// means nothing happens, silently.
struct TDecyzjaZdarzenia {
    TOknoZdarzenia Okno = TOknoZdarzenia::Brak;
    std::string Komunikat;
};

// Editing mode: the newest event of the contract, or the given event.
inline constexpr int kEdycjaOstatniego = 0;
inline constexpr int kEdycjaZaznaczonego = 1;

// Who may reach the event menu at all: 0 nobody, 2 every entry, 3 the last
// event only. Cashier login switched off grants nothing by itself here.
int PoziomEdycjiZdarzen(const TUprawnienia& u, bool TrybAdministratora);

// The first gate of an edit: administrative rights, or either event right.
bool CzyMoznaEdytowacZdarzenia(const TUprawnienia& u, bool TrybAdministratora);

// What an edit of the event read does, for the cashier's rights and today.
TDecyzjaZdarzenia DecyzjaEdycji(const TZdarzenieDoEdycji& z, int tryb, const TUprawnienia& u,
                                bool TrybAdministratora, int dzis);

// What showing an event of that kind does, for the rights read afresh and
// the logged-in cashier (above 0 a cashier, 0 none, below 0 no message).
TDecyzjaZdarzenia DecyzjaPokazania(TRodzajZdarzenia rodzaj, const TUprawnienia& u, bool TrybAdministratora,
                                   int ZalogowanyKasjer);

// The right that guards a forfeit kind or its undo.
TPrawoKasjera PrawoKonfPrzewlStraty(TRodzajZdarzenia rodzaj);
bool CzyKonfPrzewlStrata(TRodzajZdarzenia rodzaj);

inline constexpr const char* kBrakZdarzenDoEdycji = "Brak zdarzeń do edycji.";

// Reads the event an edit works on: for kEdycjaOstatniego the newest event
// of that event's contract, else the event itself, from the event view.
// 0 read (znaleziono false when there is no such row), -1 a reported failure
// (komunikat), -2 no database.
int WczytajZdarzenieDoEdycji(TBaza& baza, std::int32_t ID_Zdarzenia, int tryb, TZdarzenieDoEdycji& z,
                             bool& znaleziono, std::string& komunikat);

// Reads the kind of an event for showing it: 0 read (znaleziono false when
// there is no such row), -1 a reported failure (komunikat), -2 no database.
int WczytajRodzajZdarzenia(TBaza& baza, std::int32_t ID_Zdarzenia, TRodzajZdarzenia& rodzaj, bool& znaleziono,
                           std::string& komunikat);

} // namespace kredana
