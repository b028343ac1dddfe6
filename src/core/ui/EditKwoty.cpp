/*
 * Implements the value edits. Each kind passes its reading rule, its edit decimals and its unit
 * formatter to TEditWartosci, which switches the text between a bare form for typing and a form
 * with the unit for display.
 */
#include "core/ui/EditKwoty.h"

#include <QKeyEvent>

#include <utility>

namespace kredana {

TEditWartosci::TEditWartosci(QWidget* rodzic, TRegulaOdczytu regula, int cyfryEdycji,
                             TFormatZJednostka zJednostka)
    : platforma::TEditLiczby(rodzic, std::move(regula)), cyfryEdycji(cyfryEdycji), zJednostka(zJednostka) {}

void TEditWartosci::UstawWartosc(TKwota wartosc) {
    setText(QString::fromStdString(zJednostka(wartosc)));
}

void TEditWartosci::PokazDoEdycji(bool zeroPokazane) {
    TKwota w = -1;
    pokazaneZero.clear();
    // w starts at -1, so a failed read also falls into the emptying branch. A zero is shown only
    // when asked, and its text is then remembered for keyPressEvent.
    if (!Wartosc(w) || w < 0 || (w == 0 && !zeroPokazane)) {
        clear();
    } else {
        // The decimals run from cyfryMinimalne (0 until WszystkieCyfryDoEdycji) up to the kind's
        // cyfryEdycji: 2 for money and mass, 5 for rates.
        setText(QString::fromStdString(FormatujLiczbe(w, cyfryMinimalne, cyfryEdycji)));
        if (w == 0) {
            pokazaneZero = text();
        }
    }
}

void TEditWartosci::keyPressEvent(QKeyEvent* zdarzenie) {
    // A digit typed over the shown zero replaces it ("10", never "010"); a
    // comma keeps it ("0,5").
    const QString znak = zdarzenie->text();
    if (!pokazaneZero.isEmpty() && text() == pokazaneZero && znak.size() == 1 && znak.at(0).isDigit()) {
        clear();
    }
    // The shown zero counts only for the first key after PokazDoEdycji; any key forgets it.
    pokazaneZero.clear();
    platforma::TEditLiczby::keyPressEvent(zdarzenie);
}

void TEditWartosci::PokazZJednostka() {
    TKwota w = -1;
    if (!Wartosc(w) || w < 0) {
        clear();
    } else {
        UstawWartosc(w);
    }
}

TEditKwoty::TEditKwoty(QWidget* rodzic) : TEditWartosci(rodzic, KwotaPieniezna, 2, FormatujKwoteZl) {}

TEditOprocentowania::TEditOprocentowania(QWidget* rodzic)
    : TEditWartosci(rodzic, KwotaZTekstu, 5, FormatujProcent) {}

TEditMasy::TEditMasy(QWidget* rodzic)
    : TEditWartosci(
          rodzic,
          [](std::string_view tekst, TKwota& masa) {
              if (!KwotaZTekstu(tekst, masa)) {
                  return false;
              }
              // Rounding at read time makes the saved mass equal what the edit shows once it is
              // left.
              masa = ZaokraglijKwote(masa, 2);
              return true;
          },
          2, FormatujMase) {}

} // namespace kredana
