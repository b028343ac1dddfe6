#pragma once
#include "core/Baza.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// A condition composed line by line, with the values of the parameters its
// lines name. It is a plain value, built and checked without a database; a
// search writes its lines into the query's text and sets its parameters once
// the whole text is written.
struct TWarunekSql {
    std::vector<std::string> Linie;
    // By name with the leading colon.
    std::map<std::string, TWartosc> Parametry;

    TWarunekSql& Dodaj(std::string_view linia);
    void Ustaw(std::string_view nazwa, TWartosc wartosc);
    void DodajLinie(TZapytanie& q) const;
    void UstawParametry(TZapytanie& q) const;
};

// The tests on sort-key columns that every search shares. Each returns its
// one line and sets its parameters in w, named ":par_" + nazwa (and the same
// with "DO" appended); kolumna is the column as the query names it.

// A key that begins with klucz. Keys hold digits only, so the range
// [klucz, klucz + ":") is exactly that set and an index on the column serves
// it. An empty key asks only that the column hold a key: "0" is the least
// one, and NULL and the empty text fall outside the range.
std::string WarunekPrzedrostka(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                               const std::string& klucz);
// A key that holds klucz at a character boundary (ZawieraKlucz); an empty
// klucz asks only that the column hold a key.
std::string WarunekPodciagu(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                            const std::string& klucz);
// A text that begins with tekst as typed: "%" and "_" are plain characters,
// since the comparison reads no pattern.
std::string WarunekPrzedrostkaTekstu(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                                     std::string_view tekst);
// A column equal to wartosc.
std::string WarunekRownosci(TWarunekSql& w, std::string_view kolumna, std::string_view nazwa,
                            TWartosc wartosc);

} // namespace kredana
