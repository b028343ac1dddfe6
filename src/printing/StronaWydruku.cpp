/*
 * Lays out document lines on pages for the page printer. Each line is split into styled segments
 * by PodzielNaSegmenty, and each segment is placed at its column from a left edge that centres the
 * widest line. Each page records the placed elements and also the text it reads. UlozStrony
 * handles automatic and marked page breaks, tear lines and footers. DwieKopie puts the whole
 * document twice on a single page.
 */
#include "printing/StronaWydruku.h"

#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>

namespace kredana {

namespace {

bool Zawiera(const std::string& linia, std::string_view znacznik) {
    return linia.find(znacznik) != std::string::npos;
}

std::size_t NajdluzszaLinia(const std::vector<std::string>& linie) {
    std::size_t najdluzsza = 0;
    for (const auto& linia : linie) {
        // Width is counted in characters with all mark-up removed, so markers never widen the
        // block.
        najdluzsza = std::max(najdluzsza, IloscZnakow(UsunWszystkieZnaczniki(linia)));
    }
    return najdluzsza;
}

std::string ZamienWszystkie(std::string tekst, std::string_view co, std::string_view na) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop.
    for (auto i = tekst.find(co); i != std::string::npos; i = tekst.find(co, i + na.size())) {
        tekst.replace(i, co.size(), na);
    }
    return tekst;
}

// A line's segments drawn from x = lewo; returns what the line reads.
std::string RysujLinie(TStronaWydruku& strona, const std::vector<TSegmentLinii>& segmenty, int lewo, int y,
                       int szerokoscZnaku) {
    std::string tekst;
    for (const auto& s : segmenty) {
        // A segment that is both bold and underlined is placed 4 units above the line's y.
        const bool obaStyle = s.Pogrubienie && s.Podkreslenie;
        strona.Elementy.push_back({lewo + static_cast<int>(s.Kolumna) * szerokoscZnaku, obaStyle ? y - 4 : y,
                                   s.Tekst, s.Pogrubienie, s.Podkreslenie});
        tekst += s.Tekst;
    }
    return tekst;
}

std::vector<TStronaWydruku> DwieKopie(const std::vector<std::string>& linie, const TMetrykaStrony& m) {
    const int cw = std::max(1, m.SzerokoscZnaku);
    const int ch = std::max(1, m.WysokoscZnaku);
    // The block is capped at half the page width, and each copy is centred in its half. For
    // example, a width of 4000, a longest line of 50 and cw 30 give blok 1500, lewoA 250 and lewoB
    // 2250.
    const long long blok =
        std::min<long long>(static_cast<long long>(NajdluzszaLinia(linie)) * cw, m.SzerokoscStrony / 2);
    const int lewoA = m.SzerokoscStrony / 4 - static_cast<int>(blok / 2);
    const int lewoB = m.SzerokoscStrony / 2 + lewoA;

    // Two-up mode never breaks pages: every line goes on the one page, however many there are.
    std::vector<TStronaWydruku> strony(1);
    TStronaWydruku& strona = strony.front();
    bool oryginalZamieniony = false;
    int wiersz = 0;
    for (const auto& linia : linie) {
        ++wiersz;
        const int y = wiersz * ch;
        auto segmenty = PodzielNaSegmenty(linia);
        strona.Tekst.push_back(RysujLinie(strona, segmenty, lewoA, y, cw));
        for (auto& s : segmenty) {
            // The right copy is drawn from a second use of the same segments after the left copy
            // is already drawn. Only the first bold, non-underlined segment containing "ORYGINAŁ"
            // is changed. " KOPIA  " has the same number of characters, so the columns stay
            // aligned.
            if (!oryginalZamieniony && s.Pogrubienie && !s.Podkreslenie &&
                std::string(Przytnij(s.Tekst)).find("ORYGINAŁ") != std::string::npos) {
                s.Tekst = ZamienWszystkie(s.Tekst, "ORYGINAŁ", " KOPIA  ");
                oryginalZamieniony = true;
            }
        }
        RysujLinie(strona, segmenty, lewoB, y, cw);
    }
    // The divider is a "|" at mid-page on every third line, and their count comes from the page
    // height.
    const int kreski = m.WysokoscStrony / std::max(1, m.WysokoscKreski) / 3;
    for (int k = 0; k < kreski; ++k) {
        strona.Elementy.push_back({m.SzerokoscStrony / 2, 2 * ch + k * 3 * ch, "|", false, false});
    }
    return strony;
}

} // namespace

std::vector<TStronaWydruku> UlozStrony(const std::vector<std::string>& linie, const TMetrykaStrony& m,
                                       bool dwieNaStronie, bool numeryStron) {
    if (dwieNaStronie) {
        return DwieKopie(linie, m);
    }
    const int cw = std::max(1, m.SzerokoscZnaku);
    const int ch = std::max(1, m.WysokoscZnaku);
    const long long blok =
        std::min<long long>(static_cast<long long>(NajdluzszaLinia(linie)) * cw, m.SzerokoscStrony);
    // This centres the block on the page. For example, a width of 4000 and blok 1500 give lewo
    // 1250.
    const int lewo = m.SzerokoscStrony / 2 - static_cast<int>(blok / 2);
    // A font too large for the page still gives one line per page.
    const int naStronie = std::max(1, m.WysokoscStrony / ch - 4);

    std::vector<TStronaWydruku> strony(1);
    // Rows start at 2, so the first line of each page sits at y = 3 * ch.
    int wiersz = 2;
    int licznik = 0;
    bool nowaStronaByla = false;
    auto nowaStrona = [&] {
        // No new page is added while the current one has no text yet, so a break at the start
        // leaves no blank page.
        if (!strony.back().Tekst.empty()) {
            strony.emplace_back();
        }
        wiersz = 2;
        licznik = 0;
    };
    for (const auto& linia : linie) {
        // The automatic break comes after every naStronie counted lines since the last page start.
        if (licznik > 0 && licznik % naStronie == 0) {
            nowaStrona();
        }
        // Without numbering, later markers fall through and are laid out like ordinary lines.
        if (Zawiera(linia, kZnacznikNowaStrona) && (numeryStron || !nowaStronaByla)) {
            nowaStronaByla = true;
            nowaStrona();
            // Without numbering the marker line counts as the first line of
            // the new page; with it the new page is a full one.
            licznik = numeryStron ? 0 : 1;
            continue;
        }
        ++wiersz;
        ++licznik;
        const int y = wiersz * ch;
        TStronaWydruku& strona = strony.back();
        if (Zawiera(linia, kZnacznikPauza)) {
            // The tear line is a row of "-" spaced three character widths apart. Its text reads "-
            // -  -".
            const int myslniki = m.SzerokoscStrony / std::max(1, m.SzerokoscMyslnika) / 3;
            std::string tekst;
            for (int k = 0; k < myslniki; ++k) {
                strona.Elementy.push_back({2 * cw + k * 3 * cw, y, "-", false, false});
                tekst += k == 0 ? "-" : "  -";
            }
            strona.Tekst.push_back(tekst);
            continue;
        }
        strona.Tekst.push_back(RysujLinie(strona, PodzielNaSegmenty(linia), lewo, y, cw));
    }
    if (numeryStron) {
        // Footers are added only after the layout, since each one needs the final page count.
        const std::size_t razem = strony.size();
        for (std::size_t i = 0; i < razem; ++i) {
            const std::string stopka = "Strona " + std::to_string(i + 1) + " / " + std::to_string(razem);
            // Width is estimated from the byte count of the footer times cw, then centred one line
            // above the page bottom.
            const int szerokosc = static_cast<int>(stopka.size()) * cw;
            strony[i].Elementy.push_back(
                {m.SzerokoscStrony / 2 - szerokosc / 2, m.WysokoscStrony - ch, stopka, false, false});
            strony[i].Tekst.push_back(stopka);
        }
    }
    return strony;
}

} // namespace kredana
