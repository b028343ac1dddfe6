/*
 * Runs a prepared money operation for a window and maps the outcome to the codes the header lists.
 * The window is locked from just after the day check until a normal return. Printing the receipt
 * comes before the caller's Zapis callback, so a receipt that fails to print leaves nothing
 * written. Copies are printed only after a successful write.
 */
#include "events/ui/OperacjaKasowa.h"

#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/DrukarkaFiskalnaProgramu.h"
#include "core/KontekstProgramu.h"
#include "core/ui/BilansOkna.h"
#include "platform/Forma.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QCoreApplication>

namespace kredana {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

int WykonajOperacjeKasowa(platforma::TForma& okno, TKontekstProgramu& kontekst, const TOperacjaKasowa& op,
                          TWynikZapisuZdarzenia& w) {
    // Any non-zero result of the day check is returned as it stands, before the window is locked,
    // so there is nothing to unlock.
    if (op.SprawdzBilans) {
        if (const int bilans = SprawdzBilansOkna(&okno, kontekst.Baza, kontekst.Zegar.Dzisiaj());
            bilans != 0) {
            return bilans;
        }
    }
    okno.ZablokujOkno(true);
    // The receipt before anything is written: no receipt, no event.
    if (op.Paragon && op.KwotaParagonu > 0 && !op.Pozycje.empty() && kontekst.DrukarkaFiskalna != nullptr) {
        const std::vector<std::string> linie = LinieParagonu(op.Pozycje, kontekst.UstawieniaLokalne);
        // Pending events are processed (the lock's repaint among them) before the printer call.
        QCoreApplication::processEvents();
        // Any printer result other than 1 counts as not printed: the window is unlocked and 1 is
        // returned with nothing written.
        if (kontekst.DrukarkaFiskalna->WydrukFiskalnyParagon(linie, op.KwotaParagonu) != 1) {
            okno.ZablokujOkno(false);
            return 1;
        }
    }
    // Zapis must be set. Its whole result is copied into w, so the caller also receives the
    // event's id and its number of copies.
    w = op.Zapis();
    if (w.wynik == -2) {
        okno.ZablokujOkno(false);
        return -2;
    }
    if (w.wynik == 1) {
        platforma::PokazOstrzezenie(&okno, Q(w.komunikat));
        okno.ZablokujOkno(false);
        return 1;
    }
    // On a failure the window is left locked, because the program is being ended.
    if (w.wynik != 0) {
        if (!w.komunikat.empty()) {
            platforma::PokazBlad(&okno, Q(w.komunikat));
        }
        platforma::ZakonczProgram(1);
        return -1;
    }
    // Copies are printed only when their count is above 0 and a Wydruk callback was given.
    if (w.Kopie > 0 && op.Wydruk) {
        op.Wydruk(w.ID_Zdarzenia, w.Kopie);
    }
    okno.ZablokujOkno(false);
    return 0;
}

} // namespace kredana
