/*
 * Builds the cash-book booking of each kind of operation and writes it into the Bilans table
 * inside the caller's open transaction. Each Ksiegowanie factory fills one TKsiegowanieBilansu
 * with its kind column, a count where the kind has one, the signed till change Kasa, and the card
 * flag. ZaksiegujWBilansie adds that record to its day's row and, for cash, shifts every later day
 * by Kasa. Odwrotne negates a record, so undoing and editing reuse the same write path.
 */
#include "cash/KsiegowanieBilansu.h"

#include "core/Daty.h"

namespace kredana {

TKsiegowanieBilansu KsiegowanieNowejUmowy(int D, TKwota kwota) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KwotaUmow = kwota;
    k.IloscUmow = 1;
    // Paying a contract out lowers the till: an amount of 500 books KwotaUmow 500 and Kasa -500.
    k.Kasa = -kwota;
    return k;
}

TKsiegowanieBilansu KsiegowanieZmianyKwotyUmowy(int D, TKwota stara, TKwota nowa) {
    TKsiegowanieBilansu k;
    k.Data = D;
    // Only the difference is booked, with no count: 500 raised to 600 adds 100 to KwotaUmow and
    // takes 100 from the till, and a lowered amount books both values negative.
    k.KwotaUmow = nowa - stara;
    k.Kasa = -(nowa - stara);
    return k;
}

TKsiegowanieBilansu KsiegowanieOdbioru(int D, TKwota wartosc, TKwota oplaty, TKwota pobrana, bool karta) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KwotaOdebranychUmow = wartosc;
    k.IloscOdebranychUmow = 1;
    // Negative fees are booked as zero in the fee column, while Kasa takes pobrana as given, so
    // the till change need not equal wartosc plus fees.
    k.Oplaty = oplaty > 0 ? oplaty : 0;
    k.Kasa = pobrana;
    k.Karta = karta;
    return k;
}

TKsiegowanieBilansu KsiegowaniePrzedluzenia(int D, TKwota pobrana, bool karta) {
    TKsiegowanieBilansu k;
    k.Data = D;
    // When nothing was taken (pobrana zero or below), the record keeps only its day, and booking
    // it changes no amount.
    if (pobrana > 0) {
        k.Oplaty = pobrana;
        k.Kasa = pobrana;
        k.Karta = karta;
    }
    return k;
}

TKsiegowanieBilansu KsiegowanieSprzedazy(int D, TKwota kwota, bool karta) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KwotaSprzedazyVATMarza = kwota;
    k.IloscSprzedazyVATMarza = 1;
    k.Kasa = kwota;
    k.Karta = karta;
    return k;
}

TKsiegowanieBilansu KsiegowanieZwrotu(int D, TKwota kwota) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KwotaZwrotowSprzedazy = kwota;
    k.IloscZwrotowSprzedazy = 1;
    k.Kasa = -kwota;
    return k;
}

TKsiegowanieBilansu KsiegowanieKP(int D, TKwota kwota) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KP = kwota;
    k.Kasa = kwota;
    return k;
}

TKsiegowanieBilansu KsiegowanieKW(int D, TKwota kwota) {
    TKsiegowanieBilansu k;
    k.Data = D;
    k.KW = kwota;
    k.Kasa = -kwota;
    return k;
}

TKsiegowanieBilansu Odwrotne(const TKsiegowanieBilansu& k) {
    // The copy keeps Data and Karta, so the reversal lands on the same day and moves later days
    // only when the original did.
    TKsiegowanieBilansu o = k;
    o.KwotaUmow = -k.KwotaUmow;
    o.IloscUmow = -k.IloscUmow;
    o.KwotaOdebranychUmow = -k.KwotaOdebranychUmow;
    o.IloscOdebranychUmow = -k.IloscOdebranychUmow;
    o.Oplaty = -k.Oplaty;
    o.KwotaSprzedazyVATMarza = -k.KwotaSprzedazyVATMarza;
    o.IloscSprzedazyVATMarza = -k.IloscSprzedazyVATMarza;
    o.KwotaZwrotowSprzedazy = -k.KwotaZwrotowSprzedazy;
    o.IloscZwrotowSprzedazy = -k.IloscZwrotowSprzedazy;
    o.KP = -k.KP;
    o.KW = -k.KW;
    o.Kasa = -k.Kasa;
    return o;
}

bool ZaksiegujWBilansie(TZapytanie& q, const TKsiegowanieBilansu& k, TBrakDniaBilansu brakDnia) {
    // Any result other than 1 from the day write counts as a missing day; with Pomin the write is
    // skipped but the later days still move.
    if (DodajDoDniaBilansu(q, k) != 1 && brakDnia == TBrakDniaBilansu::Odmowa) {
        return false;
    }
    // Cash moves the till of every later day with it.
    if (!k.Karta && k.Kasa != 0) {
        PrzesunDniBilansuPo(q, k.Data, k.Kasa);
    }
    return true;
}

bool ZmienKsiegowanie(TZapytanie& q, const TKsiegowanieBilansu& stare, const TKsiegowanieBilansu& nowe) {
    // The old booking is undone first; when either day is missing the result is false, and the
    // reversal may already be written, so the caller must roll back its transaction.
    return ZaksiegujWBilansie(q, Odwrotne(stare)) && ZaksiegujWBilansie(q, nowe);
}

std::string KomunikatBrakuDniaBilansu(int D) {
    return "Brak dnia " + DataNaTekst(D) + " w bilansie kasowym.";
}

} // namespace kredana
