#include "mainwindow/uHistoriaUmowy.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "mainwindow/PanelUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QPushButton>

namespace kredana {

THistoriaUmowyForm::THistoriaUmowyForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_), baza(kontekst_.Baza), dyrektywy(kontekst_.Dyrektywy) {
    setObjectName("THistoriaUmowyForm");
    setWindowTitle(QString("Kredana - Historia umowy v") + kWersjaProgramu);
    panel = new TPanelUmowy(true, this);
    panel->move(8, 8);
    panel->UdostepnijWydrukPotwierdzenia(kontekst);
    auto* zamknij = new QPushButton("[ESC] Zamknij", this);
    zamknij->setGeometry(panel->width() - 150, panel->height() + 16, 158, 28);
    zamknij->setFocusPolicy(Qt::NoFocus);
    connect(zamknij, &QPushButton::clicked, this, [this]() { Zakoncz(Zmieniono ? 1 : 0); });
    setFixedSize(panel->width() + 16, panel->height() + 52);
}

void THistoriaUmowyForm::Wczytaj() {
    OdswiezHistorie();
}

void THistoriaUmowyForm::OdswiezHistorie() {
    if (!baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return;
    }
    TUmowa nieuzywana;
    std::string komunikat;
    const int wynik = WczytajUmoweZdarzenia(baza, false, true, ID_Umowy, 0, 0, kontekst.Zegar.Dzisiaj(),
                                            dyrektywy, nieuzywana, zdarzenia, komunikat);
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    // Without an event to select, the history selects the last one.
    const auto zaznaczenie =
        ZaznaczenieZdarzen(zdarzenia, ZdarzenieDoZaznaczenia <= 0, ZdarzenieDoZaznaczenia, GornyWierszZdarzen,
                           panel->SiatkaZdarzen()->WidoczneWiersze());
    ZdarzenieDoZaznaczenia = 0;
    panel->PokazZdarzenia(zdarzenia, zaznaczenie);
    if (!zdarzenia.empty()) {
        panel->SiatkaZdarzen()->setFocus();
    }
}

} // namespace kredana
