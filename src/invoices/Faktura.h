#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;

// One line of an invoice as the invoice window holds it. A line not yet
// stored (the sale being added) has ID_Pozycji_Faktury 0.
struct TPozycjaFaktury {
    std::int32_t ID_Pozycji_Faktury = 0;
    int Data = -1;
    std::string Opis;
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota IloscMasa = 0;
    TJednostka Jednostka = TJednostka::Nieznany;
    TKwota Wartosc = 0;
    std::string LpTekst;
    std::string DataTekst;
    std::string IloscMasaTekst;
    std::string JednostkaTekst;
    std::string CenaJednostkowaTekst;
    std::string WartoscTekst;
    bool Zapisana() const { return ID_Pozycji_Faktury > 0; }
};

// Metals are sold by the gram, everything else by the piece; an unknown kind
// has no unit.
TJednostka JednostkaRodzaju(TRodzajPrzedmiotu r);

// Value over quantity, to the grosz, half away from zero; 0 unless both are
// above 0.
TKwota CenaJednostkowa(TKwota wartosc, TKwota iloscMasa);

// Rebuilds the display texts of a line from its values; lp counts from 1.
// The description lines are split from Opis, each trimmed.
void UzupelnijTekstyPozycji(TPozycjaFaktury& p, int lp);

// The sale event as it becomes a new line: its day, description, kind and
// value; an unset mass (below 0) is 0 g for metals and one piece otherwise.
struct TSprzedazDoFaktury {
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Umowy = 0;
    int Data = -1;
    TKwota KwotaPobrana = 0;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    std::string Opis;
    std::int32_t ID_Faktury = 0; // the invoice already holding it, 0 none
};
TPozycjaFaktury PozycjaZeSprzedazy(const TSprzedazDoFaktury& s);

// Sum of the line values.
TKwota SumaPozycji(const std::vector<TPozycjaFaktury>& pozycje);

// The description of a stored line the line editor changes is the sales'
// OpisZLinii: each line cut to 35 characters, always three CR LF separators;
// a line not yet stored keeps its lines whole (PozycjaFaktury.h).

// A stored invoice as it is read back, without its running total, which is
// the sum of its lines.
struct TFakturaVATMarza {
    std::int32_t ID_Faktury = 0;
    int DataWystawienia = -1;
    std::int64_t Numer = 0;
    TNumeracjaRodzaj NumeracjaRodzaj = TNumeracjaRodzaj::Nieznany;
    std::string Symbol;
    TSymbolRodzaj SymbolRodzaj = TSymbolRodzaj::Brak;
    int TerminPlatnosci = -1;
    TSposobPlatnosci SposobPlatnosci = TSposobPlatnosci::Nieznany;
    std::string KontoBankowe;
    std::string Wystawil;
    std::int32_t Nabywca_ID_Firmy = 0;
    std::string Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto;
    std::string Nabywca_NrDowodu, Nabywca_PESEL, Nabywca_NIP;
    std::int64_t Nabywca_NrDowodu2 = 0, Nabywca_PESEL2 = 0, Nabywca_NIP2 = 0;
    std::string Sprzedawca_Nazwa, Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP;
    std::vector<TPozycjaFaktury> Pozycje; // in ascending key order

    std::string NumerTekst() const; // with its symbol
    // The buyer block: the names, street and city that are not empty, then
    // the NIP, identity card and PESEL whose keys are set.
    std::vector<std::string> NabywcaLinie() const;
    // The seller block: the name lines, street, city and the NIP when it
    // reads as one.
    std::vector<std::string> SprzedawcaLinie() const;
};

// Inside the caller's operation; false when the row is not there. Throws on
// database errors.
bool WczytajFaktureZBazy(TZapytanie& q, std::int32_t ID_Faktury, TFakturaVATMarza& f);
bool WczytajSprzedazZBazy(TZapytanie& q, std::int32_t ID_Zdarzenia, TSprzedazDoFaktury& s);

// The invoice with its lines; a missing row is a read failure.
// 0 / -1 (komunikat; the program ends) / -2.
int WczytajFakture(TBaza& baza, std::int32_t ID_Faktury, TFakturaVATMarza& f, std::string& komunikat);
// The sale event to add as a line; a missing event or one that is not a sale
// is a read failure.
int WczytajSprzedazDoFaktury(TBaza& baza, std::int32_t ID_Zdarzenia, TSprzedazDoFaktury& s,
                             std::string& komunikat);

inline constexpr const char* kTagWczytajNowaFakture = "TFakturaVATMarzaForm.Wczytaj 1";
inline constexpr const char* kTagWczytajFakture = "TFakturaVATMarzaForm.Wczytaj 2";

} // namespace kredana
