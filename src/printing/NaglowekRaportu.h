#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The first lines of a report's print-out, appended to linie: the title and
// the day (od == doDnia) or the period, an empty line, then the point's
// header lines. tytul is the report's title as printed (in capitals).
void DodajNaglowekRaportu(std::vector<std::string>& linie, std::string_view tytul, int od, int doDnia,
                          const std::vector<std::string>& liniePunktu);

// The title and day lines alone, for a report that composes the rest itself.
void DodajTytulRaportu(std::vector<std::string>& linie, std::string_view tytul, int od, int doDnia);

// The point's header lines as ">>  " + the line without mark-up, blank ones
// left out; when the point gave any lines at all, an empty line after them.
void DodajLiniePunktu(std::vector<std::string>& linie, const std::vector<std::string>& liniePunktu);

// The last lines of a print-out: an empty line and who printed it, when the
// name is not blank; nothing otherwise.
void DodajStopkeRaportu(std::vector<std::string>& linie, std::string_view drukujacy);

} // namespace kredana
