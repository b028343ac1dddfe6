#pragma once
#include <initializer_list>
#include <string>

namespace testy {

// Bytes written as numbers, as printer protocols list them.
inline std::string B(std::initializer_list<int> bajty) {
    std::string s;
    for (int b : bajty) {
        s += static_cast<char>(b);
    }
    return s;
}

} // namespace testy
