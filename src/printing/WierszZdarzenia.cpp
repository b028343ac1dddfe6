/*
 * Helpers that document composers use on an event row: opening the row or failing, reading its
 * cashier, and splitting typed text into printable lines.
 */
#include "printing/WierszZdarzenia.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/WierszZdarzeniaBazy.h"
#include "printing/Ramka80.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

void OtworzWierszZdarzenia(TZapytanie& q, std::string_view zrodlo,
                           std::initializer_list<std::string_view> kolumny, std::int32_t ID_Zdarzenia) {
    // A missing row throws TNiepowodzenie with code -1, no message and the flag set.
    if (!CzytajWierszZdarzenia(q, zrodlo, kolumny, ID_Zdarzenia)) {
        throw TNiepowodzenie{-1, {}, true};
    }
}

std::string KasjerWiersza(TZapytanie& q) {
    const std::string kasjer = q.Pole("Kasjer").JakoTekst();
    // A blank name gives an empty string without decoding. Otherwise the stored value is decoded
    // untrimmed.
    return Przytnij(kasjer).empty() ? std::string{} : OdkodujZBazy(kasjer);
}

std::vector<std::string> LinieTekstuWpisanego(std::string_view tekst, bool doCzterech) {
    // Splitting comes before neutralising, so each 80-column piece is made safe on its own.
    std::vector<std::string> linie = Podziel80(tekst, doCzterech);
    for (std::string& linia : linie) {
        linia = NeutralizujZnaczniki(linia);
    }
    return linie;
}

} // namespace kredana
