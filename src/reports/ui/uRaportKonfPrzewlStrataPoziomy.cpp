/*
 * Implements a two-level report window: a day level lists the days of a period, and an event level
 * lists the events of one day, each in its own grid stacked in one panel. UstawDni picks the day
 * level for a period of several days and the event level for a single day. Opening a day row
 * switches to that day's events, and Esc from there goes back to the days, restoring the chosen
 * row and top row. WczytajRekordy narrows the event level of a period to the chosen day before
 * WczytajPoziom loads it, and PokazRekordy retitles the window and enables the contract buttons.
 * The event actions show, handle or print the selected event or its contract, and reload after a
 * change.
 */
#include "reports/ui/uRaportKonfPrzewlStrataPoziomy.h"

#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "events/ui/EdycjaZdarzen.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/uUmowa.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uRaportPodsumowanie.h"

#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>

#include <memory>

namespace kredana {

namespace {

// The day level is printed larger, on a narrower dot-matrix pitch.
constexpr TCzcionkiRaportu kCzcionkiDni{10, 8, 12};

// Every button refuses the focus, so a click leaves it on the grid, which PokazUmowe requires.
QPushButton* Przycisk(QWidget* rodzic, const char* napis) {
    auto* p = new QPushButton(QString::fromUtf8(napis), rodzic);
    p->setFocusPolicy(Qt::NoFocus);
    return p;
}

} // namespace

// Joins the four lines in order, separated by newlines, into one text.
QString CzteryLinie(const std::array<std::string, 4>& linie) {
    return QString::fromStdString(linie[0] + "\n" + linie[1] + "\n" + linie[2] + "\n" + linie[3]);
}

// The period starts as today alone, and so does the shown period.
TRaportDwupoziomowyForm::TRaportDwupoziomowyForm(TKontekstProgramu& kontekst, const char* klasa,
                                                 QWidget* rodzic)
    : TOknoRaportu(kontekst, klasa, rodzic), dataOD(kontekst.Zegar.Dzisiaj()), dataDO(dataOD),
      pokazaneOD(dataOD), pokazaneDO(dataDO) {
    setFixedSize(1009, 673);
    grupa = new QGroupBox(this);
    grupa->setGeometry(8, 4, 993, 612);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setGeometry(8, 22, 977, 26);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont czcionka = labelRaportInfo->font();
    czcionka.setPixelSize(19);
    czcionka.setBold(true);
    labelRaportInfo->setFont(czcionka);
    // Both levels' grids in one place, the shown level's on top; the widest
    // level's columns with the grid's frame fit across it.
    panel = new QWidget(grupa);
    panel->setGeometry(8, 60, 977, 522);
    auto* stos = new QStackedLayout(panel);
    stos->setContentsMargins(0, 0, 0, 0);
    siatkaDni = new TSiatkaRaportu(panel, 19, 19);
    siatkaZdarzen = new TSiatkaRaportu(panel, 62, 39);
    siatkaZdarzen->UstawWierszSumy(38);
    // Both levels are written bold, titles and sum row too.
    QFont gruba("Tahoma");
    gruba.setPixelSize(11);
    gruba.setBold(true);
    for (TSiatkaRaportu* s : {siatkaDni, siatkaZdarzen}) {
        s->setFont(gruba);
        s->horizontalHeader()->setFont(gruba);
    }
    stos->addWidget(siatkaDni);
    stos->addWidget(siatkaZdarzen);

    auto* druk = Przycisk(this, "[F3]  Wydruk raportu");
    auto* podsumowanie = Przycisk(this, "[F6]  Podsumowanie");
    przyciskPotwierdzenie = Przycisk(this, "[CTRL + F3]  Wydruk potwierdzenia");
    przyciskUmowa = Przycisk(this, "[F1]  Umowa");
    przyciskObsluga = Przycisk(this, "[F5]  Obsługa umowy");
    auto* powrot = UtworzPrzyciskPowrotu(this, QString::fromUtf8("[ESC] Powrót"));
    // Along the bottom, under the group, from its left edge to its right.
    UlozPrzyciskiNaDole({{druk, 160},
                         {podsumowanie, 150},
                         {przyciskPotwierdzenie, 215},
                         {przyciskUmowa, 120},
                         {przyciskObsluga, 158},
                         {powrot, 150}});
    connect(druk, &QPushButton::clicked, this, [this] { Drukuj(); });
    connect(podsumowanie, &QPushButton::clicked, this, [this] { Podsumowanie(); });
    connect(przyciskPotwierdzenie, &QPushButton::clicked, this, [this] { Potwierdzenie(); });
    connect(przyciskUmowa, &QPushButton::clicked, this, [this] { PokazUmowe(); });
    connect(przyciskObsluga, &QPushButton::clicked, this, [this] { Obsluga(); });
    // Selecting the current level's grid here hands the base window a grid before any load.
    UstawSiatkePoziomu();
}

TRaportDwupoziomowyForm::~TRaportDwupoziomowyForm() = default;

// A reversed range is ignored entirely. For example, days 5 to 9 give the day level, and 7 to 7
// gives the event level.
void TRaportDwupoziomowyForm::UstawDni(int od, int doDnia) {
    if (od > doDnia) {
        return;
    }
    dataOD = od;
    dataDO = doDnia;
    poziom = od < doDnia ? TPoziomRaportu::Dni : TPoziomRaportu::Zdarzenia;
    UstawSiatkePoziomu();
}

void TRaportDwupoziomowyForm::UstawSiatkePoziomu() {
    TSiatkaRaportu* siatka = poziom == TPoziomRaportu::Dni ? siatkaDni : siatkaZdarzen;
    // The chosen grid is raised in the stack and then handed to the base window together with the
    // panel.
    static_cast<QStackedLayout*>(panel->layout())->setCurrentWidget(siatka);
    UstawSiatke(siatka, panel);
}

std::int32_t TRaportDwupoziomowyForm::IdRekordu(int wiersz) const {
    // Day rows are known by their day, "Razem" (day 0) included.
    return poziom == TPoziomRaportu::Dni ? DataWiersza(wiersz) + 1 : ZdarzenieWiersza(wiersz);
}

int TRaportDwupoziomowyForm::WczytajRekordy(std::string& komunikat) {
    int od = dataOD;
    int doDnia = dataDO;
    // Only the event level of a period needs narrowing. A chosen day inside the period loads that
    // day alone, for example 7 within 5 to 9 loads 7 to 7. A wybranyDzien of 0 keeps the whole
    // period, and any other value, such as -1 or a day outside the period, fails with the
    // read-error message.
    if (poziom == TPoziomRaportu::Zdarzenia && dataOD < dataDO) {
        if (wybranyDzien > 0 && wybranyDzien >= dataOD && wybranyDzien <= dataDO) {
            od = doDnia = wybranyDzien;
        } else if (wybranyDzien != 0) {
            komunikat = kKomunikatBladOdczytu;
            return -1;
        }
    }
    // The shown days change only on a successful load, so the title keeps the last period that
    // loaded.
    const int wynik = WczytajPoziom(od, doDnia, poziom, wydruk, komunikat);
    if (wynik == 0) {
        pokazaneOD = od;
        pokazaneDO = doDnia;
    }
    return wynik;
}

void TRaportDwupoziomowyForm::PokazRekordy() {
    labelRaportInfo->setText(
        QString::fromStdString(TytulPoziomuRaportu(SlowoRaportu(), pokazaneOD, pokazaneDO)));
    const bool zdarzenia = poziom == TPoziomRaportu::Zdarzenia;
    if (zdarzenia) {
        PokazZdarzenia();
    } else {
        siatkaDni->DopasujDoPrzewijania(2, 328, 310, IloscRekordow());
    }
    // The confirmation and contract buttons act on event rows, so they are enabled only at the
    // event level with at least one row.
    const bool sa = zdarzenia && IloscRekordow() > 0;
    for (QPushButton* p : {przyciskPotwierdzenie, przyciskUmowa, przyciskObsluga}) {
        p->setEnabled(sa);
    }
}

void TRaportDwupoziomowyForm::AkcjaWiersza() {
    PokazSzczegoly();
}

void TRaportDwupoziomowyForm::PokazSzczegoly() {
    const int wiersz = WybranyRekord();
    if (!CzyBazaDostepna() || wiersz < 0) {
        return;
    }
    // On a day row the day and the top row are saved for the way back, and then the event level is
    // loaded.
    if (poziom == TPoziomRaportu::Dni) {
        wybranyDzien = DataWiersza(wiersz);
        gornyWierszDni = siatkaDni->GornyWiersz();
        poziom = TPoziomRaportu::Zdarzenia;
        UstawSiatkePoziomu();
        Wczytaj();
        return;
    }
    const std::int32_t id = ZdarzenieWiersza(wiersz);
    if (id < 1) {
        return;
    }
    const int wynik = PokazZdarzenie(kontekst, this, id, panel, siatkaZdarzen);
    // -1 from PokazZdarzenie ends the program, and 1 reloads unless the program is already
    // closing.
    if (wynik == -1) {
        platforma::ZakonczProgram();
    } else if (wynik == 1 && !platforma::CzyProgramKonczy()) {
        PrzeladujZdarzenie(wiersz);
    }
}

void TRaportDwupoziomowyForm::PrzeladujZdarzenie(int wiersz) {
    // Keeps the event's id and the grid's top row so that the reload selects the same event again.
    UstawWyborDoPrzywrocenia(ZdarzenieWiersza(wiersz), siatkaZdarzen->GornyWiersz());
    Wczytaj();
}

int TRaportDwupoziomowyForm::WybraneZdarzenie() const {
    // The result is -1 at the day level or without a database, so every event action does nothing
    // there.
    return poziom == TPoziomRaportu::Zdarzenia && CzyBazaDostepna() ? WybranyRekord() : -1;
}

void TRaportDwupoziomowyForm::PokazUmowe() {
    const int wiersz = WybraneZdarzenie();
    // Opening the contract also needs the panel enabled and the event grid focused, which the
    // other event actions do not check.
    if (wiersz < 0 || !panel->isEnabled() || !siatkaZdarzen->hasFocus() || UmowaWiersza(wiersz) <= 0) {
        return;
    }
    OtworzPotomne<TUmowaForm>(
        [&] {
            auto karta = std::make_unique<TUmowaForm>(kontekst, this);
            // The contract opens on its id with this row's event to be marked. A change reported
            // by the contract window reloads the events.
            karta->ID_Umowy = UmowaWiersza(wiersz);
            karta->ZdarzenieDoZaznaczenia = ZdarzenieWiersza(wiersz);
            return karta;
        },
        [&](TUmowaForm& karta, int) {
            if (karta.Zmieniono) {
                PrzeladujZdarzenie(wiersz);
            }
        });
}

void TRaportDwupoziomowyForm::Obsluga() {
    const int wiersz = WybraneZdarzenie();
    if (wiersz < 0 || UmowaWiersza(wiersz) < 1) {
        return;
    }
    std::int32_t nowa = 0;
    const int wynik = ObslugaUmowy(kontekst, this, UmowaWiersza(wiersz), nowa);
    // Results 1 to 3 from the handling reload the events unless the program is closing.
    if (wynik >= 1 && wynik <= 3 && !platforma::CzyProgramKonczy()) {
        PrzeladujZdarzenie(wiersz);
    }
}

void TRaportDwupoziomowyForm::Potwierdzenie() {
    const int wiersz = WybraneZdarzenie();
    if (wiersz >= 0 && ZdarzenieWiersza(wiersz) > 0) {
        WydrukZdarzenia(kontekst, this, ZdarzenieWiersza(wiersz), 1, true);
    }
}

void TRaportDwupoziomowyForm::Podsumowanie() {
    if (!CzyBazaDostepna()) {
        return;
    }
    // The summary covers the window's period and level, narrowed to the chosen day when the events
    // of one day of a period are shown. The parameters are kept in ostatniePodsumowanie as the
    // window is created.
    TParametryPodsumowania p{RodzajPodsumowania(), dataOD, dataDO, poziom};
    if (poziom == TPoziomRaportu::Zdarzenia && dataOD < dataDO && wybranyDzien > 0) {
        p.DataOD = p.DataDO = wybranyDzien;
    }
    OtworzPotomne<TRaportPodsumowanieForm>(
        [&] {
            auto okno = std::make_unique<TRaportPodsumowanieForm>(kontekst, this);
            okno->UstawRodzajRaportu(p.Rodzaj, p.DataOD, p.DataDO, p.Poziom);
            ostatniePodsumowanie = p;
            return okno;
        },
        [](TRaportPodsumowanieForm&, int) {}, false);
}

void TRaportDwupoziomowyForm::Drukuj() {
    // The day level prints with kCzcionkiDni and the event level with the event fonts; the data
    // printed is wydruk from the last load.
    DrukujRaport(wydruk, ParametryWydrukuRaportu(TytulWydruku(), poziom == TPoziomRaportu::Dni
                                                                     ? kCzcionkiDni
                                                                     : kCzcionkiRaportuZdarzen));
}

void TRaportDwupoziomowyForm::reject() {
    // Esc at the event level of a period goes back to the days instead of closing. In any other
    // case, or when the program is closing, the window rejects as usual.
    if (poziom == TPoziomRaportu::Zdarzenia && dataOD < dataDO && !platforma::CzyProgramKonczy()) {
        poziom = TPoziomRaportu::Dni;
        UstawSiatkePoziomu();
        // wybranyDzien + 1 matches IdRekordu's id for day rows, so the day that was opened is
        // selected again at the saved top row.
        UstawWyborDoPrzywrocenia(wybranyDzien + 1, gornyWierszDni);
        Wczytaj();
        // -1 means no day is chosen until the next drill-down.
        wybranyDzien = -1;
        gornyWierszDni = -1;
        return;
    }
    TOknoRaportu::reject();
}

} // namespace kredana
