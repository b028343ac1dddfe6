/*
 * Reads what the contract service window needs: the contract itself, the blocking switch, the sale
 * event of a closed contract sold whole, and the logged-in cashier's rights. WczytajStanObslugi
 * calls WczytajUmoweObslugi first and stops at the first nonzero result. A later step therefore
 * never runs on a contract that was not read.
 */
#include "events/ObslugaUmowyOdczyt.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/ZdarzeniaUmowy.h"

namespace kredana {

int WczytajUmoweObslugi(TBaza& baza, std::int32_t ID_Umowy, int dzis, const TDyrektywyPunktu& dyrektywy,
                        TUmowa& umowa, std::string& komunikat) {
    komunikat.clear();
    // With no database this returns -2 before umowa is cleared.
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    TListaZdarzen zdarzenia;
    WyczyscUmowe(umowa);
    // The event list is read along with the contract and then discarded.
    const int wynik = WczytajUmoweZdarzenia(baza, true, false, ID_Umowy, 0, 0, dzis, dyrektywy, umowa,
                                            zdarzenia, komunikat);
    if (wynik != 0) {
        return wynik;
    }
    // A mismatch means no row with that ID was read; a nonpositive ID is refused the same way.
    if (ID_Umowy <= 0 || umowa.ID_Umowy != ID_Umowy) {
        komunikat = kKomunikatBladOdczytu;
        return -1;
    }
    return 0;
}

int WczytajStanObslugi(TBaza& baza, std::int32_t ID_Umowy, int ZalogowanyKasjer,
                       const TDyrektywyPunktu& dyrektywy, TStanObslugi& stan, std::string& komunikat) {
    // These are reset first so that an early return leaves them defined; stan.Dzis is used as the
    // caller set it.
    stan.Blokowanie = false;
    stan.ID_ZdarzeniaSprzedazy = 0;
    stan.ZalogowanyKasjer = ZalogowanyKasjer;
    stan.Uprawnienia = TUprawnienia{};
    int wynik = WczytajUmoweObslugi(baza, ID_Umowy, stan.Dzis, dyrektywy, stan.Umowa, komunikat);
    if (wynik != 0) {
        return wynik;
    }
    wynik = WykonajOperacje(
        baza, "TObslugaUmowyForm.Wczytaj 1", TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("BlokowanieUmow").Dodaj("FROM Stale").Dodaj("LIMIT 1");
            q.Otworz();
            if (q.Eof()) {
                // A missing Stale row is thrown as a failure for WykonajOperacje to report.
                throw TNiepowodzenie{};
            }
            // Only the value 1 switches blocking on.
            stan.Blokowanie = q.Pole("BlokowanieUmow").JakoInt() == 1;
            if (stan.Umowa.Status != TStatusUmowy::Zamknieta || !stan.Umowa.SprzedazVATMarza) {
                return;
            }
            q.Wyczysc();
            q.Dodaj("SELECT")
                .Dodaj("IFNULL(MAX(ID_Zdarzenia), 0) AS MAX_ID_Zdarzenia")
                .Dodaj("FROM Zdarzenia");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
            q.Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia)").Dodaj(")");
            q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
            q.Ustaw("par_RodzajZdarzenia",
                    static_cast<std::int64_t>(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza)));
            q.Otworz();
            // IFNULL turns MAX into 0 when the contract has no sale event, and that is treated as
            // a failure.
            const std::int64_t id = q.Eof() ? 0 : q.Pole("MAX_ID_Zdarzenia").JakoInt();
            if (id <= 0) {
                throw TNiepowodzenie{};
            }
            stan.ID_ZdarzeniaSprzedazy = static_cast<std::int32_t>(id);
        });
    if (wynik != 0) {
        return wynik;
    }
    return SprawdzKasjera(baza, ZalogowanyKasjer, stan.Uprawnienia, komunikat) ? 0 : -1;
}

} // namespace kredana
