/*
 * Turns the answer to the Tak/Nie/Anuluj closing question into whether the window may close.
 */
#include "platform/PytanieOZapis.h"

namespace platforma {

bool ZapiszPrzedZamknieciem(QWidget* okno, const QString& pytanie, const std::function<bool()>& zapisz,
                            std::optional<Odpowiedz> domyslna) {
    const Odpowiedz odpowiedz = ZadajPytanie(okno, pytanie, Przyciski::TakNieAnuluj, domyslna);
    // zapisz runs only after Tak, and its false result keeps the window open.
    return odpowiedz != Odpowiedz::Anuluj && (odpowiedz != Odpowiedz::Tak || zapisz());
}

} // namespace platforma
