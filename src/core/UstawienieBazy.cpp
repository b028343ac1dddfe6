/*
 * Reads single setting values from their one-row tables. Miejsce maps each setting to its table
 * and column. OdczytajUstawienie runs a LIMIT 1 select for it on the caller's query. The two
 * readers turn the raw field into a point number or a password flag. The query is cleared before
 * and after each read, so one query object can serve many calls.
 */
#include "core/UstawienieBazy.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"

#include <cstdint>
#include <limits>

namespace kredana {

namespace {

struct TMiejsce {
    const char* tabela;
    const char* kolumna;
};

// NumerPunktu leaves the switch by its break and takes the SET5 fallback after it. So does any
// value not named in a case, so every setting gets a location.
TMiejsce Miejsce(TUstawienie u) {
    switch (u) {
    case TUstawienie::LogowanieKasjerow:
        return {"Stale", "LogowanieKasjerow"};
    case TUstawienie::HasloGlowne:
        return {"MAINSQLSETTINGS", "SET4"};
    case TUstawienie::NumerPunktu:
        break;
    }
    return {"MAINSQLSETTINGS", "SET5"};
}

} // namespace

std::optional<TPole> OdczytajUstawienie(TZapytanie& q, TUstawienie ustawienie) {
    const TMiejsce m = Miejsce(ustawienie);
    q.Wyczysc();
    // Each fragment is its own line. For HasloGlowne the lines are SELECT, SET4, FROM
    // MAINSQLSETTINGS, LIMIT 1.
    q.Dodaj("SELECT").Dodaj(m.kolumna).Dodaj(std::string("FROM ") + m.tabela).Dodaj("LIMIT 1");
    q.Otworz();
    std::optional<TPole> wartosc;
    if (!q.Eof()) {
        // The field is taken into the result while the row is still open, before Wyczysc below.
        wartosc = q.Pole(m.kolumna);
    }
    q.Wyczysc();
    return wartosc;
}

std::optional<int> OdczytajNumerPunktu(TZapytanie& q) {
    const auto set5 = OdczytajUstawienie(q, TUstawienie::NumerPunktu);
    if (!set5) {
        return std::nullopt;
    }
    return NumerPunktuZUstawienia(*set5);
}

std::optional<int> NumerPunktuZUstawienia(const TPole& set5) {
    // The stored text is unscrambled, trimmed of blanks and parsed. For example, " 12 " after
    // unscrambling gives 12; text that does not parse yields nullopt.
    const auto numer = TPole(std::string(Przytnij(OdkodujZBazy(set5.JakoTekst())))).JakoLiczba();
    // Values outside the int32 range are rejected here rather than narrowed by the cast below.
    if (!numer || *numer < std::numeric_limits<std::int32_t>::min() ||
        *numer > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*numer);
}

std::optional<bool> OdczytajCzyHasloGlowne(TZapytanie& q) {
    const auto set4 = OdczytajUstawienie(q, TUstawienie::HasloGlowne);
    if (!set4) {
        return std::nullopt;
    }
    // The still-scrambled text is tested, so CzyBrakHasla itself must recognise both blank text
    // and the scrambled empty marker.
    return !CzyBrakHasla(set4->JakoTekst());
}

} // namespace kredana
