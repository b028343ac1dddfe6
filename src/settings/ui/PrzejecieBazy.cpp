/*
 * Swaps the prepared temporary file in for the live database and brings the program onto it. The
 * connection is handed over with the cashier kept logged in. The main window reloads, then the
 * caller's window reloads, and the success message is shown last. What ends the program depends on
 * how far the swap got.
 */
#include "settings/ui/PrzejecieBazy.h"

#include "core/KontekstProgramu.h"
#include "core/ui/Nawigacja.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "settings/PrzywracanieBazyPliki.h"

#include <string>

namespace kredana {

void PrzejmijBaze(QWidget* okno, TKontekstProgramu& kontekst, std::int32_t zalogowany,
                  const char* niewykonanie, const char* sukces, const std::function<bool()>& wczytajOkno) {
    std::string komunikat;
    const int zamiana = ZamienBazeDanych(kontekst.Baza, komunikat, niewykonanie);
    // -1 means nothing was replaced: the message is shown and the old database stays open, so the
    // program goes on.
    if (zamiana == -1) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
        return;
    }
    // Any other non-zero swap result, or a failed takeover of the new file, leaves the program
    // without a usable database, so it ends.
    if (zamiana != 0 ||
        PrzejmijNowaBaze(kontekst.Baza, kontekst.UstawieniaLokalne, zalogowany, komunikat) != 0) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // The main window's reload shows its own message when it fails.
    if (!kontekst.Nawigacja->PrzeladujOknoGlowne()) {
        platforma::ZakonczProgram();
        return;
    }
    // An empty wczytajOkno, or one that fails, skips the success message; the swap itself has
    // already happened.
    if (wczytajOkno && wczytajOkno()) {
        platforma::PokazInformacje(okno, QString::fromUtf8(sukces));
    }
}

} // namespace kredana
