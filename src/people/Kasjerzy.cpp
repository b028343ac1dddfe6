/*
 * Reads, saves and deletes rows of the Kasjerzy table for the cashier register and editor, each as
 * one operation through WykonajOperacje. Names are stored encoded beside a sort key, Kasjer00,
 * used both for ordering and for finding a name already taken; the roles are one number of bits in
 * Inne and the rights a number in Inne1. Deleting the logged-in cashier also rewrites the
 * workstation settings inside the same operation, and the in-memory settings are put back when it
 * fails.
 */
#include "people/Kasjerzy.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaKasjerow.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/UstawieniaLokalne.h"

namespace kredana {

namespace {

void UstawRole(std::int64_t role, bool& KP, bool& KW, bool& Administrator) {
    // Each role is one bit of the stored number: a number with only the kRolaKW bit set ticks KW
    // and unticks KP and Administrator.
    KP = (role & kRolaKP) != 0;
    KW = (role & kRolaKW) != 0;
    Administrator = (role & kRolaAdministrator) != 0;
}

// The id of the row holding a sort key; 0 when there is none.
std::int64_t IdKlucza(TZapytanie& z, const std::string& klucz) {
    // The query is cleared before and after, so the lookup can run on another operation's query
    // object without leaving its text behind.
    z.Wyczysc();
    z.Dodaj("SELECT").Dodaj("ID_Kasjera").Dodaj("FROM Kasjerzy").Dodaj("WHERE").Dodaj("(");
    z.Dodaj("(Kasjer00=:par_Kasjer00)").Dodaj(")").Dodaj("LIMIT 1");
    z.Ustaw(":par_Kasjer00", klucz);
    z.Otworz();
    // LIMIT 1 takes the first row the store gives for the key; no row gives 0, which no stored
    // cashier uses as an id here.
    const std::int64_t id = z.Eof() ? 0 : z.Pole("ID_Kasjera").JakoInt();
    z.Wyczysc();
    return id;
}

} // namespace

int RoleKasjera(bool KP, bool KW, bool Administrator) {
    // RoleKasjera(true, false, false) is kRolaKP alone; all three false gives 0.
    return (KP ? kRolaKP : 0) + (KW ? kRolaKW : 0) + (Administrator ? kRolaAdministrator : 0);
}

int WczytajKasjerow(TBaza& baza, std::vector<TKasjer>& lista, std::string& komunikat) {
    // The list is emptied first, so a missing database returns -2 with nothing listed.
    lista.clear();
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    const int wynik = WykonajOperacje(
        baza, "TKasjerzyForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& z) {
            z.Dodaj("SELECT").Dodaj("ID_Kasjera,").Dodaj("Kasjer,").Dodaj("Haslo,").Dodaj("Inne");
            z.Dodaj("FROM Kasjerzy").Dodaj("ORDER BY Kasjer00 ASC");
            for (z.Otworz(); !z.Eof(); z.Nastepny()) {
                TKasjer kasjer;
                kasjer.ID_Kasjera = static_cast<std::int32_t>(z.Pole("ID_Kasjera").JakoInt());
                const std::string nazwa = z.Pole("Kasjer").JakoTekst();
                // A blank stored name is not decoded and leaves the cashier's name as TKasjer
                // starts it.
                if (!Przytnij(nazwa).empty()) {
                    kasjer.Kasjer = OdkodujZBazy(nazwa);
                }
                // The password itself is never shown: every row gets the same stars, and only
                // whether one is stored is kept.
                kasjer.HasloTekst = kGwiazdkiHasla;
                kasjer.MaHaslo = !CzyBrakHasla(z.Pole("Haslo").JakoTekst());
                if (const auto role = LiczbaZKolumny(z.Pole("Inne").JakoTekst()); role && *role > 0) {
                    UstawRole(*role, kasjer.KP, kasjer.KW, kasjer.Administrator);
                }
                lista.push_back(std::move(kasjer));
            }
        });
    // A failure partway through the rows clears what was already read, so the caller never gets a
    // partial list.
    if (wynik != 0) {
        lista.clear();
    }
    return wynik;
}

int WczytajKasjera(TBaza& baza, std::int64_t ID_Kasjera, TDaneKasjera& dane, std::string& komunikat,
                   const char* tag) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& z) {
        z.Dodaj("SELECT").Dodaj("Kasjer,").Dodaj("Haslo,").Dodaj("Inne,").Dodaj("Inne1,").Dodaj("Inne2");
        z.Dodaj("FROM Kasjerzy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Kasjera=:par_ID_Kasjera)").Dodaj(")");
        z.Dodaj("LIMIT 1");
        z.Ustaw(":par_ID_Kasjera", ID_Kasjera);
        z.Otworz();
        // No such row gives 0 with dane untouched.
        if (z.Eof()) {
            return 0;
        }
        const std::string nazwa = z.Pole("Kasjer").JakoTekst();
        dane.Kasjer = Przytnij(nazwa).empty() ? std::string() : OdkodujZBazy(nazwa);
        dane.MaHaslo = !CzyBrakHasla(z.Pole("Haslo").JakoTekst());
        // Unlike the list, which needs a number above 0, a stored 0 here still goes through
        // UstawRole.
        if (const auto role = LiczbaZKolumny(z.Pole("Inne").JakoTekst()); role && *role >= 0) {
            UstawRole(*role, dane.KP, dane.KW, dane.Administrator);
        }
        const auto prawa = LiczbaZKolumny(z.Pole("Inne1").JakoTekst());
        dane.Prawa = prawa && *prawa > 0 ? *prawa : 0;
        return 1;
    });
}

TWynikZapisuKasjera ZapiszKasjera(TBaza& baza, TZapisKasjera& zapis, std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return TWynikZapisuKasjera::BrakBazy;
    }
    // Trimming comes first, so a name of only spaces is refused as empty, and the trimmed name is
    // what is stored and handed back.
    const std::string nazwa(Przytnij(zapis.Kasjer));
    if (nazwa.empty()) {
        komunikat = kKomunikatPustyKasjer;
        return TWynikZapisuKasjera::PustaNazwa;
    }
    const std::string klucz = KluczSortowania(nazwa);
    const bool nowy = zapis.ID_Kasjera == 0;
    TWynikZapisuKasjera wynik = TWynikZapisuKasjera::Zapisano;
    if (WykonajOperacje(baza, "TKasjerForm.Zapisz 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& z) {
            // A key held by another row refuses the name, while the cashier's own row may keep it;
            // a new cashier has id 0, so any existing row with the key refuses it.
            if (const std::int64_t id = IdKlucza(z, klucz); id != 0 && id != zapis.ID_Kasjera) {
                komunikat = "Kasjer " + nazwa + " już istnieje.";
                wynik = TWynikZapisuKasjera::NazwaZajeta;
                return;
            }
            // The hash is made before the transaction, which it would hold up.
            const bool zmienHaslo = nowy || zapis.ZmianaHasla != TZmianaHasla::BezZmian;
            // Nowe hashes the typed password; a new cashier without Nowe, or Usun, stores what
            // ZapisHasla gives for an empty text.
            const std::string haslo =
                zmienHaslo ? ZapisHasla(zapis.ZmianaHasla == TZmianaHasla::Nowe ? zapis.NoweHaslo : "") : "";
            const std::int64_t prawa = zapis.Administrator ? 0 : zapis.Prawa;

            TWierszKasjera w;
            w.Kasjer = ZakodujDoBazy(nazwa);
            w.Kasjer00 = klucz;
            if (zmienHaslo) {
                w.Haslo = haslo;
            }
            w.Inne = ZakodujDoBazy(RoleNaTekst(RoleKasjera(zapis.KP, zapis.KW, zapis.Administrator)));
            w.Inne1 = ZakodujDoBazy(PrawaNaTekst(prawa));
            w.Inne2 = ZakodujDoBazy(PrawaNaTekst(0));
            // The transaction covers only the write and the id read back; anything thrown before
            // Zatwierdz leaves it uncommitted.
            TTransakcja transakcja(baza.Polaczenie);
            if (nowy) {
                WstawKasjera(z, w);
            } else {
                ZmienKasjera(z, zapis.ID_Kasjera, w);
            }
            // A new row's id is found again by its sort key, which the check above showed no other
            // row holds.
            const std::int64_t id = nowy ? IdKlucza(z, klucz) : zapis.ID_Kasjera;
            transakcja.Zatwierdz();
            // zapis is updated only after the commit, so a failed save leaves the caller's id and
            // name as they were.
            zapis.ID_Kasjera = id;
            zapis.Kasjer = nazwa;
        }) != 0) {
        // A refusal returns from the body without failing the operation, so wynik carries
        // NazwaZajeta out; only a failed operation gives Blad.
        return TWynikZapisuKasjera::Blad;
    }
    return wynik;
}

int UsunKasjera(TBaza& baza, std::int64_t ID_Kasjera, TUstawieniaLokalne& ustawienia,
                bool& usunietoZalogowanego, std::string& komunikat) {
    usunietoZalogowanego = false;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    // The logged-in id is kept to restore the in-memory settings if the operation fails after
    // changing them.
    const std::int32_t zalogowany = ustawienia.ZalogowanyKasjer;
    const int wynik = WykonajOperacje(
        baza, "TKasjerzyForm.SpeedButtonUsuniecieKasjeraClick 1", TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& z) {
            UsunKasjeraZTabeli(z, ID_Kasjera);
            if (ID_Kasjera == zalogowany) {
                ustawienia.ZalogowanyKasjer = 0;
                std::string opis;
                // Throwing inside the operation turns a failed settings write into the operation's
                // failure, with a fallback text when the write gave no description.
                if (!ZapiszUstawieniaLokalne(ustawienia, &opis)) {
                    throw std::runtime_error(opis.empty() ? "Nie można zapisać pliku Kredana.dat." : opis);
                }
                usunietoZalogowanego = true;
            }
        });
    // On failure the settings get back the logged-in cashier and the flag is cleared, whatever
    // step failed.
    if (wynik != 0) {
        ustawienia.ZalogowanyKasjer = zalogowany;
        usunietoZalogowanego = false;
    }
    return wynik;
}

} // namespace kredana
