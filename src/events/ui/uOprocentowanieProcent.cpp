/*
 * Dialog that edits the daily rate of one interest-table cell. The cell's day and amount bands are
 * shown as fixed labels, and the rate is prefilled only when it is above zero. SprawdzProcent
 * decides whether to ignore the input, warn, ask about a zero rate, or accept it. The result is
 * stored in Oprocentowanie with Zatwierdzono set only on acceptance, either direct or after
 * confirming zero.
 */
#include "events/ui/uOprocentowanieProcent.h"

#include "core/Oprocentowanie.h"
#include "core/ui/EditKwoty.h"
#include "events/TabelaOprocentowania.h"
#include "platform/Komunikaty.h"

#include <QGroupBox>
#include <QLabel>

namespace kredana {

TOprocentowanieProcentForm::TOprocentowanieProcentForm(QWidget* rodzic)
    : TOknoOprocentowania(rodzic, "OprocentowanieProcentForm", "Kredana - Zmiana oprocentowania v",
                          "  Zmiana oprocentowania  ") {
    // Helper that makes a label of fixed height 18 in GroupBox, adding vertical centring to the
    // given horizontal alignment. It returns the label so that the two value labels can be kept.
    const auto etykieta = [&](const char* tekst, int lewo, int gora, int szer, Qt::Alignment wyr) {
        auto* l = new QLabel(QString::fromUtf8(tekst), GroupBox);
        l->setFont(font());
        l->setGeometry(lewo, gora, szer, 18);
        l->setAlignment(wyr | Qt::AlignVCenter);
        return l;
    };
    // Captions are right-aligned in a column ending at 228, and values start at 236, so each
    // caption sits beside its value.
    etykieta("Ilość dni:", 8, 22, 220, Qt::AlignRight);
    LabelIloscDni = etykieta("", 236, 22, 160, Qt::AlignLeft);
    LabelIloscDni->setObjectName("LabelIloscDni");
    etykieta("Kwota umowy:", 8, 44, 220, Qt::AlignRight);
    LabelKwotaUmowy = etykieta("", 236, 44, 160, Qt::AlignLeft);
    LabelKwotaUmowy->setObjectName("LabelKwotaUmowy");
    etykieta("Oprocentowanie w skali jednego dnia:", 8, 72, 220, Qt::AlignRight);
    EditOprocentowanieProcent = new TEditOprocentowania(GroupBox);
    EditOprocentowanieProcent->setObjectName("EditOprocentowanieProcent");
    EditOprocentowanieProcent->setGeometry(236, 68, 100, 24);
    etykieta("%", 342, 72, 20, Qt::AlignLeft);
    UstawPole(EditOprocentowanieProcent);
}

void TOprocentowanieProcentForm::Wczytaj() {
    LabelIloscDni->setText(QString::fromStdString(IloscDniTekst(IloscDniOD, IloscDniDO)));
    LabelKwotaUmowy->setText(QString::fromStdString(KwotaUmowyTekst(KwotaUmowyOD, KwotaUmowyDO)));
    // An unset rate of -1 and a zero rate both show an empty field rather than a number.
    EditOprocentowanieProcent->setText(
        Oprocentowanie > 0 ? QString::fromStdString(FormatujLiczbe(Oprocentowanie, 0, 5)) : QString());
    TOknoOprocentowania::Wczytaj();
}

void TOprocentowanieProcentForm::WejsciePola() {
    TKwota p = 0;
    // On entry, a zero is cleared along with unreadable or negative text.
    if (!EditOprocentowanieProcent->Wartosc(p) || p <= 0) {
        EditOprocentowanieProcent->clear();
    }
    EditOprocentowanieProcent->setCursorPosition(EditOprocentowanieProcent->text().size());
}

void TOprocentowanieProcentForm::WyjsciePola() {
    TKwota p = 0;
    // This test is p < 0, not p <= 0, so a zero survives leaving and is redisplayed formatted. For
    // example, "0" is kept as a formatted zero on leaving, then cleared again on the next entry.
    if (!EditOprocentowanieProcent->Wartosc(p) || p < 0) {
        EditOprocentowanieProcent->clear();
    } else {
        EditOprocentowanieProcent->setText(QString::fromStdString(FormatujLiczbe(p, 0, 5)));
    }
    EditOprocentowanieProcent->setCursorPosition(0);
}

// Up and Down are swallowed so that they neither step the rate nor reach the base window.
bool TOprocentowanieProcentForm::KlawiszPola(int klawisz) {
    return klawisz == Qt::Key_Up || klawisz == Qt::Key_Down;
}

void TOprocentowanieProcentForm::Zatwierdz() {
    // Both the typed text and the cell's previous rate are passed in; the decision returned drives
    // the switch below.
    const TWynikProcentu w = SprawdzProcent(EditOprocentowanieProcent->text().toStdString(), Oprocentowanie);
    const auto doPola = [this] {
        EditOprocentowanieProcent->setFocus();
        EditOprocentowanieProcent->setCursorPosition(EditOprocentowanieProcent->text().size());
    };
    switch (w.Decyzja) {
    // Nothing is stored and the dialog stays open.
    case TDecyzjaProcentu::Nic:
        return;
    case TDecyzjaProcentu::Ostrzez:
        // The text is kept, so the user corrects it in place, with the cursor at the end.
        platforma::PokazOstrzezenie(this, QString::fromUtf8(kProcentNieprawidlowy));
        doPola();
        return;
    case TDecyzjaProcentu::PytajOZero:
        // The default button is Nie. Any answer but Tak returns to the field, and Tak breaks out
        // to store the rate.
        if (platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieZeroProcent),
                                    platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            doPola();
            return;
        }
        break;
    case TDecyzjaProcentu::Zatwierdz:
        break;
    }
    // Per the header, this value can be -1 when an unset cell is left unset.
    Oprocentowanie = w.Oprocentowanie;
    Zatwierdzono = true;
    Zakoncz(1);
}

} // namespace kredana
