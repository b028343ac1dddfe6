#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace platforma {

// The one way a window is shown modally. It runs a nested loop of our own, so
// that ZakonczProgram() can end every open modal window at once, and so that a
// test can be handed each window as soon as it is shown and drive it by keys.
// Returns the dialog's result (QDialog::Accepted / Rejected or the form's own).
int PokazModalnie(QDialog* okno);

// Ends every nested loop opened by PokazModalnie (used by ZakonczProgram).
void PrzerwijPetleModalne();

// How many modal windows are open through the service right now.
int IloscOtwartychModalnych();

// Tests: called with every window the service shows, once it is on screen and
// inside its own loop. Several calls queue handlers; each handles one window.
// A window with no handler queued runs normally (a test may drive it from an
// outer handler or a timer).
void OczekujOkna(std::function<void(QDialog*)> obsluga);
void WyczyscOczekiwaneOkna();
int IloscOczekiwanychOkien();

// Tests: called with the window as each queued handler returns, the window
// still in its own loop, so that the test support can close a window whose
// handler failed a check, whichever handler it was. The program sets none.
void UstawPoObsludzeOkna(std::function<void(QDialog*)> poObsludze);

// Tests: names the stretch of the run that queued handlers belong to (the
// test support names the test function, "F", and within one of its data rows
// the function and the row, "F/row"). The queue keeps the name it was filled
// under. Used under another name, it holds handlers for windows of an earlier
// stretch that never opened, and is emptied first, so that none of them
// drives a window of a later one; but a stretch named "A/..." goes on from
// "A" and takes its queue over as it stands (what a function's _data() queued
// is there for its first row). The program sets none.
void UstawZakresOczekiwania(std::function<QByteArray()> zakres);

} // namespace platforma
