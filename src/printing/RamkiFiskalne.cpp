/*
 * Builds and checks the frames of the Posnet and Posnet Thermal protocols. The XOR and CRC16
 * helpers render checksums as hex text for the framing functions. The reply checks either search
 * the received bytes for markers or recompute a frame's CRC and compare it with the digits the
 * frame carries.
 */
#include "printing/RamkiFiskalne.h"

#include <cstdio>

namespace kredana {

namespace {

std::string Hex(unsigned wartosc, int cyfry) {
    char bufor[8];
    // Gives zero-padded upper-case hex of the given width; callers ask for 2 or 4 digits.
    std::snprintf(bufor, sizeof bufor, "%0*X", cyfry, wartosc);
    return bufor;
}

bool Zawiera(std::string_view tekst, std::string_view fragment) {
    return tekst.find(fragment) != std::string_view::npos;
}

bool Zawiera(std::string_view tekst, char znak) {
    return tekst.find(znak) != std::string_view::npos;
}

} // namespace

std::string SumaKontrolnaXOR(std::string_view tekst) {
    // Example: "A" (41h) gives FFh ^ 41h = BEh, so "BE"; an empty text gives "FF".
    unsigned suma = 0xFF;
    for (unsigned char b : tekst) {
        suma ^= b;
    }
    return Hex(suma, 2);
}

std::string SumaKontrolnaCRC16(std::string_view tekst) {
    std::uint16_t crc = 0;
    for (unsigned char b : tekst) {
        // The byte enters the top 8 bits; each shift that pushes out a set top bit XORs in the
        // polynomial.
        crc ^= static_cast<std::uint16_t>(b << 8);
        for (int i = 0; i < 8; ++i) {
            crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                 : static_cast<std::uint16_t>(crc << 1);
        }
    }
    return Hex(crc, 4);
}

std::int64_t HexNaInt64(std::string_view tekst) {
    // Unsigned arithmetic: an over-long text wraps instead of overflowing.
    std::uint64_t wynik = 0;
    for (char z : tekst) {
        unsigned cyfra = 0;
        if (z >= '0' && z <= '9') {
            cyfra = static_cast<unsigned>(z - '0');
        } else if (z >= 'A' && z <= 'F') {
            cyfra = static_cast<unsigned>(z - 'A' + 10);
        } else if (z >= 'a' && z <= 'f') {
            cyfra = static_cast<unsigned>(z - 'a' + 10);
        }
        // A non-digit still shifts the value: "1G" gives 16.
        wynik = wynik * 16 + cyfra;
    }
    return static_cast<std::int64_t>(wynik);
}

bool SprawdzRamkeFiskalna(std::string_view ramka) {
    if (!Zawiera(ramka, kSTX) || !Zawiera(ramka, kETX)) {
        return false;
    }
    // The shortest frame is STX "#" and 4 digits ETX, with an empty body.
    if (ramka.size() < 7) {
        return false;
    }
    // STX is at 0 and ETX at n-1, the four CRC digits sit just before ETX, and the body lies
    // between STX and "#". With n = 7 the body is empty.
    const auto n = ramka.size();
    const auto cyfry = ramka.substr(n - 5, 4);
    const auto tresc = ramka.substr(1, n - 7);
    // The digits are compared as numbers, so lower-case digits in a reply match too.
    return HexNaInt64(cyfry) == HexNaInt64(SumaKontrolnaCRC16(tresc));
}

std::string RamkaPosnetThermal(std::string_view tresc) {
    std::string r{kESC, 'P'};
    r += tresc;
    r += SumaKontrolnaXOR(tresc);
    r += kESC;
    r += '\\';
    return r;
}

bool OdpowiedzPosnetThermalPozytywna(std::string_view odebrane) {
    return Zawiera(odebrane, "\x1bP0#Z");
}

bool OdpowiedzPosnetThermalInna(std::string_view odebrane) {
    return Zawiera(odebrane, "\x1bP") && Zawiera(odebrane, "#Z");
}

std::string RamkaPosnet(std::string_view tresc) {
    std::string r{kSTX};
    r += tresc;
    r += '#';
    r += SumaKontrolnaCRC16(tresc);
    r += kETX;
    return r;
}

bool RamkaPosnetKompletna(std::string_view odebrane) {
    return Zawiera(odebrane, kSTX) && Zawiera(odebrane, kETX);
}

std::string OdpowiedzPosnetPozytywna(std::string_view rozkaz) {
    std::string tresc{rozkaz};
    tresc += kTAB;
    return RamkaPosnet(tresc);
}

TOdpowiedzPosnet OcenOdpowiedzPosnet(std::string_view ramka, std::string_view rozkaz) {
    if (ramka.empty()) {
        return TOdpowiedzPosnet::Brak;
    }
    if (!SprawdzRamkeFiskalna(ramka)) {
        return TOdpowiedzPosnet::Uszkodzona;
    }
    // Only a byte-for-byte match with the rebuilt positive reply counts as positive; any other
    // valid frame is a refusal.
    return ramka == OdpowiedzPosnetPozytywna(rozkaz) ? TOdpowiedzPosnet::Pozytywna : TOdpowiedzPosnet::Odmowa;
}

} // namespace kredana
