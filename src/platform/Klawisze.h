#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>

namespace platforma {

// The keys named at the start of a caption: "[F2] Zapis" -> F2,
// "[CTRL + F3] Wydruk" -> Ctrl+F3, "[ENTER] Wybierz" -> Return and Enter,
// "[<-]" -> Left. An empty list when the caption names no key.
QList<QKeySequence> KlawiszeZOpisu(const QString& opis);

} // namespace platforma
