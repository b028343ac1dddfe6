#pragma once
#include "platform/Forma.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

// The frame of the interest table's small dialogs: a group box holding one
// edit, "[ENTER]  Zatwierdź" and "[ESC] Powrót" beneath it. The edit is
// painted in the focus colour while it has the focus; Enter confirms, Esc
// leaves without confirming.
class TOknoOprocentowania : public platforma::TForma {
    Q_OBJECT
public:
    bool Zatwierdzono = false;

    QGroupBox* GroupBox = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    TOknoOprocentowania(QWidget* rodzic, const char* nazwa, const char* tytul, const char* ramka);

    // The dialog's edit, watched for focus and keys; made by the subclass.
    void UstawPole(QLineEdit* pole);
    QLineEdit* Pole() const { return pole; }

    virtual void Zatwierdz() = 0;
    virtual void WejsciePola() {}
    virtual void WyjsciePola() {}
    // A key in the edit the dialog handles itself; true when consumed.
    virtual bool KlawiszPola(int /*klawisz*/) { return false; }
    virtual bool KolkoPola(int /*kierunek*/) { return false; }

    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLineEdit* pole = nullptr;
};

} // namespace kredana
