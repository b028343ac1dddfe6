/*
 * Opens the modal new-contract window and reports whether a contract was saved and with what id.
 * It can run for a client alone or as the follow-up to a fee payment. Both public entries go
 * through one helper. The helper wires the window's print-preparation, print and preview callbacks
 * to the point's printout data, and clears a file-level flag once the modal window returns.
 */
#include "contracts/ui/OtwarcieNowejUmowy.h"

#include "contracts/NowaUmowaReguly.h"
#include "contracts/OpisPrzedmiotu.h"
#include "contracts/ui/uNowaUmowa.h"
#include "contracts/ui/uOpisPrzedmiotow.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Pomocnicze.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <memory>

namespace kredana {

namespace {

// Set while a window is shown, so a call made meanwhile returns an empty result instead of opening
// a second window.
bool otwarte = false;

TWynikNowejUmowy Otworz(QWidget* okno, TKontekstProgramu& k, std::int32_t ID_Klienta,
                        std::int32_t ID_PodobnejUmowy, TKwota NowaKwotaUmowy,
                        const TSplataPrzedNowaUmowa* splata) {
    TWynikNowejUmowy wynik;
    // When refused, the result keeps UmowaZapisana false and ID_NowejUmowy 0.
    if (otwarte || !k.Baza.CzyBazaDostepna()) {
        return wynik;
    }
    otwarte = true;
    TBaza& baza = k.Baza;
    TNowaUmowaForm f(k, okno);
    f.ID_Klienta = ID_Klienta;
    f.ID_PodobnejUmowy = ID_PodobnejUmowy;
    f.NowaKwotaUmowy = NowaKwotaUmowy;
    f.Splata = splata;
    // The point's data of the printout is read while the contract is still
    // uncommitted: a failure there leaves no contract without its printout.
    auto punkt = std::make_shared<TDanePunktuWydruku>();
    // The shared pointer gives PrzygotujWydruk, which fills the data, and DrukujUmowe, which
    // prints from it, one and the same object.
    f.PrzygotujWydruk = [&baza, &k, &f, punkt](std::string& komunikat) {
        return WczytajDanePunktuWydruku(baza, k.Konfiguracja, f.Warunki().WydrukNIPu, *punkt, komunikat) == 0;
    };
    f.DrukujUmowe = [&k, &f, punkt](QWidget* o, const TUmowa& umowa) {
        WydrukTresciUmowy(o, *punkt, umowa, f.Warunki().WydrukDanychKlienta ? 1 : 0, false, false,
                          OpcjeWydrukuUmowy(k));
    };
    // A preview reads the point's data afresh each time. A failure with a message shows it and
    // ends the program; a failure without one just shows nothing.
    f.PodgladUmowy = [&baza, &k, &f](QWidget* o, const TUmowa& umowa) {
        TDanePunktuWydruku p;
        std::string komunikat;
        if (WczytajDanePunktuWydruku(baza, k.Konfiguracja, f.Warunki().WydrukNIPu, p, komunikat) != 0) {
            if (!komunikat.empty()) {
                platforma::PokazBlad(o, QString::fromStdString(komunikat));
                platforma::ZakonczProgram(1);
            }
            return;
        }
        PokazPodgladUmowy(o, umowa, p, f.Warunki().WydrukDanychKlienta ? 1 : 0, OpcjeWydrukuUmowy(k));
    };
    platforma::PokazModalnie(&f);
    otwarte = false;
    wynik.UmowaZapisana = f.UmowaZapisana;
    wynik.ID_NowejUmowy = f.ID_NowejUmowy;
    // Porzucona runs only after a payment-led window closed without a save, and only while the
    // program is not ending.
    if (splata && !f.UmowaZapisana && splata->Porzucona && !platforma::CzyProgramKonczy()) {
        splata->Porzucona(okno);
    }
    return wynik;
}

} // namespace

TWynikNowejUmowy OtworzOknoNowejUmowy(QWidget* okno, TKontekstProgramu& k, std::int32_t ID_Klienta,
                                      std::int32_t ID_PodobnejUmowy, TKwota NowaKwotaUmowy) {
    return Otworz(okno, k, ID_Klienta, ID_PodobnejUmowy, NowaKwotaUmowy, nullptr);
}

TWynikNowejUmowy OtworzOknoNowejUmowyPoSplacie(QWidget* okno, TKontekstProgramu& k,
                                               const TSplataPrzedNowaUmowa& splata) {
    // The paid contract becomes the similar contract, and the rest becomes the new amount.
    return Otworz(okno, k, splata.ID_Klienta, splata.ID_Umowy, splata.Reszta, &splata);
}

} // namespace kredana
