#include "reports/ui/uRaportUmowy.h"

#include "contracts/ui/OtwarcieNowejUmowy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Wersja.h"
#include "events/ui/uObslugaUmowy.h"
#include "mainwindow/PanelUmowy.h"
#include "mainwindow/uHistoriaUmowy.h"
#include "platform/BlokadaPanelu.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"
#include "reports/WydrukRaportu.h"
#include "reports/ui/SiatkaRaportu.h"
#include "reports/ui/uTytulRaportu.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>

namespace kredana {

namespace {

constexpr int kSzerokosciKolumn[8] = {20, 80, 130, 80, 80, 75, 64, 183};
// Columns 1 to 7 when the list scrolls, leaving room for the scroll bar.
constexpr int kSzerokosciPrzewijanych[8] = {20, 78, 126, 78, 78, 73, 62, 179};

} // namespace

TRaportUmowyForm::TRaportUmowyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic)
    : TOknoRaportu(kontekst, "TRaportUmowyForm", rodzic), uslugi(uslugi),
      ostrzezenie(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14)) {
    setWindowTitle("Kredana - ");
    UtworzKontrolki();
    UstawPrzywracanie(TPrzywracanieWyboru::PierwszyWierszPrzewiniety);
}

TRaportUmowyForm::~TRaportUmowyForm() = default;

void TRaportUmowyForm::UtworzKontrolki() {
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(1009, 673);

    PanelUmowy = new QWidget(this);
    PanelUmowy->setObjectName("PanelUmowy");
    PanelUmowy->setGeometry(8, 8, 721, 342);
    DrawGridUmowy = new TSiatkaRaportu(PanelUmowy, 19, 21);
    DrawGridUmowy->setObjectName("DrawGridUmowy");
    DrawGridUmowy->setGeometry(0, 0, 721, 342);
    DrawGridUmowy->setFont(czcionka);
    DrawGridUmowy->horizontalHeader()->setFont(czcionka); // titles drawn bold
    DrawGridUmowy->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const auto tekst = [](std::string TUmowa::*pole) {
        return [pole](const TUmowa& u) { return QString::fromStdString(u.*pole); };
    };
    DrawGridUmowy->UstawKolumny<TUmowa>(
        {{"",
          kSzerokosciKolumn[0],
          Qt::AlignHCenter,
          {},
          {},
          [this](const TUmowa& u) { return u.Uwaga || u.Komentarz ? ostrzezenie : QPixmap(); },
          {}},
         {"Nr umowy", kSzerokosciKolumn[1], Qt::AlignRight, {}, tekst(&TUmowa::NumerRokTekst), {}, {}},
         {QString::fromUtf8("Nazwisko i imię"),
          kSzerokosciKolumn[2],
          Qt::AlignLeft,
          {},
          tekst(&TUmowa::NazwiskoImie),
          {},
          {}},
         {"Data udziel.",
          kSzerokosciKolumn[3],
          Qt::AlignRight,
          {},
          tekst(&TUmowa::DataUdzieleniaTekst),
          {},
          {}},
         {"Data zwrotu",
          kSzerokosciKolumn[4],
          Qt::AlignRight,
          {},
          tekst(&TUmowa::DataZakonczeniaTekst),
          {},
          {}},
         {"Kw. umowy", kSzerokosciKolumn[5], Qt::AlignRight, {}, tekst(&TUmowa::KwotaLiczbaTekst), {}, {}},
         {"Masa", kSzerokosciKolumn[6], Qt::AlignRight, {}, tekst(&TUmowa::MasaLiczbaTekst), {}, {}},
         {"Aktualny status",
          kSzerokosciKolumn[7],
          Qt::AlignLeft,
          {},
          tekst(&TUmowa::StatusTekstSiatka),
          {},
          [](const TUmowa& u) { return QColor::fromRgb(u.Kolor); }}},
        raport.ListaUmow);
    connect(
        DrawGridUmowy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& biezacy) { PokazZaznaczonaUmowe(biezacy.isValid() ? biezacy.row() : -1); });
    PanelUmowy->setEnabled(false);
    UstawSiatke(DrawGridUmowy, PanelUmowy);

    auto* panelSuma = new QWidget(this);
    panelSuma->setObjectName("PanelSuma");
    panelSuma->setGeometry(8, 354, 721, 229);
    DrawGridSuma = new TSiatkaSumRodzajow(panelSuma);
    DrawGridSuma->setObjectName("DrawGridSuma");
    DrawGridSuma->setGeometry(0, 0, 721, 229);
    DrawGridSuma->setFont(czcionka);
    QFont tytulow = czcionka;
    tytulow.setBold(true);
    DrawGridSuma->horizontalHeader()->setFont(tytulow);
    DrawGridSuma->UstawKolumnySum({{"", 119, Qt::AlignLeft, {}},
                                   {QString::fromUtf8("Ilość umów"), 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Kwota umów"), 119, Qt::AlignRight, {}},
                                   {"Masa", 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Średnio za 1 gram"), 119, Qt::AlignRight, {}},
                                   {QString::fromUtf8("Średnio za 1 umowę"), 119, Qt::AlignRight, {}}});
    // It only displays, in its own colours: neither the focus nor the mouse
    // reach it.
    panelSuma->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* opcje = new QGroupBox("  Opcje  ", this);
    opcje->setGeometry(8, 586, 721, 60);
    SpeedButtonWydrukRaportu = new QPushButton("[F3] Wydruk raportu", opcje);
    SpeedButtonWydrukRaportu->setObjectName("SpeedButtonWydrukRaportu");
    QFont pogrubiona = czcionka;
    pogrubiona.setBold(true);
    SpeedButtonWydrukRaportu->setFont(pogrubiona);
    SpeedButtonWydrukUmowy = new QPushButton("[CTRL + F3] Wydruk umowy", opcje);
    SpeedButtonWydrukUmowy->setObjectName("SpeedButtonWydrukUmowy");
    SpeedButtonHistoriaUmowy = new QPushButton("[ENTER] Historia umowy", opcje);
    SpeedButtonHistoriaUmowy->setObjectName("SpeedButtonHistoriaUmowy");
    SpeedButtonObslugaUmowy = new QPushButton(QString::fromUtf8("[F5] Obsługa umowy"), opcje);
    SpeedButtonObslugaUmowy->setObjectName("SpeedButtonObslugaUmowy");
    SpeedButtonPodobnaUmowa = new QPushButton("[F4] Podobna umowa", opcje);
    SpeedButtonPodobnaUmowa->setObjectName("SpeedButtonPodobnaUmowa");
    auto* ukladOpcji = new QHBoxLayout(opcje);
    ukladOpcji->setContentsMargins(8, 4, 8, 6);
    ukladOpcji->setSpacing(4);
    for (QPushButton* p : {SpeedButtonWydrukRaportu, SpeedButtonWydrukUmowy, SpeedButtonHistoriaUmowy,
                           SpeedButtonObslugaUmowy, SpeedButtonPodobnaUmowa}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setMinimumHeight(28);
        QFont f = p->font();
        f.setPixelSize(10);
        p->setFont(f);
        ukladOpcji->addWidget(p);
        if (p != SpeedButtonWydrukRaportu) {
            p->setEnabled(false);
            DodajPrzyciskWiersza(p);
        }
    }
    UstawPrzyciskWiersza(SpeedButtonHistoriaUmowy);
    connect(SpeedButtonWydrukRaportu, &QPushButton::clicked, this, [this] { WydrukRaportu(); });
    connect(SpeedButtonWydrukUmowy, &QPushButton::clicked, this, [this] { WydrukJednejUmowy(); });
    connect(SpeedButtonHistoriaUmowy, &QPushButton::clicked, this, [this] { Historia(); });
    connect(SpeedButtonObslugaUmowy, &QPushButton::clicked, this, [this] { Obsluga(); });
    connect(SpeedButtonPodobnaUmowa, &QPushButton::clicked, this, [this] { Podobna(); });

    PanelDanych = new TPanelUmowy(TUkladPanelu::TylkoDane, this);
    PanelDanych->move(737, 4);
    PanelDanych->UdostepnijEdytorKomentarza(kontekst, [this] { return CzyBazaDostepna(); });
    connect(PanelDanych, &TPanelUmowy::EdycjaKomentarzaZmieniona, this,
            [this](bool otwarta) { EdycjaKomentarza(otwarta); });
    connect(PanelDanych, &TPanelUmowy::KomentarzZapisany, this, [this] { PrzeladujPoZmianie(1); });

    auto* pasek = new QStatusBar(this);
    pasek->setSizeGripEnabled(false);
    pasek->setGeometry(0, 650, 1009, 23);
    PanelLp = new QLabel("Lp: 0", pasek);
    PanelLp->setFixedWidth(200);
    PanelIlosc = new QLabel(QString::fromUtf8("Ilość umów: 0"), pasek);
    pasek->addWidget(PanelLp);
    pasek->addWidget(PanelIlosc, 1);

    // ESC cancels an open comment edit, else closes; Enter belongs to the
    // comment editor while it is open, else it opens the history.
    DodajKlawisz("[ESC]", [this] { Powrot(); });
    DodajKlawisz("[ENTER]", [this] {
        if (!PanelDanych->ObsluzEnter() && SpeedButtonHistoriaUmowy->isEnabled()) {
            SpeedButtonHistoriaUmowy->click();
        }
    });
}

void TRaportUmowyForm::DodajTytul(const char* slowa) {
    setWindowTitle(windowTitle() + QString::fromUtf8(slowa) + kWersjaProgramu);
}

void TRaportUmowyForm::UstawZawarteUmowy(int dataOD, int dataDO) {
    parametry.Tryb = TTrybRaportuUmow::ZawarteUmowy;
    parametry.DataOD = dataOD;
    parametry.DataDO = dataDO;
    DodajTytul("Raport - Zawarte umowy v");
}

void TRaportUmowyForm::UstawUmowyKlienta(std::int32_t ID_Klienta, TZakresUmowKlienta zakres) {
    parametry.Tryb = TTrybRaportuUmow::UmowyKlienta;
    parametry.Zakres = zakres;
    if (ID_Klienta > 0) {
        parametry.ID_Klienta = ID_Klienta;
    }
    switch (zakres) {
    case TZakresUmowKlienta::Wszystkie:
        DodajTytul("Umowy klienta - Wszystkie v");
        break;
    case TZakresUmowKlienta::Otwarte:
        DodajTytul("Umowy klienta - Otwarte v");
        break;
    case TZakresUmowKlienta::Zamkniete:
        DodajTytul("Umowy klienta - Zamknięte v");
        break;
    case TZakresUmowKlienta::Brak:
        break;
    }
}

void TRaportUmowyForm::UstawSzukanieUmow(const TFiltr& filtr) {
    parametry.Tryb = TTrybRaportuUmow::SzukanieUmow;
    parametry.Filtr = filtr;
    DodajTytul("Szukanie umów v");
}

int TRaportUmowyForm::IloscRekordow() const {
    return static_cast<int>(raport.ListaUmow.size());
}

std::int32_t TRaportUmowyForm::IdRekordu(int wiersz) const {
    return raport.ListaUmow[static_cast<std::size_t>(wiersz)].ID_Umowy;
}

int TRaportUmowyForm::WczytajRekordy(std::string& komunikat) {
    PanelDanych->UstawSledzenie(false);
    // A load given no contract to select again selects the opener's.
    if (!wyborZadany && UmowaPoczatkowa > 0) {
        UstawWyborDoPrzywrocenia(UmowaPoczatkowa, -1);
    }
    wyborZadany = false;
    return WczytajRaportUmow(kontekst, parametry, raport, komunikat);
}

void TRaportUmowyForm::PokazRekordy() {
    const int n = IloscRekordow();
    const bool przewija = n > DrawGridUmowy->IloscWidocznychWierszy();
    const int* szerokosci = przewija ? kSzerokosciPrzewijanych : kSzerokosciKolumn;
    DrawGridUmowy->UstawSzerokosci(std::vector<int>(szerokosci, szerokosci + 8));
    for (TUmowa& u : raport.ListaUmow) {
        u.NazwiskoImie = DrawGridUmowy->Dopasuj(u.NazwiskoImie, 2).toStdString();
        u.StatusTekstSiatka = DrawGridUmowy->Dopasuj(u.StatusTekstSiatka, 7).toStdString();
    }
    std::vector<std::vector<QString>> wiersze;
    for (std::size_t i = 0; i + 1 < raport.SumyTekst.size(); ++i) {
        std::vector<QString> w;
        for (const std::string& t : raport.SumyTekst[i]) {
            w.push_back(QString::fromStdString(t));
        }
        wiersze.push_back(std::move(w));
    }
    std::vector<QString> razem;
    for (const std::string& t : raport.SumyTekst.back()) {
        razem.push_back(QString::fromStdString(t));
    }
    DrawGridSuma->UstawWartosci(std::move(wiersze), std::move(razem));
    PanelIlosc->setText(QString::fromUtf8("Ilość umów: ") + QString::number(n));
    // The load ends an open comment edit.
    PanelDanych->ZamknijEdytorKomentarza();
    SpeedButtonWydrukRaportu->setEnabled(true);
    // The restored selection shows its contract as it is selected; an empty
    // list shows none.
    PokazZaznaczonaUmowe(-1);
}

const TUmowa* TRaportUmowyForm::WybranaUmowa() const {
    const int w = WybranyRekord();
    return w >= 0 ? &raport.ListaUmow[static_cast<std::size_t>(w)] : nullptr;
}

void TRaportUmowyForm::PokazZaznaczonaUmowe(int indeks) {
    if (!PanelDanych->SledziWybor()) {
        return;
    }
    if (indeks < 0) {
        indeks = DrawGridUmowy->WybranyWiersz();
    }
    const TUmowa* umowa = indeks >= 0 && indeks < IloscRekordow() && CzyBazaDostepna()
                              ? &raport.ListaUmow[static_cast<std::size_t>(indeks)]
                              : nullptr;
    if (umowa != nullptr && umowa->ID_Umowy <= 0) {
        umowa = nullptr;
    }
    PanelDanych->PokazDaneUmowy(umowa);
    PanelLp->setText("Lp: " + QString::number(umowa != nullptr ? indeks + 1 : 0));
}

void TRaportUmowyForm::EdycjaKomentarza(bool otwarta) {
    if (otwarta) {
        PanelUmowy->setEnabled(false);
        for (QPushButton* p : {SpeedButtonWydrukRaportu, SpeedButtonWydrukUmowy, SpeedButtonHistoriaUmowy,
                               SpeedButtonObslugaUmowy, SpeedButtonPodobnaUmowa}) {
            p->setEnabled(false);
        }
        return;
    }
    if (CzyBazaDostepna()) {
        SpeedButtonWydrukRaportu->setEnabled(true);
        const bool sa = IloscRekordow() > 0;
        PanelUmowy->setEnabled(sa);
        for (QPushButton* p : {SpeedButtonWydrukUmowy, SpeedButtonHistoriaUmowy, SpeedButtonObslugaUmowy,
                               SpeedButtonPodobnaUmowa}) {
            p->setEnabled(sa);
        }
        if (sa) {
            DrawGridUmowy->setFocus();
        }
    }
    DrawGridUmowy->viewport()->update();
    PokazZaznaczonaUmowe(-1);
}

void TRaportUmowyForm::Powrot() {
    if (PanelDanych->PrzyciskAnuluj()->isEnabled()) {
        PanelDanych->PrzyciskAnuluj()->click();
        return;
    }
    reject();
}

void TRaportUmowyForm::PodniesKod(std::int32_t ID_Umowy, std::int32_t kod) {
    if (UmowaPoczatkowa > 0 && ID_Umowy == UmowaPoczatkowa && kodZmiany < kod) {
        kodZmiany = kod;
    }
}

void TRaportUmowyForm::Przeladuj(std::int32_t id, int gorny, std::int32_t zapasowy, int gornyZapasowy) {
    UstawWyborDoPrzywrocenia(id, gorny, zapasowy, gornyZapasowy);
    wyborZadany = true;
    Wczytaj();
}

void TRaportUmowyForm::PrzeladujPoZmianie(std::int32_t kod) {
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    PodniesKod(umowa->ID_Umowy, kod);
    ZapamietajWybor(true);
    wyborZadany = true;
    Wczytaj();
}

void TRaportUmowyForm::Historia() {
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna()) {
        return;
    }
    const TUmowa* umowa = WybranaUmowa();
    if (umowa == nullptr) {
        return;
    }
    const std::int32_t ID_Umowy = umowa->ID_Umowy;
    OtworzPotomne<THistoriaUmowyForm>(
        [&] {
            auto okno = std::make_unique<THistoriaUmowyForm>(kontekst, this);
            okno->ID_Umowy = ID_Umowy;
            return okno;
        },
        [&](THistoriaUmowyForm& okno, int) {
            if (okno.Zmieniono) {
                PrzeladujPoZmianie(2);
            }
        });
}

void TRaportUmowyForm::Obsluga() {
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
        const platforma::TBlokadaPanelu blokada(PanelUmowy, DrawGridUmowy);
        wynik = ObslugaUmowy(kontekst, this, ID_Umowy, ID_NowejUmowy, uslugi);
    }
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    switch (wynik) {
    case 1:
        PrzeladujPoZmianie(1);
        break;
    case 2:
        PrzeladujPoZmianie(2);
        break;
    case 3:
        // The new contract for the rest is the fallback of the paid one.
        PodniesKod(ID_Umowy, 2);
        Przeladuj(ID_Umowy, DrawGridUmowy->GornyWiersz(), ID_NowejUmowy, -1);
        break;
    default:
        break;
    }
}

void TRaportUmowyForm::Podobna() {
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
    const int gorny = DrawGridUmowy->GornyWiersz();
    TWynikNowejUmowy wynik;
    {
        const platforma::TBlokadaPanelu blokada(PanelUmowy, DrawGridUmowy);
        const std::function<bool()> odswiez =
            uslugi.OdswiezIloscUmow ? uslugi.OdswiezIloscUmow : std::function<bool()>([] { return true; });
        wynik = OtworzOknoNowejUmowy(this, kontekst, odswiez, ID_Klienta, ID_Umowy);
    }
    if (platforma::CzyProgramKonczy() || !wynik.UmowaZapisana || wynik.ID_NowejUmowy <= 0) {
        return;
    }
    // The new contract when it is listed, else the source at its top row.
    PodniesKod(ID_Umowy, 3);
    Przeladuj(wynik.ID_NowejUmowy, -1, ID_Umowy, gorny);
}

void TRaportUmowyForm::WydrukJednejUmowy() {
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

void TRaportUmowyForm::WydrukRaportu() {
    if (PanelDanych->EdycjaKomentarza() || !CzyBazaDostepna() || raport.Wydruk.empty()) {
        return;
    }
    switch (parametry.Tryb) {
    case TTrybRaportuUmow::ZawarteUmowy:
        DrukujRaport(raport.Wydruk, ParametryWydrukuRaportu("Raport Zawarte Umowy", kCzcionkiListyUmow));
        return;
    case TTrybRaportuUmow::UmowyKlienta:
        DrukujRaport(raport.Wydruk, ParametryWydrukuRaportu("Raport Umowy Klienta", kCzcionkiListyUmow));
        return;
    case TTrybRaportuUmow::Brak:
        return;
    case TTrybRaportuUmow::SzukanieUmow:
        break;
    }
    bool zatwierdzono = false;
    OtworzPotomne<TTytulRaportuForm>(
        [&] {
            auto okno = std::make_unique<TTytulRaportuForm>(this);
            okno->TytulRaportu = tytulRaportu;
            return okno;
        },
        [&](TTytulRaportuForm& okno, int) {
            zatwierdzono = okno.Zatwierdzono;
            if (zatwierdzono) {
                tytulRaportu = std::string(Przytnij(okno.TytulRaportu));
            }
        });
    if (!zatwierdzono || platforma::CzyProgramKonczy()) {
        return;
    }
    std::string tytulWydruku = "Raport Wyszukiwanie Umow";
    if (tytulRaportu.empty()) {
        raport.Wydruk.front() = ">>  RAPORT: <<";
    } else {
        raport.Wydruk.front() = ">>  RAPORT: [[B]]" + tytulRaportu + "[[B0]] <<";
        tytulWydruku = std::string(Przytnij("Raport " + UsunPolskieZnaki(tytulRaportu)));
    }
    DrukujRaport(raport.Wydruk,
                 ParametryWydrukuRaportu(TytulWydrukuZTekstu(tytulWydruku), kCzcionkiListyUmow));
}

} // namespace kredana
