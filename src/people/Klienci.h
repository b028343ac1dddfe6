#pragma once
#include "people/KlientReguly.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TDaneProgramu;
struct TKlient;

// The store operations of the client register, on the program's one query
// (left closed and cleared), with the results of every store operation
// (core/OperacjaBazy.h).

// Whether another client holds one of the documents of the row. In edit mode
// (ID_Edytowanego >= 1) the client itself is left out. An other-document text
// without a letter or a digit takes no part (its key would match every client
// without such a document).
int SprawdzDuplikatKlienta(TBaza& baza, const TZapisKlienta& zapis, std::int32_t ID_Edytowanego,
                           bool& duplikat, std::string& komunikat);

// Writes a new client (nowy) or the client at position pozycja of the client
// list, reads the row back, and, inside the transaction, puts the record into
// its place in the client list and updates the name lists. kopieSiatki cuts
// the record's grid copies. ID_Zapisanego is the written client's id.
int ZapiszKlienta(TBaza& baza, TDaneProgramu& dane, const TZapisKlienta& zapis, bool nowy,
                  std::size_t pozycja, std::int32_t& ID_Zapisanego,
                  const std::function<void(TKlient&)>& kopieSiatki, std::string& komunikat);

// Deletes the client at position pozycja of the client list (its contracts
// stay as they are) and updates the client and name lists.
int UsunKlienta(TBaza& baza, TDaneProgramu& dane, std::size_t pozycja, std::string& komunikat);

// The criteria of the client search as typed (UTF-8).
struct TKryteriaKlienta {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, Upowazniony;
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::string NIP, InnyDokument, Telefon, Oprocentowanie;
    bool NieZawieracUmow = false;
};

// The clients meeting every criterion given, ordered by surname, first-name,
// street and city keys. Names match at the start, the authorised person, the
// other document, the comment and the phone anywhere inside; a complete
// document number matches its key exactly.
int SzukajKlientow(TBaza& baza, const TKryteriaKlienta& kryteria, std::vector<TKlient>& wynik,
                   std::string& komunikat);

} // namespace kredana
