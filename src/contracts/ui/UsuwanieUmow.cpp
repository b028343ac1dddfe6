/*
 * Builds the set of callbacks a contract deletion uses to talk to the cashier. Each question or
 * message becomes one of the program's boxes on the given window, the reason comes from the reason
 * window, and the count refresh is passed through unchanged.
 */
#include "contracts/ui/UsuwanieUmow.h"

#include "contracts/ui/uPowodUsunieciaUmowy.h"
#include "platform/Komunikaty.h"

#include <QPointer>
#include <QWidget>

namespace kredana {

TRozmowaUsuwania RozmowaUsuwania(QWidget* okno, std::function<bool()> odswiezIloscUmow) {
    // A guarded pointer: if the window is destroyed before a callback runs, the box gets a null
    // parent instead of a dangling one.
    const QPointer<QWidget> wlasciciel(okno);
    const auto tekst = [](const std::string& t) { return QString::fromStdString(t); };
    TRozmowaUsuwania r;
    r.Pytaj = [wlasciciel, tekst](const std::string& pytanie) {
        // The preselected answer is No, so only an explicit Yes makes the question return true.
        return platforma::ZadajPytanie(wlasciciel, tekst(pytanie), platforma::Przyciski::TakNie,
                                       platforma::Odpowiedz::Nie) == platforma::Odpowiedz::Tak;
    };
    r.Informuj = [wlasciciel, tekst](const std::string& t) {
        platforma::PokazInformacje(wlasciciel, tekst(t));
    };
    r.Blad = [wlasciciel, tekst](const std::string& t) { platforma::PokazBlad(wlasciciel, tekst(t)); };
    r.Ostrzez = [wlasciciel, tekst](const std::string& t) {
        platforma::PokazOstrzezenie(wlasciciel, tekst(t));
    };
    r.PodajPowod = [wlasciciel] { return PodajPowodUsunieciaUmowy(wlasciciel); };
    r.OdswiezIloscUmow = std::move(odswiezIloscUmow);
    return r;
}

} // namespace kredana
