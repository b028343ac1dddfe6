/*
 * Asks for the text to search the buyer register by. The caller fills TekstSzukania, Wczytaj
 * copies it into the edit and focuses it, and the Znajdź button stores the trimmed text with
 * Szukaj true and ends with 1. Anuluj ends with 0 and leaves both fields as they were.
 */
#include "invoices/ui/uZnajdzFirme.h"

#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "invoices/Firmy.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kredana {

TZnajdzFirmeForm::TZnajdzFirmeForm(QWidget* rodzic) : TForma(rodzic) {
    setObjectName("ZnajdzFirmeForm");
    setWindowTitle(QString("Kredana - Znajdź firmę v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    QFont gruba = font();
    gruba.setBold(true);

    auto* grupa = new QGroupBox("  Znajdź firmę  ", this);
    grupa->setFont(gruba);
    EditZnajdz = new TEditTekstuCP1250(grupa);
    EditZnajdz->setObjectName("EditZnajdz");
    EditZnajdz->setFixedWidth(360);
    EditZnajdz->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter styles the edit on focus changes and blocks Up/Down in it.
    EditZnajdz->installEventFilter(this);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    ukladGrupy->addWidget(new QLabel("Nazwa/Ulica/Miasto/NIP/Nr dowodu/PESEL:", grupa));
    ukladGrupy->addWidget(EditZnajdz);

    SpeedButtonZnajdz = new QPushButton("[ENTER] Znajdź", this);
    SpeedButtonZnajdz->setObjectName("SpeedButtonZnajdz");
    SpeedButtonPowrot = new QPushButton("[ESC] Anuluj", this);
    SpeedButtonPowrot->setObjectName("SpeedButtonPowrot");
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {SpeedButtonZnajdz, SpeedButtonPowrot}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(31);
        przyciski->addWidget(p);
    }
    connect(SpeedButtonZnajdz, &QPushButton::clicked, this, [this] { SpeedButtonZnajdzClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(grupa);
    uklad->addLayout(przyciski);
    // The window takes the layout's size and cannot be resized.
    uklad->setSizeConstraint(QLayout::SetFixedSize);
}

void TZnajdzFirmeForm::Wczytaj() {
    // Previous text that is blank or only spaces is not copied in.
    if (!TekstSzukania.trimmed().isEmpty()) {
        EditZnajdz->setText(TekstSzukania);
    }
    EditZnajdz->setFocus();
    // The entry styling is applied here directly, as well as through the FocusIn branch of
    // eventFilter.
    WejsciePola(EditZnajdz);
}

void TZnajdzFirmeForm::SpeedButtonZnajdzClick() {
    const QString tekst = EditZnajdz->text().trimmed();
    // Spaces-only input warns and empties the field, so the user starts again from a clean edit.
    if (tekst.isEmpty()) {
        platforma::PokazOstrzezenie(this, kKomunikatPolePuste);
        EditZnajdz->clear();
        EditZnajdz->setFocus();
        return;
    }
    Szukaj = true;
    TekstSzukania = tekst;
    Zakoncz(1);
}

bool TZnajdzFirmeForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditZnajdz) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejsciePola(EditZnajdz);
        } else if (zdarzenie->type() == QEvent::FocusOut) {
            WyjsciePola(EditZnajdz);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
            // Arrow keys are swallowed in the edit; everything else goes on to TForma's filter.
            if (k == Qt::Key_Up || k == Qt::Key_Down) {
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
