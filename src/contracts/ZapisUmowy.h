#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Ladowanie.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
class TZapytanie;
struct TDyrektywyPunktu;

// The values of one new contract as the window hands them to the save.
struct TNowaUmowa {
    std::int32_t ID_Klienta = 0;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    int DataUdzielenia = 0; // G
    int DataZwrotu = 0;     // R
    TKwota Kwota = 0;       // in grosze
    TKwota KwotaZwrotuReczna = -1;
    TKwota OprocentowanieZa1Dzien = -1; // -1 with a hand-typed total
    bool AutoZaawansowaneOprocentowanie = false;
    TUstawienia Warunki; // the fee terms and switches the contract carries
    std::string Upowazniony;
    std::string Opis; // the joined description (ZlaczOpis), empty for none
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::string RabatPoczatkowyOpis;
    std::int32_t ID_Kasjera = 0;
    TKwota Masa = -1;
};

// The system's VAT rate stored on every new contract.
inline constexpr TKwota kVATProcentUmowy = 23'000'000;

struct TWynikZapisuUmowy {
    // 0 committed; 1 refused with a warning, nothing written, the window
    // stays; 2 the client is gone (warning, the window closes); -1 failure:
    // logged and rolled back, the program ends; -2 no database.
    int wynik = 0;
    std::string komunikat;
    std::int32_t ID_Umowy = 0;
    int Numer = 0;
    int Rok = 0;
    double DataCzas = 0;
    TUmowa Umowa; // read back inside the transaction when asked for
};

// The client's data as a new contract copies it: texts trimmed (empty when
// blank), a document only together with its numeric key.
struct TKlientUmowy {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, NIP, InnyDokument;
    std::int64_t NrDowodu2 = 0, PESEL2 = 0, NIP2 = 0;
};

// Reads the client row of a new contract on the shared query, which is left
// cleared. False when the client does not exist; a database error throws.
bool WczytajKlientaUmowy(TZapytanie& q, std::int32_t ID_Klienta, TKlientUmowy& klient);

// What the sort keys of a contract's identity card and tax number are made
// from: the card number without spaces, the tax number without dashes.
std::string NrDowoduDoKlucza(std::string_view NrDowodu);
std::string NIPDoKlucza(std::string_view NIP);

inline constexpr const char* kKomunikatBrakKlienta =
    "Brak klienta w bazie danych.\r\nProszę dodać klienta do bazy danych i ponownie otworzyć to okno.";

// Writes a new contract in one transaction: the number of its year (a
// back-dated contract, 1980-01-01 <= G < dzis, takes the number after the
// year's contracts granted up to G and moves the later ones up by one), the
// contract row with the client's data copied, the day's Bilans row (which
// must exist: otherwise the save is refused) and, when back-dated, every
// later day, and the new-contract event with its cash payout. chwila is the
// moment of the click (stored date-time form); a back-dated event follows the
// day's last event. With wczytajUmowe the row is read back into Umowa.
// przedZatwierdzeniem runs last inside the transaction; false is a failure:
// everything is rolled back and the result is -1 with the text it put in
// komunikat, or with an empty text when it has shown its own message. The
// cash-book roll-over must have run before.
// najpierw runs first inside the same transaction: the write that the new
// contract completes (a fee payment closing the contract it replaces). It
// gives 0 to go on, or a result of this save (1 refused with komunikat, -1
// failure) that rolls everything back.
using TKrokZapisu = std::function<int(TZapytanie& q, std::string& komunikat)>;
TWynikZapisuUmowy ZapiszNowaUmowe(TBaza& baza, const TNowaUmowa& umowa, int dzis, double chwila,
                                  const TLosuj& losuj, bool wczytajUmowe, const TDyrektywyPunktu& dyrektywy,
                                  const std::function<bool(std::string& komunikat)>& przedZatwierdzeniem = {},
                                  const TKrokZapisu& najpierw = {});

// The first day of the cash book, 0 when it has no day; back-dating never
// reaches before it. -1 after a failure (logged, komunikat set), -2 without
// a database.
int PierwszyDzienBilansu(TBaza& baza, std::string& komunikat);

} // namespace kredana
