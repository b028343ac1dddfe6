#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
struct TUprawnienia;

// A sale event to take back, or a stored return to correct, as the return
// window loads it.
struct TZwrotSprzedazy {
    std::int32_t ID_Zdarzenia = 0;
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::string NumerUmowy; // "number / year"
    int DataSprzedazy = 0;
    int DataZwrotu = 0;      // a stored return's day; 0 for a sale
    TKwota Wartosc = 0;      // P, the purchase amount
    TKwota KwotaPobrana = 0; // S, what the buyer paid and gets back
    std::int32_t NrParagonuZwrot = 0;
    std::string Opis;  // "" when blank
    std::string Powod; // "" when blank
    // The latest day among the contract's events: a return never goes before it.
    int OstatniDzienUmowy = 0;

    bool NowyZwrot() const {
        return Rodzaj == TRodzajZdarzenia::SprzedazVATMarza ||
               Rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
    }
};

// Loads the event for the return window. An event that is neither a sale nor
// a return, or no such event, is a failure like a database error: -1 with the
// read-failure message (the window ends the program); -2 without a database.
int WczytajZwrotSprzedazy(TBaza& baza, std::int32_t ID_Zdarzenia, TZwrotSprzedazy& z, std::string& komunikat);

// Who may date a new return back with CTRL+D: a sale being returned, under
// the narrower rights rule (cashier login being off grants nothing) or the
// right to edit and delete events.
bool CzyCofanieDatyZwrotu(const TZwrotSprzedazy& z, const TUprawnienia& u, bool TrybAdministratora);

// The earliest day CTRL+D offers: the contract's latest event (never before
// the sale), and never before the first day of the cash book.
int NajwczesniejszyDzienZwrotu(const TZwrotSprzedazy& z, int pierwszyDzienBilansu);

// What the cashier typed, read as it is written.
struct TDaneZwrotu {
    std::int32_t NrParagonuZwrot = 0;
    std::string Opis;  // the four lines joined by CR LF, or "" when all are blank
    std::string Powod; // trimmed
};
TDaneZwrotu DaneZwrotu(std::string_view nrParagonu, const std::array<std::string, 4>& linie,
                       std::string_view powod);

// The receipt-number edit: on entering, a number above 0 in its plain form,
// anything else emptied; on leaving, a number of 0 and above, else emptied.
std::string NumerParagonuPrzyWejsciu(std::string_view tekst);
std::string NumerParagonuPrzyWyjsciu(std::string_view tekst);

// A stored return whose edits differ from what is stored (the close question).
bool CzyZmienionoZwrot(const TZwrotSprzedazy& z, std::string_view nrParagonu,
                       const std::array<std::string, 4>& linie, std::string_view powod);

// The four description edits of a stored description.
std::array<std::string, 4> LinieOpisuZwrotu(std::string_view opis);

// A new return on day dzien in one transaction: the return event (cash out
// of the till), a returned item back in the safe with its sale linked to the
// return, the booking on that day and every later one, the sale's stock-out
// period closed (deleted when it began that day), the contract recomputed
// with its closing-period rule, and the main window's counts. Results as
// ZapiszZdarzenieOkna; a missing cash-book day is a refusal (1).
TWynikZapisuZdarzenia ZapiszNowyZwrot(TBaza& baza, const TZwrotSprzedazy& z, const TDaneZwrotu& d, int dzien,
                                      std::int32_t ID_Kasjera, int dzis, double chwila, const TLosuj& losuj,
                                      const std::function<bool()>& odswiezIloscUmow);

// A stored return's receipt number, description and reason, nothing else.
// 0 / -1 (komunikat; the program ends) / -2.
int ZapiszEdycjeZwrotu(TBaza& baza, std::int32_t ID_Zdarzenia, const TDaneZwrotu& d, std::string& komunikat);

inline constexpr const char* kTagWczytajZwrot = "TZwrotSprzedazyVATMarzaForm.Wczytaj 1";
inline constexpr const char* kTagNowyZwrot = "TZwrotSprzedazyVATMarzaForm.Zapisz 1";
inline constexpr const char* kTagEdycjaZwrotu = "TZwrotSprzedazyVATMarzaForm.Zapisz 2";

} // namespace kredana
