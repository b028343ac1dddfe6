/*
 * Loads a cashier's permissions from the database and answers permission checks against them.
 * SprawdzKasjera reads the login setting, the cashier's scrambled role and two right masks, and
 * the main-password flag into a TUprawnienia. The Czy and Pelne functions then test that struct
 * without touching the database. kPrawaKasjera lists each right with its check-box name and
 * caption, and the text helpers give the zero-padded forms in which roles and masks are stored.
 * SprawdzKlienta separately reads a client's do-not-contract flag.
 */
#include "core/Uprawnienia.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/UstawienieBazy.h"

#include <cstdio>
#include <limits>
#include <optional>

namespace kredana {

using enum TPrawoKasjera;

// The entries are in bit order, one per right, with bit 26 skipped, 40 in all to match kIloscPraw.
const std::array<TOpisPrawa, kIloscPraw> kPrawaKasjera = {{
    {WejscieDoBilansuKasowego, "WejscieDoBilansuKasowego", "Wejście do bilansu kasowego"},
    {ZmianaOprocentowania, "ZmianaOprocentowania",
     "Zmiana oprocentowania, kwoty odbioru (nowa umowa, klienci)"},
    {UdzielanieRabatow, "UdzielanieRabatow", "Udzielanie rabatów (odbiór, przedłużenie)"},
    {OdraczanieUmow, "OdraczanieUmow", "Odraczanie umów (bez wpłaty)"},
    {UstawianieKwotySprzedazyVATMarza, "UstawianieKwotySprzedazyVATMarza",
     "Ustawienie/Zmiana kwoty sprzedaży przy sprz. VAT-Marża"},
    {WejscieDoSprzedazyCzesciowej, "WejscieDoSprzedazyCzesciowej", "Wejście do sprzedaży częściowej"},
    {UstawianieCenWSprzedazyCzesciowej, "UstawianieCenWSprzedazyCzesciowej",
     "Dodanie przedmiotu, zmiana kwoty nabycia i ceny sprzedaży w sprzedaży częściowej"},
    {UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc, "UsuwanieNiesprzedanychPrzedmiotowWSprzedazyCzesc",
     "Usuwanie niesprzedanych przedmiotów w sprzedaży częściowej"},
    {ZmianaTypuUmowy, "ZmianaTypuUmowy", "Zmiana typu umowy"},
    {ZmianaRodzajuPrzedmiotuIMasy, "ZmianaRodzajuPrzedmiotuIMasy", "Zmiana rodzaju, masy i opisu przedmiotu"},
    {ZmianaKwotyUmowy, "ZmianaKwotyUmowy", "Zmiana kwoty umowy"},
    {EdycjaUmow, "EdycjaUmow", "Edycja umów"},
    {UsuniecieOstatniejUmowy, "UsuniecieOstatniejUmowy", "Usunięcie ostatniej umowy (w ten sam dzień)"},
    {UsuwanieWszystkichUmow, "UsuwanieWszystkichUmow", "Usuwanie wszystkich umów"},
    {EdycjaUsuwanieZdarzen, "EdycjaUsuwanieZdarzen", "Edycja/Usuwanie wszystkich zdarzeń umowy"},
    {Aukcja, "Aukcja", "AUKCJA"},
    {CofniecieAukcji, "CofniecieAukcji", "Cofnięcie AUKCJI"},
    {Wystawa, "Wystawa", "WYSTAWA"},
    {CofniecieWystawy, "CofniecieWystawy", "Cofnięcie WYSTAWY"},
    {Konfiskata, "Konfiskata", "KONFISKATA"},
    {CofniecieKonfiskaty, "CofniecieKonfiskaty", "Cofnięcie KONFISKATY"},
    {Strata, "Strata", "STRATA"},
    {CofniecieStraty, "CofniecieStraty", "Cofnięcie STRATY"},
    {PrzewlaszczenieZamknieta, "PrzewlaszczenieZamknieta", "PRZEWŁASZCZENIE"},
    {CofnieciePrzewlaszczeniaZamknieta, "CofnieciePrzewlaszczeniaZamknieta", "Cofnięcie PRZEWŁASZCZENIA"},
    {Zwrot, "Zwrot", "ZWROT (wykonanie, wydruk, edycja, raport)"},
    {WystawianieFaktur, "WystawianieFaktur", "Wystawianie i drukowanie faktur"},
    {UsuwanieFaktur, "UsuwanieFaktur", "Usuwanie faktur"},
    {RaportZawarteUmowy, "RaportZawarteUmowy", "Raport zawarte umowy"},
    {RaportPCC, "RaportPCC", "Raport PCC"},
    {RaportKoszty, "RaportKoszty", "Raport koszty"},
    {RaportPrzychod, "RaportPrzychod", "Raport przychód"},
    {EdycjaUsuwanieOstatniegoZdarzenia, "EdycjaUsuwanieOstatniegoZdarzenia",
     "Edycja/Usunięcie ostatniego zdarzenia umowy (w ten sam dzień)"},
    {RaportSprzedazVATMarza, "RaportSprzedazVATMarza", "Raport sprzedaż VAT-Marża"},
    {EdycjaUsuwanieWlasnychKPKW, "EdycjaUsuwanieWlasnychKPKW",
     "Edycja/Usunięcie swoich KP / KW (w ten sam dzień, usuń. ostatnie)"},
    {EdycjaUsuwanieWszystkichKPKW, "EdycjaUsuwanieWszystkichKPKW", "Edycja/Usuwanie wszystkich KP / KW"},
    {RaportFakturyVATMarza, "RaportFakturyVATMarza", "Raport faktury VAT-Marża"},
    {RaportKsiegowosc, "RaportKsiegowosc", "Raport księgowość"},
    {RaportRemanent, "RaportRemanent", "Raport remanent"},
    {RaportOdkup, "RaportOdkup", "Raport odkup"},
}};

std::int64_t WszystkiePrawa() {
    // Each listed right's bit is ORed in, so bit 26 and bits 41..63 stay clear: the result has
    // bits 0..25 and 27..40 set.
    std::int64_t maska = 0;
    for (const auto& p : kPrawaKasjera) {
        maska |= BitPrawa(p.Prawo);
    }
    return maska;
}

namespace {

std::string Cyfry(long long wartosc, int szerokosc) {
    char bufor[32];
    // The width comes from the * argument: Cyfry(5, 7) gives "0000005". A longer number is not
    // cut, and a negative one keeps its sign within the width, as in "-000005". 32 bytes hold any
    // long long at width 21.
    std::snprintf(bufor, sizeof bufor, "%0*lld", szerokosc, wartosc);
    return bufor;
}

// A scrambled number column: NULL, blank or not a number gives nothing.
std::optional<std::int64_t> LiczbaZakodowana(const TPole& pole) {
    // The blank test runs on the stored scrambled text, before decoding. The decoded text is
    // trimmed and parsed through a temporary TPole, so the same number rules apply as for a plain
    // column.
    if (pole.CzyNull() || Przytnij(pole.JakoTekst()).empty()) {
        return std::nullopt;
    }
    return TPole(std::string(Przytnij(OdkodujZBazy(pole.JakoTekst())))).JakoLiczba();
}

constexpr std::string_view kTagKasjera = "TKredanaMainForm.SprawdzKasjera 1";
constexpr std::string_view kTagKlienta = "TKredanaMainForm.SprawdzKlienta 1";
// The logged-in cashier's row missing or unreadable: a result of its own.
constexpr int kKasjerNieczytelny = 1;

} // namespace

std::string RoleNaTekst(int role) {
    // RoleNaTekst(kRolaAdministrator) gives "0000004".
    // PrawaNaTekst(BitPrawa(TPrawoKasjera::Zwrot)), which is 2^25 = 33554432, gives thirteen zeros
    // followed by 33554432.
    return Cyfry(role, 7);
}

std::string PrawaNaTekst(std::int64_t prawa) {
    return Cyfry(prawa, 21);
}

bool SprawdzKasjera(TBaza& baza, int ZalogowanyKasjer, TUprawnienia& u, std::string& komunikat) {
    // Reset first so that every return, including the early ones, starts from the defaults: both
    // masks 0, and login and the main password counted as on.
    u = TUprawnienia{};
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        return true;
    }
    // The lambda's result decides the answer. 0 is success and gives true; -1 (a setting that did
    // not read) and kKasjerNieczytelny give false.
    return WykonajOperacje(baza, kTagKasjera, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
               const auto logowanie = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
               if (!logowanie) {
                   return -1;
               }
               const auto wartosc = logowanie->JakoLiczba();
               // A switch of 0 turns login off and skips the cashier row, and 1 with a logged-in
               // cashier reads the row. Any other value, or 1 with no cashier, leaves login on and
               // both masks at 0.
               if (wartosc == 0) {
                   u.LogowanieWlaczone = false;
               } else if (wartosc == 1 && ZalogowanyKasjer > 0) {
                   q.Wyczysc();
                   q.Dodaj("SELECT").Dodaj("Inne,").Dodaj("Inne1,").Dodaj("Inne2").Dodaj("FROM Kasjerzy");
                   q.Dodaj("WHERE")
                       .Dodaj("(")
                       .Dodaj("(ID_Kasjera=:par_ID_Kasjera)")
                       .Dodaj(")")
                       .Dodaj("LIMIT 1");
                   q.Ustaw(":par_ID_Kasjera", ZalogowanyKasjer);
                   q.Otworz();
                   // A cashier deleted from another workstation, or a row that does
                   // not read: false at once, with no message (nothing failed to read).
                   std::optional<std::int64_t> role;
                   std::optional<std::int64_t> prawa;
                   std::optional<std::int64_t> prawa2;
                   if (!q.Eof()) {
                       role = LiczbaZakodowana(q.Pole("Inne"));
                   }
                   // Each value is read only when the one before it read, so the first failure
                   // leaves the rest unset, and a role outside the 32-bit range counts as
                   // unreadable. u can still hold the administrator flag or the first mask when
                   // the lambda goes on to return kKasjerNieczytelny.
                   if (role && *role >= std::numeric_limits<std::int32_t>::min() &&
                       *role <= std::numeric_limits<std::int32_t>::max()) {
                       // A role counts as administrator only when it is positive with bit
                       // kRolaAdministrator set: 5 (KP plus administrator) qualifies, 1 does not.
                       u.KasjerAdministrator = *role > 0 && (*role & kRolaAdministrator) != 0;
                       prawa = LiczbaZakodowana(q.Pole("Inne1"));
                   }
                   if (prawa) {
                       u.PrawaKasjera = *prawa;
                       prawa2 = LiczbaZakodowana(q.Pole("Inne2"));
                   }
                   if (!prawa2) {
                       return kKasjerNieczytelny;
                   }
                   u.PrawaKasjera2 = *prawa2;
               }
               // The main-password flag is read on every path that reaches here, whether login is
               // on or off.
               const auto haslo = OdczytajCzyHasloGlowne(q);
               if (!haslo) {
                   return -1;
               }
               u.HasloGlowneUstawione = *haslo;
               return 0;
           }) == 0;
}

bool PelneUprawnienia(const TUprawnienia& u, bool TrybAdministratora) {
    // Login being off short-circuits to full rights; otherwise the narrower rule decides.
    return !u.LogowanieWlaczone || PelneUprawnieniaBezLogowania(u, TrybAdministratora);
}

bool PelneUprawnieniaBezLogowania(const TUprawnienia& u, bool TrybAdministratora) {
    return !u.HasloGlowneUstawione || u.KasjerAdministrator || TrybAdministratora;
}

bool CzyDozwolone(const TUprawnienia& u, bool TrybAdministratora, TPrawoKasjera prawo) {
    // Only PrawaKasjera is tested here; PrawaKasjera2 is not used by either check. With a main
    // password set, a non-administrator cashier and administrator mode off, Zwrot is allowed only
    // if bit 25 of the mask is set.
    return PelneUprawnienia(u, TrybAdministratora) || (u.PrawaKasjera & BitPrawa(prawo)) != 0;
}

bool CzyDozwoloneBezLogowania(const TUprawnienia& u, bool TrybAdministratora, TPrawoKasjera prawo) {
    return PelneUprawnieniaBezLogowania(u, TrybAdministratora) || (u.PrawaKasjera & BitPrawa(prawo)) != 0;
}

std::string KomunikatOdmowy(std::string_view zdanie, int ZalogowanyKasjer) {
    std::string tekst(zdanie);
    // The reason follows on a new line after CRLF and depends only on whether a cashier is logged
    // in.
    tekst += ZalogowanyKasjer > 0 ? "\r\nPowód: Zalogowany kasjer nie posiada uprawnień."
                                  : "\r\nPowód: Brak zalogowanego kasjera.";
    return tekst;
}

int SprawdzKlienta(TBaza& baza, std::int64_t ID_Klienta, std::string& komunikat) {
    komunikat.clear();
    if (!baza.CzyBazaDostepna()) {
        // This is checked before any query, so -2 means nothing was read.
        return -2;
    }
    return WykonajOperacje(baza, kTagKlienta, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("NieZawieracUmow").Dodaj("FROM Klienci");
        q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Klienta=:par_ID_Klienta)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw(":par_ID_Klienta", ID_Klienta);
        q.Otworz();
        if (q.Eof()) {
            // No such client gives 0; a flag of exactly 1 gives 2, and any other value gives 1.
            return 0;
        }
        return q.Pole("NieZawieracUmow").JakoLiczba() == 1 ? 2 : 1;
    });
}

} // namespace kredana
