#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TZapytanie;

// Opens the one row of an event with the columns a document prints, from
// zrodlo (the view of the contracts' events, or the table itself for rows of
// no contract). No such row throws TNiepowodzenie without a message of its
// own: the document cannot be made and the program ends.
void OtworzWierszZdarzenia(TZapytanie& q, std::string_view zrodlo,
                           std::initializer_list<std::string_view> kolumny, std::int32_t ID_Zdarzenia);

// The row's cashier name in plain text (stored scrambled); empty when blank.
std::string KasjerWiersza(TZapytanie& q);

// The lines of a typed multi-line text (a description or a reason) as the
// 80-column pieces split them, each made safe against mark-up; split first,
// as the line breaks themselves do not survive that.
std::vector<std::string> LinieTekstuWpisanego(std::string_view tekst, bool doCzterech);

} // namespace kredana
