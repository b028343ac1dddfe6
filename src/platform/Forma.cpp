#include "platform/Forma.h"

#include "platform/Klawisze.h"

#include <QKeyEvent>
#include <QTimer>

namespace platforma {

TForma::TForma(QWidget* rodzic) : QDialog(rodzic) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TForma::DodajKlawisz(const QString& opis, std::function<void()> akcja) {
    platforma::DodajKlawisz(this, opis, std::move(akcja));
}

void TForma::PowiazKlawisze() {
    PowiazKlawiszePrzyciskow(this);
    powiazano = true;
}

void TForma::Zakoncz(int wynikOkna) {
    wynik = wynikOkna;
    done(wynikOkna == 0 ? QDialog::Rejected : QDialog::Accepted);
}

void TForma::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    if (!powiazano) {
        PowiazKlawisze();
    }
    if (!wczytano) {
        wczytano = true;
        // After the window is on screen and active, as a first activation is.
        QTimer::singleShot(0, this, [this]() { Wczytaj(); });
    }
}

void TForma::keyPressEvent(QKeyEvent* zdarzenie) {
    // A window closes by its own "[ESC] Zamknij" key, not by the dialog's
    // built-in Escape; a window without one ignores Escape.
    if (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier) {
        zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

} // namespace platforma
