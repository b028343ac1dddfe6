/*
 * Prints a contract's history after asking the cashier. It loads the contract, its events and the
 * point's data through WczytajHistorieUmowy, turns them into lines, and prints them with the fixed
 * history parameters.
 */
#include "printing/ui/WydrukHistoriiUmowy.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/WydrukHistoriiUmowy.h"
#include "printing/ui/Drukuj.h"

#include <QString>

namespace kredana {

void WydrukHistoriiUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy) {
    // Both checks come before the question, so the cashier is never asked about a contract that
    // cannot be printed.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return;
    }
    if (platforma::PokazKomunikat(Handle, kPytanieWydrukHistoriiUmowy, "Pytanie", platforma::Ikona::Pytanie,
                                  platforma::Przyciski::TakNie) != platforma::Odpowiedz::Tak) {
        return;
    }
    TUmowa umowa;
    TListaZdarzen zdarzenia;
    TDanePunktuWydruku punkt;
    int strona = 0;
    std::string komunikat;
    const int wynik = WczytajHistorieUmowy(kontekst.Baza, kontekst.Konfiguracja, ID_Umowy, kontekst.Dyrektywy,
                                           umowa, zdarzenia, punkt, strona, komunikat);
    // -1 marks a database failure, which ends the program with code 1.
    if (wynik == -1) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(Handle, QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram(1);
        return;
    }
    // Any other nonzero result, such as a missing contract, returns without a message.
    if (wynik != 0) {
        return;
    }
    const std::vector<std::string> linie = TrescHistoriiUmowy(umowa, zdarzenia, punkt, strona);
    Drukuj(Handle, linie, ParametryWydrukuHistoriiUmowy(), kontekst.UstawieniaLokalne,
           kontekst.Konfiguracja.UrzadzenieLPT);
}

} // namespace kredana
