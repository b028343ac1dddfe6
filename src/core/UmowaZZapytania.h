#pragma once
#include <array>
#include <string_view>

namespace kredana {

class TZapytanie;
struct TUmowa;
struct TDyrektywyPunktu;

// Reads contract rows of one statement that holds the contract query's
// columns (KolumnyUmowy, under those names). A list reads many rows: the
// columns are looked up by name once, on the first row read, and every row is
// then read by column number.
class TCzytnikUmowy {
public:
    explicit TCzytnikUmowy(const TZapytanie& zapytanie) : q_(zapytanie) {}

    // The current row's stored values, every text made from them left empty
    // (as WczytajWartosciUmowyZZapytania); false, with an empty record, when
    // the query stands on no row.
    bool Wczytaj(TUmowa& umowa) const;
    // The same, then the texts made as WczytajUmoweZZapytania makes them.
    void Wczytaj(TUmowa& umowa, bool pokazujGodzine, int dzis, const TDyrektywyPunktu& dyrektywy) const;

    static constexpr std::size_t kIloscKolumn = 66;

private:
    void Znajdz() const;

    const TZapytanie& q_;
    mutable std::array<int, kIloscKolumn> numery_{};
    mutable bool znalezione_ = false;
};

} // namespace kredana
