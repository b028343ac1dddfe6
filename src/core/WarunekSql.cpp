/*
 * Builds SQL condition fragments that are assembled apart from any query. TWarunekSql collects
 * text lines and a name-to-value parameter map. Each Warunek* helper returns one parenthesised
 * test and registers its parameters in the map. DodajLinie later writes the lines into a query,
 * and UstawParametry binds every collected parameter once the full text is in place.
 */
#include "core/WarunekSql.h"

#include <type_traits>
#include <utility>

namespace kredana {

namespace {

std::string Parametr(std::string_view nazwa) {
    return ":par_" + std::string(nazwa);
}

} // namespace

TWarunekSql& TWarunekSql::Dodaj(std::string_view linia) {
    Linie.emplace_back(linia);
    return *this;
}

void TWarunekSql::Ustaw(std::string_view nazwa, TWartosc wartosc) {
    std::string n(nazwa);
    // Names are normalised to begin with a colon, so "x" and ":x" name the same entry. Setting a
    // name twice keeps the last value.
    if (n.empty() || n.front() != ':') {
        n.insert(n.begin(), ':');
    }
    Parametry[std::move(n)] = std::move(wartosc);
}

void TWarunekSql::DodajLinie(TZapytanie& q) const {
    for (const auto& linia : Linie) {
        q.Dodaj(linia);
    }
}

void TWarunekSql::UstawParametry(TZapytanie& q) const {
    for (const auto& parametr : Parametry) {
        const auto& nazwa = parametr.first;
        std::visit(
            [&q, &nazwa](const auto& v) {
                // The monostate alternative stands for SQL NULL and goes to UstawNull. Every other
                // alternative goes to the Ustaw overload for its type.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                    q.UstawNull(nazwa);
                } else {
                    q.Ustaw(nazwa, v);
                }
            },
            parametr.second);
    }
}

std::string WarunekPrzedrostka(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                               const std::string& klucz) {
    const std::string k(kolumna), p = Parametr(nazwa);
    // For klucz "12" the bounds are "12" and "12:"; ":" sorts just after "9", so every digit key
    // starting with 12 lies between them. An empty key uses "0" and ":" as its bounds.
    w.Ustaw(p, klucz.empty() ? std::string("0") : klucz);
    w.Ustaw(p + "DO", klucz + ":");
    return "(" + k + ">=" + p + " AND " + k + "<" + p + "DO)";
}

std::string WarunekPodciagu(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                            const std::string& klucz) {
    const std::string p = Parametr(nazwa);
    w.Ustaw(p, klucz);
    return "(ZawieraKlucz(" + std::string(kolumna) + ", " + p + "))";
}

std::string WarunekPrzedrostkaTekstu(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                                     std::string_view tekst) {
    const std::string p = Parametr(nazwa);
    w.Ustaw(p, std::string(tekst));
    // Comparing the column's first length(parameter) characters with the parameter avoids LIKE, so
    // no character needs escaping.
    return "(substr(" + std::string(kolumna) + ", 1, length(" + p + "))=" + p + ")";
}

std::string WarunekRownosci(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                            TWartosc wartosc) {
    const std::string p = Parametr(nazwa);
    w.Ustaw(p, std::move(wartosc));
    return "(" + std::string(kolumna) + "=" + p + ")";
}

} // namespace kredana
