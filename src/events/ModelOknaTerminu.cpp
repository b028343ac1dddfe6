/*
 * Adapts the event window's model to the two term-moving windows, extension and deferral. It
 * builds their list of new terms, previews and checks the chosen term, decides the extension
 * payment and prepares its bookings. Each function reads the model's loaded data and period, so
 * the model must have been loaded first.
 */
#include "events/ModelOknaTerminu.h"

#include "core/Daty.h"
#include "events/ListaTerminow.h"

namespace kredana {

bool DzienDodatkowyListy(const TModelOknaZdarzenia& m, TRodzajTerminu rodzaj) {
    return rodzaj == TRodzajTerminu::Przedluzenie ? m.Dane.Umowa.Przedluzenie2x
                                                  : DzienDodatkowy(m.Dane.Umowa, m.Okres.PierwszyOkres);
}

TListaDatZwrotu ListaTerminowOkna(const TModelOknaZdarzenia& m, bool dzienDodatkowy) {
    TUstawieniaTerminow u;
    u.IloscDniWDatach = m.Dane.Ustawienia.IloscDniWDatach;
    u.PokazujNiedzieleWDatach = m.Dane.Ustawienia.PokazujNiedzieleWDatach;
    u.DataPrzedluzenia = m.Dane.Ustawienia.DataPrzedluzenia;
    // Outside edit mode -1 lets the setting choose the default term.
    return ListaTerminow(m.Okres.DzienZdarzenia, m.Okres.Termin, u, dzienDodatkowy,
                         m.TrybEdycji() ? m.Okres.TerminEdytowanego : -1);
}

TPodgladTerminu PodgladTerminuOkna(const TModelOknaZdarzenia& m, TRodzajTerminu rodzaj, int N, TKwota P,
                                   TKwota R, const TListaOprocentowania& lista) {
    if (rodzaj == TRodzajTerminu::Przedluzenie) {
        // Only the extension uses P, R and F; the deferral preview works from the whole period and
        // the new term.
        return PodgladPrzedluzenia(m.Dane.Umowa, m.Okres.DzienZdarzenia, N, P, R, m.F, lista);
    }
    return PodgladOdroczenia(m.Dane.Umowa, m.Okres, N, lista);
}

TOcenaTerminu OcenaTerminu(const TModelOknaZdarzenia& m, std::string_view tekst, int& N) {
    const int E = m.Okres.DzienZdarzenia;
    // Example: with E 100, text for day 99 or text with no date is refused, 100 is asked about
    // first, and 101 is accepted.
    if (!DataZTekstu(tekst, N) || N < E) {
        return TOcenaTerminu::Nieprawidlowy;
    }
    return N == E ? TOcenaTerminu::WDniuZdarzenia : TOcenaTerminu::Przyjety;
}

TDecyzjaPlatnosci DecyzjaPrzedluzenia(const TModelOknaZdarzenia& m, TKwota P, TKwota R) {
    return DecyzjaPlatnosciPrzedluzenia(P, R, m.F, m.MaksRabat);
}

TKwota OplatyKolejnyTerminPrzedluzenia(const TModelOknaZdarzenia& m, int N, TKwota niedoplata,
                                       const TListaOprocentowania& lista) {
    // Only a shortfall adds; an overpayment, given as a negative value, is not taken off. Fees 50
    // with -10 give 50, and with 10 give 60.
    return OplatyKolejnegoOkresu(m.Dane.Umowa, m.Okres.DzienZdarzenia, N, lista) +
           (niedoplata > 0 ? niedoplata : 0);
}

std::optional<TKsiegowanieBilansu> KsiegowanieStarePrzedluzenia(const TModelOknaZdarzenia& m) {
    // There is nothing to undo for a new event or for an edited one that took no money.
    if (m.TrybEdycji() && m.Okres.OplatyEdytowanego > 0) {
        return KsiegowaniePrzedluzenia(m.Okres.DzienZdarzenia, m.Okres.OplatyEdytowanego,
                                       m.Okres.KartaEdytowanego);
    }
    return std::nullopt;
}

std::optional<TKsiegowanieBilansu> KsiegowanieWplatyPrzedluzenia(int E, TKwota P, bool karta) {
    if (P <= 0) {
        return std::nullopt;
    }
    return KsiegowaniePrzedluzenia(E, P, karta);
}

} // namespace kredana
