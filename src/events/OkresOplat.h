#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kredana {

// The charging period of an event: the fees that accrued since the contract
// was granted or since its latest extension, up to the event day.
struct TOkresOplat {
    bool PierwszyOkres = true;         // no earlier extension
    int Poczatek = -1;                 // first day of the period
    int DzienZdarzenia = 0;            // end of the period
    int Termin = 0;                    // the term the fee counts against
    TKwota NiedoplataPrzeniesiona = 0; // left by the latest extension
    int DolnaGranicaDaty = 0;          // the last event's day (or the grant day)
    // Edit mode: what the edited event holds (indeks -1: not found / new).
    int IndeksEdytowanego = -1;
    int TerminEdytowanego = -1; // its DataOdroczenia
    TKwota OplatyEdytowanego = 0;
    TKwota RabatEdytowanego = 0;
    std::string RabatOpisEdytowanego;
    bool KartaEdytowanego = false;
};

// Walks the events from the last one backwards. A new event (ID_Zdarzenia 0)
// is dated dzis; an edited one takes its own day, and the period, the carried
// underpayment and the term come from the events before it.
TOkresOplat OkresOplat(const TUmowa& umowa, const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia,
                       int dzis);

// The contract's current term: DataZwrotu, or DataOdroczenia when set and later.
int TerminBiezacy(const TUmowa& umowa);

// The fee of the period from od to do_ against the term, as the contract's
// own terms compute it; pierwszyOkres and doliczPCC as the caller needs.
TKwota OplatyUmowy(const TUmowa& umowa, int od, int do_, int termin, bool pierwszyOkres, bool doliczPCC,
                   const TListaOprocentowania& lista);

// F: the period's fee plus the carried underpayment.
TKwota OplatyOkresu(const TUmowa& umowa, const TOkresOplat& okres, const TListaOprocentowania& lista);

// F with the one-operation rates in place of the contract's (stawka -1: the
// ordinary F); the term is the contract's current one.
TKwota OplatyZOprocentowaniem(const TUmowa& umowa, const TOkresOplat& okres, TKwota stawka,
                              TKwota stawkaPoTerminie, const TListaOprocentowania& lista);

// The edits after the rate override gave the fee f for a payment of K + F
// (K: the contract amount the payment also returns, 0 when it returns none):
// the amount K + f and the discount F - f (0 when the override costs more,
// which leaves an overpayment). Without rabat (the fee payment with a new
// contract for the rest) the discount edit is left as it is: F - f is then
// a rest that goes on in the new contract.
struct TNadpisanieOplaty {
    TKwota Kwota = 0;
    std::optional<TKwota> Rabat;
};
TNadpisanieOplaty NadpisanieOplaty(TKwota K, TKwota F, TKwota f, bool rabat = true);

// The extra day of the period's day counts.
bool DzienDodatkowy(const TUmowa& umowa, bool pierwszyOkres);

// The largest discount: procent (0 < p <= 100 %, else none) of F rounded to
// the grosz, at least kwota when kwota > 0, never above F.
TKwota MaksymalnyRabat(TKwota F, TKwota procent, TKwota kwota);

// The settings' discount limits as the window takes them.
TKwota RabatKoncowyProcentZBazy(TKwota wartosc);
TKwota RabatKoncowyKwotaZBazy(TKwota wartosc);

// The label over the discount: P the amount (-1 when it does not read), R
// the discount (0 unless > 0).
struct TEtykietaPlatnosci {
    bool Widoczna = false;
    std::string Tekst;  // with " zł"
    std::string Oplaty; // what the fiscal box shows; empty when P = -1
};
TEtykietaPlatnosci EtykietaPlatnosci(TKwota P, TKwota R, TKwota F, TKwota maksymalnyRabat);

// The days CTRL+D may choose: from the later of the contract's last event
// (or grant day) and the first cash-book day, up to today.
struct TZakresDaty {
    int Od = 0;
    int Do = 0;
};
TZakresDaty ZakresDatyZdarzenia(int dolnaGranica, int pierwszyDzienBilansu, int dzis);

// A window left open past midnight: an event day that was not chosen with
// CTRL+D and is no longer today becomes today.
int DzienPoPolnocy(int dzien, bool zCtrlD, int dzis);

// The details grid of the period: the seven value texts, row by row.
struct TSzczegolyOkresu {
    std::array<std::string, 7> Etykiety;
    std::array<std::string, 7> Wartosci;
};
TSzczegolyOkresu SzczegolyOkresu(const TUmowa& umowa, const TOkresOplat& okres, TKwota F, bool ctrlD,
                                 bool tabelaOprocentowania, const TListaOprocentowania& lista);

} // namespace kredana
