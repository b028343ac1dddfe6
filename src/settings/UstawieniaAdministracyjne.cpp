/*
 * Builds the lines that administration shows for each point of the configuration, and reads and
 * writes the administrative settings row. PunktyAdministracji gives every point the same company
 * lines plus its own address and lines. The Wartosc helpers make the stored text forms that
 * ZapiszUstawieniaAdministracyjne encodes into SET5, SET6 and SET7.
 * WczytajUstawieniaAdministracyjne reads the same three columns back through WykonajOperacje.
 */
#include "settings/UstawieniaAdministracyjne.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaUstawien.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"
#include "printing/ZnacznikiWydruku.h"

#include <cstdio>

namespace kredana {

namespace {

// Adds the text without print markers, after the prefix. It is skipped when it is blank after
// trimming or is exactly the empty placeholder. Trimming only decides; the untrimmed text is what
// gets stored.
void DodajLinie(std::vector<std::string>& linie, const std::string& tekst,
                const std::string& przedrostek = "") {
    const std::string czysty = UsunZnacznikiWydruku(tekst);
    if (!Przytnij(czysty).empty() && tekst != kPustaWartosc) {
        linie.push_back(przedrostek + czysty);
    }
}

} // namespace

std::vector<TPunktAdministracji> PunktyAdministracji(const TKonfiguracjaPunktu& konfiguracja) {
    std::vector<TPunktAdministracji> punkty;
    std::vector<std::string> firma;
    DodajLinie(firma, konfiguracja.FirmaNazwa);
    DodajLinie(firma, konfiguracja.FirmaNazwa2);
    DodajLinie(firma, konfiguracja.FirmaUlica);
    DodajLinie(firma, konfiguracja.FirmaMiasto);
    DodajLinie(firma, konfiguracja.FirmaNIP, "NIP: ");
    for (const auto& [numer, p] : konfiguracja.Punkty) {
        TPunktAdministracji punkt;
        punkt.NumerPunktu = numer;
        const std::string ulica = UsunZnacznikiWydruku(p.Ulica);
        const std::string miasto = UsunZnacznikiWydruku(p.Miasto);
        // For example, "Polna 1" and "Łódź" give "Polna 1, Łódź". With no street the result is "
        // Łódź", with a leading space, and with no city it is the street alone.
        punkt.AdresPunktu = ulica;
        if (!Przytnij(miasto).empty()) {
            if (!Przytnij(ulica).empty()) {
                punkt.AdresPunktu += ",";
            }
            punkt.AdresPunktu += " " + miasto;
        }
        punkt.DaneFirmy = firma;
        DodajLinie(punkt.DanePunktu, p.Nazwa);
        DodajLinie(punkt.DanePunktu, p.Ulica);
        DodajLinie(punkt.DanePunktu, p.Miasto);
        punkty.push_back(std::move(punkt));
    }
    return punkty;
}

// Eight characters padded with zeros: 7 gives "00000007", and -7 gives "-0000007".
std::string WartoscNumeruPunktu(int numer) {
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%08d", numer);
    return tekst;
}

// A blank phone is stored as the empty placeholder, which reading turns back into an empty string.
std::string WartoscTelefonu(const std::string& telefon) {
    return Przytnij(telefon).empty() ? std::string(kPustaWartosc) : telefon;
}

// The same eight-character form; reading accepts only 0 or 1.
std::string WartoscPogrubienia(bool pogrubienie) {
    return pogrubienie ? "00000001" : "00000000";
}

int WczytajUstawieniaAdministracyjne(TBaza& baza, TUstawieniaAdministracyjne& ustawienia, bool dodatniPunkt,
                                     const char* tag, std::string& komunikat) {
    // Reads only the first row. No row, a style other than 0 or 1, an unreadable point number, or
    // with dodatniPunkt a point number of 0 or below, gives -1 and leaves ustawienia unchanged.
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("SET5,").Dodaj("SET6,").Dodaj("SET7").Dodaj("FROM MAINSQLSETTINGS");
        q.Dodaj("LIMIT 1");
        q.Otworz();
        if (q.Eof()) {
            return -1;
        }
        const auto numer = NumerPunktuZUstawienia(q.Pole("SET5"));
        const std::string telefon = OdkodujZBazy(q.Pole("SET6").JakoTekst());
        const auto styl = TPole(OdkodujZBazy(q.Pole("SET7").JakoTekst())).JakoLiczba();
        if (!styl || (*styl != 0 && *styl != 1) || !numer || (dodatniPunkt && *numer <= 0)) {
            return -1;
        }
        ustawienia.NumerPunktu = *numer;
        ustawienia.Telefon = telefon == kPustaWartosc ? std::string() : telefon;
        ustawienia.Pogrubienie = *styl == 1;
        return 0;
    });
}

int ZapiszUstawieniaAdministracyjne(TBaza& baza, const TUstawieniaAdministracyjne& ustawienia,
                                    const std::function<bool()>& przeladuj, std::string& komunikat) {
    return WykonajOperacje(baza, "TUstawieniaAdministracyjneForm.Zapis 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               TWierszUstawien w;
                               w.SET5 = ZakodujDoBazy(WartoscNumeruPunktu(ustawienia.NumerPunktu));
                               w.SET6 = ZakodujDoBazy(WartoscTelefonu(ustawienia.Telefon));
                               w.SET7 = ZakodujDoBazy(WartoscPogrubienia(ustawienia.Pogrubienie));
                               // The update must touch exactly one row. A reload that fails is
                               // thrown as TNiepowodzenie carrying -1 rather than returned.
                               if (ZmienUstawienia(q, w) != 1) {
                                   return -1;
                               }
                               if (przeladuj && !przeladuj()) {
                                   throw TNiepowodzenie{-1, "", true};
                               }
                               return 0;
                           });
}

} // namespace kredana
