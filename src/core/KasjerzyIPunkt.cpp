/*
 * Reads the point number, the cashier-login setting and a cashier's row for the main window. Each
 * public function first sets its output to the value a failure should leave, then runs a lambda
 * through Odczyt, whose operation rolls back an open transaction when it fails. The lambda returns
 * 0 when done and -1 when a value is missing or cannot be parsed, and it sets the outputs as it
 * goes.
 */
#include "core/KasjerzyIPunkt.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/UstawienieBazy.h"

namespace kredana {

namespace {

// A read whose failure also rolls back the open transaction.
template <typename F> int Odczyt(TBaza& baza, std::string& komunikat, const char* tag, F&& f) {
    // The lambda is wrapped as std::function<int(TZapytanie&)>, so every lambda passed here must
    // return an int.
    return WykonajOperacje(baza, tag, TRodzajOperacji::OdczytWycofaj, komunikat,
                           std::function<int(TZapytanie&)>(std::forward<F>(f)));
}

} // namespace

int PobierzNumerPunktu(TBaza& baza, int& numer, std::string& komunikat, const char* tag) {
    numer = 0;
    return Odczyt(baza, komunikat, tag, [&](TZapytanie& q) {
        const auto wartosc = OdczytajNumerPunktu(q);
        if (!wartosc) {
            return -1;
        }
        numer = *wartosc;
        return 0;
    });
}

int SprawdzWylogujZaloguj(TBaza& baza, bool& wlaczone, std::string& komunikat) {
    wlaczone = false;
    return Odczyt(baza, komunikat, "TKredanaMainForm.SprawdzWylogujZaloguj 1", [&](TZapytanie& q) {
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Kasjerzy");
        q.Otworz();
        // The count is read as text and then parsed; no row, or a text that is not a number, is a
        // failure.
        const auto ilosc = q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
        if (!ilosc) {
            return -1;
        }
        // With no cashiers the change is not offered, and the login setting is not read at all.
        if (*ilosc < 1) {
            return 0;
        }
        const auto zapis = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
        const auto logowanie = zapis ? zapis->JakoLiczba() : std::nullopt;
        // A missing or unparsable setting compares unequal to both values, so only 0 and 1 pass; a
        // stored 2, for example, gives -1.
        if (logowanie != 0 && logowanie != 1) {
            return -1;
        }
        wlaczone = logowanie == 1;
        return 0;
    });
}

int OdczytajZalogowanegoKasjera(TBaza& baza, std::int32_t ZalogowanyKasjer, std::string& nazwa, bool& wyczysc,
                                std::string& komunikat) {
    wyczysc = false;
    return Odczyt(baza, komunikat, "TKredanaMainForm.Wczytaj 1", [&](TZapytanie& q) {
        const auto zapis = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
        const auto logowanie = zapis ? zapis->JakoLiczba() : std::nullopt;
        // With login off, the logged-in cashier is dropped without looking up the row.
        if (logowanie == 0) {
            wyczysc = true;
            return 0;
        }
        if (logowanie != 1) {
            komunikat = "Nie można sprawdzić zgodności bazy danych.\r\nProgram zostanie wyłączony.";
            return -1;
        }
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("Kasjer").Dodaj("FROM Kasjerzy").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Kasjera=:par_ID_Kasjera)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Kasjera", static_cast<std::int64_t>(ZalogowanyKasjer));
        q.Otworz();
        if (q.Eof()) {
            wyczysc = true;
            return 0;
        }
        // The blank test is made on the scrambled column; a NULL or blank name leaves nazwa as the
        // caller passed it.
        if (!q.Pole("Kasjer").CzyNull() && !Przytnij(q.Pole("Kasjer").JakoTekst()).empty()) {
            nazwa = OdkodujZBazy(q.Pole("Kasjer").JakoTekst());
        }
        return 0;
    });
}

int CzyPytacOHasloGlowne(TBaza& baza, std::int32_t ZalogowanyKasjer, bool& pytac, std::string& komunikat) {
    // Starting true means that any failure still asks for the password.
    pytac = true;
    return Odczyt(baza, komunikat, "TKredanaMainForm.ActionCTRLALTHExecute 1", [&](TZapytanie& q) {
        const auto haslo = OdczytajCzyHasloGlowne(q);
        if (!haslo) {
            return -1;
        }
        if (!*haslo) {
            pytac = false;
            return 0;
        }
        // When nobody is logged in, the password is asked for.
        if (ZalogowanyKasjer <= 0) {
            return 0;
        }
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("Inne").Dodaj("FROM Kasjerzy").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Kasjera=:par_ID_Kasjera)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Kasjera", static_cast<std::int64_t>(ZalogowanyKasjer));
        q.Otworz();
        if (q.Eof() || q.Pole("Inne").CzyNull() || Przytnij(q.Pole("Inne").JakoTekst()).empty()) {
            return -1;
        }
        // Inne holds the role bitmask, scrambled; it is unscrambled before being parsed, and only
        // the administrator bit is tested.
        const auto rola = TPole(OdkodujZBazy(q.Pole("Inne").JakoTekst())).JakoLiczba();
        if (!rola) {
            return -1;
        }
        if ((*rola & kRolaAdministrator) != 0) {
            pytac = false;
        }
        return 0;
    });
}

} // namespace kredana
