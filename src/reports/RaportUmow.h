#pragma once
#include "core/Umowa.h"
#include "core/ZakresUmowKlienta.h"
#include "reports/Filtr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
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
// ("-" where a kind has no contract). The contracts are held in a deque: a
// list of every contract grows a portion at a time without moving the rows
// it holds (a record is large, and a vector's growth would copy them all
// into fresh memory again and again).
struct TRaportUmow {
    std::deque<TUmowa> ListaUmow;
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

// The same list read in portions, each in a read transaction of its own, so
// that a list of every contract keeps neither the cashier's writes waiting
// nor the window from answering between them. The first portion also reads
// what WczytajRaportUmow reads beside the contracts; the print-out and the
// totals are made from the rows as they come, before a window cuts their
// texts, and handed over once the last portion has come: the rows, their
// order, the print-out and the totals are those WczytajRaportUmow gives.
class TWczytywanieRaportuUmow {
public:
    TWczytywanieRaportuUmow(TKontekstProgramu& kontekst, TParametryRaportuUmow parametry);
    ~TWczytywanieRaportuUmow();
    TWczytywanieRaportuUmow(const TWczytywanieRaportuUmow&) = delete;
    TWczytywanieRaportuUmow& operator=(const TWczytywanieRaportuUmow&) = delete;

    // Reads the next portion of at most ilosc contracts (0: all that are
    // left, in one transaction) into porcja, which it clears first. Results
    // as WczytajRaportUmow's; after a failure nothing more is read.
    int Dalej(std::size_t ilosc, std::vector<TUmowa>& porcja, std::string& komunikat);
    int Dalej(std::size_t ilosc, std::deque<TUmowa>& porcja, std::string& komunikat);
    // Every contract has been read.
    bool Koniec() const { return koniec; }
    // Once at the end: the print-out and the totals into wynik (its list of
    // contracts is the caller's).
    void Zloz(TRaportUmow& wynik);
    // The same a part at a time, at most ilosc lines of the contract table
    // per call (0: all that are left): true once wynik holds them, which it
    // does not before.
    bool Zloz(std::size_t ilosc, TRaportUmow& wynik);

private:
    template <typename L> int Czytaj(std::size_t ilosc, L& porcja, std::string& komunikat);

    struct TStan;
    TKontekstProgramu& kontekst;
    TParametryRaportuUmow parametry;
    std::unique_ptr<TStan> stan;
    bool koniec = false;
};

} // namespace kredana
