/*
 * Runs the database part of program start in a fixed order: create, open and check, roll over the
 * cash book, upgrade, then add indexes. A failing step closes the connection and returns -1 with
 * its message. Each later step therefore runs only after every earlier one has succeeded.
 */
#include "core/ZaladowanieBazy.h"

#include "core/AktualizacjaBazy.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/IndeksyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/TworzenieBazy.h"

namespace kredana {

TWynikProby ZaladujBaze(TBaza& baza, int dzisiaj, const std::function<void(std::string_view)>& informacja) {
    std::string komunikat;
    // A nonzero result from creating the file stops everything before the open-and-check
    // operation.
    if (UtworzBazeDanych(baza.Polaczenie, komunikat) != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    const TOperacja otwarcie{.Polaczenie = baza.Polaczenie,
                             .Zapytanie = baza.Zapytanie,
                             .Funkcja = "TKredanaMainForm.Wczytaj 1",
                             .OtwieraPolaczenie = true};
    if (WykonajOperacje(otwarcie, komunikat, [&](TZapytanie&) {
            // Opened only when not already open, so an open connection is reused.
            if (!baza.Polaczenie.CzyOtwarte()) {
                baza.Polaczenie.Otworz(SciezkaBazy());
            }
            const int sprawdzenie = SprawdzBazeDanych(baza.Polaczenie);
            if (sprawdzenie != 0) {
                // A failed check throws TNiepowodzenie carrying the message worded for the window,
                // ending the operation with that message.
                throw TNiepowodzenie{
                    -1, std::string(KomunikatSprawdzeniaBazy(sprawdzenie, TMiejsceSprawdzenia::Okno))};
            }
        }) != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    // The roll-over comes before the upgrade. Its failure returns its own title as well as its
    // message.
    const TWynikBilansu bilans = SprzwdadzBilans(baza, dzisiaj, true, {});
    if (bilans.wynik != 0) {
        baza.Zamknij();
        return {-1, bilans.komunikat, bilans.tytul};
    }
    // Cleared so that any text AktualizujBazeDanych leaves on success can be recognised as a
    // notice to show.
    komunikat.clear();
    const int aktualizacja = AktualizujBazeDanych(baza.Polaczenie, komunikat, informacja);
    if (aktualizacja != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    // Without a callback the notice is dropped.
    if (!komunikat.empty() && informacja) {
        informacja(komunikat);
    }
    if (UzupelnijIndeksy(baza.Polaczenie, komunikat) != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    return {0, {}};
}

} // namespace kredana
