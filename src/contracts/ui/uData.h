#pragma once
#include "platform/Forma.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;

// Reads "yyyy-MM-dd" exactly (ten characters, blanks around ignored) as a
// day number; 0 when it is no calendar date or lies on or before 1899-12-30.
int PobierzDate(const QString& tekst);

// The date dialog: one day between two bounds, both inclusive; today by the
// context's clock until the opener sets them.
class TDataForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TDataForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    int Dzien = 0; // the initial day, then the chosen one
    int DzienOd = 0;
    int DzienDo = 0;
    bool Zatwierdzono = false;

    void UstawPodpis(const QString& podpis);

    QGroupBox* GroupBoxData = nullptr;
    QLineEdit* EditData = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zatwierdz();
};

// Asks for one day: the chosen day, or 0 when the dialog was left (or one is
// already open). A caption that is not blank replaces the group box's.
int PobierzDateZdarzenia(QWidget* rodzic, TKontekstProgramu& kontekst, int poczatkowy, int od, int do_,
                         const QString& podpis = {});

} // namespace kredana
