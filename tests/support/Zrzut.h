#pragma once
#include <QString>

class QWidget;

namespace testy {

// Saves a picture of a window into the folder named by KREDANA_ZRZUTY (when it
// is set), so that a developer can look at what a cashier would see.
void ZapiszZrzut(QWidget* okno, const QString& nazwa);

} // namespace testy
