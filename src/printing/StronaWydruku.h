#pragma once
#include <string>
#include <vector>

namespace kredana {

// The sizes the page layout needs, in the pixels of the page being drawn.
struct TMetrykaStrony {
    int SzerokoscStrony = 0;
    int WysokoscStrony = 0;
    int SzerokoscZnaku = 1;    // width of "A"
    int WysokoscZnaku = 1;     // height of "A"
    int SzerokoscMyslnika = 1; // width of "-"
    int WysokoscKreski = 1;    // height of "|"
};

// One text drawn on a page; Y is the top of the character cell.
struct TElementStrony {
    int X = 0;
    int Y = 0;
    std::string Tekst;
    bool Pogrubienie = false;
    bool Podkreslenie = false;
};

struct TStronaWydruku {
    std::vector<TElementStrony> Elementy;
    // What the page reads: each drawn line without mark-up (a tear line as
    // dashes), the footer last; in two-up mode one copy of the lines.
    std::vector<std::string> Tekst;
};

// How the lines are put on pages (a pure function of the lines and the
// sizes): one centred column with automatic breaks, "[[NEWPAGE]]" and
// "[[PAUSE]]", optionally footed "Strona n / m"; or, with dwieNaStronie, the
// whole document twice side by side on one page, the right copy marked
// " KOPIA  " in place of "ORYGINAŁ". Every "[[NEWPAGE]]" under page numbering
// starts a new page with its own footer; without it only the first one breaks.
std::vector<TStronaWydruku> UlozStrony(const std::vector<std::string>& linie, const TMetrykaStrony& metryka,
                                       bool dwieNaStronie, bool numeryStron);

} // namespace kredana
