/*
 * Loads what the new-contract window starts from in one read operation: the client through
 * OdczytajKlienta and, optionally, the terms of a similar contract read from Umowy on the same
 * query. WczytajDaneNowejUmowy resets its output first, and the lambda's return value becomes the
 * operation's result.
 */
#include "contracts/WczytanieNowejUmowy.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

namespace {

// Builds the SELECT from the listed pieces on a cleared query and reads the single row. Returns
// false, with podobna untouched, when no contract has that ID.
bool WczytajPodobnaUmowe(TZapytanie& q, std::int32_t ID_Umowy, TPodobnaUmowa& podobna) {
    q.Wyczysc();
    for (const char* l : {"SELECT",
                          "TypUmowy,",
                          "RodzajPrzedmiotu,",
                          "Kwota,",
                          "KwotaZwrotuReczna,",
                          "MinimalnaOplata,",
                          "OprocentowanieZa1Dzien,",
                          "AutoZaawansowaneOprocentowanie,",
                          "StalaOplataProcent,",
                          "StalaOplataKwota,",
                          "ZawszeDoliczajStaleOplaty,",
                          "Upowazniony,",
                          "Opis,",
                          "Komentarz,",
                          "KomentarzOpis,",
                          "Masa",
                          "FROM Umowy",
                          "WHERE",
                          "(",
                          "(ID_Umowy=:par_ID_Umowy)",
                          ")",
                          "LIMIT 1"}) {
        q.Dodaj(l);
    }
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Otworz();
    if (q.Eof()) {
        return false;
    }
    podobna.TypUmowy = TypUmowyZBazy(q.Pole("TypUmowy").JakoInt());
    podobna.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
    podobna.Kwota = q.Pole("Kwota").JakoInt();
    podobna.KwotaZwrotuReczna = q.Pole("KwotaZwrotuReczna").JakoInt();
    podobna.MinimalnaOplata = q.Pole("MinimalnaOplata").JakoInt();
    podobna.OprocentowanieZa1Dzien = q.Pole("OprocentowanieZa1Dzien").JakoInt();
    // Flags are stored as integers, and only 1 counts as true.
    podobna.AutoZaawansowaneOprocentowanie = q.Pole("AutoZaawansowaneOprocentowanie").JakoInt() == 1;
    podobna.StalaOplataProcent = q.Pole("StalaOplataProcent").JakoInt();
    podobna.StalaOplataKwota = q.Pole("StalaOplataKwota").JakoInt();
    podobna.ZawszeDoliczajStaleOplaty = q.Pole("ZawszeDoliczajStaleOplaty").JakoInt() == 1;
    podobna.Upowazniony = Przytnij(q.Pole("Upowazniony").JakoTekst());
    podobna.Opis = q.Pole("Opis").JakoTekst();
    podobna.Komentarz = q.Pole("Komentarz").JakoInt() == 1;
    podobna.KomentarzOpis = Przytnij(q.Pole("KomentarzOpis").JakoTekst());
    // A NULL mass becomes -1, the same value a new contract stores when it has no mass.
    podobna.Masa = q.Pole("Masa").CzyNull() ? -1 : q.Pole("Masa").JakoInt();
    return true;
}

} // namespace

int WczytajDaneNowejUmowy(TBaza& baza, std::int32_t ID_Klienta, std::int32_t ID_PodobnejUmowy,
                          TDaneNowejUmowy& dane, std::string& komunikat) {
    // The reset means a missing client or a missing similar contract never leaves values from an
    // earlier call.
    dane = TDaneNowejUmowy{};
    return WykonajOperacje(baza, "TNowaUmowaForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               auto klient = OdczytajKlienta(q, ID_Klienta, TTekstyKlienta::UTF8);
                               // Returning 2 stops before the similar contract is read.
                               if (!klient) {
                                   return 2;
                               }
                               dane.Klient = std::move(*klient);
                               if (ID_PodobnejUmowy > 0) {
                                   // A similar contract that does not exist is not an error:
                                   // JestPodobna stays false and the result is still 0.
                                   dane.JestPodobna = WczytajPodobnaUmowe(q, ID_PodobnejUmowy, dane.Podobna);
                               }
                               return 0;
                           });
}

} // namespace kredana
