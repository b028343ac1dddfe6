/*
 * Closes the single-instance object, then starts the program's own file detached and without
 * arguments; returns whether it started.
 */
#include "platform/Restart.h"

#include "platform/JedynaInstancja.h"
#include "platform/system/FolderProgramu.h"

#include <QProcess>

namespace platforma {

bool UruchomNowaInstancje(TJedynaInstancja& instancja) {
    instancja.Zamknij();
    const QString program = QString::fromStdString(PlikProgramu().string());
    return QProcess::startDetached(program, {});
}

} // namespace platforma
