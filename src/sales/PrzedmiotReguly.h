#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Uprawnienia.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

bool StatusOtwarty(TStatusPrzedmiotu s);
// Sale, confiscation, transfer into ownership, loss.
bool StatusKoncowy(TStatusPrzedmiotu s);
// After the editor saved an item with this status the register keeps its
// top row, unless the item moved in the sale-time order (marked as sold or
// closed): then the register only brings the item into view.
bool ZachowajGornyWierszPoEdycji(std::optional<TStatusPrzedmiotu> zapisany);
// The event kind a forfeit status writes (8, 16, 12); Nieznany otherwise.
TRodzajZdarzenia RodzajZdarzeniaPrzepadku(TStatusPrzedmiotu s);

// What the cashier entered in the item editor, as its save reads it (texts
// trimmed; nullopt: the edit is empty or does not read).
struct TWpisPrzedmiotu {
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Sejf;
    std::string Przedmiot;
    std::string Paragon;
    TRodzajPrzedmiotu Rodzaj = TRodzajPrzedmiotu::Nieznany;
    std::optional<TKwota> Masa;
    std::optional<std::int64_t> Proba;
    std::optional<TKwota> KwotaNabycia;
    std::optional<TKwota> KwotaSprzedazy;
    std::string StatusOpis;
};

// The circumstances of the save that the checks depend on.
struct TWarunkiPrzedmiotu {
    bool DrukarkaFiskalna = false; // a fiscal printer is set
    bool MaZdarzenie = false;      // the item has its sale or forfeit event
    bool DzisiejszaData = true;    // the sale day is today
    TKwota MaksymalnaKwotaNabycia = 0;
};

// The field a refusal sends the cashier back to.
enum class TPolePrzedmiotu {
    Przedmiot,
    Paragon,
    Rodzaj,
    Masa,
    Proba,
    KwotaNabycia,
    KwotaSprzedazy,
    StatusOpis
};

struct TOdmowaPrzedmiotu {
    std::string Komunikat;
    TPolePrzedmiotu Pole = TPolePrzedmiotu::Przedmiot;
    bool Wyczysc = false; // the edit is emptied (it held only blanks)
};

// The checks of the save in their order; the first that fails.
std::optional<TOdmowaPrzedmiotu> SprawdzPrzedmiot(const TWpisPrzedmiotu& w, const TWarunkiPrzedmiotu& u);

// The rights a status change needs: a new item (stary nullopt) by the status
// it gets; an existing item whose status changes leaves the old one first,
// then enters the new one. ma tells whether a right is granted. The head of
// the refusal, or nullopt when everything needed is granted.
std::optional<std::string> OdmowaStatusuPrzedmiotu(std::optional<TStatusPrzedmiotu> stary,
                                                   TStatusPrzedmiotu nowy,
                                                   const std::function<bool(TPrawoKasjera)>& ma);

// A phrase appended to the description (a blank between unless the text
// already ends in one) or to the receipt name (glued on).
std::string DopiszTekstOpisu(std::string_view tekst, std::string_view fraza, bool paragon);

// The used-goods prefix of the kind, long ("Wyrób jubilerski używany - ") or
// short ("wyr.jub.używ.-"); empty for no kind. The captions of its actions.
std::string PrefiksUzywanego(TRodzajPrzedmiotu rodzaj, bool skrot);
std::string PodpisUzywanego(TRodzajPrzedmiotu rodzaj, bool skrot);

// After the kind changed: the other kind group's used-goods words in the
// text are swapped for this kind's, the long form first, then the short one.
std::string ZamienUzywany(std::string tekst, TRodzajPrzedmiotu rodzaj);

// The phrase actions of the item editor in menu order, "-" between groups.
const std::vector<std::string>& MenuFrazPrzedmiotu();

// The margin preview: value texts and the colour of the two margin labels.
enum class TKolorMarzy { Czarny, Zielony, Czerwony };
struct TPodgladMarzy {
    std::string Brutto;
    std::string VAT;
    std::string Netto;
    TKolorMarzy Kolor = TKolorMarzy::Czarny;
};
TPodgladMarzy PodgladMarzy(std::optional<TKwota> P, std::optional<TKwota> S);

// The part of the contract amount that the other items leave free.
TKwota MaksymalnaKwotaNabycia(TKwota kwotaUmowy, const std::vector<TKwota>& inne);

} // namespace kredana
