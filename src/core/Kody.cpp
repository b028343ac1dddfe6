/*
 * Gives the display texts and row colours of the stored enumerations, and the column and list
 * conversions that do not follow the ordinal + 1 rule. Texts come from tables indexed by a
 * member's ordinal through Nazwa. The item status, the cash direction and the two-valued or letter
 * codes use switches or explicit arithmetic instead.
 */
#include "core/Kody.h"

#include "core/Teksty.h"

#include <array>

namespace kredana {

namespace {

// The text of a member from a table in member order; empty outside it.
template <typename E, std::size_t N>
std::string Nazwa(const std::array<std::string_view, N>& teksty, E wartosc) {
    // The table must hold exactly one text per member before Nieznany, so adding a member without
    // its text stops the build.
    static_assert(N == static_cast<std::size_t>(E::Nieznany));
    auto o = static_cast<std::size_t>(wartosc);
    // Nieznany, whose ordinal equals N, and anything beyond it give the empty text.
    return o < N ? std::string(teksty[o]) : std::string();
}

} // namespace

std::string RodzajPrzedmiotuNazwa(TRodzajPrzedmiotu r) {
    static constexpr std::array<std::string_view, 9> kTeksty = {
        "Złoto", "Srebro", "Inny metal", "Telefon", "Laptop", "RTV", "AGD", "Narzędzia", "Inne"};
    return Nazwa(kTeksty, r);
}

std::string TypUmowyNazwa(TTypUmowy t) {
    static constexpr std::array<std::string_view, 2> kTeksty = {"Kupno-Odkup", "Przechowanie"};
    return Nazwa(kTeksty, t);
}

std::string StatusPrzedmiotuNazwa(TStatusPrzedmiotu s, std::string_view statusOpis, std::int64_t idFaktury) {
    switch (s) {
    case TStatusPrzedmiotu::InnyOtwarty: {
        // The free description is shown behind the "Otwarty: " label only when it is not blank
        // after trimming.
        auto opis = Przytnij(statusOpis);
        return opis.empty() ? std::string() : "Otwarty: " + std::string(opis);
    }
    case TStatusPrzedmiotu::SprzedazVATMarza:
        if (idFaktury == 0) {
            return "Sprzedaż VAT-Marża";
        }
        return idFaktury > 0 ? "Faktura VAT-Marża" : "";
    default:
        break;
    }
    // The two empty entries stand for InnyOtwarty and SprzedazVATMarza, whose texts the switch has
    // already returned; they keep the later entries aligned with their ordinals.
    static constexpr std::array<std::string_view, 11> kTeksty = {
        "Sejf", "Wystawa", "Aukcja",     "Aukcja, Wystawa", "Jako sprzedany", "Złom",
        "",     "",        "Konfiskata", "Przewłaszczony",  "Strata"};
    return Nazwa(kTeksty, s);
}

std::uint32_t KolorStatusuPrzedmiotu(TStatusPrzedmiotu s) {
    // 0xRRGGBB. The system's own colour values hold the bytes the other way
    // round (blue highest): orange $0080FF is 0xFF8000 here, blue $FF0000 is
    // 0x0000FF, olive $008080 is 0x808000, red $0000FF is 0xFF0000.
    static constexpr std::array<std::uint32_t, 11> kKolory = {
        0x008000, // Sejf: green
        0xFF00FF, // Wystawa: fuchsia
        0xFF8000, // Aukcja: orange
        0x000000, // AukcjaWystawa: black
        0x0000FF, // OznaczonyJakoSprzedany: blue
        0x808080, // Zlom: grey
        0x808000, // InnyOtwarty: olive
        0x000000, // SprzedazVATMarza: black
        0xFF0000, // Konfiskata: red
        0x000000, // PrzewlaszczenieZamkniete: black
        0xFF0000, // Strata: red
    };
    auto o = static_cast<std::size_t>(s);
    // Nieznany has ordinal 11, one past the table, and so gets black.
    return o < kKolory.size() ? kKolory[o] : 0x000000;
}

TRodzajZdarzenia KPKWRodzajZdarzenia(TKPKW k) {
    // The ordinals differ (KP is 0 here but 20 among the event kinds), so the mapping goes by name
    // and not by number.
    switch (k) {
    case TKPKW::KP:
        return TRodzajZdarzenia::KP;
    case TKPKW::KW:
        return TRodzajZdarzenia::KW;
    default:
        return TRodzajZdarzenia::Nieznany;
    }
}

std::string SposobPlatnosciNazwa(TSposobPlatnosci s) {
    static constexpr std::array<std::string_view, 2> kTeksty = {"Gotówka", "Przelew"};
    return Nazwa(kTeksty, s);
}

std::string JednostkaNazwa(TJednostka j) {
    static constexpr std::array<std::string_view, 2> kTeksty = {"g", "szt."};
    return Nazwa(kTeksty, j);
}

std::string OprocentowaniePodobnaUmowaNazwa(TOprocentowaniePodobnaUmowa o) {
    static constexpr std::array<std::string_view, 4> kTeksty = {"Z poprzed. umowy", "Z ust. lub klienta",
                                                                "Najniższe", "Najwyższe"};
    return Nazwa(kTeksty, o);
}

std::string DataDomyslnaNazwa(TDataDomyslna d) {
    static constexpr std::array<std::string_view, 4> kTeksty = {"1 dzień", "1 tydzień", "2 tygodnie",
                                                                "1 MIESIĄC"};
    return Nazwa(kTeksty, d);
}

int SymbolRodzajDoBazy(TSymbolRodzaj s) {
    // Stored as the ordinal itself, with no "not set" code: Brak is 0, and any other code read
    // back (3, for example) is Brak again.
    return s == TSymbolRodzaj::PrzedNumerem ? 1 : (s == TSymbolRodzaj::PoNumerze ? 2 : 0);
}

TSymbolRodzaj SymbolRodzajZBazy(long long kod) {
    return kod == 1 ? TSymbolRodzaj::PrzedNumerem
                    : (kod == 2 ? TSymbolRodzaj::PoNumerze : TSymbolRodzaj::Brak);
}

int WydrukDanychKlientaDoBazy(bool poPrawej) {
    // Left is stored as 1, never 0; when read back, every code except 2, including 0, means left.
    return poPrawej ? 2 : 1;
}

bool WydrukDanychKlientaZBazy(long long kod) {
    return kod == 2;
}

char LiteraVATZListy(int indeks) {
    // 'A' + 1 is 'B' and 'A' + 6 is 'G'; index 0 and anything out of range give 'A'.
    return indeks >= 1 && indeks <= 6 ? static_cast<char>('A' + indeks) : 'A';
}

int LiteraVATNaListe(char litera) {
    // The inverse: 'D' gives 3, which LiteraVATZListy turns back into 'D'.
    return litera >= 'B' && litera <= 'G' ? litera - 'A' : 0;
}

} // namespace kredana
