/*
 * Base window for contract events. It loads a contract with its history and shows both in grids;
 * paying events also get an amount and discount panel, fiscal-receipt fields and the interest and
 * clear-discount buttons. Wczytaj loads the data and the model, calls the subclass's
 * WczytajWlasne, then refreshes the label, the preview and the details. SpeedButtonZatwierdzClick
 * moves a stale day to today, has the subclass Przygotuj the event and asks the cashier to
 * confirm. It then fills the record and either lets Przekaz take it or writes it through
 * ZapiszOperacje. Function members carry the dialogs and printing, and closing without a written
 * event saves a changed comment.
 */
#include "events/ui/uOknoZdarzenia.h"

#include "contracts/KomentarzUmowy.h"
#include "contracts/ZapisUmowy.h"
#include "contracts/ui/SiatkaZdarzen.h"
#include "contracts/ui/uData.h"
#include "contracts/ui/uZmianaOprocentowania.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "events/ui/OperacjaKasowa.h"
#include "events/ui/SiatkaDwuKolumn.h"
#include "platform/Komunikaty.h"
#include "platform/Memo.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukHistoriiUmowy.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <random>

namespace kredana {

namespace {

// Short converter for each std::string the window shows.
QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// Left-column labels of the contract grid, one per row of its 18; empty entries are spacer rows.
const char* const kEtykietyUmowy[18] = {"Numer",
                                        "Typ umowy",
                                        "",
                                        "Nazwisko",
                                        "Imię",
                                        "Data udzielenia",
                                        "Data zwrotu",
                                        "",
                                        "KWOTA UMOWY",
                                        "Opłaty",
                                        "",
                                        "KWOTA ZWROTU",
                                        "",
                                        "",
                                        "",
                                        "Minimalna opłata",
                                        "Oproc. 1 dzień",
                                        "Opłaty 1 dzień"};

// The contract grid's own drawing: the key rows bold in both columns, the
// number centred, the names and dates left-aligned, the amounts right, and
// the mark of a hand-typed return amount at the left of its cell.
class TDelegatUmowy : public platforma::TDelegatSiatki {
public:
    // kwotaReczna is asked on each paint of the return-amount cell, so the mark follows the loaded
    // contract without a new delegate.
    TDelegatUmowy(QObject* rodzic, std::function<bool()> kwotaReczna)
        : TDelegatSiatki(rodzic), kwotaReczna(std::move(kwotaReczna)) {}
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        const int w = indeks.row();
        const bool wartosc = indeks.column() == 1;
        malarz->save();
        // Paints the background itself and never calls the base paint, so selected or focused
        // cells get no highlight.
        malarz->fillRect(opcje.rect, opcje.palette.color(QPalette::Base));
        QFont f = opcje.font;
        // Rows 0, 3, 8, 11 and 13 (number, surname, amount, return amount, mass) are bold in both
        // columns.
        f.setBold(w == 0 || w == 3 || w == 8 || w == 11 || w == 13);
        malarz->setFont(f);
        malarz->setPen(QColor(Qt::black));
        Qt::Alignment wyr = Qt::AlignLeft;
        if (wartosc) {
            // In the value column, row 0 is centred, rows 1 and 3 to 6 are left-aligned, and every
            // other row, the amounts included, is right-aligned.
            wyr = w == 0 ? Qt::AlignHCenter : (w == 1 || (w >= 3 && w <= 6)) ? Qt::AlignLeft : Qt::AlignRight;
        }
        // 4 px padding on each side; the R mark uses the same rectangle, so it sits at the left
        // while the amount stays right.
        const QRect obszar = opcje.rect.adjusted(4, 0, -4, 0);
        malarz->drawText(obszar, static_cast<int>(wyr | Qt::AlignVCenter),
                         indeks.data(Qt::DisplayRole).toString());
        if (wartosc && w == 11 && kwotaReczna()) {
            malarz->drawText(obszar, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter), QString("R"));
        }
        malarz->restore();
    }

private:
    std::function<bool()> kwotaReczna;
};

} // namespace

TOknoZdarzeniaForm::TOknoZdarzeniaForm(TKontekstProgramu& kontekst, const QString& tytul,
                                       const std::string& klasa, bool platnosc, QWidget* rodzic,
                                       bool pogrubiona)
    : TForma(rodzic), kontekst(kontekst), klasa(klasa) {
    OtwierajNaSrodkuOknaGlownego();
    // One generator per window, seeded once and shared so that copies of Losuj draw from the same
    // sequence. Losuj gives 0 to zakres-1, and 0 when zakres is 0 or negative.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    Losuj = [generator](int zakres) {
        return zakres <= 0 ? 0 : std::uniform_int_distribution<int>(0, zakres - 1)(*generator);
    };
    // Default confirmation: the transaction dialog, reduced to its approved, receipt and card
    // answers.
    ZatwierdzTransakcje = [](QWidget* okno, bool paragon, bool paragonZaznaczony, bool karta,
                             bool kartaZaznaczona) {
        const TZatwierdzenieTransakcji t =
            kredana::ZatwierdzTransakcje(okno, paragon, paragonZaznaczony, karta, kartaZaznaczona);
        return TOdpowiedzZatwierdzenia{t.Zatwierdzono(), t.WydrukParagonu, t.PlatnoscKarta};
    };
    // Default interest override: runs the dialog over the history grid and writes the two new
    // daily rates into s and sp only when it is accepted. A cancel leaves them unchanged.
    ZmianaOprocentowania = [this](QWidget* okno, const TUmowa& umowa, TKwota& s, TKwota& sp) {
        TOprocentowanieOperacji n{s, sp};
        if (!ZmienOprocentowanieOperacji(okno, umowa, n, DrawGridZdarzenia->parentWidget(),
                                         DrawGridZdarzenia)) {
            return false;
        }
        s = n.OprocentowanieZa1Dzien;
        sp = n.OprocentowanieZa1DzienPoTerminie;
        return true;
    };
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t id, int kopie, bool pytaj) {
        kredana::WydrukZdarzenia(kontekst, okno, id, kopie, pytaj);
    };
    WydrukHistoriiUmowy = [&kontekst](QWidget* okno, std::int32_t id) {
        kredana::WydrukHistoriiUmowy(kontekst, okno, id);
    };
    // Each title passed in ends with "v", which the version follows.
    setWindowTitle(tytul + kWersjaProgramu);
    // Set before the controls exist: the application's style sheet keeps a
    // font set later on the window from the controls it already has.
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    czcionka.setBold(pogrubiona);
    setFont(czcionka);
    // Utworz builds the payment widgets only when platnosc is true. Otherwise EditKwota,
    // EditRabat, PanelKwotaRabat, LabelOplaty and the F1/F5 buttons stay null, and the methods
    // below test for that.
    model.Platnosc = platnosc;
    Utworz(platnosc);
}

TOknoZdarzeniaForm::~TOknoZdarzeniaForm() = default;

void TOknoZdarzeniaForm::Utworz(bool platnosc) {
    // The window has a fixed size, and every widget below is placed at absolute positions within
    // it.
    setFixedSize(1009, 673);
    auto przycisk = [this](const char* tekst, const char* nazwa, int x, int y) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), this);
        p->setObjectName(nazwa);
        p->setGeometry(x, y, 137, 33);
        // Buttons never take focus, so keys stay with the entry fields; they are reached by click
        // or by their keys.
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    PanelSzczegoly = new QWidget(this);
    PanelSzczegoly->setObjectName("PanelSzczegoly");
    // The paying layout starts the details panel higher, and gora moves the Enter and ESC buttons
    // below the payment panel and its F1/F5 row.
    PanelSzczegoly->setGeometry(8, platnosc ? 36 : 48, 361, 149);
    // The fees and the amount to return stand out; the rate's long label is
    // smaller.
    const TStylKomorki gruba{true, 0};
    DrawGridSzczegoly =
        SiatkaDwuKolumn(PanelSzczegoly, "DrawGridSzczegoly", 7, 20, 13, 220, 138,
                        [this](int w, int k) {
                            const auto i = static_cast<std::size_t>(w);
                            return Q(k == 0 ? model.Szczegoly.Etykiety[i] : model.Szczegoly.Wartosci[i]);
                        },
                        {{}, {}, {}, {}, {gruba, gruba}, {{false, 8}, {}}, {gruba, gruba}});
    DrawGridSzczegoly->setGeometry(0, 0, 361, 149);
    const int gora = platnosc ? 220 : 124;
    if (platnosc) {
        PanelKwotaRabat = new QWidget(this);
        PanelKwotaRabat->setObjectName("PanelKwotaRabat");
        PanelKwotaRabat->setGeometry(680, 8, 321, 145);
        auto* k = new QLabel("KWOTA:", PanelKwotaRabat);
        k->setGeometry(8, 8, 100, 26);
        EditKwota = new TEditKwoty(PanelKwotaRabat);
        EditKwota->setObjectName("EditKwota");
        EditKwota->setGeometry(112, 8, 201, 26);
        LabelNiedoplataNadplata = new QLabel(PanelKwotaRabat);
        LabelNiedoplataNadplata->setObjectName("LabelNiedoplataNadplata");
        LabelNiedoplataNadplata->setGeometry(8, 38, 305, 18);
        LabelNiedoplataNadplata->setAlignment(Qt::AlignCenter);
        LabelNiedoplataNadplata->hide();
        auto* r = new QLabel("RABAT:", PanelKwotaRabat);
        r->setGeometry(8, 60, 100, 26);
        EditRabat = new TEditKwoty(PanelKwotaRabat);
        EditRabat->setObjectName("EditRabat");
        EditRabat->setGeometry(112, 60, 201, 26);
        EditRabat->setText(QString::fromUtf8("0,00 zł"));
        auto* p = new QLabel(QString::fromUtf8("Powód udzielenia rabatu:"), PanelKwotaRabat);
        p->setGeometry(8, 90, 305, 18);
        EditPowodUdzieleniaRabatu = new TEditTekstuCP1250(PanelKwotaRabat);
        EditPowodUdzieleniaRabatu->setObjectName("EditPowodUdzieleniaRabatu");
        EditPowodUdzieleniaRabatu->setGeometry(8, 110, 305, 26);
        // Entered, an amount shows its grosze too.
        EditKwota->WszystkieCyfryDoEdycji();
        EditRabat->WszystkieCyfryDoEdycji();
        // All three fields lose the context menu and get the window's event filter for focus
        // colouring and Up/Down moves.
        for (QLineEdit* e : {static_cast<QLineEdit*>(EditKwota), static_cast<QLineEdit*>(EditRabat),
                             EditPowodUdzieleniaRabatu}) {
            e->setContextMenuPolicy(Qt::NoContextMenu);
            e->installEventFilter(this);
        }
        // Only typing fires textEdited; places that set a value in code call PokazEtykiete
        // themselves.
        connect(EditKwota, &QLineEdit::textEdited, this, [this] { PokazEtykiete(); });
        connect(EditRabat, &QLineEdit::textEdited, this, [this] { PokazEtykiete(); });
        // Disabled until Wczytaj enables it according to prawoRabatu.
        PanelKwotaRabat->setEnabled(false);
        SpeedButtonOprocentowanie = przycisk("[F1] Oprocentowanie", "SpeedButtonOprocentowanie", 680, 180);
        SpeedButtonWyczyscRabat = przycisk("[F5] Wyczyść rabat", "SpeedButtonWyczyscRabat", 864, 180);
        SpeedButtonOprocentowanie->setEnabled(false);
        SpeedButtonWyczyscRabat->setEnabled(false);
        connect(SpeedButtonOprocentowanie, &QPushButton::clicked, this,
                [this] { SpeedButtonOprocentowanieClick(); });
        connect(SpeedButtonWyczyscRabat, &QPushButton::clicked, this,
                [this] { SpeedButtonWyczyscRabatClick(); });
        GroupBoxDrukarkaKasaFiskalna = new QGroupBox("  Kasa / Drukarka fiskalna  ", this);
        GroupBoxDrukarkaKasaFiskalna->setObjectName("GroupBoxDrukarkaKasaFiskalna");
        GroupBoxDrukarkaKasaFiskalna->setGeometry(376, 192, 281, 57);
        LabelOplatyInfo = new QLabel(GroupBoxDrukarkaKasaFiskalna);
        LabelOplatyInfo->setGeometry(8, 22, 120, 26);
        LabelOplaty = new QLabel(GroupBoxDrukarkaKasaFiskalna);
        LabelOplaty->setObjectName("LabelOplaty");
        LabelOplaty->setGeometry(128, 22, 145, 26);
        LabelOplaty->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = LabelOplaty->font();
        f.setBold(true);
        f.setPixelSize(19);
        LabelOplaty->setFont(f);
    }
    SpeedButtonZatwierdz = przycisk("[ENTER] Zatwierdź", "SpeedButtonZatwierdz", 680, gora);
    SpeedButtonZamknij = przycisk("[ESC] Zamknij", "SpeedButtonZamknij", 864, gora);
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, [this] { SpeedButtonZatwierdzClick(); });
    // ESC and the close button both go through close(), so closeEvent's checks and the comment
    // save apply to either.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zamknij(); });

    GroupBoxSzczegolyUmowy = new QGroupBox(QString::fromUtf8("  Szczegóły umowy  "), this);
    GroupBoxSzczegolyUmowy->setObjectName("GroupBoxSzczegolyUmowy");
    GroupBoxSzczegolyUmowy->setGeometry(8, 256, 993, 409);
    QWidget* g = GroupBoxSzczegolyUmowy;
    LabelStatus = new QLabel(g);
    LabelStatus->setObjectName("LabelStatus");
    LabelStatus->setGeometry(8, 18, 977, 20);
    {
        QFont f = LabelStatus->font();
        f.setBold(true);
        LabelStatus->setFont(f);
    }
    auto* dane = new QGroupBox("  Dane umowy  ", g);
    dane->setGeometry(8, 40, 262, 361);
    dane->setFocusPolicy(Qt::NoFocus);
    DrawGridUmowa = SiatkaDwuKolumn(dane, "DrawGridUmowa", 18, 15, 12, 110, 136, [this](int w, int k) {
        if (k == 0) {
            // Row 13 names the kind of the item whose mass it shows.
            return w == 13 && wczytana ? Q(this->dane.Umowa.RodzajPrzedmiotuTekst)
                                       : QString::fromUtf8(kEtykietyUmowy[w]);
        }
        // Filled by PokazUmowe; until then every value cell is empty.
        return wierszeUmowy[static_cast<std::size_t>(w)];
    });
    DrawGridUmowa->setItemDelegate(new TDelegatUmowy(
        DrawGridUmowa, [this] { return wczytana && this->dane.Umowa.KwotaZwrotuReczna >= 0; }));
    DrawGridUmowa->setGeometry(8, 18, 248, 18 * 15 + 4);
    // The four description lines one under another, as the main window
    // shows them.
    MemoOpis = platforma::UtworzMemo(dane, "MemoOpis");
    MemoOpis->document()->setDocumentMargin(1);
    MemoOpis->setGeometry(8, 294, 248, 62);
    CheckBoxKomentarz = new QCheckBox("Komentarz:", g);
    CheckBoxKomentarz->setObjectName("CheckBoxKomentarz");
    CheckBoxKomentarz->setGeometry(280, 44, 100, 22);
    connect(CheckBoxKomentarz, &QCheckBox::clicked, this, [this] { KliknietoKomentarz(); });
    // Starts disabled; KliknietoKomentarz enables it together with the checkbox.
    EditKomentarzOpis = new TEditTekstuCP1250(g, 127);
    EditKomentarzOpis->setObjectName("EditKomentarzOpis");
    EditKomentarzOpis->setGeometry(384, 42, 601, 24);
    EditKomentarzOpis->setContextMenuPolicy(Qt::NoContextMenu);
    EditKomentarzOpis->installEventFilter(this);
    EditKomentarzOpis->setEnabled(false);
    auto* raport = new QGroupBox("  Historia umowy  ", g);
    raport->setGeometry(280, 72, 705, 329);
    DrawGridZdarzenia = new TSiatkaZdarzen(raport);
    DrawGridZdarzenia->setObjectName("DrawGridZdarzenia");
    DrawGridZdarzenia->setGeometry(8, 18, 689, 260);
    // The history and its print buttons stay disabled until Wczytaj finds events.
    DrawGridZdarzenia->setEnabled(false);
    SpeedButtonWydrukPotwierdzenia = new QPushButton("[CTRL + F3]  Wydruk potwierdzenia", raport);
    SpeedButtonWydrukPotwierdzenia->setObjectName("SpeedButtonWydrukPotwierdzenia");
    SpeedButtonWydrukPotwierdzenia->setGeometry(8, 288, 300, 33);
    SpeedButtonWydrukHistoriiUmowy = new QPushButton("[F10]  Wydruk historii umowy", raport);
    SpeedButtonWydrukHistoriiUmowy->setObjectName("SpeedButtonWydrukHistoriiUmowy");
    SpeedButtonWydrukHistoriiUmowy->setGeometry(397, 288, 300, 33);
    for (QPushButton* p : {SpeedButtonWydrukPotwierdzenia, SpeedButtonWydrukHistoriiUmowy}) {
        p->setFocusPolicy(Qt::NoFocus);
        p->setEnabled(false);
    }
    connect(SpeedButtonWydrukPotwierdzenia, &QPushButton::clicked, this, [this] { WydrukPotwierdzenia(); });
    connect(SpeedButtonWydrukHistoriiUmowy, &QPushButton::clicked, this, [this] {
        if (wczytana && WydrukHistoriiUmowy) {
            WydrukHistoriiUmowy(this, ID_Umowy);
        }
    });
    // ZmienDateZdarzenia itself refuses when model.CtrlD is off.
    DodajKlawisz("[CTRL + D]", [this] { ZmienDateZdarzenia(); });
}

int TOknoZdarzeniaForm::Dzis() const {
    return kontekst.Zegar.Dzisiaj();
}

void TOknoZdarzeniaForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    // Any message is shown first, then the program ends with code 1.
    platforma::ZakonczProgram(1);
}

void TOknoZdarzeniaForm::Fokus(QWidget* w) {
    // Gives focus only to an existing, enabled and visible widget; null is ignored.
    if (w != nullptr && w->isEnabled() && w->isVisible()) {
        w->setFocus();
    }
}

void TOknoZdarzeniaForm::Wczytaj() {
    std::string komunikat;
    const int wynik =
        WczytajOknoZdarzenia(kontekst, ID_Umowy, EditKwota != nullptr, klasa + ".Wczytaj 1", dane, komunikat);
    // A result of -2 returns quietly, and any other non-zero result ends the program with the
    // message.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // A contract without a positive id leaves the window unloaded.
    if (dane.Umowa.ID_Umowy <= 0) {
        return;
    }
    // The model needs the edited event's id before Zaladuj.
    model.ID_Zdarzenia = ID_Zdarzenia;
    if (!model.Zaladuj(Dzis(), kontekst.TrybAdministratora, kontekst.Dane.ListaOprocentowania)) {
        // The edited event is gone: nothing may be booked against it.
        Zakonczenie(kKomunikatBladOdczytu);
        return;
    }
    // The contract and history are shown first, then the subclass's list, then the amount taken
    // from the model, and last the label, preview and details.
    PokazUmowe();
    const bool sa = !dane.Zdarzenia.empty();
    DrawGridZdarzenia->setEnabled(sa);
    SpeedButtonWydrukPotwierdzenia->setEnabled(sa);
    SpeedButtonWydrukHistoriiUmowy->setEnabled(sa);
    PokazStatus();
    if (EditKwota != nullptr) {
        // Without prawoRabatu the panel and both buttons stay disabled, and focus goes to the
        // subclass's input.
        PanelKwotaRabat->setEnabled(prawoRabatu);
        SpeedButtonOprocentowanie->setEnabled(prawoRabatu);
        SpeedButtonWyczyscRabat->setEnabled(prawoRabatu);
    }
    WczytajWlasne();
    if (EditKwota != nullptr) {
        EditKwota->UstawWartosc(model.KwotaWczytana(KwotaUmowyWPlatnosci()));
        // An edited event brings back its discount and, when not blank after trimming, its reason.
        if (TrybEdycji()) {
            EditRabat->UstawWartosc(okres.RabatEdytowanego);
            if (!QString::fromStdString(okres.RabatOpisEdytowanego).trimmed().isEmpty()) {
                EditPowodUdzieleniaRabatu->setText(Q(okres.RabatOpisEdytowanego));
            }
        }
        if (prawoRabatu) {
            Fokus(EditKwota);
        } else {
            Fokus(KontrolkaWejscia());
        }
    }
    PokazEtykiete();
    Podglad();
    PokazSzczegoly();
}

void TOknoZdarzeniaForm::PokazUmowe() {
    const TUmowa& u = dane.Umowa;
    // All rows are reset so that spacer rows and an earlier contract's texts are cleared.
    wierszeUmowy = {};
    wierszeUmowy[0] = Q(u.NumerRokTekst);
    wierszeUmowy[1] = Q(u.TypUmowyTekst);
    wierszeUmowy[3] = Q(u.NazwiskoSiatka);
    wierszeUmowy[4] = Q(u.ImieSiatka);
    wierszeUmowy[5] = Q(u.DataCzasUdzieleniaTekst);
    wierszeUmowy[6] = Q(u.DataZwrotuDniTekst);
    wierszeUmowy[8] = Q(u.KwotaTekst);
    wierszeUmowy[9] = Q(u.OplatyDoTerminuTekst);
    wierszeUmowy[11] = Q(u.KwotaDoZwrotuTekst);
    wierszeUmowy[13] = Q(u.MasaTekst);
    wierszeUmowy[15] = Q(u.MinimalnaOplataTekst);
    wierszeUmowy[16] = Q(u.OprocentowanieZa1DzienTekst);
    wierszeUmowy[17] = Q(u.OplataZa1DzienTekst);
    DrawGridUmowa->Model()->Odswiez();
    platforma::PokazLinie(MemoOpis, u.Opis);
    CheckBoxKomentarz->setChecked(u.Komentarz);
    // Applies the loaded checkbox state to the comment field's state and text.
    KliknietoKomentarz();
    // The history gets a selection chosen for new or edit mode and the visible row count, and the
    // edited event is marked.
    DrawGridZdarzenia->Pokaz(dane.Zdarzenia, ZaznaczenieZdarzen(dane.Zdarzenia, !TrybEdycji(), ID_Zdarzenia,
                                                                -1, DrawGridZdarzenia->WidoczneWiersze()));
    DrawGridZdarzenia->UstawEdytowane(ID_Zdarzenia);
}

// The period's fee, the status line and the discount limit for the event day.
void TOknoZdarzeniaForm::Przelicz() {
    model.Przelicz(kontekst.Dane.ListaOprocentowania);
    PokazStatus();
}

void TOknoZdarzeniaForm::PokazStatus() {
    LabelStatus->setText(Q(model.Status));
    QPalette p = LabelStatus->palette();
    // The status colour comes from the model as an RGB value.
    p.setColor(QPalette::WindowText, QColor::fromRgb(model.KolorStatusu));
    LabelStatus->setPalette(p);
}

void TOknoZdarzeniaForm::PokazSzczegoly() {
    DrawGridSzczegoly->Model()->Odswiez();
    DrawGridSzczegoly->viewport()->update();
}

TKwota TOknoZdarzeniaForm::Kwota() const {
    // -1 means no usable amount: no field, an unreadable text or a negative value. 0 is a valid
    // amount.
    TKwota w = -1;
    return EditKwota != nullptr && EditKwota->Wartosc(w) && w >= 0 ? w : -1;
}

TKwota TOknoZdarzeniaForm::Rabat() const {
    TKwota w = 0;
    // Never negative: a missing, unreadable, zero or negative discount all read as 0.
    return EditRabat != nullptr && EditRabat->Wartosc(w) && w > 0 ? w : 0;
}

void TOknoZdarzeniaForm::PokazEtykiete() {
    if (EditKwota == nullptr) {
        return;
    }
    // The model builds the fees text and the underpayment or overpayment line from Kwota and
    // Rabat.
    const TEtykietaPlatnosci e = model.Etykieta(Kwota(), Rabat());
    LabelOplaty->setText(Q(e.Oplaty));
    LabelNiedoplataNadplata->setVisible(e.Widoczna);
    LabelNiedoplataNadplata->setText(Q(e.Tekst));
    QPalette p = LabelNiedoplataNadplata->palette();
    // Red when the line is shown, black when it is hidden.
    p.setColor(QPalette::WindowText, e.Widoczna ? QColor(Qt::red) : QColor(Qt::black));
    LabelNiedoplataNadplata->setPalette(p);
    // The preview follows the label only while an amount field has the entry state that
    // WejscieKwoty sets.
    if (etykietaAktywna) {
        Podglad();
    }
}

void TOknoZdarzeniaForm::WejscieKwoty(TEditWartosci* pole) {
    WejscieWartosci(pole, true);
    etykietaAktywna = true;
}

void TOknoZdarzeniaForm::WyjscieKwoty(TEditWartosci* pole) {
    // An amount left unreadable reads as no money at all.
    WyjscieWartosci(pole, 0);
    etykietaAktywna = false;
}

void TOknoZdarzeniaForm::KliknietoKomentarz() {
    const bool zaznaczone = CheckBoxKomentarz->isChecked();
    Pogrubienie(CheckBoxKomentarz, zaznaczone);
    EditKomentarzOpis->setEnabled(zaznaczone);
    KolorPola(EditKomentarzOpis, false, !zaznaczone);
    if (zaznaczone) {
        // Ticking restores the stored comment, not what was typed before unticking; unticking
        // clears the field.
        EditKomentarzOpis->setText(Q(dane.Umowa.KomentarzOpis));
        // Focus moves into the text only when the tick came from the focused checkbox.
        if (CheckBoxKomentarz->hasFocus()) {
            EditKomentarzOpis->setFocus();
        }
    } else {
        EditKomentarzOpis->clear();
    }
}

bool TOknoZdarzeniaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr) {
        // Only line edits are handled here; other objects go to TForma.
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The callback sends focus in or out of a value field to WejscieKwoty or WyjscieKwoty.
        ZmianaFokusuPola(obiekt, zdarzenie, [this](TEditWartosci* kwota, bool wejscie) {
            wejscie ? WejscieKwoty(kwota) : WyjscieKwoty(kwota);
        });
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const int klawisz = k->key();
        if (pole == EditKomentarzOpis && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down)) {
            // Up and Down are swallowed in the comment field.
            return true;
        }
        if (PanelKwotaRabat != nullptr && PanelKwotaRabat->isEnabled() &&
            (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) && pole->parentWidget() == PanelKwotaRabat) {
            // amount -> discount -> reason -> amount, and back.
            QWidget* kolejnosc[3] = {EditKwota, EditRabat, EditPowodUdzieleniaRabatu};
            int i = pole == EditKwota ? 0 : pole == EditRabat ? 1 : 2;
            // Down adds 1 and Up adds 2, which is one step back modulo 3. For example, Up from
            // EditKwota (0) gives 2, the reason field.
            i = (i + (klawisz == Qt::Key_Down ? 1 : 2)) % 3;
            // Fokus skips a disabled target, so the key then leaves focus where it was.
            Fokus(kolejnosc[i]);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TOknoZdarzeniaForm::keyPressEvent(QKeyEvent* zdarzenie) {
    // While CzyZablokowane holds, ESC, F1 and F5 fall through to TForma.
    if (zdarzenie->key() == Qt::Key_Escape && !CzyZablokowane()) {
        zdarzenie->accept();
        // ESC acts only through an enabled close button, so disabling that button also stops ESC.
        if (SpeedButtonZamknij->isEnabled()) {
            SpeedButtonZamknij->click();
        }
        return;
    }
    if ((zdarzenie->key() == Qt::Key_F1 || zdarzenie->key() == Qt::Key_F5) && !CzyZablokowane()) {
        QPushButton* p = zdarzenie->key() == Qt::Key_F1 ? SpeedButtonOprocentowanie : SpeedButtonWyczyscRabat;
        // F1 and F5 are accepted even when their button is null or disabled, as in a non-paying
        // window.
        if (p != nullptr && p->isEnabled()) {
            p->click();
        }
        zdarzenie->accept();
        return;
    }
    TForma::keyPressEvent(zdarzenie);
}

void TOknoZdarzeniaForm::Zamknij() {
    close();
}

void TOknoZdarzeniaForm::closeEvent(QCloseEvent* zdarzenie) {
    // Closing is refused while the window is blocked or while either main button is disabled.
    if (CzyZablokowane() || !SpeedButtonZatwierdz->isEnabled() || !SpeedButtonZamknij->isEnabled()) {
        zdarzenie->ignore();
        return;
    }
    // Only a loaded window whose event was not written saves the comment. Result 1 marks it saved,
    // -1 ends the program with the message, and any other result closes without a save.
    if (wczytana && !ZdarzenieZapisane) {
        // A changed comment is kept when the window closes without an event.
        std::string komunikat;
        const int wynik = SprawdzZapiszKomentarz(kontekst.Baza, ID_Umowy, CheckBoxKomentarz->isChecked(),
                                                 EditKomentarzOpis->text().toStdString(), komunikat);
        if (wynik == 1) {
            KomentarzZapisany = true;
        } else if (wynik == -1) {
            Zakonczenie(komunikat);
        }
    }
    TForma::closeEvent(zdarzenie);
}

void TOknoZdarzeniaForm::WydrukPotwierdzenia() {
    const int i = DrawGridZdarzenia->BiezacyIndeks();
    // Needs the database, a current history row and a print function.
    if (!kontekst.Baza.CzyBazaDostepna() || i < 0 || !WydrukZdarzenia) {
        return;
    }
    const std::int32_t id = DrawGridZdarzenia->Lista()[static_cast<std::size_t>(i)].ID_Zdarzenia;
    // Only a positive id is printed: one copy, with the print question.
    if (id > 0) {
        WydrukZdarzenia(this, id, 1, true);
    }
}

void TOknoZdarzeniaForm::ZmienDateZdarzenia() {
    // Allowed only when the model permits CTRL+D, a contract is loaded, the input control is
    // enabled and the database is reachable.
    if (!model.CtrlD || !wczytana || !KontrolkaWejscia()->isEnabled() || !kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    const int pierwszy = PierwszyDzienBilansu(kontekst.Baza, komunikat);
    // A negative first balance day is a read failure and ends the program.
    if (pierwszy < 0) {
        Zakonczenie(komunikat);
        return;
    }
    // The dialog's range comes from the period's lower bound, the first balance day and today.
    const TZakresDaty zakres = ZakresDatyZdarzenia(okres.DolnaGranicaDaty, pierwszy, Dzis());
    const int dzien = PobierzDateZdarzenia(this, kontekst, okres.DzienZdarzenia, zakres.Od, zakres.Do);
    // When ZmienDzien returns false, nothing is refreshed.
    if (!model.ZmienDzien(dzien, Dzis(), kontekst.Dane.ListaOprocentowania)) {
        return;
    }
    PokazStatus();
    if (EditKwota != nullptr && PanelKwotaRabat->isEnabled()) {
        Fokus(EditKwota);
    }
    // After a new day the list, the amount, the label, the preview and the details are rebuilt in
    // the same order as after loading. The amount is reset to what is due on the new day.
    WczytajWlasne();
    if (EditKwota != nullptr) {
        UstawKwote(EditKwota, model.KwotaNalezna(KwotaUmowyWPlatnosci()));
    }
    PokazEtykiete();
    Podglad();
    PokazSzczegoly();
}

void TOknoZdarzeniaForm::UstawKwote(TEditKwoty* pole, TKwota wartosc) {
    // A focused field gets the formatted amount with the cursor at its end, so typing continues
    // there. An unfocused field goes through UstawWartosc.
    if (pole->hasFocus()) {
        pole->setText(Q(FormatujKwote(wartosc)));
        pole->setCursorPosition(pole->text().size());
    } else {
        pole->UstawWartosc(wartosc);
    }
}

void TOknoZdarzeniaForm::SpeedButtonOprocentowanieClick() {
    if (!wczytana || !prawoRabatu || !ZmianaOprocentowania) {
        return;
    }
    // The current rates are edited in copies; the model changes only when the dialog accepts.
    TKwota s = model.Stawka;
    TKwota sp = model.StawkaPoTerminie;
    if (!ZmianaOprocentowania(this, dane.Umowa, s, sp)) {
        return;
    }
    // NadpisanieJakoRabat decides whether a lower fee shows as a discount; the discount field is
    // set only when the model returns one.
    const TNadpisanieOplaty n = model.NadpisanieStawek(s, sp, KwotaUmowyWPlatnosci(), NadpisanieJakoRabat(),
                                                       kontekst.Dane.ListaOprocentowania);
    Fokus(EditKwota);
    UstawKwote(EditKwota, n.Kwota);
    if (n.Rabat) {
        EditRabat->UstawWartosc(*n.Rabat);
    }
    PokazEtykiete();
}

void TOknoZdarzeniaForm::SpeedButtonWyczyscRabatClick() {
    if (!wczytana || !prawoRabatu) {
        return;
    }
    const TKwota nalezne = model.KwotaNalezna(KwotaUmowyWPlatnosci());
    // Each field is rewritten only when it differs, so one already holding the due amount or zero
    // keeps its text.
    if (Kwota() != nalezne) {
        UstawKwote(EditKwota, nalezne);
    }
    if (Rabat() != 0) {
        // A focused discount field gets the bare 0,00, an unfocused one the form with zł.
        EditRabat->setText(EditRabat->hasFocus() ? QString("0,00") : QString::fromUtf8("0,00 zł"));
    }
    PokazEtykiete();
    Podglad();
}

bool TOknoZdarzeniaForm::OdczytajKwote(TKwota& P) {
    // P is -1 on every failure. The warning names unreadable text or a negative amount, and focus
    // returns to the amount when the panel is enabled.
    P = -1;
    TKwota w = -1;
    if (!EditKwota->Wartosc(w)) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Kwota wpisana jest nieprawidłowo."));
    } else if (w < 0) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8("Kwota nie może być mniejsza niż 0,00 zł."));
    } else {
        P = w;
        return true;
    }
    if (PanelKwotaRabat->isEnabled()) {
        Fokus(EditKwota);
    }
    return false;
}

void TOknoZdarzeniaForm::SpeedButtonZatwierdzClick() {
    // Ignored unless the database is up, the input is enabled, a contract with a positive id is
    // loaded and the window is not blocked.
    if (!kontekst.Baza.CzyBazaDostepna() || !KontrolkaWejscia()->isEnabled() || !wczytana || ID_Umowy <= 0 ||
        CzyZablokowane()) {
        return;
    }
    const int T = Dzis();
    // A window left open past midnight: the event is dated today, and the
    // cashier sees the new fee before anything is written.
    if (model.PrzeniesNaDzis(T, kontekst.Dane.ListaOprocentowania)) {
        PokazStatus();
        WczytajWlasne();
        if (EditKwota != nullptr) {
            UstawKwote(EditKwota, model.KwotaNalezna(KwotaUmowyWPlatnosci()));
        }
        PokazEtykiete();
        Podglad();
        PokazSzczegoly();
        platforma::PokazInformacje(
            this, Q("Zmieniła się data.\r\nZdarzenie zostanie zapisane z datą " + DataNaTekst(T) +
                    ".\r\nProszę sprawdzić opłaty, a następnie ponownie zatwierdzić."));
        return;
    }
    // A contract blocked past its term shows the subclass's message, and nothing is prepared.
    if (model.ZablokowanaPoTerminie()) {
        platforma::PokazOstrzezenie(this, Q(KomunikatPoTerminie()));
        return;
    }
    TPrzygotowaneZdarzenie p;
    // Przygotuj fills the record's kind-specific part; false stops here without another message.
    if (!Przygotuj(p)) {
        return;
    }
    const TOfertaZatwierdzenia oferta =
        model.Oferta(p.Paragon, T, DrukarkaFiskalnaWlaczona(kontekst.UstawieniaLokalne));
    const bool oferujParagon = oferta.Paragon;
    const bool oferujKarte = oferta.Karta;
    // Without a confirmation function the event is approved with no receipt and no card.
    TOdpowiedzZatwierdzenia odp{true, false, false};
    if (ZatwierdzTransakcje) {
        // The receipt is pre-ticked only for a new event with a receipt on offer, and the card
        // only when an edited event was paid by card.
        odp = ZatwierdzTransakcje(this, oferujParagon, oferujParagon && !TrybEdycji(), oferujKarte,
                                  TrybEdycji() && okres.KartaEdytowanego);
    }
    if (!odp.Zatwierdzono) {
        return;
    }
    {
        TZapisZdarzenia& z = p.Zapis;
        z.ID_Umowy = ID_Umowy;
        z.ID_Zdarzenia = ID_Zdarzenia;
        // Dated the period's event day, which PrzeniesNaDzis has already moved to T if it was
        // stale.
        z.Data = okres.DzienZdarzenia;
        z.Karta = odp.PlatnoscKarta;
        z.ID_Kasjera = kontekst.UstawieniaLokalne.ZalogowanyKasjer;
        z.KolumnaKopii = KolumnaKopii();
        if (p.Ksiegowanie) {
            // The booking is built only now, once the card answer is known.
            z.Ksiegowanie = p.Ksiegowanie(odp.PlatnoscKarta);
        }
        // The comment and the removal from the auction listing are written with the event.
        z.Aktualizacja.ZapiszKomentarz = true;
        z.Aktualizacja.Komentarz = CheckBoxKomentarz->isChecked();
        z.Aktualizacja.KomentarzOpis = EditKomentarzOpis->text().toStdString();
        z.Aktualizacja.UsunWystaweAukcje = model.UsunWystaweAukcje();
        // Handed to the save to run before it commits; its result is that of OdswiezIloscUmow, and
        // it holds this window.
        z.PrzedZatwierdzeniem = [this](TZapytanie&, std::string&) {
            return kontekst.Nawigacja->OdswiezIloscUmow();
        };
    }
    // A subclass that takes the event, as the fee payment with a rest does, returns true, and
    // nothing is written here.
    if (Przekaz(p, odp)) {
        return;
    }
    TOperacjaKasowa op;
    // The receipt prints only when it was offered and the cashier kept it.
    op.Paragon = oferujParagon && odp.WydrukParagonu;
    op.KwotaParagonu = p.KwotaParagonu;
    op.Pozycje = p.Pozycje;
    ZapiszOperacje(std::move(op), p.Zapis, T, klasa + ".SpeedButtonZatwierdzClick 1");
}

void TOknoZdarzeniaForm::ZapiszOperacje(TOperacjaKasowa op, const TZapisZdarzenia& z, int T,
                                        const std::string& miejsce) {
    // The lambda captures z, T and miejsce by reference, so op must not be kept beyond this call.
    op.Zapis = [&] {
        return ZapiszZdarzenieOkna(kontekst.Baza, z, T, kontekst.Zegar.Teraz(), Losuj, miejsce);
    };
    op.Wydruk = [this](std::int32_t id, int kopie) {
        if (WydrukZdarzenia) {
            WydrukZdarzenia(this, id, kopie, false);
        }
    };
    TWynikZapisuZdarzenia w;
    // A non-zero result leaves the window open with ZdarzenieZapisane false, so closing still
    // saves the comment.
    if (WykonajOperacjeKasowa(*this, kontekst, op, w) != 0) {
        return;
    }
    // Set before Zakoncz, so a later close does not save the comment separately.
    ZdarzenieZapisane = true;
    Zakoncz(1);
}

} // namespace kredana
