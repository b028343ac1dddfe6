/*
 * Holds the scrambler keys and the byte scramblers that stored texts pass through. Both scramblers
 * shift each byte by a key character chosen by the byte's 1-based position modulo the key length.
 * ZakodujDoBazy and OdkodujZBazy convert to code page 1250 before the current scrambler and back
 * to UTF-8 after it, so that each character is one byte.
 */
#include "core/KodujTekst.h"

#include "core/StronaKodowa.h"

namespace kredana {

// Position 10 is a carriage return and 11 a line feed (counted from 1).
const std::string_view kKluczKodowania = "Kq7#Zm2!v\r\nTw9$ Ra4%Lx8&Nc3j";
const std::string_view kPustaWartosc = "\x01\x02\x03----------\x03\x02\x01";

const std::string_view kKluczKodowaniaStary = "Pm4$Hq8!Ws2&Vd6#K";

static_assert(sizeof("Kq7#Zm2!v\r\nTw9$ Ra4%Lx8&Nc3j") - 1 == 28);
static_assert(sizeof("Pm4$Hq8!Ws2&Vd6#K") - 1 == 17);

void KodujTekst(std::string_view wejscie, std::string_view klucz, std::uint8_t tryb, std::string& wyjscie) {
    wyjscie.clear();
    wyjscie.reserve(wejscie.size());
    const std::size_t dlugoscKlucza = klucz.size();
    for (std::size_t i = 1; i <= wejscie.size(); ++i) {
        const int c = static_cast<unsigned char>(wejscie[i - 1]);
        // With a 28-character key, position 1 uses the key's first character and position 27 its
        // 27th, while position 28, or any multiple of 28, gets no shift; an empty key shifts
        // nothing.
        const std::size_t pozycja = dlugoscKlucza == 0 ? 0 : i % dlugoscKlucza;
        const int k = pozycja == 0 ? 0 : static_cast<unsigned char>(klucz[pozycja - 1]);
        int wynik = 0;
        if (tryb == 0) {
            // Example with no shift: byte 65 scrambles to (65 % 255) + 1 = 66, and unscrambling
            // gives ((66 + 255) % 255) - 1 = 65.
            wynik = ((c + k) % 255) + 1;
        } else if (tryb == 1) {
            wynik = ((c - k + 255) % 255) - 1;
        }
        wyjscie += static_cast<char>(static_cast<unsigned char>(wynik & 0xFF));
    }
}

void KodujTekstStary(std::string_view wejscie, std::string_view klucz, bool koduj, std::string& wyjscie) {
    wyjscie.clear();
    wyjscie.reserve(wejscie.size());
    const std::size_t dlugoscKlucza = klucz.size();
    for (std::size_t i = 1; i <= wejscie.size(); ++i) {
        const std::size_t pozycja = dlugoscKlucza == 0 ? 0 : i % dlugoscKlucza;
        const unsigned k = pozycja == 0 ? 0U : static_cast<unsigned char>(klucz[pozycja - 1]);
        const unsigned c = static_cast<unsigned char>(wejscie[i - 1]);
        // The unsigned sum wraps through the byte cast, which gives the modulus 256: 250 plus a
        // shift of 10 gives 4, and 4 minus 10 gives 250 back.
        wyjscie += static_cast<char>(static_cast<unsigned char>(koduj ? c + k : c - k));
    }
}

std::string ZakodujDoBazy(std::string_view tekstUtf8) {
    std::string wynik;
    KodujTekst(NaCP1250(tekstUtf8), kKluczKodowania, 0, wynik);
    return ZCP1250(wynik);
}

std::string OdkodujZBazy(std::string_view kolumnaUtf8) {
    std::string wynik;
    KodujTekst(NaCP1250(kolumnaUtf8), kKluczKodowania, 1, wynik);
    return ZCP1250(wynik);
}

} // namespace kredana
