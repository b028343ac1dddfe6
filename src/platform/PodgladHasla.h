#pragma once
#include <Qt>

class QLineEdit;

namespace platforma {

// Shows the typed text of a password edit (Normal echo) or masks it again,
// the cursor staying where it was.
void PokazHaslo(QLineEdit* pole, bool widoczne);

// While the key is held down in the password edit, what has been typed is
// shown; releasing the key, or leaving the edit, masks it again, the cursor
// staying where it was. The repeats of a held key (under X11 a release and a
// press for each) change nothing. The edit keeps the key for itself: a window
// action bound to the same key does not run while the edit has the focus.
void PodgladHaslaPodKlawiszem(QLineEdit* pole, Qt::Key klawisz = Qt::Key_F1);

} // namespace platforma
