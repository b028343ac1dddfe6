#pragma once
#include <functional>
#include <memory>

class QWidget;

namespace platforma {
class TJedynaInstancja;
}

namespace kredana {

class TBaza;

// Creates the main window on the program's one database connection; the
// instance guard is handed over for the log-out restart.
using TFabrykaOknaGlownego =
    std::function<std::unique_ptr<QWidget>(TBaza& baza, platforma::TJedynaInstancja& instancja)>;

// The entry routine: single instance, the SQLite check, the workstation file,
// the login question, then the main window and the event loop until it closes.
int Start(int argc, char** argv, const TFabrykaOknaGlownego& utworzOknoGlowne);

// Restores a window from the taskbar and brings it to the front.
bool PrzywrocOkno(QWidget* okno);

} // namespace kredana
