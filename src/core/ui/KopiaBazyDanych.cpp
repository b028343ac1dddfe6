/*
 * Runs the backup of the database file from the main window. A loop picks the target through a
 * save dialog until the cashier gives a usable path or gives up. The shared connection is then
 * closed, the file is copied, and the connection is reopened if it was open before. A damaged copy
 * or a failed reconnection ends the program.
 */
#include "core/ui/KopiaBazyDanych.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/KopiaBazy.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QFileInfo>

namespace kredana {

namespace fs = std::filesystem;

namespace {

const QString kFiltr = QStringLiteral("Baza danych programu Kredana (Kredana.dpl) (*Kredana*.dpl)");

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

void WykonajKopieBazyDanych(QWidget* okno, TKontekstProgramu& kontekst, TDialogKopiiBazy& dialog) {
    TBaza& baza = kontekst.Baza;
    TUstawieniaLokalne& ustawienia = kontekst.UstawieniaLokalne;
    const fs::path folder = FolderPoczatkowyKopii(ustawienia);
    fs::path wybrany;
    // The date-stamped name is rebuilt on each pass, so a refused choice is proposed again only
    // without that switch.
    for (;;) {
        if (kontekst.Dyrektywy.WariantNazwaKopiiZData) {
            const TDataKalendarzowa dzis = DataZNumeruDnia(kontekst.Zegar.Dzisiaj());
            dialog.NazwaPliku = Q(DomyslnaNazwaKopii(true, dzis.Rok, dzis.Miesiac, dzis.Dzien));
        }
        const QString plik = platforma::WybierzPlikDoZapisu(
            okno, "Kopia bezpieczeństwa bazy danych", Q(folder.string()), dialog.NazwaPliku, kFiltr, false);
        // The dialog may return because the program is ending; nothing more is done then.
        if (platforma::CzyProgramKonczy()) {
            return;
        }
        // A cancelled dialog asks whether to choose again; No leaves without copying.
        if (plik.isEmpty()) {
            if (platforma::ZadajPytanie(okno, kPytanieOKopie) == platforma::Odpowiedz::Tak) {
                continue;
            }
            return;
        }
        wybrany = fs::path(plik.toStdString());
        // Only a name with no extension gets ".dpl"; any extension typed is kept.
        if (wybrany.extension().empty()) {
            wybrany += ".dpl";
        }
        // The name is remembered before the folder check, so a refused file is proposed again.
        dialog.NazwaPliku = Q(wybrany.filename().string());
        if (CzyFolderProgramu(wybrany.parent_path())) {
            platforma::PokazOstrzezenie(okno, kKomunikatKopiaWKataloguProgramu);
            continue;
        }
        break;
    }

    const bool bylaOtwarta = baza.CzyBazaDostepna();
    // The connection is closed before the copy, whatever happens after.
    baza.Zamknij();

    const TWynikProby kopia = SkopiujBazeDanych(SciezkaBazy(), wybrany);
    if (kopia.uszkodzona) {
        // The connection stays closed: nothing more is written to the file.
        platforma::PokazBlad(okno, Q(kopia.komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    // The folder is remembered only after a good copy; a failure to store it is only logged.
    if (kopia.wynik == 0 && !ZapamietajKatalogKopii(ustawienia, wybrany.parent_path())) {
        ZapiszBlad("Nie można zapisać pliku Kredana.dat", "", "TKredanaMainForm.WykonajKopieBazyDanych 4");
    }

    if (bylaOtwarta) {
        std::string komunikat;
        if (PolaczPonownie(baza, komunikat) != 0) {
            // If the copy also failed, its message is shown before the reconnection error, so
            // neither is lost when the program ends.
            if (kopia.wynik != 0) {
                platforma::PokazBlad(okno, Q(kopia.komunikat));
            }
            platforma::PokazBlad(okno, Q(komunikat));
            platforma::ZakonczProgram(1);
            return;
        }
    }
    // Reached with the connection restored, or with it closed as it was before.
    if (kopia.wynik == 0) {
        platforma::PokazInformacje(okno, kKomunikatKopiaWykonana);
    } else {
        platforma::PokazBlad(okno, Q(kopia.komunikat));
    }
}

} // namespace kredana
