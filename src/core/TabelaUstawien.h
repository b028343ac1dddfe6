#pragma once
#include <optional>
#include <string>

// The one writer of the program values MAINSQLSETTINGS (one row: schema
// version, main password, point number, point phone, print style) and of the
// trail MAINSQLSETTINGS2 (a row for each deleted contract), on the caller's
// query inside the caller's transaction (nothing here commits). Both tables'
// rows are made with the database; the values are stored scrambled.

namespace kredana {

class TZapytanie;

// The columns to write, as stored: a set field is written, an unset one
// keeps its value; the fields are written in this order.
struct TWierszUstawien {
    std::optional<std::string> SET1{};
    std::optional<std::string> SET2{};
    std::optional<std::string> SET3{};
    std::optional<std::string> SET4{};
    std::optional<std::string> SET5{};
    std::optional<std::string> SET6{};
    std::optional<std::string> SET7{};
};

// Changes the set values of MAINSQLSETTINGS; the rows changed.
int ZmienUstawienia(TZapytanie& q, const TWierszUstawien& zmiana);
// Stores the main password SET4 only while it still holds stareHaslo, so
// that a change made meanwhile elsewhere wins; the rows changed.
int ZamienHasloGlowne(TZapytanie& q, const std::string& SET4, const std::string& stareHaslo);

// Adds a row to the trail MAINSQLSETTINGS2.
void WstawWierszUstawien2(TZapytanie& q, const TWierszUstawien& w);

} // namespace kredana
