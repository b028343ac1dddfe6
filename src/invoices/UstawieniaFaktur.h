#pragma once
#include "core/Kody.h"
#include "core/Ladowanie.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kredana {

class TBaza;

// TUstawieniaFaktur and its loaders, WczytajUstawieniaFaktur(q, u) inside the
// caller's transaction among them, are the program's shared settings: core
// reads them at start as well.

// The settings as the settings window holds them: the numbering kind
// Nieznany while neither kind is chosen, the symbol placement by the ticked
// box, the texts as typed.
struct TUstawieniaFakturOkna {
    TNumeracjaRodzaj NumeracjaRodzaj = TNumeracjaRodzaj::Nieznany;
    TSymbolRodzaj SymbolRodzaj = TSymbolRodzaj::Brak;
    std::string Symbol, NumerVAT, NumerVATMarza, NumerKontaBankowego, Wystawil;
};

// What locks the numbering kind and the first numbers: the invoices of each
// type stored when the window loaded.
struct TIlosciFaktur {
    std::int64_t VAT = 0, VATMarza = 0;
    bool CzyNumeracjaOdblokowana() const { return VAT == 0 && VATMarza == 0; }
};

// The field a refused value belongs to, which then takes the focus.
enum class TPoleUstawienFaktur { Numeracja, Symbol, NumerVAT, NumerVATMarza };
struct TBladUstawienFaktur {
    TPoleUstawienFaktur Pole;
    const char* Komunikat;
};

// The checks of a save in their order; nullopt when the values may be stored.
// Locked values are not checked, as they are not written.
std::optional<TBladUstawienFaktur> SprawdzUstawieniaFaktur(const TUstawieniaFakturOkna& o,
                                                           const TIlosciFaktur& ilosci);

// Writes the checked values in one statement and one transaction: the
// numbering kind and each first number only while unlocked, the symbol empty
// without a placement, the texts trimmed. 0, -1 (logged, rolled back, the
// write failure message in komunikat), -2 without a database.
int ZapiszUstawieniaFaktur(TBaza& baza, const TUstawieniaFakturOkna& o, const TIlosciFaktur& ilosci,
                           std::string& komunikat);

// Whether the window's values differ from the stored ones, the locks taken
// from the stored counts; a first number that is no whole number above 0
// counts as unchanged.
bool CzyZmienioneUstawieniaFaktur(const TUstawieniaFakturOkna& o, const TUstawieniaFaktur& zapisane);

// The example number of the window: invoice 1 of the given day, with the
// symbol where its box puts it. Without a numbering kind the number stands
// alone.
std::string PrzykladNumeruFaktury(const TUstawieniaFakturOkna& o, int dzien);

inline constexpr const char* kKomunikatBrakNumeracjiFaktur = "Nie wybrano rodzaju numeracji faktur.";
inline constexpr const char* kKomunikatPustySymbolFaktur = "Symbol dodatkowy nie może być pusty.";
inline constexpr const char* kKomunikatUstawieniaFakturZapisane = "Dane zostały zapisane pomyślnie.";

} // namespace kredana
