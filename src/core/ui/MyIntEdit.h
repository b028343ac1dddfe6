#pragma once
#include <QLineEdit>

#include <functional>

namespace kredana {

// The bounded numeric edit of the contract browser (number and year): digits
// only, centred, the Up and Down keys step by one within the bounds, and an
// optional clear when the owner asks for it before giving it the focus.
class TMyIntEdit : public QLineEdit {
    Q_OBJECT
public:
    // Position and size are fixed as given (the windows are fixed-size forms);
    // kolejnoscTab places the edit among its siblings in the Tab chain.
    TMyIntEdit(QWidget* rodzic, const QString& nazwa, bool czyscPrzyWejsciu, bool pustyToBiezacyRok,
               bool pogrubiona, int minimum, int maksimum, int maksymalnaDlugosc, int rozmiarCzcionki,
               int wysokosc, int lewo, int gora, int szerokosc, int kolejnoscTab);

    // A double-click empties the text, and a pending clear empties it on entering.
    bool CzyscPrzyWejsciu = false;
    // For Up and Down an empty or non-numeric text counts as the current year.
    bool PustyToBiezacyRok = false;
    // Negative = no bound.
    int Minimum = -1;
    int Maksimum = -1;
    // Set by the owner just before it gives the edit the focus.
    bool OczekujeCzyszczenia = false;

    // The current year for PustyToBiezacyRok, from the owner's clock; while
    // it is not set, an empty text steps nowhere.
    std::function<int()> BiezacyRok;

    // True with the value when the text is a whole number within the bounds;
    // otherwise false and -1.
    bool PobierzWartosc(int& wartosc) const;
    // Shows the number when it lies within the bounds; otherwise nothing changes.
    void UstawWartosc(int wartosc);
    void Zwieksz();
    void Zmniejsz();

protected:
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    bool CzyPowyzejMinimum(long long wartosc) const { return Minimum < 0 || wartosc >= Minimum; }
    bool CzyPonizejMaksimum(long long wartosc) const { return Maksimum < 0 || wartosc <= Maksimum; }
    void Pokaz(long long wartosc);
    void UstawKolor(bool fokus);
};

} // namespace kredana
