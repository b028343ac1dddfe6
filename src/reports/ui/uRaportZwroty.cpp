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
    : TRaportDwupoziomowyForm(kontekst, uslugi, "TRaportZwrotyForm", rodzic) {
    setWindowTitle(QString("Kredana - Raport zwroty v") + kWersjaProgramu);
    grupa->setTitle("  Zwroty  ");
    QFont czcionka = labelRaportInfo->font();
    czcionka.setPixelSize(21);
    labelRaportInfo->setFont(czcionka);
    siatkaDni->UstawKolumny<TWiersz>(KolumnyDni<TWiersz>("Ilość zwrotów", &TWiersz::KwotaPobranaTekst),
                                     wiersze);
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

int TRaportZwrotyForm::WczytajPoziom(int od, int doDnia, TPoziomRaportu poziom,
                                     std::vector<std::string>& linie, std::string& komunikat) {
    TWynikRaportuZwrotow wynik;
    const int w = WczytajRaportZwrotow(kontekst, od, doDnia, poziom, wynik, komunikat);
    wiersze.clear();
    linie.clear();
    iloscTekst.clear();
    sumaTekst.clear();
    if (w == 0) {
        // The grid keeps reading this same list.
        wiersze.swap(wynik.Wiersze);
        linie = std::move(wynik.Wydruk);
        iloscTekst = std::move(wynik.IloscTekst);
        sumaTekst = std::move(wynik.SumaTekst);
    }
    return w;
}

void TRaportZwrotyForm::PokazZdarzenia() {
    siatkaZdarzen->DopasujDoPrzewijania(6, 138, 120, IloscRekordow());
    for (TWiersz& w : wiersze) {
        for (std::size_t i = 0; i < 4; ++i) {
            w.OpisLinia[i] = siatkaZdarzen->Dopasuj(w.OpisLinia[i], 1).toStdString();
            w.PowodLinia[i] = siatkaZdarzen->Dopasuj(w.PowodLinia[i], 5).toStdString();
        }
    }
    siatkaZdarzen->UstawSumy({QString::fromUtf8("Ilość zwrotów:"),
                              Tekst(iloscTekst),
                              {"-", "-", "-", "-", "-", Tekst(sumaTekst)}});
}

} // namespace kredana
