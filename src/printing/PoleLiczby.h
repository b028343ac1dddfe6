#pragma once
#include <string>
#include <string_view>

namespace kredana {

// An amount or a count right-aligned in a field of Width characters. Unlike
// a name, a number is never cut: one longer than its field is printed whole
// and the line grows, since a number that lost its leftmost digits would read
// as a different, smaller number. Bold wraps the text only.
std::string WyrownajLiczbe(std::string_view Text, int Width, bool Bold = false);

} // namespace kredana
