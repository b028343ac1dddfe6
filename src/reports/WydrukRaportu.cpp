/*
 * Helpers shared by report printing: the print settings every report uses, a print title stripped
 * of control characters and "/", and the block that prints a contract's description under its row.
 * Both DodajOpisUmowy overloads feed one template; the array overload first turns its four strings
 * into pointers.
 */
#include "reports/WydrukRaportu.h"

#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

#include <utility>

namespace kredana {

TParametryWydruku ParametryWydrukuRaportu(std::string_view tytul, const TCzcionkiRaportu& czcionki) {
    TParametryWydruku p;
    p.Title = std::string(tytul);
    p.FontA4 = czcionki.FontA4;
    p.FontA5 = czcionki.FontA5;
    p.Pitch = czcionki.Pitch;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = true;
    return p;
}

std::string TytulWydrukuZTekstu(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        // Read as unsigned, so bytes of 0x80 and above compare by value. Multi-byte UTF-8
        // sequences other than the C1 pairs pass byte by byte.
        const auto c = static_cast<unsigned char>(tekst[i]);
        if (c < 0x20 || c == 0x7F || c == '/') {
            continue;
        }
        // The C1 controls, U+0080 to U+009F, as UTF-8.
        if (c == 0xC2 && i + 1 < tekst.size()) {
            const auto d = static_cast<unsigned char>(tekst[i + 1]);
            if (d >= 0x80 && d <= 0x9F) {
                // Both bytes are dropped: "A\xC2\x85B" gives "AB". A 0xC2 at the end, or before
                // any other byte, is kept.
                ++i;
                continue;
            }
        }
        wynik += static_cast<char>(c);
    }
    return wynik;
}

namespace {

template <typename L> void DodajOpis(L& linie, const TOpisUmowyWydruku& opis, const std::string& regula) {
    // Fourteen spaces and "| ": sixteen characters before each description line.
    static const std::string kWciecie = std::string(14, ' ') + "| ";
    bool jest = false;
    for (const std::string* l : opis) {
        // A line that Przytnij leaves empty is blank; with all four blank, not even the rule is
        // added.
        jest = jest || !Przytnij(*l).empty();
    }
    if (!jest) {
        return;
    }
    linie.push_back(regula);
    linie.push_back(kWciecie + "[[U]]OPIS:[[U0]]");
    for (const std::string* l : opis) {
        if (!Przytnij(*l).empty()) {
            std::string linia;
            linia.reserve(kWciecie.size() + l->size());
            linia += kWciecie;
            DopiszNeutralizowane(linia, *l);
            linie.push_back(std::move(linia));
        }
    }
}

} // namespace

void DodajOpisUmowy(std::vector<std::string>& linie, const TOpisUmowyWydruku& opis,
                    const std::string& regula) {
    DodajOpis(linie, opis, regula);
}

void DodajOpisUmowy(std::vector<std::string>& linie, const std::array<std::string, 4>& opis,
                    const std::string& regula) {
    // The pointers point into opis and are used only during this call.
    DodajOpis(linie, {&opis[0], &opis[1], &opis[2], &opis[3]}, regula);
}

} // namespace kredana
