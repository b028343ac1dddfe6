#pragma once
#include <string>
#include <string_view>

namespace kredana {

// A number or an amount in a print-out field of Width characters, aligned as
// WyrownajPole does. A text longer than its field is printed whole (the line
// grows) rather than losing digits: a cut total would be a wrong total.
std::string WyrownajLiczbe(std::string_view Text, int Width, int Align, bool Bold = false);

} // namespace kredana
