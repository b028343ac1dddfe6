#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;
class TZapytanie;

// Which contracts count as in stock on the day: the warehouse's view, or the
// accounts' view that also wants the contract gone to costs by then.
enum class TRodzajRemanentu : std::uint8_t { Magazyn = 0, Ksiegowosc = 1, Nieznany = 2 };

// A contract of the stock-taking as its list, its print-out and its totals
// need it: read from the columns the list's statement names, its texts made
// as the contract record makes them. The window opens the whole contract by
// its key.
struct TUmowaRemanentu {
    std::int32_t ID_Umowy = 0;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    std::string NumerRokTekst;
    std::string Nazwisko, Imie, NazwiskoImie;
    std::string DataCzasUdzieleniaTekst; // the grant day
    std::string DataZakonczeniaTekst;    // the closing day, else the current term
    TKwota Kwota = 0;
    std::string KwotaLiczbaTekst;
    TKwota Masa = -1;
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    std::string StatusTekstSiatka;
    std::uint32_t Kolor = kKolorCzarny; // 0xRRGGBB
};

// One contract in stock on the report day, with what of it was still held.
struct TRaportRemanent : TUmowaRemanentu {
    std::int32_t Lp = 0;
    TKwota KwotaPozostala = 0;   // the part of the amount still in stock
    TKwota KwotaPozostalych = 0; // working value: the amount not split into items
    TKwota MasaPozostala = -1;   // grams still in stock; -1 not set
    TKwota MasaPozostalych = 0;  // working value: the mass not split into items
    bool MaPrzedmioty = false;
    std::string LpTekst;
    std::string KwotaPozostalaTekst;
    std::string MasaPozostalaTekst; // "-" while the mass is not set
};

// One entry of a contract's held goods: a partial-sale item still in stock,
// or the rest of the contract not split into items ("Pozostałe").
struct TPozycjaRemanentu {
    std::int32_t ID_Umowy = 0;
    bool Reszta = false;
    std::string Przedmiot;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TKwota Masa = -1;
    std::int32_t Proba = -1;
    TKwota KwotaNabycia = 0;
    std::string PrzedmiotSiatka; // the description printed for the entry
    std::string RodzajPrzedmiotuTekst;
    std::string MasaTekst;
    std::string ProbaTekst;
    std::string KwotaNabyciaTekst;
};

inline constexpr int kIloscRodzajowRemanentu = 9; // the item kinds; RAZEM follows them
inline constexpr int kRazemRemanentu = kIloscRodzajowRemanentu;

// A loaded stock-taking: the header lines of its print-outs, the contracts
// in stock in number order, the held entries of all of them, the contract
// counts by kind and the summary texts (per kind, then RAZEM: the count, the
// mass, the average per gram and the amount; "-" where not filled).
struct TRemanent {
    int Dzien = -1;
    TRodzajRemanentu Rodzaj = TRodzajRemanentu::Nieznany;
    std::vector<std::string> Naglowek;
    std::vector<TRaportRemanent> Wiersze;
    std::vector<TPozycjaRemanentu> Pozycje;
    std::array<std::int32_t, kIloscRodzajowRemanentu> Ilosci{};
    std::array<std::array<std::string, 4>, kIloscRodzajowRemanentu + 1> Podsumowanie{};
    std::string Drukujacy; // the logged-in cashier, for the print-outs' last line
};

// Empties the loaded state: no header, rows or entries, counts 0, every
// summary text "-".
void WyczyscRemanent(TRemanent& remanent);

// The statement of the contracts of the kind in stock on dzien, in number
// order, with the columns TUmowaRemanentu is made from.
void DodajZapytanieRemanentu(TZapytanie& q, int dzien, TRodzajRemanentu rodzaj);

// The load, in one read transaction that refuses writes: the options, the
// contracts of the kind in stock on dzien, their items still held on it,
// the rest entries, the totals and the header lines. 0 loaded; -2 no
// database (nothing read, the state emptied); -1 failure: logged under
// "TRaportRemanentForm.Wczytaj 1", komunikat holds the message to show, and
// the caller ends the program. A kind other than the two loads nothing and
// returns 0 with the state emptied.
int WczytajRemanent(TKontekstProgramu& kontekst, int dzien, TRodzajRemanentu rodzaj, TRemanent& wynik,
                    std::string& komunikat);

// The entries that belong to a row, in list order.
std::vector<const TPozycjaRemanentu*> PozycjeWiersza(const TRemanent& remanent, std::int32_t ID_Umowy);

} // namespace kredana
