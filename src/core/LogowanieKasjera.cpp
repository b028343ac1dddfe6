/*
 * Runs the login window's two database steps in the WykonajOperacje frame, on the window's own
 * connection and query. WczytajLogowanie opens the file when it is closed, checks it, and loads
 * the cashier list and the scroll switch. ZalogujKasjera needs that open connection, because
 * without one it returns -2.
 */
#include "core/LogowanieKasjera.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/UstawieniaLokalne.h"

#include <stdexcept>

namespace kredana {

int WczytajLogowanie(TPolaczenie& polaczenie, TZapytanie& zapytanie, std::vector<TKasjer>& kasjerzy,
                     bool& przewijanieBezCTRL, std::string& komunikat) {
    // Emptied before the frame runs, so any failure leaves the caller an empty list.
    kasjerzy.clear();
    const TOperacja wczytanie{.Polaczenie = polaczenie,
                              .Zapytanie = zapytanie,
                              .Funkcja = "TLogowanieForm.Wczytaj 1",
                              .OtwieraPolaczenie = true};
    return WykonajOperacje(wczytanie, komunikat, [&](TZapytanie& q) {
        // OtwieraPolaczenie makes the frame accept a closed connection; the body opens it here.
        if (!polaczenie.CzyOtwarte()) {
            polaczenie.Otworz(SciezkaBazy());
        }
        if (const int sprawdzenie = SprawdzBazeDanych(polaczenie); sprawdzenie != 0) {
            // A failed check is thrown as TNiepowodzenie with the check's own message, so nothing
            // is logged and the frame's read-failure text is not used.
            throw TNiepowodzenie{
                -1, std::string(KomunikatSprawdzeniaBazy(sprawdzenie, TMiejsceSprawdzenia::Okno))};
        }
        // Read into a local and moved only after the switch is read, so a throw in
        // CzytajPrzewijanieBezCTRL still leaves kasjerzy empty.
        std::vector<TKasjer> lista = WczytajKasjerowDoLogowania(q);
        przewijanieBezCTRL = CzytajPrzewijanieBezCTRL(q);
        kasjerzy = std::move(lista);
    });
}

int ZalogujKasjera(TPolaczenie& polaczenie, TZapytanie& zapytanie, std::int32_t ID_Kasjera,
                   std::string_view doSprawdzenia, TUstawieniaLokalne& ustawienia, TWynikHasla& wynik,
                   std::string& komunikat) {
    // If the body never reaches its last step, wynik stays BrakWiersza.
    wynik = TWynikHasla::BrakWiersza;
    const TOperacja logowanie{.Polaczenie = polaczenie,
                              .Zapytanie = zapytanie,
                              .Funkcja = "TLogowanieForm.SpeedButtonZalogujClick 1"};
    return WykonajOperacje(logowanie, komunikat, [&](TZapytanie& q) {
        const TWynikHasla porownanie = PorownajHasloKasjera(q, ID_Kasjera, doSprawdzenia);
        // A repeat login of the cashier already remembered writes nothing.
        if (porownanie == TWynikHasla::Zgodne && ID_Kasjera != ustawienia.ZalogowanyKasjer) {
            // A copy is changed and saved, and the caller's ustawienia is replaced only after the
            // save succeeds.
            TUstawieniaLokalne nowe = ustawienia;
            nowe.ZalogowanyKasjer = ID_Kasjera;
            std::string opis;
            if (!ZapiszUstawieniaLokalne(nowe, &opis)) {
                // The frame catches this as std::exception: it logs it and returns -1 with the
                // read-failure message, since the kind is Odczyt.
                throw std::runtime_error(opis.empty() ? "Nie można zapisać pliku Kredana.dat." : opis);
            }
            ustawienia = nowe;
        }
        wynik = porownanie;
    });
}

} // namespace kredana
