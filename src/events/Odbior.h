#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <string>
#include <string_view>
#include <vector>

namespace kredana {

struct TUstawieniaLokalne;

// What the payment label of a redemption window shows under the amount
// edits, and what the fiscal box's amount lines read.
struct TEtykietaWplaty {
    std::string Tekst;      // with " zł"; empty: the label is hidden
    bool Zielona = false;   // green instead of red
    bool LinieKwot = false; // false: the amount lines are emptied
    TKwota Oplaty = 0;      // the fee line (the contract amount line shows K)
};

// The values a redemption counts with: the contract amount K, the fee of the
// charging period F and the largest discount the cashier may give.
struct TKwotyOdbioru {
    TKwota K = 0;
    TKwota F = 0;
    TKwota MaksymalnyRabat = 0;
};

// The redemption's label keeps the amount P and the discount R at
// P + R = K + F: typing one edit derives the other.
struct TEtykietaOdbioru {
    TEtykietaWplaty Etykieta;
    TKwota P = 0; // the amount edit's new value (from the discount)
    TKwota R = 0; // the discount edit's new value (from the amount)
};
TEtykietaOdbioru EtykietaOdbioruZRabatu(const TKwotyOdbioru& k, TKwota R);
TEtykietaOdbioru EtykietaOdbioruZKwoty(const TKwotyOdbioru& k, TKwota P);

// Which edit a refused commit hands the focus to.
enum class TPoleWplaty { Brak, Kwota, Rabat, KwotaGdyInnePole };

// The outcome of a redemption window's own checks of the amount and the
// discount. Przyjeta: the payment stands; Odmowa: Komunikat is a warning;
// Pytanie: Komunikat is a Yes/No question whose Yes accepts the payment.
struct TSprawdzenieWplaty {
    enum TWynik { Przyjeta, Odmowa, Pytanie } Wynik = Odmowa;
    std::string Komunikat;
    TPoleWplaty Fokus = TPoleWplaty::Brak;
    TKwota P = 0;      // paid
    TKwota R = 0;      // discount
    TKwota O = 0;      // the fee part booked as Oplaty
    TKwota Reszta = 0; // the amount of a new contract (fee payment only)
};

// A refusal of a redemption window's payment: Komunikat is the warning, the
// focus goes to fokus.
TSprawdzenieWplaty OdmowaWplaty(std::string komunikat, TPoleWplaty fokus);

// The checks both redemption windows begin with: the amount must read and be
// above zero; a discount that does not read, or is negative, is none; a
// discount above maksymalnyRabat is refused. Przyjeta with P and R, or the
// refusal.
TSprawdzenieWplaty SprawdzKwoteIRabat(std::string_view kwota, std::string_view rabat, TKwota maksymalnyRabat);

// The redemption's checks on the typed amount and discount texts.
TSprawdzenieWplaty SprawdzOdbior(std::string_view kwota, std::string_view rabat, const TKwotyOdbioru& k);

// The overpayment question of both redemption windows.
std::string PytanieNadplata(TKwota nadplata);

// The receipt of a redemption of K with the fee part O: its items and its
// total. False when the redemption prints no receipt: a Przechowanie
// contract without fees. A Kupno-Odkup receipt lists the fees and the amount
// apart when DwiePozycjeNaParagonieOdkup is on, as one buy-back item
// otherwise.
bool ParagonOdbioru(TTypUmowy typ, TKwota K, TKwota O, const TUstawieniaLokalne& u,
                    std::vector<TPozycjaParagonu>& pozycje, TKwota& suma);

// The warning mark of an edited redemption: its own discount, or any other
// event of the contract that carries the mark.
bool UwagaPoEdycjiOdbioru(const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia, TKwota rabat);

// The redemption event of the accepted payment s on day dzien, as the event
// windows commit it: the event counts the whole contract amount K as
// redeemed with the fee part O. A new one closes the contract; an edited one
// (edytowane) keeps its day, leaves the contract's state alone and writes
// the comment and the warning mark itself, its old booking replaced. A
// buy-back paid below its amount (a fee payment leaving a rest) prints no
// receipt.
TPrzygotowaneZdarzenie ZdarzenieOdbioru(const TUmowa& u, const TSprawdzenieWplaty& s,
                                        std::string_view rabatOpis, const TZdarzenieUmowa* edytowane,
                                        const TListaZdarzen& zdarzenia, int dzien,
                                        const TUstawieniaLokalne& ul);

} // namespace kredana
