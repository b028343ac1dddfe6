#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// Control bytes of the fiscal printer protocols.
inline constexpr char kSTX = '\x02';
inline constexpr char kETX = '\x03';
inline constexpr char kESC = '\x1b';
inline constexpr char kACK = '\x06';
inline constexpr char kNAK = '\x15';
inline constexpr char kTAB = '\t';

// FFh XOR every byte of the text, as 2 upper-case hexadecimal digits.
std::string SumaKontrolnaXOR(std::string_view tekst);

// CRC-16/XMODEM (polynomial 1021h, initial 0, no reflection, no final XOR),
// as 4 upper-case hexadecimal digits.
std::string SumaKontrolnaCRC16(std::string_view tekst);

// Every character read as one hexadecimal digit (either case) weighted by its
// place from the right; a character that is no digit adds nothing but keeps
// its place. Empty gives 0; a text longer than 16 digits wraps around.
std::int64_t HexNaInt64(std::string_view tekst);

// A Posnet reply frame (STX body "#" CRC ETX) whose CRC digits match its body.
// Anything without both STX and ETX, or too short to hold the CRC, fails.
bool SprawdzRamkeFiskalna(std::string_view ramka);

// Posnet Thermal: ESC "P" body checksum ESC "\".
std::string RamkaPosnetThermal(std::string_view tresc);
// The received bytes hold a positive Posnet Thermal reply (ESC "P0#Z").
bool OdpowiedzPosnetThermalPozytywna(std::string_view odebrane);
// The received bytes hold some other complete Posnet Thermal answer (ESC "P"
// and "#Z"); it ends the wait for the receipt header.
bool OdpowiedzPosnetThermalInna(std::string_view odebrane);

// Posnet: STX body "#" CRC ETX.
std::string RamkaPosnet(std::string_view tresc);
// The received bytes hold a whole Posnet reply (both STX and ETX).
bool RamkaPosnetKompletna(std::string_view odebrane);
// The exact positive reply to the command named `rozkaz` (e.g. "trline"):
// STX rozkaz TAB "#" CRC ETX.
std::string OdpowiedzPosnetPozytywna(std::string_view rozkaz);

// How a Posnet reply frame answers the command named `rozkaz`. A frame whose
// CRC does not match is damaged, never a positive answer, even when its text
// otherwise looks like one.
enum class TOdpowiedzPosnet { Brak, Uszkodzona, Pozytywna, Odmowa };
TOdpowiedzPosnet OcenOdpowiedzPosnet(std::string_view ramka, std::string_view rozkaz);

} // namespace kredana
