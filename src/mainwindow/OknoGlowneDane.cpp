#include "mainwindow/OknoGlowneDane.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"
#include "core/UstawienieBazy.h"
#include "core/ZapiszBlad.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// A read whose failure also rolls back the open transaction.
template <typename F> int Odczyt(TBaza& baza, std::string& komunikat, const char* tag, F&& f) {
    return WykonajOperacje(baza, tag, TRodzajOperacji::OdczytWycofaj, komunikat,
                           std::function<int(TZapytanie&)>(std::forward<F>(f)));
}

bool Ustawiona(const std::string& linia) {
    return !Przytnij(linia).empty() && linia != kPustaWartosc;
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

int PobierzDanePunktu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string& linia1,
                      std::string& linia2, std::string& komunikat) {
    linia1.clear();
    linia2.clear();
    int numer = 0;
    const int wynik = PobierzNumerPunktu(baza, numer, komunikat, "TKredanaMainForm.PobierzDanePunktu 1");
    if (wynik != 0) {
        return wynik;
    }
    if (const TPunkt* punkt = konfiguracja.Punkt(numer)) {
        if (Ustawiona(punkt->Ulica)) {
            linia1 = UsunZnacznikiWydruku(punkt->Ulica);
        }
        if (Ustawiona(punkt->Miasto)) {
            linia2 = UsunZnacznikiWydruku(punkt->Miasto);
        }
    }
    return 0;
}

std::string TytulZPunktem(const std::string& podstawa, const std::string& linia1, const std::string& linia2) {
    const bool jest1 = !Przytnij(linia1).empty();
    const bool jest2 = !Przytnij(linia2).empty();
    std::string tytul = podstawa;
    if (jest1 || jest2) {
        tytul += " - PUNKT:";
    }
    if (jest1) {
        tytul += " " + linia1;
    }
    if (jest2) {
        if (jest1) {
            tytul += ",";
        }
        tytul += " " + linia2;
    }
    return tytul;
}

int WczytajExtraDyrektywy(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, TDyrektywyPunktu& dyrektywy,
                          std::string& komunikat) {
    dyrektywy = TDyrektywyPunktu{};
    if (!baza.CzyBazaDostepna()) {
        return 0;
    }
    int numer = 0;
    const int wynik = PobierzNumerPunktu(baza, numer, komunikat, "TKredanaMainForm.WczytajExtraDyrektywy 1");
    if (wynik != 0) {
        return wynik;
    }
    if (!konfiguracja.DyrektywyPunktu(numer, dyrektywy)) {
        komunikat = kKomunikatNieznanyPunkt;
        return -1;
    }
    return 0;
}

int SprawdzWylogujZaloguj(TBaza& baza, bool& wlaczone, std::string& komunikat) {
    wlaczone = false;
    return Odczyt(baza, komunikat, "TKredanaMainForm.SprawdzWylogujZaloguj 1", [&](TZapytanie& q) {
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Kasjerzy");
        q.Otworz();
        const auto ilosc = q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
        if (!ilosc) {
            return -1;
        }
        if (*ilosc < 1) {
            return 0;
        }
        const auto zapis = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
        const auto logowanie = zapis ? zapis->JakoLiczba() : std::nullopt;
        if (logowanie != 0 && logowanie != 1) {
            return -1;
        }
        wlaczone = logowanie == 1;
        return 0;
    });
}

int WczytajZalogowanegoKasjera(TBaza& baza, TUstawieniaLokalne& ustawienia, std::string& nazwa,
                               std::string& komunikat) {
    nazwa.clear();
    if (ustawienia.ZalogowanyKasjer <= 0) {
        return baza.CzyBazaDostepna() ? 0 : -2;
    }
    bool wyczysc = false;
    const int wynik = Odczyt(baza, komunikat, "TKredanaMainForm.Wczytaj 1", [&](TZapytanie& q) {
        const auto zapis = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
        const auto logowanie = zapis ? zapis->JakoLiczba() : std::nullopt;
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
        q.Ustaw("par_ID_Kasjera", static_cast<std::int64_t>(ustawienia.ZalogowanyKasjer));
        q.Otworz();
        if (q.Eof()) {
            wyczysc = true;
            return 0;
        }
        if (!q.Pole("Kasjer").CzyNull() && !Przytnij(q.Pole("Kasjer").JakoTekst()).empty()) {
            nazwa = OdkodujZBazy(q.Pole("Kasjer").JakoTekst());
        }
        return 0;
    });
    if (wynik == 0 && wyczysc) {
        TUstawieniaLokalne nowe = ustawienia;
        nowe.ZalogowanyKasjer = 0;
        if (!ZapiszUstawieniaLokalne(nowe)) {
            ZapiszBlad("Nie można zapisać pliku Kredana.dat", "", "TKredanaMainForm.Wczytaj 2");
            komunikat = kKomunikatBleduUstawien;
            return -1;
        }
        ustawienia = nowe;
    }
    return wynik;
}

int CzyPytacOHasloGlowne(TBaza& baza, std::int32_t ZalogowanyKasjer, bool& pytac, std::string& komunikat) {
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
