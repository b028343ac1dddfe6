#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The schema version this program writes and works on, as a number and as the
// text stored in MAINSQLSETTINGS.SET2 (the number with a point).
inline constexpr int kWersjaBazyDanych = 208;
inline constexpr std::string_view kWersjaBazyDanychTekst = "2.08";
// The oldest stored version that the upgrade still knows.
inline constexpr int kNajstarszaWersjaBazyDanych = 200;

struct TKolumnaSchematu {
    std::string_view Nazwa;
    std::string_view Deklaracja;
};

struct TTabelaSchematu {
    std::string_view Nazwa;
    std::vector<TKolumnaSchematu> Kolumny;
    // A table constraint written as the last line, or empty.
    std::string_view Ograniczenie;
    // Each a whole "CREATE ... INDEX" statement, in order of creation.
    std::vector<std::string_view> Indeksy;
};

inline constexpr std::string_view kWidokZdarzeniaUmowy = "ZdarzeniaUmowy";

// The 17 tables of "Kredana.dpl" in the order a new database creates them.
const std::vector<TTabelaSchematu>& TabeleSchematu();
// The table of that name; throws std::out_of_range for an unknown name.
const TTabelaSchematu& TabelaSchematu(std::string_view nazwa);

// "CREATE TABLE" statement of a table, one line per column.
std::vector<std::string> LinieTworzeniaTabeli(const TTabelaSchematu& tabela);
// "CREATE VIEW ZdarzeniaUmowy" statement, line by line.
std::vector<std::string> LinieWidokuZdarzeniaUmowy();

} // namespace kredana
