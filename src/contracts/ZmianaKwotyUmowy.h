#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
struct TDyrektywyPunktu;
struct TUmowa;

// Changing the amount of a contract after it was written, as if it had been
// written for the new amount from the start. The change is typed without a
// sign; the sign is the window's plus/minus state.

inline constexpr std::string_view kTagWczytajZmianeKwoty = "TZmianaKwotyUmowyForm.Wczytaj 1";
inline constexpr std::string_view kTagZapiszZmianeKwoty = "TZmianaKwotyUmowyForm.Zapisz 1";

inline constexpr const char* kKomunikatZmianaNieprawidlowa = "Kwota zmiany jest nieprawidłowa.";
inline constexpr const char* kKomunikatZmianaNieDodatnia = "Kwota zmiany musi być większa od 0,00 zł.";
inline constexpr const char* kKomunikatZmianaZaDuza = "Kwota zmiany musi być mniejsza od kwoty umowy.";
inline constexpr const char* kKomunikatZmianyZapisane = "Zmiany zostały zapisane pomyślnie.";
inline constexpr const char* kNapisZaDuzaZmiana = "za duża zmiana !";

// The change a field's text holds, read as money to the grosz: 0 when it does
// not read or is not above 0.
TKwota ZmianaZTekstu(std::string_view tekst);

// What the window shows for a change. Without a new amount (the change is
// 0, or too big for the minus sign) there are no fees and no rate.
struct TPodgladZmianyKwoty {
    TKwota NowaKwota = 0; // the current amount while the change is 0
    bool ZaDuza = false;  // minus, and the change reaches the whole amount
    std::optional<TKwota> Oplaty;
    std::optional<TKwota> Oprocentowanie; // the table rate, when it applies
    TKwota PCC = 0;                       // of the change itself, whatever its sign
};
TPodgladZmianyKwoty PodgladZmianyKwoty(const TUmowa& umowa, TKwota zmiana, bool plus,
                                       bool ZaawansowaneOprocentowanie, const TListaOprocentowania& tabela);

// The checks of a save on the field's text: the change, or the message that
// refuses it (empty when it passes).
struct TSprawdzenieZmianyKwoty {
    std::string Komunikat;
    TKwota Roznica = 0;   // what the amount moves by: negative for minus
    TKwota NowaKwota = 0; // the amount after the change
};
TSprawdzenieZmianyKwoty SprawdzZmianeKwoty(const TUmowa& umowa, std::string_view tekst, bool plus);

// The rate stored with the new amount: the table's (0 when no band fits)
// for a contract that takes it, none otherwise (the rate stays).
std::optional<TKwota> NoweOprocentowanieZmianyKwoty(const TUmowa& umowa, TKwota nowaKwota,
                                                    bool ZaawansowaneOprocentowanie,
                                                    const TListaOprocentowania& tabela);

// Reads the contract into umowa: 0 done, -1 failure (komunikat set, logged;
// the program ends; a missing row is one), -2 no database.
int WczytajUmoweDoZmianyKwoty(TBaza& baza, std::int32_t ID_Umowy, int dzis, const TDyrektywyPunktu& dyrektywy,
                              TUmowa& umowa, std::string& komunikat);

// Writes the change D (negative for minus) in one transaction: the contract's
// amount (and the new rate when given), its new-contract event's value, and
// the cash book of the grant day (when the book has that day) and of every
// later day. 0 done; -1 failure, rolled back and logged (komunikat set; the
// program ends), also when the contract or its new-contract event is not
// there; -2 no database.
int ZapiszZmianeKwoty(TBaza& baza, const TUmowa& umowa, TKwota D, std::optional<TKwota> oprocentowanie,
                      std::string& komunikat);

} // namespace kredana
