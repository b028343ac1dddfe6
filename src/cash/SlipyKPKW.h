#pragma once
#include "core/Hasla.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ListaKasjerow.h"
#include "core/NumerKPKW.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;

// The grid rows of the pseudo-cashiers that follow the real ones.
inline constexpr std::int32_t kKasjerSystem = -2;
inline constexpr std::int32_t kKasjerUsuniety = -1;
inline constexpr const char* kNazwaKasjerSystem = "System";
inline constexpr const char* kNazwaKasjerUsuniety = "Usunięci Kasjerzy";

// The role bit of a slip kind in Kasjerzy.Inne: 1 KP, 2 KW.
int BitRoliKPKW(TKPKW rodzaj);

// The slips of one kind over a period, totalled per cashier.
// Wiersze: the cashiers holding the kind's role (always, at 0,00 zł), then any
// other cashier, "System" and "Usunięci Kasjerzy" only with slips above 0;
// Kasjer is the plain name, KasjerSiatka the same (the window cuts it to its
// column). Wybory: who may take a new slip (only when the period ends today).
struct TSumyKPKW {
    std::vector<TKasjer> Wiersze;
    std::vector<TKasjer> Wybory;
    TKwota Suma = 0;
    std::string SumaTekst = "0,00 zł";
    bool PrzewijanieBezCTRL = false; // read with the totals by WczytajSumyKPKW
};

// Whether a grid row is listed only because of its slips (drawn in red):
// a cashier without the kind's role, or the deleted cashiers' row.
bool CzyWierszObcy(const TKasjer& wiersz, TKPKW rodzaj);

// Reads the totals (Od..Do day numbers, Dzisiaj today). Throws BladBazy.
TSumyKPKW CzytajSumyKPKW(TZapytanie& q, int Od, int Do, TKPKW rodzaj, int Dzisiaj);

// The same as a store operation (tag "TKPKWForm.Wczytaj 1"): 0, -1, -2.
int WczytajSumyKPKW(TBaza& baza, int Od, int Do, TKPKW rodzaj, int Dzisiaj, TSumyKPKW& sumy,
                    std::string& komunikat);

// A cashier's password state for a new slip: 0 read (bezHasla set), -1
// failure (no such cashier, or a database error, tag "TKPKWForm.Zapisz 1"),
// -2 no database.
int CzytajBrakHaslaKasjera(TBaza& baza, std::int32_t ID_Kasjera, bool& bezHasla, std::string& komunikat);

// The password dialog's reads. The cashier's plain name (tag
// "TKPKWHasloForm.Wczytaj 1"): 0, -1 also when there is no such cashier, -2.
int CzytajNazweKasjera(TBaza& baza, std::int32_t ID_Kasjera, std::string& nazwa, std::string& komunikat);
// The typed password (kPustaWartosc for an empty edit) checked by the one
// verify routine (tag "TKPKWHasloForm.SpeedButtonZalogujClick 1"): 0 with
// the outcome in wynik, -1, -2.
int SprawdzHasloKasjera(TBaza& baza, std::int32_t ID_Kasjera, std::string_view haslo, TWynikHasla& wynik,
                        std::string& komunikat);

// A new slip as typed: the kind, the amount (above 0, already to the grosz),
// the cashier it is recorded for and the comment (trimmed here; empty is
// stored as NULL). DataCzas is the moment of saving; its day is today.
struct TNowySlip {
    TKPKW Rodzaj = TKPKW::KP;
    TKwota Kwota = 0;
    std::int32_t ID_Kasjera = 0;
    std::string Komentarz;
    double DataCzas = 0;
};

// Records the slip in one transaction: the Zdarzenia row, its number within
// its kind and month taken by the insert itself, and today's booking in the
// cash book (the day's row must exist: without it nothing is written).
// 0 saved, ID_Zdarzenia the new slip's id; -1 failure (logged under
// "TKPKWForm.Zapisz 2", rolled back, komunikat holds the message); -2 no
// database.
int ZapiszNowySlip(TBaza& baza, const TNowySlip& slip, std::int32_t& ID_Zdarzenia, std::string& komunikat);

// The slips' day condition of a period: one bound day, or the range Od..Do
// (the slip totals and the slip list read the same days).
void DodajWarunekOkresuKPKW(TZapytanie& q, int Od, int Do);

} // namespace kredana
