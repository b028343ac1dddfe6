#pragma once
#include "core/KonfiguracjaPunktu.h"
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
struct TDyrektywyPunktu;
class TZapytanie;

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

// One contract of the list as its grid, its totals and its reading in
// portions need it: the keys, the kind, the days, amount and mass, the
// name and status texts (cut to their columns by the window when shown),
// the status colour, the two marks of the warning icon and the description
// as stored, for the print-out. The texts of the numbers and days are made
// when a row is shown or printed (NumerRokTekst, MasaTekst, DataNaTekst,
// FormatujKwote): a list of every contract shows a screenful of them. The
// contract panel reads the whole contract when its row is shown
// (UmowaWierszaListy).
struct TUmowaListy {
    std::int32_t ID_Umowy = 0;
    std::int32_t Numer = 0;
    std::int32_t Rok = 0;
    int DataUdzielenia = 0;
    int DataZakonczenia = -1; // the closing day of a closed contract, else its current term
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    bool Uwaga = false;
    bool Komentarz = false;
    std::uint32_t Kolor = kKolorCzarny; // 0xRRGGBB
    TKwota Kwota = 0;
    TKwota Masa = -1;
    std::string NazwiskoImie;
    std::string StatusTekstSiatka;
    std::string Opis;
};

// The number and year of a row's contract, and its mass ("" without one), as
// the contract's own texts give them.
std::string NumerRokTekst(const TUmowaListy& umowa, const TDyrektywyPunktu& dyrektywy);
std::string MasaTekst(const TUmowaListy& umowa);

// A loaded contract list: the contracts in query order, the totals and the
// five texts of each totals row ("-" where a kind has no contract), and the
// print-out's lines above the contract table (title, client, point) with who
// prints it. The rest of the print-out is made from the rows when it is
// printed (WydrukRaportuUmow): only F3 reads it, and a list of every contract
// would otherwise make two million lines at every load. The contracts are
// held in a deque: a list of every contract grows a portion at a time
// without moving the rows it holds. PokazujGodzine, Dzis and Dyrektywy are
// the load's, for the contract panel and the rows' texts.
struct TRaportUmow {
    std::deque<TUmowaListy> ListaUmow;
    std::vector<std::string> NaglowekWydruku; // empty until a load has completed
    std::string Drukujacy;
    std::array<TSumaRodzaju, kIloscSumRaportuUmow> Sumy{};
    std::array<std::array<std::string, 5>, kIloscSumRaportuUmow> SumyTekst{};
    bool PokazujGodzine = false;
    int Dzis = 0;
    TDyrektywyPunktu Dyrektywy;
};

// The contract of a list row as the contract panel shows it: read again by
// its key, with the term its events give and every text made for the load's
// day; a contract gone since the load gives the row's own values. Throws
// BladBazy on a database error.
TUmowa UmowaWierszaListy(TZapytanie& q, const TUmowaListy& wiersz, bool pokazujGodzine, int dzis,
                         const TDyrektywyPunktu& dyrektywy);

// The load of a contract list, in one read transaction: the options, the
// contracts of the mode, the printing cashier, the point's lines and (client
// mode) the client's header, which a client row that has gone leaves as the
// bare "KLIENT:" line; then the print-out's heads and the totals. 0 loaded;
// -2 no database (nothing read, wynik untouched); -1 failure: logged under
// "TRaportUmowyForm.Wczytaj 1", komunikat holds the message to show (empty
// when it was shown already), and the caller ends the program.
// Without a mode (Brak) no contract is read.
int WczytajRaportUmow(TKontekstProgramu& kontekst, const TParametryRaportuUmow& parametry, TRaportUmow& wynik,
                      std::string& komunikat);

// The same list read in portions, each in a read transaction of its own, so
// that a list of every contract keeps neither the cashier's writes waiting
// nor the window from answering between them. The first portion also reads
// what WczytajRaportUmow reads beside the contracts; the totals are counted
// from the rows as they come and handed over with the print-out's heads once
// the last portion has come: the rows, their order, the heads and the totals
// are those WczytajRaportUmow gives.
class TWczytywanieRaportuUmow {
public:
    TWczytywanieRaportuUmow(TKontekstProgramu& kontekst, TParametryRaportuUmow parametry);
    ~TWczytywanieRaportuUmow();
    TWczytywanieRaportuUmow(const TWczytywanieRaportuUmow&) = delete;
    TWczytywanieRaportuUmow& operator=(const TWczytywanieRaportuUmow&) = delete;

    // Reads the next portion of at most ilosc contracts (0: all that are
    // left, in one transaction) into porcja, which it clears first. Results
    // as WczytajRaportUmow's; after a failure nothing more is read.
    int Dalej(std::size_t ilosc, std::vector<TUmowaListy>& porcja, std::string& komunikat);
    int Dalej(std::size_t ilosc, std::deque<TUmowaListy>& porcja, std::string& komunikat);
    // Every contract has been read.
    bool Koniec() const { return koniec; }
    // The show-times option, the day and the point's directives of the load
    // into wynik, once the first portion has come (for the contract panel,
    // UmowaWierszaListy, and the rows' texts).
    void DaneWczytania(TRaportUmow& wynik) const;
    // Once at the end: the print-out's heads and the totals into wynik (its
    // list of contracts is the caller's).
    void Zloz(TRaportUmow& wynik);

private:
    template <typename L> int Czytaj(std::size_t ilosc, L& porcja, std::string& komunikat);

    struct TStan;
    TKontekstProgramu& kontekst;
    TParametryRaportuUmow parametry;
    std::unique_ptr<TStan> stan;
    bool koniec = false;
};

} // namespace kredana
