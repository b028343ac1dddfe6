#pragma once
#include "contracts/NowaUmowaReguly.h"
#include "contracts/OpisPrzedmiotu.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Ladowanie.h"
#include "core/Uprawnienia.h"

#include <optional>
#include <string>

namespace kredana {

// What the load of the new-contract window settled before its controls are
// filled: the terms (from the similar contract, the client's rate or the
// calculator hand-over), the similar contract and the client's authorised
// person.
struct TWejscieNowejUmowy {
    TTerminyNowejUmowy Terminy;
    bool ZPodobnej = false;  // the similar contract gave the terms
    bool BezPodobnej = true; // opened without a similar contract
    TPodobnaUmowa Podobna;   // read only with ZPodobnej
    std::string UpowaznionyKlienta;
    TDaneKalkulatora Kalkulator; // its hand-over counts without a similar contract
};

// The field that takes the focus once the window is filled (none: the
// window's own first field).
enum class TFokusNowejUmowy { Brak, DataZwrotu, Kwota, RodzajPrzedmiotu };

// What the window's controls start with.
struct TPoczatekNowejUmowy {
    TKwota Kwota = -1;             // -1: the edit stays empty
    TKwota Oprocentowanie = -1;    // -1: the rate edit stays empty
    TKwota KwotaZwrotuReczna = -1; // 0 or more: the total typed, "[F1]" checked
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1; // -1: the edit stays empty
    std::string Upowazniony;
    bool Komentarz = false;
    std::string KomentarzOpis;
    // The similar contract's description in its four lines, or nothing.
    std::optional<TLinieOpisu> Opis;
    // Without a similar contract: the first line's used-item prefix (empty
    // for no kind) when the setting asks for it.
    std::optional<std::string> PrefiksOpisu;
    TFokusNowejUmowy Fokus = TFokusNowejUmowy::Brak;
};
TPoczatekNowejUmowy PoczatekNowejUmowy(const TWejscieNowejUmowy& w, const TUstawienia& warunki);

// What the cashier may use: the rate and the hand-typed total with "[F1]",
// the contract type, and the grant-day change (CTRL+D), which a contract
// completing a fee payment never offers.
struct TOpcjeNowejUmowy {
    bool Oprocentowanie = false;
    bool TypUmowy = false;
    bool ZmianaDaty = false;
};
TOpcjeNowejUmowy OpcjeNowejUmowy(const TUprawnienia& prawa, bool TrybAdministratora, bool splata,
                                 bool wariantZmianaDatyUmowy);

// The first grant day CTRL+D offers: the cash book's first day, not before
// the numbering's.
int PierwszyDzienUdzielenia(int pierwszyDzienBilansu);

// The frame's caption: a back-dated contract shows its grant day.
std::string TytulNowejUmowy(int G, int T);

// A window left open past midnight must not back-date its contract unless
// CTRL+D chose the day: the day becomes today before the save.
bool DzienUdzieleniaDoZmiany(bool dataZCtrlD, int G, int T);
std::string KomunikatZmianyDnia(int T);

// A follow-up contract (with a new amount) reminds the cashier after each
// save attempt that no money changes hands and the envelope's number changes.
bool OstrzezenieKoperty(TKwota NowaKwotaUmowy);
inline constexpr const char* kOstrzezenieKoperty =
    "NIE WYDAWAĆ PIENIĘDZY !!!\r\n\r\nZMIENIĆ NUMER UMOWY NA KOPERCIE !!!";

} // namespace kredana
