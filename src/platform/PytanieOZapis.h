#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace platforma {

// A window closing with changes not saved asks pytanie (Tak / Nie / Anuluj):
// Anuluj keeps it open, Tak saves first and a failed save keeps it open too;
// any other answer closes without saving. True when the window may close.
bool ZapiszPrzedZamknieciem(QWidget* okno, const QString& pytanie, const std::function<bool()>& zapisz);

} // namespace platforma
