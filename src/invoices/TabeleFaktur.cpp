/*
 * Maps each of the three row records onto a list of named columns and hands it, with the table
 * name, to the shared writers WstawWiersz, ZmienWiersze and UsunWiersze. Updates and deletes pick
 * rows by one integer key column, whose condition is built by Klucz. Each public function is a
 * single such call, so the count it returns is whatever that writer returns. The column names are
 * spelled out as strings equal to the record's field names and listed in the fields' declaration
 * order.
 */
#include "invoices/TabeleFaktur.h"

#include "core/ZapisWiersza.h"

namespace kredana {

namespace {

// Each string must be the table's real column name. A field added to TWierszFaktury but not listed
// here is never written.
TPolaWiersza Pola(const TWierszFaktury& w) {
    TPolaWiersza p;
    p.Pole("TypFaktury", w.TypFaktury);
    p.Pole("DataWystawienia", w.DataWystawienia);
    p.Pole("Numer", w.Numer);
    p.Pole("NumeracjaRodzaj", w.NumeracjaRodzaj);
    p.Pole("Symbol", w.Symbol);
    p.Pole("SymbolRodzaj", w.SymbolRodzaj);
    p.Pole("TerminPlatnosci", w.TerminPlatnosci);
    p.Pole("SposobPlatnosci", w.SposobPlatnosci);
    p.Pole("KontoBankowe", w.KontoBankowe);
    p.Pole("Wystawil", w.Wystawil);
    p.Pole("KwotaSprzedazy", w.KwotaSprzedazy);
    p.Pole("Nabywca_ID_Firmy", w.Nabywca_ID_Firmy);
    p.Pole("Nabywca_Nazwa1", w.Nabywca_Nazwa1);
    p.Pole("Nabywca_Nazwa2", w.Nabywca_Nazwa2);
    p.Pole("Nabywca_Ulica", w.Nabywca_Ulica);
    p.Pole("Nabywca_Miasto", w.Nabywca_Miasto);
    p.Pole("Nabywca_NrDowodu", w.Nabywca_NrDowodu);
    p.Pole("Nabywca_NrDowodu2", w.Nabywca_NrDowodu2);
    p.Pole("Nabywca_PESEL", w.Nabywca_PESEL);
    p.Pole("Nabywca_PESEL2", w.Nabywca_PESEL2);
    p.Pole("Nabywca_NIP", w.Nabywca_NIP);
    p.Pole("Nabywca_NIP2", w.Nabywca_NIP2);
    p.Pole("Sprzedawca_Nazwa", w.Sprzedawca_Nazwa);
    p.Pole("Sprzedawca_Ulica", w.Sprzedawca_Ulica);
    p.Pole("Sprzedawca_Miasto", w.Sprzedawca_Miasto);
    p.Pole("Sprzedawca_NIP", w.Sprzedawca_NIP);
    return p;
}

// The invoice key is an ordinary column of the line, so an inserted line belongs to whatever
// invoice ID_Faktury holds.
TPolaWiersza Pola(const TWierszPozycjiFaktury& w) {
    TPolaWiersza p;
    p.Pole("ID_Faktury", w.ID_Faktury);
    p.Pole("Data", w.Data);
    p.Pole("Opis", w.Opis);
    p.Pole("RodzajPrzedmiotu", w.RodzajPrzedmiotu);
    p.Pole("IloscMasa", w.IloscMasa);
    p.Pole("Jednostka", w.Jednostka);
    p.Pole("Wartosc", w.Wartosc);
    return p;
}

// The record has no key field. ZmienFirme and UsunWierszFirmy name the row through
// Klucz("ID_Firmy", ...) instead.
TPolaWiersza Pola(const TWierszFirmy& w) {
    TPolaWiersza p;
    p.Pole("Nazwa1", w.Nazwa1);
    p.Pole("Nazwa2", w.Nazwa2);
    p.Pole("Nazwa00", w.Nazwa00);
    p.Pole("Ulica", w.Ulica);
    p.Pole("Miasto", w.Miasto);
    p.Pole("NrDowodu", w.NrDowodu);
    p.Pole("NrDowodu2", w.NrDowodu2);
    p.Pole("PESEL", w.PESEL);
    p.Pole("PESEL2", w.PESEL2);
    p.Pole("NIP", w.NIP);
    p.Pole("NIP2", w.NIP2);
    return p;
}

// The id is wrapped in an optional so that it counts as a set field. The single-column list that
// results is passed to the writers as the row key.
TPolaWiersza Klucz(std::string_view kolumna, std::int32_t id) {
    TPolaWiersza p;
    p.Pole(kolumna, std::optional<std::int32_t>(id));
    return p;
}

} // namespace

int WstawFakture(TZapytanie& q, const TWierszFaktury& wiersz) {
    return WstawWiersz(q, "Faktury", Pola(wiersz));
}

int ZmienFakture(TZapytanie& q, std::int32_t ID_Faktury, const TWierszFaktury& zmiana) {
    return ZmienWiersze(q, "Faktury", Pola(zmiana), Klucz("ID_Faktury", ID_Faktury));
}

int UsunFakture(TZapytanie& q, std::int32_t ID_Faktury) {
    return UsunWiersze(q, "Faktury", Klucz("ID_Faktury", ID_Faktury));
}

int WstawPozycjeFaktury(TZapytanie& q, const TWierszPozycjiFaktury& wiersz) {
    return WstawWiersz(q, "PozycjeFaktury", Pola(wiersz));
}

int ZmienPozycjeFaktury(TZapytanie& q, std::int32_t ID_Pozycji_Faktury, const TWierszPozycjiFaktury& zmiana) {
    return ZmienWiersze(q, "PozycjeFaktury", Pola(zmiana), Klucz("ID_Pozycji_Faktury", ID_Pozycji_Faktury));
}

// Keyed on the line's own key, so at most the one line with that key is matched.
int UsunWierszPozycjiFaktury(TZapytanie& q, std::int32_t ID_Pozycji_Faktury) {
    return UsunWiersze(q, "PozycjeFaktury", Klucz("ID_Pozycji_Faktury", ID_Pozycji_Faktury));
}

// Keyed on the invoice column rather than the line key, so every line of that invoice is matched.
// The count may be 0 or many.
int UsunPozycjeZFaktury(TZapytanie& q, std::int32_t ID_Faktury) {
    return UsunWiersze(q, "PozycjeFaktury", Klucz("ID_Faktury", ID_Faktury));
}

int WstawFirme(TZapytanie& q, const TWierszFirmy& wiersz) {
    return WstawWiersz(q, "Firmy", Pola(wiersz));
}

int ZmienFirme(TZapytanie& q, std::int32_t ID_Firmy, const TWierszFirmy& zmiana) {
    return ZmienWiersze(q, "Firmy", Pola(zmiana), Klucz("ID_Firmy", ID_Firmy));
}

int UsunWierszFirmy(TZapytanie& q, std::int32_t ID_Firmy) {
    return UsunWiersze(q, "Firmy", Klucz("ID_Firmy", ID_Firmy));
}

} // namespace kredana
