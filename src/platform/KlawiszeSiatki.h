#pragma once

class QKeyEvent;

namespace platforma {

// The keys a form's list grid leaves alone: Left and Right, and Up or Down
// with Ctrl. True when the grid must not get the key.
bool KlawiszPomijanyWSiatce(const QKeyEvent* klawisz);

} // namespace platforma
