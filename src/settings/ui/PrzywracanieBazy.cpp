/*
 * Restores the live database from a copy the user picks. The picked file is checked and copied to
 * a temporary file, and the user confirms. The copy is prepared with the logged cashier and
 * today's date, and may show notices on the way. The live file is optionally backed up first, and
 * PrzejmijBaze puts the prepared file in place. A refusal at any step shows a warning or an error
 * and leaves the live database as it was. A guard object removes the temporary file however the
 * function returns.
 */
#include "settings/PrzywracanieBazy.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "platform/system/FolderProgramu.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "settings/ui/OperacjeNaBazie.h"
#include "settings/ui/PrzejecieBazy.h"

namespace kredana {

namespace {

// Whatever way the restore ends, no temporary file stays behind.
struct TSprzatanie {
    // Removes the temporary file when the restore leaves its scope, by any return.
    ~TSprzatanie() { UsunPlikTymczasowy(); }
};

// The result's title decides the dialog: kTytulOstrzezenie gives a warning, any other title an
// error.
void PokazOdmowe(QWidget* okno, const TWynikProby& wynik) {
    const QString tekst = QString::fromStdString(wynik.komunikat);
    if (wynik.tytul == kTytulOstrzezenie) {
        platforma::PokazOstrzezenie(okno, tekst);
    } else {
        platforma::PokazBlad(okno, tekst);
    }
}

} // namespace

void PrzywrocBazeDanych(QWidget* okno, TKontekstProgramu& kontekst, bool kopia,
                        const std::function<bool()>& wczytajOkno) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // Created before the file dialog, so even a cancelled pick runs the removal.
    const TSprzatanie sprzatanie;
    const QString plik = platforma::WybierzPlikDoOtwarcia(
        okno, QStringLiteral("Otwórz"), QString::fromStdString(platforma::FolderProgramu().string()),
        QStringLiteral("Baza danych programu Kredana (*Kredana*.dpl)"));
    if (plik.isEmpty()) {
        return;
    }
    const std::filesystem::path wskazana(plik.toStdString());
    // Restoring the live file onto itself is refused before anything is copied.
    if (CzyPlikAktualnejBazy(wskazana)) {
        platforma::PokazOstrzezenie(okno, QString::fromUtf8(kKomunikatPlikAktualnejBazy));
        return;
    }
    // A non-zero result refuses the picked file with its own message and title.
    TWynikProby wynik = SkopiujWskazanaBaze(wskazana);
    if (wynik.wynik != 0) {
        PokazOdmowe(okno, wynik);
        return;
    }
    // Unlike the clearing questions, Tak is the default answer here.
    if (platforma::ZadajPytanie(okno, QString::fromUtf8(kPytaniePrzywrocenie), platforma::Przyciski::TakNie,
                                platforma::Odpowiedz::Tak) != platforma::Odpowiedz::Tak) {
        return;
    }
    std::int32_t zalogowany = 0;
    // The callback shows each notice of the preparation as an information box over okno;
    // zalogowany receives the cashier the restored database keeps logged in (0 nobody).
    wynik = PrzygotujKopieWskazanej(
        kontekst.Baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, kontekst.Zegar.Dzisiaj(),
        [okno](std::string_view tekst) {
            platforma::PokazInformacje(okno,
                                       QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size())));
        },
        zalogowany);
    if (wynik.wynik != 0) {
        PokazOdmowe(okno, wynik);
        return;
    }
    // The live file is copied before anything is replaced, and only when the caller asked for it;
    // a failed copy stops the restore.
    if (kopia) {
        wynik = KopiujAktualnaBaze(kKopiaPrzedPrzywroceniem, kontekst.Zegar.Teraz());
        if (wynik.wynik != 0) {
            PokazOdmowe(okno, wynik);
            return;
        }
    }
    PrzejmijBaze(okno, kontekst, zalogowany, kKomunikatNieMoznaZastapicBazy, kKomunikatPrzywroconoBaze,
                 wczytajOkno);
}

} // namespace kredana
