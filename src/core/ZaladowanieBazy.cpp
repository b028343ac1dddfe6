#include "core/ZaladowanieBazy.h"

#include "core/AktualizacjaBazy.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/KomunikatyBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/TworzenieBazy.h"
#include "core/ZapiszBlad.h"

namespace kredana {

TWynikProby ZaladujBaze(TBaza& baza, int dzisiaj, const std::function<void(std::string_view)>& informacja) {
    std::string komunikat;
    if (UtworzBazeDanych(baza.Polaczenie, komunikat) != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    try {
        if (!baza.Polaczenie.CzyOtwarte()) {
            baza.Polaczenie.Otworz(SciezkaBazy());
        }
        const int sprawdzenie = SprawdzBazeDanych(baza.Polaczenie);
        if (sprawdzenie != 0) {
            baza.Zamknij();
            return {-1, std::string(KomunikatSprawdzeniaBazy(sprawdzenie, TMiejsceSprawdzenia::Okno))};
        }
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), baza.Zapytanie.Tekst(), "TKredanaMainForm.Wczytaj 1");
        baza.Zamknij();
        return {-1, kKomunikatBladOdczytu};
    }
    const TWynikBilansu bilans = SprzwdadzBilans(baza, dzisiaj, true, {});
    if (bilans.wynik != 0) {
        baza.Zamknij();
        return {-1, bilans.komunikat, bilans.tytul};
    }
    komunikat.clear();
    const int aktualizacja = AktualizujBazeDanych(baza.Polaczenie, komunikat, informacja);
    if (aktualizacja != 0) {
        baza.Zamknij();
        return {-1, komunikat};
    }
    if (!komunikat.empty() && informacja) {
        informacja(komunikat);
    }
    return {0, {}};
}

} // namespace kredana
