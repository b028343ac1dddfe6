/*
 * Composes the printable KP or KW slip report as text lines that carry the print engine's bold
 * marks, and the print settings that go with it. RaportKPKW takes the slips and total already
 * loaded in TSzczegolyKPKW and writes, in order, the title, the day or range, the cashier, the
 * point's non-blank header lines, the slip table, the total and the printer's name.
 * ParametryRaportuKPKW varies only the title by kind.
 */
#include "cash/RaportKPKW.h"

#include "cash/SlipyKPKW.h"
#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

std::vector<std::string> RaportKPKW(const TSzczegolyKPKW& dane, TKPKW rodzaj, int Od, int Do,
                                    std::int32_t filtr, const std::vector<std::string>& linieNaglowka) {
    std::vector<std::string> r;
    const bool dzien = Od == Do;
    // The same indent prefixes the title and the cashier line; a one-day report uses the shorter
    // one.
    const std::string odstep = dzien ? ">>  " : ">>    ";
    const std::string tytul = rodzaj == TKPKW::KW ? "WYJŚCIA Z KASY KW" : "WEJŚCIA DO KASY KP";
    r.push_back(odstep + "RAPORT: [[B]]" + tytul + "[[B0]] <<");
    r.push_back(dzien ? ">>  W DNIU: [[B]]" + DataNaTekst(Od) + "[[B0]]"
                      : ">>  W DNIACH: [[B]]" + DataNaTekst(Od) + "  -  " + DataNaTekst(Do) + "[[B0]]");
    std::string kasjer;
    // The two special filter ids print fixed labels; any other id prints the loaded cashier name,
    // and a blank name leaves the bare KASJER: label.
    if (filtr == kKasjerUsuniety) {
        kasjer = "USUNIĘCI KASJERZY";
    } else if (filtr == kKasjerSystem) {
        kasjer = "SYSTEM";
    } else {
        kasjer = NeutralizujZnaczniki(Przytnij(dane.NazwaKasjera));
    }
    r.push_back(kasjer.empty() ? odstep + "KASJER:" : odstep + "KASJER: [[B]]" + kasjer + "[[B0]]");
    r.emplace_back();
    bool naglowek = false;
    for (const std::string& l : linieNaglowka) {
        // Header lines are stripped of print marks and trimmed, blank ones are dropped, and the
        // empty separator follows only when at least one line was kept.
        const std::string bez = UsunZnacznikiWydruku(l);
        const std::string_view t = Przytnij(bez);
        if (!t.empty()) {
            r.push_back(">>  " + std::string(t));
            naglowek = true;
        }
    }
    if (naglowek) {
        r.emplace_back();
    }
    // A space and 99 dashes, matching the 101-column width of the table rows.
    const std::string kreska = " " + std::string(99, '-');
    r.push_back(kreska);
    r.push_back("|  LP  |    DATA    |     NUMER      |        KOMENTARZ        |        KASJER        |    "
                "KWOTA    |");
    // The rule under the heading appears only when there are slips, so an empty report goes from
    // heading straight to the total's rule.
    if (!dane.Slipy.empty()) {
        r.push_back("|------+------------+----------------+-------------------------+----------------------+-"
                    "------------|");
    }
    for (const TZdarzenieKPKW& z : dane.Slipy) {
        // Fixed cells: Lp 4 and number 14 right-aligned, comment 23 and cashier 20 left-aligned,
        // value 11 right-aligned; comment and cashier are neutralized so stored text cannot add
        // print marks.
        r.push_back("| " + WyrownajPole(z.Lp, 4, kDoPrawej) + " | " + z.DataTekst + " | " +
                    WyrownajPole(z.NumerTekst, 14, kDoPrawej) + " | " +
                    WyrownajPole(NeutralizujZnaczniki(z.Komentarz), 23, kDoLewej) + " | " +
                    WyrownajPole(NeutralizujZnaczniki(z.Kasjer), 20, kDoLewej) + " | " +
                    WyrownajPole(z.WartoscTekst, 11, kDoPrawej) + " |");
    }
    r.push_back("|-------------------------------------------------------------------------------------+-----"
                "--------|");
    // The 79 spaces carry the bold RAZEM label over to the value column.
    r.push_back("| [[B]]RAZEM[[B0]]" + std::string(79, ' ') + "| " +
                WyrownajPole(FormatujKwote(dane.Suma), 11, kDoPrawej, true) + " |");
    // The printed-by rule and line appear only when the printing user's trimmed name is not blank.
    const std::string drukujacy(Przytnij(dane.NazwaDrukujacego));
    if (!drukujacy.empty()) {
        r.push_back("|---------------------------------------------------------------------------------------"
                    "------------|");
        r.push_back("| " +
                    WyrownajPole(NeutralizujZnaczniki("Raport wydrukował: " + drukujacy), 97, kDoLewej) +
                    " |");
    }
    r.push_back(kreska);
    return r;
}

TParametryWydruku ParametryRaportuKPKW(TKPKW rodzaj) {
    TParametryWydruku p;
    p.Title = rodzaj == TKPKW::KW ? "Raport KW" : "Raport KP";
    p.FontA4 = 8;
    p.FontA5 = 6;
    p.Pitch = 15;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = true;
    return p;
}

} // namespace kredana
