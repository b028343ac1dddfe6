#include "platform/PytanieOZapis.h"

#include "platform/Komunikaty.h"

namespace platforma {

bool ZapiszPrzedZamknieciem(QWidget* okno, const QString& pytanie, const std::function<bool()>& zapisz) {
    const Odpowiedz odpowiedz = ZadajPytanie(okno, pytanie, Przyciski::TakNieAnuluj);
    return odpowiedz != Odpowiedz::Anuluj && (odpowiedz != Odpowiedz::Tak || zapisz());
}

} // namespace platforma
