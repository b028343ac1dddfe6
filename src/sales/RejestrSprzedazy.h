#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ZdarzeniaUmowy.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// One item of a partial sale as the register lists it, with its texts ready
// for the grid and the print-out.
struct TPozycjaRejestru {
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int64_t ID_Faktury = 0;
    std::string Przedmiot;
    std::string PrzedmiotParagonFiskalny;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TStatusPrzedmiotu Status = TStatusPrzedmiotu::Nieznany;
    std::string StatusOpis;
    TKwota Masa = -1;
    std::int32_t Proba = -1;
    TKwota KwotaNabycia = 0;
    TKwota KwotaSprzedazy = -1;
    double DataCzasSprzedazy = -1.0;
    int DataSprzedazy = -1;
    TKwota MarzaBrutto = 0;
    TKwota MarzaNetto = 0;
    TKwota VATProcent = kVATProcentZdarzenia;

    std::string LpTekst;
    // The grid's texts, each cut by the window to its column; whole here.
    std::string PrzedmiotSiatka;
    std::string RodzajPrzedmiotuTekst;
    std::string StatusTekstSiatka;
    std::string StatusTekst;
    std::string MasaTekst;
    std::string ProbaTekst;
    std::string KwotaNabyciaTekst;
    std::string KwotaSprzedazyTekst;
    std::string DataSprzedazyTekst;
    std::string MarzaBruttoTekst;
    std::string VATTekst;
    std::string MarzaNettoTekst;
};

// Fills the item's texts and margins from its values (the row number is the
// 1-based position in the list).
void UstawTekstyPozycji(TPozycjaRejestru& p, int lp, bool pokazujGodzine);

struct TRejestrSprzedazy {
    std::int32_t ID_Umowy = 0;
    std::string NumerTekst;
    TKwota KwotaUmowy = 0;
    TKwota SumaKwotNabycia = 0; // of the items' purchase amounts above 0
    std::string Opis;
    bool PokazujGodzine = false;
    bool PlatnoscKarta = false;
    bool JestOtwarty = false; // an open item (F9 has something to delete)
    std::vector<TPozycjaRejestru> Przedmioty;

    // What the items may still take, and whether another one may be added.
    bool MoznaDodac() const { return SumaKwotNabycia < KwotaUmowy; }
    // "Pozostało:" as shown.
    std::string PozostaloTekst() const;
};

// Reads the contract's number, amount and description and its items in
// sale-time order. 0 / -1 (logged, komunikat) / -2.
int WczytajRejestr(TBaza& baza, std::int32_t ID_Umowy, TRejestrSprzedazy& r, std::string& komunikat);

// An item moved among the open statuses: the row, then the contract's state
// recomputed. teraz stamps an item marked as sold. 0 / -1 / -2.
int ZapiszStatusPrzedmiotu(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                           TStatusPrzedmiotu nowy, double teraz, std::string& komunikat);

// One open item deleted with its periods and event links. 0 / -1 / -2.
int UsunPrzedmiotSprzedazy(TBaza& baza, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                           std::string& komunikat);

// How many of the contract's items are on display or at auction (both
// counted in each). 0 / -1 / -2.
int PoliczWystaweIAukcje(TBaza& baza, std::int32_t ID_Umowy, std::int64_t& naWystawie, std::int64_t& naAukcji,
                         std::string& komunikat);
// Every open item deleted (marked-as-sold ones too). 0 / -1 / -2.
int UsunOtwartePrzedmioty(TBaza& baza, std::int32_t ID_Umowy, std::string& komunikat);

// The sale of one item in its own transaction: the event, the item closed
// as sold, the booking, the stock-out period, the contract's state with the
// closing period when the sale closed it, then the caller's last steps.
struct TSprzedazPrzedmiotu {
    TPozycjaRejestru Przedmiot;
    bool Karta = false;
    std::int32_t ID_Kasjera = 0;
    // The main window's counts inside the transaction (false: roll back).
    std::function<bool()> OdswiezIloscUmow;
};
TWynikZapisuZdarzenia SprzedajPrzedmiot(TBaza& baza, const TSprzedazPrzedmiotu& s, int dzis, double chwila,
                                        const TLosuj& losuj);

inline constexpr const char* kTagZmienStatus = "TSprzedazCzesciowaForm.ZmienStatus 1";
inline constexpr const char* kTagSprzedaz = "TSprzedazCzesciowaForm.ZmienStatus 2";

} // namespace kredana
