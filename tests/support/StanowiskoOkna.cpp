/*
 * Builds the window-test stand on a new database, and seats a single cashier of given rights with
 * the main password and the login switch set alongside.
 */
#include "tests/support/StanowiskoOkna.h"

#include "core/Baza.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"

namespace testy {

TStanowiskoOkna::TStanowiskoOkna(std::optional<double> chwila) {
    // When the database fails, kontekst stays null, and fixtures check for that before adding
    // rows.
    if (!nowa.Utworz()) {
        return;
    }
    kontekst = std::make_unique<kredana::TKontekstProgramu>(nowa.baza);
    kontekst->Nawigacja = &nawigacja;
    if (chwila) {
        // Only a given moment replaces the context's clock; otherwise the clock is left as the
        // constructor made it.
        kontekst->Zegar = kredana::ZegarStaly(*chwila);
    }
}

void PosadzKasjera(kredana::TPolaczenie& db, std::int64_t prawa, int rola, bool logowanie) {
    using namespace kredana;
    // Emptying the table first keeps Anna the only cashier, whatever the database held before.
    db.Wykonaj("DELETE FROM Kasjerzy");
    db.Wykonaj(std::string("UPDATE Stale SET LogowanieKasjerow=") + (logowanie ? "1" : "0"));
    TZapytanie q(db);
    q.Dodaj("UPDATE MAINSQLSETTINGS SET SET4=:par_SET4");
    q.Ustaw(":par_SET4", ZakodujDoBazy("Szef"));
    q.Wykonaj();
    q.Wyczysc();
    q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
            "(1, :par_Kasjer, :par_Klucz, :par_Haslo, :par_Inne, :par_Inne1, :par_Inne2)");
    q.Ustaw(":par_Kasjer", ZakodujDoBazy("Anna"));
    q.Ustaw(":par_Klucz", KluczSortowania("Anna"));
    q.Ustaw(":par_Haslo", ZapisHasla(""));
    q.Ustaw(":par_Inne", ZakodujDoBazy(RoleNaTekst(rola)));
    q.Ustaw(":par_Inne1", ZakodujDoBazy(PrawaNaTekst(prawa)));
    q.Ustaw(":par_Inne2", ZakodujDoBazy(PrawaNaTekst(0)));
    q.Wykonaj();
}

} // namespace testy
