/*
 * Turns the partial-sale row and its condition into the generic field list and WHERE condition of
 * ZapisWiersza, and hands them to that file's insert, change and delete helpers for the table
 * SprzedazCzesciowa. Pola and Warunek serve all three writes, so one line added to Pola carries a
 * new column to both the insert and the change.
 */
#include "core/TabelaSprzedazyCzesciowej.h"

#include "core/ZapisWiersza.h"

namespace kredana {

namespace {

constexpr std::string_view kTabela = "SprzedazCzesciowa";

// Maps an optional enum to its stored int code. An unset field stays unset, so its column is left
// out, and doBazy runs only on a set value.
template <class T, class F> std::optional<int> Kod(const std::optional<T>& pole, F doBazy) {
    return pole ? std::optional<int>(doBazy(*pole)) : std::nullopt;
}

// Keep these calls in the table's column order; the two enum fields go through Kod to their stored
// codes.
TPolaWiersza Pola(const TWierszSprzedazyCzesciowej& w) {
    TPolaWiersza p;
    p.Pole("ID_Umowy", w.ID_Umowy);
    p.Pole("ID_Zdarzenia", w.ID_Zdarzenia);
    p.Pole("RodzajPrzedmiotu", Kod(w.RodzajPrzedmiotu, RodzajPrzedmiotuDoBazy));
    p.Pole("Przedmiot", w.Przedmiot);
    p.Pole("PrzedmiotParagonFiskalny", w.PrzedmiotParagonFiskalny);
    p.Pole("Masa", w.Masa);
    p.Pole("Proba", w.Proba);
    p.Pole("KwotaNabycia", w.KwotaNabycia);
    p.Pole("KwotaSprzedazy", w.KwotaSprzedazy);
    p.Pole("Status", Kod(w.Status, StatusPrzedmiotuDoBazy));
    p.Pole("StatusOpis", w.StatusOpis);
    p.Pole("DataCzasSprzedazy", w.DataCzasSprzedazy);
    p.Pole("DataSprzedazy", w.DataSprzedazy);
    return p;
}

TWarunekWiersza Warunek(const TWarunekSprzedazyCzesciowej& g) {
    TWarunekWiersza w;
    w.Rowne("ID_SprzedazCzesciowa", g.ID_SprzedazCzesciowa);
    w.Rowne("ID_Umowy", g.ID_Umowy);
    // Each status gets its own named parameter in one IN list: two statuses give "Status IN
    // (:par_Gdzie_Status_0, :par_Gdzie_Status_1)", bound to their stored codes. An empty list adds
    // no condition at all, so it never means "no status".
    if (!g.Statusy.empty()) {
        std::vector<std::pair<std::string, TWartosc>> parametry;
        std::string lista;
        for (std::size_t i = 0; i < g.Statusy.size(); ++i) {
            const std::string parametr = "par_Gdzie_Status_" + std::to_string(i);
            lista += (lista.empty() ? ":" : ", :") + parametr;
            parametry.emplace_back(parametr, std::int64_t{StatusPrzedmiotuDoBazy(g.Statusy[i])});
        }
        w.Tekst("Status IN (" + lista + ")", std::move(parametry));
    }
    return w;
}

} // namespace

std::int32_t DodajWierszSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w) {
    WstawWiersz(q, kTabela, Pola(w));
    // The id is read from the connection straight after the insert, before anything else on it can
    // change the last id.
    return static_cast<std::int32_t>(q.Polaczenie().OstatniId());
}

int ZmienWierszeSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w,
                                    const TWarunekSprzedazyCzesciowej& gdzie) {
    return ZmienWiersze(q, kTabela, Pola(w), Warunek(gdzie));
}

int UsunWierszeSprzedazyCzesciowej(TZapytanie& q, const TWarunekSprzedazyCzesciowej& gdzie) {
    return UsunWiersze(q, kTabela, Warunek(gdzie));
}

} // namespace kredana
