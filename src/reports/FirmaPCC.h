#pragma once
#include "core/Kody.h"
#include "core/Ladowanie.h"

#include <array>
#include <optional>
#include <string>

namespace kredana {

class TBaza;

// One text of the taxpayer: its column, its captions and the message when it
// is left empty, for a natural person and for any other taxpayer. A field
// without a message may stay empty.
struct TPoleFirmyPCC {
    const char* Kolumna;
    std::string TFirmaPCC::*Wartosc;
    const char* EtykietaOsoby;
    const char* EtykietaFirmy;
    const char* PustaOsoby;
    const char* PustaFirmy;
    bool WielkieLitery; // shown and taken in capitals
};

// The sixteen texts in the order of the window, its keys and the checks.
extern const std::array<TPoleFirmyPCC, 16> kPolaFirmyPCC;

// The caption of a field for a kind; a kind outside the two keeps the natural
// person's captions.
const char* EtykietaPolaFirmyPCC(const TPoleFirmyPCC& pole, TRodzajFirmy rodzaj);

inline constexpr const char* kKomunikatBrakRodzajuFirmy = "Nie wybrano rodzaju firmy.";
inline constexpr const char* kKomunikatFirmaPCCZapisana = "Dane zostały zapisane pomyślnie.";

// A refused save: the field to empty and focus (nullopt when no kind is
// chosen) and the message to show under "Ostrzeżenie".
struct TBladFirmyPCC {
    std::optional<std::size_t> Pole;
    const char* Komunikat;
};

// The kind, then the first mandatory field that is empty once trimmed.
std::optional<TBladFirmyPCC> SprawdzFirmePCC(const TFirmaPCC& firma);

// Stores the checked taxpayer, every text trimmed, in one transaction: the
// row is inserted when the table has none, else the table's row is updated.
// 0, -1 (logged, rolled back, the write failure message in komunikat), -2
// without a database.
int ZapiszFirmePCC(TBaza& baza, const TFirmaPCC& firma, std::string& komunikat);

// Whether the window's kind and texts differ from the stored row (zapisana
// as the window shows it). Texts compare trimmed; without a row the stored
// kind is the natural person; a stored kind outside the two is not compared.
bool CzyZmienionaFirmaPCC(const TFirmaPCC& okno, const TFirmaPCC& zapisana);

} // namespace kredana
