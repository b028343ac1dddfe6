/*
 * Reads main window data for the active point and for the logged-in cashier. Each function returns
 * 0 on success and passes on a lower call's non-zero code together with its message.
 */
#include "mainwindow/OknoGlowneDane.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// A line counts as unset when it is blank after trimming or equals kPustaWartosc.
bool Ustawiona(const std::string& linia) {
    return !Przytnij(linia).empty() && linia != kPustaWartosc;
}

} // namespace

int PobierzDanePunktu(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::string& linia1,
                      std::string& linia2, std::string& komunikat) {
    // Cleared first, so every failure or unknown point leaves both lines empty.
    linia1.clear();
    linia2.clear();
    int numer = 0;
    const int wynik = PobierzNumerPunktu(baza, numer, komunikat, "TKredanaMainForm.PobierzDanePunktu 1");
    if (wynik != 0) {
        return wynik;
    }
    // A point number missing from the configuration still returns 0, with empty lines.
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

// Lines are judged after trimming but added as given. ("Base", "A", "") gives "Base - PUNKT: A",
// and ("Base", "A", "B") gives "Base - PUNKT: A, B".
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
    // Reset to defaults first; without a database these defaults are returned with 0.
    dyrektywy = TDyrektywyPunktu{};
    if (!baza.CzyBazaDostepna()) {
        return 0;
    }
    int numer = 0;
    const int wynik = PobierzNumerPunktu(baza, numer, komunikat, "TKredanaMainForm.WczytajExtraDyrektywy 1");
    if (wynik != 0) {
        return wynik;
    }
    // A point absent from the configuration gives -1 with kKomunikatNieznanyPunkt.
    if (!konfiguracja.DyrektywyPunktu(numer, dyrektywy)) {
        komunikat = kKomunikatNieznanyPunkt;
        return -1;
    }
    return 0;
}

int WczytajZalogowanegoKasjera(TBaza& baza, TUstawieniaLokalne& ustawienia, std::string& nazwa,
                               std::string& komunikat) {
    nazwa.clear();
    // No stored cashier: 0, or -2 when the database is unavailable.
    if (ustawienia.ZalogowanyKasjer <= 0) {
        return baza.CzyBazaDostepna() ? 0 : -2;
    }
    bool wyczysc = false;
    const int wynik =
        OdczytajZalogowanegoKasjera(baza, ustawienia.ZalogowanyKasjer, nazwa, wyczysc, komunikat);
    // The file is written before ustawienia is updated, so the in-memory copy changes only when
    // the rewrite succeeded.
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

} // namespace kredana
