#pragma once
#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "core/ZapisZdarzenia.h"
#include "core/ZdarzeniaUmowy.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kredana {

class TBaza;
struct TKontekstProgramu;
struct TUstawieniaLokalne;
class TZapytanie;

// The settings an event window reads at load.
struct TUstawieniaZdarzenia {
    bool PokazujNiedzieleWDatach = false;
    bool BlokowanieUmowPrzechowaniaPoTerminie = true;
    bool CofniecieWystawyAukcji = false;
    bool PlatnoscKarta = false;
    int IloscDniWDatach = 61;
    TDataDomyslna DataPrzedluzenia = TDataDomyslna::Nieznany;
    TKwota RabatKoncowyProcent = 0;
    TKwota RabatKoncowyKwota = -1;
};

// What an event window loads: the interest table (into the context), the
// cashier's rights, its settings, the contract and its events.
struct TDaneOknaZdarzenia {
    bool TabelaOprocentowania = false;
    TUprawnienia Prawa;
    TUstawieniaZdarzenia Ustawienia;
    TUmowa Umowa;
    TListaZdarzen Zdarzenia;
};

// ustawieniaPlatnosci: the window takes money (it reads the card switch and
// the discount limits too). 0 / -1 (komunikat; the program ends) / -2.
int WczytajOknoZdarzenia(TKontekstProgramu& kontekst, std::int32_t ID_Umowy, bool ustawieniaPlatnosci,
                         const std::string& funkcja, TDaneOknaZdarzenia& dane, std::string& komunikat);

// One event as a window commits it, with everything that goes into the same
// transaction. A new event (ID_Zdarzenia 0) is inserted with the columns
// every event carries and the set fields of Pola; an edited one has the set
// fields of Pola (and NowaWartosc) updated.
struct TZapisZdarzenia {
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_Zdarzenia = 0; // above 0: edit mode
    int Data = 0;                  // the event day
    TRodzajZdarzenia Rodzaj = TRodzajZdarzenia::Nieznany;
    TKPKW KPKW = TKPKW::Nieznany;
    TKwota Wartosc = 0;       // a new event's Wartosc
    bool Karta = false;       // paid by card
    bool KolumnaKarty = true; // the kind writes PlatnoscKarta at all
    // The kind stores the VAT rate (a sale's margin rate); a forfeit, a
    // return or a deferral leaves the column at its default.
    bool KolumnaVAT = true;
    std::int32_t ID_Kasjera = 0;
    TPolaZdarzenia Pola;
    std::optional<TKwota> NowaWartosc; // edit mode: the edited event's new Wartosc
    // The booking of the event (none: the cash book stays); in edit mode the
    // edited event's booking is undone first.
    std::optional<TKsiegowanieBilansu> Ksiegowanie;
    std::optional<TKsiegowanieBilansu> KsiegowanieStare;
    // The contract's state recomputed from its events inside the
    // transaction (AktualizujUmowe), with what the window also writes.
    bool PrzeliczUmowe = true;
    TAktualizacjaUmowy Aktualizacja;
    // Without the recompute (an edited redemption): the contract's comment
    // of Aktualizacja and this warning mark are written as they stand.
    std::optional<bool> Uwaga;
    // Steps of the same transaction that need the new event's id and the
    // recompute's outcome (a sale's stock-out period and closing rule); they
    // run right after the booking and throw to roll everything back.
    std::function<void(TZapytanie& q, std::int32_t ID_Zdarzenia, const TWynikAktualizacjiUmowy& stan)>
        PoZdarzeniu;
    // Further steps of the same transaction after the booking (copies of
    // documents, the main window's counts); false: failure with komunikat.
    std::function<bool(TZapytanie& q, std::string& komunikat)> PrzedZatwierdzeniem;
    // The Stale column holding the number of confirmation copies.
    std::string KolumnaKopii;
};

inline constexpr TKwota kVATProcentZdarzenia = 23'000'000;

// One item of an event's fiscal receipt, taxed under its letter.
struct TPozycjaParagonu {
    std::string Nazwa;
    int Litera = 'A';
    TKwota Kwota = 0;
};

// The receipt's lines in the workstation's protocol.
std::vector<std::string> LinieParagonu(const std::vector<TPozycjaParagonu>& pozycje,
                                       const TUstawieniaLokalne& u);

// What a window's own checks hand to the commit: the event with its columns,
// the receipt and the booking (which depends on the card answer).
struct TPrzygotowaneZdarzenie {
    TZapisZdarzenia Zapis;
    bool Paragon = false; // the window takes money: receipt and card boxes
    TKwota KwotaParagonu = 0;
    std::vector<TPozycjaParagonu> Pozycje; // none: no receipt
    // The booking of the event for the card answer (none: the cash book stays).
    std::function<std::optional<TKsiegowanieBilansu>(bool karta)> Ksiegowanie;
};

struct TWynikZapisuZdarzenia {
    // 0 committed; 1 refused (the cash-book day is missing: nothing written,
    // komunikat to show as a warning, the window stays); -1 failure (logged,
    // rolled back, komunikat; the program ends); -2 no database.
    int wynik = 0;
    std::string komunikat;
    std::int32_t ID_Zdarzenia = 0;
    int Kopie = 0; // 0, 1 or 2
};

// Commits the event in one transaction: the time stamp (dzis / chwila the
// clock; a back-dated event follows that day's last one), the event row, the
// recompute, the booking, the copies and the event's id, then the caller's
// last steps, and the commit.
// The same steps inside the caller's open transaction (it never commits),
// for a save that writes the event together with its own rows; a refusal or
// a failure throws TNiepowodzenie, which rolls the caller's operation back.
void ZapiszZdarzenieWTransakcji(TZapytanie& q, const TZapisZdarzenia& z, int dzis, double chwila,
                                const TLosuj& losuj, TWynikZapisuZdarzenia& w);

TWynikZapisuZdarzenia ZapiszZdarzenieOkna(TBaza& baza, const TZapisZdarzenia& z, int dzis, double chwila,
                                          const TLosuj& losuj, const std::string& funkcja);

inline constexpr const char* kZdarzenieNieZapisane = "\r\nZdarzenie nie zostało zapisane.";

} // namespace kredana
