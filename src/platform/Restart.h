#pragma once
#include <QStringList>

namespace platforma {

class TJedynaInstancja;

// Starts a new instance of the program after a log-out. The running
// instance's socket is closed first, so the new one cannot hand over to the
// old one and end. False when the new process could not be started.
bool UruchomNowaInstancje(TJedynaInstancja& instancja);

} // namespace platforma
