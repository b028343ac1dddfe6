#pragma once
#include "reports/Filtr.h"

#include <array>
#include <string>

namespace kredana {

// One check box of the contract search's states, types, item kinds and
// partial-sale item states, and the filter flag it sets.
struct TFlagaFiltru {
    bool TFiltr::*Flaga;
    const char* Nazwa;  // the check box's name
    const char* Podpis; // its caption
    // One of the boxes under "Sprzedaż częściowa", usable only while it is ticked.
    bool Czesciowa;
};

inline constexpr int kIloscFlagFiltru = 36;
// In the filter's order: ten states, two types, nine kinds, the partial sale
// and its fourteen item states.
extern const std::array<TFlagaFiltru, kIloscFlagFiltru> kFlagiFiltru;
// The index of "Sprzedaż częściowa" in kFlagiFiltru.
inline constexpr int kFlagaSprzedazCzesciowa = 21;

// A pair of days of the search window: used only when its box is ticked.
struct TZakresDni {
    bool Zaznaczony = false;
    int Od = -1;
    int Do = -1;
};

// What the search window's controls hold, as typed: texts untrimmed, days as
// day numbers.
struct TKryteriaUmow {
    std::string Nazwisko;
    std::string Imie;
    std::string Ulica;
    std::string Miasto;
    std::string NrDowodu;
    std::string PESEL;
    std::string NIP;
    std::string InnyDokument;
    std::string Przedmiot;
    bool Komentarz = false;
    std::string KomentarzOpis;
    std::string Upowazniony;
    TZakresDni DataUdzielenia;
    TZakresDni DataZwrotu;
    bool Przeterminowane = false;
    int DzienPrzeterminowania = -1;
    bool BezDodatkowychDni = false;
    // Ticked boxes, in the order of kFlagiFiltru.
    std::array<bool, kIloscFlagFiltru> Flagi{};
};

// Why the day ranges were refused; Brak when they are accepted.
enum class TBladZakresu {
    Brak,
    UdzielenieDoPoDzisiaj,
    UdzielenieOdPoDo,
    UdzielenieOdPoZwrotuDo,
    ZwrotOdPoDo,
};

// The picker a refusal sends the cashier to.
enum class TDataZakresu { UdzielenieOd, UdzielenieDo, ZwrotOd };

const char* KomunikatZakresu(TBladZakresu blad);
TDataZakresu DataBleduZakresu(TBladZakresu blad);

// The filter of a search: emptied, then, when the ticked day ranges are in
// order (the grant range not after today, the return range not ending before
// the grant range begins), filled from the criteria; Aktywny tells whether
// any criterion was set. A refused search leaves the filter empty.
TBladZakresu FiltrZKryteriow(const TKryteriaUmow& kryteria, int dzisiaj, TFiltr& filtr);

} // namespace kredana
