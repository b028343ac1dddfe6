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
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <memory>

namespace kredana {

namespace {

// The day level is printed larger, on a narrower dot-matrix pitch.
constexpr TCzcionkiRaportu kCzcionkiDni{10, 8, 12};

QPushButton* Przycisk(QWidget* rodzic, const char* napis) {
    auto* p = new QPushButton(QString::fromUtf8(napis), rodzic);
    p->setFocusPolicy(Qt::NoFocus);
    p->setMinimumHeight(30);
    return p;
}

} // namespace

QString CzteryLinie(const std::array<std::string, 4>& linie) {
    return QString::fromStdString(linie[0] + "\n" + linie[1] + "\n" + linie[2] + "\n" + linie[3]);
}

TRaportDwupoziomowyForm::TRaportDwupoziomowyForm(TKontekstProgramu& kontekst, const char* klasa,
                                                 QWidget* rodzic)
    : TOknoRaportu(kontekst, klasa, rodzic), dataOD(kontekst.Zegar.Dzisiaj()), dataDO(dataOD),
      pokazaneOD(dataOD), pokazaneDO(dataDO) {
    resize(1050, 720);
    auto* uklad = new QVBoxLayout(this);
    grupa = new QGroupBox(this);
    auto* ukladGrupy = new QVBoxLayout(grupa);
    labelRaportInfo = new QLabel(grupa);
    labelRaportInfo->setAlignment(Qt::AlignCenter);
    QFont czcionka = labelRaportInfo->font();
    czcionka.setPixelSize(19);
    czcionka.setBold(true);
    labelRaportInfo->setFont(czcionka);
    ukladGrupy->addWidget(labelRaportInfo);
    panel = new QWidget(grupa);
    // The widest level's columns, the grid's frame and the scroll bar.
    panel->setMinimumWidth(1000);
    auto* stos = new QStackedLayout(panel);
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
    ukladGrupy->addWidget(panel, 1);
    uklad->addWidget(grupa, 1);

    auto* przyciski = new QHBoxLayout;
    auto* druk = Przycisk(this, "[F3]  Wydruk raportu");
    auto* podsumowanie = Przycisk(this, "[F6]  Podsumowanie");
    przyciskPotwierdzenie = Przycisk(this, "[CTRL + F3]  Wydruk potwierdzenia");
    przyciskUmowa = Przycisk(this, "[F1]  Umowa");
    przyciskObsluga = Przycisk(this, "[F5]  Obsługa umowy");
    for (QPushButton* p : {druk, podsumowanie, przyciskPotwierdzenie, przyciskUmowa, przyciskObsluga}) {
        przyciski->addWidget(p);
    }
    przyciski->addWidget(UtworzPrzyciskPowrotu(this, QString::fromUtf8("[ESC] Powrót")));
    uklad->addLayout(przyciski);
    connect(druk, &QPushButton::clicked, this, [this] { Drukuj(); });
    connect(podsumowanie, &QPushButton::clicked, this, [this] { Podsumowanie(); });
    connect(przyciskPotwierdzenie, &QPushButton::clicked, this, [this] { Potwierdzenie(); });
    connect(przyciskUmowa, &QPushButton::clicked, this, [this] { PokazUmowe(); });
    connect(przyciskObsluga, &QPushButton::clicked, this, [this] { Obsluga(); });
    UstawSiatkePoziomu();
}

TRaportDwupoziomowyForm::~TRaportDwupoziomowyForm() = default;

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
    if (poziom == TPoziomRaportu::Zdarzenia && dataOD < dataDO) {
        if (wybranyDzien > 0 && wybranyDzien >= dataOD && wybranyDzien <= dataDO) {
            od = doDnia = wybranyDzien;
        } else if (wybranyDzien != 0) {
            komunikat = kKomunikatBladOdczytu;
            return -1;
        }
    }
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
    if (wynik == -1) {
        platforma::ZakonczProgram();
    } else if (wynik == 1 && !platforma::CzyProgramKonczy()) {
        PrzeladujZdarzenie(wiersz);
    }
}

void TRaportDwupoziomowyForm::PrzeladujZdarzenie(int wiersz) {
    UstawWyborDoPrzywrocenia(ZdarzenieWiersza(wiersz), siatkaZdarzen->GornyWiersz());
    Wczytaj();
}

int TRaportDwupoziomowyForm::WybraneZdarzenie() const {
    return poziom == TPoziomRaportu::Zdarzenia && CzyBazaDostepna() ? WybranyRekord() : -1;
}

void TRaportDwupoziomowyForm::PokazUmowe() {
    const int wiersz = WybraneZdarzenie();
    if (wiersz < 0 || !panel->isEnabled() || !siatkaZdarzen->hasFocus() || UmowaWiersza(wiersz) <= 0) {
        return;
    }
    OtworzPotomne<TUmowaForm>(
        [&] {
            auto karta = std::make_unique<TUmowaForm>(kontekst, this);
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
    DrukujRaport(wydruk, ParametryWydrukuRaportu(TytulWydruku(), poziom == TPoziomRaportu::Dni
                                                                     ? kCzcionkiDni
                                                                     : kCzcionkiRaportuZdarzen));
}

void TRaportDwupoziomowyForm::reject() {
    if (poziom == TPoziomRaportu::Zdarzenia && dataOD < dataDO && !platforma::CzyProgramKonczy()) {
        poziom = TPoziomRaportu::Dni;
        UstawSiatkePoziomu();
        UstawWyborDoPrzywrocenia(wybranyDzien + 1, gornyWierszDni);
        Wczytaj();
        wybranyDzien = -1;
        gornyWierszDni = -1;
        return;
    }
    TOknoRaportu::reject();
}

} // namespace kredana
