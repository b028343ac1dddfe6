#pragma once
#include "core/ListaKasjerow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TUstawieniaLokalne;

// One cashier row as the editor shows it (plain texts, roles, rights).
struct TDaneKasjera {
    std::string Kasjer;
    bool MaHaslo = false; // the row holds a password (what it is is never read)
    bool KP = true;
    bool KW = true;
    bool Administrator = false;
    std::int64_t Prawa = 0;
};

// The role number of the three role boxes.
int RoleKasjera(bool KP, bool KW, bool Administrator);

// The register's list, by the sort key: id, plain name, the stars of the
// password column, whether a password is stored, and the three roles (all
// false when Inne does not read as a number above 0). 0 read, -1 failure
// (logged, komunikat to show, then end the program), -2 no database.
int WczytajKasjerow(TBaza& baza, std::vector<TKasjer>& lista, std::string& komunikat);

// One cashier for the editor. The roles in dane are the starting values: a
// stored role number above 0 replaces them by its bits, exactly 0 unticks all
// three, anything else leaves them. The mask is taken when it reads as a
// number above 0, else 0. 1 read, 0 no such row, -1 failure (logged under
// tag), -2 no database.
int WczytajKasjera(TBaza& baza, std::int64_t ID_Kasjera, TDaneKasjera& dane, std::string& komunikat,
                   const char* tag);

// What the editor saves. An existing cashier's password stays as stored
// unless a new one was typed or its removal was chosen.
enum class TZmianaHasla { BezZmian, Nowe, Usun };
struct TZapisKasjera {
    std::int64_t ID_Kasjera = 0; // 0 = a new cashier
    std::string Kasjer;          // as typed; trimmed here
    TZmianaHasla ZmianaHasla = TZmianaHasla::BezZmian;
    std::string NoweHaslo; // as typed, not trimmed
    bool KP = true;
    bool KW = true;
    bool Administrator = false;
    std::int64_t Prawa = 0; // ignored (0) for an Administrator
};

enum class TWynikZapisuKasjera { Zapisano, PustaNazwa, NazwaZajeta, Blad, BrakBazy };

// Validates and saves one cashier in one transaction; on success ID_Kasjera
// holds the saved id. komunikat: the refusal or failure to show (the refusals
// as a warning, a failure as an error that ends the program).
TWynikZapisuKasjera ZapiszKasjera(TBaza& baza, TZapisKasjera& zapis, std::string& komunikat);

// Deletes one cashier; when it is the logged-in one, the workstation record
// gets cashier 0 and is rewritten whole in the same step (a failed write rolls
// the delete back). 0 deleted, -1 failure (logged, komunikat), -2 no database.
int UsunKasjera(TBaza& baza, std::int64_t ID_Kasjera, TUstawieniaLokalne& ustawienia,
                bool& usunietoZalogowanego, std::string& komunikat);

inline constexpr const char* kKomunikatPustyKasjer = "Pole Kasjer nie może być puste.";
inline constexpr const char* kKomunikatZmianyZapisane = "Zmiany zostały zapisane pomyślnie.";
inline constexpr const char* kGwiazdkiHasla = "**********";

} // namespace kredana
