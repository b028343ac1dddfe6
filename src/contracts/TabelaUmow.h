#pragma once
#include "core/Kwoty.h"
#include "core/ZapisWiersza.h"

#include <cstdint>
#include <optional>

// The one writer of the table Umowy: every insert and update of a contract
// row goes through here, on the caller's query inside the caller's
// transaction (nothing here commits). Codes are the stored ones.

namespace kredana {

struct TFlagiUmowy;

// A contract row, or the columns of one to change: a set field is written,
// an unset one stays out of the statement. The fields are written in this
// order.
struct TWierszUmowy {
    template <class T> using P = std::optional<T>;
    using Tekst = std::optional<TTekstLubNull>;

    P<std::int32_t> ID_Klienta;
    P<int> TypUmowy;
    P<int> RodzajPrzedmiotu;
    P<int> Numer;
    P<int> Rok;
    Tekst Nazwisko;
    Tekst Imie;
    Tekst Ulica;
    Tekst Miasto;
    Tekst NrDowodu;
    P<std::int64_t> NrDowodu2;
    Tekst PESEL;
    P<std::int64_t> PESEL2;
    Tekst NIP;
    P<std::int64_t> NIP2;
    Tekst InnyDokument;
    P<double> DataCzasUdzielenia;
    P<int> DataUdzielenia;
    P<int> DataZwrotu;
    P<TLubNull<int>> DataKoszty;
    P<int> DataOdroczenia;
    P<int> DataZamkniecia;
    P<TKwota> Kwota;
    P<TKwota> KwotaZwrotuReczna;
    P<TKwota> MinimalnaOplata;
    P<int> MinimalnaIloscDni;
    P<TKwota> OprocentowanieZa1Dzien;
    P<TKwota> OprocentowanieZa1DzienPoTerminie;
    P<bool> AutoZaawansowaneOprocentowanie;
    P<TKwota> StalaOplataProcent;
    P<TKwota> StalaOplataKwota;
    P<bool> ZawszeDoliczajStaleOplaty;
    P<TKwota> VATProcent;
    P<int> DodatkoweDniDoPrzeterminowania;
    P<bool> Zaokraglanie;
    P<bool> Bez1Dnia;
    P<bool> Przedluzenie2x;
    Tekst Upowazniony;
    Tekst Opis;
    P<int> Status;
    P<bool> Komentarz;
    Tekst KomentarzOpis;
    Tekst RabatPoczatkowyOpis;
    P<TKwota> KwotaSprzedazyReczna;
    Tekst PrzedmiotParagonFiskalny;
    P<std::int32_t> ID_Kasjera;
    Tekst Kasjer;
    // In place of Kasjer: the name copied, in the same statement, from this
    // cashier's row (NULL when that has none or there is no such row).
    P<std::int32_t> KasjerZKasjera;
    P<TKwota> Masa;
    P<bool> DoliczPCC;
    Tekst Nazwisko00;
    Tekst Imie00;
    Tekst Ulica00;
    Tekst Miasto00;
    Tekst NrDowodu00;
    Tekst NIP00;
    Tekst InnyDokument00;
    Tekst Upowazniony00;
    Tekst Opis00;
    Tekst KomentarzOpis00;
    P<bool> Uwaga;
    // The state flags, as the recompute writes them.
    P<bool> Odbior;
    P<bool> SprzedazVATMarza;
    P<bool> SprzedazVATMarzaCzesciowa;
    P<bool> SprzedazCzesciowa;
    P<bool> SejfCzesciowa;
    P<bool> Wystawa;
    P<bool> WystawaCzesciowa;
    P<bool> Aukcja;
    P<bool> AukcjaCzesciowa;
    P<bool> OznaczonyJakoSprzedanyCzesciowa;
    P<bool> ZlomCzesciowa;
    P<bool> InnyOtwartyCzesciowa;
    P<bool> Konfiskata;
    P<bool> KonfiskataCzesciowa;
    P<bool> PrzewlaszczenieZamkniete;
    P<bool> PrzewlaszczenieZamknieteCzesciowa;
    P<bool> Strata;
    P<bool> StrataCzesciowa;
    P<bool> Zwroty;
    P<bool> ZwrotyCzesciowa;
    P<bool> Faktura;
    P<bool> FakturaCzesciowa;
    P<bool> ZlotoCzesciowa;
    P<bool> SrebroCzesciowa;
    P<bool> InnyMetalCzesciowa;
    P<bool> TelefonCzesciowa;
    P<bool> LaptopCzesciowa;
    P<bool> RTVCzesciowa;
    P<bool> AGDCzesciowa;
    P<bool> NarzedziaCzesciowa;
    P<bool> InneCzesciowa;
};

// Every state flag of the row set from the recomputed ones.
void UstawFlagiUmowy(TWierszUmowy& wiersz, const TFlagiUmowy& flagi);

// Inserts a new contract row.
void WstawUmowe(TZapytanie& q, const TWierszUmowy& wiersz);

// Changes the set columns of the contract ID_Umowy; the rows changed.
int ZmienUmowe(TZapytanie& q, std::int32_t ID_Umowy, const TWierszUmowy& zmiana);

// Deletes the contract row ID_Umowy; the rows deleted.
int UsunUmoweZTabeli(TZapytanie& q, std::int32_t ID_Umowy);

// Adds roznica to the contract's Kwota and, when given, sets its daily rate;
// the rows changed.
int DodajDoKwotyUmowy(TZapytanie& q, std::int32_t ID_Umowy, TKwota roznica,
                      std::optional<TKwota> OprocentowanieZa1Dzien);

// Moves the year's contracts numbered odNumeru to doNumeru up by one, the
// highest first, so that no two rows of the year ever share a number.
void PodniesNumeryUmow(TZapytanie& q, int Rok, int odNumeru, int doNumeru);

} // namespace kredana
