/*
 * Opens a one-row select of chosen columns from an events table or view, by ID_Zdarzenia. On
 * success the query is left open on that row for the caller to read.
 */
#include "core/WierszZdarzeniaBazy.h"

#include "core/Baza.h"

#include <string>

namespace kredana {

bool CzytajWierszZdarzenia(TZapytanie& q, std::string_view zrodlo,
                           std::initializer_list<std::string_view> kolumny, std::int32_t ID_Zdarzenia) {
    q.Wyczysc();
    q.Dodaj("SELECT");
    std::size_t i = 0;
    for (std::string_view kolumna : kolumny) {
        ++i;
        // A comma follows every column but the last; for example, columns A and B give the lines
        // "A," and "B".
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
    return !q.Eof();
}

} // namespace kredana
