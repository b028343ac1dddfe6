/*
 * Prints a document through DrukujDokument on the printers in use. Each outcome of the print is
 * turned into a message box over Handle.
 */
#include "printing/ui/Drukuj.h"

#include "core/ui/Pomocnicze.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"

namespace kredana {

void Drukuj(QWidget* Handle, const std::vector<std::string>& Lines, const TParametryWydruku& parametry,
            const TUstawieniaLokalne& ustawienia, const std::string& urzadzenieLPT) {
    // The lambda runs when DrukujDokument signals a dot-matrix pause, and it shows the pause
    // message before printing goes on.
    const TWynikWydruku wynik =
        DrukujDokument(platforma::UrzadzeniaDruku(), Lines, parametry, ustawienia, urzadzenieLPT, [Handle] {
            platforma::PokazInformacje(Handle, QString::fromUtf8(kKomunikatPauzyWydruku));
        });
    switch (wynik.Stan) {
    // A finished print shows nothing.
    case TStanWydruku::Wykonany:
        break;
    case TStanWydruku::BrakDrukarki:
        platforma::PokazOstrzezenie(Handle, QString::fromUtf8(kKomunikatBrakDrukarki));
        break;
    case TStanWydruku::BrakPortu:
        platforma::PokazOstrzezenie(Handle, QString::fromUtf8(kKomunikatBrakPortuLPT));
        break;
    case TStanWydruku::Blad:
        platforma::PokazBlad(Handle, QString::fromStdString(wynik.Komunikat));
        break;
    }
}

} // namespace kredana
