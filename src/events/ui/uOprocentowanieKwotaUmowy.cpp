/*
 * Dialog that asks for the amount at which the last open amount band closes, read to the grosz
 * through TEditKwoty. The field is cleaned when it is entered and reformatted when it is left.
 * SprawdzKwoteUmowy judges the text against Minimum, and only an accepted amount is stored in
 * KwotaUmowy with Zatwierdzono set.
 */
#include "events/ui/uOprocentowanieKwotaUmowy.h"

#include "core/ui/EditKwoty.h"
#include "events/TabelaOprocentowania.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QLabel>

namespace kredana {

TOprocentowanieKwotaUmowyForm::TOprocentowanieKwotaUmowyForm(QWidget* rodzic)
    : TOknoOprocentowania(rodzic, "OprocentowanieKwotaUmowyForm", "Kredana - Oprocentowanie kwota umowy v",
                          "  Oprocentowanie - kwota umowy  ") {
    LabelKwotaUmowy = new QLabel(GroupBox);
    LabelKwotaUmowy->setObjectName("LabelKwotaUmowy");
    LabelKwotaUmowy->setFont(font());
    LabelKwotaUmowy->setGeometry(8, 46, 208, 18);
    LabelKwotaUmowy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditKwotaUmowy = new TEditKwoty(GroupBox);
    EditKwotaUmowy->setObjectName("EditKwotaUmowy");
    EditKwotaUmowy->setGeometry(224, 42, 120, 24);
    // Currency suffix placed just right of the edit; no pointer to it is kept because it never
    // changes.
    auto* zl = new QLabel(QString::fromUtf8("zł"), GroupBox);
    zl->setFont(font());
    zl->setGeometry(350, 46, 30, 18);
    UstawPole(EditKwotaUmowy);
}

void TOprocentowanieKwotaUmowyForm::Wczytaj() {
    // Built from Minimum, so Minimum must be set before Wczytaj runs.
    LabelKwotaUmowy->setText(
        QString::fromStdString("Kwota umowy: od " + FormatujLiczbe(Minimum, 2, 2) + " zł do"));
    TOknoOprocentowania::Wczytaj();
}

void TOprocentowanieKwotaUmowyForm::WejsciePola() {
    TKwota k = 0;
    // An amount that cannot be read, or that is not above zero, is cleared; a positive amount
    // stays as it is.
    if (!EditKwotaUmowy->Wartosc(k) || k <= 0) {
        EditKwotaUmowy->clear();
    }
    EditKwotaUmowy->setCursorPosition(EditKwotaUmowy->text().size());
}

void TOprocentowanieKwotaUmowyForm::WyjsciePola() {
    TKwota k = 0;
    // Unlike entry, leaving the field does not clear bad text: anything unreadable or not positive
    // is replaced by a formatted zero. The cursor then moves to the start.
    const bool dodatnia = EditKwotaUmowy->Wartosc(k) && k > 0;
    EditKwotaUmowy->setText(QString::fromStdString(FormatujLiczbe(dodatnia ? k : 0, 2, 2)));
    EditKwotaUmowy->setCursorPosition(0);
}

bool TOprocentowanieKwotaUmowyForm::KlawiszPola(int klawisz) {
    // Up and Down are swallowed with no action, since this dialog has no stepping; returning true
    // keeps them from the base window.
    return klawisz == Qt::Key_Up || klawisz == Qt::Key_Down;
}

void TOprocentowanieKwotaUmowyForm::Zatwierdz() {
    const TGranicaPasma g = SprawdzKwoteUmowy(EditKwotaUmowy->text().toStdString(), Minimum);
    // The same rejection path as the day dialog, except that clearing also puts the cursor back at
    // the start.
    if (!g.Przyjeta) {
        platforma::PokazOstrzezenie(this, QString::fromStdString(g.Ostrzezenie));
        EditKwotaUmowy->setFocus();
        if (g.Nieczytelna) {
            EditKwotaUmowy->clear();
            EditKwotaUmowy->setCursorPosition(0);
        }
        return;
    }
    KwotaUmowy = g.Wartosc;
    Zatwierdzono = true;
    Zakoncz(1);
}

} // namespace kredana
