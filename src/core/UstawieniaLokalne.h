#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kredana {

// The workstation record kept in "Kredana.dat": one packed 310-byte record,
// integers little-endian, the folder text in code page 1250 with a length byte.
struct TUstawieniaLokalne {
    std::int32_t ZalogowanyKasjer = 0;
    std::string KatalogKopii;        // UTF-8 in memory; at most 255 code-page characters on disk
    std::uint8_t RodzajDrukarki = 0; // 0 page printer, 1 dot-matrix
    std::uint8_t Papier = 0;         // 0 A4, 1 two contracts per A4, 2 A5
    std::uint8_t RemanentODDO = 0;
    std::int32_t Wciagnac = 0;
    std::int32_t Wysunac = 0;
    std::int32_t PrzesunWPrawo = 0;
    std::uint8_t PortUSB = 0;
    std::uint8_t BezKopii = 0;
    std::uint8_t Pauza = 0;
    std::uint8_t DrukarkaFiskalna = 3; // 0 Posnet Thermal, 1 Posnet, 2 ELZAB, 3 none
    std::int32_t PortCOM = 1;
    std::int32_t LiteraVAT23 = 'A';
    std::int32_t LiteraVAT8 = 'B';
    std::int32_t LiteraVAT0 = 'C';
    std::int32_t LiteraVAT5 = 'D';
    std::int32_t LiteraVAT0Techniczne = 'E';
    std::int32_t LiteraVATzw = 'G';
    std::uint8_t PolskieZnaki = 1;
    std::uint8_t DwiePozycjeNaParagonieOdkup = 1;
    std::uint8_t DwiePozycjeNaParagonieVATMarza = 0;

    bool operator==(const TUstawieniaLokalne&) const = default;
};

// The workstation has a fiscal printer (any of the three kinds): a payment
// may print its receipt. Any other value, "Wyłączona" included, prints none.
inline bool DrukarkaFiskalnaWlaczona(const TUstawieniaLokalne& u) {
    return u.DrukarkaFiskalna < 3;
}

inline constexpr std::size_t kRozmiarUstawien = 310;
inline constexpr std::size_t kRozmiarUstawienStary = 309;
using TRekordUstawien = std::array<std::uint8_t, kRozmiarUstawien>;

TRekordUstawien ZapiszRekord(const TUstawieniaLokalne& u);
TUstawieniaLokalne CzytajRekord(const TRekordUstawien& rekord);

// The older 309-byte form: no buy-back receipt switch (it becomes 1), and its
// byte 308 is the VAT margin switch, which moves to byte 309.
TRekordUstawien KonwertujStaryRekord(const std::array<std::uint8_t, kRozmiarUstawienStary>& stary);

// True when a folder fits the record (255 characters of code page 1250).
bool CzyKatalogMiesciSie(const std::string& katalogUtf8);

std::filesystem::path SciezkaUstawien();

enum class TWynikUstawien { Ok, BrakPliku, Blad };

// Reads "Kredana.dat": BrakPliku leaves the defaults; a file that is not one
// whole 310-byte record is Blad. The file is closed on every path.
TWynikUstawien WczytajUstawieniaLokalne(TUstawieniaLokalne& u, std::string* opisBledu = nullptr);

// Rewrites the whole record: written to a temporary file beside it and renamed
// over the old one, so a failed write never leaves a truncated record.
bool ZapiszUstawieniaLokalne(const TUstawieniaLokalne& u, std::string* opisBledu = nullptr);

// The start-up conversion, decided by the file's size: exactly 309 bytes is the
// older form and is converted; 310 bytes is left as it is; a missing file is
// fine. Anything else (shorter, longer, unreadable, not rewritable) is false.
bool PrzekonwertujPlikUstawien(std::string* opisBledu = nullptr);

// The message when the workstation file cannot be read or converted.
inline constexpr const char* kKomunikatBleduUstawien =
    "Nie można odczytać lub zapisać pliku Kredana.dat.\r\nProgram nie zostanie uruchomiony.";

} // namespace kredana
