#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kredana {

struct TFirmaPCC;
struct TUmowa;

// The name of the declaration file the form printer reads, in the program's
// folder; it lives only while declarations are printed.
inline constexpr const char* kPlikDeklaracjiPCC3 = "pcc3.ini";

// The separators of an amount in the declaration file. They are the file's,
// handed to each formatting, never a setting of the program.
struct TSeparatoryKwoty {
    char Dziesietny = '.';
    char Tysiecy = ' ';
};

// An amount taken to whole złoty (half away from zero), then with two zero
// decimals and thousands grouped: 12345.67 zł gives "12 346.00".
std::string KwotaDeklaracji(TKwota kwota, TSeparatoryKwoty separatory = {});
// "dd-MM-yyyy"; an empty text for a day that is not set.
std::string DataDeklaracji(int dzien);
// A value kept on its line: every control character (line breaks, NUL, C1
// codes) becomes a blank, so no text adds a key or a section.
std::string WartoscDeklaracji(std::string_view tekst);

// The keys of one declaration with their values, in the order they are
// written.
using TPolaDeklaracji = std::vector<std::pair<std::string, std::string>>;

// The declaration of contract u by the taxpayer firma (whose kind is known)
// filled on day dataWypelnienia.
TPolaDeklaracji PolaDeklaracjiPCC3(const TUmowa& u, const TFirmaPCC& firma, int dataWypelnienia,
                                   TSeparatoryKwoty separatory = {});

// The file's bytes: "[PCC3]", then key=value lines, CR LF after each, in
// code page 1250.
std::string TrescDeklaracjiPCC3(const TPolaDeklaracji& pola);

// The earliest fill date a run may take: the grant day of contract indeks,
// or with indeks -1 the latest grant day of the list; -1 when none is set.
int NajwczesniejszaDataWypelnienia(const std::vector<TUmowa>& umowy, int indeks);

// Whether the run asks if the default printer is a page printer with A4
// paper: a dot-matrix workstation, or a page printer set up for A5.
bool PytacOPapierA4(std::uint8_t RodzajDrukarki, std::uint8_t Papier);

// Writes the file whole and new: whatever is in its place (a stale file, a
// link) is removed first and never followed, and the new file is readable by
// its owner only. False with blad set when any step fails; a half-written
// file is removed.
bool ZapiszPlikDeklaracji(const std::filesystem::path& plik, std::string_view tresc, std::string& blad);

} // namespace kredana
