/*
 * Prints PCC-3 declarations. It checks in turn that there are contracts and a database, that
 * printers exist, that the company's PCC data loads and has a kind, that A4 paper is confirmed
 * where asked, and that a fill date is chosen within its range. Then it writes one declaration
 * file per contract and hands it to the printer callback. A guard object removes the file on every
 * exit once it is named, and logs a failed removal.
 */
#include "reports/ui/WydrukDeklaracjiPCC3.h"

#include "contracts/ui/uData.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/Umowa.h"
#include "core/ZapiszBlad.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "platform/system/FolderProgramu.h"
#include "reports/DeklaracjaPCC3.h"

#include <system_error>

namespace kredana {

namespace {

// The declaration file never outlives the run, whatever ends it.
class TUsuniecieDeklaracji {
public:
    explicit TUsuniecieDeklaracji(std::filesystem::path plik) : plik(std::move(plik)) {}
    // The error_code overload keeps the destructor from throwing; with it, a file that does not
    // exist is not reported as an error.
    ~TUsuniecieDeklaracji() {
        std::error_code blad;
        std::filesystem::remove(plik, blad);
        if (blad) {
            ZapiszBlad("Nie można usunąć pliku " + plik.string() + ": " + blad.message(), "",
                       "TRaportPCCForm.WydrukDeklaracjiPCC3 2");
        }
    }
    TUsuniecieDeklaracji(const TUsuniecieDeklaracji&) = delete;
    TUsuniecieDeklaracji& operator=(const TUsuniecieDeklaracji&) = delete;

private:
    std::filesystem::path plik;
};

} // namespace

void WydrukDeklaracjiPCC3(TKontekstProgramu& kontekst, const TOknoDeklaracji& okno,
                          const std::vector<TUmowa>& umowy, int indeks, int& DataWypelnienia,
                          const TDrukarkaPCC3& drukarka, const std::function<bool()>& czySaDrukarki) {
    // With no contracts or no database the call returns without asking or showing anything.
    if (umowy.empty() || !kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // An empty printer check counts as no printers.
    if (!czySaDrukarki || !czySaDrukarki()) {
        platforma::PokazOstrzezenie(okno.Okno, QString::fromUtf8(kKomunikatBrakDrukarkiPCC3));
        return;
    }
    TFirmaPCC firma;
    std::string komunikat;
    if (!WczytajFirmaPCC(kontekst.Baza, kontekst.Konfiguracja, firma, komunikat)) {
        platforma::PokazBlad(okno.Okno, QString::fromStdString(komunikat));
        // A failed read of the company data ends the program, not only this run.
        platforma::ZakonczProgram();
        return;
    }
    if (firma.RodzajFirmy == TRodzajFirmy::Nieznany) {
        platforma::PokazOstrzezenie(okno.Okno, QString::fromUtf8(kKomunikatBrakFirmyPCC));
        return;
    }
    // The earliest allowed fill date depends on the contracts being printed (all of them, or only
    // indeks); today is the latest allowed date.
    const int najwczesniej = NajwczesniejszaDataWypelnienia(umowy, indeks);
    const TUstawieniaLokalne& stanowisko = kontekst.UstawieniaLokalne;
    if (PytacOPapierA4(stanowisko.RodzajDrukarki, stanowisko.Papier) &&
        platforma::ZadajPytanie(okno.Okno, QString::fromUtf8(kPytaniePapierA4)) !=
            platforma::Odpowiedz::Tak) {
        return;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    platforma::PokazInformacje(okno.Okno,
                               QString::fromUtf8("UWAGA: Data wypełnienia deklaracji musi być od: ") +
                                   QString::fromStdString(DataNaTekst(najwczesniej)) +
                                   " do: " + QString::fromStdString(DataNaTekst(dzis)) + ".");
    int wybrany = 0;
    {
        // The list's panel is locked only while the date is asked; the guard unlocks it at the end
        // of this block, before anything is printed.
        const platforma::TBlokadaPanelu blokada(okno.PanelListy, okno.Lista);
        wybrany = PobierzDateZdarzenia(okno.Okno, kontekst, DataWypelnienia, najwczesniej, dzis,
                                       QString::fromUtf8("Data wypełnienia deklaracji"));
    }
    // A cancelled dialog (0 or less), or a program that began closing meanwhile, stops the run and
    // leaves DataWypelnienia as it was.
    if (wybrany <= 0 || platforma::CzyProgramKonczy()) {
        return;
    }
    // The chosen date is written back to the caller, so the next run offers it.
    DataWypelnienia = wybrany;

    const std::filesystem::path plik = platforma::FolderProgramu() / kPlikDeklaracjiPCC3;
    // The guard is made only after the date is chosen, so a cancelled run never touches the file.
    const TUsuniecieDeklaracji usuniecie(plik);
    for (std::size_t i = 0; i < umowy.size(); ++i) {
        // With indeks set only that contract is printed; -1 prints each one in order.
        if (indeks >= 0 && static_cast<std::size_t>(indeks) != i) {
            continue;
        }
        const TUmowa& u = umowy[i];
        if (u.ID_Umowy > 0) {
            std::string blad;
            // The same file is rewritten for each contract. A failed write is logged and shown,
            // and no further contract is printed.
            if (!ZapiszPlikDeklaracji(
                    plik, TrescDeklaracjiPCC3(PolaDeklaracjiPCC3(u, firma, DataWypelnienia)), blad)) {
                ZapiszBlad(kKomunikatZapisuPCC3 + std::string(" ") + blad, "",
                           "TRaportPCCForm.WydrukDeklaracjiPCC3 1");
                platforma::PokazOstrzezenie(okno.Okno, QString::fromUtf8(kKomunikatZapisuPCC3));
                return;
            }
            // A missing printer callback, or one that refuses, ends the run.
            if (!drukarka || !drukarka(okno.Okno, plik)) {
                return;
            }
        } else {
            // A row without a contract prints nothing and ends the run.
            return;
        }
        if (indeks >= 0) {
            return;
        }
    }
}

} // namespace kredana
