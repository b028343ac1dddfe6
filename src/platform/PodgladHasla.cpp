/*
 * Switches a password edit between masked and plain echo, and ties that switch to a held key
 * through PrzytrzymanieKlawisza.
 */
#include "platform/PodgladHasla.h"

#include "platform/Klawisze.h"

#include <QLineEdit>

namespace platforma {

void PokazHaslo(QLineEdit* pole, bool widoczne) {
    const QLineEdit::EchoMode tryb = widoczne ? QLineEdit::Normal : QLineEdit::Password;
    if (pole->echoMode() == tryb) {
        return;
    }
    // Changing the echo mode can move the cursor, so its position is put back.
    const int kursor = pole->cursorPosition();
    pole->setEchoMode(tryb);
    if (pole->cursorPosition() != kursor) {
        pole->setCursorPosition(kursor);
    }
}

void PodgladHaslaPodKlawiszem(QLineEdit* pole, Qt::Key klawisz) {
    PrzytrzymanieKlawisza(pole, klawisz, [pole](bool trzymany) { PokazHaslo(pole, trzymany); });
}

} // namespace platforma
