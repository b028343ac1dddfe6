#pragma once
#include "core/Umowa.h"
#include "core/ZakresUmowKlienta.h"
#include "reports/Filtr.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The list the contract list window shows; Brak until a setter has run.
enum class TTrybRaportuUmow : std::uint8_t { ZawarteUmowy = 0, UmowyKlienta = 1, SzukanieUmow = 2, Brak = 3 };

// What a contract list is asked for.
struct TParametryRaportuUmow {
    TTrybRaportuUmow Tryb = TTrybRaportuUmow::Brak;
    int DataOD = -1; // ZawarteUmowy: the first and the last grant day
    int DataDO = -1;
    std::int32_t ID_Klienta = 0; // UmowyKlienta
    TZakresUmowKlienta Zakres = TZakresUmowKlienta::Brak;
    TFiltr Filtr; // SzukanieUmow
};

// One total of the list: contracts, their amount, and (gold and silver only)
// the sum of their positive masses, -1 until one is counted.
struct TSumaRodzaju {
    std::int32_t Ilosc = 0;
    std::int64_t Kwota = 0;
    std::int64_t Masa = -1;
};

inline constexpr int kIloscSumRaportuUmow = 10; // the nine item kinds, then RAZEM

// A loaded contract list: the contracts in query order, the print-out lines
// with their mark-up, the totals and the five texts of each totals row
// ("-" where a kind has no contract).
struct TRaportUmow {
    std::vector<TUmowa> ListaUmow;
    std::vector<std::string> Wydruk;
    std::array<TSumaRodzaju, kIloscSumRaportuUmow> Sumy{};
    std::array<std::array<std::string, 5>, kIloscSumRaportuUmow> SumyTekst{};
};

// The load of a contract list, in one read transaction: the options, the
// contracts of the mode, the printing cashier, the point's lines and (client
// mode) the client's header, which a client row that has gone leaves as the
// bare "KLIENT:" line; then the print-out and the totals. 0 loaded;
// -2 no database (nothing read, wynik untouched); -1 failure: logged under
// "TRaportUmowyForm.Wczytaj 1", komunikat holds the message to show (empty
// when it was shown already), and the caller ends the program.
// Without a mode (Brak) no contract is read.
int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat);

} // namespace kredana
