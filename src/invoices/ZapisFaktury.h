#pragma once
#include "core/Kody.h"
#include "invoices/Faktura.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// The point's firm as the seller of a new invoice: its name lines, street,
// city and NIP.
struct TSprzedawca {
    std::vector<std::string> Nazwa;
    std::string Ulica, Miasto, NIP;
};

// What the cashier set on the invoice window; every save writes it.
struct TDaneFaktury {
    int TerminPlatnosci = -1;
    TSposobPlatnosci SposobPlatnosci = TSposobPlatnosci::Gotowka;
    std::string KontoBankowe;
    std::string Wystawil;
    std::int32_t Nabywca_ID_Firmy = 0;
    bool ZmianaNabywcy = true; // the buyer was chosen anew: copy the buyer row again
};

// A new invoice of one line from one sale event. The line's description,
// kind, unit and quantity are as the window holds them (perhaps edited); its
// day and value are the sale's own, read again when storing.
struct TNowaFaktura {
    TDaneFaktury Dane;
    int DataWystawienia = -1;
    std::int32_t ID_Zdarzenia = 0;
    TPozycjaFaktury Pozycja;
    TSprzedawca Sprzedawca;
};

// A stored invoice saved again, with a sale event to add as a line or none.
struct TZmianyFaktury {
    TDaneFaktury Dane;
    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Zdarzenia = 0; // 0: no line to add
    TPozycjaFaktury Pozycja;
};

// Results of a save beyond 0 / -1 / -2: refusals shown under "Ostrzeżenie",
// nothing written.
inline constexpr int kOdmowaDatyWystawienia = 1; // a later invoice in the back-dated day's period
inline constexpr int kOdmowaBrakNabywcy = 2;     // the buyer's row is gone: choose another buyer
inline constexpr int kOdmowaBrakSprzedawcy = 3;  // the firm's name is not configured

inline constexpr const char* kKomunikatBrakNabywcy = "Nie ustawiono danych nabywcy faktury.";
inline constexpr const char* kKomunikatBrakSprzedawcy = "Brak danych sprzedawcy w pliku Kredana.ini.";

struct TWynikZapisuFaktury {
    int wynik = 0;
    std::string komunikat;
    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Pozycji_Faktury = 0; // the line stored now, 0 none
    std::int64_t Numer = 0;
};

// One transaction: the settings read again, the buyer row copied, a
// back-dated day checked again, the number given by NumerFaktury, the invoice
// and its line inserted, the sale linked (only while it is on no invoice),
// and the sale's contract recomputed. dzis is today.
TWynikZapisuFaktury ZapiszNowaFakture(TBaza& baza, const TNowaFaktura& f, int dzis);

// One transaction: the buyer copied again when it was changed, the added sale
// stored as a line and linked, the total summed from the lines, the payment
// and issuer fields rewritten, and the contract of the added sale recomputed.
TWynikZapisuFaktury ZapiszZmianyFaktury(TBaza& baza, const TZmianyFaktury& f);

// Removes a stored line from an invoice that keeps another stored line: the
// sale unlinked, the line deleted, the total summed again and the sale's
// contract recomputed, in one transaction. 0 / 1 (the invoice would be left
// without lines, or the line is not the invoice's: nothing written) / -1 / -2.
int UsunPozycjeFaktury(TBaza& baza, std::int32_t ID_Faktury, std::int32_t ID_Pozycji_Faktury,
                       std::string& komunikat);

inline constexpr const char* kTagZapisNowejFaktury = "TFakturaVATMarzaForm.Zapis 1";
inline constexpr const char* kTagZapisZmianFaktury = "TFakturaVATMarzaForm.Zapis 2";
inline constexpr const char* kTagUsunPozycjeFaktury = "TFakturaVATMarzaForm.ActionDELETEExecute 1";

} // namespace kredana
