#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <array>
#include <string>
#include <string_view>

namespace kredana {

class TZapytanie;

// The income row an event counts in. A redemption of a contract of neither
// type (damaged data) counts nowhere and is not listed, so that every total
// equals its rows and the reports agree with one another.
enum class TKategoriaDochodu : std::uint8_t {
    Brak,           // not income
    Odkup,          // redemption of a buy-back contract
    Odbior,         // redemption of a storage contract
    Przedluzenie,   // extension, of either type
    SprzedazZysk,   // margin sale above or at its purchase amount
    SprzedazStrata, // margin sale below its purchase amount
};
inline constexpr int kIloscKategoriiDochodu = 5; // Odkup .. SprzedazStrata

// What an income event brings, as its row in the database gives it.
struct TZdarzenieDochodowe {
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    TTypUmowy TypUmowy = TTypUmowy::Nieznany; // of the event's contract
    TKwota Wartosc = 0;                       // the event's purchase amount (sales)
    TKwota NabycieOdkupu = 0;                 // a buy-back's purchase amount, as the report reads it
    TKwota KwotaPobrana = 0;                  // what came in
    TKwota Oplaty = 0;                        // the fees of a redemption or an extension
    TKwota Rabat = 0;                         // a discount given on them
    TKwota VATProcent = -3; // the event's own rate; 0 or less takes no VAT (-3: not recorded)
};

// The event's place and margin. Purchase and sale belong to a buy-back and to
// a sale only; G, V and N are signed: a fee or a profit splits G into N + V
// at the event's rate (ObliczVAT, in grosze), a loss has G = N < 0 and V = 0,
// fees of 0 or less and a sale at its purchase amount give no margin.
struct TMarzaZdarzenia {
    TKategoriaDochodu Kategoria = TKategoriaDochodu::Brak;
    bool MaKwoty = false; // purchase and sale are the row's (else shown as "-")
    TKwota Nabycie = 0;
    TKwota Sprzedaz = 0;
    TKwota Brutto = 0;
    TKwota VAT = 0;
    TKwota Netto = 0;
    bool Uwaga = false; // a discounted fee or a sale at a loss: the row is marked
};

// The one rule by which the accounting and both income reports classify an
// income event and split its margin.
TMarzaZdarzenia KlasyfikujZdarzenie(const TZdarzenieDochodowe& z);

// The event of the query's current row: "RodzajZdarzenia", "Wartosc",
// "KwotaPobrana", "Oplaty", "VATProcent", the contract type from
// kolumnaTypu and the buy-back's purchase amount from kolumnaNabyciaOdkupu;
// "Rabat" when the query has it. The rate is looked up by name, which gives
// the first column of that name: a query that also selects the contract's
// VATProcent must put the event's first.
TZdarzenieDochodowe ZdarzenieDochodoweZZapytania(const TZapytanie& q, std::string_view kolumnaTypu,
                                                 std::string_view kolumnaNabyciaOdkupu);

// Five amounts of an income row: purchase, sale, gross margin, VAT, net.
struct TWierszDochodu {
    TKwota Nabycie = 0;
    TKwota Sprzedaz = 0;
    TKwota Brutto = 0;
    TKwota VAT = 0;
    TKwota Netto = 0;
};

// Adds the event as it is (signed margins): a day's row, a RAZEM row.
void DodajDoWiersza(TWierszDochodu& w, const TMarzaZdarzenia& m);

// The sums by kind and their RAZEM. The loss row holds the loss as a
// positive margin; RAZEM is the signed sum of the events, so it equals
// Odkup + Odbior + Przedluzenie + Zysk - Strata in the margins and Odkup +
// Zysk + Strata in the amounts.
struct TSumyDochodu {
    std::array<TWierszDochodu, kIloscKategoriiDochodu> Wiersze{}; // by TKategoriaDochodu - 1
    TWierszDochodu Razem;

    void Dodaj(const TMarzaZdarzenia& m);
    const TWierszDochodu& Wiersz(TKategoriaDochodu k) const;
};

// The texts of the five columns, "0.00" with a decimal comma and a "-" before
// a negative amount.
// An event's row: purchase and sale "-" where they are not the row's.
std::array<std::string, 5> TekstyMarzyZdarzenia(const TMarzaZdarzenia& m);
// A sum row: "-" in purchase and sale of the storage and extension rows; the
// loss row's margins "-" + the loss (VAT "0,00").
std::array<std::string, 5> TekstySumyDochodu(const TSumyDochodu& s, TKategoriaDochodu k);
std::array<std::string, 5> TekstyRazemDochodu(const TSumyDochodu& s);
// The texts of a report with nothing loaded yet.
std::array<std::string, 5> DomyslneTekstySumyDochodu(TKategoriaDochodu k);

// Labels of the sum rows, Odkup .. SprzedazStrata.
inline constexpr std::array<const char*, kIloscKategoriiDochodu> kEtykietySumDochodu = {
    "Odkup (um. Kupno-Odkup)", "Odbiór (um. Przechowania)", "Przedłużenia", "Sprz. VAT-Marża - Zysk",
    "Sprz. VAT-Marża - Strata"};
// The same in the print-outs, padded to 28 characters.
inline constexpr std::array<const char*, kIloscKategoriiDochodu> kEtykietyWydrukuSumDochodu = {
    "Odkup  (um. Kupno-Odkup)    ", "Odbiór (um. Przechowania)   ", "Przedłużenia                ",
    "Sprzedaż VAT-Marża (ZYSK)   ", "Sprzedaż VAT-Marża (STRATA) "};

} // namespace kredana
