/*
 * Sets up the generic row report for returns: the constructor gives the title, the group caption,
 * a 21-pixel info font and seven columns with the return day in green, and Wczytaj hands loading
 * to WczytajRaportZwrotow.
 */
#include "reports/ui/uRaportZwroty.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QLabel>

namespace kredana {

namespace {

using TWiersz = TRaportZwrot;

} // namespace

TRaportZwrotyForm::TRaportZwrotyForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TRaportWierszyForm(kontekst, "TRaportZwrotyForm", {6, 138, 120, 5, "Ilość zwrotów:", "Ilość zwrotów"},
                         &TWiersz::KwotaPobrana, &TWiersz::KwotaPobranaTekst, rodzic) {
    setWindowTitle(QString("Kredana - Raport zwroty v") + kWersjaProgramu);
    grupa->setTitle("  Zwroty  ");
    QFont czcionka = labelRaportInfo->font();
    czcionka.setPixelSize(21);
    labelRaportInfo->setFont(czcionka);
    // The return day, title and cells, in green.
    const QColor zielen(0x00, 0x80, 0x00);
    // Every row gets the same colour, so the row argument is ignored.
    const auto zielony = [zielen](const TWiersz&) { return zielen; };
    siatkaZdarzen->UstawKolumny<TWiersz>(
        {KolumnaTekstu<TWiersz>("Nr umowy", 121, Qt::AlignRight, &TWiersz::NumerRokTekst),
         KolumnaLinii<TWiersz>("Zwrócony\nprzedmiot", 190, &TWiersz::OpisLinia),
         KolumnaTekstu<TWiersz>("Data\nsprzedaży", 100, Qt::AlignRight, &TWiersz::DataSprzedazyTekst),
         KolumnaTekstu<TWiersz>("Data\nzwrotu", 120, Qt::AlignRight, &TWiersz::DataCzasTekst, zielony),
         KolumnaTekstu<TWiersz>("Nr paragonu", 100, Qt::AlignRight, &TWiersz::NrParagonuZwrotTekst),
         KolumnaLinii<TWiersz>("Powód zwrotu", 200, &TWiersz::PowodLinia),
         KolumnaTekstu<TWiersz>("Kwota", 138, Qt::AlignRight, &TWiersz::KwotaPobranaTekst)},
        wiersze);
    // Only the fourth title, Data zwrotu, is coloured, matching its green cells.
    siatkaZdarzen->UstawKoloryTytulow({{}, {}, {}, zielen});
}

TRaportZwrotyForm::~TRaportZwrotyForm() = default;

int TRaportZwrotyForm::Wczytaj(int od, int doDnia, TPoziomRaportu poziom, TWynikRaportuZwrotow& wynik,
                               std::string& komunikat) {
    // Passes the period, the level and the window's context straight through; the return code and
    // message come back unchanged.
    return WczytajRaportZwrotow(kontekst, od, doDnia, poziom, wynik, komunikat);
}

} // namespace kredana
