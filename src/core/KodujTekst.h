#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// The scrambler key and the "unset" value are constants of the file format:
// every scrambled value in every database depends on them. Never change them.
extern const std::string_view kKluczKodowania; // 28 characters
extern const std::string_view kPustaWartosc;   // 16 characters
// The key under which the earlier versions (01.03 to 01.05) scrambled their
// version marker; only the client copy from such a file reads it.
extern const std::string_view kKluczKodowaniaStary; // 17 characters

// Reversible byte scrambler (modulus 255). Mode 0 scrambles, 1 unscrambles,
// any other mode gives zero bytes. Works on code-page-1250 bytes.
void KodujTekst(std::string_view wejscie, std::string_view klucz, std::uint8_t tryb, std::string& wyjscie);

// The earlier versions' byte scrambler (modulus 256): the character at
// position i (from 1) shifts by the key's character at i mod key length (from
// 1), and not at all where that is 0. koduj adds the shift, otherwise it is
// taken away; the output keeps the input's length.
void KodujTekstStary(std::string_view wejscie, std::string_view klucz, bool koduj, std::string& wyjscie);

// The forms the database holds: a UTF-8 plain text scrambled (its code-page
// bytes, then back to UTF-8 for the column), and the reverse.
std::string ZakodujDoBazy(std::string_view tekstUtf8);
std::string OdkodujZBazy(std::string_view kolumnaUtf8);

} // namespace kredana
