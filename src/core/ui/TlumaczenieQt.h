#pragma once

class QCoreApplication;

namespace kredana {

// Qt's own widgets in Polish, whatever the machine's LANG says; called once
// at start, before any window:
// - the locale they follow is Polish (Poland), so that the date pickers'
//   calendars name the months and days in Polish and start the week on
//   Monday (the process locale is left alone, and nothing the program formats
//   itself, amounts, dates, printouts or sorting, reads this one);
// - their texts (file dialogs, context menus, standard buttons) come from
//   the system's catalogue or, for a copied installation, from a
//   "translations" folder beside the program. False when no catalogue was
//   found: the program then runs with Qt's English texts.
bool UstawPolskiQt(QCoreApplication& aplikacja);

} // namespace kredana
