/*
 * Derives the charging period of a contract event and the fee figures the event window shows.
 * OkresOplat walks the loaded event list backwards to find the term, the period start and the
 * underpayment carried from the latest extension. OplatyUmowy, OplatyOkresu and
 * OplatyZOprocentowaniem pass that period and the contract's terms to ObliczKoszty. The remaining
 * functions are pure helpers for the discount limits, the payment label, the date range and the
 * details grid. No state is shared between calls.
 */
#include "events/OkresOplat.h"

#include "core/Daty.h"
#include "core/ObliczKoszty.h"

#include <algorithm>

namespace kredana {

namespace {

// 100 % in the fixed-point unit of TKwota, which is the scale the percentage settings compare
// against.
constexpr TKwota kStoProcent = 100 * kJednostkaKwoty;

// Extensions and deferrals are the events that set a new term.
bool CzyTermin(TRodzajZdarzenia r) {
    return r == TRodzajZdarzenia::Przedluzenie || r == TRodzajZdarzenia::Odroczenie;
}

} // namespace

// A negative DataOdroczenia means none. Example: with DataZwrotu 100, a DataOdroczenia of 110
// gives 110, and -1 or 90 gives 100.
int TerminBiezacy(const TUmowa& umowa) {
    return umowa.DataOdroczenia >= 0 && umowa.DataOdroczenia > umowa.DataZwrotu ? umowa.DataOdroczenia
                                                                                : umowa.DataZwrotu;
}

TOkresOplat OkresOplat(const TUmowa& umowa, const TListaZdarzen& zdarzenia, std::int32_t ID_Zdarzenia,
                       int dzis) {
    TOkresOplat o;
    o.Poczatek = umowa.DataUdzielenia;
    o.DzienZdarzenia = dzis;
    o.Termin = TerminBiezacy(umowa);
    // The list's last element is taken as the latest event.
    o.DolnaGranicaDaty = zdarzenia.empty() ? umowa.DataUdzielenia : zdarzenia.back().Data;
    int koniec = static_cast<int>(zdarzenia.size());
    if (ID_Zdarzenia > 0) {
        const auto it =
            std::find_if(zdarzenia.begin(), zdarzenia.end(),
                         [ID_Zdarzenia](const TZdarzenieUmowa& z) { return z.ID_Zdarzenia == ID_Zdarzenia; });
        // An unknown id returns the defaults: the grant day as start, the first period, dzis and
        // the current term, with IndeksEdytowanego -1.
        if (it == zdarzenia.end()) {
            return o;
        }
        const TZdarzenieUmowa& z = *it;
        o.IndeksEdytowanego = static_cast<int>(it - zdarzenia.begin());
        o.DzienZdarzenia = z.Data;
        o.TerminEdytowanego = z.DataOdroczenia;
        o.OplatyEdytowanego = z.Oplaty;
        o.RabatEdytowanego = z.Rabat;
        o.RabatOpisEdytowanego = z.RabatOpis;
        o.KartaEdytowanego = z.PlatnoscKarta;
        // Only the events before the edited one shape its period, so neither its own extension nor
        // any later event counts.
        koniec = o.IndeksEdytowanego;
        // The contract's deferral day already holds the edited event's new
        // term: the term is the one the events before it had set.
        o.Termin = umowa.DataZwrotu;
        for (int i = koniec - 1; i >= 0; --i) {
            const TZdarzenieUmowa& w = zdarzenia[static_cast<std::size_t>(i)];
            if (CzyTermin(w.RodzajZdarzenia)) {
                // The max keeps an earlier deferral from pulling the term before the contract's
                // return day.
                o.Termin = std::max(umowa.DataZwrotu, w.DataOdroczenia);
                break;
            }
        }
    }
    // The nearest extension before koniec starts the period, and never before the grant day.
    // Example: an extension on day 50 with Niedoplata 12 gives Poczatek 50, PierwszyOkres false
    // and a carried 12. A negative Niedoplata carries 0.
    for (int i = koniec - 1; i >= 0; --i) {
        const TZdarzenieUmowa& w = zdarzenia[static_cast<std::size_t>(i)];
        if (w.RodzajZdarzenia == TRodzajZdarzenia::Przedluzenie) {
            o.PierwszyOkres = false;
            o.Poczatek = std::max(umowa.DataUdzielenia, w.Data);
            o.NiedoplataPrzeniesiona = w.Niedoplata > 0 ? w.Niedoplata : 0;
            break;
        }
    }
    return o;
}

TKwota OplatyUmowy(const TUmowa& u, int od, int do_, int termin, bool pierwszyOkres, bool doliczPCC,
                   const TListaOprocentowania& lista) {
    return ObliczKoszty(od, do_, termin, u.Kwota, u.KwotaZwrotuReczna, u.MinimalnaOplata,
                        u.OprocentowanieZa1Dzien, u.OprocentowanieZa1DzienPoTerminie, u.StalaOplataProcent,
                        u.StalaOplataKwota, u.MinimalnaIloscDni, u.Zaokraglanie, u.Bez1Dnia, u.Przedluzenie2x,
                        pierwszyOkres, doliczPCC, u.ZawszeDoliczajStaleOplaty,
                        u.AutoZaawansowaneOprocentowanie, true, u.TypUmowy, lista);
}

TKwota OplatyOkresu(const TUmowa& u, const TOkresOplat& o, const TListaOprocentowania& lista) {
    return OplatyUmowy(u, o.Poczatek, o.DzienZdarzenia, o.Termin, o.PierwszyOkres, u.DoliczPCC, lista) +
           o.NiedoplataPrzeniesiona;
}

// The term here is always the contract's current one, not o.Termin, so in edit mode it can differ
// from OplatyOkresu.
TKwota OplatyZOprocentowaniem(const TUmowa& u, const TOkresOplat& o, TKwota stawka, TKwota stawkaPoTerminie,
                              const TListaOprocentowania& lista) {
    const int termin = TerminBiezacy(u);
    TKwota f = 0;
    if (stawka < 0) {
        f = OplatyUmowy(u, o.Poczatek, o.DzienZdarzenia, termin, o.PierwszyOkres, u.DoliczPCC, lista);
    } else {
        // With typed rates, the hand-typed return total (-1) and the automatic rate table (false)
        // are both bypassed.
        f = ObliczKoszty(o.Poczatek, o.DzienZdarzenia, termin, u.Kwota, -1, u.MinimalnaOplata, stawka,
                         stawkaPoTerminie, u.StalaOplataProcent, u.StalaOplataKwota, u.MinimalnaIloscDni,
                         u.Zaokraglanie, u.Bez1Dnia, u.Przedluzenie2x, o.PierwszyOkres, u.DoliczPCC,
                         u.ZawszeDoliczajStaleOplaty, false, false, u.TypUmowy, lista);
    }
    return f + o.NiedoplataPrzeniesiona;
}

// Example: K 1000, F 50 and f 40 give Kwota 1040 and Rabat 10. An f of 60 gives Rabat 0, leaving
// an overpayment of 10. Without rabat, Rabat stays empty.
TNadpisanieOplaty NadpisanieOplaty(TKwota K, TKwota F, TKwota f, bool rabat) {
    TNadpisanieOplaty n;
    n.Kwota = K + f;
    if (rabat) {
        n.Rabat = f < F ? F - f : 0;
    }
    return n;
}

bool DzienDodatkowy(const TUmowa& u, bool pierwszyOkres) {
    // The first period adds a day unless Bez1Dnia is set. Later periods add one only with
    // Przedluzenie2x.
    return (pierwszyOkres && !u.Bez1Dnia) || (!pierwszyOkres && u.Przedluzenie2x);
}

// Example: F 200 at 10 % gives 20. A kwota of 30 raises that to 30, and a kwota of 500 is capped
// at 200. A percentage of 0 or less, or above 100 %, contributes nothing.
TKwota MaksymalnyRabat(TKwota F, TKwota procent, TKwota kwota) {
    TKwota m = 0;
    if (procent > 0 && procent < kStoProcent) {
        m = ProcentKwoty(F, procent, 2);
    } else if (procent == kStoProcent) {
        m = F;
    }
    if (kwota > 0) {
        m = std::min(std::max(m, kwota), F);
    }
    return m;
}

// A percentage outside (0, 100 %] reads as 0. A negative amount reads as -1.
TKwota RabatKoncowyProcentZBazy(TKwota wartosc) {
    return wartosc > 0 && wartosc <= kStoProcent ? wartosc : 0;
}

TKwota RabatKoncowyKwotaZBazy(TKwota wartosc) {
    return wartosc >= 0 ? wartosc : -1;
}

// Example: with R 0, P 60 and F 50 the label shows an overpayment of 10. With R 5 and maks 3 it
// shows the maximum of 3. With P 40, R 5 and F 50 it shows an underpayment of 5. A P of -1 leaves
// everything hidden and empty.
TEtykietaPlatnosci EtykietaPlatnosci(TKwota P, TKwota R, TKwota F, TKwota maks) {
    TEtykietaPlatnosci e;
    if (P < 0) {
        return e;
    }
    e.Oplaty = FormatujKwoteZl(P);
    auto pokaz = [&e](const char* tekst, TKwota kwota) {
        e.Widoczna = true;
        e.Tekst = std::string(tekst) + FormatujKwoteZl(kwota);
    };
    if (R <= 0) {
        if (P > F) {
            pokaz("Nadpłata: ", P - F);
        } else if (P < F) {
            pokaz("Niedopłata: ", F - P);
        }
    } else if (R > maks) {
        pokaz("Maksymalny rabat: ", maks);
    } else if (P + R < F) {
        pokaz("Niedopłata: ", F - P - R);
    } else if (P + R > F) {
        pokaz("Niedozwolona nadpłata: ", P + R - F);
    }
    return e;
}

TZakresDaty ZakresDatyZdarzenia(int dolnaGranica, int pierwszyDzienBilansu, int dzis) {
    return {std::max(dolnaGranica, pierwszyDzienBilansu), dzis};
}

int DzienPoPolnocy(int dzien, bool zCtrlD, int dzis) {
    // Example: day 19 not chosen with CTRL+D, viewed on day 20, becomes 20. Chosen with CTRL+D, it
    // stays 19.
    return !zCtrlD && dzien != dzis ? dzis : dzien;
}

TSzczegolyOkresu SzczegolyOkresu(const TUmowa& u, const TOkresOplat& o, TKwota F, bool ctrlD,
                                 bool tabelaOprocentowania, const TListaOprocentowania& lista) {
    TSzczegolyOkresu s;
    s.Etykiety = {ctrlD ? "[CTRL + D] Data" : "Data",
                  "Ilość dni od zawarcia umowy",
                  "Ilość dni od ostatniej wpłaty",
                  "",
                  "Opłaty",
                  "Oproc. za 1 dzień",
                  "KWOTA ZWROTU"};
    const int E = o.DzienZdarzenia;
    // Example: grant day 10, event day 20, first period without Bez1Dnia gives 11. The days since
    // the last payment add a day only with Przedluzenie2x.
    const int odZawarcia = std::max(0, E - u.DataUdzielenia) + (DzienDodatkowy(u, o.PierwszyOkres) ? 1 : 0);
    const int odWplaty = std::max(0, E - o.Poczatek) + (u.Przedluzenie2x ? 1 : 0);
    s.Wartosci[0] = DataNaTekst(E);
    s.Wartosci[1] = std::to_string(odZawarcia);
    s.Wartosci[2] = o.PierwszyOkres ? "-" : std::to_string(odWplaty);
    s.Wartosci[4] = FormatujKwoteZl(F);
    if (tabelaOprocentowania && u.AutoZaawansowaneOprocentowanie) {
        // The table is looked up by the day count of the current period. A negative result leaves
        // the rate cell empty.
        const TKwota stawka = ZnajdzOprocentowanie(lista, o.PierwszyOkres ? odZawarcia : odWplaty, u.Kwota);
        if (stawka >= 0) {
            s.Wartosci[5] = FormatujLiczbe(stawka, 0, 5) + " %";
        }
    } else {
        s.Wartosci[5] = u.OprocentowanieZa1DzienTekst;
    }
    s.Wartosci[6] = FormatujKwoteZl(u.Kwota + F);
    return s;
}

} // namespace kredana
