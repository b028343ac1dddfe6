#pragma once
#include "core/Kwoty.h"
#include "platform/EditLiczby.h"

#include <string>

namespace kredana {

// The number edits of every window, each reading its text by the one rule
// its kind of value has, so no window reads an amount, a rate or a mass
// itself. Wartosc (inherited) gives the value the save and the computations
// take; the two display helpers show it as the cashier edits it (bare) and
// as the window shows it otherwise (with its unit), both from that value.
class TEditWartosci : public platforma::TEditLiczby {
    Q_OBJECT
public:
    using TFormatZJednostka = std::string (*)(TKwota);

    TEditWartosci(QWidget* rodzic, TRegulaOdczytu regula, int cyfryEdycji, TFormatZJednostka zJednostka);

    // The value with its unit ("12,50 zł", "0,2 %", "3,00 g").
    void UstawWartosc(TKwota wartosc);
    // For typing: the bare value with up to the kind's decimals (all of them
    // after WszystkieCyfryDoEdycji); an unreadable or negative text empties
    // the edit, and so does 0 unless zeroPokazane. A zero shown is typed
    // over: the first digit replaces it.
    void PokazDoEdycji(bool zeroPokazane);
    // The bare value keeps every decimal of its kind ("1005,00", not "1005").
    void WszystkieCyfryDoEdycji() { cyfryMinimalne = cyfryEdycji; }
    // After typing: the value with its unit; an unreadable or negative text
    // empties the edit.
    void PokazZJednostka();

protected:
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    int cyfryEdycji;
    int cyfryMinimalne = 0;
    TFormatZJednostka zJednostka;
    QString pokazaneZero; // the zero PokazDoEdycji showed, until the next key
};

// Money: read to the grosz, half away from zero (KwotaPieniezna).
class TEditKwoty : public TEditWartosci {
    Q_OBJECT
public:
    explicit TEditKwoty(QWidget* rodzic);
};

// A daily rate in percent: five decimals kept (KwotaZTekstu).
class TEditOprocentowania : public TEditWartosci {
    Q_OBJECT
public:
    explicit TEditOprocentowania(QWidget* rodzic);
};

// A mass in grams: read rounded to two decimals, half away from zero, the
// value the edit shows once left; a save while the edit still has the focus
// stores the same value.
class TEditMasy : public TEditWartosci {
    Q_OBJECT
public:
    explicit TEditMasy(QWidget* rodzic);
};

} // namespace kredana
