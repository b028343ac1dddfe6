#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Ladowanie.h"
#include "core/Oprocentowanie.h"

#include <optional>
#include <string>
#include <string_view>

namespace kredana {

// What the fee preview of a new contract works from. Which of the rate and
// the hand-typed total is being edited decides what the preview shows.
enum class TEdytowanePole { Inne, Oprocentowanie, KwotaDoZwrotu };

struct TDanePrzeliczenia {
    int G = 0;     // grant day
    int R = -1;    // return day; -1 when none reads
    TKwota K = -1; // amount; -1 when it does not read
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    TKwota Oprocentowanie = -1;    // the rate edit; -1 when it does not read
    bool RecznaKwota = false;      // "[F1] Kwota zwrotu wpisana ręcznie" checked
    TKwota KwotaZwrotuReczna = -1; // the total edit; -1 when it does not read
    TEdytowanePole Fokus = TEdytowanePole::Inne;
    bool ZaawansowaneOprocentowanie = false; // the interest table prices the contract
};

struct TWynikPrzeliczenia {
    TKwota PCC = 0;
    TKwota Oplata = -1;        // -1 not computed
    TKwota KwotaDoZwrotu = -1; // -1 not computed (the edit keeps its text)
    TKwota OprocentowanieDoPokazania = -1;
    bool ZaawansowaneOprocentowanie = false; // typing a rate or a total switches the table off
};

// The recompute of the fee preview: PCC, the fees of the first period up to
// the return day, the total to return and the rate to show.
TWynikPrzeliczenia PrzeliczUmowe(const TDanePrzeliczenia& dane, const TUstawienia& warunki,
                                 const TListaOprocentowania& tabela);

// The daily rate that a fee implies over days G..R (at least one day), after
// the fixed fees; 0 when the fee does not exceed them.
TKwota OprocentowanieZOplaty(TKwota oplata, TKwota K, int G, int R, const TUstawienia& warunki);

// The days of a first period G..R as the fee formula counts them.
int IloscDniOkresu(int G, int R, bool Bez1Dnia);

// The checks of a save, in their order, each with the field that then takes
// the focus.
enum class TPoleUmowy { Brak, DataZwrotu, Kwota, KwotaDoZwrotu, Oprocentowanie, Opis1 };

struct TSprawdzenieUmowy {
    bool Odmowa = false;  // refused: Komunikat is a warning
    bool Pytanie = false; // Komunikat is a Yes/No question; No ends the save
    std::string Komunikat;
    TPoleUmowy Pole = TPoleUmowy::Brak;
};

// Return day R against the grant day G (R -1 when none reads).
TSprawdzenieUmowy SprawdzDateZwrotu(int G, int R, bool Bez1Dnia, bool wydruk);
// The amount, then either the hand-typed total or the rate with its bounds.
// Each value as its edit reads it; none when the edit's text does not read.
// nazwaKwotyZwrotu: the total's caption as the window shows it, which its
// messages name.
TSprawdzenieUmowy SprawdzKwotyUmowy(std::optional<TKwota> kwota, bool recznaKwota,
                                    std::optional<TKwota> kwotaDoZwrotu, std::optional<TKwota> oprocentowanie,
                                    const TUstawienia& warunki,
                                    std::string_view nazwaKwotyZwrotu = "KWOTA ZWROTU");
inline constexpr const char* kPytanieBezOpisu = "Czy utworzyć umowę bez opisu przedmiotu ?";

// What a similar contract offers to a new one.
struct TPodobnaUmowa {
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Kwota = 0;
    TKwota KwotaZwrotuReczna = -1;
    TKwota MinimalnaOplata = -1;
    TKwota OprocentowanieZa1Dzien = -1;
    bool AutoZaawansowaneOprocentowanie = false;
    TKwota StalaOplataProcent = -1;
    TKwota StalaOplataKwota = -1;
    bool ZawszeDoliczajStaleOplaty = false;
    std::string Upowazniony, Opis;
    bool Komentarz = false;
    std::string KomentarzOpis;
    TKwota Masa = -1;
};

// The working terms of a new contract as the load settles them.
struct TTerminyNowejUmowy {
    TKwota Oprocentowanie = -1;
    bool ZaawansowaneOprocentowanie = false;
    bool AutoZaawansowaneOprocentowanie = false;
    TKwota Kwota = -1;             // -1 none taken
    TKwota KwotaZwrotuReczna = -1; // -1 none taken
    bool ZPodobnejUmowy = false;   // the similar contract gave the terms
};

// The rate without a similar contract: the client's own rate wins, then a
// calculator hand-over that does not use the table.
void StawkaBezPodobnejUmowy(TTerminyNowejUmowy& terminy, TKwota stawkaKlienta,
                            const TDaneKalkulatora& kalkulator);

// The terms taken from a similar contract (nowaKwota: the amount of a
// follow-up contract, 0 none) under the setting OprocentowaniePodobnaUmowa;
// warunki are the settings terms, changed in place where the contract's
// fees win. False when the contract gives nothing (no amount at all).
bool TerminyZPodobnejUmowy(TTerminyNowejUmowy& terminy, TUstawienia& warunki, const TPodobnaUmowa& umowa,
                           TKwota nowaKwota, TKwota stawkaKlienta);

} // namespace kredana
