/*
 * Turns what the new-contract window's load settled into the controls' starting values and first
 * focus. It also answers the window's small questions: which options the cashier's rights open,
 * the first day CTRL+D offers, the frame caption, whether a day change past midnight forces T, and
 * whether the envelope warning shows. The functions keep no state of their own and need no call
 * order.
 */
#include "contracts/NowaUmowaOkno.h"

#include "core/Daty.h"
#include "core/NumeracjaUmow.h"
#include "core/Teksty.h"

#include <algorithm>

namespace kredana {

TPoczatekNowejUmowy PoczatekNowejUmowy(const TWejscieNowejUmowy& w, const TUstawienia& warunki) {
    const bool zPodobnej = w.ZPodobnej;
    const TPodobnaUmowa& podobna = w.Podobna;
    const TDaneKalkulatora& kalkulator = w.Kalkulator;
    const bool przekazanie = w.BezPodobnej && kalkulator.Aktywne;
    TPoczatekNowejUmowy p;

    // The amount comes from the similar contract's terms, else from the calculator hand-over,
    // which counts only when the window opened without a similar contract and the calculator is
    // active; -1 leaves the edit empty.
    TKwota kwota = zPodobnej ? w.Terminy.Kwota : -1;
    if (!zPodobnej && przekazanie && kalkulator.Kwota >= 0) {
        kwota = kalkulator.Kwota;
    }
    p.Kwota = kwota;
    TKwota reczna = zPodobnej ? w.Terminy.KwotaZwrotuReczna : -1;
    if (!zPodobnej && przekazanie && kalkulator.KwotaZwrotuReczna >= 0) {
        reczna = kalkulator.KwotaZwrotuReczna;
    }
    // A rate is offered only without a hand-typed total, so a total of 0 or more wins over any
    // rate in the terms.
    if (w.Terminy.Oprocentowanie >= 0 && reczna < 0) {
        p.Oprocentowanie = w.Terminy.Oprocentowanie;
    }
    p.KwotaZwrotuReczna = reczna;
    // Type precedence: similar contract, then calculator hand-over, then the settings.
    TTypUmowy typ = warunki.TypUmowy;
    if (zPodobnej) {
        typ = podobna.TypUmowy;
    } else if (przekazanie) {
        typ = kalkulator.TypUmowy;
    }
    p.TypUmowy = typ;
    p.RodzajPrzedmiotu = zPodobnej ? podobna.RodzajPrzedmiotu : warunki.RodzajPrzedmiotu;
    if (zPodobnej && podobna.Masa >= 0) {
        p.Masa = podobna.Masa;
    }
    p.Upowazniony = zPodobnej && !podobna.Upowazniony.empty() ? podobna.Upowazniony : w.UpowaznionyKlienta;
    p.Komentarz = zPodobnej && podobna.Komentarz;
    if (p.Komentarz) {
        p.KomentarzOpis = podobna.KomentarzOpis;
    }
    // A description of only blanks counts as none and falls to the used-item prefix branch.
    if (zPodobnej && !Przytnij(podobna.Opis).empty()) {
        TLinieOpisu l;
        PodzielOpisPrzedmiotu(podobna.Opis, l[0], l[1], l[2], l[3]);
        p.Opis = l;
    } else if (w.BezPodobnej && warunki.NowaUmowaPrzedmiotUzywany) {
        p.PrefiksOpisu = PrefiksPrzedmiotuUzywanego(p.RodzajPrzedmiotu);
    }

    // A one-day default return date without a hand-over puts the focus on the return date.
    // Otherwise a known amount sends it to the item kind, while a missing amount with a one-week,
    // two-week or one-month default and no hand-over sends it to the amount. Any other case keeps
    // Brak.
    const bool domyslna = warunki.DataOdbioru == TDataDomyslna::JedenTydzien ||
                          warunki.DataOdbioru == TDataDomyslna::DwaTygodnie ||
                          warunki.DataOdbioru == TDataDomyslna::JedenMiesiac;
    if (warunki.DataOdbioru != TDataDomyslna::JedenDzien || przekazanie) {
        if (kwota >= 0 || !domyslna || przekazanie) {
            if (kwota >= 0) {
                p.Fokus = TFokusNowejUmowy::RodzajPrzedmiotu;
            }
        } else {
            p.Fokus = TFokusNowejUmowy::Kwota;
        }
    } else {
        p.Fokus = TFokusNowejUmowy::DataZwrotu;
    }
    return p;
}

TOpcjeNowejUmowy OpcjeNowejUmowy(const TUprawnienia& prawa, bool TrybAdministratora, bool splata,
                                 bool wariantZmianaDatyUmowy) {
    TOpcjeNowejUmowy o;
    o.Oprocentowanie = CzyDozwolone(prawa, TrybAdministratora, TPrawoKasjera::ZmianaOprocentowania);
    o.TypUmowy = CzyDozwolone(prawa, TrybAdministratora, TPrawoKasjera::ZmianaTypuUmowy);
    // The grant-day change also needs the variant switch, and it is checked with
    // CzyDozwoloneBezLogowania rather than CzyDozwolone.
    o.ZmianaDaty = !splata && wariantZmianaDatyUmowy &&
                   CzyDozwoloneBezLogowania(prawa, TrybAdministratora, TPrawoKasjera::EdycjaUmow);
    return o;
}

int PierwszyDzienUdzielenia(int pierwszyDzienBilansu) {
    // Example: numbering from day 100 and a cash book from day 80 give 100.
    return std::max(kPierwszyDzienNumeracji, pierwszyDzienBilansu);
}

std::string TytulNowejUmowy(int G, int T) {
    // Only a G before T adds the formatted G; the padding spaces belong to the caption.
    return G < T ? "  Nowa umowa (" + DataNaTekst(G) + ")  " : std::string("  Nowa umowa  ");
}

bool DzienUdzieleniaDoZmiany(bool dataZCtrlD, int G, int T) {
    return !dataZCtrlD && G != T;
}

std::string KomunikatZmianyDnia(int T) {
    return "Zmieniła się data.\r\nUmowa zostanie udzielona z datą " + DataNaTekst(T) +
           ".\r\nProszę sprawdzić datę zwrotu i opłaty, a następnie ponownie zapisać umowę.";
}

bool OstrzezenieKoperty(TKwota NowaKwotaUmowy) {
    return NowaKwotaUmowy > 0;
}

} // namespace kredana
