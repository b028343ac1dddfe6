#pragma once
#include <functional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;

// A point of the configuration as the administrative settings list it.
struct TPunktAdministracji {
    int NumerPunktu = 0;
    // The list text: the street, then ", " (or " " after a blank street) and
    // the postal code and city.
    std::string AdresPunktu;
    std::vector<std::string> DaneFirmy;  // name lines, street, city, "NIP: ..."
    std::vector<std::string> DanePunktu; // name, street, postal code and city
};

// Every point of the configuration in number order, print mark-up removed
// from the texts shown, blank lines left out.
std::vector<TPunktAdministracji> PunktyAdministracji(const TKonfiguracjaPunktu& konfiguracja);

// What binds this installation to its point: MAINSQLSETTINGS.SET5 to SET7,
// unscrambled.
struct TUstawieniaAdministracyjne {
    int NumerPunktu = 0;
    std::string Telefon; // empty: no phone line
    bool Pogrubienie = false;

    bool operator==(const TUstawieniaAdministracyjne&) const = default;
};

// The plain values stored: the point as eight digits, the phone as typed (the
// empty marker for a blank one), the style "00000001" for bold.
std::string WartoscNumeruPunktu(int numer);
std::string WartoscTelefonu(const std::string& telefon);
std::string WartoscPogrubienia(bool pogrubienie);

// Reads the three values under the caller's tag. 0 read; -2 no database; -1
// a missing row, a style other than 0 or 1, a point that is no number (or,
// with dodatniPunkt, not above 0), or a database error (logged): komunikat
// holds the message and the program ends.
int WczytajUstawieniaAdministracyjne(TBaza& baza, TUstawieniaAdministracyjne& ustawienia, bool dodatniPunkt,
                                     const char* tag, std::string& komunikat);

// Writes the three values in one transaction; przeladuj reloads what depends
// on the point and runs before the commit: false there (it has shown its own
// message) leaves nothing written. 0 saved; -2 no database; -1 failure
// (logged, rolled back, komunikat holds the message unless przeladuj failed).
int ZapiszUstawieniaAdministracyjne(TBaza& baza, const TUstawieniaAdministracyjne& ustawienia,
                                    const std::function<bool()>& przeladuj, std::string& komunikat);

} // namespace kredana
