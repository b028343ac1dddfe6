#pragma once
#include "core/Ladowanie.h"
#include "core/UstawieniaLokalne.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kredana {

// The settings window's values as its controls hold them: the edits' texts
// as typed, the boxes' states, the lists' indexes (-1 without a selection).
struct TUstawieniaOkna {
    std::string MinimalnaOplata, MinimalnaIloscDni, OprocentowanieZa1Dzien, OprocentowanieZa1DzienPoTerminie,
        DodatkoweDniDoPrzeterminowania, StalaOplataProcent, StalaOplataKwota, NumerPierwszejUmowy,
        IloscDniWDatach, RabatKoncowyProcent, RabatKoncowyKwota, MinimalneOprocentowanie,
        MaksymalneOprocentowanie, Wciagnac, Wysunac, PrzesunWPrawo;
    // The first contract number can change only while no contract exists.
    bool NumerPierwszejUmowyEdytowalny = true;

    bool ZawszeDoliczajStaleOplaty = false, Zaokraglanie = false, Bez1Dnia = false, Przedluzenie2x = false,
         DoliczPCC = false, PokazujNiedzieleWDatach = false, PokazujGodzine = false, WydrukNIPu = false,
         BlokowanieUmow = false, BlokowanieUmowPrzechowaniaPoTerminie = false, CofniecieWystawyAukcji = false,
         PlatnoscKarta = false, NowaUmowaPrzedmiotUzywany = false, PrzewijanieBezCTRL = false,
         LogowanieKasjerow = false;
    // Copies of each confirmation: 0 none, 1 (main box), 2 (its "x2" box too).
    int WydrukPotwierdzeniaOdbioru = 0, WydrukPotwierdzeniaPrzedluzenia = 0,
        WydrukPotwierdzeniaOdroczenia = 0, WydrukPotwierdzeniaSprzedazy = 0;
    int TypUmowy = -1, RodzajPrzedmiotu = -1, DataOdbioru = -1, DataPrzedluzenia = -1,
        OprocentowaniePodobnaUmowa = -1;
    bool DaneKlientaPoLewej = false, DaneKlientaPoPrawej = false;

    bool DrukarkaZwykla = false, DrukarkaIglowa = false;
    bool PapierA4 = false, PapierA5 = false, DwieUmowyNaA4 = false;
    bool RemanentODDO = false, PortUSB = false, BezKopii = false, Pauza = false;
    int DrukarkaFiskalna = 0, PortCOM = 0; // list indexes, as created
    bool PolskieZnaki = false, DwiePozycjeNaParagonieOdkup = false, DwiePozycjeNaParagonieVATMarza = false;

    // The stored main password is never shown (only its hash is kept): a text
    // typed replaces it, an empty edit keeps it, and the removal takes it away.
    std::string NoweHaslo;
    bool UsunHaslo = false;
};

// What is stored: the shared row, the number of contracts, whether a main
// password is set, and this workstation's record.
struct TStanUstawien {
    TUstawienia Stale;
    std::int64_t IloscUmow = 0;
    bool HasloGlowne = false;
    TUstawieniaLokalne Lokalne;
};

// The window's values loaded from the stored state. Values out of their range
// select nothing (the fiscal printer keeps "Wyłączona", its item at creation).
TUstawieniaOkna OknoZeStanu(const TStanUstawien& stan);

// The edits whose values are checked before saving, in the order of checking.
enum class TPoleUstawien {
    MinimalnaOplata,
    MinimalnaIloscDni,
    OprocentowanieZa1Dzien,
    OprocentowanieZa1DzienPoTerminie,
    DodatkoweDniDoPrzeterminowania,
    StalaOplataProcent,
    StalaOplataKwota,
    NumerPierwszejUmowy,
    IloscDniWDatach,
    RabatKoncowyProcent,
    RabatKoncowyKwota,
    MinimalneOprocentowanie,
    MaksymalneOprocentowanie,
    Wciagnac,
    Wysunac,
    PrzesunWPrawo,
};

struct TBladUstawien {
    TPoleUstawien Pole;
    const char* Komunikat;
    bool Wyczysc; // the edit is emptied before it takes the focus
};

// The values a save writes: the shared row (the first contract number is
// the one checked, or 1 when it was not editable) and the dot-matrix margins.
struct TZapisUstawien {
    TUstawienia Stale;
    int Wciagnac = 0, Wysunac = 0, PrzesunWPrawo = 0;
};

// The checks of a save in their order, each on the values read before it;
// nullopt with the values in wynik when everything may be stored. Money is
// read to the grosz, rates to five decimals.
std::optional<TBladUstawien> SprawdzUstawienia(const TUstawieniaOkna& o, std::int64_t iloscUmow,
                                               TZapisUstawien& wynik);

// The save asks first when it would leave cashier login on without a main
// password: every cashier would then hold administrator rights.
bool CzyPytacOBrakHasla(const TUstawieniaOkna& o, bool hasloZapisane);

// Whether the window holds anything other than what is stored (the close
// question).
bool CzyZmienioneUstawienia(const TUstawieniaOkna& o, const TStanUstawien& stan);

// The workstation's fields of the window put into the record; the other
// fields (the backup folder, the tax-rate letters) stay as they are.
void UstawPolaLokalne(TUstawieniaLokalne& u, const TUstawieniaOkna& o, const TZapisUstawien& z);

// The whole-number edits: what they show when entered (a number of 0 or more
// in its plain form, anything else nothing) and when left (a number above 0
// in its plain form, anything else the field's own value).
std::string TekstWejsciaLiczby(std::string_view tekst);
std::string TekstWyjsciaLiczby(TPoleUstawien pole, std::string_view tekst);

// A decimal whole number of int range, blanks around allowed.
std::optional<int> LiczbaCalkowita(std::string_view tekst);

inline constexpr const char* kPytanieBrakHaslaGlownego =
    "Brak hasła głównego i włączenie logowania kasjerów spowoduje,\r\nże każdy kasjer będzie miał prawa "
    "administratora,\r\nnawet jeśli w ustawieniach poszczególnego kasjera\r\nopcja Administrator jest "
    "wyłączona.\r\n\r\nCzy mimo to zapisać zmiany ?";
inline constexpr const char* kKomunikatUstawieniaZapisane = "Zapis został wykonany pomyślnie.";

} // namespace kredana
