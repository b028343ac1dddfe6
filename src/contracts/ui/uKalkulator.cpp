/*
 * Implements the contract calculator. The cashier picks a return day and a contract type and types
 * an amount, and the form recomputes the fee, the PCC and the total to return on each change; the
 * total can also be typed by hand. Wczytaj loads the settings, the rates and the cashier's rights,
 * fills the return-day list, and enables the rate, type and total panels by right. Przelicz turns
 * all fields into one calculation and writes the result back, with the przeformatowanie flag
 * muting the signals its own writes cause. The new-contract button checks the figures and, when
 * accepted, stores them in the context's data and closes with 1.
 */
#include "contracts/ui/uKalkulator.h"

#include "contracts/DatyZwrotu.h"
#include "contracts/Kalkulator.h"
#include "contracts/NowaUmowaReguly.h"
#include "contracts/ui/PolaKwotUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/KlawiszeListy.h"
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

} // namespace

TKalkulatorForm::TKalkulatorForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), baza(kontekst.Baza), dane(kontekst.Dane) {
    setObjectName("KalkulatorForm");
    setWindowTitle(QString("Kredana - Wirtualny kalkulator v") + kWersjaProgramu);
    // These starting values remain whenever WczytajUstawienia does not succeed, because Wczytaj
    // then returns before anything else is loaded.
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
    // Each amount or rate field gets the same size and large bold font. The form filters its
    // events for the focus reformatting and the Up, Down and Enter handling.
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
    // All four panels start disabled. Wczytaj enables the rate, type and outer total panel by the
    // cashier's rights but never touches the inner total panel.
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
        // Recomputes only for the cashier's own typing. The field must have the focus, and text
        // written under przeformatowanie is ignored.
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            if (!przeformatowanie && e->hasFocus()) {
                Przelicz();
            }
        });
    }
    for (TMyComboBox* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy}) {
        // The lists start with no choice, so WybranaDataZwrotu gives -1 until Wczytaj selects an
        // item.
        l->setCurrentIndex(-1);
        l->installEventFilter(this);
        // Index changes recompute through ZmianaListy only when the drop-down is closed. A choice
        // made in the open drop-down recomputes on activated instead.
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
    // The field order for Up, Down and Enter. The check box is not in it, so those keys pass over
    // it.
    kolejnosc = platforma::TKolejnoscPol(
        {MyComboBoxDataZwrotu, EditKwota, EditOprocentowanieZa1Dzien, MyComboBoxTypUmowy, EditKwotaDoZwrotu},
        true);

    DodajKlawisz("[F1]", [this] {
        // F1 toggles the manual total only after Wczytaj granted the rate right, and only while
        // that right still holds.
        if (f1Wlaczone && MozeZmienicOprocentowanie()) {
            CheckBoxRecznaKwotaZwrotu->setChecked(!CheckBoxRecznaKwotaZwrotu->isChecked());
            KliknietoReczna();
        }
    });
    DodajKlawisz("[INSERT]", [this] {
        // Insert opens the drop-down of whichever list has the focus.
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
        // WA_ForceDisabled is set only when a widget itself is disabled, not just its parent. A
        // list disabled in this way makes loading, recalculation, the keys and the new-contract
        // button do nothing.
        if (l == nullptr || l->testAttribute(Qt::WA_ForceDisabled)) {
            return false;
        }
    }
    return true;
}

int TKalkulatorForm::WybranaDataZwrotu() const {
    int dzien = -1;
    // Only the first ten characters of the item text are read as the date, so the item may show
    // more after it. No selection or an unreadable date gives -1.
    if (MyComboBoxDataZwrotu->currentIndex() < 0 ||
        !DataZTekstu(MyComboBoxDataZwrotu->currentText().left(10).toStdString(), dzien)) {
        return -1;
    }
    return dzien;
}

bool TKalkulatorForm::MozeZmienicOprocentowanie() const {
    return CzyDozwolone(prawa, kontekst.TrybAdministratora, TPrawoKasjera::ZmianaOprocentowania);
}

TPolaKwotUmowy TKalkulatorForm::PolaKwot() const {
    return {MyComboBoxDataZwrotu,
            EditKwota,
            EditOprocentowanieZa1Dzien,
            PanelOprocentowanieZa1Dzien,
            CheckBoxRecznaKwotaZwrotu,
            EditKwotaDoZwrotu,
            PanelKwotaRazemDoZwrotu2,
            LabelPCC,
            LabelPCCInfo};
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
    // Only 1 counts as success. A failure with a message ends the program; without a message the
    // form simply stays unloaded.
    if (WczytajUstawienia(baza, warunki, komunikat) != 1) {
        if (!komunikat.empty()) {
            Zakonczenie(komunikat);
        }
        return;
    }
    bool autoZaawansowane = false;
    // A failure reading the rates or checking the logged-in cashier ends the program.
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
    // Filling the list and setting the rate and type each fire signals. The flag stops them from
    // recomputing with half-filled fields.
    przeformatowanie = true;
    MyComboBoxDataZwrotu->clear();
    for (const auto& p : lista.Pozycje) {
        MyComboBoxDataZwrotu->addItem(Q(p.Tekst));
    }
    MyComboBoxDataZwrotu->setCurrentIndex(lista.Wybrana);
    // Kept for the End key, which jumps to this item of the date list.
    indeksEnd = lista.IndeksEnd;
    // A negative stored rate leaves the rate field as it was.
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
    // When the settings preselect a one-week, two-week or one-month return day, the focus starts
    // on the amount; otherwise it starts on the date list.
    const bool domyslna = warunki.DataOdbioru == TDataDomyslna::JedenTydzien ||
                          warunki.DataOdbioru == TDataDomyslna::DwaTygodnie ||
                          warunki.DataOdbioru == TDataDomyslna::JedenMiesiac;
    UstawFokus(domyslna ? static_cast<QWidget*>(EditKwota) : MyComboBoxDataZwrotu);
}

void TKalkulatorForm::Przelicz() {
    if (przeformatowanie || !ListyAktywne()) {
        return;
    }
    // The return day can be -1 here, when nothing is selected, and is passed on as it is.
    const TDanePrzeliczenia d =
        DanePrzeliczenia(PolaKwot(), kontekst.Zegar.Dzisiaj(), WybranaDataZwrotu(),
                         TypUmowyZListy(MyComboBoxTypUmowy->currentIndex()), zaawansowane);
    const TWynikPrzeliczenia w = PrzeliczUmowe(d, warunki, dane.ListaOprocentowania);
    // The interest mode reported by the calculation is kept, then fed into the next calculation
    // and into the new contract.
    zaawansowane = w.ZaawansowaneOprocentowanie;
    przeformatowanie = true;
    PokazPrzeliczenie(PolaKwot(), w);
    // A negative fee leaves the fee label empty.
    LabelOplaty->setText(w.Oplata >= 0 ? Q(FormatujKwoteZl(w.Oplata)) : QString());
    przeformatowanie = false;
}

void TKalkulatorForm::KliknietoReczna() {
    const bool zaznaczone = CheckBoxRecznaKwotaZwrotu->isChecked();
    QWidget* f = focusWidget();
    PrzelaczRecznaKwote(PolaKwot(), MozeZmienicOprocentowanie());
    // Turning the manual total on moves the focus to the total. The focus stays put only if it is
    // already in the date, amount, type or total field.
    if (zaznaczone) {
        const bool gdzieIndziej =
            f == MyComboBoxDataZwrotu || f == EditKwota || f == MyComboBoxTypUmowy || f == EditKwotaDoZwrotu;
        if (f == CheckBoxRecznaKwotaZwrotu || !gdzieIndziej) {
            UstawFokus(EditKwotaDoZwrotu);
        }
        // No recompute: the total stays as it was until the cashier types.
        return;
    }
    // Turning it off moves the focus to the rate field, or to the amount when the rate panel is
    // disabled. The focus stays put if it is already in one of these fields or on the check box.
    const bool gdzieIndziej = f == MyComboBoxDataZwrotu || f == EditKwota ||
                              f == EditOprocentowanieZa1Dzien || f == MyComboBoxTypUmowy ||
                              f == CheckBoxRecznaKwotaZwrotu;
    if (!gdzieIndziej) {
        UstawFokus(PanelOprocentowanieZa1Dzien->isEnabled()
                       ? static_cast<QWidget*>(EditOprocentowanieZa1Dzien)
                       : EditKwota);
    }
    Przelicz();
}

void TKalkulatorForm::ZmianaFokusuKwoty(TEditWartosci* pole, bool wejscie) {
    // Reformatting on focus in or out rewrites the field's text, and the flag keeps those writes
    // from triggering a recompute.
    przeformatowanie = true;
    wejscie ? WejscieWartosci(pole, false) : WyjscieWartosci(pole);
    przeformatowanie = false;
}

bool TKalkulatorForm::KlawiszPola(QWidget* pole, int klawisz) {
    const bool wGore = klawisz == Qt::Key_Up;
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    // Only Up, Down and Enter are handled here. Any other key returns false and reaches the field
    // normally.
    if (!wGore && !enter && klawisz != Qt::Key_Down) {
        return false;
    }
    // While the lists are inert, these three keys are consumed and do nothing.
    if (!ListyAktywne()) {
        return true;
    }
    // Enter after the last field in use hands the figures over.
    if (enter && kolejnosc.CzyOstatnie(pole)) {
        SpeedButtonNowaUmowa->click();
    } else {
        UstawFokus(kolejnosc.Nastepne(pole, wGore));
    }
    return true;
}

bool TKalkulatorForm::KlawiszListy(TMyComboBox* lista, const QKeyEvent* k) {
    const int klawisz = k->key();
    // Left and Right are always consumed in both lists, so they never reach the combo box.
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        return true;
    }
    if (!ListyAktywne()) {
        return false;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        // The date list always leads to the amount, which is never last.
        return KlawiszPola(lista, klawisz);
    }
    if (klawisz == Qt::Key_End && lista == MyComboBoxDataZwrotu) {
        // End selects the remembered item only when it is in range and not already chosen. The key
        // is consumed in every case.
        if (indeksEnd >= 0 && indeksEnd < lista->count() && lista->currentIndex() != indeksEnd) {
            lista->setCurrentIndex(indeksEnd);
            Przelicz();
        }
        return true;
    }
    // Other keys either step through the list or move the focus, as KlawiszKrokuListy decides; the
    // setting passed in says whether stepping works without Ctrl.
    return KlawiszKrokuListy(lista, k, warunki.PrzewijanieBezCTRL,
                             [this, lista](bool wGore) { UstawFokus(kolejnosc.Nastepne(lista, wGore)); });
}

void TKalkulatorForm::ZmianaListy(TMyComboBox* lista) {
    // Changes made while the drop-down is open, or while the list has no focus (as in code-driven
    // changes), do not recompute here.
    if (!lista->view()->isVisible() && lista->hasFocus()) {
        Przelicz();
    }
}

bool TKalkulatorForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* lista = qobject_cast<TMyComboBox*>(obiekt);
    if (lista != nullptr && (lista == MyComboBoxDataZwrotu || lista == MyComboBoxTypUmowy)) {
        // KolkoListy gets the first chance to consume the event before key handling.
        if (KolkoListy(lista, zdarzenie)) {
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress) {
            return KlawiszListy(lista, static_cast<QKeyEvent*>(zdarzenie));
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    // Focus changes of amount fields are reformatted and then still passed on to the base form.
    if (ZmianaFokusuPola(obiekt, zdarzenie,
                         [this](TEditWartosci* pole, bool wejscie) { ZmianaFokusuKwoty(pole, wejscie); })) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    // Key presses in the remaining line edits are handed to KlawiszPola, whose result decides
    // whether the key is consumed.
    if (zdarzenie->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(obiekt) != nullptr) {
        return KlawiszPola(static_cast<QWidget*>(obiekt), static_cast<QKeyEvent*>(zdarzenie)->key());
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TKalkulatorForm::SpeedButtonNowaUmowaClick() {
    if (!ListyAktywne()) {
        return;
    }
    // Gathers the figures exactly as the fields and lists show them now, including an unselected
    // return day as -1.
    TWpisyKalkulatora w;
    w.Dzis = kontekst.Zegar.Dzisiaj();
    w.DataZwrotu = WybranaDataZwrotu();
    w.Kwota = OdczytWartosci(EditKwota);
    w.RecznaKwota = CheckBoxRecznaKwotaZwrotu->isChecked();
    w.KwotaDoZwrotu = OdczytWartosci(EditKwotaDoZwrotu);
    w.Oprocentowanie = OdczytWartosci(EditOprocentowanieZa1Dzien);
    w.TypUmowy = TypUmowyZListy(MyComboBoxTypUmowy->currentIndex());
    w.ZaawansowaneOprocentowanie = zaawansowane;
    const TWynikKalkulatora wynik = NowaUmowaZKalkulatora(w, warunki);
    // A refusal is shown against the fields and keeps the form open. A result with no refusal and
    // nothing to hand over also keeps it open, silently.
    if (wynik.Sprawdzenie.Odmowa) {
        PokazOdmowe(this, PolaKwot(), wynik.Sprawdzenie);
        return;
    }
    if (!wynik.Przekazanie) {
        return;
    }
    // The accepted figures are copied into the context's data, which is where the opener finds
    // them after the form closes with 1.
    dane.DaneKalkulatora = *wynik.Przekazanie;
    Zakoncz(1);
}

} // namespace kredana
