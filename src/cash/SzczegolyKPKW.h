#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/ListaKasjerow.h"
#include "core/Uprawnienia.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
class TZapytanie;

// One slip as the slip list holds it.
struct TZdarzenieKPKW {
    std::int32_t ID_Zdarzenia = 0;
    std::string Lp;
    double DataCzas = 0;
    int Data = 0;
    std::string DataTekst;
    std::string DataCzasTekst; // DataTekst, or with the time when Stale.PokazujGodzine = 1
    std::int32_t NumerKPKW = 0;
    std::string NumerTekst;
    TKwota Wartosc = 0;
    std::string WartoscTekst; // empty for a negative amount
    std::string Komentarz;
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;
};

// The slips of one kind over a period for a cashier (id above 0), the deleted
// cashiers (-1) or the system's slips (-2), in day and entry order, with the
// total of the amounts above 0, the latest slip id of the kind in the whole
// table, the filter cashier's present name and that of the logged-in one.
struct TSzczegolyKPKW {
    std::vector<TZdarzenieKPKW> Slipy;
    TKwota Suma = 0;
    std::string SumaTekst = "0,00 zł";
    std::int32_t OstatniSlip = 0;
    std::string NazwaKasjera;
    std::string NazwaDrukujacego;
};

// Throws BladBazy.
TSzczegolyKPKW CzytajSzczegolyKPKW(TZapytanie& q, int Od, int Do, TKPKW rodzaj, std::int32_t filtr,
                                   std::int32_t ZalogowanyKasjer);
// The same as a store operation (tag "TKPKWSzczegolyForm.Wczytaj 1"): 0, -1, -2.
int WczytajSzczegolyKPKW(TBaza& baza, int Od, int Do, TKPKW rodzaj, std::int32_t filtr,
                         std::int32_t ZalogowanyKasjer, TSzczegolyKPKW& wynik, std::string& komunikat);

// Who may do what with a slip. The administrative rights (no main password,
// an administrator, the administrator mode) and right 36 allow everything;
// right 35 covers the cashier's own slips only.
struct TKontekstUprawnienKPKW {
    TUprawnienia Uprawnienia;
    bool TrybAdministratora = false;
    std::int32_t ZalogowanyKasjer = 0;
    int Dzisiaj = 0;
};

// Empty when the slip may be deleted, else the refusal (caption
// "Informacja"). Cashier login plays no part: off, it allows no deletion.
std::string OdmowaUsunieciaKPKW(const TKontekstUprawnienKPKW& k, const TZdarzenieKPKW& slip,
                                std::int32_t OstatniSlip);
// The deletion question; a slip other than the latest warns of the gap it
// leaves in the month's numbering.
std::string PytanieUsunieciaKPKW(const TZdarzenieKPKW& slip, std::int32_t OstatniSlip);

// The slip window's mode and what it lets change.
enum class TTrybEdycjiKPKW { Podglad, Ograniczona, Pelna };
struct TPolaEdycjiKPKW {
    TTrybEdycjiKPKW Tryb = TTrybEdycjiKPKW::Podglad;
    bool Kasjer = false;
    bool Kwota = false;
    bool Komentarz = false;
    bool Edycja() const { return Tryb != TTrybEdycjiKPKW::Podglad; }
};
// The preliminary flag the list opens a slip with.
bool WstepnaEdycjaKPKW(const TKontekstUprawnienKPKW& k, std::int32_t ID_KasjeraSlipu);
TPolaEdycjiKPKW PolaEdycjiKPKW(const TKontekstUprawnienKPKW& k, std::int32_t ID_KasjeraSlipu, int DataSlipu);

// A slip as the slip window loads it, with the cashiers it may be given: those
// holding the kind's role and the slip's own. When the slip's cashier is gone
// (-2) or renamed (-1), an entry with the name copied on the slip comes first.
// WczytanyKasjer is the id of the entry standing for the slip's cashier.
struct TSlipDoEdycji {
    std::int32_t ID_Zdarzenia = 0;
    TKPKW Rodzaj = TKPKW::KP;
    int Data = 0;
    std::int32_t NumerKPKW = 0;
    std::string NumerTekst;
    TKwota Wartosc = 0;
    std::int32_t ID_Kasjera = 0;
    std::string Kasjer;
    std::string Komentarz;
    std::vector<TKasjer> Wybory;
    std::int32_t WczytanyKasjer = 0;
    bool PrzewijanieBezCTRL = false;
};
// Tag "TEdycjaKPKWForm.Wczytaj 1"; a missing slip is a failure (-1).
int WczytajSlipDoEdycji(TBaza& baza, std::int32_t ID_Zdarzenia, TSlipDoEdycji& slip, std::string& komunikat);

// What an edit changes: a cashier (only a real one other than the loaded),
// the amount (moved through the cash book on the slip's day and every later
// day) and the comment (trimmed; empty stored as NULL).
struct TZmianaSlipu {
    std::optional<std::int32_t> ID_Kasjera;
    std::optional<TKwota> Wartosc;
    std::optional<std::string> Komentarz;
    bool Pusta() const { return !ID_Kasjera && !Wartosc && !Komentarz; }
};
// The change between the loaded slip and the edits of the fields that may change.
TZmianaSlipu ZmianaSlipu(const TSlipDoEdycji& slip, const TPolaEdycjiKPKW& pola, std::int32_t kasjer,
                         TKwota kwota, std::string_view komentarz);

// One transaction each. A new amount, another cashier or a deletion of a
// slip whose day is missing from the cash book is refused before anything is
// written: 1, logged, with the missing day and kSlipNieZapisany or
// kSlipNieUsuniety as the message (the window warns and stays). A comment
// alone never touches the book and is always saved.
// 0, 1, -1 (logged, rolled back), -2.
int ZapiszZmianeSlipu(TBaza& baza, const TSlipDoEdycji& slip, const TZmianaSlipu& zmiana,
                      std::string& komunikat);
int UsunSlip(TBaza& baza, std::int32_t ID_Zdarzenia, std::string& komunikat);

inline constexpr const char* kOdmowaUsunieciaKPKW = "Nie można usunąć operacji.";
inline constexpr const char* kSlipNieZapisany = "\r\nZmiany nie zostały zapisane.";
inline constexpr const char* kSlipNieUsuniety = "\r\nOperacja nie została usunięta.";

} // namespace kredana
