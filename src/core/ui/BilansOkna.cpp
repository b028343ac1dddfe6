/*
 * Runs the cash-book check with its questions shown as Yes/No dialogs over okno. Any result other
 * than going on or a quiet stop becomes a shown message and the end of the program.
 */
#include "core/ui/BilansOkna.h"

#include "core/Bilans.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QString>

namespace kredana {

int SprawdzBilansOkna(QWidget* okno, TBaza& baza, int dzis) {
    const TWynikBilansu bilans = SprzwdadzBilans(baza, dzis, false, [okno](std::string_view pytanie) {
        return platforma::ZadajPytanie(
                   okno, QString::fromUtf8(pytanie.data(), static_cast<qsizetype>(pytanie.size()))) ==
               platforma::Odpowiedz::Tak;
    });
    if (bilans.wynik == 0 || bilans.wynik == -2) {
        return bilans.wynik;
    }
    // The icon is the error one only when the title is "Błąd"; the program then ends with code 1.
    if (!bilans.komunikat.empty()) {
        platforma::PokazKomunikat(
            okno, QString::fromStdString(bilans.komunikat), QString::fromStdString(bilans.tytul),
            bilans.tytul == "Błąd" ? platforma::Ikona::Blad : platforma::Ikona::Ostrzezenie);
    }
    platforma::ZakonczProgram(1);
    return -1;
}

} // namespace kredana
