#pragma once
#include <QScopeGuard>

#include <functional>

class QDialog;

namespace testy {

// The guard of a modal window that a test drives from its OczekujOkna handler.
// A failed check returns from the handler at once with the window still open,
// and the window's loop would then wait for keys that never come. Made first
// thing in the handler, the guard closes the window as the handler leaves, so
// that the failure shows at once; each function below names when it does so.
// It closes by done(Rejected), so that a window whose ESC steps back (a report
// of two levels) closes all the same.
using TStrazOkna = QScopeGuard<std::function<void()>>;

// Closes the window when a check of the test has failed.
[[nodiscard]] TStrazOkna ZamknijPoBledzie(QDialog* okno);

// Closes the window whatever happened, when it is still open: for steps that
// look a window over and leave its closing to the guard.
[[nodiscard]] TStrazOkna ZamknijNaKoniec(QDialog* okno);

// The steps are to close the window themselves: one still open as the handler
// leaves is closed at once and, when no check failed before, fails the test
// ("the login window stayed open", nazwa being "the login window").
[[nodiscard]] TStrazOkna WymagajZamkniecia(QDialog* okno, const char* nazwa);

} // namespace testy
