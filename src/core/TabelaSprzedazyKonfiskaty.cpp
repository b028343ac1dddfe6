#include "core/TabelaSprzedazyKonfiskaty.h"

#include "core/ZapisWierszy.h"

#include <stdexcept>

namespace kredana {

namespace {

constexpr std::string_view kTabela = "SprzedazKonfiskata";

std::vector<TKolumnaZapisu> Kolumny(const TWierszSprzedazyKonfiskaty& w) {
    std::vector<TKolumnaZapisu> k;
    const auto dodaj = [&k](std::string_view nazwa, const auto& pole) {
        if (pole) {
            k.push_back({nazwa, static_cast<std::int64_t>(*pole)});
        }
    };
    dodaj("ID_Umowy", w.ID_Umowy);
    dodaj("ID_Zdarzenia", w.ID_Zdarzenia);
    dodaj("ID_SprzedazCzesciowa", w.ID_SprzedazCzesciowa);
    if (w.Typ) {
        k.push_back({"Typ", std::int64_t{TypSprzedazyDoBazy(*w.Typ)}});
    }
    dodaj("DataOD", w.DataOD);
    dodaj("DataDO", w.DataDO);
    return k;
}

std::vector<TWarunekZapisu> Warunki(const TWarunekSprzedazyKonfiskaty& g) {
    std::vector<TWarunekZapisu> w;
    const auto rowne = [&w](const char* kolumna, const auto& pole) {
        if (pole) {
            const std::string parametr = std::string("par_Gdzie_") + kolumna;
            w.push_back(
                {std::string(kolumna) + "=:" + parametr, {{parametr, static_cast<std::int64_t>(*pole)}}});
        }
    };
    rowne("ID_Umowy", g.ID_Umowy);
    rowne("ID_Zdarzenia", g.ID_Zdarzenia);
    rowne("ID_SprzedazCzesciowa", g.ID_SprzedazCzesciowa);
    if (g.Typ) {
        w.push_back({"Typ=:par_Gdzie_Typ", {{"par_Gdzie_Typ", std::int64_t{TypSprzedazyDoBazy(*g.Typ)}}}});
    }
    if (g.TylkoOtwarte) {
        w.push_back({"DataDO<0", {}});
    }
    rowne("DataOD", g.DataOD);
    if (g.PrzedmiotUsuniety) {
        if (!g.ID_Umowy) {
            throw std::logic_error("Okresy usunietych przedmiotow bez ID_Umowy");
        }
        w.push_back(
            {"ID_SprzedazCzesciowa>:par_Gdzie_Przedmiot", {{"par_Gdzie_Przedmiot", std::int64_t{0}}}});
        w.push_back({"ID_SprzedazCzesciowa NOT IN (SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa WHERE "
                     "(ID_Umowy=:par_Gdzie_ID_Umowy_Przedmiotu))",
                     {{"par_Gdzie_ID_Umowy_Przedmiotu", std::int64_t{*g.ID_Umowy}}}});
    }
    return w;
}

} // namespace

void DodajWierszSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w) {
    WstawWiersz(q, kTabela, Kolumny(w));
}

int ZmienWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWierszSprzedazyKonfiskaty& w,
                                    const TWarunekSprzedazyKonfiskaty& gdzie) {
    return ZmienWiersze(q, kTabela, Kolumny(w), Warunki(gdzie));
}

int UsunWierszeSprzedazyKonfiskaty(TZapytanie& q, const TWarunekSprzedazyKonfiskaty& gdzie) {
    return UsunWiersze(q, kTabela, Warunki(gdzie));
}

} // namespace kredana
