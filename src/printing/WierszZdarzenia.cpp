#include "printing/WierszZdarzenia.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "printing/Ramka80.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

void OtworzWierszZdarzenia(TZapytanie& q, std::string_view zrodlo,
                           std::initializer_list<std::string_view> kolumny, std::int32_t ID_Zdarzenia) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    std::size_t i = 0;
    for (std::string_view kolumna : kolumny) {
        ++i;
        q.Dodaj(i < kolumny.size() ? std::string(kolumna) + "," : std::string(kolumna));
    }
    q.Dodaj("FROM " + std::string(zrodlo))
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
        .Dodaj(")")
        .Dodaj("LIMIT 1");
    q.Ustaw(":par_ID_Zdarzenia", ID_Zdarzenia);
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{-1, {}, true};
    }
}

std::string KasjerWiersza(TZapytanie& q) {
    const std::string kasjer = q.Pole("Kasjer").JakoTekst();
    return Przytnij(kasjer).empty() ? std::string{} : OdkodujZBazy(kasjer);
}

std::vector<std::string> LinieTekstuWpisanego(std::string_view tekst, bool doCzterech) {
    std::vector<std::string> linie = Podziel80(tekst, doCzterech);
    for (std::string& linia : linie) {
        linia = NeutralizujZnaczniki(linia);
    }
    return linie;
}

} // namespace kredana
