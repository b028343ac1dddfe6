#pragma once
#include "contracts/UsuniecieUmowy.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"

#include <array>
#include <cstdint>
#include <string>

namespace kredana {

// The operations of the contract service window, by their Tag (1 to 17).
enum class TOperacjaObslugi : int {
    OdbiorOdkup = 1,
    Przedluzenie = 2,
    Odroczenie = 3,
    OdbiorCzesciowy = 4,
    SprzedazVATMarza = 5,
    SprzedazCzesciowa = 6,
    Wystawa = 7,
    Aukcja = 8,
    WystawaAukcja = 9,
    Konfiskata = 10,
    Strata = 11,
    PrzewlaszczenieZamknieta = 12,
    ZmianaTypuUmowy = 13,
    ZmianaRodzajuIMasyPrzedmiotu = 14,
    ZmianaKwotyUmowy = 15,
    Oplaty = 16,
    UsuniecieUmowy = 17,
};
inline constexpr int kIloscOperacjiObslugi = 17;

// Index 0 .. 16 of an operation's entry in the arrays below.
constexpr std::size_t IndeksOperacji(TOperacjaObslugi o) {
    return static_cast<std::size_t>(static_cast<int>(o) - 1);
}

// What the window knows about the contract and the cashier when it decides.
struct TStanObslugi {
    TUmowa Umowa;
    TUprawnienia Uprawnienia;
    bool TrybAdministratora = false;
    int ZalogowanyKasjer = 0;
    bool Blokowanie = false; // Stale.BlokowanieUmow = 1
    int Dzis = 0;
    // For a closed contract sold whole: its sale event (0 none).
    std::int32_t ID_ZdarzeniaSprzedazy = 0;
};

// The captions of the seventeen choices for the contract's type and flags.
std::array<std::string, kIloscOperacjiObslugi> OpisyOperacji(const TUmowa& umowa);

// Blocking: on, and today not past the term (deferral day, else return day)
// plus the contract's own grace days.
bool UmowaZablokowana(const TUmowa& umowa, bool blokowanie, int dzis);

// Which choices are enabled, struck out and selected after a load.
struct TWlaczenieOperacji {
    bool GrupaWlaczona = false;
    std::array<bool, kIloscOperacjiObslugi> Wlaczone{};
    std::array<bool, kIloscOperacjiObslugi> Przekreslone{};
    int Zaznaczona = 0; // the Tag of the selected choice, 0 none
    // The selected choice's caption is made bold: only an open contract's
    // load does it (a click on a choice always does).
    bool WyroznijZaznaczona = false;
};
// WybranaOperacja: the Tag to select again after a reload (0 the default).
TWlaczenieOperacji WlaczenieOperacji(const TStanObslugi& stan, int WybranaOperacja);

// What pressing "Dalej" on a choice leads to before its operation runs.
enum class TKrokObslugi {
    Nic,          // nothing happens
    Odmowa,       // the refusal (Komunikat; empty: no box at all)
    Wykonaj,      // the operation runs (after ZmianaDnia and Pytanie where set)
    SprawdzUmowe, // the contract's deletion facts are needed first (15, 17)
};

struct TDecyzjaObslugi {
    TKrokObslugi Krok = TKrokObslugi::Nic;
    std::string Komunikat;   // refusal text, or the question asked before running
    bool Pytanie = false;    // Komunikat is a Yes/No question asked before running
    bool ZmianaDnia = false; // the cash-book roll-over runs first
    bool Zwrot = false;      // choice 5: the return of the sale, not the sale
    bool Cofniecie = false;  // choices 7 to 12: the undo
    int RodzajZdarzenia = 0; // choices 10 to 12: the event code to write
};

// The decision for one choice (the contract's state, the blocking, the
// rights), in the order the window tests them.
TDecyzjaObslugi OcenOperacje(const TStanObslugi& stan, TOperacjaObslugi operacja);

// What SprawdzUmowe found about a contract: newest of all, events other
// than the grant, an event on an invoice.
using TFaktyUmowy = TStanUsunieciaUmowy;
// The second step of the amount change and of the deletion (the deletion
// by the same rule that UsunUmowe applies itself).
TDecyzjaObslugi OcenZmianeKwoty(const TStanObslugi& stan, const TFaktyUmowy& fakty);
TDecyzjaObslugi OcenUsuniecieUmowy(const TStanObslugi& stan, const TFaktyUmowy& fakty);

// Refusal texts shared by several choices.
inline constexpr const char* kUmowaZamknieta = "Umowa zamknięta.";
inline constexpr const char* kPowodBlokady = "\r\nPowód: Włączona blokada umów nieprzeterminowanych.";

} // namespace kredana
