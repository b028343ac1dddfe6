/*
 * Builds the list of new terms offered from an event day, marking the entry one month on and the
 * entry to select.
 */
#include "events/ListaTerminow.h"

#include "core/Daty.h"

#include <algorithm>

namespace {
constexpr int kNiedziela = 6; // DzienTygodnia counts from Monday
}

namespace kredana {

TListaDatZwrotu ListaTerminow(int E, int termin, const TUstawieniaTerminow& u, bool dzienDodatkowy,
                              int wybrany) {
    TListaDatZwrotu lista;
    int miesiac = DodajMiesiac(E);
    // A month on that falls on a hidden Sunday moves back one day, so IndeksEnd and the one-month
    // default still land on a shown entry.
    if (!u.PokazujNiedzieleWDatach && DzienTygodnia(miesiac) == kNiedziela) {
        --miesiac;
    }
    int domyslny = -1;
    if (wybrany >= 0) {
        domyslny = wybrany;
    } else if (u.DataPrzedluzenia == TDataDomyslna::JedenTydzien) {
        domyslny = E + 7;
    } else if (u.DataPrzedluzenia == TDataDomyslna::DwaTygodnie) {
        domyslny = E + 14;
    } else if (u.DataPrzedluzenia == TDataDomyslna::JedenMiesiac) {
        domyslny = miesiac;
    }
    // A negative count leaves the list empty. With 61 and od equal to E, days E to E+61 are tried,
    // 62 before Sundays are dropped.
    if (u.IloscDniWDatach >= 0) {
        const int od = std::max(termin, E);
        for (int d = od; d <= od + u.IloscDniWDatach; ++d) {
            if (!u.PokazujNiedzieleWDatach && DzienTygodnia(d) == kNiedziela) {
                continue;
            }
            const int indeks = static_cast<int>(lista.Pozycje.size());
            lista.Pozycje.push_back({d, TekstDatyZwrotu(d, E, !dzienDodatkowy)});
            if (d == miesiac) {
                lista.IndeksEnd = indeks;
            }
            if (d == domyslny) {
                lista.Wybrana = indeks;
            }
        }
    }
    // When the default day is not listed, the first entry is selected. Example: E is a Sunday with
    // Sundays hidden, so E+7 is a hidden Sunday too.
    if (lista.Wybrana < 0 && !lista.Pozycje.empty()) {
        lista.Wybrana = 0;
    }
    return lista;
}

} // namespace kredana
