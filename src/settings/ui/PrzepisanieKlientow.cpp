/*
 * Copies the clients of an older database file the user picks into the live database. The file is
 * read whole into TStarzyKlienci before anything is written. A read that is refused shows a
 * warning or an error and changes nothing. Writing goes through ZapiszStarychKlientow, which
 * reloads the main window's client lists through the navigation. The closing message reports the
 * clients that were left out.
 */
#include "settings/PrzepisanieKlientow.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/ui/Nawigacja.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "platform/system/FolderProgramu.h"
#include "settings/ui/OperacjeNaBazie.h"

namespace kredana {

void PrzepiszKlientow(QWidget* okno, TKontekstProgramu& kontekst) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // The dialog opens in the program's folder and lists only database files whose names contain
    // Kredana.
    const QString plik = platforma::WybierzPlikDoOtwarcia(
        okno, QStringLiteral("Otwórz"), QString::fromStdString(platforma::FolderProgramu().string()),
        QStringLiteral("Baza danych programu Kredana (*Kredana*.dpl)"));
    // An empty name means the dialog was cancelled.
    if (plik.isEmpty()) {
        return;
    }
    TStarzyKlienci klienci;
    const TOdczytStarejBazy odczyt =
        OdczytajStarychKlientow(std::filesystem::path(plik.toStdString()), klienci);
    // Only Ostrzezenie is shown as a warning; every other refusal is an error. Both leave the live
    // database untouched.
    if (odczyt.Rodzaj != TOdczytStarejBazy::Wynik::Odczytano) {
        const QString tekst = QString::fromStdString(odczyt.Komunikat);
        if (odczyt.Rodzaj == TOdczytStarejBazy::Wynik::Ostrzezenie) {
            platforma::PokazOstrzezenie(okno, tekst);
        } else {
            platforma::PokazBlad(okno, tekst);
        }
        return;
    }
    // An old file with no clients writes nothing but still gets the closing message with its
    // skipped count.
    if (!klienci.Klienci.empty()) {
        // From here a failure ends the program with nothing written: the
        // client lists are read again before the commit.
        int zapisani = 0;
        std::string komunikat;
        // Handed to the write so the main window's client lists are reloaded as part of it.
        const auto przeladuj = [&kontekst] { return kontekst.Nawigacja->PrzeladujListyKlientow(); };
        if (ZapiszStarychKlientow(kontekst.Baza, klienci, przeladuj, zapisani, komunikat) != 0) {
            // An empty message means the failure was already reported, so only the program's end
            // follows.
            if (!komunikat.empty()) {
                platforma::PokazBlad(okno, QString::fromStdString(komunikat));
            }
            platforma::ZakonczProgram();
            return;
        }
    }
    // Reached after a successful write or when there was nothing to write.
    platforma::PokazInformacje(okno, QString::fromStdString(KomunikatPrzepisania(klienci.Pominiete)));
}

} // namespace kredana
