#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

// Every stored enumeration is held as a small ordinal (0 for the first member)
// and stored as ordinal + 1; 0 means "not set". Nieznany, one past the last
// member, is what an unrecognised stored code reads back as; no window offers
// it and every display text of it is empty. These codes are part of the
// database format: never reorder the members.

enum class TRodzajZdarzenia : std::uint8_t {
    NowaUmowa,
    Odbior,
    Przedluzenie,
    Odroczenie,
    SprzedazVATMarza,
    SprzedazVATMarzaCzesciowa,
    Konfiskata,
    KonfiskataCzesciowa,
    CofniecieKonfiskaty,
    CofniecieKonfiskatyCzesciowa,
    Strata,
    StrataCzesciowa,
    CofniecieStraty,
    CofniecieStratyCzesciowa,
    PrzewlaszczenieZamkniete,
    PrzewlaszczenieZamknieteCzesciowa,
    CofnieciePrzewlaszczeniaZamkniete,
    CofnieciePrzewlaszczeniaZamknieteCzesciowa,
    Zwrot,
    ZwrotCzesciowa,
    KP,
    KW,
    TrevamoKupno, // the last three are written by the sibling buy-and-sell program
    TrevamoSprzedaz,
    TrevamoZwrot,
    Nieznany
};

// Kinds 1 to 3 are kept by mass in grams, the rest by pieces.
enum class TRodzajPrzedmiotu : std::uint8_t {
    Zloto,
    Srebro,
    InnyMetal,
    Telefon,
    Laptop,
    RTV,
    AGD,
    Narzedzia,
    Inne,
    Nieznany
};

enum class TTypUmowy : std::uint8_t { KupnoOdkup, Przechowanie, Nieznany };

enum class TStatusUmowy : std::uint8_t { Otwarta, Zamknieta, Nieznany };

// Codes 1 to 7 are open states of an item of a partial sale, 8 to 11 closed.
enum class TStatusPrzedmiotu : std::uint8_t {
    Sejf,
    Wystawa,
    Aukcja,
    AukcjaWystawa,
    OznaczonyJakoSprzedany,
    Zlom,
    InnyOtwarty,
    SprzedazVATMarza,
    Konfiskata,
    PrzewlaszczenieZamkniete,
    Strata,
    Nieznany
};

// Cash direction of an event; stored 0 when the event moves no slip.
enum class TKPKW : std::uint8_t { KP, KW, Nieznany };

enum class TTypFaktury : std::uint8_t { VATMarza, VAT, Nieznany };

// The kind of a stock-out period.
enum class TTypSprzedazy : std::uint8_t { SprzedazVATMarza, KonfPrzewlStrata, ZamkniecieCzesciowe, Nieznany };

// Invoice numbers restart each year or each month.
enum class TNumeracjaRodzaj : std::uint8_t { Roczna, Miesieczna, Nieznany };

enum class TSposobPlatnosci : std::uint8_t { Gotowka, Przelew, Nieznany };

enum class TJednostka : std::uint8_t { Gram, Sztuka, Nieznany };

// The kind of the PCC taxpayer.
enum class TRodzajFirmy : std::uint8_t { OsobaFizyczna, PodatnikNieBedacyOsobaFizyczna, Nieznany };

// Which daily rate a similar contract gets.
enum class TOprocentowaniePodobnaUmowa : std::uint8_t {
    ZPoprzedniejUmowy,
    ZUstawienLubKlienta,
    Najnizsze,
    Najwyzsze,
    Nieznany
};

// The default term offered for a new contract and for an extension.
enum class TDataDomyslna : std::uint8_t { JedenDzien, JedenTydzien, DwaTygodnie, JedenMiesiac, Nieznany };

// Stored as its ordinal (0 none, 1 before, 2 after the number); an unknown
// code reads back as Brak.
enum class TSymbolRodzaj : std::uint8_t { Brak, PrzedNumerem, PoNumerze };

// The general rule, for any enumeration with a Nieznany member.
template <typename E> constexpr int KodDoBazy(E wartosc) {
    auto o = static_cast<int>(wartosc);
    return o < static_cast<int>(E::Nieznany) ? o + 1 : 0;
}
template <typename E> constexpr E KodZBazy(long long kod) {
    return kod >= 1 && kod <= static_cast<int>(E::Nieznany) ? static_cast<E>(kod - 1) : E::Nieznany;
}
template <typename E> constexpr int PozycjaNaLiscie(E wartosc) {
    auto o = static_cast<int>(wartosc);
    return o < static_cast<int>(E::Nieznany) ? o : -1;
}
template <typename E> constexpr E WartoscZListy(int indeks) {
    return indeks >= 0 && indeks < static_cast<int>(E::Nieznany) ? static_cast<E>(indeks) : E::Nieznany;
}

inline int RodzajZdarzeniaDoBazy(TRodzajZdarzenia r) {
    return KodDoBazy(r);
}
inline TRodzajZdarzenia RodzajZdarzeniaZBazy(long long kod) {
    return KodZBazy<TRodzajZdarzenia>(kod);
}

inline int RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu r) {
    return KodDoBazy(r);
}
inline TRodzajPrzedmiotu RodzajPrzedmiotuZBazy(long long kod) {
    return KodZBazy<TRodzajPrzedmiotu>(kod);
}
inline int RodzajPrzedmiotuNaListe(TRodzajPrzedmiotu r) {
    return PozycjaNaLiscie(r);
}
inline TRodzajPrzedmiotu RodzajPrzedmiotuZListy(int i) {
    return WartoscZListy<TRodzajPrzedmiotu>(i);
}
std::string RodzajPrzedmiotuNazwa(TRodzajPrzedmiotu r);

inline int TypUmowyDoBazy(TTypUmowy t) {
    return KodDoBazy(t);
}
inline TTypUmowy TypUmowyZBazy(long long kod) {
    return KodZBazy<TTypUmowy>(kod);
}
inline int TypUmowyNaListe(TTypUmowy t) {
    return PozycjaNaLiscie(t);
}
inline TTypUmowy TypUmowyZListy(int i) {
    return WartoscZListy<TTypUmowy>(i);
}
std::string TypUmowyNazwa(TTypUmowy t);

inline int StatusUmowyDoBazy(TStatusUmowy s) {
    return KodDoBazy(s);
}
inline TStatusUmowy StatusUmowyZBazy(long long kod) {
    return KodZBazy<TStatusUmowy>(kod);
}

inline int StatusPrzedmiotuDoBazy(TStatusPrzedmiotu s) {
    return KodDoBazy(s);
}
inline TStatusPrzedmiotu StatusPrzedmiotuZBazy(long long kod) {
    return KodZBazy<TStatusPrzedmiotu>(kod);
}
// statusOpis is the item's free status text (used by InnyOtwarty), idFaktury
// the sale's invoice identifier (0 none; decides the text of a sale).
std::string StatusPrzedmiotuNazwa(TStatusPrzedmiotu s, std::string_view statusOpis, std::int64_t idFaktury);
// The row colour as 0xRRGGBB; black for an unknown status.
std::uint32_t KolorStatusuPrzedmiotu(TStatusPrzedmiotu s);

inline int KPKWDoBazy(TKPKW k) {
    return KodDoBazy(k);
}
inline TKPKW KPKWZBazy(long long kod) {
    return KodZBazy<TKPKW>(kod);
}
// KP and KW to the event kinds of the same names, anything else to Nieznany.
TRodzajZdarzenia KPKWRodzajZdarzenia(TKPKW k);

inline int TypFakturyDoBazy(TTypFaktury t) {
    return KodDoBazy(t);
}
inline TTypFaktury TypFakturyZBazy(long long kod) {
    return KodZBazy<TTypFaktury>(kod);
}

inline int TypSprzedazyDoBazy(TTypSprzedazy t) {
    return KodDoBazy(t);
}
inline TTypSprzedazy TypSprzedazyZBazy(long long kod) {
    return KodZBazy<TTypSprzedazy>(kod);
}

inline int NumeracjaRodzajDoBazy(TNumeracjaRodzaj n) {
    return KodDoBazy(n);
}
inline TNumeracjaRodzaj NumeracjaRodzajZBazy(long long kod) {
    return KodZBazy<TNumeracjaRodzaj>(kod);
}

inline int SposobPlatnosciDoBazy(TSposobPlatnosci s) {
    return KodDoBazy(s);
}
inline TSposobPlatnosci SposobPlatnosciZBazy(long long kod) {
    return KodZBazy<TSposobPlatnosci>(kod);
}
std::string SposobPlatnosciNazwa(TSposobPlatnosci s);

inline int JednostkaDoBazy(TJednostka j) {
    return KodDoBazy(j);
}
inline TJednostka JednostkaZBazy(long long kod) {
    return KodZBazy<TJednostka>(kod);
}
std::string JednostkaNazwa(TJednostka j);

inline int RodzajFirmyDoBazy(TRodzajFirmy r) {
    return KodDoBazy(r);
}
inline TRodzajFirmy RodzajFirmyZBazy(long long kod) {
    return KodZBazy<TRodzajFirmy>(kod);
}

inline int OprocentowaniePodobnaUmowaDoBazy(TOprocentowaniePodobnaUmowa o) {
    return KodDoBazy(o);
}
inline TOprocentowaniePodobnaUmowa OprocentowaniePodobnaUmowaZBazy(long long kod) {
    return KodZBazy<TOprocentowaniePodobnaUmowa>(kod);
}
inline int OprocentowaniePodobnaUmowaNaListe(TOprocentowaniePodobnaUmowa o) {
    return PozycjaNaLiscie(o);
}
inline TOprocentowaniePodobnaUmowa OprocentowaniePodobnaUmowaZListy(int i) {
    return WartoscZListy<TOprocentowaniePodobnaUmowa>(i);
}
// The combo-box text of a member ("Z poprzed. umowy" ...), empty for Nieznany.
std::string OprocentowaniePodobnaUmowaNazwa(TOprocentowaniePodobnaUmowa o);

// One set of functions serves both default-term columns (return date of a
// new contract, new term of an extension or deferral).
inline int DataOdbioruDoBazy(TDataDomyslna d) {
    return KodDoBazy(d);
}
inline TDataDomyslna DataPrzedluzeniaZBazy(long long kod) {
    return KodZBazy<TDataDomyslna>(kod);
}
inline int DataOdbioruNaListe(TDataDomyslna d) {
    return PozycjaNaLiscie(d);
}
inline TDataDomyslna DataOdbioruZListy(int i) {
    return WartoscZListy<TDataDomyslna>(i);
}
// The combo-box text of a member ("1 dzień" ...), empty for Nieznany.
std::string DataDomyslnaNazwa(TDataDomyslna d);

int SymbolRodzajDoBazy(TSymbolRodzaj s);
TSymbolRodzaj SymbolRodzajZBazy(long long kod);

// Client data on the right side of the contract printout: 2 right, 1 left.
int WydrukDanychKlientaDoBazy(bool poPrawej);
bool WydrukDanychKlientaZBazy(long long kod);

// The fiscal printer's tax-rate letter combo lists "A" to "G": index 1 to 6
// is "B" to "G", every other index "A"; and back, 0 for any other character.
char LiteraVATZListy(int indeks);
int LiteraVATNaListe(char litera);

} // namespace kredana
