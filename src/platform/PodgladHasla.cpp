#include "platform/PodgladHasla.h"

#include "platform/Klawisze.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace platforma {

namespace {

class TPodgladHasla : public QObject {
public:
    TPodgladHasla(QLineEdit* pole, Qt::Key klawisz) : QObject(pole), pole(pole), klawisz(klawisz) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (obiekt != pole) {
            return false;
        }
        switch (zdarzenie->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(zdarzenie);
            if (k->key() != klawisz) {
                return false;
            }
            // A held key repeats as a release and a press: only the release
            // that ends the hold masks the text again.
            const bool nacisniety = zdarzenie->type() == QEvent::KeyPress;
            if (nacisniety || !k->isAutoRepeat()) {
                PokazHaslo(pole, nacisniety);
            }
            return true;
        }
        case QEvent::FocusOut:
            PokazHaslo(pole, false);
            return false;
        default:
            return false;
        }
    }

private:
    QLineEdit* pole;
    Qt::Key klawisz;
};

} // namespace

void PokazHaslo(QLineEdit* pole, bool widoczne) {
    const QLineEdit::EchoMode tryb = widoczne ? QLineEdit::Normal : QLineEdit::Password;
    if (pole->echoMode() == tryb) {
        return;
    }
    const int kursor = pole->cursorPosition();
    pole->setEchoMode(tryb);
    if (pole->cursorPosition() != kursor) {
        pole->setCursorPosition(kursor);
    }
}

void PodgladHaslaPodKlawiszem(QLineEdit* pole, Qt::Key klawisz) {
    ZachowajKlawiszWPolu(pole, klawisz);
    pole->installEventFilter(new TPodgladHasla(pole, klawisz));
}

} // namespace platforma
