/*
 * Base window of reports listing contracts: a row grid on the left, a read-only contract panel
 * with an editable comment on the right, an options group of buttons below, and a status bar with
 * the shown row's ordinal. The subclass supplies the rows and each row's contract, while the
 * layout picks which option buttons exist. Moving the current row refills the panel while the
 * panel tracks the selection. Each row action opens another window; after a reported change it
 * remembers the selection with a neighbouring fallback and reloads, first through the multi-day
 * window when one is set. While a comment is edited, the grid and every registered button are
 * disabled.
 */
#include "reports/ui/OknoRaportuZUmowa.h"

#include "core/OdczytRaportu.h"

#include "contracts/ui/OtwarcieNowejUmowy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace kredana {

TOknoRaportuZUmowa::TOknoRaportuZUmowa(TKontekstProgramu& kontekst, const char* klasa,
                                       const TUkladOknaZUmowa& ukladOkna, QWidget* rodzic)
    : TOknoRaportu(kontekst, klasa, rodzic), uklad(ukladOkna),
      ostrzezenie(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14)) {
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(1009, 673);

    PanelUmowy = new QWidget(this);
    PanelUmowy->setObjectName("PanelUmowy");
    // The grid is 721 wide, and the contract panel starts at x 737, 8 pixels to its right.
    PanelUmowy->setGeometry(8, 8, 721, uklad.WysokoscListy);
    DrawGridUmowy = new TSiatkaRaportu(PanelUmowy, 19, uklad.WysokoscTytulow);
    DrawGridUmowy->setObjectName("DrawGridUmowy");
    DrawGridUmowy->setGeometry(0, 0, 721, uklad.WysokoscListy);
    DrawGridUmowy->setFont(czcionka);
    DrawGridUmowy->horizontalHeader()->setFont(czcionka); // titles drawn bold
    DrawGridUmowy->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PanelUmowy->setEnabled(false);

    GroupBoxOpcje = new QGroupBox("  Opcje  ", this);
    GroupBoxOpcje->setObjectName("GroupBoxOpcje");
    GroupBoxOpcje->setGeometry(8, 586, 721, 60);
    ukladOpcji = new QHBoxLayout(GroupBoxOpcje);
    ukladOpcji->setContentsMargins(8, 4, 8, 6);
    ukladOpcji->setSpacing(4);
    SpeedButtonWydrukRaportu = DodajPrzyciskOpcji("[F3] Wydruk raportu");
    SpeedButtonWydrukRaportu->setObjectName("SpeedButtonWydrukRaportu");
    QFont pogrubiona = SpeedButtonWydrukRaportu->font();
    pogrubiona.setBold(true);
    SpeedButtonWydrukRaportu->setFont(pogrubiona);
    // Disabled while a comment is edited, and enabled again afterwards whatever the row count.
    BlokujPrzyEdycji(SpeedButtonWydrukRaportu, false);
    connect(SpeedButtonWydrukRaportu, &QPushButton::clicked, this, [this] {
        if (!PanelDanych->EdycjaKomentarza()) {
            WydrukRaportu();
        }
    });
    // Makes an option button only when the layout asks for it; otherwise it returns null, so every
    // later use tests the pointer. Each button starts disabled, is one of the frame's row buttons,
    // and comes back after editing only when there are rows.
    const auto przyciskUmowy = [this](bool jest, const QString& napis, const char* nazwa, auto akcja) {
        if (!jest) {
            return static_cast<QPushButton*>(nullptr);
        }
        QPushButton* p = DodajPrzyciskOpcji(napis);
        p->setObjectName(nazwa);
        p->setEnabled(false);
        DodajPrzyciskWiersza(p);
        BlokujPrzyEdycji(p, true);
        connect(p, &QPushButton::clicked, this, akcja);
        return p;
    };
    SpeedButtonWydrukUmowy = przyciskUmowy(uklad.WydrukUmowy, "[CTRL + F3] Wydruk umowy",
                                           "SpeedButtonWydrukUmowy", [this] { WydrukJednejUmowy(); });
    SpeedButtonHistoriaUmowy = przyciskUmowy(uklad.HistoriaUmowy, "[ENTER] Historia umowy",
                                             "SpeedButtonHistoriaUmowy", [this] { Historia(); });
    SpeedButtonObslugaUmowy = przyciskUmowy(uklad.ObslugaUmowy, QString::fromUtf8("[F5] Obsługa umowy"),
                                            "SpeedButtonObslugaUmowy", [this] { Obsluga(); });
    SpeedButtonPodobnaUmowa = przyciskUmowy(uklad.PodobnaUmowa, "[F4] Podobna umowa",
                                            "SpeedButtonPodobnaUmowa", [this] { Podobna(); });
    // Enter and a double click reach the history only when the layout has its button.
    if (SpeedButtonHistoriaUmowy != nullptr) {
        UstawPrzyciskWiersza(SpeedButtonHistoriaUmowy);
    }

    PanelDanych = new TPanelUmowy(TUkladPanelu::TylkoDane, this);
    PanelDanych->move(737, 4);
    PanelDanych->UstawSzerokosciSzczegolow(uklad.SzerokoscEtykiet, uklad.SzerokoscWartosci);
    PanelDanych->UdostepnijEdytorKomentarza(kontekst, [this] { return CzyBazaDostepna(); });
    connect(PanelDanych, &TPanelUmowy::EdycjaKomentarzaZmieniona, this,
            [this](bool otwarta) { EdycjaKomentarza(otwarta); });
    // A saved comment reloads the list and keeps the selection.
    connect(PanelDanych, &TPanelUmowy::KomentarzZapisany, this, [this] { PrzeladujKomentarz(); });

    auto* pasek = new QStatusBar(this);
    pasek->setSizeGripEnabled(false);
    pasek->setGeometry(0, 650, 1009, 23);
    PanelLp = new QLabel("Lp: 0", pasek);
    PanelLp->setFixedWidth(200);
    PanelIlosc = new QLabel(pasek);
    pasek->addWidget(PanelLp);
    pasek->addWidget(PanelIlosc, 1);

    // ESC cancels an open comment edit, else closes; Enter belongs to the
    // comment editor while it is open, else it opens the history.
    DodajKlawisz("[ESC]", [this] { Powrot(); });
    // Enter does nothing unless the layout sets EnterKomentarza; a false ObsluzEnter means the
    // editor did not take the key.
    DodajKlawisz("[ENTER]", [this] {
        if (!uklad.EnterKomentarza) {
            return;
        }
        if (!PanelDanych->ObsluzEnter() && SpeedButtonHistoriaUmowy != nullptr &&
            SpeedButtonHistoriaUmowy->isEnabled()) {
            SpeedButtonHistoriaUmowy->click();
        }
    });
}

TOknoRaportuZUmowa::~TOknoRaportuZUmowa() = default;

// By default no event is given to the history window to select.
std::int32_t TOknoRaportuZUmowa::ZdarzenieWiersza(int) const {
    return 0;
}

// Called with the changed contract and 1, 2 or 3, depending on the action; by default it does
// nothing.
void TOknoRaportuZUmowa::ZmianaUmowy(std::int32_t, int) {}

void TOknoRaportuZUmowa::PodlaczListe() {
    // Connects to the grid's current selection model, so it belongs after the model is set,
    // because setModel replaces that model. An invalid index becomes -1, which means the grid's
    // selected row.
    connect(
        DrawGridUmowy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& biezacy) { PokazZaznaczonaUmowe(biezacy.isValid() ? biezacy.row() : -1); });
    UstawSiatke(DrawGridUmowy, PanelUmowy);
}

const TUmowa&
TOknoRaportuZUmowa::UmowaCzytanaDlaWiersza(int wiersz,
                                           const std::function<TUmowa(TZapytanie&)>& czytaj) const {
    // Holds one contract: a call for the same row as the previous call returns the held copy
    // without a query.
    if (wiersz != wierszCzytanejUmowy) {
        TUmowa umowa;
        std::string komunikat;
        const int w = WykonajOdczytRaportu(kontekst.Baza, Klasa(), komunikat,
                                           [&](TZapytanie& q) { umowa = czytaj(q); });
        if (w == -1) {
            // The const_cast is there because ending the program is not a const operation, while
            // this reader is.
            const_cast<TOknoRaportuZUmowa*>(this)->ZakonczPoBledzie(komunikat);
        }
        czytanaUmowa = std::move(umowa);
        wierszCzytanejUmowy = wiersz;
    }
    return czytanaUmowa;
}

QPixmap TOknoRaportuZUmowa::Ostrzezenie(const TUmowa& umowa) const {
    // A contract with a remark or a comment is marked; unmarked rows get an empty pixmap.
    return Ostrzezenie(umowa.Uwaga || umowa.Komentarz);
}

QPixmap TOknoRaportuZUmowa::Ostrzezenie(bool oznaczona) const {
    return oznaczona ? ostrzezenie : QPixmap();
}

QPushButton* TOknoRaportuZUmowa::DodajPrzyciskOpcji(const QString& napis, int pozycja) {
    auto* p = new QPushButton(napis, GroupBoxOpcje);
    p->setFocusPolicy(Qt::NoFocus);
    p->setMinimumHeight(28);
    QFont f = p->font();
    f.setPixelSize(10);
    p->setFont(f);
    // Following QBoxLayout's rule, a negative pozycja appends the button at the end.
    ukladOpcji->insertWidget(pozycja, p);
    return p;
}

void TOknoRaportuZUmowa::BlokujPrzyEdycji(QPushButton* przycisk, bool zWierszami) {
    blokowane.emplace_back(przycisk, zWierszami);
}

bool TOknoRaportuZUmowa::PrzejmijWyborZadany() {
    // Answers once per request: after PrzeladujKomentarz sets it, the first call returns true and
    // the next returns false.
    return std::exchange(wyborZadany, false);
}

int TOknoRaportuZUmowa::WczytajRekordy(std::string& komunikat) {
    // While tracking is off, PokazZaznaczonaUmowe does nothing, so row changes made during the
    // load do not refill the panel.
    PanelDanych->UstawSledzenie(false);
    return WczytajWiersze(komunikat);
}

void TOknoRaportuZUmowa::PokazRekordy() {
    PokazWiersze();
    // The load ends an open comment edit.
    PanelDanych->ZamknijEdytorKomentarza();
    SpeedButtonWydrukRaportu->setEnabled(true);
    // The restored selection shows its contract as it is selected; an empty
    // list shows none.
    PokazZaznaczonaUmowe(-1);
}

const TUmowa* TOknoRaportuZUmowa::WybranaUmowa() const {
    const int w = WybranyRekord();
    if (w < 0) {
        return nullptr;
    }
    const TUmowa& umowa = UmowaWiersza(w);
    // A row whose ID_Umowy is 0 or less counts as having no contract.
    return umowa.ID_Umowy > 0 ? &umowa : nullptr;
}

void TOknoRaportuZUmowa::PokazZaznaczonaUmowe(int indeks) {
    if (!PanelDanych->SledziWybor()) {
        return;
    }
    if (indeks < 0) {
        indeks = DrawGridUmowy->WybranyWiersz();
    }
    // UmowaWiersza is called only for a row inside the row count, and only with a database.
    const TUmowa* umowa =
        indeks >= 0 && indeks < IloscRekordow() && CzyBazaDostepna() ? &UmowaWiersza(indeks) : nullptr;
    if (umowa != nullptr && umowa->ID_Umowy <= 0) {
        umowa = nullptr;
    }
    PanelDanych->PokazDaneUmowy(umowa);
    // The ordinal is 1-based, e.g. row 4 shows "Lp: 5", and it is 0 when no contract is shown.
    PanelLp->setText("Lp: " + QString::number(umowa != nullptr ? indeks + 1 : 0));
}

void TOknoRaportuZUmowa::EdycjaKomentarza(bool otwarta) {
    if (otwarta) {
        PanelUmowy->setEnabled(false);
        for (const auto& [p, zWierszami] : blokowane) {
            if (p) {
                p->setEnabled(false);
            }
        }
        return;
    }
    // Without a database the grid and the buttons stay disabled; either way the grid is repainted
    // and the panel shows the selected row again.
    if (CzyBazaDostepna()) {
        const bool sa = IloscRekordow() > 0;
        PanelUmowy->setEnabled(sa);
        for (const auto& [p, zWierszami] : blokowane) {
            if (p) {
                p->setEnabled(!zWierszami || sa);
            }
        }
        if (sa) {
            DrawGridUmowy->setFocus();
        }
    }
    DrawGridUmowy->viewport()->update();
    PokazZaznaczonaUmowe(-1);
}

void TOknoRaportuZUmowa::Powrot() {
    // An enabled Cancel means a comment edit is open, so ESC cancels it instead of closing.
    if (PanelDanych->PrzyciskAnuluj()->isEnabled()) {
        PanelDanych->PrzyciskAnuluj()->click();
        return;
    }
    reject();
}

void TOknoRaportuZUmowa::ZapamietajPoZmianie() {
    ZapamietajWybor(true);
    // The neighbour taken when the changed row is gone is scrolled into view,
    // not put at the kept top row.
    const int w = WybranyRekord();
    const int n = IloscRekordow();
    if (w >= 0) {
        // Replaces what ZapamietajWybor kept with the same record and top row, plus a neighbour
        // whose top row is -1. For example, with 5 rows and the last one (4) selected, the
        // fallback is row 3; with 2 rows there is no fallback.
        UstawWyborDoPrzywrocenia(IdRekordu(w), DrawGridUmowy->GornyWiersz(),
                                 n > 2 ? IdRekordu(w + 1 < n ? w + 1 : w - 1) : 0, -1);
    }
}

void TOknoRaportuZUmowa::PrzeladujPoZmianie() {
    // Set before reloading so the load can tell its selection was asked for. When the multi-day
    // window cannot reload, this window neither reloads nor keeps its remembered selection.
    wyborZadany = true;
    if (wielodniowy && !wielodniowy->Wczytaj(this, false)) {
        wyborZadany = false;
        UstawWyborDoPrzywrocenia(0, -1);
        return;
    }
    Wczytaj();
}

void TOknoRaportuZUmowa::PrzeladujKomentarz() {
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    // Change kind 1, and only this window reloads, without going through the multi-day window.
    ZmianaUmowy(umowa->ID_Umowy, 1);
    ZapamietajPoZmianie();
    wyborZadany = true;
    Wczytaj();
}

void TOknoRaportuZUmowa::Historia() {
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    const std::int32_t ID_Umowy = umowa->ID_Umowy;
    const std::int32_t ID_Zdarzenia = ZdarzenieWiersza(WybranyRekord());
    bool zmieniono = false;
    OtworzPotomne<THistoriaUmowyForm>(
        [&] {
            auto okno = std::make_unique<THistoriaUmowyForm>(kontekst, this);
            okno->ID_Umowy = ID_Umowy;
            okno->ZdarzenieDoZaznaczenia = ID_Zdarzenia;
            return okno;
        },
        [&](THistoriaUmowyForm& okno, int) { zmieniono = okno.Zmieniono; });
    // Nothing is reloaded when the history changed nothing or when the program is ending.
    if (!zmieniono || platforma::CzyProgramKonczy()) {
        return;
    }
    ZmianaUmowy(ID_Umowy, 2);
    ZapamietajPoZmianie();
    PrzeladujPoZmianie();
}

void TOknoRaportuZUmowa::Obsluga() {
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    const std::int32_t ID_Umowy = umowa->ID_Umowy;
    std::int32_t ID_NowejUmowy = 0;
    int wynik = 0;
    {
        // The block holds only within the braces, so it ends before the result is read.
        const platforma::TBlokadaPanelu blokada(PanelUmowy, DrawGridUmowy);
        wynik = ObslugaUmowy(kontekst, this, ID_Umowy, ID_NowejUmowy);
    }
    // Only results 1 to 3 reload: 1 becomes change kind 1, while 2 and 3 become kind 2.
    if (platforma::CzyProgramKonczy() || wynik < 1 || wynik > 3) {
        return;
    }
    ZmianaUmowy(ID_Umowy, wynik == 1 ? 1 : 2);
    if (wynik == 3 && !uklad.KluczeZdarzen) {
        // The new contract for the rest is the fallback of the paid one.
        UstawWyborDoPrzywrocenia(ID_Umowy, DrawGridUmowy->GornyWiersz(), ID_NowejUmowy, -1);
    } else {
        ZapamietajPoZmianie();
    }
    PrzeladujPoZmianie();
}

void TOknoRaportuZUmowa::Podobna() {
    // The new contract is filled from the listed one only, never from what
    // the calculator left behind.
    kontekst.Dane.WyczyscDaneKalkulatora();
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr || umowa->ID_Klienta <= 0) {
        return;
    }
    const std::int32_t ID_Umowy = umowa->ID_Umowy;
    const std::int32_t ID_Klienta = umowa->ID_Klienta;
    std::string komunikat;
    // -1 ends the program, 2 shows the kKomunikatNieZawieracUmow warning, and any value other than
    // 1 stops here.
    const int klient = SprawdzKlienta(kontekst.Baza, ID_Klienta, komunikat);
    if (klient == -1) {
        ZakonczPoBledzie(komunikat);
        return;
    }
    if (klient == 2) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(kKomunikatNieZawieracUmow));
        return;
    }
    if (klient != 1) {
        return;
    }
    // Taken before the dialog opens, so the source row can come back at the top row it had.
    const int gorny = DrawGridUmowy->GornyWiersz();
    TWynikNowejUmowy wynik;
    {
        const platforma::TBlokadaPanelu blokada(PanelUmowy, DrawGridUmowy);
        wynik = OtworzOknoNowejUmowy(this, kontekst, ID_Klienta, ID_Umowy);
    }
    if (platforma::CzyProgramKonczy() || !wynik.UmowaZapisana || wynik.ID_NowejUmowy <= 0) {
        return;
    }
    // The new contract when it is listed, else the source at its top row.
    ZmianaUmowy(ID_Umowy, 3);
    // The new contract has top row -1 so it is scrolled into view; the source row is its fallback,
    // at its old top row.
    UstawWyborDoPrzywrocenia(wynik.ID_NowejUmowy, -1, ID_Umowy, gorny);
    PrzeladujPoZmianie();
}

void TOknoRaportuZUmowa::WydrukJednejUmowy() {
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    WydrukUmowy(this, kontekst.Baza, kontekst.Konfiguracja, umowa->ID_Umowy, true,
                OpcjeWydrukuUmowy(kontekst));
}

} // namespace kredana
