#include "platform/Forma.h"

#include "platform/Klawisze.h"
#include "platform/Wysrodkowanie.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace platforma {

TForma::TForma(QWidget* rodzic) : QDialog(rodzic) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TForma::DodajKlawisz(const QString& opis, std::function<void()> akcja) {
    platforma::DodajKlawisz(this, opis, [this, akcja = std::move(akcja)]() {
        if (!zablokowane) {
            akcja();
        }
    });
}

void TForma::PowiazKlawisze() {
    PowiazKlawiszePrzyciskow(this);
    powiazano = true;
}

void TForma::ZablokujOkno(bool blokada) {
    if (blokada == zablokowane) {
        return;
    }
    if (blokada) {
        fokusPrzedBlokada = focusWidget();
        wylaczone.clear();
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isEnabled() && !w->isWindow()) {
                w->setEnabled(false);
                wylaczone.emplace_back(w);
            }
        }
        zablokowane = true;
        repaint();
        return;
    }
    zablokowane = false;
    for (const QPointer<QWidget>& w : wylaczone) {
        if (w) {
            w->setEnabled(true);
        }
    }
    wylaczone.clear();
    if (fokusPrzedBlokada && fokusPrzedBlokada->isEnabled()) {
        fokusPrzedBlokada->setFocus();
    }
}

void TForma::closeEvent(QCloseEvent* zdarzenie) {
    if (zablokowane) {
        zdarzenie->ignore();
        return;
    }
    QDialog::closeEvent(zdarzenie);
}

void TForma::Zakoncz(int wynikOkna) {
    wynik = wynikOkna;
    done(wynikOkna == 0 ? QDialog::Rejected : QDialog::Accepted);
}

void TForma::showEvent(QShowEvent* zdarzenie) {
    // Sent before the window reaches the screen, so it appears in its place.
    if (naSrodkuOknaGlownego && !zdarzenie->spontaneous()) {
        WysrodkujNaOknieGlownym(this);
    }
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
    if (zablokowane || (zdarzenie->key() == Qt::Key_Escape && zdarzenie->modifiers() == Qt::NoModifier)) {
        zdarzenie->accept();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

} // namespace platforma
