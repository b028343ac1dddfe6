#pragma once
#include "core/StartBazy.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

inline constexpr const char* kPytanieCzyWyczyscic = "Czy wyczyścić bazę danych ?";
inline constexpr const char* kPytanieCzyNaPewnoWyczyscic = "Czy na pewno wyczyścić bazę danych ?";
inline constexpr const char* kPytanieCzyszczenieBezHaslaGlownego =
    "Brak hasła głównego i włączenie logowania kasjerów spowoduje,\r\nże każdy kasjer będzie miał prawa "
    "administratora,\r\nnawet jeśli w ustawieniach poszczególnego kasjera\r\nopcja Administrator jest "
    "wyłączona.\r\n\r\nCzy mimo to wyczyścić bazę danych ?";
inline constexpr const char* kKomunikatNieMoznaWyczyscic =
    "Nie można wyczyścić bazy danych.\r\nBaza danych pozostała bez zmian.";
inline constexpr const char* kKomunikatWyczyszczono = "Bazę danych wyczyszczono pomyślnie.";

// What a clearing keeps of the live database; the rest starts as in a new one.
struct TZachowanieCzyszczenia {
    bool Klienci = false;       // Klienci and Firmy
    bool Kasjerzy = false;      // Kasjerzy; the logged-in cashier stays logged in
    bool HasloGlowne = false;   // SET4, as stored
    bool WyborPunktu = false;   // SET5
    bool NumerTelefonu = false; // SET6 and SET7
    bool Ustawienia = false;    // Stale, FirmaPCC and the three interest tables
};

// Whether the cleared database would keep cashier login on without a main
// password, so that every cashier would act as an administrator: 1 yes, 0 no,
// -1 the live database could not be read (komunikat, logged).
int CzyCzyszczenieBezHaslaGlownego(TBaza& baza, const TZachowanieCzyszczenia& zachowanie,
                                   std::string& komunikat);

// Builds the cleared database in the temporary file on a connection of its
// own: the new schema with its first rows, the cash book rolled over to
// dzisiaj, the kept data copied from the live database (read in one snapshot)
// and written in one transaction, new ids in stored order, then an integrity
// check. nowyZalogowany is the kept cashier's new id (0: nobody stays logged
// in). 0 the file is ready to replace the live one; -1 with the message
// (caption "Błąd"), no temporary file left and the live database only read.
TWynikProby ZbudujWyczyszczonaBaze(TBaza& baza, const TZachowanieCzyszczenia& zachowanie,
                                   std::int32_t zalogowany, int dzisiaj, std::int32_t& nowyZalogowany);

} // namespace kredana
