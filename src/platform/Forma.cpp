#include "platform/Forma.h"

#include "platform/Klawisze.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

namespace platforma {

namespace {
const char* const kWlasciwoscPowiazania = "kredanaKlawiszePowiazane";
}

TForma::TForma(QWidget* rodzic) : QDialog(rodzic) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TForma::DodajKlawisz(const QString& opis, std::function<void()> akcja) {
    const auto klawisze = KlawiszeZOpisu(opis);
    if (klawisze.isEmpty()) {
        return;
    }
    auto* a = new QAction(this);
    a->setShortcuts(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, akcja = std::move(akcja)]() {
        if (isEnabled() && isVisible()) {
            akcja();
        }
    });
    addAction(a);
}

void TForma::PowiazKlawisze() {
    for (auto* przycisk : findChildren<QAbstractButton*>()) {
        if (auto* p = qobject_cast<QPushButton*>(przycisk)) {
            // Enter must never press whichever button happens to be the default.
            p->setAutoDefault(false);
            p->setDefault(false);
        }
        if (przycisk->property(kWlasciwoscPowiazania).toBool()) {
            continue;
        }
        const auto klawisze = KlawiszeZOpisu(przycisk->text());
        if (klawisze.isEmpty()) {
            continue;
        }
        przycisk->setProperty(kWlasciwoscPowiazania, true);
        auto* a = new QAction(przycisk);
        a->setShortcuts(klawisze);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, przycisk, [przycisk]() {
            if (przycisk->isEnabled() && przycisk->isVisible()) {
                przycisk->click();
            }
        });
        addAction(a);
    }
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
