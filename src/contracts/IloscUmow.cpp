/*
 * Counts all, open and closed contracts for the status bar in one SELECT of three subqueries, run
 * through WykonajOperacje with OdczytWycofaj. It then checks that the open and closed counts add
 * up to the total.
 */
#include "contracts/IloscUmow.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"

namespace kredana {

namespace {
// The Status codes the subqueries bind for open and closed contracts.
constexpr std::int64_t kStatusOtwarta = 1;
constexpr std::int64_t kStatusZamknieta = 2;

// An unread or non-positive count becomes 0.
std::int64_t Dodatnia(const std::optional<std::int64_t>& v) {
    return v && *v > 0 ? *v : 0;
}
} // namespace

bool PoliczUmowy(TBaza& baza, TIloscUmow& ilosci) {
    ilosci = {};
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    std::string komunikat;
    return WykonajOperacje(baza, "TKredanaMainForm.OdswiezIloscUmow 1", TRodzajOperacji::OdczytWycofaj,
                           komunikat, [&](TZapytanie& q) {
                               q.Dodaj("SELECT");
                               q.Dodaj("(SELECT COUNT(1) FROM Umowy) AS Wszystkie,");
                               q.Dodaj("(SELECT COUNT(1) FROM Umowy WHERE ((Status=:par_Status_Otwarta))) AS "
                                       "Otwarte,");
                               q.Dodaj(
                                   "(SELECT COUNT(1) FROM Umowy WHERE ((Status=:par_Status_Zamknieta))) AS "
                                   "Zamkniete");
                               q.Ustaw("par_Status_Otwarta", kStatusOtwarta);
                               q.Ustaw("par_Status_Zamknieta", kStatusZamknieta);
                               q.Otworz();
                               if (q.Eof()) {
                                   return -1;
                               }
                               // Each count is reparsed from its text, so a value that does not
                               // read as a number gives no value and fails the check below.
                               const auto wszystkie = TPole(q.Pole("Wszystkie").JakoTekst()).JakoLiczba();
                               const auto otwarte = TPole(q.Pole("Otwarte").JakoTekst()).JakoLiczba();
                               const auto zamkniete = TPole(q.Pole("Zamkniete").JakoTekst()).JakoLiczba();
                               ilosci = {Dodatnia(wszystkie), Dodatnia(otwarte), Dodatnia(zamkniete)};
                               // Contracts of any other status break the sum. For example, 10 in
                               // all with 7 open and 2 closed gives -1, and the function returns
                               // false with the counts still filled in.
                               const bool poprawne = wszystkie && otwarte && zamkniete &&
                                                     ilosci.Otwarte + ilosci.Zamkniete == ilosci.Wszystkie;
                               return poprawne ? 0 : -1;
                           }) == 0;
}

} // namespace kredana
