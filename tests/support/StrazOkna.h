#pragma once
#include <QScopeGuard>

#include <functional>

class QDialog;

namespace testy {

// A failed check returns from the OczekujOkna handler of a modal window at
// once, with the window still open, and the window's loop would then wait for
// keys that never come. Set up once by each test main (PrzygotujAplikacje):
// every window whose handler returns after a failed check of the test is
// closed as soon as it is back in its own loop, so that the failure shows at
// once, with no line of the handler's own to forget.
void ZamykajOknaPoBledzie();

// Also set up once by each test main: no handler queued in one test function
// (or data row) and left over, its window never opened because a check failed
// first or the test went another way, is there for the next one, neither
// counted (IloscOczekiwanychOkien) nor handed a window. Handlers queued in a
// function's _data() are there for its first row; those queued in
// initTestCase() or cleanupTestCase() only for windows opened there.
void OprozniajKolejkePoFunkcjiTestu();

// The guards below are made first thing in a handler for what the handler's
// steps leave behind; each function names when it closes the window. They
// close by done(Rejected), as the closing after a failed check does, so that a
// window whose ESC steps back (a report of two levels) closes all the same.
using TStrazOkna = QScopeGuard<std::function<void()>>;

// Closes the window whatever happened, when it is still open: for steps that
// look a window over and leave its closing to the guard.
[[nodiscard]] TStrazOkna ZamknijNaKoniec(QDialog* okno);

// The steps are to close the window themselves: one still open as the handler
// leaves is closed at once and, when no check failed before, fails the test
// ("the login window stayed open", nazwa being "the login window").
[[nodiscard]] TStrazOkna WymagajZamkniecia(QDialog* okno, const char* nazwa);

} // namespace testy
