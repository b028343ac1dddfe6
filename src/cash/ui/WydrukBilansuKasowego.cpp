/*
 * Prints the cash report for a range of days. It reads in turn whether the tax number is printed,
 * the point's header data and the report lines, then hands the lines to the document printer. A
 * non-zero status from either of the first two reads ends the program with code 1, showing the
 * message only when it is not empty.
 */
#include "cash/ui/WydrukBilansuKasowego.h"

#include "cash/RaportKasowy.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/DaneWydrukuUmowy.h"
#include "printing/ui/Drukuj.h"

namespace kredana {

void WydrukBilansuKasowego(TKontekstProgramu& kontekst, QWidget* Handle, int od, int doDnia) {
    TBaza& baza = kontekst.Baza;
    if (!baza.CzyBazaDostepna() || doDnia < od) {
        return;
    }
    const auto koniec = [Handle](const std::string& komunikat) {
        if (!komunikat.empty()) {
            platforma::PokazBlad(Handle, QString::fromStdString(komunikat));
        }
        platforma::ZakonczProgram(1);
    };
    std::string komunikat;
    bool zNIP = false;
    if (WczytajWydrukNIPu(baza, zNIP, komunikat) != 0) {
        koniec(komunikat);
        return;
    }
    TDanePunktuWydruku punkt;
    if (WczytajDanePunktuWydruku(baza, kontekst.Konfiguracja, zNIP, punkt, komunikat) != 0) {
        koniec(komunikat);
        return;
    }
    std::vector<std::string> linie;
    const int wynik = TrescBilansuKasowego(baza, od, doDnia, punkt.LinieNaglowka, linie, komunikat);
    // A result of -1 shows its message and ends the program. Any other negative result returns
    // quietly.
    if (wynik < 0) {
        if (wynik == -1) {
            koniec(komunikat);
        }
        return;
    }
    // A positive result prints nothing.
    if (wynik == 0) {
        // Equal ends, such as od = doDnia = 12, select the single-day report parameters.
        Drukuj(Handle, linie, ParametryRaportuKasowego(od == doDnia), kontekst.UstawieniaLokalne,
               kontekst.Konfiguracja.UrzadzenieLPT);
    }
}

} // namespace kredana
