/*
 * Computes and checks the money terms of a new contract: the fee and total from a rate or a
 * hand-typed total, the per-day rate behind a fee, the checks before a save, and the terms carried
 * from a similar contract or a client rate. PrzeliczUmowe recomputes by the field being edited and
 * reaches ObliczKoszty through OplataOkresu. The two checks return either a refusal naming the
 * field to focus or a question. TerminyZPodobnejUmowy changes the caller's settings as well as the
 * terms, so fees computed after it use the similar contract's fixed fees.
 */
#include "contracts/NowaUmowaReguly.h"

#include "core/ObliczKoszty.h"

#include <algorithm>

namespace kredana {

namespace {

TKwota OplataOkresu(const TDanePrzeliczenia& d, const TUstawienia& w, const TListaOprocentowania& tabela,
                    TKwota stawka, TKwota reczna, bool zaawansowane) {
    return ObliczKoszty(d.G, d.R, d.R, d.K, reczna, w.MinimalnaOplata, stawka, -1, w.StalaOplataProcent,
                        w.StalaOplataKwota, w.MinimalnaIloscDni, w.Zaokraglanie, w.Bez1Dnia, false, true,
                        w.DoliczPCC, false, zaawansowane, true, d.TypUmowy, tabela);
}

TSprawdzenieUmowy Odmowa(std::string komunikat, TPoleUmowy pole) {
    TSprawdzenieUmowy s;
    s.Odmowa = true;
    s.Komunikat = std::move(komunikat);
    s.Pole = pole;
    return s;
}

} // namespace

int IloscDniOkresu(int G, int R, bool Bez1Dnia) {
    // A same-day contract always counts one day, even with Bez1Dnia; otherwise G=10 and R=15 give
    // 5 days with Bez1Dnia and 6 without.
    if (R == G) {
        return 1;
    }
    return Bez1Dnia ? R - G : R - G + 1;
}

TKwota OprocentowanieZOplaty(TKwota oplata, TKwota K, int G, int R, const TUstawienia& w) {
    // Fixed fees come off first, so only the day-based part of the fee sets the rate.
    TKwota stale = 0;
    if (w.StalaOplataProcent > 0) {
        stale += ProcentKwoty(K, w.StalaOplataProcent, 2);
    }
    if (w.StalaOplataKwota > 0) {
        stale += w.StalaOplataKwota;
    }
    const int dni = IloscDniOkresu(G, R, w.Bez1Dnia);
    // No day-based part, no amount or no days gives 0 instead of a negative rate or a division by
    // zero.
    if (oplata <= stale || K <= 0 || dni <= 0) {
        return 0;
    }
    // Rate = (fee - fixed) * 100 / (K * days) in amount units, with 128-bit products so large
    // amounts cannot overflow; a fee of 50 on 1000 over 10 days with no fixed fees gives 0.5 per
    // cent a day.
    return KwotaZUlamka(5, static_cast<__int128>(oplata - stale) * 100 * kJednostkaKwoty,
                        static_cast<__int128>(K) * dni);
}

TWynikPrzeliczenia PrzeliczUmowe(const TDanePrzeliczenia& d, const TUstawienia& w,
                                 const TListaOprocentowania& tabela) {
    TWynikPrzeliczenia wynik;
    wynik.ZaawansowaneOprocentowanie = d.ZaawansowaneOprocentowanie;
    // Without a return day or a positive amount, only the advanced-rate flag is passed on.
    if (d.R < 0 || d.K <= 0) {
        return wynik;
    }
    if (d.TypUmowy == TTypUmowy::KupnoOdkup && d.K >= kProgPCC) {
        wynik.PCC = ObliczPCC(d.K);
    }
    // The hand-typed total counts only with its checkbox and a value of 0 or more.
    const TKwota reczna = d.RecznaKwota && d.KwotaZwrotuReczna >= 0 ? d.KwotaZwrotuReczna : -1;
    // The edited field decides first: typing a rate or a total turns the rate table off, whatever
    // the checkbox says.
    if (d.Fokus == TEdytowanePole::Oprocentowanie) {
        wynik.ZaawansowaneOprocentowanie = false;
        if (d.Oprocentowanie >= 0) {
            wynik.Oplata = OplataOkresu(d, w, tabela, d.Oprocentowanie, reczna, false);
            wynik.KwotaDoZwrotu = d.K + wynik.Oplata;
        }
    } else if (d.Fokus == TEdytowanePole::KwotaDoZwrotu) {
        wynik.ZaawansowaneOprocentowanie = false;
        if (reczna >= d.K) {
            wynik.Oplata = OplataOkresu(d, w, tabela, -1, reczna, false);
            wynik.OprocentowanieDoPokazania = OprocentowanieZOplaty(wynik.Oplata, d.K, d.G, d.R, w);
        }
    } else if (d.RecznaKwota) {
        if (reczna >= d.K) {
            wynik.Oplata = OplataOkresu(d, w, tabela, -1, reczna, wynik.ZaawansowaneOprocentowanie);
            wynik.KwotaDoZwrotu = d.K + wynik.Oplata;
            wynik.OprocentowanieDoPokazania = OprocentowanieZOplaty(wynik.Oplata, d.K, d.G, d.R, w);
        }
    } else if (d.Oprocentowanie >= 0) {
        wynik.OprocentowanieDoPokazania = d.Oprocentowanie;
        wynik.Oplata = OplataOkresu(d, w, tabela, d.Oprocentowanie, -1, wynik.ZaawansowaneOprocentowanie);
        if (wynik.ZaawansowaneOprocentowanie) {
            // The table lookup counts days without the same-day rule of IloscDniOkresu, so G equal
            // to R with Bez1Dnia looks up 0 days.
            wynik.OprocentowanieDoPokazania =
                ZnajdzOprocentowanie(tabela, w.Bez1Dnia ? d.R - d.G : d.R - d.G + 1, d.K);
        }
        wynik.KwotaDoZwrotu = d.K + wynik.Oplata;
    }
    return wynik;
}

TSprawdzenieUmowy SprawdzDateZwrotu(int G, int R, bool Bez1Dnia, bool wydruk) {
    // A negative return day, or one before G, is refused; a same-day contract passes only once the
    // cashier confirms.
    if (R < 0 || R < G) {
        return Odmowa("Data zwrotu jest nieprawidłowa.", TPoleUmowy::DataZwrotu);
    }
    TSprawdzenieUmowy s;
    if (R == G) {
        s.Pytanie = true;
        s.Komunikat = std::string(Bez1Dnia ? "UWAGA: Umowa na 0 dni." : "UWAGA: Umowa na 1 dzień.") +
                      "\r\n\r\nCzy mimo to " + (wydruk ? "zapisać i wydrukować umowę ?" : "zapisać umowę ?");
    }
    return s;
}

TSprawdzenieUmowy SprawdzKwotyUmowy(std::optional<TKwota> kwota, bool recznaKwota,
                                    std::optional<TKwota> kwotaDoZwrotu, std::optional<TKwota> oprocentowanie,
                                    const TUstawienia& w, std::string_view nazwaKwotyZwrotu) {
    const std::string zwrot(nazwaKwotyZwrotu);
    // Checks run amount, then hand-typed total, then rate; an empty optional means the field did
    // not parse.
    if (!kwota) {
        return Odmowa("Kwota jest nieprawidłowa.", TPoleUmowy::Kwota);
    }
    const TKwota K = *kwota;
    if (K <= 0) {
        return Odmowa("Kwota musi być większa niż 0,00 zł.", TPoleUmowy::Kwota);
    }
    // A valid hand-typed total ends the check, so the rate limits never apply to it.
    if (recznaKwota) {
        if (!kwotaDoZwrotu) {
            return Odmowa(zwrot + " wpisana ręcznie jest nieprawidłowa.", TPoleUmowy::KwotaDoZwrotu);
        }
        if (*kwotaDoZwrotu < K) {
            return Odmowa(zwrot + " wpisana ręcznie nie może być mniejsza niż KWOTA UMOWY.",
                          TPoleUmowy::KwotaDoZwrotu);
        }
        return {};
    }
    if (!oprocentowanie) {
        return Odmowa("Oprocentowanie za 1 dzień jest nieprawidłowe.", TPoleUmowy::Oprocentowanie);
    }
    const TKwota stawka = *oprocentowanie;
    if (stawka < w.MinimalneOprocentowanie) {
        return Odmowa("Oprocentowanie za 1 dzień nie może być mniejsze niż: " +
                          FormatujProcent(w.MinimalneOprocentowanie),
                      TPoleUmowy::Oprocentowanie);
    }
    // A negative maximum means no upper limit, while the minimum always applies.
    if (w.MaksymalneOprocentowanie >= 0 && stawka > w.MaksymalneOprocentowanie) {
        return Odmowa("Oprocentowanie za 1 dzień nie może być większe niż: " +
                          FormatujProcent(w.MaksymalneOprocentowanie),
                      TPoleUmowy::Oprocentowanie);
    }
    return {};
}

void StawkaBezPodobnejUmowy(TTerminyNowejUmowy& t, TKwota stawkaKlienta, const TDaneKalkulatora& kalkulator) {
    if (stawkaKlienta >= 0) {
        t.Oprocentowanie = stawkaKlienta;
        t.ZaawansowaneOprocentowanie = false;
        t.AutoZaawansowaneOprocentowanie = false;
        return;
    }
    // An active calculator without the table turns the table off and passes its rate only when no
    // hand-typed total came with it; otherwise the terms stay as they were.
    if (kalkulator.Aktywne && !kalkulator.ZaawansowaneOprocentowanie) {
        if (kalkulator.OprocentowanieZa1Dzien >= 0 && kalkulator.KwotaZwrotuReczna == -1) {
            t.Oprocentowanie = kalkulator.OprocentowanieZa1Dzien;
        }
        t.ZaawansowaneOprocentowanie = false;
        t.AutoZaawansowaneOprocentowanie = false;
    }
}

bool TerminyZPodobnejUmowy(TTerminyNowejUmowy& t, TUstawienia& w, const TPodobnaUmowa& u, TKwota N,
                           TKwota stawkaKlienta) {
    // Returns false and changes nothing when neither the similar contract nor N gives a positive
    // amount.
    if (u.Kwota <= 0 && N <= 0) {
        return false;
    }
    t.ZPodobnejUmowy = true;
    t.Kwota = N > 0 ? N : u.Kwota;
    // The similar contract's hand-typed total is reused only if it covers the amount and the
    // amount is unchanged (N of 0 or equal to it); the settings are then left untouched.
    if (u.KwotaZwrotuReczna >= t.Kwota && (N == 0 || N == u.Kwota)) {
        t.KwotaZwrotuReczna = u.KwotaZwrotuReczna;
        t.ZaawansowaneOprocentowanie = false;
        t.AutoZaawansowaneOprocentowanie = false;
        return true;
    }
    TKwota P = -1;
    // Without a new amount only the similar contract's own rate counts; with one, a missing rate
    // falls back to the settings' rate.
    if (N == 0) {
        P = u.OprocentowanieZa1Dzien >= 0 ? u.OprocentowanieZa1Dzien : -1;
    } else {
        P = u.OprocentowanieZa1Dzien >= 0 ? u.OprocentowanieZa1Dzien : w.OprocentowanieZa1Dzien;
    }
    // When the similar contract used the automatic table and the terms already use it, the rate is
    // not replaced and the table stays on.
    const bool zTabeli = u.AutoZaawansowaneOprocentowanie && t.ZaawansowaneOprocentowanie;
    const TKwota minimalna = u.MinimalnaOplata < 0 ? -1 : u.MinimalnaOplata;
    const TKwota procent = u.StalaOplataProcent < 0 ? -1 : u.StalaOplataProcent;
    const TKwota kwota = u.StalaOplataKwota < 0 ? -1 : u.StalaOplataKwota;
    auto wylaczTabele = [&t] {
        t.ZaawansowaneOprocentowanie = false;
        t.AutoZaawansowaneOprocentowanie = false;
    };
    switch (w.OprocentowaniePodobnaUmowa) {
    case TOprocentowaniePodobnaUmowa::ZPoprzedniejUmowy:
        if (!zTabeli && P >= 0) {
            t.Oprocentowanie = P;
            wylaczTabele();
        }
        // The caller's settings change here: the similar contract's fixed fees replace them, a
        // negative one becoming -1, and its minimum fee replaces the setting only when 0 or more.
        w.StalaOplataProcent = procent;
        w.StalaOplataKwota = kwota;
        w.ZawszeDoliczajStaleOplaty = u.ZawszeDoliczajStaleOplaty;
        if (minimalna >= 0) {
            w.MinimalnaOplata = minimalna;
        }
        break;
    case TOprocentowaniePodobnaUmowa::Najnizsze:
    case TOprocentowaniePodobnaUmowa::Najwyzsze: {
        const bool najnizsze = w.OprocentowaniePodobnaUmowa == TOprocentowaniePodobnaUmowa::Najnizsze;
        if (!zTabeli) {
            TKwota stawka = -1;
            // Negative candidates are skipped, so a settings rate of 0.3, no client rate and 0.5
            // from the contract give 0.3 for lowest and 0.5 for highest.
            for (TKwota s : {w.OprocentowanieZa1Dzien, stawkaKlienta, P}) {
                if (s >= 0 && (stawka < 0 || (najnizsze ? s < stawka : s > stawka))) {
                    stawka = s;
                }
            }
            if (stawka >= 0) {
                t.Oprocentowanie = stawka;
            }
            wylaczTabele();
        }
        // For lowest, a fee the contract lacks clears the setting's, since a missing fee counts
        // below any; for highest, the contract's fee is taken only when present and above the
        // setting's. The minimum fee stays as set.
        auto oplata = [najnizsze](TKwota& ustawiona, TKwota zUmowy) {
            if (najnizsze) {
                if (ustawiona >= 0 && (zUmowy < 0 || zUmowy < ustawiona)) {
                    ustawiona = zUmowy;
                }
            } else if (zUmowy >= 0 && (ustawiona < 0 || ustawiona < zUmowy)) {
                ustawiona = zUmowy;
            }
        };
        oplata(w.StalaOplataProcent, procent);
        oplata(w.StalaOplataKwota, kwota);
        // Always-add survives for lowest only when both have it, and for highest when either does.
        w.ZawszeDoliczajStaleOplaty = najnizsze
                                          ? (w.ZawszeDoliczajStaleOplaty && u.ZawszeDoliczajStaleOplaty)
                                          : (w.ZawszeDoliczajStaleOplaty || u.ZawszeDoliczajStaleOplaty);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace kredana
