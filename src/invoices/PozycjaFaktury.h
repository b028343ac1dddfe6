#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "invoices/Faktura.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// A description line of an invoice line is printed in a column this wide;
// the stored description keeps no more of each line.
inline constexpr int kZnakowLiniiPozycji = 35;

// What the line editor holds when the cashier saves: the four description
// lines as typed, the kind chosen (Nieznany: none), the unit checked
// (Nieznany: neither) and the quantity field's text.
struct TWpisPozycji {
    std::array<std::string, 4> Opis;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TJednostka Jednostka = TJednostka::Nieznany;
    std::string IloscMasaTekst;
};

// The field a refused line sends the cashier back to.
enum class TPolePozycji { Opis, Jednostka, IloscMasa };

struct TOdmowaPozycji {
    std::string Komunikat;
    TPolePozycji Pole;
};

// The checks of a save, first failing one only. On success the line takes
// the kind, the unit, the quantity read from its text (up to five exact
// decimals) and the four lines trimmed but not cut; its day, value and
// stored description are left alone.
std::optional<TOdmowaPozycji> SprawdzPozycje(const TWpisPozycji& wpis, TPozycjaFaktury& pozycja);

// The description as stored from a line's four lines: each trimmed and cut
// to kZnakowLiniiPozycji characters, always three CR LF separators.
std::string OpisPozycji(const TPozycjaFaktury& pozycja);
// The description a line not yet stored takes back from the line editor's
// four lines: each trimmed, none cut, always three CR LF separators (empty
// when all are blank). The invoice stores it so with the line.
std::string OpisNiezapisanejPozycji(const std::array<std::string, 4>& linie);

// The quantity field's texts. As loaded: empty when negative or without a
// unit, two decimals for grams, up to two for pieces.
std::string IloscMasaTekst(TKwota iloscMasa, TJednostka jednostka);
// Entering the field: a value above 0 with up to two decimals, 0 or below as
// "0", an unreadable text empty.
std::string IloscMasaDoEdycji(std::string_view tekst);
// Leaving the field: an unreadable or negative text empty; grams rounded to
// two decimals and shown with two, pieces with up to two; without a unit the
// text stays as typed.
std::string IloscMasaPoEdycji(std::string_view tekst, TJednostka jednostka);
// The unit price of the value over the quantity text, "0,00" unless both are
// above 0.
std::string CenaJednostkowaTekst(TKwota wartosc, std::string_view iloscMasaTekst);

inline constexpr const char* kTagWczytajPozycje = "TFakturaVATMarzaPozycjaForm.Wczytaj 1";
// The invoice window reads a line again after the editor stored it.
inline constexpr const char* kTagPozycjaPoEdycji = "TFakturaVATMarzaForm.Dalej 1";

// One stored line with its texts (lp counts from 1); a missing row is a read
// failure, logged under tag. 0 / -1 (komunikat; the program ends) / -2.
int WczytajPozycjeFaktury(TBaza& baza, std::int32_t ID_Pozycji_Faktury, TPozycjaFaktury& pozycja,
                          std::string& komunikat, int lp = 1, std::string_view tag = kTagWczytajPozycje);

// Writes the description, kind, quantity and unit of a stored line in one
// transaction; its day and value stay. A row that is gone is a failure.
// 0 / -1 (komunikat; the program ends) / -2.
int ZapiszPozycjeFaktury(TBaza& baza, const TPozycjaFaktury& pozycja, std::string& komunikat);

inline constexpr const char* kTagZapiszPozycje = "TFakturaVATMarzaPozycjaForm.SpeedButtonZapisClick 1";

} // namespace kredana
