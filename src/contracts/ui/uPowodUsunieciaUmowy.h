#pragma once
#include "platform/Forma.h"

#include <QString>

#include <optional>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

// Asks why a contract is being deleted. A reason of blanks only is no
// reason: deleting without one is asked first. The window touches no data.
class TPowodUsunieciaUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TPowodUsunieciaUmowyForm(QWidget* rodzic = nullptr);

    bool Zatwierdzono = false;
    QString Powod; // trimmed; empty when confirmed without one

    QGroupBox* GroupBoxPowod = nullptr;
    QLineEdit* EditPowod = nullptr;
    QPushButton* SpeedButtonZatwierdz = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zatwierdz();
};

// Shows the reason window modally: the reason (UTF-8, empty when the cashier
// agreed to go on without one), or nothing when it was cancelled or one is
// already open.
std::optional<std::string> PodajPowodUsunieciaUmowy(QWidget* rodzic);

} // namespace kredana
