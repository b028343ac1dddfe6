#include "reports/ui/uRaportZwroty.h"

#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "reports/ui/SiatkaRaportu.h"

#include <QGroupBox>
#include <QLabel>

namespace kredana {

namespace {

using TWiersz = TRaportZwrot;

QString Tekst(const std::string& t) {
    return QString::fromStdString(t);
}

} // namespace

TRaportZwrotyForm::TRaportZwrotyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi,
                                     QWidget* rodzic)
    : TRaportWierszyForm(kontekst, uslugi, "TRaportZwrotyForm",
                         {6, 138, 120, 5, "Ilość zwrotów:", "Ilość zwrotów"}, &TWiersz::KwotaPobranaTekst,
                         rodzic) {
    setWindowTitle(QString("Kredana - Raport zwroty v") + kWersjaProgramu);
    grupa->setTitle("  Zwroty  ");
    QFont czcionka = labelRaportInfo->font();
    czcionka.setPixelSize(21);
    labelRaportInfo->setFont(czcionka);
    const auto zielony = [](const TWiersz&) { return QColor(0x00, 0x80, 0x00); };
    siatkaZdarzen->UstawKolumny<TWiersz>({{"Nr umowy",
                                           121,
                                           Qt::AlignRight,
                                           {},
                                           [](const TWiersz& w) { return Tekst(w.NumerRokTekst); },
                                           {},
                                           {}},
                                          {"Zwrócony\nprzedmiot",
                                           190,
                                           Qt::AlignLeft,
                                           {},
                                           [](const TWiersz& w) { return CzteryLinie(w.OpisLinia); },
                                           {},
                                           {}},
                                          {"Data\nsprzedaży",
                                           100,
                                           Qt::AlignRight,
                                           {},
                                           [](const TWiersz& w) { return Tekst(w.DataSprzedazyTekst); },
                                           {},
                                           {}},
                                          {"Data\nzwrotu",
                                           120,
                                           Qt::AlignRight,
                                           {},
                                           [](const TWiersz& w) { return Tekst(w.DataCzasTekst); },
                                           {},
                                           zielony},
                                          {"Nr paragonu",
                                           100,
                                           Qt::AlignRight,
                                           {},
                                           [](const TWiersz& w) { return Tekst(w.NrParagonuZwrotTekst); },
                                           {},
                                           {}},
                                          {"Powód zwrotu",
                                           200,
                                           Qt::AlignLeft,
                                           {},
                                           [](const TWiersz& w) { return CzteryLinie(w.PowodLinia); },
                                           {},
                                           {}},
                                          {"Kwota",
                                           138,
                                           Qt::AlignRight,
                                           {},
                                           [](const TWiersz& w) { return Tekst(w.KwotaPobranaTekst); },
                                           {},
                                           {}}},
                                         wiersze);
}

TRaportZwrotyForm::~TRaportZwrotyForm() = default;

int TRaportZwrotyForm::Wczytaj(int od, int doDnia, TPoziomRaportu poziom, TWynikRaportuZwrotow& wynik,
                               std::string& komunikat) {
    return WczytajRaportZwrotow(kontekst, od, doDnia, poziom, wynik, komunikat);
}

} // namespace kredana
