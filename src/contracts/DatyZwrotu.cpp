/*
 * Builds the return dates offered for a new contract. DodajMiesiac moves a day number one calendar
 * month on, and TekstDatyZwrotu formats one entry. ListaDatZwrotu walks the days from the grant
 * day, choosing the preselected entry and marking the one-month entry.
 */
#include "contracts/DatyZwrotu.h"

#include "core/Daty.h"
#include "core/Teksty.h"

namespace kredana {

namespace {

constexpr int kNiedziela = 6;

// Tries 31, 30 and 29 and returns the first that makes a valid date; February of a common year
// fails all three and gets 28.
int DniMiesiaca(int rok, int miesiac) {
    for (int d = 31; d > 28; --d) {
        if (PoprawnaData(rok, miesiac, d)) {
            return d;
        }
    }
    return 28;
}

} // namespace

int DodajMiesiac(int dzien) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    int rok = d.Rok;
    int miesiac = d.Miesiac + 1;
    if (miesiac > 12) {
        miesiac = 1;
        ++rok;
    }
    const int ostatni = DniMiesiaca(rok, miesiac);
    return NumerDnia(rok, miesiac, d.Dzien > ostatni ? ostatni : d.Dzien);
}

std::string TekstDatyZwrotu(int dzien, int G, bool Bez1Dnia) {
    // With Bez1Dnia the grant day counts as 0, otherwise as 1, so for dzien = G + 7 the bracket
    // shows (7) or (8).
    const int n = Bez1Dnia ? dzien - G : dzien - G + 1;
    return DataNaTekst(dzien) + " " + UzupelnijZLewejDoZnakow("(" + std::to_string(n) + ")", 5) + " (" +
           DzienTygodniaSkrot(dzien) + ")";
}

TListaDatZwrotu ListaDatZwrotu(int G, const TUstawieniaDatZwrotu& u, int dataPrzekazana) {
    TListaDatZwrotu lista;
    int M = DodajMiesiac(G);
    int D = G;
    switch (u.DataOdbioru) {
    case TDataDomyslna::JedenTydzien:
        D = G + 7;
        break;
    case TDataDomyslna::DwaTygodnie:
        D = G + 14;
        break;
    case TDataDomyslna::JedenMiesiac:
        D = M;
        break;
    default:
        break;
    }
    if (!u.PokazujNiedzieleWDatach) {
        // A month day or default day that falls on a Sunday moves back one day, so it still
        // matches a listed entry once Sundays are skipped below.
        if (DzienTygodnia(M) == kNiedziela) {
            --M;
        }
        if (DzienTygodnia(D) == kNiedziela) {
            --D;
        }
    }
    const bool domyslna = u.DataOdbioru == TDataDomyslna::JedenTydzien ||
                          u.DataOdbioru == TDataDomyslna::DwaTygodnie ||
                          u.DataOdbioru == TDataDomyslna::JedenMiesiac;
    // A negative count is treated as 0, leaving only the grant day.
    const int ilosc = u.IloscDniWDatach < 0 ? 0 : u.IloscDniWDatach;
    for (int dzien = G; dzien <= G + ilosc; ++dzien) {
        if (!u.PokazujNiedzieleWDatach && DzienTygodnia(dzien) == kNiedziela) {
            continue;
        }
        const int indeks = static_cast<int>(lista.Pozycje.size());
        lista.Pozycje.push_back({dzien, TekstDatyZwrotu(dzien, G, u.Bez1Dnia)});
        // A handed-over day replaces the default entirely. If it is not listed, for example a
        // hidden Sunday or a day past the range, the first entry is chosen below.
        if (dataPrzekazana >= 0) {
            if (dzien == dataPrzekazana) {
                lista.Wybrana = indeks;
            }
        } else if (domyslna && dzien == D) {
            lista.Wybrana = indeks;
        }
        // Only the first match counts; IndeksEnd stays -1 when M lies beyond G + ilosc, for
        // example with a count of 20.
        if (dzien == M && lista.IndeksEnd < 0) {
            lista.IndeksEnd = indeks;
        }
    }
    if (lista.Wybrana < 0 && !lista.Pozycje.empty()) {
        lista.Wybrana = 0;
    }
    return lista;
}

} // namespace kredana
