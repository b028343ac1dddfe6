#pragma once
#include "contracts/UsuniecieZdarzen.h"

#include <functional>

class QWidget;

namespace kredana {

// The deletions' questions and messages as the program's boxes owned by
// okno, the reason as the reason window, and the status-bar count refresh
// of the caller (may be empty).
TRozmowaUsuwania RozmowaUsuwania(QWidget* okno, std::function<bool()> odswiezIloscUmow);

} // namespace kredana
