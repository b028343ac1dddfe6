#include "core/OperacjaBazy.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/ZapiszBlad.h"

#include <optional>

namespace kredana {

int WykonajOperacje(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj, std::string& komunikat,
                    const std::function<int(TZapytanie&)>& cialo) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    TZapytanie& q = baza.Zapytanie;
    std::optional<TTransakcja> transakcja;
    int wynik = 0;
    bool porazka = false;
    try {
        q.Wyczysc();
        if (rodzaj == TRodzajOperacji::Zapis) {
            transakcja.emplace(baza.Polaczenie);
        }
        wynik = cialo(q);
        if (wynik < 0) {
            porazka = true;
        } else if (transakcja) {
            transakcja->Zatwierdz();
        }
    } catch (const TNiepowodzenie& n) {
        porazka = true;
        wynik = n.wynik;
        if (!n.komunikat.empty()) {
            komunikat = n.komunikat;
        }
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), q.Tekst(), funkcja);
        porazka = true;
        wynik = -1;
    }
    if (porazka) {
        if (transakcja) {
            transakcja->Wycofaj();
        } else if (rodzaj == TRodzajOperacji::OdczytWycofaj) {
            baza.Polaczenie.Wycofaj();
        }
        if (komunikat.empty()) {
            komunikat = rodzaj == TRodzajOperacji::Zapis ? kKomunikatNieMoznaZmienic : kKomunikatBladOdczytu;
        }
    }
    q.Wyczysc();
    return wynik;
}

} // namespace kredana
