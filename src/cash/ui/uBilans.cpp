/*
 * Implements the cash balance window. Two date pickers choose a range, Oblicz computes that
 * range's balance into a grid of labelled rows, and the buttons pass the range last shown to the
 * bound services. The shown range (pokazanyOd, pokazanyDo) is kept apart from the pickers. A
 * change made through a picker disables details, printing and the grid until the next computation.
 * The gotowe flag mutes the date handlers while a computation runs and rewrites the pickers. The
 * kpkwOtwarte flag blocks a second KP/KW window. Each computation and each KP/KW opening first
 * runs the cash-book roll-over check.
 */
#include "cash/ui/uBilans.h"

#include "cash/BilansOkresu.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/BilansOkna.h"
#include "core/ui/DatyQt.h"
#include "platform/CaleWiersze.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/Styl.h"
#include "platform/WyborDaty.h"
#include "platform/Zakonczenie.h"

#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>

#include <algorithm>

namespace kredana {

namespace {

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The balance grid paints its selected row in the focus colour only while it
// has the focus, and each cell in its own font and colour.
class TDelegatBilansu : public platforma::TDelegatSiatki {
public:
    using TDelegatSiatki::TDelegatSiatki;
    // Paints a copy of the option, so the cell's FontRole font replaces the view font only for
    // this cell. Dropping State_Selected when the view lacks focus draws the row as unselected.
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje,
               const QModelIndex& indeks) const override {
        QStyleOptionViewItem o(opcje);
        const QVariant czcionka = indeks.data(Qt::FontRole);
        if (czcionka.isValid()) {
            o.font = czcionka.value<QFont>();
        }
        // When the painting widget is missing or is not an item view, the selection is dropped as
        // if the view had no focus.
        const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget);
        if (widok == nullptr || !widok->hasFocus()) {
            o.state &= ~QStyle::State_Selected;
        }
        TDelegatSiatki::paint(malarz, o, indeks);
    }
};

// The roll-over with its questions: 0 go on, -1 the program is being ended,
// another value stops quietly.
int Przelom(QWidget* okno, TKontekstProgramu& kontekst) {
    // Today comes from the context's clock, the same one that Dzis reads.
    return SprawdzBilansOkna(okno, kontekst.Baza, kontekst.Zegar.Dzisiaj());
}

} // namespace

TBilansForm::TBilansForm(TKontekstProgramu& kontekst_, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst_) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("BilansForm");
    setWindowTitle(QString("Kredana - Bilans v") + kWersjaProgramu);
    setFixedSize(441, 673);
    UtworzKontrolki();
    // Both ends start at today. The automatic reload in Wczytaj() only computes when both pickers
    // hold today.
    pokazanyOd = pokazanyDo = Dzis();
    DateTimePickerDataOd->setDate(DataZDnia(pokazanyOd));
    DateTimePickerDataDo->setDate(DataZDnia(pokazanyDo));
    // Fills the grid with the empty-balance rows and disables details, printing and the grid.
    // gotowe stays false until the first Wczytaj(QWidget*) ends, so date handlers do nothing until
    // then.
    PokazWiersze(nullptr);
    UstawPokazanie(false);
}

int TBilansForm::Dzis() const {
    return kontekst.Zegar.Dzisiaj();
}

void TBilansForm::UtworzKontrolki() {
    QFont tahoma("Tahoma");
    tahoma.setPixelSize(13);
    setFont(tahoma);
    auto* grupa = new QGroupBox(QString::fromUtf8("  Bilans złotówkowy  "), this);
    QFont pogrubiona = tahoma;
    pogrubiona.setBold(true);
    grupa->setFont(pogrubiona);
    grupa->setGeometry(8, 4, 425, 661);

    QFont duza("Tahoma");
    duza.setPixelSize(19);
    duza.setBold(true);
    // Places a label and a picker at height gora. The installed filter sends the picker's events
    // through eventFilter, which acts only on grid keys and passes everything else to TForma.
    auto wybor = [&](const char* etykieta, const char* nazwa, int gora) {
        auto* l = new QLabel(etykieta, grupa);
        l->setFont(duza);
        l->setGeometry(8, gora, 110, 30);
        auto* w = new platforma::TWyborDaty(grupa);
        w->setObjectName(nazwa);
        w->setFont(duza);
        w->setGeometry(130, gora, 170, 30);
        w->installEventFilter(this);
        return w;
    };
    DateTimePickerDataOd = wybor("Od dnia:", "DateTimePickerDataOd", 26);
    DateTimePickerDataDo = wybor("Do dnia:", "DateTimePickerDataDo", 62);
    // true marks the from-date picker, false the to-date picker.
    connect(DateTimePickerDataOd, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika, this,
            [this](bool zKalendarza) { ZmianaDaty(true, zKalendarza); });
    connect(DateTimePickerDataDo, &platforma::TWyborDaty::ZmienionoPrzezUzytkownika, this,
            [this](bool zKalendarza) { ZmianaDaty(false, zKalendarza); });

    auto przycisk = [&](const char* tekst, const char* nazwa, QRect miejsce) {
        auto* p = new QPushButton(QString::fromUtf8(tekst), grupa);
        p->setObjectName(nazwa);
        p->setFont(tahoma);
        p->setGeometry(miejsce);
        // Buttons never take keyboard focus, so it stays on the pickers or the grid.
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonOblicz = przycisk("[CTRL + ENTER] Oblicz", "SpeedButtonOblicz", {8, 100, 408, 32});
    connect(SpeedButtonOblicz, &QPushButton::clicked, this, &TBilansForm::SpeedButtonObliczClick);

    PanelBilans = new QFrame(grupa);
    PanelBilans->setObjectName("PanelBilans");
    PanelBilans->setGeometry(8, 140, 408, 462);
    // Holds one row per balance line, with a label column and a value column.
    DrawGridBilans = new QTableWidget(kIloscWierszyBilansu, 2, PanelBilans);
    DrawGridBilans->setObjectName("DrawGridBilans");
    DrawGridBilans->setGeometry(0, 0, 408, 462);
    QFont siatka("Tahoma");
    siatka.setPixelSize(15);
    DrawGridBilans->setFont(siatka);
    DrawGridBilans->horizontalHeader()->hide();
    DrawGridBilans->verticalHeader()->hide();
    DrawGridBilans->verticalHeader()->setDefaultSectionSize(20);
    DrawGridBilans->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DrawGridBilans->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DrawGridBilans->setColumnWidth(0, 213);
    DrawGridBilans->setColumnWidth(1, 193);
    DrawGridBilans->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platforma::TrzymajCaleWiersze(DrawGridBilans);
    DrawGridBilans->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGridBilans->setSelectionBehavior(QAbstractItemView::SelectRows);
    DrawGridBilans->setSelectionMode(QAbstractItemView::SingleSelection);
    DrawGridBilans->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate is parented to the grid and is freed with it.
    DrawGridBilans->setItemDelegate(new TDelegatBilansu(DrawGridBilans));
    DrawGridBilans->installEventFilter(this);
    // A double click on the KP row opens rodzaj 0 and on the KW row opens rodzaj 1. The column is
    // ignored, and other rows do nothing.
    connect(DrawGridBilans, &QTableWidget::cellDoubleClicked, this, [this](int wiersz, int) {
        if (wiersz == kWierszKW || wiersz == kWierszKP) {
            OtworzKPKW(wiersz == kWierszKP ? 0 : 1);
        }
    });

    SpeedButtonPokazSzczegoly =
        przycisk("[F1] Pokaż szczegóły", "SpeedButtonPokazSzczegoly", {8, 612, 134, 32});
    SpeedButtonDrukujRaport = przycisk("[F3] Drukuj raport", "SpeedButtonDrukujRaport", {145, 612, 134, 32});
    SpeedButtonPowrot = przycisk("[ESC]  Powrót", "SpeedButtonPowrot", {282, 612, 134, 32});
    connect(SpeedButtonPokazSzczegoly, &QPushButton::clicked, this,
            &TBilansForm::SpeedButtonPokazSzczegolyClick);
    connect(SpeedButtonDrukujRaport, &QPushButton::clicked, this, &TBilansForm::SpeedButtonDrukujRaportClick);
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] {
        // The window is not closed while a picker's calendar popup is open.
        if (!CzyKalendarzOtwarty()) {
            Zakoncz(0);
        }
    });
}

bool TBilansForm::CzyKalendarzOtwarty() const {
    return DateTimePickerDataOd->CzyKalendarzOtwarty() || DateTimePickerDataDo->CzyKalendarzOtwarty();
}

// Rebuilds every cell from WierszeBilansu, replacing the previous items. Only the difference row
// is coloured: dark green when the difference is positive, red when it is negative (for example
// -5), and black when it is zero or there is no balance.
void TBilansForm::PokazWiersze(const TBilansOkresu* bilans) {
    const auto wiersze = WierszeBilansu(bilans);
    QFont zwykla = DrawGridBilans->font();
    QFont pogrubiona = zwykla;
    pogrubiona.setBold(true);
    QColor kolor(Qt::black);
    if (bilans != nullptr && bilans->Roznica() != 0) {
        kolor = bilans->Roznica() > 0 ? QColor(Qt::darkGreen) : QColor(Qt::red);
    }
    for (int w = 0; w < kIloscWierszyBilansu; ++w) {
        const TWierszBilansu& wiersz = wiersze[static_cast<std::size_t>(w)];
        for (int k = 0; k < 2; ++k) {
            auto* komorka =
                new QTableWidgetItem(k == 0 ? QString::fromUtf8(wiersz.Etykieta) : Q(wiersz.Wartosc));
            komorka->setFont(wiersz.Pogrubiony ? pogrubiona : zwykla);
            komorka->setTextAlignment(k == 0 ? Qt::AlignLeft : Qt::AlignRight);
            komorka->setForeground(w == kWierszRoznicy ? kolor : QColor(Qt::black));
            DrawGridBilans->setItem(w, k, komorka);
        }
    }
}

void TBilansForm::UstawPokazanie(bool pokazany) {
    wynikPokazany = pokazany;
    SpeedButtonPokazSzczegoly->setEnabled(pokazany);
    SpeedButtonDrukujRaport->setEnabled(pokazany);
    PanelBilans->setEnabled(pokazany);
}

// Reloads automatically only when both pickers hold today. Any other range stays as the user
// entered it until Oblicz is pressed.
void TBilansForm::Wczytaj() {
    if (DzienZDaty(DateTimePickerDataOd->date()) == Dzis() &&
        DzienZDaty(DateTimePickerDataDo->date()) == Dzis()) {
        Wczytaj(this);
    }
}

void TBilansForm::Wczytaj(QWidget* wlasciciel) {
    // Rewriting the pickers below would otherwise reach ZmianaDaty and disable the result just
    // shown.
    gotowe = false;
    // The date handlers come back to life whatever the outcome, unless the
    // program is ending.
    const auto naKoniec = qScopeGuard([this] { gotowe = true; });
    // The grid is emptied first, so a refused or failed computation leaves no old figures in it.
    PokazWiersze(nullptr);
    if (Przelom(wlasciciel, kontekst) != 0) {
        return;
    }
    int od = DzienZDaty(DateTimePickerDataOd->date());
    int do_ = DzienZDaty(DateTimePickerDataDo->date());
    // An inverted range (od 10, do_ 9) or a range ending after today shows nothing.
    if (do_ < od || do_ > Dzis()) {
        return;
    }
    TBilansOkresu bilans;
    std::string komunikat;
    const int wynik = ObliczBilansOkresu(kontekst.Baza, od, do_, Dzis(), bilans, komunikat);
    // -2 stops quietly. Any other non-zero result shows its message and ends the program with code
    // 1.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        platforma::PokazBlad(wlasciciel, Q(komunikat));
        platforma::ZakonczProgram(1);
        return;
    }
    PokazWiersze(&bilans);
    // The shown range is taken from the computed balance rather than from the pickers, and the
    // pickers are set back to it.
    pokazanyOd = bilans.DzienOd;
    pokazanyDo = bilans.DzienDo;
    DateTimePickerDataOd->setDate(DataZDnia(pokazanyOd));
    DateTimePickerDataDo->setDate(DataZDnia(pokazanyDo));
    UstawPokazanie(true);
    // fokusSiatki starts true and Oblicz sets it, so only the first computation and each Oblicz
    // move focus to the grid.
    if (fokusSiatki) {
        fokusSiatki = false;
        DrawGridBilans->setFocus();
        // The grid's focus alone leaves a current cell without a selection,
        // and an unselected row is not highlighted.
        if (!DrawGridBilans->selectionModel()->hasSelection()) {
            // currentRow is -1 when there is no current cell, so row 0 is selected instead.
            DrawGridBilans->selectRow(std::max(DrawGridBilans->currentRow(), 0));
        }
    }
    // Repaints so the delegate's focus-dependent selection is drawn again.
    DrawGridBilans->viewport()->update();
}

// Does nothing while the database is unavailable or a calendar is open. The after-today check
// comes before the order check, so od = today+3 and do_ = today+1 gets the to-date warning.
void TBilansForm::SpeedButtonObliczClick() {
    if (!kontekst.Baza.CzyBazaDostepna() || CzyKalendarzOtwarty()) {
        return;
    }
    const int od = DzienZDaty(DateTimePickerDataOd->date());
    const int do_ = DzienZDaty(DateTimePickerDataDo->date());
    if (do_ >= od && do_ <= Dzis()) {
        fokusSiatki = true;
        Wczytaj(this);
    } else if (do_ > Dzis()) {
        platforma::PokazOstrzezenie(
            this, QString::fromUtf8("Data do dnia nie może być późniejsza od daty dzisiejszej."));
        DateTimePickerDataDo->setFocus();
    } else {
        platforma::PokazOstrzezenie(
            this, QString::fromUtf8("Data od dnia nie może być późniejsza od daty do dnia."));
        DateTimePickerDataOd->setFocus();
    }
}

// Works on the shown range, not the pickers. One day opens the day view and a longer range opens
// the multi-day view; an unbound service opens nothing.
void TBilansForm::SpeedButtonPokazSzczegolyClick() {
    if (!wynikPokazany || !kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    if (pokazanyOd == pokazanyDo) {
        if (Uslugi.PokazDzien) {
            Uslugi.PokazDzien(this, pokazanyOd);
        }
    } else if (Uslugi.PokazDni) {
        Uslugi.PokazDni(this, pokazanyOd, pokazanyDo);
    }
}

void TBilansForm::SpeedButtonDrukujRaportClick() {
    if (wynikPokazany && kontekst.Baza.CzyBazaDostepna() && Uslugi.DrukujRaport) {
        Uslugi.DrukujRaport(this, pokazanyOd, pokazanyDo);
    }
}

// Keeps the from-date no later than the to-date by moving the other picker. Setting the to-date to
// the 3rd while the from-date is the 5th moves the from-date to the 3rd.
void TBilansForm::ZmianaDaty(bool od, bool zKalendarza) {
    if (!gotowe) {
        return;
    }
    platforma::TWyborDaty* zmieniony = od ? DateTimePickerDataOd : DateTimePickerDataDo;
    platforma::TWyborDaty* drugi = od ? DateTimePickerDataDo : DateTimePickerDataOd;
    const QDate data = zmieniony->date();
    if (od ? drugi->date() < data : drugi->date() > data) {
        drugi->setDate(data);
    }
    // A calendar pick of the same end that is already shown keeps the result. A keyboard edit,
    // even back to the same day, disables it.
    if (zKalendarza && DzienZDaty(data) == (od ? pokazanyOd : pokazanyDo)) {
        return;
    }
    UstawPokazanie(false);
}

// The roll-over runs first. The window then opens only for a sane shown range, an enabled grid
// panel, a focused grid and no KP/KW window already open.
void TBilansForm::OtworzKPKW(int rodzaj) {
    const int przelom = Przelom(this, kontekst);
    if (przelom != 0) {
        return;
    }
    const bool zakres = pokazanyOd <= pokazanyDo && pokazanyDo <= Dzis();
    if (!zakres || !PanelBilans->isEnabled() || !DrawGridBilans->hasFocus() || kpkwOtwarte) {
        return;
    }
    kpkwOtwarte = true;
    // With the panel disabled, double clicks and Enter on the grid do nothing while the modal
    // window is open.
    PanelBilans->setEnabled(false);
    if (Uslugi.PokazKPKW) {
        Uslugi.PokazKPKW(*this, rodzaj, pokazanyOd, pokazanyDo);
    }
    kpkwOtwarte = false;
    // If the program is ending, the panel stays disabled and focus is not moved.
    if (platforma::CzyProgramKonczy()) {
        return;
    }
    PanelBilans->setEnabled(true);
    DrawGridBilans->setFocus();
}

// On the grid, Left, Right, Ctrl+Up and Ctrl+Down are swallowed. Plain Enter or Return opens KP/KW
// on those two rows and is swallowed on every row. Ctrl+Enter goes on to TForma::eventFilter.
bool TBilansForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DrawGridBilans && zdarzenie->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
            (ctrl && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down))) {
            return true;
        }
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !ctrl) {
            const int wiersz = DrawGridBilans->currentRow();
            if (wiersz == kWierszKW || wiersz == kWierszKP) {
                OtworzKPKW(wiersz == kWierszKP ? 0 : 1);
            }
            return true;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
