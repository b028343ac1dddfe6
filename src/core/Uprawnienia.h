#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;

// The rights of a cashier: bit numbers of the 64-bit mask Kasjerzy.Inne1
// (scoped, since several rights share their names with event kinds).
// Bit 26 has no right and stays 0; bits 41 to 63 are always 0.
enum class TPrawoKasjera : int {
    WejscieDoBilansuKasowego = 0,
    ZmianaOprocentowania = 1,
    UdzielanieRabatow = 2,
    OdraczanieUmow = 3,
    UstawianieKwotySprzedazyVATMarza = 4,
    WejscieDoSprzedazyCzesciowej = 5,
    UstawianieCenWSprzedazyCzesciowej = 6,
    UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc = 7,
    ZmianaTypuUmowy = 8,
    ZmianaRodzajuPrzedmiotuIMasy = 9,
    ZmianaKwotyUmowy = 10,
    EdycjaUmow = 11,
    UsuniecieOstatniejUmowy = 12,
    UsuwanieWszystkichUmow = 13,
    EdycjaUsuwanieZdarzen = 14,
    Aukcja = 15,
    CofniecieAukcji = 16,
    Wystawa = 17,
    CofniecieWystawy = 18,
    Konfiskata = 19,
    CofniecieKonfiskaty = 20,
    Strata = 21,
    CofniecieStraty = 22,
    PrzewlaszczenieZamknieta = 23,
    CofnieciePrzewlaszczeniaZamknieta = 24,
    Zwrot = 25,
    WystawianieFaktur = 27,
    UsuwanieFaktur = 28,
    RaportZawarteUmowy = 29,
    RaportPCC = 30,
    RaportKoszty = 31,
    RaportPrzychod = 32,
    EdycjaUsuwanieOstatniegoZdarzenia = 33,
    RaportSprzedazVATMarza = 34,
    EdycjaUsuwanieWlasnychKPKW = 35,
    EdycjaUsuwanieWszystkichKPKW = 36,
    RaportFakturyVATMarza = 37,
    RaportKsiegowosc = 38,
    RaportRemanent = 39,
    RaportOdkup = 40,
};

constexpr std::int64_t BitPrawa(TPrawoKasjera prawo) {
    return std::int64_t{1} << static_cast<int>(prawo);
}

// One right with the name and caption of its check box in the cashier
// editor (the box is "CheckBoxKredana" + Nazwa).
struct TOpisPrawa {
    TPrawoKasjera Prawo;
    std::string_view Nazwa;
    std::string_view Opis;
};
inline constexpr int kIloscPraw = 40;
extern const std::array<TOpisPrawa, kIloscPraw> kPrawaKasjera;
// Every right set: what a mask can hold at most.
std::int64_t WszystkiePrawa();

// The role bits of Kasjerzy.Inne.
inline constexpr int kRolaKP = 1;
inline constexpr int kRolaKW = 2;
inline constexpr int kRolaAdministrator = 4;

// The stored (plain, before scrambling) forms: roles as seven digits, masks as
// twenty-one digits, both with leading zeros.
std::string RoleNaTekst(int role);
std::string PrawaNaTekst(std::int64_t prawa);

// What a window keeps from SprawdzKasjera for its later checks.
struct TUprawnienia {
    bool KasjerAdministrator = false;
    bool HasloGlowneUstawione = true;
    bool LogowanieWlaczone = true;
    std::int64_t PrawaKasjera = 0;
    std::int64_t PrawaKasjera2 = 0;
};

// Reads the login switch, the logged-in cashier's role and masks and whether
// a main password is set, afresh at every call. Without a database it returns
// true with the starting values (everything refused but in administrator
// mode). False after a failure, with the message to show in komunikat
// (caption "Błąd"); the caller then ends the program (while loading) or does
// nothing further (a guarded button). A logged-in cashier whose row is gone or
// does not read gives false at once with an empty komunikat: the caller shows
// no message for it.
bool SprawdzKasjera(TBaza& baza, int ZalogowanyKasjer, TUprawnienia& uprawnienia, std::string& komunikat);

// Full rights: login off, no main password, an Administrator, or the
// administrator mode.
bool PelneUprawnienia(const TUprawnienia& u, bool TrybAdministratora);
// The narrower form, where cashier login being off grants nothing.
bool PelneUprawnieniaBezLogowania(const TUprawnienia& u, bool TrybAdministratora);

// Whether a guarded function is allowed, by the full rule or the narrower one.
bool CzyDozwolone(const TUprawnienia& u, bool TrybAdministratora, TPrawoKasjera prawo);
bool CzyDozwoloneBezLogowania(const TUprawnienia& u, bool TrybAdministratora, TPrawoKasjera prawo);

// The refusal: the function's own sentence and the reason (caption
// "Informacja", information icon).
std::string KomunikatOdmowy(std::string_view zdanie, int ZalogowanyKasjer);

// 1 the client may be contracted with, 2 "do not contract" is set, 0 no such
// client, -1 a read failure (message in komunikat), -2 no database.
int SprawdzKlienta(TBaza& baza, std::int64_t ID_Klienta, std::string& komunikat);
inline constexpr const char* kKomunikatNieZawieracUmow = "Nie zawierać umów z tym klientem.";

} // namespace kredana
