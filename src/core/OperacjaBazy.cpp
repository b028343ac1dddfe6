#include "core/OperacjaBazy.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/ZapiszBlad.h"

#include <optional>

namespace kredana {

TOperacja szczegoly::OperacjaWspolna(TBaza& baza, std::string_view funkcja, TRodzajOperacji rodzaj) {
    return TOperacja{baza.Polaczenie, baza.Zapytanie, funkcja, rodzaj};
}

int WykonajOperacjeCiala(const TOperacja& operacja, std::string& komunikat, const TCialoOperacji& cialo) {
    komunikat.clear();
    TPolaczenie& polaczenie = operacja.Polaczenie;
    if (!operacja.OtwieraPolaczenie && !polaczenie.CzyOtwarte()) {
        return -2;
    }
    TZapytanie& q = operacja.Zapytanie;
    const TRodzajOperacji rodzaj = operacja.Rodzaj;
    std::string_view funkcja = operacja.Funkcja;
    std::optional<TTransakcja> transakcja;
    int wynik = 0;
    bool porazka = false;
    bool bezKomunikatu = false;
    bool uszkodzona = false;
    try {
        q.Wyczysc();
        if (rodzaj == TRodzajOperacji::Zapis && !operacja.OtwieraPolaczenie) {
            transakcja.emplace(polaczenie);
        }
        wynik = cialo(q, funkcja);
        if (wynik < 0) {
            porazka = true;
        } else if (transakcja) {
            transakcja->Zatwierdz();
        }
    } catch (const TNiepowodzenie& n) {
        porazka = true;
        wynik = n.wynik;
        bezKomunikatu = n.bezKomunikatu;
        if (!n.komunikat.empty()) {
            komunikat = n.komunikat;
        }
    } catch (const BladBazy& e) {
        ZapiszBlad(e.what(), q.Tekst(), funkcja);
        porazka = true;
        wynik = -1;
        uszkodzona = e.CzyUszkodzenie();
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), q.Tekst(), funkcja);
        porazka = true;
        wynik = -1;
    }
    // A damaged program database outweighs whatever the body made of it (a
    // step that kept its own result or message, a check that answered with a
    // code): the operation fails with the one message that names the damage.
    // Another file (an old database whose clients are copied) keeps the
    // operation's own message.
    if ((uszkodzona || polaczenie.CzyUszkodzona()) && polaczenie.Plik() == SciezkaBazy()) {
        porazka = true;
        wynik = -1;
        bezKomunikatu = false;
        komunikat = kKomunikatBazaUszkodzona;
    }
    if (porazka) {
        if (transakcja) {
            transakcja->Wycofaj();
        } else if (rodzaj == TRodzajOperacji::OdczytWycofaj) {
            polaczenie.Wycofaj();
        }
        if (komunikat.empty() && !bezKomunikatu) {
            if (!operacja.KomunikatBledu.empty()) {
                komunikat = operacja.KomunikatBledu;
            } else {
                komunikat =
                    rodzaj == TRodzajOperacji::Zapis ? kKomunikatNieMoznaZmienic : kKomunikatBladOdczytu;
            }
        }
    }
    q.Wyczysc();
    return wynik;
}

} // namespace kredana
