#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <optional>
#include <string>

// The one writer of the table Stale, the single row of the point's settings,
// on the caller's query inside the caller's transaction (nothing here
// commits). The table's row itself is made with the database.

namespace kredana {

class TZapytanie;

// The settings to change: a set field is written, an unset one keeps its
// value. Codes are the stored ones; the fields are written in this order.
struct TWierszStalych {
    std::optional<TKwota> MinimalnaOplata;
    std::optional<int> MinimalnaIloscDni;
    std::optional<TKwota> OprocentowanieZa1Dzien;
    std::optional<TKwota> OprocentowanieZa1DzienPoTerminie;
    std::optional<TKwota> StalaOplataProcent;
    std::optional<TKwota> StalaOplataKwota;
    std::optional<bool> ZawszeDoliczajStaleOplaty;
    std::optional<int> DodatkoweDniDoPrzeterminowania;
    std::optional<bool> Zaokraglanie;
    std::optional<bool> Bez1Dnia;
    std::optional<bool> Przedluzenie2x;
    std::optional<bool> PokazujNiedzieleWDatach;
    std::optional<bool> PokazujGodzine;
    std::optional<int> WydrukPotwierdzeniaOdbioru;
    std::optional<int> WydrukPotwierdzeniaPrzedluzenia;
    std::optional<int> WydrukPotwierdzeniaOdroczenia;
    std::optional<int> WydrukPotwierdzeniaSprzedazy;
    std::optional<bool> WydrukNIPu;
    std::optional<bool> BlokowanieUmow;
    std::optional<bool> BlokowanieUmowPrzechowaniaPoTerminie;
    std::optional<bool> CofniecieWystawyAukcji;
    std::optional<bool> PlatnoscKarta;
    std::optional<bool> NowaUmowaPrzedmiotUzywany;
    std::optional<bool> PrzewijanieBezCTRL;
    std::optional<bool> LogowanieKasjerow;
    std::optional<int> NumerPierwszejUmowy;
    std::optional<bool> DoliczPCC;
    std::optional<int> IloscDniWDatach;
    std::optional<TKwota> RabatKoncowyProcent;
    std::optional<TKwota> RabatKoncowyKwota;
    std::optional<TKwota> MinimalneOprocentowanie;
    std::optional<TKwota> MaksymalneOprocentowanie;
    std::optional<int> RodzajPrzedmiotu;
    std::optional<int> DataOdbioru;
    std::optional<int> DataPrzedluzenia;
    std::optional<int> TypUmowy;
    std::optional<int> OprocentowaniePodobnaUmowa;
    std::optional<int> WydrukDanychKlienta;
    std::optional<bool> ZaawansowaneOprocentowanie;
    std::optional<bool> AutoZaawansowaneOprocentowanie;
    std::optional<int> FakturaNumeracjaRodzaj;
    std::optional<int> FakturaSymbolRodzaj;
    std::optional<std::string> FakturaSymbol;
    std::optional<std::int64_t> FakturaNumerVAT;
    std::optional<std::int64_t> FakturaNumerVATMarza;
    std::optional<std::string> FakturaNumerKontaBankowego;
    std::optional<std::string> FakturaWystawil;
};

// Changes the set columns of the settings row; the rows changed.
int ZmienStale(TZapytanie& q, const TWierszStalych& zmiana);

} // namespace kredana
