/*
 * Builds the field list and WHERE condition for the stock-out periods in SprzedazKonfiskata and
 * passes them to the shared row writers of ZapisWiersza. An insert here returns no id. The
 * condition can add two filters of its own, open periods and periods of items gone from their
 * contract.
 */
#include "core/TabelaSprzedazyKonfiskaty.h"

#include "core/ZapisWiersza.h"

#include <stdexcept>

namespace kredana {

namespace {

constexpr std::string_view kTabela = "SprzedazKonfiskata";

// The stored code of a sale type, or unset, so that the field or the condition is left out.
std::optional<int> Kod(const std::optional<TTypSprzedazy>& typ) {
    return typ ? std::optional<int>(TypSprzedazyDoBazy(*typ)) : std::nullopt;
}

TPolaWiersza Pola(const TWierszSprzedazyKonfiskaty& w) {
    TPolaWiersza p;
    p.Pole("ID_Umowy", w.ID_Umowy);
    p.Pole("ID_Zdarzenia", w.ID_Zdarzenia);
    p.Pole("ID_SprzedazCzesciowa", w.ID_SprzedazCzesciowa);
    p.Pole("Typ", Kod(w.Typ));
    p.Pole("DataOD", w.DataOD);
    p.Pole("DataDO", w.DataDO);
    return p;
}

TWarunekWiersza Warunek(const TWarunekSprzedazyKonfiskaty& g) {
    TWarunekWiersza w;
    w.Rowne("ID_Umowy", g.ID_Umowy);
    w.Rowne("ID_Zdarzenia", g.ID_Zdarzenia);
    w.Rowne("ID_SprzedazCzesciowa", g.ID_SprzedazCzesciowa);
    w.Rowne("Typ", Kod(g.Typ));
    // This matches the -1 that DataDO holds while the goods are out.
    if (g.TylkoOtwarte) {
        w.Tekst("DataDO<0");
    }
    w.Rowne("DataOD", g.DataOD);
    // The subquery needs ID_Umowy, so its absence throws before any SQL runs. Together the two
    // conditions pick periods whose ID_SprzedazCzesciowa is above 0 and no longer among that
    // contract's rows in SprzedazCzesciowa. A period with 0 is never reached by them.
    if (g.PrzedmiotUsuniety) {
        if (!g.ID_Umowy) {
            throw std::logic_error("Okresy usunietych przedmiotow bez ID_Umowy");
        }
        w.Tekst("ID_SprzedazCzesciowa>:par_Gdzie_Przedmiot", {{"par_Gdzie_Przedmiot", std::int64_t{0}}});
        w.Tekst("ID_SprzedazCzesciowa NOT IN (SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa WHERE "
                "(ID_Umowy=:par_Gdzie_ID_Umowy_Przedmiotu))",
                {{"par_Gdzie_ID_Umowy_Przedmiotu", std::int64_t{*g.ID_Umowy}}});
    }
    return w;
}

} // namespace

void DodajWierszSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w) {
    WstawWiersz(q, kTabela, Pola(w));
}

int ZmienWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w,
                                    const TWarunekSprzedazyKonfiskaty& gdzie) {
    return ZmienWiersze(q, kTabela, Pola(w), Warunek(gdzie));
}

int UsunWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWarunekSprzedazyKonfiskaty& gdzie) {
    return UsunWiersze(q, kTabela, Warunek(gdzie));
}

} // namespace kredana
