/*
 * Builds the text lines of the partial-sale item printout. These are a framed head with the
 * contract number and grant time, the parties and terms block for the two contract types that have
 * one, and the column header, followed by one row per item and a closing rule. The print engine
 * reads inline markers such as [[B]] and [[B0]], so item and status texts pass through
 * NeutralizujZnaczniki before being placed. ParametryWydrukuPrzedmiotow gives the fixed page
 * settings for these lines.
 */
#include "sales/WydrukPrzedmiotowSprzedazy.h"

#include "core/Daty.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

std::string Kreski(int n) {
    // n must not be negative; 129 dashes plus the two border characters make the 131-wide line.
    return std::string(static_cast<std::size_t>(n), '-');
}

} // namespace

std::vector<std::string> NaglowekWydrukuPrzedmiotow(const TUmowa& umowa, const TDanePunktuWydruku& punkt,
                                                    int ClientSide) {
    std::vector<std::string> l;
    l.push_back(" " + Kreski(129));
    l.push_back("|                           [[B]]SPRZEDAŻ CZĘŚCIOWA[[B0]] UMOWY NR: " +
                WyrownajPole(umowa.NumerRokTekst, 45, 0, true) + " ZAWARTA W DNIU: [[B]]" +
                umowa.DataCzasUdzieleniaTekst + "[[B0]] |");
    l.push_back("|" + Kreski(129) + "|");
    // Only KupnoOdkup and Przechowanie print the parties block, each with its own party names;
    // KupnoOdkup also passes its contract variant. Any other type goes straight to the table
    // header.
    if (umowa.TypUmowy == TTypUmowy::KupnoOdkup) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SPRZEDAJĄCY", "KUPUJĄCY", umowa, ClientSide, 127,
                                  true, punkt.Dyrektywy.WariantUmowaSprzedazyIUzytkowania);
    } else if (umowa.TypUmowy == TTypUmowy::Przechowanie) {
        WydrukStronIWarunkowUmowy(l, punkt.LinieNaglowka, "SKŁADAJĄCY", "PRZECHOWAWCA", umowa, ClientSide,
                                  127, true);
    }
    l.push_back(
        "|            [[B]]PRZEDMIOT[[B0]]            |   [[B]]RODZAJ[[B0]]   | [[B]]PRÓBA[[B0]] |   "
        "[[B]]MASA[[B0]]   | [[B]]KW. NABYCIA[[B0]] | [[B]]KW. SPRZED.[[B0]] | [[B]]DATA SPRZ.[[B0]] |  "
        "      [[B]]STATUS[[B0]]        |");
    l.push_back(
        "|---------------------------------+------------+-------+----------+-------------+-------------+-"
        "-----------+----------------------|");
    return l;
}

std::vector<std::string> WydrukPrzedmiotow(const std::vector<std::string>& naglowek,
                                           const std::vector<TPozycjaRejestru>& przedmioty,
                                           std::int32_t ID_SprzedazCzesciowa) {
    std::vector<std::string> l = naglowek;
    for (const TPozycjaRejestru& p : przedmioty) {
        // -1 prints every item; any other id keeps only rows with that id.
        if (ID_SprzedazCzesciowa != -1 && p.ID_SprzedazCzesciowa != ID_SprzedazCzesciowa) {
            continue;
        }
        std::string w =
            "| " + WyrownajPole(NeutralizujZnaczniki(p.Przedmiot), 31, 0) + " | " +
            WyrownajPole(p.RodzajPrzedmiotuTekst, 10, 0) + " | " +
            (p.Proba < 0 ? WyrownajPole(p.ProbaTekst, 5, 3) : WyrownajPole(std::to_string(p.Proba), 5, 1)) +
            " | " + WyrownajPole(p.MasaTekst, 8, 3) + " | " + WyrownajPole(p.KwotaNabyciaTekst, 11, 3) +
            " | " + WyrownajPole(p.KwotaSprzedazyTekst, 11, 3);
        // A negative sale day prints a dash in the date column.
        w += p.DataSprzedazy < 0 ? " |          -" : " | " + DataNaTekst(p.DataSprzedazy);
        w += " | " + WyrownajPole(NeutralizujZnaczniki(p.StatusTekst), 20, 0) + " |";
        l.push_back(std::move(w));
        // With one item asked for, the loop stops after its row, so a repeated id prints once.
        if (ID_SprzedazCzesciowa != -1) {
            break;
        }
    }
    l.push_back(" " + Kreski(129));
    return l;
}

TParametryWydruku ParametryWydrukuPrzedmiotow() {
    TParametryWydruku p;
    p.Title = "Sprzedaz czesciowa";
    p.FontA4 = 7;
    p.FontA5 = 5;
    p.Pitch = 20;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = false;
    return p;
}

} // namespace kredana
