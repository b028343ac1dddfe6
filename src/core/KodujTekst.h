#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// The scrambler key and the "unset" value are constants of the file format:
// every scrambled value in every database depends on them. Never change them.
extern const std::string_view kKluczKodowania; // 28 characters
extern const std::string_view kPustaWartosc;   // 16 characters

// Reversible byte scrambler (modulus 255). Mode 0 scrambles, 1 unscrambles,
// any other mode gives zero bytes. Works on code-page-1250 bytes.
void KodujTekst(std::string_view wejscie, std::string_view klucz, std::uint8_t tryb, std::string& wyjscie);

// The forms the database holds: a UTF-8 plain text scrambled (its code-page
// bytes, then back to UTF-8 for the column), and the reverse.
std::string ZakodujDoBazy(std::string_view tekstUtf8);
std::string OdkodujZBazy(std::string_view kolumnaUtf8);

} // namespace kredana
