#pragma once

class QCoreApplication;

namespace kredana {

// Qt's own Polish texts (file dialogs, context menus, standard buttons), from
// the system's catalogue or, for a copied installation, from a "translations"
// folder beside the program. False when no catalogue was found: the program
// then runs with Qt's English texts.
bool WczytajTlumaczenieQt(QCoreApplication& aplikacja);

} // namespace kredana
