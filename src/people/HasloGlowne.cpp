/*
 * Two reads of the main-password setting, each run as one read operation through WykonajOperacje,
 * which gives the result code and fills komunikat on failure. In both, the operation's body
 * returns -1 when the settings row is missing, so a missing row counts as a failure, not as an
 * answer.
 */
#include "people/HasloGlowne.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/OperacjaBazy.h"
#include "core/UstawienieBazy.h"

namespace kredana {

int SprawdzWpisaneHasloGlowne(TBaza& baza, std::string_view haslo, bool& zgodne, std::string& komunikat) {
    // zgodne is false before anything is read, so any failure leaves the password unmatched.
    zgodne = false;
    return WykonajOperacje(baza, "THasloForm.SpeedButtonZalogujClick 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               const TWynikHasla wynik = PorownajHasloGlowne(q, haslo);
                               if (wynik == TWynikHasla::BrakWiersza) {
                                   return -1;
                               }
                               // Only Zgodne is a match; any result other than a missing row or
                               // Zgodne reads as a wrong password.
                               zgodne = wynik == TWynikHasla::Zgodne;
                               return 0;
                           });
}

int CzyUstawioneHasloGlowne(TBaza& baza, bool& ustawione, std::string& komunikat) {
    // ustawione starts true, so when the read fails the caller sees a password as set.
    ustawione = true;
    return WykonajOperacje(baza, "TKlienciForm.ActionCTRLALTHExecute 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               const auto haslo = OdczytajCzyHasloGlowne(q);
                               if (!haslo) {
                                   return -1;
                               }
                               ustawione = *haslo;
                               return 0;
                           });
}

} // namespace kredana
