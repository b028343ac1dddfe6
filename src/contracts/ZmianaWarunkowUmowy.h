#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;
struct TUmowa;

// The fee terms a contract carries from the day it was written, as the terms
// window stores them. -1 stands for none in every number but the grace days.
struct TWarunkiUmowy {
    TKwota KwotaZwrotuReczna = -1;
    TKwota MinimalnaOplata = -1;
    std::int32_t MinimalnaIloscDni = -1;
    TKwota OprocentowanieZa1Dzien = -1;
    TKwota OprocentowanieZa1DzienPoTerminie = -1;
    bool AutoZaawansowaneOprocentowanie = false;
    TKwota StalaOplataProcent = -1;
    TKwota StalaOplataKwota = -1;
    bool ZawszeDoliczajStaleOplaty = false;
    std::int32_t DodatkoweDniDoPrzeterminowania = 0;
    bool Zaokraglanie = false;
    bool Bez1Dnia = false;
    bool Przedluzenie2x = false;
    bool DoliczPCC = false;

    bool operator==(const TWarunkiUmowy&) const = default;
};

// What the window's fields and boxes hold: the texts as they stand (with or
// without their unit) and the boxes ticked or not.
struct TPolaWarunkow {
    std::string MinimalnaOplata;
    std::string MinimalnaIloscDni;
    std::string OprocentowanieZa1Dzien;
    std::string OprocentowanieZa1DzienPoTerminie;
    std::string DodatkoweDniDoPrzeterminowania;
    std::string StalaOplataProcent;
    std::string StalaOplataKwota;
    std::string KwotaZwrotuReczna;
    bool Reczna = false;
    bool AutoZaawansowaneOprocentowanie = false;
    bool ZawszeDoliczajStaleOplaty = false;
    bool Zaokraglanie = false;
    bool Bez1Dnia = false;
    bool Przedluzenie2x = false;
    bool DoliczPCC = false;
};

enum class TPoleWarunkow {
    Brak,
    MinimalnaOplata,
    MinimalnaIloscDni,
    OprocentowanieZa1Dzien,
    OprocentowanieZa1DzienPoTerminie,
    DodatkoweDniDoPrzeterminowania,
    StalaOplataProcent,
    StalaOplataKwota,
    KwotaZwrotuReczna,
};

// The fields' check before a save. Refused: the field at fault, the warning
// to show, and whether its text stays (else the field is emptied). Accepted:
// the terms to store. Money is taken to the grosz, rates to five decimals.
struct TSprawdzenieWarunkow {
    bool Przyjete = false;
    TPoleWarunkow Pole = TPoleWarunkow::Brak;
    std::string Komunikat;
    bool ZachowajTekst = false;
    TWarunkiUmowy Warunki;
};
TSprawdzenieWarunkow SprawdzWarunki(const TPolaWarunkow& pola, TKwota kwotaUmowy);

// Whether the fields differ from the contract as it was loaded, by the rules
// of the close question: a field that does not read counts only where the
// column may be "none".
bool CzyWarunkiZmienione(const TPolaWarunkow& pola, const TUmowa& umowa);

// The daily rate the automatic box shows: the interest table's rate for the
// contract's days and amount when the table is in use; otherwise the
// contract's own rate, but only for a contract without a manual amount to
// return. -1: nothing to show.
TKwota StawkaAutomatyczna(const TUmowa& umowa, bool zaawansowaneOprocentowanie,
                          const TListaOprocentowania& lista);

// A day field's text as a whole number; false for anything else.
bool LiczbaDni(const std::string& tekst, std::int32_t& dni);

// The contract's row into umowa; 0, -1 (reported, the program ends) or -2.
int WczytajUmoweWarunkow(TBaza& baza, std::int32_t ID_Umowy, TUmowa& umowa, std::string& komunikat);

// Stores the terms and reads the contract back into umowa, in one
// transaction; 0, -1 (rolled back, reported, the program ends) or -2.
int ZapiszWarunkiUmowy(TBaza& baza, std::int32_t ID_Umowy, const TWarunkiUmowy& warunki, TUmowa& umowa,
                       std::string& komunikat);

} // namespace kredana
