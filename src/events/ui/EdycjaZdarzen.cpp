/*
 * Opens an existing event in the window that suits its kind, either to edit it or only to show it.
 * Each function checks the database and the id, reads just what the decision needs, and asks
 * DecyzjaEdycji or DecyzjaPokazania which window to open or which message to show. It then
 * dispatches through the context's navigation while a scoped TBlokadaPanelu guard is held over the
 * caller's panel and grid. Outcomes become the int codes the header lists; a read failure is shown
 * as an error and passed up as -1, and the caller ends the program.
 */
#include "events/ui/EdycjaZdarzen.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/Nawigacja.h"
#include "events/EdycjaZdarzen.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"

#include <QString>

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

int EdytujZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, int tryb,
                    QWidget* panel, QWidget* siatka) {
    // An id of 0 or below gives -2 before any rights are checked, the same code as a missing
    // database.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Zdarzenia <= 0) {
        return -2;
    }
    // Without the right to edit, the function returns 0 without showing any message.
    if (!CzyMoznaEdytowacZdarzenia(kontekst.Uprawnienia, kontekst.TrybAdministratora)) {
        return 0;
    }
    TZdarzenieDoEdycji z;
    bool znaleziono = false;
    std::string komunikat;
    // odczyt -1 carries a komunikat to show; any other non-zero code is passed up unchanged and
    // shows nothing.
    const int odczyt = WczytajZdarzenieDoEdycji(kontekst.Baza, ID_Zdarzenia, tryb, z, znaleziono, komunikat);
    if (odczyt == -1) {
        platforma::PokazBlad(okno, Q(komunikat));
        return -1;
    }
    if (odczyt != 0) {
        return odczyt;
    }
    // The read succeeded but found no event: an information message, then 0 and no window.
    if (!znaleziono) {
        platforma::PokazInformacje(okno, Q(kBrakZdarzenDoEdycji));
        return 0;
    }
    const TDecyzjaZdarzenia decyzja =
        DecyzjaEdycji(z, tryb, kontekst.Uprawnienia, kontekst.TrybAdministratora, kontekst.Zegar.Dzisiaj());
    // A non-empty Komunikat means a refusal: it is shown as information, 0 is returned and no
    // window opens.
    if (!decyzja.Komunikat.empty()) {
        platforma::PokazInformacje(okno, Q(decyzja.Komunikat));
        return 0;
    }
    TNawigacja& okna = *kontekst.Nawigacja;
    // The guard is held until the function returns, so it covers the whole time the chosen window
    // is open; with no window chosen, nullptr goes in place of the panel and only the grid is
    // passed.
    const platforma::TBlokadaPanelu blokada(decyzja.Okno == TOknoZdarzenia::Brak ? nullptr : panel, siatka);
    switch (decyzja.Okno) {
    case TOknoZdarzenia::Odbior:
        // Each editing window answers with a bool: true becomes 1 (saved) and false becomes 0.
        return okna.EdytujOdbior(okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::Przedluzenie:
        return okna.EdytujPrzedluzenie(okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::Odroczenie:
        return okna.EdytujOdroczenie(okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::SprzedazVATMarza:
        return okna.EdytujSprzedazVATMarza(okno, kontekst, z.ID_Umowy, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::SprzedazCzesciowaPrzedmiot:
        // The partial-sale item window is keyed by the partial sale's id and the contract, not by
        // the event's id.
        return okna.EdytujPrzedmiotSprzedazyCzesciowej(okno, kontekst, z.ID_SprzedazCzesciowa, z.ID_Umowy)
                   ? 1
                   : 0;
    case TOknoZdarzenia::Zwrot:
        return okna.OtworzZwrotSprzedazy(okno, kontekst, z.ID_Zdarzenia) ? 1 : 0;
    case TOknoZdarzenia::KonfPrzewlStrata:
        // The forfeit window's own int result is returned as it stands, so codes other than 0 and
        // 1 can reach the caller.
        return okna.OtworzKonfPrzewlStrate(okno, kontekst, 0, 0, z.ID_Zdarzenia, z.Rodzaj);
    case TOknoZdarzenia::Brak:
        break;
    }
    return 0;
}

int PokazZdarzenie(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Zdarzenia, QWidget* panel,
                   QWidget* siatka) {
    // Unlike EdytujZdarzenie, here an id of 0 or below gives -1, while a missing event gives -2.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    if (ID_Zdarzenia <= 0) {
        return -1;
    }
    // The rights as they are now, not as the calling window last read them.
    TUprawnienia uprawnienia;
    std::string komunikat;
    const int kasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    // On a failed cashier check, a message is shown only when komunikat is non-empty; -1 is
    // returned either way.
    if (!SprawdzKasjera(kontekst.Baza, kasjer, uprawnienia, komunikat)) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(okno, Q(komunikat));
        }
        return -1;
    }
    TRodzajZdarzenia rodzaj = TRodzajZdarzenia::Nieznany;
    bool znaleziono = false;
    const int odczyt = WczytajRodzajZdarzenia(kontekst.Baza, ID_Zdarzenia, rodzaj, znaleziono, komunikat);
    if (odczyt == -1) {
        platforma::PokazBlad(okno, Q(komunikat));
        return -1;
    }
    // Any other non-zero read code and a missing event both give -2 without a message.
    if (odczyt != 0 || !znaleziono) {
        return -2;
    }
    const TDecyzjaZdarzenia decyzja =
        DecyzjaPokazania(rodzaj, uprawnienia, kontekst.TrybAdministratora, kasjer);
    if (!decyzja.Komunikat.empty()) {
        platforma::PokazInformacje(okno, Q(decyzja.Komunikat));
        return -2;
    }
    TNawigacja& okna = *kontekst.Nawigacja;
    switch (decyzja.Okno) {
    case TOknoZdarzenia::SprzedazVATMarza: {
        // Each case builds its guard inside its own block, so the guard covers only that window
        // call; the default case locks nothing and opens nothing.
        const platforma::TBlokadaPanelu blokada(panel, siatka);
        // When showing, a window that did not save gives -2, not 0 as in editing.
        return okna.PokazSprzedaz(okno, kontekst, ID_Zdarzenia) ? 1 : -2;
    }
    case TOknoZdarzenia::Zwrot: {
        const platforma::TBlokadaPanelu blokada(panel, siatka);
        return okna.OtworzZwrotSprzedazy(okno, kontekst, ID_Zdarzenia) ? 1 : -2;
    }
    case TOknoZdarzenia::KonfPrzewlStrata: {
        const platforma::TBlokadaPanelu blokada(panel, siatka);
        return okna.OtworzKonfPrzewlStrate(okno, kontekst, 0, 0, ID_Zdarzenia, rodzaj);
    }
    default:
        return -2;
    }
}

} // namespace kredana
