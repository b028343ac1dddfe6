#pragma once
#include "core/Uprawnienia.h"

#include <array>
#include <optional>
#include <string>

namespace kredana {

// The reports the chooser offers, in the order of its radio buttons.
enum class TRodzajRaportu : int {
    ZawarteUmowy,
    PCC,
    Koszty,
    Przychod,
    Ksiegowosc,
    Odkup,
    SprzedazVATMarza,
    FakturyVATMarza,
    Zwroty,
    RemanentMagazyn,
    RemanentKsiegowosc,
    Konfiskaty,
    CofnieciaKonfiskat,
    PrzewlaszczeniaZamkniete,
    CofnieciaPrzewlaszczenZamknietych,
    Straty,
    CofnieciaStrat,
};

struct TOpisRodzajuRaportu {
    TRodzajRaportu Rodzaj;
    const char* Podpis;       // the radio button's caption
    const char* NazwaObiektu; // the radio button's object name
    TPrawoKasjera Prawo;      // the right that opens it
    const char* NazwaOdmowy;  // its name in a refusal
};
inline constexpr int kIloscRodzajowRaportu = 17;
extern const std::array<TOpisRodzajuRaportu, kIloscRodzajowRaportu> kRodzajeRaportow;
const TOpisRodzajuRaportu& OpisRodzaju(TRodzajRaportu rodzaj);

// A stock-taking report is for one day; every other for a range of days.
bool CzyRemanent(TRodzajRaportu rodzaj);

// The picker a refused date sends the focus to.
enum class TPoleDatyRaportu { Od, Do };
struct TBladDatRaportu {
    std::string Komunikat;
    TPoleDatyRaportu Pole;
    // The focus moves only when neither picker has it.
    bool TylkoBezFokusu = false;
};
// Checks the chosen days against each other and against today; nothing when
// they may be reported.
std::optional<TBladDatRaportu> SprawdzDatyRaportu(TRodzajRaportu rodzaj, int dataOD, int dataDO, int dzisiaj);

// The day count shown for a range.
int IloscDniRaportu(int dataOD, int dataDO);

// The four presets of the chooser's dates.
enum class TUstawienieDat { Dzisiaj, PoprzedniMiesiac, OdPoczatkuMiesiaca, OdPoczatkuRoku };
struct TOkresRaportu {
    int Od = 0;
    int Do = 0;
    bool operator==(const TOkresRaportu&) const = default;
};
TOkresRaportu UstawDaty(TUstawienieDat ustawienie, int dzisiaj);

// The gate: whether the logged-in cashier may open the report. A refusal
// carries its message; an empty one (no cashier id at all) shows no box.
struct TDecyzjaRaportu {
    bool Dozwolony = true;
    std::string Komunikat;
};
TDecyzjaRaportu SprawdzPrawoRaportu(TRodzajRaportu rodzaj, const TUprawnienia& uprawnienia,
                                    bool TrybAdministratora, int ZalogowanyKasjer);

// The window a report opens in and the days handed to it: the daily costs
// and income windows for one day, their multi-day windows for a range; the
// stock-taking windows take the last day only.
enum class TOknoRaportuRodzaj {
    Umowy,
    PCC,
    Koszty,
    KosztyWielodniowy,
    Przychod,
    PrzychodWielodniowy,
    Ksiegowosc,
    Odkup,
    SprzedazVATMarza,
    FakturyVATMarza,
    Zwroty,
    Remanent,
    KonfPrzewlStrata,
};
struct TOtwarcieRaportu {
    TOknoRaportuRodzaj Okno;
    TOkresRaportu Okres;
};
TOtwarcieRaportu OtwarcieRaportu(TRodzajRaportu rodzaj, int dataOD, int dataDO);

} // namespace kredana
