/*
 * Inserts a sample VAT-margin invoice, and optionally its lines, into a test database for the
 * invoice report tests. TFakturaProby holds every column the insert fills, and DodajFaktureProby
 * binds each one and returns the new invoice's id.
 */
#pragma once
#include "core/Baza.h"
#include "core/Daty.h"

#include <cstdint>
#include <string>

namespace testy {

// A stored VAT-margin invoice with its buyer; a document's validity column
// of 0 leaves it off the buyer lines.
struct TFakturaProby {
    // Day number as produced by NumerDnia. The tests fill this struct with designated
    // initializers, which must follow declaration order, so moving the fields breaks those
    // callers.
    int Dzien;
    std::int64_t Numer;
    int Numeracja = 2; // 1 yearly, 2 monthly
    std::string Symbol = {};
    int SymbolRodzaj = 0; // 1 before the number, 2 after
    std::int64_t Kwota = 0;
    std::string Nazwa1 = {}, Nazwa2 = {}, Ulica = {}, Miasto = {};
    std::string NIP = {}, PESEL = {}, NrDowodu = {};
    // The tests use both the document's own number and 1 here; either nonzero value puts the
    // document on the buyer lines.
    std::int64_t NIP2 = 0, PESEL2 = 0, NrDowodu2 = 0;
    int Pozycje = 0; // lines of the invoice
};

inline std::int32_t DodajFaktureProby(kredana::TPolaczenie& p, const TFakturaProby& f) {
    using namespace kredana;
    TZapytanie q(p);
    // TypFaktury is fixed at 1, the type the VAT-margin report lists.
    q.Dodaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj, "
            "KwotaSprzedazy, Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto, Nabywca_NIP, "
            "Nabywca_NIP2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NrDowodu, Nabywca_NrDowodu2) VALUES (1, "
            ":par_Dzien, :par_Numer, :par_Numeracja, :par_Symbol, :par_SymbolRodzaj, :par_Kwota, :par_N1, "
            ":par_N2, :par_Ulica, :par_Miasto, :par_NIP, :par_NIP2, :par_PESEL, :par_PESEL2, :par_Dowod, "
            ":par_Dowod2)");
    q.Ustaw(":par_Dzien", f.Dzien);
    q.Ustaw(":par_Numer", f.Numer);
    q.Ustaw(":par_Numeracja", f.Numeracja);
    q.Ustaw(":par_Symbol", f.Symbol);
    q.Ustaw(":par_SymbolRodzaj", f.SymbolRodzaj);
    q.Ustaw(":par_Kwota", f.Kwota);
    q.Ustaw(":par_N1", f.Nazwa1);
    q.Ustaw(":par_N2", f.Nazwa2);
    q.Ustaw(":par_Ulica", f.Ulica);
    q.Ustaw(":par_Miasto", f.Miasto);
    q.Ustaw(":par_NIP", f.NIP);
    q.Ustaw(":par_NIP2", f.NIP2);
    q.Ustaw(":par_PESEL", f.PESEL);
    q.Ustaw(":par_PESEL2", f.PESEL2);
    q.Ustaw(":par_Dowod", f.NrDowodu);
    q.Ustaw(":par_Dowod2", f.NrDowodu2);
    q.Wykonaj();
    // The id is read right after the invoice insert, before the line inserts move the last
    // inserted row id.
    const auto id = static_cast<std::int32_t>(p.OstatniId());
    // Every line gets the invoice's day and the same description; only their count reaches the
    // report.
    for (int i = 0; i < f.Pozycje; ++i) {
        TZapytanie l(p);
        l.Dodaj(
            "INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis) VALUES (:par_ID, :par_Dzien, 'Obrączka')");
        l.Ustaw(":par_ID", id);
        l.Ustaw(":par_Dzien", f.Dzien);
        l.Wykonaj();
    }
    return id;
}

} // namespace testy
