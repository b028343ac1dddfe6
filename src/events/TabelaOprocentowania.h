#pragma once
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

// The interest table as the editor holds it: the day bands (columns), the
// amount bands (rows) and one cell per pair, each cell with its own copy of
// both bands' bounds, because the rate lookup reads the bounds from the cell.
struct TTabelaOprocentowania {
    std::vector<TOprocentowanieIloscDni> IloscDni;
    std::vector<TOprocentowanieKwotaUmowy> KwotyUmowy;
    TListaOprocentowania Komorki;
    bool ZaawansowaneOprocentowanie = false;
    bool AutoZaawansowaneOprocentowanie = false;
};

// The state of the table being edited beside the state it was loaded (or last
// saved) in. The cells' loaded state is the program's in-memory table itself,
// so the change test takes it as an argument.
class TEdycjaOprocentowania {
public:
    TTabelaOprocentowania Tabela;

    // The working and the loaded state from what was read: the bands from the
    // database, the cells from the in-memory table.
    void Wczytaj(TTabelaOprocentowania wczytana);

    // Bands are added only behind an open last band, with a bound not below
    // its start.
    bool MoznaDodacIloscDni() const;
    bool MoznaDodacKwoteUmowy() const;
    int MinimumIloscDni() const;      // start of the last day band
    TKwota MinimumKwotyUmowy() const; // start of the last amount band
    // Closes the last band at granica and opens a new one behind it, with an
    // unset cell for every band of the other kind. False when not allowed.
    bool DodajIloscDni(int granica);
    bool DodajKwoteUmowy(TKwota granica);

    // The last band goes with its cells, and the band before it is open again;
    // the first band never goes. False when there is only one band (or none).
    bool UsunIloscDni();
    bool UsunKwoteUmowy();

    // The cell of day band lpDni and amount band lpKwoty; nullptr when none.
    TOprocentowanieProcent* Komorka(int lpDni, int lpKwoty);
    const TOprocentowanieProcent* Komorka(int lpDni, int lpKwoty) const;
    // Sets a cell's rate and text; false when the cell does not exist or the
    // rate is the one it has.
    bool UstawOprocentowanie(int lpDni, int lpKwoty, TKwota oprocentowanie);

    // 2 while a cell is unset, 1 when anything differs from what was loaded
    // (the cells compared with the in-memory table), 0 otherwise.
    int SprawdzZmiany(const TListaOprocentowania& wPamieci) const;

    // After a save: what is loaded becomes what is edited, and the in-memory
    // table gets copies of the cells, texts made anew.
    void PrzyjmijZapisane(TListaOprocentowania& wPamieci);

private:
    std::vector<TOprocentowanieIloscDni> wczytaneIloscDni;
    std::vector<TOprocentowanieKwotaUmowy> wczytaneKwotyUmowy;
    bool wczytaneZaawansowane = false;
    bool wczytaneAuto = false;
};

// The day-band dialog's Up and Down: a positive whole number steps by one, at
// least 1; anything else becomes 1.
int ZmienIloscDni(std::string_view tekst, bool wGore);

// Whether a text is a positive whole number (what the day edit keeps on entry).
bool CzyDodatniaLiczba(std::string_view tekst);

// What confirming a band bound gives: the bound, or the warning to show.
struct TGranicaPasma {
    bool Przyjeta = false;
    std::int64_t Wartosc = 0;
    bool Nieczytelna = false; // the edit is emptied besides the warning
    std::string Ostrzezenie;
};
TGranicaPasma SprawdzIloscDni(std::string_view tekst, int minimum);
// The amount is read to the grosz, so the next band starts exactly 0,01 zł on.
TGranicaPasma SprawdzKwoteUmowy(std::string_view tekst, TKwota minimum);

// What confirming a cell's rate does.
enum class TDecyzjaProcentu { Zatwierdz, PytajOZero, Nic, Ostrzez };
struct TWynikProcentu {
    TDecyzjaProcentu Decyzja = TDecyzjaProcentu::Nic;
    TKwota Oprocentowanie = -1;
};
TWynikProcentu SprawdzProcent(std::string_view tekst, TKwota obecne);

inline constexpr const char* kPytanieZeroProcent = "Czy oprocentowanie ma wynosić 0% ?";
inline constexpr const char* kProcentNieprawidlowy = "Oprocentowanie jest wpisane nieprawidłowo ?";

} // namespace kredana
