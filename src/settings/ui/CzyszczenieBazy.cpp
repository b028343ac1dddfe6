/*
 * Clears the live database by building a cleared copy in a temporary file and putting it in place.
 * The user answers two questions, and a third one when the clearing would leave no main password.
 * The rebuild keeps only what the six options say. A dated copy of the live file is taken next,
 * and PrzejmijBaze swaps the files. A failure before the swap removes the temporary file and shows
 * its message, and the current database stays in use.
 */
#include "settings/CzyszczenieBazy.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "platform/Komunikaty.h"
#include "settings/PrzywracanieBazyPliki.h"
#include "settings/ui/OperacjeNaBazie.h"
#include "settings/ui/PrzejecieBazy.h"

namespace kredana {

namespace {

// True only on an explicit Tak: the default answer is Nie, so a bare Enter declines.
bool Tak(QWidget* okno, const char* pytanie) {
    return platforma::ZadajPytanie(okno, QString::fromUtf8(pytanie), platforma::Przyciski::TakNie,
                                   platforma::Odpowiedz::Nie) == platforma::Odpowiedz::Tak;
}

} // namespace

void WyczyscBazeDanych(QWidget* okno, TKontekstProgramu& kontekst, const TOpcjeCzyszczenia& opcje,
                       const std::function<bool()>& wczytajOkno) {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    if (!Tak(okno, kPytanieCzyWyczyscic) || !Tak(okno, kPytanieCzyNaPewnoWyczyscic)) {
        return;
    }
    // Maps the window's check boxes onto what the rebuild keeps; the option named HasloUstawien is
    // the one that keeps the main password.
    const TZachowanieCzyszczenia zachowanie{.Klienci = opcje.Klienci,
                                            .Kasjerzy = opcje.Kasjerzy,
                                            .HasloGlowne = opcje.HasloUstawien,
                                            .WyborPunktu = opcje.WyborPunktu,
                                            .NumerTelefonu = opcje.NumerTelefonu,
                                            .Ustawienia = opcje.Ustawienia};
    std::string komunikat;
    // A negative result is a read failure whose text is in komunikat; 1 means the cleared database
    // would have no main password, which the user must then accept.
    const int bezHasla = CzyCzyszczenieBezHaslaGlownego(kontekst.Baza, zachowanie, komunikat);
    if (bezHasla < 0) {
        platforma::PokazBlad(okno, QString::fromStdString(komunikat));
        return;
    }
    if (bezHasla == 1 && !Tak(okno, kPytanieCzyszczenieBezHaslaGlownego)) {
        return;
    }
    std::int32_t zalogowany = 0;
    TWynikProby wynik =
        ZbudujWyczyszczonaBaze(kontekst.Baza, zachowanie, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                               kontekst.Zegar.Dzisiaj(), zalogowany);
    // The copy of the live file is taken only after the rebuild succeeded, so a refused clearing
    // leaves no extra copy behind.
    if (wynik.wynik == 0) {
        wynik = KopiujAktualnaBaze(kKopiaPrzedCzyszczeniem, kontekst.Zegar.Teraz());
    }
    if (wynik.wynik != 0) {
        UsunPlikTymczasowy();
        platforma::PokazBlad(okno, QString::fromStdString(wynik.komunikat));
        return;
    }
    // zalogowany comes from the rebuild: the cashier kept logged in, 0 when nobody.
    PrzejmijBaze(okno, kontekst, zalogowany, kKomunikatNieMoznaWyczyscic, kKomunikatWyczyszczono,
                 wczytajOkno);
    // Runs whatever PrzejmijBaze ended with, including after a success message or a failed
    // takeover, so the temporary file never outlives the call.
    UsunPlikTymczasowy();
}

} // namespace kredana
