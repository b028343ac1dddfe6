#include "core/TabelaSprzedazyCzesciowej.h"

#include "core/ZapisWierszy.h"

namespace kredana {

namespace {

constexpr std::string_view kTabela = "SprzedazCzesciowa";

using TKolumny = std::vector<TKolumnaZapisu>;

template <typename T> void Dodaj(TKolumny& k, std::string_view nazwa, const std::optional<T>& pole) {
    if (pole) {
        k.push_back({nazwa, static_cast<std::int64_t>(*pole)});
    }
}

void Dodaj(TKolumny& k, std::string_view nazwa, const std::optional<double>& pole) {
    if (pole) {
        k.push_back({nazwa, *pole});
    }
}

void Dodaj(TKolumny& k, std::string_view nazwa, const std::optional<std::string>& pole) {
    if (pole) {
        k.push_back({nazwa, *pole});
    }
}

void Dodaj(TKolumny& k, std::string_view nazwa,
           const std::optional<std::variant<std::monostate, std::string>>& pole) {
    if (pole) {
        k.push_back({nazwa, std::holds_alternative<std::string>(*pole)
                                ? TWartosc(std::get<std::string>(*pole))
                                : TWartosc()});
    }
}

TKolumny Kolumny(const TWierszSprzedazyCzesciowej& w) {
    TKolumny k;
    Dodaj(k, "ID_Umowy", w.ID_Umowy);
    Dodaj(k, "ID_Zdarzenia", w.ID_Zdarzenia);
    if (w.RodzajPrzedmiotu) {
        k.push_back({"RodzajPrzedmiotu", std::int64_t{RodzajPrzedmiotuDoBazy(*w.RodzajPrzedmiotu)}});
    }
    Dodaj(k, "Przedmiot", w.Przedmiot);
    Dodaj(k, "PrzedmiotParagonFiskalny", w.PrzedmiotParagonFiskalny);
    Dodaj(k, "Masa", w.Masa);
    Dodaj(k, "Proba", w.Proba);
    Dodaj(k, "KwotaNabycia", w.KwotaNabycia);
    Dodaj(k, "KwotaSprzedazy", w.KwotaSprzedazy);
    if (w.Status) {
        k.push_back({"Status", std::int64_t{StatusPrzedmiotuDoBazy(*w.Status)}});
    }
    Dodaj(k, "StatusOpis", w.StatusOpis);
    Dodaj(k, "DataCzasSprzedazy", w.DataCzasSprzedazy);
    Dodaj(k, "DataSprzedazy", w.DataSprzedazy);
    return k;
}

std::vector<TWarunekZapisu> Warunki(const TWarunekSprzedazyCzesciowej& g) {
    std::vector<TWarunekZapisu> w;
    if (g.ID_SprzedazCzesciowa) {
        w.push_back({"ID_SprzedazCzesciowa=:par_Gdzie_ID_SprzedazCzesciowa",
                     {{"par_Gdzie_ID_SprzedazCzesciowa", std::int64_t{*g.ID_SprzedazCzesciowa}}}});
    }
    if (g.ID_Umowy) {
        w.push_back({"ID_Umowy=:par_Gdzie_ID_Umowy", {{"par_Gdzie_ID_Umowy", std::int64_t{*g.ID_Umowy}}}});
    }
    if (!g.Statusy.empty()) {
        TWarunekZapisu s;
        std::string lista;
        for (std::size_t i = 0; i < g.Statusy.size(); ++i) {
            const std::string parametr = "par_Gdzie_Status_" + std::to_string(i);
            lista += (lista.empty() ? ":" : ", :") + parametr;
            s.Parametry.emplace_back(parametr, std::int64_t{StatusPrzedmiotuDoBazy(g.Statusy[i])});
        }
        s.Tekst = "Status IN (" + lista + ")";
        w.push_back(std::move(s));
    }
    return w;
}

} // namespace

std::int32_t DodajWierszSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w) {
    return static_cast<std::int32_t>(WstawWiersz(q, kTabela, Kolumny(w)));
}

int ZmienWierszeSprzedazyCzesciowej(TZapytanie& q, const TWierszSprzedazyCzesciowej& w,
                                    const TWarunekSprzedazyCzesciowej& gdzie) {
    return ZmienWiersze(q, kTabela, Kolumny(w), Warunki(gdzie));
}

int UsunWierszeSprzedazyCzesciowej(TZapytanie& q, const TWarunekSprzedazyCzesciowej& gdzie) {
    return UsunWiersze(q, kTabela, Warunki(gdzie));
}

} // namespace kredana
