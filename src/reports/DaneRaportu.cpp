#include "reports/DaneRaportu.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"
#include "printing/DaneWydrukuUmowy.h"

namespace kredana {

namespace {

void WczytajOpcje(TZapytanie& q, TDaneRaportu& dane) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("PokazujGodzine,").Dodaj("WydrukNIPu").Dodaj("FROM Stale").Dodaj("LIMIT 1");
    q.Otworz();
    if (q.Eof()) {
        throw TNiepowodzenie{};
    }
    dane.PokazujGodzine = q.Pole("PokazujGodzine").JakoInt() == 1;
    dane.WydrukNIPu = q.Pole("WydrukNIPu").JakoInt() == 1;
    q.Wyczysc();
}

// The printing cashier's name, decoded; empty for none.
std::string NazwaKasjera(TZapytanie& q, std::int32_t ID_Kasjera) {
    const std::string kolumna = NazwaKasjeraZdarzenia(q, ID_Kasjera);
    return Przytnij(kolumna).empty() ? std::string() : OdkodujZBazy(kolumna);
}

} // namespace

int WczytajRaport(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t zalogowanyKasjer,
                  std::string_view klasa, TDaneRaportu& dane, std::string& komunikat,
                  const TZapytanieRaportu& zapytanie) {
    dane = TDaneRaportu{};
    return WykonajOdczytRaportu(baza, klasa, komunikat, [&](TZapytanie& q) {
        WczytajOpcje(q, dane);
        zapytanie(q, dane);
        q.Wyczysc();
        if (zalogowanyKasjer > 0) {
            dane.Drukujacy = NazwaKasjera(q, zalogowanyKasjer);
        }
        TDanePunktuWydruku punkt;
        std::string blad;
        if (WczytajDanePunktuWydruku(baza, konfiguracja, dane.WydrukNIPu, punkt, blad) != 0) {
            throw TNiepowodzenie{-1, blad, blad.empty()};
        }
        dane.LiniePunktu = std::move(punkt.LinieNaglowka);
    });
}

} // namespace kredana
