/*
 * Dialog that asks for the day count at which the last open day band closes. The count is typed
 * into a digits-only field or stepped with the arrow keys or the mouse wheel. SprawdzIloscDni then
 * judges it against Minimum, and only an accepted value is handed back in IloscDni with
 * Zatwierdzono set.
 */
#include "events/ui/uOprocentowanieIloscDni.h"

#include "events/TabelaOprocentowania.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace kredana {

TOprocentowanieIloscDniForm::TOprocentowanieIloscDniForm(QWidget* rodzic)
    : TOknoOprocentowania(rodzic, "OprocentowanieIloscDniForm", "Kredana - Oprocentowanie ilość dni v",
                          "  Oprocentowanie - ilość dni  ") {
    LabelIloscDni = new QLabel(GroupBox);
    LabelIloscDni->setObjectName("LabelIloscDni");
    LabelIloscDni->setFont(font());
    LabelIloscDni->setGeometry(16, 46, 200, 18);
    LabelIloscDni->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditIloscDni = new QLineEdit(GroupBox);
    EditIloscDni->setObjectName("EditIloscDni");
    EditIloscDni->setGeometry(224, 42, 100, 24);
    // The pattern also accepts an empty string, so the field can be cleared, but it never holds a
    // sign or any character other than a digit.
    EditIloscDni->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), EditIloscDni));
    UstawPole(EditIloscDni);
}

void TOprocentowanieIloscDniForm::Wczytaj() {
    // The label is built from Minimum, so the caller must set Minimum before Wczytaj runs; for
    // Minimum 31 it reads "Ilość dni: od 31 do".
    LabelIloscDni->setText(QString::fromUtf8("Ilość dni: od %1 do").arg(Minimum));
    TOknoOprocentowania::Wczytaj();
}

void TOprocentowanieIloscDniForm::WejsciePola() {
    // Text that is not a positive number, such as "0", is cleared so that typing starts fresh,
    // while a readable positive count is kept.
    if (!CzyDodatniaLiczba(EditIloscDni->text().toStdString())) {
        EditIloscDni->clear();
    }
    EditIloscDni->setCursorPosition(EditIloscDni->text().size());
}

void TOprocentowanieIloscDniForm::Zmien(bool wGore) {
    // Whatever the field held is replaced by the stepped number, and the cursor goes to the end.
    EditIloscDni->setText(QString::number(ZmienIloscDni(EditIloscDni->text().toStdString(), wGore)));
    EditIloscDni->setCursorPosition(EditIloscDni->text().size());
}

bool TOprocentowanieIloscDniForm::KlawiszPola(int klawisz) {
    // Up and Down are consumed here, so they step the value; every other key returns false and is
    // left to the base window.
    if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
        Zmien(klawisz == Qt::Key_Up);
        return true;
    }
    return false;
}

bool TOprocentowanieIloscDniForm::KolkoPola(int kierunek) {
    // A zero direction steps nothing, but true is returned in every case, so the wheel is always
    // consumed here.
    if (kierunek != 0) {
        Zmien(kierunek > 0);
    }
    return true;
}

void TOprocentowanieIloscDniForm::Zatwierdz() {
    const TGranicaPasma g = SprawdzIloscDni(EditIloscDni->text().toStdString(), Minimum);
    // On rejection the dialog stays open and focus returns to the field. Only unreadable text is
    // cleared, so a readable value that is out of range stays for correction.
    if (!g.Przyjeta) {
        platforma::PokazOstrzezenie(this, QString::fromStdString(g.Ostrzezenie));
        EditIloscDni->setFocus();
        if (g.Nieczytelna) {
            EditIloscDni->clear();
        }
        return;
    }
    IloscDni = static_cast<int>(g.Wartosc);
    Zatwierdzono = true;
    Zakoncz(1);
}

} // namespace kredana
