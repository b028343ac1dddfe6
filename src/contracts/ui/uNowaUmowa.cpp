/*
 * Drives the window in which a cashier grants a new loan contract to one client, optionally
 * starting from a similar contract, the calculator's hand-over or an attached payment (Splata).
 * Wczytaj loads settings, rates, the next number and the cashier's rights, fills the read-only
 * client grid, and sets the amounts, lists and fields from PoczatekNowejUmowy. Only when it
 * finishes is wczytano set; from then on, each edit of the amount, rate, manual total, return date
 * or type runs Przelicz, which prices the contract through PrzeliczUmowe and writes the PCC, total
 * and fees back. wczytano is also cleared around every place where the window writes into its own
 * fields, so those writes cause no recompute. DaneUmowy collects the window into one TNowaUmowa
 * used by both the preview and Zapisz, which checks the day, the entries and the cash balance
 * before ZapiszNowaUmowe writes it.
 */
#include "contracts/ui/uNowaUmowa.h"
#include "core/KomunikatyBazy.h"

#include "contracts/NowaUmowaOkno.h"
#include "contracts/OpisPrzedmiotu.h"
#include "contracts/PodgladNowejUmowy.h"
#include "contracts/WczytanieNowejUmowy.h"
#include "contracts/ZapisUmowy.h"
#include "contracts/ui/PolaKwotUmowy.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uOpisPrzedmiotow.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/NumeracjaUmow.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ZapiszBlad.h"
#include "core/ui/BilansOkna.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/Pomocnicze.h"
#include "core/ui/WygladPol.h"
#include "platform/CaleWiersze.h"
#include "platform/Komunikaty.h"
#include "platform/SkracanieTekstu.h"
#include "platform/Zakonczenie.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <random>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

std::string S(const QString& t) {
    return t.toStdString();
}

// Rows 1 and 10 stay blank as separators. So kNazwisko = 2 runs to kInny = 9, and the two fee rows
// are 11 and 12, matching the 13 headers in Utworz.
enum WierszSiatki {
    kNumer = 0,
    kNazwisko = 2,
    kImie,
    kUlica,
    kMiasto,
    kDowod,
    kPESEL,
    kNIP,
    kInny,
    kMinimalna = 11,
    kOplaty = 12
};

} // namespace

TNowaUmowaForm::TNowaUmowaForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst), baza(kontekst.Baza), dane(kontekst.Dane),
      dyrektywy(kontekst.Dyrektywy) {
    // The generator sits behind a shared pointer captured by value, so every copy of Losuj draws
    // from one state. For zakres 6 the draw is 0 to 5; zero or below gives 0 without touching the
    // generator.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    Losuj = [generator](int zakres) {
        return zakres <= 0 ? 0 : std::uniform_int_distribution<int>(0, zakres - 1)(*generator);
    };
    setObjectName("NowaUmowaForm");
    setWindowTitle(QString("Kredana - Nowa umowa v") + kWersjaProgramu);
    // G, the grant day, stays -1 until Wczytaj sets it to today.
    G = -1;
    warunki.MinimalnaOplata = 0;
    warunki.OprocentowanieZa1DzienPoTerminie = -1;
    warunki.StalaOplataProcent = -1;
    warunki.StalaOplataKwota = -1;
    warunki.MinimalnaIloscDni = -1;
    warunki.IloscDniWDatach = 61;
    Utworz();
}

TNowaUmowaForm::~TNowaUmowaForm() = default;

void TNowaUmowaForm::Utworz() {
    setFixedSize(816, 600);
    GroupBoxNowaUmowa = new QGroupBox("  Nowa umowa  ", this);
    GroupBoxNowaUmowa->setObjectName("GroupBoxNowaUmowa");
    GroupBoxNowaUmowa->setGeometry(4, 4, 808, 592);
    QWidget* gb = GroupBoxNowaUmowa;
    auto etykieta = [gb](const QString& tekst, int x, int y, int w = 150, bool prawa = true) {
        auto* l = new QLabel(tekst, gb);
        l->setGeometry(x, y, w, 24);
        if (prawa) {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        return l;
    };
    auto pole = [this](auto* e, const char* nazwa, int x, int y, int w, int h = 24) {
        e->setObjectName(nazwa);
        e->setGeometry(x, y, w, h);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
        return e;
    };
    // 13 rows of 20 pixels plus 4 for the frame give the height; the columns of 138 and 163 pixels
    // fit the 305-wide table.
    DrawGridUmowa = new QTableWidget(13, 2, gb);
    DrawGridUmowa->setObjectName("DrawGridUmowa");
    DrawGridUmowa->setGeometry(8, 20, 305, 13 * 20 + 4);
    DrawGridUmowa->horizontalHeader()->hide();
    DrawGridUmowa->verticalHeader()->hide();
    platforma::TrzymajCaleWiersze(DrawGridUmowa);
    DrawGridUmowa->setTextElideMode(Qt::ElideNone);
    DrawGridUmowa->setColumnWidth(0, 138);
    DrawGridUmowa->setColumnWidth(1, 163);
    for (int r = 0; r < 13; ++r) {
        DrawGridUmowa->setRowHeight(r, 20);
    }
    DrawGridUmowa->setEnabled(false);
    {
        // Disabled only against the cashier's keys: the texts stay readable.
        QPalette p = DrawGridUmowa->palette();
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Active, QPalette::Base));
        DrawGridUmowa->setPalette(p);
    }
    const char* naglowki[13] = {
        "Numer",         "", "Nazwisko",         "Imię",  "Ulica", "Miasto", "Nr dowodu", "PESEL", "NIP",
        "Inny dokument", "", "Minimalna opłata", "Opłaty"};
    // Column 0 holds the headers, bold for number, surname and fees. Column 1 starts empty through
    // UstawKomorke, so siatka holds every row from the start.
    for (int r = 0; r < 13; ++r) {
        auto* k = new QTableWidgetItem(QString::fromUtf8(naglowki[r]));
        if (r == kNumer || r == kNazwisko || r == kOplaty) {
            QFont f = k->font();
            f.setBold(true);
            k->setFont(f);
        }
        DrawGridUmowa->setItem(r, 0, k);
        UstawKomorke(r, QString());
    }

    etykieta("Data zwrotu:", 356, 18);
    etykieta("KWOTA UMOWY:", 356, 52);
    EditKwota = pole(new TEditKwoty(gb), "EditKwota", 512, 52, 281, 26);
    PanelOprocentowanieZa1Dzien = new QWidget(gb);
    PanelOprocentowanieZa1Dzien->setObjectName("PanelOprocentowanieZa1Dzien");
    PanelOprocentowanieZa1Dzien->setGeometry(320, 84, 480, 60);
    etykieta(QString::fromUtf8("Oprocentowanie za 1 dzień:"), 0, 2, 186)
        ->setParent(PanelOprocentowanieZa1Dzien);
    EditOprocentowanieZa1Dzien =
        pole(new TEditOprocentowania(PanelOprocentowanieZa1Dzien), "EditOprocentowanieZa1Dzien", 192, 2, 281);
    auto* powod = new QLabel(QString::fromUtf8("Powód zmiany oproc.:"), PanelOprocentowanieZa1Dzien);
    powod->setGeometry(0, 32, 186, 24);
    powod->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    EditPowodZmianyOprocentowania = pole(new TEditTekstuCP1250(PanelOprocentowanieZa1Dzien),
                                         "EditPowodZmianyOprocentowania", 192, 32, 281);
    // The rate, type and total panels start disabled; Wczytaj enables them according to the
    // cashier's rights.
    PanelOprocentowanieZa1Dzien->setEnabled(false);
    etykieta("Typ umowy:", 356, 150);
    PanelTypUmowy = new QWidget(gb);
    PanelTypUmowy->setObjectName("PanelTypUmowy");
    PanelTypUmowy->setGeometry(512, 150, 281, 24);
    PanelTypUmowy->setEnabled(false);
    PanelKwotaRazemDoZwrotu = new QWidget(gb);
    PanelKwotaRazemDoZwrotu->setObjectName("PanelKwotaRazemDoZwrotu");
    PanelKwotaRazemDoZwrotu->setGeometry(320, 180, 480, 60);
    CheckBoxRecznaKwotaZwrotu =
        new QCheckBox(QString::fromUtf8("[F1] Kwota zwrotu wpisana ręcznie"), PanelKwotaRazemDoZwrotu);
    CheckBoxRecznaKwotaZwrotu->setObjectName("CheckBoxRecznaKwotaZwrotu");
    CheckBoxRecznaKwotaZwrotu->setGeometry(192, 0, 281, 24);
    auto* zwrot = new QLabel("KWOTA ZWROTU:", PanelKwotaRazemDoZwrotu);
    zwrot->setGeometry(0, 30, 186, 24);
    zwrot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanelKwotaRazemDoZwrotu2 = new QWidget(PanelKwotaRazemDoZwrotu);
    PanelKwotaRazemDoZwrotu2->setObjectName("PanelKwotaRazemDoZwrotu2");
    PanelKwotaRazemDoZwrotu2->setGeometry(192, 28, 281, 28);
    EditKwotaDoZwrotu = pole(new TEditKwoty(PanelKwotaRazemDoZwrotu2), "EditKwotaDoZwrotu", 0, 0, 281, 26);
    PanelKwotaRazemDoZwrotu2->setEnabled(false);
    PanelKwotaRazemDoZwrotu->setEnabled(false);
    LabelPCCTytul = etykieta("PCC:", 356, 250);
    LabelPCC = etykieta("0,00 zł", 512, 250, 120, false);
    LabelPCC->setObjectName("LabelPCC");
    etykieta("Rodzaj przedmiotu:", 356, 284);
    etykieta("MASA:", 356, 316);
    EditMasa = pole(new TEditMasy(gb), "EditMasa", 512, 316, 281);
    etykieta(QString::fromUtf8("Upoważniony:"), 8, 348, 100);
    EditUpowazniony = pole(new TEditTekstuCP1250(gb, 255), "EditUpowazniony", 112, 348, 681);
    CheckBoxKomentarz = new QCheckBox("Komentarz:", gb);
    CheckBoxKomentarz->setObjectName("CheckBoxKomentarz");
    CheckBoxKomentarz->setGeometry(12, 380, 96, 24);
    EditKomentarzOpis = pole(new TEditTekstuCP1250(gb, 127), "EditKomentarzOpis", 112, 380, 681);
    EditKomentarzOpis->setEnabled(false);
    KolorPola(EditKomentarzOpis, false, true);
    etykieta("PRZEDMIOTY:", 8, 412, 100);
    UtworzLinieOpisu(gb, 112, 412, 540, EditOpis, LabelOpis);
    UtworzListy();
    // The lists placed themselves when created; the rest of the Tab chain
    // follows the fields as the cashier fills them in.
    UstawKolejnoscTab({{EditKwota, 2},
                       {PanelOprocentowanieZa1Dzien, 3},
                       {PanelTypUmowy, 4},
                       {PanelKwotaRazemDoZwrotu, 5},
                       {EditMasa, 7},
                       {EditUpowazniony, 8},
                       {CheckBoxKomentarz, 9},
                       {EditKomentarzOpis, 10},
                       {EditOpis[0], 11},
                       {EditOpis[1], 12},
                       {EditOpis[2], 13},
                       {EditOpis[3], 14}});
    // kolejnosc is the Up, Down and Enter order, separate from the Tab chain. It names the rate,
    // its reason and the manual total directly, where the Tab chain names their panels.
    kolejnosc = platforma::TKolejnoscPol(
        {MyComboBoxDataZwrotu, EditKwota, EditOprocentowanieZa1Dzien, EditPowodZmianyOprocentowania,
         MyComboBoxTypUmowy, EditKwotaDoZwrotu, MyComboBoxRodzajPrzedmiotu, EditMasa, EditUpowazniony,
         EditKomentarzOpis, EditOpis[0], EditOpis[1], EditOpis[2], EditOpis[3]},
        true);
    // The description editor gets the four lines, their labels, the mass field and a way to read
    // the chosen item kind. Its two callbacks give the field before the first line and, only while
    // the lists are active, the field after the last.
    Edytor = new TEdytorOpisu(
        this, std::to_array(EditOpis), std::to_array(LabelOpis), EditMasa,
        [this] { return RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex()); }, false);
    Edytor->PrzedPierwsza = [this] { return kolejnosc.Nastepne(EditOpis[0], true); };
    Edytor->ZaOstatnia = [this] { return ListyAktywne() ? kolejnosc.Nastepne(EditOpis[3]) : nullptr; };

    auto przycisk = [gb](const QString& tekst, const char* nazwa, int x) {
        auto* p = new QPushButton(tekst, gb);
        p->setObjectName(nazwa);
        p->setGeometry(x, 548, 195, 36);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonZapiszDrukuj =
        przycisk(QString::fromUtf8("[F3] Zapis i wydruk umowy"), "SpeedButtonZapiszDrukuj", 8);
    SpeedButtonZapisz = przycisk("[F2] Zapis umowy", "SpeedButtonZapisz", 207);
    SpeedButtonPodglad = przycisk(QString::fromUtf8("[F9] Podgląd umowy"), "SpeedButtonPodglad", 406);
    SpeedButtonZamknij = przycisk("[ESC] Zamknij", "SpeedButtonZamknij", 605);
    Pogrubienie(SpeedButtonZapiszDrukuj, true);
    // A successful save marks the contract saved and closes with 1; a failed one leaves the window
    // open.
    connect(SpeedButtonZapiszDrukuj, &QPushButton::clicked, this, [this] {
        if (Zapisz(true)) {
            UmowaZapisana = true;
            Zakoncz(1);
        }
    });
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] {
        if (Zapisz(false)) {
            UmowaZapisana = true;
            Zakoncz(1);
        }
    });
    connect(SpeedButtonPodglad, &QPushButton::clicked, this, [this] { SpeedButtonPodgladUmowyClick(); });
    // ESC or this button closes with 1 if a contract was already saved, else 0.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(UmowaZapisana ? 1 : 0); });
    connect(CheckBoxRecznaKwotaZwrotu, &QCheckBox::clicked, this, [this] { KliknietoReczna(); });
    connect(CheckBoxKomentarz, &QCheckBox::clicked, this, [this] { KliknietoKomentarz(); });
    // Only the cashier's typing recomputes: textEdited is not emitted for text set by code, and
    // the focus test skips a field that is not current.
    for (QLineEdit* e :
         std::initializer_list<QLineEdit*>{EditKwota, EditOprocentowanieZa1Dzien, EditKwotaDoZwrotu}) {
        connect(e, &QLineEdit::textEdited, this, [this, e] {
            if (e->hasFocus()) {
                Przelicz();
            }
        });
    }
    // setChecked emits no clicked signal, so KliknietoReczna is called by hand. The toggle needs
    // the F1 switch from Wczytaj, an enabled window and the rate-change right.
    DodajKlawisz("[F1]", [this] {
        if (f1Wlaczone && GroupBoxNowaUmowa->isEnabled() && MozeZmienicOprocentowanie()) {
            CheckBoxRecznaKwotaZwrotu->setChecked(!CheckBoxRecznaKwotaZwrotu->isChecked());
            KliknietoReczna();
        }
    });
    DodajKlawisz("[CTRL + D]", [this] { ZmienDateUdzielenia(); });
    // INSERT drops down whichever of the three lists has the focus.
    DodajKlawisz("[INSERT]", [this] {
        for (TMyComboBox* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy, MyComboBoxRodzajPrzedmiotu}) {
            if (l->hasFocus()) {
                l->showPopup();
            }
        }
    });
}

void TNowaUmowaForm::UtworzListy() {
    MyComboBoxDataZwrotu =
        new TMyComboBox(GroupBoxNowaUmowa, "MyComboBoxDataZwrotu", 14, true, 22, 28, 512, 16, 281, 1);
    QFont f = MyComboBoxDataZwrotu->font();
    f.setFamily("Courier New");
    MyComboBoxDataZwrotu->setFont(f);
    MyComboBoxTypUmowy = new TMyComboBox(PanelTypUmowy, "MyComboBoxTypUmowy", 10, true, 18, 24, 0, 0, 281, 0);
    MyComboBoxTypUmowy->addItems({"Kupno-Odkup", "Przechowanie"});
    MyComboBoxRodzajPrzedmiotu =
        new TMyComboBox(GroupBoxNowaUmowa, "MyComboBoxRodzajPrzedmiotu", 10, true, 18, 24, 512, 284, 281, 6);
    for (int i = 0; i < static_cast<int>(TRodzajPrzedmiotu::Nieznany); ++i) {
        MyComboBoxRodzajPrzedmiotu->addItem(Q(RodzajPrzedmiotuNazwa(static_cast<TRodzajPrzedmiotu>(i))));
    }
    // The lists start with nothing selected. This is done before the signals are connected, so the
    // clearing triggers nothing; Wczytaj picks the entries later.
    for (TMyComboBox* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy, MyComboBoxRodzajPrzedmiotu}) {
        l->setCurrentIndex(-1);
        l->installEventFilter(this);
        // Key-driven changes count through ZmianaListy; activated covers a choice made in the
        // drop-down.
        connect(l, &QComboBox::currentIndexChanged, this, [this, l] { ZmianaListy(l); });
        connect(l, &QComboBox::activated, this, [this, l] {
            // Close-up of the drop-down: the change takes effect now.
            if (l == MyComboBoxRodzajPrzedmiotu) {
                Edytor->ZmianaRodzaju(RodzajPrzedmiotuZListy(l->currentIndex()));
            } else {
                Przelicz();
            }
        });
    }
}

bool TNowaUmowaForm::ListyAktywne() const {
    // The lists' own switch, whatever their panels say: the type list sits
    // on a panel that the rights may disable.
    for (const QWidget* l : {MyComboBoxDataZwrotu, MyComboBoxTypUmowy, MyComboBoxRodzajPrzedmiotu}) {
        // WA_ForceDisabled is set only by setEnabled(false) on the list itself, not by a disabled
        // parent.
        if (l == nullptr || l->testAttribute(Qt::WA_ForceDisabled)) {
            return false;
        }
    }
    return true;
}

// Every write to column 1 goes through here, so siatka mirrors the grid. The item is replaced each
// time and styled by row: the number centred, the two fee rows right-aligned.
void TNowaUmowaForm::UstawKomorke(int wiersz, const QString& tekst) {
    siatka[wiersz] = tekst;
    auto* k = new QTableWidgetItem(tekst);
    if (wiersz == kNumer || wiersz == kNazwisko || wiersz == kOplaty) {
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    }
    if (wiersz == kNumer) {
        k->setTextAlignment(Qt::AlignCenter);
    } else if (wiersz == kMinimalna || wiersz == kOplaty) {
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    DrawGridUmowa->setItem(wiersz, 1, k);
}

// Each fatal error in this window ends the program with code 1, after showing the message if there
// is one.
void TNowaUmowaForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

bool TNowaUmowaForm::PelneUprawnienia() const {
    return kredana::PelneUprawnienia(prawa, kontekst.TrybAdministratora);
}

bool TNowaUmowaForm::MozeZmienicOprocentowanie() const {
    return CzyDozwolone(prawa, kontekst.TrybAdministratora, TPrawoKasjera::ZmianaOprocentowania);
}

// For numer 15 the cell reads "15 / " followed by rok.
void TNowaUmowaForm::Numeruj() {
    UstawKomorke(kNumer, QString::number(numer) + " / " + QString::number(rok));
}

// Reads the day from the first 10 characters of the chosen entry. Returns -1 when nothing is
// chosen or those characters are not a date.
int TNowaUmowaForm::WybranaDataZwrotu() const {
    int dzien = -1;
    if (MyComboBoxDataZwrotu->currentIndex() < 0 ||
        !DataZTekstu(S(MyComboBoxDataZwrotu->currentText().left(10)), dzien)) {
        return -1;
    }
    return dzien;
}

void TNowaUmowaForm::BudujDatyZwrotu(bool przyWczytaniu) {
    ustawieniaDat.IloscDniWDatach = warunki.IloscDniWDatach;
    ustawieniaDat.PokazujNiedzieleWDatach = warunki.PokazujNiedzieleWDatach;
    ustawieniaDat.Bez1Dnia = warunki.Bez1Dnia;
    ustawieniaDat.DataOdbioru = warunki.DataOdbioru;
    // The calculator's return date is offered only on the first build, while its hand-over is
    // active and no similar contract is the source. Later rebuilds, after CTRL+D or a day change,
    // pass -1.
    const bool przekazana = przyWczytaniu && dane.DaneKalkulatora.Aktywne && ID_PodobnejUmowy == 0;
    const TListaDatZwrotu lista =
        ListaDatZwrotu(G, ustawieniaDat, przekazana ? dane.DaneKalkulatora.DataZwrotu : -1);
    // wczytano is cleared while the list is emptied and refilled, so the index changes cause no
    // recompute; afterwards it is restored to its previous value.
    const bool stan = wczytano;
    wczytano = false;
    MyComboBoxDataZwrotu->clear();
    for (const auto& p : lista.Pozycje) {
        MyComboBoxDataZwrotu->addItem(Q(p.Tekst));
    }
    MyComboBoxDataZwrotu->setCurrentIndex(lista.Wybrana);
    // indeksEnd is the entry the End key jumps to in KlawiszListy.
    indeksEnd = lista.IndeksEnd;
    wczytano = stan;
}

void TNowaUmowaForm::Wczytaj() {
    // Nothing loads while the lists are off or the database cannot be reached.
    if (!ListyAktywne() || !baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // A result other than 1 ends the program only when it comes with a message; without one, the
    // window just stays unfilled.
    if (WczytajUstawienia(baza, warunki, komunikat) != 1) {
        if (!komunikat.empty()) {
            Zakonczenie(komunikat);
        }
        return;
    }
    if (!WczytajOprocentowanieProcent(baza, dane, zaawansowane, autoZaawansowane, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    // Automatic advanced pricing is kept only together with advanced pricing.
    if (!zaawansowane) {
        autoZaawansowane = false;
    }
    const int T = kontekst.Zegar.Dzisiaj();
    G = T;
    // -1 is fatal; -2 stops the load quietly.
    const int nr = PobierzNumerRok(baza, -1, T, numer, rok, komunikat);
    if (nr == -1) {
        Zakonczenie(komunikat);
        return;
    }
    if (nr == -2) {
        return;
    }
    if (!SprawdzKasjera(baza, kontekst.UstawieniaLokalne.ZalogowanyKasjer, prawa, komunikat)) {
        Zakonczenie(komunikat);
        return;
    }
    Numeruj();

    TTerminyNowejUmowy terminy;
    terminy.Oprocentowanie = warunki.OprocentowanieZa1Dzien;
    terminy.ZaawansowaneOprocentowanie = zaawansowane;
    terminy.AutoZaawansowaneOprocentowanie = autoZaawansowane;
    TDaneNowejUmowy odczyt;
    const int wynikOdczytu = WczytajDaneNowejUmowy(baza, ID_Klienta, ID_PodobnejUmowy, odczyt, komunikat);
    if (wynikOdczytu == -1) {
        Zakonczenie(komunikat);
        return;
    }
    // Result 2 means the client cannot be used. The warning is shown and the window closes from
    // the event loop once Wczytaj has returned.
    if (wynikOdczytu == 2) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(kKomunikatBrakKlienta));
        QTimer::singleShot(0, this, [this] { Zakoncz(0); });
        return;
    }
    const TKlient& klient = odczyt.Klient;
    // Each client text loses its last characters until it fits the value
    // column less 8 pixels, the surname measured in the bold it is drawn in.
    const auto klienta = [this](int wiersz, const QString& tekst) {
        QFont czcionka = DrawGridUmowa->font();
        czcionka.setBold(wiersz == kNazwisko);
        UstawKomorke(wiersz, platforma::SkrocDoSzerokosci(tekst, QFontMetrics(czcionka),
                                                          DrawGridUmowa->columnWidth(1) - 8));
    };
    klienta(kNazwisko, Q(klient.Nazwisko));
    klienta(kImie, Q(klient.Imie));
    klienta(kUlica, Q(klient.Ulica));
    klienta(kMiasto, Q(klient.Miasto));
    klienta(kInny, Q(klient.InnyDokument));
    // The three document numbers are shown only when their companion field is positive.
    klienta(kDowod, klient.NrDowodu2 > 0 ? Q(klient.NrDowodu) : QString());
    klienta(kPESEL, klient.PESEL2 > 0 ? Q(klient.PESEL) : QString());
    klienta(kNIP, klient.NIP2 > 0 ? Q(klient.NIP) : QString());
    const std::string upowazniony = klient.Upowazniony;
    const TKwota stawkaKlienta = klient.OprocentowanieZa1Dzien;
    TPodobnaUmowa& podobna = odczyt.Podobna;
    const bool jestPodobna = odczyt.JestPodobna;

    bool zPodobnej = false;
    // With a similar contract, the terms come from it when it was read and TerminyZPodobnejUmowy
    // accepts it. Without one, the client's rate and the calculator's hand-over set the rate.
    if (ID_PodobnejUmowy > 0) {
        zPodobnej =
            jestPodobna && TerminyZPodobnejUmowy(terminy, warunki, podobna, NowaKwotaUmowy, stawkaKlienta);
    } else {
        StawkaBezPodobnejUmowy(terminy, stawkaKlienta, dane.DaneKalkulatora);
    }
    // The terms may switch advanced pricing on or off; the window adopts them before the dates are
    // built.
    zaawansowane = terminy.ZaawansowaneOprocentowanie;
    autoZaawansowane = terminy.AutoZaawansowaneOprocentowanie;
    BudujDatyZwrotu(true);

    TWejscieNowejUmowy wejscie;
    wejscie.Terminy = terminy;
    wejscie.ZPodobnej = zPodobnej;
    wejscie.BezPodobnej = ID_PodobnejUmowy == 0;
    wejscie.Podobna = podobna;
    wejscie.UpowaznionyKlienta = upowazniony;
    wejscie.Kalkulator = dane.DaneKalkulatora;
    const TPoczatekNowejUmowy start = PoczatekNowejUmowy(wejscie, warunki);
    // Each starting value is applied only when it is not negative, so -1 leaves its field empty.
    if (start.Kwota >= 0) {
        EditKwota->UstawWartosc(start.Kwota);
    }
    // The rights, the administrator mode, an attached payment and the date-change variant decide
    // which panels open. f1Wlaczone and ctrlDWlaczone keep the switches for F1 and CTRL+D.
    const TOpcjeNowejUmowy opcje = OpcjeNowejUmowy(prawa, kontekst.TrybAdministratora, Splata != nullptr,
                                                   dyrektywy.WariantZmianaDatyUmowy);
    PanelOprocentowanieZa1Dzien->setEnabled(opcje.Oprocentowanie);
    PanelKwotaRazemDoZwrotu->setEnabled(opcje.Oprocentowanie);
    f1Wlaczone = opcje.Oprocentowanie;
    PanelTypUmowy->setEnabled(opcje.TypUmowy);
    ctrlDWlaczone = opcje.ZmianaDaty;
    if (start.Oprocentowanie >= 0) {
        EditOprocentowanieZa1Dzien->UstawWartosc(start.Oprocentowanie);
    }
    MyComboBoxTypUmowy->setCurrentIndex(TypUmowyNaListe(start.TypUmowy));
    // A manual total ticks the box and runs KliknietoReczna; its recompute does nothing yet
    // because wczytano is still false.
    if (start.KwotaZwrotuReczna >= 0) {
        EditKwotaDoZwrotu->UstawWartosc(start.KwotaZwrotuReczna);
        CheckBoxRecznaKwotaZwrotu->setChecked(true);
        KliknietoReczna();
    }
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(RodzajPrzedmiotuNaListe(start.RodzajPrzedmiotu));
    if (start.Masa >= 0) {
        EditMasa->UstawWartosc(start.Masa);
    }
    EditUpowazniony->setText(Q(start.Upowazniony));
    CheckBoxKomentarz->setChecked(start.Komentarz);
    // Called by hand because setChecked emits no clicked signal; it enables the comment field
    // before its text is set.
    KliknietoKomentarz();
    if (start.Komentarz && EditKomentarzOpis->isEnabled()) {
        EditKomentarzOpis->setText(Q(start.KomentarzOpis));
    }
    // A full description wins over a prefix, which only fills the first line.
    if (start.Opis) {
        Edytor->UstawLinie(*start.Opis);
    } else if (start.PrefiksOpisu) {
        EditOpis[0]->setText(Q(*start.PrefiksOpisu));
    }
    Edytor->UstawPodpisUzywanego(start.RodzajPrzedmiotu);

    switch (start.Fokus) {
    case TFokusNowejUmowy::DataZwrotu:
        UstawFokus(MyComboBoxDataZwrotu);
        break;
    case TFokusNowejUmowy::Kwota:
        UstawFokus(EditKwota);
        break;
    case TFokusNowejUmowy::RodzajPrzedmiotu:
        UstawFokus(MyComboBoxRodzajPrzedmiotu);
        break;
    case TFokusNowejUmowy::Brak:
        break;
    }
    UstawKomorke(kMinimalna, Q(FormatujKwoteZl(warunki.MinimalnaOplata)));
    // wczytano becomes true only now, so the Przelicz below is the first to price the contract.
    wczytano = true;
    Przelicz();
}

TPolaKwotUmowy TNowaUmowaForm::PolaKwot() const {
    // The widgets the shared pricing helpers read and write, in the order TPolaKwotUmowy takes
    // them.
    return {MyComboBoxDataZwrotu,
            EditKwota,
            EditOprocentowanieZa1Dzien,
            PanelOprocentowanieZa1Dzien,
            CheckBoxRecznaKwotaZwrotu,
            EditKwotaDoZwrotu,
            PanelKwotaRazemDoZwrotu2,
            LabelPCC,
            LabelPCCTytul};
}

void TNowaUmowaForm::Przelicz() {
    if (!wczytano) {
        return;
    }
    const TDanePrzeliczenia d = DanePrzeliczenia(
        PolaKwot(), G, WybranaDataZwrotu(), TypUmowyZListy(MyComboBoxTypUmowy->currentIndex()), zaawansowane);
    const TWynikPrzeliczenia w = PrzeliczUmowe(d, warunki, dane.ListaOprocentowania);
    // The pricing may switch advanced pricing off, and zaawansowane keeps the result for the next
    // pass. wczytano is cleared while results are written back, so the fields' own signals start
    // no second pass.
    zaawansowane = w.ZaawansowaneOprocentowanie;
    wczytano = false;
    PokazPrzeliczenie(PolaKwot(), w);
    // A negative fee leaves the fee row blank.
    UstawKomorke(kOplaty, w.Oplata >= 0 ? Q(FormatujKwoteZl(w.Oplata)) : QString());
    wczytano = true;
}

void TNowaUmowaForm::KliknietoReczna() {
    const bool zaznaczone = CheckBoxRecznaKwotaZwrotu->isChecked();
    // The fields are switched for a manual total, given whether the rate may be changed.
    PrzelaczRecznaKwote(PolaKwot(), MozeZmienicOprocentowanie());
    if (zaznaczone) {
        QWidget* f = focusWidget();
        const bool gdzieIndziej = f == MyComboBoxDataZwrotu || f == EditKwota || f == MyComboBoxTypUmowy ||
                                  f == EditKwotaDoZwrotu || f == MyComboBoxRodzajPrzedmiotu ||
                                  f == EditMasa || f == EditUpowazniony || f == EditKomentarzOpis ||
                                  f == EditOpis[0] || f == EditOpis[1] || f == EditOpis[2] ||
                                  f == EditOpis[3];
        // On tick, focus moves to the manual total when it was on the check box, on the rate or
        // its reason, or on no listed field.
        if (f == CheckBoxRecznaKwotaZwrotu || !gdzieIndziej) {
            UstawFokus(EditKwotaDoZwrotu);
        }
    } else {
        QWidget* f = focusWidget();
        const bool gdzieIndziej = f == MyComboBoxDataZwrotu || f == EditKwota ||
                                  f == EditOprocentowanieZa1Dzien || f == EditPowodZmianyOprocentowania ||
                                  f == MyComboBoxTypUmowy || f == CheckBoxRecznaKwotaZwrotu ||
                                  f == MyComboBoxRodzajPrzedmiotu || f == EditMasa || f == EditUpowazniony ||
                                  f == EditKomentarzOpis || f == EditOpis[0] || f == EditOpis[1] ||
                                  f == EditOpis[2] || f == EditOpis[3];
        // On untick, focus moves to the rate, or to the amount when the rate panel is off, when it
        // was on the manual total or on no listed field. The figures are then priced again.
        if (!gdzieIndziej) {
            if (PanelOprocentowanieZa1Dzien->isEnabled()) {
                UstawFokus(EditOprocentowanieZa1Dzien);
            } else {
                UstawFokus(EditKwota);
            }
        }
        Przelicz();
    }
}

void TNowaUmowaForm::KliknietoKomentarz() {
    const bool zaznaczone = CheckBoxKomentarz->isChecked();
    Pogrubienie(CheckBoxKomentarz, zaznaczone);
    EditKomentarzOpis->setEnabled(zaznaczone);
    KolorPola(EditKomentarzOpis, false, !zaznaczone);
    if (zaznaczone) {
        if (CheckBoxKomentarz->hasFocus()) {
            EditKomentarzOpis->setFocus();
        }
    } else {
        // Unticking clears the comment so no hidden text is saved; ticking moves focus into the
        // field only when the box had it.
        EditKomentarzOpis->clear();
    }
}

void TNowaUmowaForm::WejscieKwoty(TEditWartosci* pole) {
    // wczytano is suspended while the field rewrites its own text on entry, so the reformatting
    // does not recompute. The mass field also tells the description editor.
    const bool stan = wczytano;
    wczytano = false;
    WejscieWartosci(pole, pole == EditMasa);
    if (pole == EditMasa) {
        Edytor->FokusMasy(true);
    }
    wczytano = stan;
}

void TNowaUmowaForm::WyjscieKwoty(TEditWartosci* pole) {
    // The same suspension applies on leaving the field, where the text is rewritten again.
    const bool stan = wczytano;
    wczytano = false;
    WyjscieWartosci(pole);
    if (pole == EditMasa) {
        Edytor->FokusMasy(false);
    }
    wczytano = stan;
}

bool TNowaUmowaForm::KlawiszPola(QWidget* pole, QKeyEvent* k) {
    // Up moves back; Down, Return and Enter move forward; other keys go on to the field.
    const bool wGore = k->key() == Qt::Key_Up;
    const bool wDol = k->key() == Qt::Key_Down || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (!wGore && !wDol) {
        return false;
    }
    // The fields that border on a list stay put while the lists are switched off.
    const bool przyLiscie = pole == EditKwota || pole == EditPowodZmianyOprocentowania ||
                            pole == EditKwotaDoZwrotu || pole == EditMasa;
    // A field next to a list stays put while the lists are off, but the key is still consumed.
    if (!przyLiscie || ListyAktywne()) {
        UstawFokus(kolejnosc.Nastepne(pole, wGore));
    }
    return true;
}

void TNowaUmowaForm::PrzejdzZListy(TMyComboBox* lista, bool wGore) {
    UstawFokus(kolejnosc.Nastepne(lista, wGore));
}

bool TNowaUmowaForm::KlawiszListy(TMyComboBox* lista, QKeyEvent* k) {
    const int klawisz = k->key();
    // Left and Right never change a list. While the lists are off, other keys take the normal
    // path.
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        return true;
    }
    if (!ListyAktywne()) {
        return false;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        PrzejdzZListy(lista, false);
        return true;
    }
    if (klawisz == Qt::Key_Escape) {
        return false;
    }
    // End jumps to indeksEnd in the date list and prices again only if the entry changed. An index
    // outside the list leaves End to the stepping below.
    if (klawisz == Qt::Key_End && lista == MyComboBoxDataZwrotu && indeksEnd >= 0 &&
        indeksEnd < lista->count()) {
        if (lista->currentIndex() != indeksEnd) {
            lista->setCurrentIndex(indeksEnd);
            Przelicz();
        }
        return true;
    }
    // Other keys go to the shared list stepping, which follows the PrzewijanieBezCTRL setting and
    // may leave the list through PrzejdzZListy.
    return KlawiszKrokuListy(lista, k, warunki.PrzewijanieBezCTRL,
                             [this, lista](bool wGore) { PrzejdzZListy(lista, wGore); });
}

void TNowaUmowaForm::ZmianaListy(TMyComboBox* lista) {
    if (lista->view()->isVisible()) {
        return; // a change while the list is dropped down counts at close-up
    }
    // Only a change made while the list has focus counts, so the indexes set by Wczytaj and
    // BudujDatyZwrotu do not recompute. A change of item kind also waits for wczytano.
    if ((lista == MyComboBoxDataZwrotu || lista == MyComboBoxTypUmowy) && lista->hasFocus()) {
        Przelicz();
    } else if (lista == MyComboBoxRodzajPrzedmiotu && lista->hasFocus() && wczytano) {
        Edytor->ZmianaRodzaju(RodzajPrzedmiotuZListy(lista->currentIndex()));
    }
}

bool TNowaUmowaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* lista = qobject_cast<TMyComboBox*>(obiekt);
    if (lista != nullptr && (lista == MyComboBoxDataZwrotu || lista == MyComboBoxTypUmowy ||
                             lista == MyComboBoxRodzajPrzedmiotu)) {
        // KolkoListy sees each event of a list first and may consume it.
        if (KolkoListy(lista, zdarzenie)) {
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress) {
            return KlawiszListy(lista, static_cast<QKeyEvent*>(zdarzenie));
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        ZmianaFokusuPola(obiekt, zdarzenie, [this](TEditWartosci* kwotowe, bool wejscie) {
            wejscie ? WejscieKwoty(kwotowe) : WyjscieKwoty(kwotowe);
        });
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // Escape is not consumed here, so it follows its normal path.
        if (k->key() == Qt::Key_Escape) {
            return false;
        }
        if (KlawiszPola(pole, k)) {
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TNowaUmowaForm::keyPressEvent(QKeyEvent* zdarzenie) {
    // ESC is accepted even while the window is blocked, so it goes no further. It presses Zamknij
    // only while the group box and that button are enabled.
    if (zdarzenie->key() == Qt::Key_Escape) {
        zdarzenie->accept();
        if (GroupBoxNowaUmowa->isEnabled() && SpeedButtonZamknij->isEnabled()) {
            SpeedButtonZamknij->click();
        }
        return;
    }
    TForma::keyPressEvent(zdarzenie);
}

void TNowaUmowaForm::closeEvent(QCloseEvent* zdarzenie) {
    // While the group box is disabled, the window refuses to close.
    if (!GroupBoxNowaUmowa->isEnabled()) {
        zdarzenie->ignore();
        return;
    }
    TForma::closeEvent(zdarzenie);
}

void TNowaUmowaForm::ZmienDateUdzielenia() {
    // Changing the grant day needs the CTRL+D switch from Wczytaj, an enabled window, active lists
    // and the database.
    if (!ctrlDWlaczone || !GroupBoxNowaUmowa->isEnabled() || !ListyAktywne() || !baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    const int T = kontekst.Zegar.Dzisiaj();
    // Back-dating stops at the first day of the cash book.
    const int pierwszy = PierwszyDzienBilansu(baza, komunikat);
    if (pierwszy < 0) {
        Zakonczenie(komunikat);
        return;
    }
    // The dialog gets G as the current day, od derived from the first cash-book day by
    // PierwszyDzienUdzielenia, and today T.
    const int od = PierwszyDzienUdzielenia(pierwszy);
    const int dzien =
        PobierzDateZdarzenia(this, kontekst, G, od, T, QString::fromUtf8("Podaj datę udzielenia umowy"));
    // 0 means cancelled; the same day changes nothing.
    if (dzien == 0 || dzien == G) {
        return;
    }
    // The number and year are fetched for the chosen day; any non-zero result ends the program.
    if (PobierzNumerRok(baza, dzien, T, numer, rok, komunikat) != 0) {
        Zakonczenie(komunikat);
        return;
    }
    G = dzien;
    // dataZCtrlD marks a grant day other than today; DzienUdzieleniaDoZmiany reads it at save
    // time.
    dataZCtrlD = G != T;
    GroupBoxNowaUmowa->setTitle(Q(TytulNowejUmowy(G, T)));
    Numeruj();
    // The dates are rebuilt without the calculator's date, then the figures are priced for the new
    // day.
    BudujDatyZwrotu(false);
    Przelicz();
}

// What the window holds of the contract, read once for the save and for the
// preview alike.
TNowaUmowa TNowaUmowaForm::DaneUmowy() const {
    TNowaUmowa u;
    u.ID_Klienta = ID_Klienta;
    u.TypUmowy = TypUmowyZListy(MyComboBoxTypUmowy->currentIndex());
    u.RodzajPrzedmiotu = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    u.DataUdzielenia = G;
    u.DataZwrotu = WybranaDataZwrotu();
    EditKwota->Wartosc(u.Kwota);
    // A manual total is saved with the rate set to -1; without it, only the rate is read.
    if (CheckBoxRecznaKwotaZwrotu->isChecked()) {
        EditKwotaDoZwrotu->Wartosc(u.KwotaZwrotuReczna);
        u.OprocentowanieZa1Dzien = -1;
    } else {
        EditOprocentowanieZa1Dzien->Wartosc(u.OprocentowanieZa1Dzien);
    }
    u.AutoZaawansowaneOprocentowanie = zaawansowane && autoZaawansowane;
    u.Warunki = warunki;
    u.Upowazniony = S(EditUpowazniony->text());
    u.Opis = ZlaczOpis(Edytor->Linie());
    u.Komentarz = CheckBoxKomentarz->isChecked();
    u.KomentarzOpis = S(EditKomentarzOpis->text());
    u.RabatPoczatkowyOpis = S(EditPowodZmianyOprocentowania->text());
    u.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
    TKwota masa = -1;
    // Masa is set only when the field reads and is not negative; otherwise TNowaUmowa keeps its
    // own default.
    if (EditMasa->Wartosc(masa) && masa >= 0) {
        u.Masa = masa;
    }
    return u;
}

// The checks of the entries. The save asks about a contract returned on its
// grant day and about a missing description; the preview accepts both
// without a question and changes nothing in the window.
bool TNowaUmowaForm::SprawdzWpisy(bool zapis, bool wydruk) {
    // Order: return date, then amounts, then description. Each refusal is shown on the pricing
    // fields by PokazOdmowe.
    const TSprawdzenieUmowy data = SprawdzDateZwrotu(G, WybranaDataZwrotu(), warunki.Bez1Dnia, wydruk);
    if (data.Odmowa) {
        PokazOdmowe(this, PolaKwot(), data);
        return false;
    }
    if (zapis && data.Pytanie &&
        platforma::ZadajPytanie(this, Q(data.Komunikat)) != platforma::Odpowiedz::Tak) {
        return false;
    }
    const TSprawdzenieUmowy kwoty = SprawdzKwotyUmowy(
        OdczytWartosci(EditKwota), CheckBoxRecznaKwotaZwrotu->isChecked(), OdczytWartosci(EditKwotaDoZwrotu),
        OdczytWartosci(EditOprocentowanieZa1Dzien), warunki);
    if (kwoty.Odmowa) {
        PokazOdmowe(this, PolaKwot(), kwoty);
        return false;
    }
    if (zapis && OpisPusty(Edytor->Linie())) {
        // Lines holding nothing are cleared before the question. The default answer is No, which
        // sends focus to the first line.
        Edytor->UstawLinie({});
        if (platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieBezOpisu), platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            UstawFokus(EditOpis[0]);
            return false;
        }
    }
    return true;
}

void TNowaUmowaForm::SpeedButtonPodgladUmowyClick() {
    // The preview runs the same checks without questions, and needs a client, active lists and the
    // database.
    if (!ListyAktywne() || ID_Klienta <= 0 || !baza.CzyBazaDostepna() || !SprawdzWpisy(false, false)) {
        return;
    }
    TUmowa umowa;
    std::string komunikat;
    const int wynik = PodgladNowejUmowy(baza, DaneUmowy(), kontekst.Zegar.Dzisiaj(), kontekst.Zegar.Teraz(),
                                        dane.ListaOprocentowania, umowa, komunikat);
    // -1 is fatal; 2 warns and closes the window from the event loop; 0 shows the preview when a
    // preview handler is set.
    if (wynik == -1) {
        Zakonczenie(komunikat);
    } else if (wynik == 2) {
        platforma::PokazOstrzezenie(this, Q(komunikat));
        QTimer::singleShot(0, this, [this] { Zakoncz(0); });
    } else if (wynik == 0 && PodgladUmowy) {
        PodgladUmowy(this, umowa);
    }
}

bool TNowaUmowaForm::Zapisz(bool wydruk) {
    // Reset first, so a failed save never leaves an earlier ID behind.
    ID_NowejUmowy = 0;
    if (ID_Klienta <= 0 || !baza.CzyBazaDostepna()) {
        return false;
    }
    // Called on the exits after a day change, failed checks, an unprinted receipt, a warned result
    // and on success; it depends only on NowaKwotaUmowy.
    auto ostrzezenieKoperty = [this] {
        if (OstrzezenieKoperty(NowaKwotaUmowy)) {
            platforma::PokazOstrzezenie(this, QString::fromUtf8(kOstrzezenieKoperty));
        }
    };
    const int T = kontekst.Zegar.Dzisiaj();
    // A payment prepared on another day would be written under the wrong
    // day's fees: the cashier makes it again, nothing is written.
    if (Splata && Splata->DzienPrzygotowania != T) {
        platforma::PokazOstrzezenie(this, Q(kKomunikatSplataZInnegoDnia));
        QTimer::singleShot(0, this, [this] { Zakoncz(0); });
        return false;
    }
    // A window left open past midnight must not back-date its contract: the
    // day becomes today and the cashier sees the new dates and fees first.
    if (DzienUdzieleniaDoZmiany(dataZCtrlD, G, T)) {
        G = T;
        std::string komunikat;
        if (PobierzNumerRok(baza, -1, T, numer, rok, komunikat) != 0) {
            Zakonczenie(komunikat);
            return false;
        }
        Numeruj();
        GroupBoxNowaUmowa->setTitle(Q(TytulNowejUmowy(G, T)));
        BudujDatyZwrotu(false);
        Przelicz();
        platforma::PokazInformacje(this, Q(KomunikatZmianyDnia(T)));
        ostrzezenieKoperty();
        return false;
    }
    if (!SprawdzWpisy(true, wydruk)) {
        ostrzezenieKoperty();
        return false;
    }

    // The window is blocked for the write. -2 from the balance check unblocks it for another try.
    ZablokujOkno(true);
    if (const int bilans = SprawdzBilansOkna(this, baza, T); bilans != 0) {
        if (bilans == -2) {
            ZablokujOkno(false);
        }
        return false;
    }
    // The payment's receipt comes before anything is written; one that was
    // not printed writes neither the payment nor the contract.
    if (Splata && Splata->Paragon && !Splata->Paragon(this)) {
        ZablokujOkno(false);
        ostrzezenieKoperty();
        return false;
    }
    const TNowaUmowa umowa = DaneUmowy();
    // The callback runs inside the save. If the print cannot be prepared or the contract count
    // cannot be refreshed, it returns false; the refresh failure clears its message. An attached
    // payment adds its own write step.
    const TWynikZapisuUmowy wynik = ZapiszNowaUmowe(
        baza, umowa, T, kontekst.Zegar.Teraz(), Losuj, wydruk, dyrektywy,
        [this, wydruk](std::string& komunikat) {
            if (wydruk && PrzygotujWydruk && !PrzygotujWydruk(komunikat)) {
                return false;
            }
            if (!kontekst.Nawigacja->OdswiezIloscUmow()) {
                komunikat.clear();
                return false;
            }
            return true;
        },
        Splata ? Splata->Zapis : TKrokZapisu{});
    // -2 unblocks for another try, -1 ends the program, 1 warns and keeps the window open, and 2
    // warns and closes it.
    if (wynik.wynik == -2) {
        ZablokujOkno(false);
        return false;
    }
    if (wynik.wynik == -1) {
        Zakonczenie(wynik.komunikat);
        return false;
    }
    if (wynik.wynik == 1 || wynik.wynik == 2) {
        platforma::PokazOstrzezenie(this, Q(wynik.komunikat));
        ZablokujOkno(false);
        if (wynik.wynik == 2) {
            QTimer::singleShot(0, this, [this] { Zakoncz(0); });
        }
        ostrzezenieKoperty();
        return false;
    }
    // The new ID is kept only for a contract made from a similar one.
    if (ID_PodobnejUmowy > 0) {
        ID_NowejUmowy = wynik.ID_Umowy;
    }
    // The stored number and year replace the ones shown.
    numer = wynik.Numer;
    rok = wynik.Rok;
    // After the write come the payment's follow-up, then the contract print, then the envelope
    // warning.
    if (Splata && Splata->PoZapisie) {
        Splata->PoZapisie(this);
    }
    if (wydruk && DrukujUmowe) {
        DrukujUmowe(this, wynik.Umowa);
    }
    ostrzezenieKoperty();
    ZablokujOkno(false);
    return true;
}

} // namespace kredana
