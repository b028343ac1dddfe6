#pragma once
#include <functional>

class QEvent;
class QKeyEvent;

namespace kredana {

class TMyComboBox;

// The keys a closed drop-down list of a form window shares. Up and Down step
// the entry (stopping at the ends) or, when Ctrl is held exactly as the
// przewijanieBezCTRL setting says, leave the list: przejdz is called with
// true for Up. Home and PageUp go to the first entry, End and PageDown to the
// last. True when the key was one of these; any other key is the window's.
bool KlawiszKrokuListy(TMyComboBox* lista, const QKeyEvent* klawisz, bool przewijanieBezCTRL,
                       const std::function<void(bool wGore)>& przejdz);

// A wheel step while the list has the focus and is closed moves its entry
// (TMyComboBox::KrokKolka) and is taken; true then. Any other event: false.
bool KolkoListy(TMyComboBox* lista, QEvent* zdarzenie);

} // namespace kredana
