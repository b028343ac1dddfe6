/*
 * A numeric line edit that accepts digits only and steps its value with the Up and Down keys
 * within optional bounds. Every displayed value goes through Pokaz, which rejects anything outside
 * the int range. PobierzWartosc reads it back through CzytajLiczbe and the bound checks. The focus
 * handlers swap the base colour and run the owner's one-off clear, which is armed by setting
 * OczekujeCzyszczenia before the edit gets the focus.
 */
#include "core/ui/MyIntEdit.h"

#include "core/ui/Pomocnicze.h"
#include "platform/Styl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <charconv>
#include <climits>
#include <string>

namespace kredana {

namespace {

// A whole number of 32 bits, an optional minus sign and digits, nothing else.
bool CzytajLiczbe(const QString& tekst, long long& wartosc) {
    // std::from_chars accepts a leading minus but not a plus or spaces, and a text with more
    // digits than an int holds fails with result_out_of_range.
    const std::string s = tekst.toStdString();
    if (s.empty()) {
        return false;
    }
    int liczba = 0;
    const char* koniec = s.data() + s.size();
    auto [p, blad] = std::from_chars(s.data(), koniec, liczba);
    // A trailing non-digit leaves p short of the end, so "12a" is rejected whole instead of read
    // as 12.
    if (blad != std::errc() || p != koniec) {
        return false;
    }
    wartosc = liczba;
    return true;
}

} // namespace

TMyIntEdit::TMyIntEdit(QWidget* rodzic, const QString& nazwa, bool czyscPrzyWejsciu, bool pustyToBiezacyRok,
                       bool pogrubiona, int minimum, int maksimum, int maksymalnaDlugosc, int rozmiarCzcionki,
                       int wysokosc, int lewo, int gora, int szerokosc, int kolejnoscTab)
    : QLineEdit(rodzic), CzyscPrzyWejsciu(czyscPrzyWejsciu), PustyToBiezacyRok(pustyToBiezacyRok),
      Minimum(minimum), Maksimum(maksimum) {
    setObjectName(nazwa);
    QFont czcionka = font();
    czcionka.setPointSize(rozmiarCzcionki);
    czcionka.setBold(pogrubiona);
    setFont(czcionka);
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setMaxLength(maksymalnaDlugosc);
    setGeometry(lewo, gora, szerokosc, wysokosc);
    setFixedSize(szerokosc, wysokosc);
    // Typing is filtered key by key; the validator also stops a pasted
    // non-digit. Text put in by the program is not validated, so
    // PobierzWartosc checks the bounds itself.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    setContextMenuPolicy(Qt::PreventContextMenu);
    UstawKolor(false);
    UstawKolejnoscTab(this, kolejnoscTab);
}

bool TMyIntEdit::PobierzWartosc(int& wartosc) const {
    long long v = 0;
    // The bounds are checked here because text set by the program bypasses the validator; "abc"
    // and an out-of-range number both end as false with -1.
    if (CzytajLiczbe(text(), v) && CzyPowyzejMinimum(v) && CzyPonizejMaksimum(v)) {
        wartosc = static_cast<int>(v);
        return true;
    }
    wartosc = -1;
    return false;
}

void TMyIntEdit::UstawWartosc(int wartosc) {
    if (CzyPowyzejMinimum(wartosc) && CzyPonizejMaksimum(wartosc)) {
        Pokaz(wartosc);
    }
}

void TMyIntEdit::Zwieksz() {
    long long v = 0;
    if (!CzytajLiczbe(text(), v)) {
        // A non-numeric text counts as the current year only when both the flag and the clock are
        // set; otherwise the key does nothing.
        if (!PustyToBiezacyRok || !BiezacyRok) {
            return;
        }
        v = BiezacyRok();
    }
    // At the maximum the step is refused, not clamped: with Maksimum 2030 and text "2030", nothing
    // changes.
    if (Maksimum >= 0 && v + 1 > Maksimum) {
        return;
    }
    // A value below the range jumps to the minimum: with Minimum 2000 and text "5", v becomes 1999
    // and 2000 is shown.
    if (Minimum >= 0 && v < static_cast<long long>(Minimum) - 1) {
        v = static_cast<long long>(Minimum) - 1;
    }
    Pokaz(v + 1);
}

void TMyIntEdit::Zmniejsz() {
    long long v = 0;
    if (!CzytajLiczbe(text(), v)) {
        if (!PustyToBiezacyRok || !BiezacyRok) {
            return;
        }
        v = BiezacyRok();
    }
    // Mirrors Zwieksz: a value at the minimum stays put, and a value above the maximum drops to it
    // (Maksimum 2030, "9999" shows 2030).
    if (Minimum >= 0 && v - 1 < Minimum) {
        return;
    }
    if (Maksimum >= 0 && v > static_cast<long long>(Maksimum) + 1) {
        v = static_cast<long long>(Maksimum) + 1;
    }
    Pokaz(v - 1);
}

void TMyIntEdit::Pokaz(long long wartosc) {
    // Without an upper bound, INT_MAX + 1 from Zwieksz would land here; it is dropped, so the text
    // never holds a number CzytajLiczbe cannot read.
    if (wartosc < INT_MIN || wartosc > INT_MAX) {
        return;
    }
    setText(QString::number(wartosc));
    // Without the focus the caret is left alone, because focusInEvent places it on entry.
    if (hasFocus()) {
        setCursorPosition(static_cast<int>(text().size()));
    }
}

void TMyIntEdit::UstawKolor(bool fokus) {
    QPalette paleta = palette();
    const QColor kolor =
        fokus ? QColor::fromRgb(platforma::kKolorFokusu) : QApplication::palette(this).color(QPalette::Base);
    // Setting both colour groups keeps the colour while the window is inactive; the unfocused
    // colour comes from the application palette, not this widget's.
    paleta.setColor(QPalette::Active, QPalette::Base, kolor);
    paleta.setColor(QPalette::Inactive, QPalette::Base, kolor);
    setPalette(paleta);
}

void TMyIntEdit::focusInEvent(QFocusEvent* zdarzenie) {
    QLineEdit::focusInEvent(zdarzenie);
    UstawKolor(true);
    if (CzyscPrzyWejsciu && OczekujeCzyszczenia) {
        clear();
        OczekujeCzyszczenia = false;
    }
    // The caret goes after the text, whatever way the focus came.
    setCursorPosition(static_cast<int>(text().size()));
}

void TMyIntEdit::focusOutEvent(QFocusEvent* zdarzenie) {
    QLineEdit::focusOutEvent(zdarzenie);
    UstawKolor(false);
    // A pending clear that this entry did not use lapses on leaving, so it cannot empty the text
    // on some later entry.
    if (CzyscPrzyWejsciu && OczekujeCzyszczenia) {
        OczekujeCzyszczenia = false;
    }
}

void TMyIntEdit::mouseDoubleClickEvent(QMouseEvent* zdarzenie) {
    QLineEdit::mouseDoubleClickEvent(zdarzenie);
    // The double-click runs first and selects text, then the clear empties the field.
    if (CzyscPrzyWejsciu) {
        clear();
    }
}

void TMyIntEdit::keyPressEvent(QKeyEvent* zdarzenie) {
    // Up and Down are accepted so they step the value and do not reach QLineEdit.
    if (zdarzenie->key() == Qt::Key_Up) {
        zdarzenie->accept();
        Zwieksz();
        return;
    }
    if (zdarzenie->key() == Qt::Key_Down) {
        zdarzenie->accept();
        Zmniejsz();
        return;
    }
    // Of the typed characters only digits pass (Backspace and the editing
    // keys carry no printable text); shortcuts such as Ctrl+V go on to the
    // edit, where the validator refuses a non-digit.
    const QString tekst = zdarzenie->text();
    if (!tekst.isEmpty() && !(zdarzenie->modifiers() & Qt::ControlModifier)) {
        for (const QChar znak : tekst) {
            if (znak.isPrint() && !(znak >= u'0' && znak <= u'9')) {
                zdarzenie->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(zdarzenie);
}

} // namespace kredana
