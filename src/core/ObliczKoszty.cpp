/*
 * Computes the fee of one contract period. OplataZaDzien rounds a single day's fee, and
 * ObliczKoszty multiplies that by whole days. The steps run in a fixed order: a hand-typed total,
 * the split of days at the term, the rate (table or fixed), the minimum fee, PCC, the fixed fees,
 * the minimum number of days, and rounding.
 */
#include "core/ObliczKoszty.h"

namespace kredana {

TKwota OplataZaDzien(TKwota stawka, TKwota Kwota) {
    return ProcentKwoty(Kwota, stawka, 2);
}

TKwota ObliczKoszty(int DataOd, int DataDo, int DataZwrotu, TKwota Kwota, TKwota KwotaZwrotuReczna,
                    TKwota MinimalnaOplata, TKwota OprocentowanieZa1Dzien,
                    TKwota OprocentowanieZa1DzienPoTerminie, TKwota StalaOplataProcent,
                    TKwota StalaOplataKwota, int MinimalnaIloscDni, bool Zaokraglanie, bool Bez1Dnia,
                    bool Przedluzenie2x, bool PierwszyOkres, bool DoliczPCC, bool ZawszeDoliczajStaleOplaty,
                    bool AutoZaawansowaneOprocentowanie, bool UzyjTabeliOprocentowania, TTypUmowy TypUmowy,
                    const TListaOprocentowania& ListaOprocentowania) {
    // A total to return typed by hand replaces the whole formula.
    if (KwotaZwrotuReczna != -1) {
        // The fee is the excess of the typed total over the amount: a total of 1200 on 1000 gives
        // 200, and any total at or below the amount gives 0.
        return KwotaZwrotuReczna >= 0 && KwotaZwrotuReczna > Kwota ? KwotaZwrotuReczna - Kwota : 0;
    }

    // A first period counts both its first and its last day; a later one only
    // with the doubled extension day.
    const int E = (PierwszyOkres && !Bez1Dnia) || (!PierwszyOkres && Przedluzenie2x) ? 1 : 0;
    const TKwota P = OprocentowanieZa1DzienPoTerminie;
    // A P of -1 means there is no after-term rate, so every day is charged at the daily rate; any
    // other negative P makes an overdue period cost 0.
    const bool poTerminie = DataDo > DataZwrotu && P != -1;
    if (poTerminie && P < 0) {
        return 0;
    }

    long long dniWTerminie = 0;
    long long dniPoTerminie = 0;
    if (DataDo >= DataOd) {
        if (poTerminie) {
            // With DataOd 100, DataZwrotu 110, DataDo 113 and E 1, this gives 11 days in term and
            // 3 after it.
            dniWTerminie = static_cast<long long>(DataZwrotu) - DataOd + E;
            dniPoTerminie = static_cast<long long>(DataDo) - DataZwrotu;
        } else {
            dniWTerminie = static_cast<long long>(DataDo) - DataOd + E;
        }
    }

    TKwota R = OprocentowanieZa1Dzien;
    if (AutoZaawansowaneOprocentowanie && UzyjTabeliOprocentowania) {
        // The table rate is looked up by the number of days in term and the amount.
        R = ZnajdzOprocentowanie(ListaOprocentowania, static_cast<int>(dniWTerminie), Kwota);
    }
    const TKwota oplataR = OplataZaDzien(R, Kwota);

    TKwota oplata = oplataR * dniWTerminie;
    if (dniPoTerminie > 0) {
        oplata += OplataZaDzien(P, Kwota) * dniPoTerminie;
    }

    // Applied before the tax and fixed fees; a negative MinimalnaOplata switches it off.
    if (MinimalnaOplata >= 0 && oplata < MinimalnaOplata) {
        oplata = MinimalnaOplata;
    }

    if (TypUmowy == TTypUmowy::KupnoOdkup && PierwszyOkres && DoliczPCC && Kwota >= kProgPCC) {
        oplata += ObliczPCC(Kwota);
    }

    if (PierwszyOkres || ZawszeDoliczajStaleOplaty) {
        if (StalaOplataProcent > 0) {
            const TKwota z = ProcentKwoty(Kwota, StalaOplataProcent, 2);
            if (z > 0) {
                oplata += z;
            }
        }
        if (StalaOplataKwota > 0) {
            oplata += StalaOplataKwota;
        }
    }

    // Compared after the tax and the fixed fees: the product replaces the sum.
    if (MinimalnaIloscDni > 0) {
        // Uses only the in-term day fee: a day fee of 500 and 7 minimum days give a floor of 3500.
        const TKwota minimum = oplataR * MinimalnaIloscDni;
        if (oplata < minimum) {
            oplata = minimum;
        }
    }

    if (Zaokraglanie) {
        oplata = ZaokraglijKwote(oplata, 0);
    }
    // Guards against negative results, for example from a negative fixed rate.
    return oplata < 0 ? 0 : oplata;
}

} // namespace kredana
