/*
 * Provides the date dialog: one edit field that takes a yyyy-MM-dd day, with Up and Down stepping
 * the day. Confirming checks the day against inclusive bounds before the dialog closes.
 * PobierzDateZdarzenia opens the dialog modally after setting the start day, bounds and caption,
 * then reads the confirmed day back. A file-level flag refuses a second dialog while one is open.
 */
#include "contracts/ui/uData.h"

#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Styl.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kredana {

namespace {

// True while PobierzDateZdarzenia has a dialog open, which makes any nested call return 0.
bool otwarte = false;

QString Tekst(int dzien) {
    return QString::fromStdString(DataNaTekst(dzien));
}

} // namespace

int PobierzDate(const QString& tekst) {
    return DataZPolaDaty(tekst.toStdString());
}

TDataForm::TDataForm(TKontekstProgramu& kontekst, QWidget* rodzic) : TForma(rodzic) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("DataForm");
    setWindowTitle(QString("Kredana - Data v") + kWersjaProgramu);
    setFixedSize(300, 130);
    // The field shows today here. Wczytaj refills it from Dzien, which the opener may have changed
    // in the meantime.
    Dzien = DzienOd = DzienDo = kontekst.Zegar.Dzisiaj();
    GroupBoxData = new QGroupBox(QString::fromUtf8("  Podaj datę zdarzenia  "), this);
    GroupBoxData->setObjectName("GroupBoxData");
    GroupBoxData->setGeometry(8, 4, 284, 80);
    auto* etykieta = new QLabel("Data (RRRR-MM-DD):", GroupBoxData);
    etykieta->setGeometry(12, 34, 130, 20);
    EditData = new QLineEdit(GroupBoxData);
    EditData->setObjectName("EditData");
    EditData->setGeometry(146, 30, 124, 26);
    // Ten characters is exactly the length of yyyy-MM-dd.
    EditData->setMaxLength(10);
    QFont f = EditData->font();
    f.setFamily("Tahoma");
    f.setBold(true);
    EditData->setFont(f);
    EditData->setText(Tekst(Dzien));
    EditData->installEventFilter(this);
    EditData->setContextMenuPolicy(Qt::NoContextMenu);
    SpeedButtonZatwierdz = new QPushButton(QString::fromUtf8("[ENTER] Zatwierdź"), this);
    SpeedButtonZatwierdz->setObjectName("SpeedButtonZatwierdz");
    SpeedButtonZatwierdz->setGeometry(8, 92, 140, 30);
    SpeedButtonPowrot = new QPushButton("[ESC] Anuluj", this);
    SpeedButtonPowrot->setObjectName("SpeedButtonPowrot");
    SpeedButtonPowrot->setGeometry(152, 92, 140, 30);
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, &TDataForm::Zatwierdz);
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

void TDataForm::UstawPodpis(const QString& podpis) {
    // A blank caption keeps the default title. The padding spaces match those of the default.
    if (!podpis.trimmed().isEmpty()) {
        GroupBoxData->setTitle("  " + podpis + "  ");
    }
}

void TDataForm::Wczytaj() {
    // A disabled field is left untouched: no refill, focus or highlight.
    if (EditData->isEnabled()) {
        EditData->setText(Tekst(Dzien));
        EditData->setFocus();
        KolorPola(EditData, true);
        EditData->setCursorPosition(EditData->text().size());
    }
}

bool TDataForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditData) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            KolorPola(EditData, true);
            EditData->setCursorPosition(EditData->text().size());
        } else if (zdarzenie->type() == QEvent::FocusOut && EditData->isEnabled()) {
            KolorPola(EditData, false);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
            // Up adds one day and Down subtracts one, keeping the cursor column. The key is
            // swallowed even when the text is not a valid date, so it never moves the focus.
            if (klawisz->key() == Qt::Key_Up || klawisz->key() == Qt::Key_Down) {
                const int dzien = PobierzDate(EditData->text());
                if (dzien > 0) {
                    const int kursor = EditData->cursorPosition();
                    EditData->setText(Tekst(dzien + (klawisz->key() == Qt::Key_Up ? 1 : -1)));
                    EditData->setCursorPosition(kursor);
                }
                return true;
            }
            const QString znak = klawisz->text();
            // Printable characters other than digits and '-' are swallowed, so only date
            // characters can be typed. Control and navigation keys, which carry no printable text,
            // pass on.
            if (!znak.isEmpty() && znak[0].isPrint() && !(znak[0].isDigit() || znak == "-")) {
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TDataForm::Zatwierdz() {
    const int d = PobierzDate(EditData->text());
    // Each refusal keeps the dialog open with the focus in the field. The bounds are inclusive, so
    // a day equal to DzienOd or DzienDo is accepted.
    if (d <= 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Data wpisana jest nieprawidłowo."));
        EditData->setFocus();
        return;
    }
    if (d < DzienOd) {
        platforma::PokazInformacje(this, QString::fromUtf8("Data nie może być wcześniejsza niż: ") +
                                             Tekst(DzienOd) + ".");
        EditData->setFocus();
        return;
    }
    if (d > DzienDo) {
        platforma::PokazInformacje(this, QString::fromUtf8("Data nie może przekroczyć dnia: ") +
                                             Tekst(DzienDo) + ".");
        EditData->setFocus();
        return;
    }
    Dzien = d;
    Zatwierdzono = true;
    Zakoncz(1);
}

int PobierzDateZdarzenia(QWidget* rodzic, TKontekstProgramu& kontekst, int poczatkowy, int od, int do_,
                         const QString& podpis) {
    if (otwarte) {
        return 0;
    }
    otwarte = true;
    TDataForm okno(kontekst, rodzic);
    okno.Dzien = poczatkowy;
    okno.DzienOd = od;
    okno.DzienDo = do_;
    okno.UstawPodpis(podpis);
    platforma::PokazModalnie(&okno);
    otwarte = false;
    // A cancelled dialog leaves Zatwierdzono false, so 0 is returned even though Dzien still holds
    // the start day.
    return okno.Zatwierdzono ? okno.Dzien : 0;
}

} // namespace kredana
