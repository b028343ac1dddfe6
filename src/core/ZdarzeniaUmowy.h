#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;
struct TDyrektywyPunktu;

// One event of a contract as the history grids show it. Texts are made once,
// at load; the window cuts ZdarzenieTekst and Kasjer to its grid columns
// (UtnijDoSzerokosci).
struct TZdarzenieUmowa {
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Zdarzenia2 = 0; // not loaded
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0; // not loaded
    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Pozycji_Faktury = 0;
    double DataCzas = 0; // stored form: day number plus the time as a fraction
    int Data = 0;
    std::string DataTekst;
    int DataOdroczenia = -1; // only for extensions and deferrals
    TRodzajZdarzenia RodzajZdarzenia = TRodzajZdarzenia::Nieznany;
    std::string ZdarzenieTekst;
    TKwota Wartosc = 0;
    std::string WartoscTekst;
    TKwota KwotaPobrana = 0;
    std::string KwotaPobranaTekst;
    TKwota Oplaty = 0;
    std::string OplatyTekst;
    TKwota Rabat = 0;
    std::string RabatTekst;
    std::string RabatOpis;
    TKwota Niedoplata = 0;
    std::string NiedoplataTekst;
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;
    // The invoice number of a sale on an invoice, without its symbol
    // (NumerFakturyTekst); empty otherwise or when the invoice is missing.
    std::string NumerFaktury;
    bool Uwaga = false; // a discount, or a sale below value
    bool PlatnoscKarta = false;
};

using TListaZdarzen = std::vector<TZdarzenieUmowa>;

inline void WyczyscZdarzenia(TListaZdarzen& lista) {
    lista.clear();
}

// The invoice number of a sale: the number, then "/MM" when numbered
// monthly, then "/yyyy" of the issue day.
// With a symbol (trimmed; an empty one adds nothing) joined by "/" before or
// after the number as placed: "MR/7/03/2024", "12/2014/FV". Any numbering but
// the monthly one reads as yearly.
std::string NumerFakturyTekst(std::int64_t numer, TNumeracjaRodzaj numeracja, int dataWystawienia,
                              std::string_view symbol = {}, TSymbolRodzaj rodzaj = TSymbolRodzaj::Brak);

// Sets the kind-dependent fields of an event whose stored values are set:
// DataOdroczenia (-1 but for extensions and deferrals), ZdarzenieTekst, the
// amount texts, RabatOpis (dropped for kinds without a discount) and Uwaga.
// typUmowy is the contract's type, numerFaktury the invoice number text of a
// sale on an invoice (NumerFakturyTekst; empty when the invoice is missing).
void UzupelnijTekstyZdarzenia(TZdarzenieUmowa& zdarzenie, TTypUmowy typUmowy, std::string_view numerFaktury,
                              bool pokazujGodzine);

// A VAT-margin invoice may be issued for the event at indeks: the event
// panel is enabled, the index is within the list and the event is a sale.
bool CzyMoznaWystawicFakture(bool panelAktywny, const TListaZdarzen& lista, int indeks);

// What a key of WczytajUmoweZdarzenia asks for: a contract by its id, or by
// number (1 and up) and year (1000 to 9999); all three 0 empty the view; any
// other key does nothing.
enum class TKluczUmowy { Wczytaj, Wyczysc, Nic };
TKluczUmowy RodzajKluczaUmowy(std::int32_t ID_Umowy, int Numer, int Rok);

// The browse edits name a contract when the number is 1 or more and the year
// lies from 1000 to 9999; otherwise the view is emptied (number and year 0).
inline bool PoprawnyNumerRok(int Numer, int Rok) {
    return Numer >= 1 && Rok >= 1000 && Rok <= 9999;
}

// Loads one contract (by ID_Umowy above 0, else by Numer and Rok) and its
// events, one query each, on the shared query, which is left closed and
// cleared. wczytajUmowe / wczytajZdarzenia choose the parts. A contract that
// does not exist is no failure: an empty record and no events. A key that
// empties the view empties the parts asked for; a key that does nothing
// leaves them as they were (see RodzajKluczaUmowy).
// 0 done; -2 no database; -1 failure: logged, komunikat holds the message
// (caption "Błąd", error icon) and the caller ends the program.
// dzis is today's day number (status line), dyrektywy the point's switches.
int WczytajUmoweZdarzenia(TBaza& baza, bool wczytajUmowe, bool wczytajZdarzenia, std::int32_t ID_Umowy,
                          int Numer, int Rok, int dzis, const TDyrektywyPunktu& dyrektywy, TUmowa& umowa,
                          TListaZdarzen& zdarzenia, std::string& komunikat);

// The events of the contract ID_Umowy from the view of contract events, in
// its order, appended to zdarzenia, for a caller inside its own store
// operation (WczytajUmoweZdarzenia reads them so). The query is left cleared.
void CzytajZdarzeniaUmowy(TZapytanie& q, std::int32_t ID_Umowy, bool pokazujGodzine,
                          TListaZdarzen& zdarzenia);

// The selection of the event grid after a reload. Rows count as the grid
// does: row 0 is the fixed header, row 1 the first event.
struct TZaznaczenieZdarzen {
    int Wiersz = 1;       // the current row
    int GornyWiersz = -1; // the top row to set; -1 leaves the grid's own
};
// zaznaczOstatnie selects the last event (the caller then clears its
// switch); else the event ID zdarzenieDoZaznaczenia (below 1 none), keeping
// gornyWiersz (-1 none) as the top row when the row stays visible with it;
// else the first event. widoczneWiersze is the grid's count of visible rows.
TZaznaczenieZdarzen ZaznaczenieZdarzen(const TListaZdarzen& lista, bool zaznaczOstatnie,
                                       std::int32_t zdarzenieDoZaznaczenia, int gornyWiersz,
                                       int widoczneWiersze);

// Widths of the event grid's columns 3 to 6: 53, 53, 52, 52 when the events
// do not all fit (the scroll bar takes the room), else 57 each.
std::array<int, 4> SzerokosciKolumnZdarzen(int iloscZdarzen, int widoczneWiersze);

// Drops the last character (not byte) until szerokosc(tekst) <= maks, or the
// text is empty. szerokosc measures in the window's font.
void UtnijDoSzerokosci(std::string& tekst, int maks, const std::function<int(const std::string&)>& szerokosc);

// A random whole number from 0 to zakres - 1 (the program's generator,
// started once by the main window).
using TLosuj = std::function<int(int zakres)>;

// The date-time (stored form) of a new event. Mode 0: the day dzien at the
// reference's time of day, the hour moved to a random 9..17 when outside it.
// Mode 1 (dzien unused): a little after the reference, the day's last event,
// never past 23:59:59.999 of its day. Any other mode: the reference.
double CzasZdarzenia(int dzien, int tryb, double odniesienie, const TLosuj& losuj);

} // namespace kredana
