/*
 * Adds any of the later indexes that a database file lacks. A first, read-only operation asks
 * sqlite_master about each listed name and collects the schema's CREATE statement of each missing
 * one. Only when that read succeeds and something is missing does a second operation, of the write
 * kind, run those statements one by one. The list of statements is shared by reference between the
 * two lambdas, and one query object serves both operations.
 */
#include "core/IndeksyBazy.h"

#include "core/AktualizacjaBazy.h"
#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Schemat.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace kredana {

namespace {

constexpr std::string_view kTag = "TKredanaMainForm.UzupelnijIndeksy 1";

// The schema's CREATE statement of the index of that name.
std::string_view PolecenieIndeksu(std::string_view nazwa) {
    // The spaces around the name and the following ON match it only as a whole word, so a name
    // that is the start of another index's name does not pick that index.
    const std::string wzor = " " + std::string(nazwa) + " ON ";
    for (const TTabelaSchematu& tabela : TabeleSchematu()) {
        for (std::string_view indeks : tabela.Indeksy) {
            if (indeks.find(wzor) != std::string_view::npos) {
                return indeks;
            }
        }
    }
    throw std::logic_error("no index " + std::string(nazwa) + " in the schema");
}

bool JestIndeks(TZapytanie& z, std::string_view nazwa) {
    // Cleared before and again after the read, so the query keeps no text or parameters of this
    // check for the next name.
    z.Wyczysc();
    z.Dodaj("SELECT")
        .Dodaj("name")
        .Dodaj("FROM sqlite_master")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(type=:par_Typ)")
        .Dodaj("AND (name=:par_Nazwa)")
        .Dodaj(")");
    z.Ustaw(":par_Typ", "index");
    z.Ustaw(":par_Nazwa", nazwa);
    z.Otworz();
    const bool jest = !z.Eof();
    z.Wyczysc();
    return jest;
}

} // namespace

int UzupelnijIndeksy(TPolaczenie& polaczenie, std::string& komunikat) {
    TZapytanie zapytanie(polaczenie);
    std::vector<std::string_view> brakujace;
    const TOperacja odczyt{.Polaczenie = polaczenie, .Zapytanie = zapytanie, .Funkcja = kTag};
    if (const int wynik = WykonajOperacje(odczyt, komunikat,
                                          [&](TZapytanie& z) {
                                              for (const char* nazwa : kIndeksyDodane) {
                                                  if (!JestIndeks(z, nazwa)) {
                                                      brakujace.push_back(PolecenieIndeksu(nazwa));
                                                  }
                                              }
                                          });
        wynik != 0 || brakujace.empty()) {
        return wynik;
    }
    const TOperacja zapis{.Polaczenie = polaczenie,
                          .Zapytanie = zapytanie,
                          .Funkcja = kTag,
                          .Rodzaj = TRodzajOperacji::Zapis,
                          .KomunikatBledu = kKomunikatNieMoznaZaktualizowacBazy};
    return WykonajOperacje(zapis, komunikat, [&](TZapytanie& z) {
        for (std::string_view polecenie : brakujace) {
            z.Wyczysc();
            z.Dodaj(polecenie);
            z.Wykonaj();
        }
    });
}

} // namespace kredana
