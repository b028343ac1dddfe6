#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TZapytanie;

// Passwords (a cashier's Kasjerzy.Haslo, the main password MAINSQLSETTINGS.SET4)
// are kept as salted argon2id hashes, scrambled into the column like every other
// value. A stored value whose plain text does not begin with the hash marker is
// an older scrambled password: it is checked the old way once and replaced by
// its hash at that moment. The scrambled empty marker still means "no password".
inline constexpr std::string_view kZnacznikHasza = "$argon2id$";

// The hashing limits; the defaults are libsodium's interactive ones. Tests set
// the smallest limits so that hashing is quick.
void UstawLimityHasel(unsigned long long opslimit, std::size_t memlimit);
void UstawDomyslneLimityHasel();
void UstawNajmniejszeLimityHasel();

// The column value for a password as typed: an empty text gives the scrambled
// empty marker (no password), any other text (blanks too) its scrambled hash.
// Throws std::runtime_error when the hash cannot be made.
std::string ZapisHasla(std::string_view haslo);

// The column holds the empty marker (or nothing at all): no password is set.
bool CzyBrakHasla(std::string_view zapisane);
// The column holds a hash (and not an older scrambled password).
bool CzyZapisHaszem(std::string_view zapisane);

// Whether a password to test matches a stored column value. The password to
// test is the typed text, or kPustaWartosc for an empty edit, as callers have
// always passed it; so a value without a password matches only that marker.
bool HasloZgodne(std::string_view doSprawdzenia, std::string_view zapisane);

enum class TWynikHasla { Zgodne, Niezgodne, BrakWiersza };

// Reads one cashier's Haslo through the query and checks a password to test
// against it; a match with an older scrambled value stores its hash in place,
// in a transaction of its own. BrakWiersza: no such cashier. A failure of the
// database is thrown (BladBazy) for the caller to log under its own tag; the
// query is left cleared, holding the SQL that failed.
TWynikHasla PorownajHasloKasjera(TZapytanie& zapytanie, std::int64_t ID_Kasjera,
                                 std::string_view doSprawdzenia);

// The same for the main password; BrakWiersza when MAINSQLSETTINGS has no row.
TWynikHasla PorownajHasloGlowne(TZapytanie& zapytanie, std::string_view doSprawdzenia);

// The passwords still stored in the older scrambled form: the cashiers' Haslo
// and the main password SET4. That form reads back to the password itself, so
// each can be stored as its hash without anyone typing it.
bool CzySaStareHasla(TZapytanie& zapytanie);
// Stores each of them as its hash, in the caller's transaction; empty
// passwords and hashes stay as they are. A value that does not read back to
// exactly itself is left for the check at its next use. Returns how many were
// replaced; a failure of the database is thrown.
int ZamienStareHasla(TZapytanie& zapytanie);

// The wait in milliseconds before the next try after the given number of wrong
// passwords in a row: it grows with each one (1 s, 2 s, 4 s ... up to 30 s).
// Tests put their own function in (an empty one restores this one); the wrong
// tries counted so far are forgotten then (core/BledneHasla.h).
int OpoznienieHasla(int iloscBledow);
void UstawOpoznienieHasla(std::function<int(int)> funkcja);

} // namespace kredana
