#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Uprawnienia.h"

#include <optional>
#include <string>
#include <vector>

namespace kredana {

// Codes 1 to 7: the item is still in the pawnshop's hands.
bool CzyStatusOtwarty(TStatusPrzedmiotu s);

// One rights check: every right listed is needed, and a refusal names the
// operation with Naglowek.
struct TSprawdzeniePraw {
    std::vector<TPrawoKasjera> Prawa;
    std::string Naglowek;
};

// The first failing check's head (nothing when all pass or full rights hold).
std::optional<std::string> PierwszaOdmowa(const std::vector<TSprawdzeniePraw>& sprawdzenia,
                                          const TUprawnienia& u, bool TrybAdministratora);

// A change among the open statuses: the button pressed (R) on an item of
// status C gives the new status; pressing the status the item already has
// takes it away again.
struct TZmianaStatusu {
    TStatusPrzedmiotu Nowy = TStatusPrzedmiotu::Nieznany;
    bool CofniecieWystawy = false;
    bool CofniecieAukcji = false;
};
TZmianaStatusu ZmianaStatusuOtwartego(TStatusPrzedmiotu C, TStatusPrzedmiotu R);

// What is taken away is checked first, what is added second; each stage
// contributes at most one check.
std::vector<TSprawdzeniePraw> PrawaZmianyStatusu(TStatusPrzedmiotu C, TStatusPrzedmiotu N);

// "Czy cofnąć wystawę ?", "Czy cofnąć aukcję ?" or
// "Czy zmienić status przedmiotu na: ... ?".
std::string PytanieZmianyStatusu(const TZmianaStatusu& z);

// A forfeit (Konfiskata, PrzewlaszczenieZamkniete, Strata) or its undo (the
// item already has R): leaving display and auction first, then the forfeit's
// own right.
std::vector<TSprawdzeniePraw> PrawaKonfPrzewlStraty(TStatusPrzedmiotu C, TStatusPrzedmiotu R);

// Deleting one open item: display and auction must be left first.
std::vector<TSprawdzeniePraw> PrawaUsunieciaPrzedmiotu(TStatusPrzedmiotu C);

// The sale's own checks of an item: the warning to show, an empty text for
// a silent stop, nothing when the sale may go on.
std::optional<std::string> SprawdzSprzedazPrzedmiotu(TKwota S, const std::string& nazwaParagonu,
                                                     bool drukarkaFiskalna);

// The register's item buttons for a selected item's status.
enum class TPrzyciskPrzedmiotu {
    Edycja,
    Usuniecie,
    Zwrot,
    Faktura,
    WydrukPotwierdzenia,
    Sejf,
    Wystawa,
    Aukcja,
    Zlom,
    OznaczSprzedany,
    SprzedazVATMarza,
    Konfiskata,
    Przewlaszczenie,
    Strata,
    Ilosc
};
struct TPrzyciskiPrzedmiotu {
    std::vector<TPrzyciskPrzedmiotu> Wlaczone;
    std::string Wystawa = "Wystawa";
    std::string Aukcja = "Aukcja";
    std::string Konfiskata = "Konfiskata";
    std::string Przewlaszczenie = "Przewłaszczenie";
    std::string Strata = "Strata";
    bool CzyWlaczony(TPrzyciskPrzedmiotu p) const;
};
// Nothing for a status that is not one of the eleven (the buttons stay).
std::optional<TPrzyciskiPrzedmiotu> PrzyciskiPrzedmiotu(TStatusPrzedmiotu s);

} // namespace kredana
