/*
 * Runs the contract changes that write no event: the return day, the client, the contract type,
 * and the auction and display marks. Each entry checks its inputs, asks the cashier through a
 * dialog where one is needed, and hands the write to the contract layer. It then turns the result
 * codes into messages. A load or write failure in the return-day or client change ends the program
 * with exit code 1. Two file-level flags stop the client register and the client search from being
 * opened again while one is already showing.
 */
#include "contracts/ui/ZmianyUmowy.h"

#include "contracts/ZmianyUmowy.h"
#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "people/ui/uKlienci.h"
#include "people/ui/uKlientZnajdz.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// Shows the message only when there is one, then ends the program with code 1 in either case.
void PokazBladZakoncz(QWidget* okno, const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(okno, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

// Set while the client register is modal, so a nested request returns 0 at once instead of opening
// a second register.
bool rejestrOtwarty = false;
bool szukanieOtwarte = false;

// The client picked in the register or the search, both in their
// change-client mode; 0 when none was picked.
std::int32_t WybierzKlienta(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Klienta) {
    if (rejestrOtwarty) {
        return 0;
    }
    std::int32_t klient = ID_Klienta;
    int gornyWiersz = -1;
    // Alternates between register and search until a client is picked, either dialog is left, or
    // the program starts closing. The register reopens on the client and top row it had, or on the
    // client the search found.
    while (!platforma::CzyProgramKonczy()) {
        rejestrOtwarty = true;
        TKlienciForm rejestr(kontekst, Handle);
        rejestr.TrybZmianyKlienta = true;
        rejestr.WybranyKlient = klient;
        rejestr.GornyWiersz = gornyWiersz;
        platforma::PokazModalnie(&rejestr);
        rejestrOtwarty = false;
        if (rejestr.WybranoKlienta) {
            return rejestr.WybranyKlient;
        }
        // Leaving the register without asking for a search, or while a search is already open,
        // means no client was chosen.
        if (!rejestr.SzukanieKlienta || szukanieOtwarte) {
            return 0;
        }
        klient = rejestr.WybranyKlient;
        gornyWiersz = rejestr.GornyWiersz;
        szukanieOtwarte = true;
        TKlientZnajdzForm szukanie(kontekst, Handle);
        szukanie.TrybZmianyKlienta = true;
        platforma::PokazModalnie(&szukanie);
        szukanieOtwarte = false;
        // A search that completes the choice returns its client directly, without going back to
        // the register. A positive result is required, otherwise 0 comes back.
        if (szukanie.WyborZakonczony) {
            return szukanie.WybranoKlienta && szukanie.WybranyKlient > 0 ? szukanie.WybranyKlient : 0;
        }
        // A different client found by the search becomes the register's start, and the top row is
        // reset to -1 so the old scroll position is not reused.
        if (szukanie.WybranyKlient > 0 && szukanie.WybranyKlient != klient) {
            klient = szukanie.WybranyKlient;
            gornyWiersz = -1;
        }
    }
    return 0;
}

} // namespace

bool ZmienDateZwrotuUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy) {
    TBaza& baza = kontekst.Baza;
    // Returns false with no message when the database is unavailable or the id is not positive.
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return false;
    }
    std::string komunikat;
    bool zaawansowane = false;
    bool autoZaawansowane = false;
    if (!WczytajOprocentowanieProcent(baza, kontekst.Dane, zaawansowane, autoZaawansowane, komunikat)) {
        PokazBladZakoncz(Handle, komunikat);
        return false;
    }
    TZmianaDatyZwrotu dane;
    std::string odmowa;
    const int wynik = WczytajZmianeDatyZwrotu(baza, ID_Umowy, dane, odmowa, komunikat);
    // -1 is a read failure and ends the program. Any other non-zero result is a refusal, shown
    // only when it carries a text.
    if (wynik == -1) {
        PokazBladZakoncz(Handle, komunikat);
        return false;
    }
    if (wynik != 0) {
        if (!odmowa.empty()) {
            platforma::PokazInformacje(Handle, Q(odmowa));
        }
        return false;
    }
    const TUmowa& umowa = dane.Umowa;
    // The dialog starts on the current return day and accepts days from the lending day up to the
    // lending day plus Zakres, both inclusive. For example, lending day 45000 with Zakres 30
    // allows 45000 to 45030.
    const int dzien = PobierzDateZdarzenia(Handle, kontekst, umowa.DataZwrotu, umowa.DataUdzielenia,
                                           umowa.DataUdzielenia + dane.Zakres, "Data zwrotu");
    // 0 means the dialog was left or was already open. Picking the unchanged day writes nothing
    // and reports no change.
    if (dzien <= 0 || dzien == umowa.DataZwrotu) {
        return false;
    }
    // The interest is computed for the new day using the interest mode read above, before anything
    // is written.
    const TKwota oprocentowanie =
        OprocentowanieDatyZwrotu(umowa, dzien, zaawansowane, kontekst.Dane.ListaOprocentowania);
    if (ZapiszDateZwrotu(baza, umowa, dzien, oprocentowanie, komunikat) != 0) {
        PokazBladZakoncz(Handle, komunikat);
        return false;
    }
    return true;
}

bool ZmienKlientaUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy,
                       std::int32_t ID_Klienta) {
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0 || ID_Klienta <= 0) {
        return false;
    }
    const std::int32_t klient = WybierzKlienta(kontekst, Handle, ID_Klienta);
    // The program may have begun closing while the dialogs were open, so nothing is written in
    // that case.
    if (klient <= 0 || platforma::CzyProgramKonczy()) {
        return false;
    }
    std::string komunikat;
    if (ZapiszKlientaUmowy(kontekst.Baza, ID_Umowy, klient, komunikat) != 0) {
        PokazBladZakoncz(Handle, komunikat);
        return false;
    }
    return true;
}

int WykonajZmianeTypuUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy) {
    std::string komunikat;
    const int wynik = ZapiszZmianeTypuUmowy(kontekst.Baza, ID_Umowy, komunikat);
    // Only -1 with a text is shown here. Ending the program after a failure, and acting on -2, are
    // left to the caller.
    if (wynik == -1 && !komunikat.empty()) {
        platforma::PokazBlad(Handle, Q(komunikat));
    }
    return wynik;
}

int WykonajAukcjeWystawe(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, bool aukcja,
                         bool wystawa) {
    std::string odmowa;
    std::string komunikat;
    const int wynik = ZapiszAukcjeWystawe(kontekst.Baza, ID_Umowy, aukcja, wystawa, odmowa, komunikat);
    // A failure shows the error. Otherwise any refusal text is shown as a warning titled
    // Informacja, whatever the result code is.
    if (wynik == -1 && !komunikat.empty()) {
        platforma::PokazBlad(Handle, Q(komunikat));
    } else if (!odmowa.empty()) {
        platforma::PokazKomunikat(Handle, Q(odmowa), "Informacja", platforma::Ikona::Ostrzezenie);
    }
    return wynik;
}

} // namespace kredana
