#pragma once
#include "core/Baza.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace kredana {

// A stored version text (digits with points, "2.08", "2.0.5") as its number:
// the points are dropped and the rest must be digits. nullopt otherwise.
std::optional<std::int64_t> WersjaZTekstu(std::string_view tekst);

// The schema version stored in the first row of MAINSQLSETTINGS (SET2,
// unscrambled). nullopt when there is no row or the text is no number; a
// failure of the database is thrown (BladBazy) for the caller to log.
std::optional<std::int64_t> OdczytajWersjeBazyDanych(TZapytanie& zapytanie);

// Decides whether the open database may be used by this program:
//   0  the table set is exactly the expected one and the stored version lies
//      between the oldest upgradable one and the program's own;
//   1  the table set is right but the version lies outside that range;
//  -1  no verdict: no open connection, a wrong table set, no version row or an
//      unreadable version (a failure of the database is logged).
// Shows nothing; the caller words the result.
int SprawdzBazeDanych(TPolaczenie& polaczenie);

// Where the check ran: the main window and the login window go on to switch
// the program off; the start-up checks do not start it at all.
enum class TMiejsceSprawdzenia { Okno, Start };

// The error text (caption "Błąd") for a result of SprawdzBazeDanych; empty for 0.
std::string_view KomunikatSprawdzeniaBazy(int wynik, TMiejsceSprawdzenia miejsce);

} // namespace kredana
