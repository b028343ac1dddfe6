/*
 * Builds a modal window for choosing a range of row numbers, with two digit-only fields and a
 * confirm button. Wczytaj fills both fields from LpOd and LpDo, showing 0 for any value below 1,
 * and puts the focus on the first field. The event filter drives the keyboard and the look: Up,
 * Down and Enter in the first field move between the fields, Enter in the second presses the
 * confirm button, and each focus change recolours a field and rewrites its text through
 * TekstPolaPrzedzialu. On confirm, SprawdzPrzedzial checks both texts against LpMaks. A failure
 * warns and refocuses the field it names; a success stores the numbers, sets Zatwierdzono and
 * accepts.
 */
#include "reports/ui/uPrzedzial.h"

#include "core/Wersja.h"
#include "platform/EditTekstu.h"
#include "platform/Komunikaty.h"
#include "platform/PrzyciskOkna.h"
#include "platform/Styl.h"
#include "reports/RaportRemanentWydruk.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace kredana {

namespace {

// Makes one bold row-number field at the given top inside the group. The edit gets a predicate
// that accepts only the characters 0 to 9.
QLineEdit* PoleLp(QWidget* rodzic, const char* nazwa, int gora) {
    auto* pole = new platforma::TEditTekstu(
        rodzic, [](char32_t z) { return z >= U'0' && z <= U'9'; }, 7);
    pole->setObjectName(nazwa);
    QFont gruba("Tahoma", 10);
    gruba.setBold(true);
    pole->setFont(gruba);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    pole->setGeometry(80, gora, 120, 26);
    return pole;
}

// A field taking the focus shows its number or nothing, caret at the end; one
// losing it shows its number or "0", caret at the start.
void PokazPole(QLineEdit* pole, bool fokus) {
    QPalette p = pole->palette();
    // The focused field gets the platform's focus colour as its background, and a field losing the
    // focus goes back to white.
    p.setColor(QPalette::Base, fokus ? QColor::fromRgb(platforma::kKolorFokusu) : QColor(Qt::white));
    pole->setPalette(p);
    pole->setText(QString::fromStdString(TekstPolaPrzedzialu(pole->text().toStdString(), fokus)));
    // setText leaves the caret at the end, so only the focus-out branch has to move it, back to
    // the start.
    if (fokus) {
        pole->end(false);
    } else {
        pole->home(false);
    }
}

} // namespace

// Lays out a fixed 228 by 163 dialog. The group holds the two captions and the two fields at tops
// 30 and 70, the confirm button sits under the group, and [ESC] is bound to reject.
TPrzedzialForm::TPrzedzialForm(QWidget* rodzic) : TForma(rodzic) {
    setObjectName("PrzedzialForm");
    setWindowTitle(QString("Kredana - Przedział v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(228, 163);

    auto* grupa = new QGroupBox("  Przedział  ", this);
    QFont tytulGrupy = font();
    tytulGrupy.setBold(true);
    grupa->setFont(tytulGrupy);
    grupa->setGeometry(8, 4, 212, 112);
    const QFont zwykla("Tahoma", 10);
    for (const auto& [napis, gora] : {std::pair{"Lp od:", 30}, std::pair{"Lp do:", 70}}) {
        auto* etykieta = new QLabel(napis, grupa);
        etykieta->setFont(zwykla);
        // gora + 1 drops each caption one pixel below its field, for example to 31 for the field
        // at 30.
        etykieta->setGeometry(12, gora + 1, 64, 24);
    }
    EditOd = PoleLp(grupa, "EditOd", 30);
    EditDo = PoleLp(grupa, "EditDo", 70);
    for (QLineEdit* pole : {EditOd, EditDo}) {
        // The window filters both fields' events, and eventFilter uses them for the key handling
        // and the focus look.
        pole->installEventFilter(this);
    }
    SpeedButtonZatwierdz = platforma::PrzyciskOkna(this, "SpeedButtonZatwierdz", "[ENTER]  Zatwierdź");
    SpeedButtonZatwierdz->setGeometry(8, 124, 212, 31);
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, [this] { SpeedButtonZatwierdzClick(); });
    DodajKlawisz("[ESC]", [this] { reject(); });
}

void TPrzedzialForm::Wczytaj() {
    // Values below 1, such as the default LpDo of 0, are shown as 0.
    EditOd->setText(QString::number(LpOd < 1 ? 0 : LpOd));
    EditDo->setText(QString::number(LpDo < 1 ? 0 : LpDo));
    // The field may hold the focus from the window's showing already.
    const bool mial = EditOd->hasFocus();
    EditOd->setFocus();
    // setFocus sends no FocusIn to a field that already has the focus, so in that case the focused
    // look is applied by hand.
    if (mial) {
        PokazPole(EditOd, true);
    }
}

// SprawdzPrzedzial reads both texts and LpMaks and fills przedzial. A non-empty Komunikat means
// the check failed, and its Pole says which field to refocus.
void TPrzedzialForm::SpeedButtonZatwierdzClick() {
    TPrzedzialRemanentu przedzial;
    const TBladPrzedzialu blad =
        SprawdzPrzedzial(EditOd->text().toStdString(), EditDo->text().toStdString(), LpMaks, przedzial);
    if (!blad.Komunikat.empty()) {
        platforma::PokazOstrzezenie(this, QString::fromStdString(blad.Komunikat));
        // A Pole that names neither field leaves the focus where it was.
        if (blad.Pole == TPolePrzedzialu::Od) {
            EditOd->setFocus();
        } else if (blad.Pole == TPolePrzedzialu::Do) {
            EditDo->setFocus();
        }
        return;
    }
    // Only a passed check changes LpOd and LpDo, so a rejected window leaves the caller's numbers
    // unchanged.
    LpOd = przedzial.LpOd;
    LpDo = przedzial.LpDo;
    Zatwierdzono = true;
    accept();
}

bool TPrzedzialForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    // Events of any other object go straight to the base filter.
    if (pole != EditOd && pole != EditDo) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::ShortcutOverride: {
        // Enter in the first field moves on instead of confirming.
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (pole == EditOd && (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter)) {
            // Accepting the override makes the key reach the field as a KeyPress, handled below,
            // instead of triggering a shortcut.
            zdarzenie->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
        // Up and Down move between the two fields in either direction, and Enter does the same
        // from the first field.
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down || enter) {
            if (pole == EditDo && enter) {
                SpeedButtonZatwierdz->click();
            } else {
                (pole == EditOd ? EditDo : EditOd)->setFocus();
            }
            // These keys are consumed, so the field itself never sees them.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // After the look is updated, the event still goes on to the base filter.
        PokazPole(pole, zdarzenie->type() == QEvent::FocusIn);
        break;
    default:
        break;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
