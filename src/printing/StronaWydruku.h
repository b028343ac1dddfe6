#pragma once
#include "platform/system/UrzadzeniaDruku.h"

#include <string>
#include <vector>

namespace kredana {

// A page is the platform's: the texts placed on it and what it reads.
using platforma::TElementStrony;
using platforma::TMetrykaStrony;
using platforma::TStronaWydruku;

// How the lines are put on pages (a pure function of the lines and the
// sizes; a page reads its lines with a tear line as dashes, in two-up mode one
// copy of the lines): one centred column with automatic breaks, "[[NEWPAGE]]" and
// "[[PAUSE]]", optionally footed "Strona n / m"; or, with dwieNaStronie, the
// whole document twice side by side on one page, the right copy marked
// " KOPIA  " in place of "ORYGINAŁ". Every "[[NEWPAGE]]" under page numbering
// starts a new page with its own footer; without it only the first one breaks.
std::vector<TStronaWydruku> UlozStrony(const std::vector<std::string>& linie, const TMetrykaStrony& metryka,
                                       bool dwieNaStronie, bool numeryStron);

} // namespace kredana
