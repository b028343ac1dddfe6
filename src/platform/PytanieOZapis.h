#pragma once
#include "platform/Komunikaty.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace platforma {

// The one question every editing window asks when it closes with changes.
inline constexpr const char* kPytanieZapisacZmiany = "Czy zapisać zmiany ?";

// A window closing with changes not saved asks pytanie (Tak / Nie / Anuluj):
// Anuluj keeps it open, Tak saves first and a failed save keeps it open too;
// any other answer closes without saving. True when the window may close.
// domyslna is the button Enter presses (the first one when not given).
bool ZapiszPrzedZamknieciem(QWidget* okno, const QString& pytanie, const std::function<bool()>& zapisz,
                            std::optional<Odpowiedz> domyslna = std::nullopt);

} // namespace platforma
