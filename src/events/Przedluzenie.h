#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"
#include "core/Umowa.h"

#include <string>

namespace kredana {

// What the amount and the discount of an extension lead to at its commit.
struct TDecyzjaPlatnosci {
    enum class Rodzaj { Przyjeta, Pytanie, Odmowa } Wynik = Rodzaj::Przyjeta;
    std::string Tekst;     // the question or the warning
    TKwota Niedoplata = 0; // N
};

// P the amount paid (>= 0), R the discount (0 unless > 0), F the period's fee.
TDecyzjaPlatnosci DecyzjaPlatnosciPrzedluzenia(TKwota P, TKwota R, TKwota F, TKwota maksymalnyRabat);

// The fee from the event day E to the new term N, as the next period counts
// it (never the first, no PCC).
TKwota OplatyKolejnegoOkresu(const TUmowa& umowa, int E, int N, const TListaOprocentowania& lista);

// The fee of the whole current period with N as its end and term: what a
// deferral to N leaves due.
struct TOkresOplat;
TKwota OplatyDoNowegoTerminu(const TUmowa& umowa, const TOkresOplat& okres, int N,
                             const TListaOprocentowania& lista);

// The four texts of the new-term preview.
struct TPodgladTerminu {
    std::string IloscDni, KwotaUmowy, Oplaty, KwotaZwrotu;
};
// The extension: the next period's fee plus what this payment leaves short (S).
TPodgladTerminu PodgladPrzedluzenia(const TUmowa& umowa, int E, int N, TKwota P, TKwota R, TKwota F,
                                    const TListaOprocentowania& lista);
TPodgladTerminu PodgladOdroczenia(const TUmowa& umowa, const TOkresOplat& okres, int N,
                                  const TListaOprocentowania& lista);

// The question when the new term is the event day itself (dzisiaj: the event
// day is today); rodzaj is "przedłużenia" / "odroczenia", czynnosc
// "przedłużenie" / "odroczenie".
std::string PytanieTerminWDniuZdarzenia(bool dzisiaj, const std::string& rodzaj, const std::string& czynnosc);

} // namespace kredana
