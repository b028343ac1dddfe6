#include "contracts/ui/uKalkulator.h"

#include "contracts/DatyZwrotu.h"
#include "contracts/Kalkulator.h"
#include "contracts/NowaUmowaReguly.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

std::optional<TKwota> Odczyt(const TEditWartosci* pole) {
    TKwota w = -1;
    return pole->Wartosc(w) ? std::optional<TKwota>(w) : std::nullopt;
}

void KolorEtykiety(QLabel* etykieta, bool czerwona) {
    QPalette p = etykieta->palette();
    p.setColor(QPalette::WindowText, czerwona ? QColor(255, 0, 0) : QColor(Qt::black));
    etykieta->setPalette(p);
}

} // namespace

TKalkulatorForm::TKalkulatorForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), baza(kontekst.Baza), dane(kontekst.Dane) {
    setObjectName("KalkulatorForm");
    setWindowTitle(QString("Kredana - Wirtualny kalkulator v") + kWersjaProgramu);
    warunki.MinimalnaOplata = 0;
    warunki.OprocentowanieZa1DzienPoTerminie = -1;
    warunki.StalaOplataProcent = -1;
    warunki.StalaOplataKwota = -1;
    warunki.MinimalneOprocentowanie = -1;
    warunki.MaksymalneOprocentowanie = -1;
    Utworz();
}

TKalkulatorForm::~TKalkulatorForm() = default;

void TKalkulatorForm::Utworz() {
    setFixedSize(672, 352);
    GroupBoxKalkulator = new QGroupBox("  Kalkulator umowy  ", this);
    GroupBoxKalkulator->setObjectName("GroupBoxKalkulator");
    GroupBoxKalkulator->setGeometry(4, 4, 664, 296);
    QWidget* gb = GroupBoxKalkulator;
    auto etykieta = [](QWidget* rodzic, const QString& tekst, int x, int y, int w, int h = 28) {
        auto* l = new QLabel(tekst, rodzic);
        l->setGeometry(x, y, w, h);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    QFont duza("Tahoma");
    duza.setPixelSize(19);
    duza.setBold(true);
    auto pole = [this, &duza](auto* e, const char* nazwa, int x, int y) {
        e->setObjectName(nazwa);
        e->setGeometry(x, y, 281, 30);
        e->setFont(duza);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
        return e;
    };

    etykieta(gb, "Data zwrotu:", 8, 24, 352);
    MyComboBoxDataZwrotu = new TMyComboBox(gb, "MyComboBoxDataZwrotu", 14, true, 22, 28, 368, 24, 281, 1);
    QFont courier = MyComboBoxDataZwrotu->font();
    courier.setFamily("Courier New");
    MyComboBoxDataZwrotu->setFont(courier);

    etykieta(gb, "KWOTA UMOWY:", 8, 60, 352, 30);
    EditKwota = pole(new TEditKwoty(gb), "EditKwota", 368, 60);

    PanelOprocentowanieZa1Dzien = new QWidget(gb);
    PanelOprocentowanieZa1Dzien->setObjectName("PanelOprocentowanieZa1Dzien");
    PanelOprocentowanieZa1Dzien->setGeometry(8, 96, 648, 30);
    etykieta(PanelOprocentowanieZa1Dzien, QString::fromUtf8("Oprocentowanie za 1 dzień:"), 0, 0, 352, 30);
    EditOprocentowanieZa1Dzien =
        pole(new TEditOprocentowania(PanelOprocentowanieZa1Dzien), "EditOprocentowanieZa1Dzien", 360, 0);

    etykieta(gb, "Typ umowy:", 8, 134, 352, 24);
    PanelTypUmowy = new QWidget(gb);
    PanelTypUmowy->setObjectName("PanelTypUmowy");
    PanelTypUmowy->setGeometry(368, 134, 281, 24);
    MyComboBoxTypUmowy = new TMyComboBox(PanelTypUmowy, "MyComboBoxTypUmowy", 10, true, 18, 24, 0, 0, 281, 0);
    QFont tahoma = MyComboBoxTypUmowy->font();
    tahoma.setFamily("Tahoma");
    MyComboBoxTypUmowy->setFont(tahoma);
    MyComboBoxTypUmowy->addItems({"Kupno-Odkup", "Przechowanie"});

    LabelPCCInfo = etykieta(gb, "PCC:", 8, 166, 352, 22);
    LabelPCC = new QLabel(QString::fromUtf8("0,00 zł"), gb);
    LabelPCC->setObjectName("LabelPCC");
    LabelPCC->setGeometry(368, 166, 281, 22);
    LabelOplatyInfo = etykieta(gb, QString::fromUtf8("Opłaty:"), 8, 190, 352, 22);
    LabelOplaty = new QLabel(gb);
    LabelOplaty->setObjectName("LabelOplaty");
    LabelOplaty->setGeometry(368, 190, 281, 22);
    for (QLabel* l : {LabelPCCInfo, LabelPCC, LabelOplatyInfo, LabelOplaty}) {
        Pogrubienie(l, true);
    }

    PanelKwotaRazemDoZwrotu = new QWidget(gb);
    PanelKwotaRazemDoZwrotu->setObjectName("PanelKwotaRazemDoZwrotu");
    PanelKwotaRazemDoZwrotu->setGeometry(8, 218, 648, 66);
    CheckBoxRecznaKwotaZwrotu =
        new QCheckBox(QString::fromUtf8("[F1] Kwota zwrotu wpisana ręcznie"), PanelKwotaRazemDoZwrotu);
    CheckBoxRecznaKwotaZwrotu->setObjectName("CheckBoxRecznaKwotaZwrotu");
    CheckBoxRecznaKwotaZwrotu->setGeometry(360, 0, 281, 24);
    PanelKwotaRazemDoZwrotu2 = new QWidget(PanelKwotaRazemDoZwrotu);
    PanelKwotaRazemDoZwrotu2->setObjectName("PanelKwotaRazemDoZwrotu2");
    PanelKwotaRazemDoZwrotu2->setGeometry(0, 32, 648, 32);
    etykieta(PanelKwotaRazemDoZwrotu2, "KWOTA RAZEM DO ZWROTU:", 0, 0, 352, 30);
    EditKwotaDoZwrotu = pole(new TEditKwoty(PanelKwotaRazemDoZwrotu2), "EditKwotaDoZwrotu", 360, 0);
    for (QWidget* p :
         {PanelOprocentowanieZa1Dzien, PanelTypUmowy, PanelKwotaRazemDoZwrotu, PanelKwotaRazemDoZwrotu2}) {
        p->setEnabled(false);
    }

    auto przycisk = [this](const QString& tekst, const char* nazwa, int x) {
        auto* p = new QPushButton(tekst, this);
        p->setObjectName(nazwa);
        p->setGeometry(x, 306, 328, 40);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonNowaUmowa = przycisk("[F7]  Nowa umowa", "SpeedButtonNowaUmowa", 4);
    SpeedButtonZamknij = przycisk(QString::fromUtf8("[ESC]  Powrót"), "SpeedButtonZamknij", 340);
    Pogrubienie(SpeedButtonNowaUmowa, true);
    connect(SpeedButtonNowaUmowa, &QPushButton::clicked, this, [this] { SpeedButtonNowaUmowaClick(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    connect(CheckBoxRecznaKwotaZwrotu, &QCheckBox::clicked, this, [this] { KliknietoReczna(); });
    for (TEditWartosci* e :
         std::initializer_list<TEditWartosci*>{EditKwota, EditOprocentowanieZa1Dzien, EditKwotaDoZwrotu}) {
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            if (!przeformatowanie && e->hasFocus()) {
                Przelicz();
            }
        });
    }
    for (TMyComboBox* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy}) {
        l->setCurrentIndex(-1);
        l->installEventFilter(this);
        connect(l, &QComboBox::currentIndexChanged, this, [this, l] { ZmianaListy(l); });
        // The drop-down closing up with a choice.
        connect(l, &QComboBox::activated, this, [this] { Przelicz(); });
    }
    MyComboBoxTypUmowy->setCurrentIndex(-1);
    setTabOrder(MyComboBoxDataZwrotu, EditKwota);
    setTabOrder(EditKwota, EditOprocentowanieZa1Dzien);
    setTabOrder(EditOprocentowanieZa1Dzien, MyComboBoxTypUmowy);
    setTabOrder(MyComboBoxTypUmowy, CheckBoxRecznaKwotaZwrotu);
    setTabOrder(CheckBoxRecznaKwotaZwrotu, EditKwotaDoZwrotu);
    kolejnosc = platforma::TKolejnoscPol(
        {MyComboBoxDataZwrotu, EditKwota, EditOprocentowanieZa1Dzien, MyComboBoxTypUmowy, EditKwotaDoZwrotu},
        true);

    DodajKlawisz("[F1]", [this] {
        if (f1Wlaczone && MozeZmienicOprocentowanie()) {
            CheckBoxRecznaKwotaZwrotu->setChecked(!CheckBoxRecznaKwotaZwrotu->isChecked());
            KliknietoReczna();
        }
    });
    DodajKlawisz("[INSERT]", [this] {
        for (TMyComboBox* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy}) {
            if (l->hasFocus()) {
                l->showPopup();
            }
        }
    });
}

bool TKalkulatorForm::ListyAktywne() const {
    for (const QWidget* l :
         {static_cast<QWidget*>(MyComboBoxDataZwrotu), static_cast<QWidget*>(MyComboBoxTypUmowy)}) {
        if (l == nullptr || l->testAttribute(Qt::WA_ForceDisabled)) {
            return false;
        }
    }
    return true;
}

int TKalkulatorForm::WybranaDataZwrotu() const {
    int dzien = -1;
    if (MyComboBoxDataZwrotu->currentIndex() < 0 ||
        !DataZTekstu(MyComboBoxDataZwrotu->currentText().left(10).toStdString(), dzien)) {
        return -1;
    }
    return dzien;
}

bool TKalkulatorForm::MozeZmienicOprocentowanie() const {
    return CzyDozwolone(prawa, kontekst.TrybAdministratora, TPrawoKasjera::ZmianaOprocentowania);
}

void TKalkulatorForm::Fokus(QWidget* pole) {
    if (pole != nullptr && pole->isEnabled() && pole->isVisible() && !pole->hasFocus()) {
        pole->setFocus();
    }
}

void TKalkulatorForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TKalkulatorForm::Wczytaj() {
    if (!ListyAktywne() || !baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    if (WczytajUstawienia(baza, warunki, komunikat) != 1) {
        if (!komunikat.empty()) {
            Zakonczenie(komunikat);
        }
        return;
    }
    bool autoZaawansowane = false;
    if (!WczytajOprocentowanieProcent(baza, dane, zaawansowane, autoZaawansowane, komunikat) ||
        !SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    TUstawieniaDatZwrotu ustawieniaDat;
    ustawieniaDat.IloscDniWDatach = warunki.IloscDniWDatach;
    ustawieniaDat.PokazujNiedzieleWDatach = warunki.PokazujNiedzieleWDatach;
    ustawieniaDat.Bez1Dnia = warunki.Bez1Dnia;
    ustawieniaDat.DataOdbioru = warunki.DataOdbioru;
    const TListaDatZwrotu lista = ListaDatZwrotu(kontekst.Zegar.Dzisiaj(), ustawieniaDat);
    przeformatowanie = true;
    MyComboBoxDataZwrotu->clear();
    for (const auto& p : lista.Pozycje) {
        MyComboBoxDataZwrotu->addItem(Q(p.Tekst));
    }
    MyComboBoxDataZwrotu->setCurrentIndex(lista.Wybrana);
    indeksEnd = lista.IndeksEnd;
    if (warunki.OprocentowanieZa1Dzien >= 0) {
        EditOprocentowanieZa1Dzien->UstawWartosc(warunki.OprocentowanieZa1Dzien);
    }
    MyComboBoxTypUmowy->setCurrentIndex(TypUmowyNaListe(warunki.TypUmowy));
    przeformatowanie = false;
    const bool prawoStawki = MozeZmienicOprocentowanie();
    PanelOprocentowanieZa1Dzien->setEnabled(prawoStawki);
    PanelKwotaRazemDoZwrotu->setEnabled(prawoStawki);
    f1Wlaczone = prawoStawki;
    PanelTypUmowy->setEnabled(
        CzyDozwolone(prawa, kontekst.TrybAdministratora, TPrawoKasjera::ZmianaTypuUmowy));
    const bool domyslna = warunki.DataOdbioru == TDataDomyslna::JedenTydzien ||
                          warunki.DataOdbioru == TDataDomyslna::DwaTygodnie ||
                          warunki.DataOdbioru == TDataDomyslna::JedenMiesiac;
    Fokus(domyslna ? static_cast<QWidget*>(EditKwota) : MyComboBoxDataZwrotu);
}

void TKalkulatorForm::Przelicz() {
    if (przeformatowanie || !ListyAktywne()) {
        return;
    }
    TDanePrzeliczenia d;
    d.G = kontekst.Zegar.Dzisiaj();
    d.R = WybranaDataZwrotu();
    d.K = Odczyt(EditKwota).value_or(-1);
    d.TypUmowy = TypUmowyZListy(MyComboBoxTypUmowy->currentIndex());
    d.Oprocentowanie = Odczyt(EditOprocentowanieZa1Dzien).value_or(-1);
    d.RecznaKwota = CheckBoxRecznaKwotaZwrotu->isChecked();
    d.KwotaZwrotuReczna = Odczyt(EditKwotaDoZwrotu).value_or(-1);
    d.Fokus = EditOprocentowanieZa1Dzien->hasFocus() ? TEdytowanePole::Oprocentowanie
              : EditKwotaDoZwrotu->hasFocus()        ? TEdytowanePole::KwotaDoZwrotu
                                                     : TEdytowanePole::Inne;
    d.ZaawansowaneOprocentowanie = zaawansowane;
    const TWynikPrzeliczenia w = PrzeliczUmowe(d, warunki, dane.ListaOprocentowania);
    zaawansowane = w.ZaawansowaneOprocentowanie;
    przeformatowanie = true;
    if (w.OprocentowanieDoPokazania >= 0) {
        if (!EditOprocentowanieZa1Dzien->hasFocus()) {
            EditOprocentowanieZa1Dzien->UstawWartosc(w.OprocentowanieDoPokazania);
        }
    } else if (!PanelOprocentowanieZa1Dzien->isEnabled() && CheckBoxRecznaKwotaZwrotu->isChecked()) {
        EditOprocentowanieZa1Dzien->clear();
    }
    KolorEtykiety(LabelPCC, w.PCC > 0);
    KolorEtykiety(LabelPCCInfo, w.PCC > 0);
    LabelPCC->setText(w.PCC > 0 ? Q(FormatujKwoteZl(w.PCC)) : QString::fromUtf8("0,00 zł"));
    LabelOplaty->setText(w.Oplata >= 0 ? Q(FormatujKwoteZl(w.Oplata)) : QString());
    if (w.KwotaDoZwrotu >= 0) {
        if (!EditKwotaDoZwrotu->hasFocus()) {
            EditKwotaDoZwrotu->UstawWartosc(w.KwotaDoZwrotu);
        }
    } else if (!PanelKwotaRazemDoZwrotu2->isEnabled()) {
        EditKwotaDoZwrotu->clear();
    }
    przeformatowanie = false;
}

void TKalkulatorForm::KliknietoReczna() {
    const bool zaznaczone = CheckBoxRecznaKwotaZwrotu->isChecked();
    Pogrubienie(CheckBoxRecznaKwotaZwrotu, zaznaczone);
    const bool prawo = MozeZmienicOprocentowanie();
    QWidget* f = focusWidget();
    if (zaznaczone) {
        PanelKwotaRazemDoZwrotu2->setEnabled(prawo);
        PanelOprocentowanieZa1Dzien->setEnabled(false);
        const bool gdzieIndziej =
            f == MyComboBoxDataZwrotu || f == EditKwota || f == MyComboBoxTypUmowy || f == EditKwotaDoZwrotu;
        if (f == CheckBoxRecznaKwotaZwrotu || !gdzieIndziej) {
            Fokus(EditKwotaDoZwrotu);
        }
        // No recompute: the total stays as it was until the cashier types.
        return;
    }
    PanelOprocentowanieZa1Dzien->setEnabled(prawo);
    PanelKwotaRazemDoZwrotu2->setEnabled(false);
    const bool gdzieIndziej = f == MyComboBoxDataZwrotu || f == EditKwota ||
                              f == EditOprocentowanieZa1Dzien || f == MyComboBoxTypUmowy ||
                              f == CheckBoxRecznaKwotaZwrotu;
    if (!gdzieIndziej) {
        Fokus(PanelOprocentowanieZa1Dzien->isEnabled() ? static_cast<QWidget*>(EditOprocentowanieZa1Dzien)
                                                       : EditKwota);
    }
    Przelicz();
}

void TKalkulatorForm::ZmianaFokusuKwoty(TEditWartosci* pole, bool wejscie) {
    przeformatowanie = true;
    wejscie ? WejscieWartosci(pole, false) : WyjscieWartosci(pole);
    przeformatowanie = false;
}

bool TKalkulatorForm::KlawiszPola(QWidget* pole, int klawisz) {
    const bool wGore = klawisz == Qt::Key_Up;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    if (!wGore && !enter && klawisz != Qt::Key_Down) {
        return false;
    }
    if (!ListyAktywne()) {
        return true;
    }
    // Enter after the last field in use hands the figures over.
    if (enter && kolejnosc.CzyOstatnie(pole)) {
        SpeedButtonNowaUmowa->click();
    } else {
        Fokus(kolejnosc.Nastepne(pole, wGore));
    }
    return true;
}

bool TKalkulatorForm::KlawiszListy(TMyComboBox* lista, const QKeyEvent* k) {
    const int klawisz = k->key();
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        return true;
    }
    if (!ListyAktywne()) {
        return false;
    }
    if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
        const bool ctrl = (k->modifiers() & Qt::ControlModifier) != 0;
        if (ctrl == warunki.PrzewijanieBezCTRL) {
            Fokus(kolejnosc.Nastepne(lista, klawisz == Qt::Key_Up));
            return true;
        }
        const int nowy = lista->currentIndex() + (klawisz == Qt::Key_Up ? -1 : 1);
        if (nowy >= 0 && nowy < lista->count()) {
            lista->setCurrentIndex(nowy);
        }
        return true;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        // The date list always leads to the amount, which is never last.
        return KlawiszPola(lista, klawisz);
    }
    if (klawisz == Qt::Key_End && lista == MyComboBoxDataZwrotu) {
        if (indeksEnd >= 0 && indeksEnd < lista->count() && lista->currentIndex() != indeksEnd) {
            lista->setCurrentIndex(indeksEnd);
            Przelicz();
        }
        return true;
    }
    if (klawisz == Qt::Key_PageDown || klawisz == Qt::Key_End) {
        lista->setCurrentIndex(lista->count() - 1);
        return true;
    }
    if (klawisz == Qt::Key_PageUp || klawisz == Qt::Key_Home) {
        lista->setCurrentIndex(lista->count() > 0 ? 0 : -1);
        return true;
    }
    return false;
}

void TKalkulatorForm::ZmianaListy(TMyComboBox* lista) {
    if (!lista->view()->isVisible() && lista->hasFocus()) {
        Przelicz();
    }
}

bool TKalkulatorForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* lista = qobject_cast<TMyComboBox*>(obiekt);
    if (lista != nullptr && (lista == MyComboBoxDataZwrotu || lista == MyComboBoxTypUmowy)) {
        if (zdarzenie->type() == QEvent::Wheel && lista->hasFocus() && !lista->view()->isVisible()) {
            // The wheel moves the entry and sends no arrow key.
            lista->KrokKolka(static_cast<QWheelEvent*>(zdarzenie));
            zdarzenie->accept();
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress) {
            return KlawiszListy(lista, static_cast<QKeyEvent*>(zdarzenie));
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (ZmianaFokusuPola(obiekt, zdarzenie,
                         [this](TEditWartosci* pole, bool wejscie) { ZmianaFokusuKwoty(pole, wejscie); })) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (zdarzenie->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(obiekt) != nullptr) {
        return KlawiszPola(static_cast<QWidget*>(obiekt), static_cast<QKeyEvent*>(zdarzenie)->key());
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TKalkulatorForm::PokazOdmowe(const TSprawdzenieUmowy& s) {
    platforma::PokazOstrzezenie(this, Q(s.Komunikat));
    switch (s.Pole) {
    case TPoleUmowy::DataZwrotu:
        Fokus(MyComboBoxDataZwrotu);
        break;
    case TPoleUmowy::Kwota:
        Fokus(EditKwota);
        break;
    case TPoleUmowy::KwotaDoZwrotu:
        Fokus(EditKwotaDoZwrotu);
        break;
    case TPoleUmowy::Oprocentowanie:
        Fokus(EditOprocentowanieZa1Dzien);
        break;
    default:
        break;
    }
}

void TKalkulatorForm::SpeedButtonNowaUmowaClick() {
    if (!ListyAktywne()) {
        return;
    }
    TWpisyKalkulatora w;
    w.Dzis = kontekst.Zegar.Dzisiaj();
    w.DataZwrotu = WybranaDataZwrotu();
    w.Kwota = Odczyt(EditKwota);
    w.RecznaKwota = CheckBoxRecznaKwotaZwrotu->isChecked();
    w.KwotaDoZwrotu = Odczyt(EditKwotaDoZwrotu);
    w.Oprocentowanie = Odczyt(EditOprocentowanieZa1Dzien);
    w.TypUmowy = TypUmowyZListy(MyComboBoxTypUmowy->currentIndex());
    w.ZaawansowaneOprocentowanie = zaawansowane;
    const TWynikKalkulatora wynik = NowaUmowaZKalkulatora(w, warunki);
    if (wynik.Sprawdzenie.Odmowa) {
        PokazOdmowe(wynik.Sprawdzenie);
        return;
    }
    if (!wynik.Przekazanie) {
        return;
    }
    dane.DaneKalkulatora = *wynik.Przekazanie;
    Zakoncz(1);
}

} // namespace kredana
