#pragma once
#include "core/BledneHasla.h"

#include <QObject>
#include <QTimer>

#include <functional>

class QAbstractButton;

namespace kredana {

// The wait after wrong passwords as a prompt shows it: its log-in button is
// disabled for as long as the password's owner must still wait, also when the
// prompt opens in the middle of a wait that an earlier prompt started.
class TOczekiwanieHasla : public QObject {
    Q_OBJECT
public:
    // wlasciciel names whose password the prompt asks for now.
    TOczekiwanieHasla(QAbstractButton* przycisk, std::function<TWlascicielHasla()> wlasciciel);

    // True while the owner must wait: a try now is ignored.
    bool CzyCzeka() const;
    // A wrong password: the wait grows and the button waits it out.
    void Bledne();
    // The right password: the owner starts afresh.
    void Poprawne();
    // The button as the owner's wait stands now (also after the owner changed).
    void Odswiez();

private:
    QAbstractButton* przycisk;
    std::function<TWlascicielHasla()> wlasciciel;
    QTimer zegar;
};

} // namespace kredana
