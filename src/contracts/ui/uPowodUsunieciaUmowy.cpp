/*
 * Asks for the reason a contract is being deleted in a fixed-size modal window holding one line
 * edit and two buttons. The edit's focus events switch its highlight colour and caret, and Up and
 * Down do nothing in it. Zatwierdz trims the text and, when it is blank, asks for confirmation
 * before it stores the reason, sets Zatwierdzono and ends with 1; Anuluj ends with 0.
 * PodajPowodUsunieciaUmowy shows the window modally, allows only one at a time through a
 * file-level flag, and turns the result into an optional UTF-8 string.
 */
#include "contracts/ui/uPowodUsunieciaUmowy.h"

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

// True while PodajPowodUsunieciaUmowy is showing its window, so a nested call returns nothing
// instead of opening a second one.
bool otwarte = false;

} // namespace

TPowodUsunieciaUmowyForm::TPowodUsunieciaUmowyForm(QWidget* rodzic) : TForma(rodzic) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("PowodUsunieciaUmowyForm");
    setWindowTitle(QString::fromUtf8("Kredana - Powód usunięcia umowy v") + kWersjaProgramu);
    setFixedSize(537, 121);
    GroupBoxPowod = new QGroupBox(QString::fromUtf8("  Powód usunięcia umowy  "), this);
    GroupBoxPowod->setObjectName("GroupBoxPowod");
    GroupBoxPowod->setGeometry(8, 4, 521, 109);
    QFont pogrubiona = GroupBoxPowod->font();
    pogrubiona.setBold(true);
    GroupBoxPowod->setFont(pogrubiona);
    auto* etykieta = new QLabel(QString::fromUtf8("Powód usunięcia umowy:"), GroupBoxPowod);
    QFont zwykla = etykieta->font();
    zwykla.setBold(false);
    etykieta->setFont(zwykla);
    etykieta->setGeometry(12, 32, 150, 20);
    EditPowod = new QLineEdit(GroupBoxPowod);
    EditPowod->setObjectName("EditPowod");
    EditPowod->setGeometry(166, 28, 343, 26);
    // The reason is limited to 255 characters as typed.
    EditPowod->setMaxLength(255);
    EditPowod->setFont(pogrubiona);
    EditPowod->installEventFilter(this);
    EditPowod->setContextMenuPolicy(Qt::NoContextMenu);
    SpeedButtonZatwierdz = new QPushButton(QString::fromUtf8("[ENTER] Zatwierdź"), GroupBoxPowod);
    SpeedButtonZatwierdz->setObjectName("SpeedButtonZatwierdz");
    SpeedButtonZatwierdz->setGeometry(12, 66, 200, 30);
    SpeedButtonAnuluj = new QPushButton("[ESC] Anuluj", GroupBoxPowod);
    SpeedButtonAnuluj->setObjectName("SpeedButtonAnuluj");
    SpeedButtonAnuluj->setGeometry(309, 66, 200, 30);
    // Plain, as the label: only the group's caption and the reason are bold.
    SpeedButtonZatwierdz->setFont(zwykla);
    SpeedButtonAnuluj->setFont(zwykla);
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, &TPowodUsunieciaUmowyForm::Zatwierdz);
    // Cancelling ends with 0 and leaves Zatwierdzono false, so the caller gets no reason.
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zakoncz(0); });
}

void TPowodUsunieciaUmowyForm::Wczytaj() {
    if (EditPowod->isEnabled() && !EditPowod->hasFocus()) {
        EditPowod->setFocus();
    }
    // The colour is set directly because the edit may already hold the focus, in which case no
    // FocusIn arrives to set it.
    KolorPola(EditPowod, true);
}

bool TPowodUsunieciaUmowyForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == EditPowod) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            KolorPola(EditPowod, true);
            EditPowod->setCursorPosition(EditPowod->text().size());
        } else if (zdarzenie->type() == QEvent::FocusOut && EditPowod->isEnabled()) {
            // A disabled edit keeps its colour and caret when it loses the focus.
            KolorPola(EditPowod, false);
            EditPowod->setCursorPosition(0);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
            if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
                // Up and Down are consumed so they have no effect in the edit.
                return true;
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TPowodUsunieciaUmowyForm::Zatwierdz() {
    // Trimming makes a reason of blanks count as empty, and it is also the form in which the
    // reason is stored.
    const QString tekst = EditPowod->text().trimmed();
    if (tekst.isEmpty()) {
        const auto odpowiedz =
            platforma::ZadajPytanie(this, QString::fromUtf8("Czy usunąć umowę bez podawania powodu ?"),
                                    platforma::Przyciski::TakNie, platforma::Odpowiedz::Nie);
        // Any answer other than Tak returns to the edit and keeps the window open.
        if (odpowiedz != platforma::Odpowiedz::Tak) {
            EditPowod->setFocus();
            return;
        }
    }
    Powod = tekst;
    Zatwierdzono = true;
    Zakoncz(1);
}

std::optional<std::string> PodajPowodUsunieciaUmowy(QWidget* rodzic) {
    if (otwarte) {
        return std::nullopt;
    }
    otwarte = true;
    TPowodUsunieciaUmowyForm okno(rodzic);
    platforma::PokazModalnie(&okno);
    // The flag is cleared once the modal window has returned, before its result is read.
    otwarte = false;
    if (!okno.Zatwierdzono) {
        return std::nullopt;
    }
    // Converted as UTF-8; an empty string means the deletion was confirmed without a reason.
    return okno.Powod.toStdString();
}

} // namespace kredana
