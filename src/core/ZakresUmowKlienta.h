#pragma once
#include <cstdint>

namespace kredana {

// Which of a client's contracts the contract list shows; Brak (one past the
// last) means that nothing was chosen.
enum class TZakresUmowKlienta : std::uint8_t { Wszystkie = 0, Otwarte = 1, Zamkniete = 2, Brak = 3 };

} // namespace kredana
