/*
 * Runs the modal dialog that replaces, for one operation only, a contract's daily rate and
 * after-term rate. ZmienOprocentowanieOperacji seeds the form's Oprocentowanie from the existing
 * override or the contract and shows the form modally. It copies the result back only when
 * Zatwierdz has set Zatwierdzono. Wczytaj fills both fields and decides whether the after-term
 * field is linked: while powiazanie holds, typing in the daily field is mirrored into it. The
 * event filter formats fields on focus changes and moves through kolejnosc on Enter, Up and Down.
 */
#include "contracts/ui/uZmianaOprocentowania.h"

#include "core/Umowa.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace kredana {

namespace {

// True while ZmienOprocentowanieOperacji has a dialog open; a second call in that time returns
// false and shows nothing.
bool otwarte = false;

// A negative rate (-1 in TOprocentowanieOperacji) stands for no rate and is shown as an empty
// field.
void PokazStawke(TEditWartosci* pole, TKwota stawka) {
    if (stawka < 0) {
        pole->clear();
    } else {
        pole->UstawWartosc(stawka);
    }
}

} // namespace

TZmianaOprocentowaniaForm::TZmianaOprocentowaniaForm(QWidget* rodzic) : TForma(rodzic) {
    setObjectName("ZmianaOprocentowaniaForm");
    setWindowTitle(QString("Kredana - Zmiana oprocentowania v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(417, 161);

    GroupBoxZmianaOprocentowania = new QGroupBox("  Zmiana oprocentowania  ", this);
    GroupBoxZmianaOprocentowania->setObjectName("GroupBoxZmianaOprocentowania");
    QFont gruba = font();
    gruba.setBold(true);
    GroupBoxZmianaOprocentowania->setFont(gruba);
    GroupBoxZmianaOprocentowania->setGeometry(8, 4, 401, 114);

    LabelUwaga = new QLabel(QString::fromUtf8("UWAGA: Zmiana oprocentowania dotyczy tylko tej operacji. "),
                            GroupBoxZmianaOprocentowania);
    LabelUwaga->setObjectName("LabelUwaga");
    LabelUwaga->setFont(gruba);
    LabelUwaga->setStyleSheet("color: red;");
    LabelUwaga->setGeometry(12, 22, 380, 18);

    // Builds one caption and rate field at height gora; the caption sits 4 px lower to line up
    // with the 24 px field. Each field is filtered by this form, so eventFilter sees its focus and
    // key events.
    const auto wiersz = [&](const char* nazwa, const char* etykieta, int gora) {
        auto* opis = new QLabel(QString::fromUtf8(etykieta), GroupBoxZmianaOprocentowania);
        opis->setFont(font());
        opis->setGeometry(12, gora + 4, 240, 18);
        auto* pole = new TEditOprocentowania(GroupBoxZmianaOprocentowania);
        pole->setObjectName(nazwa);
        pole->setFont(gruba);
        pole->setGeometry(256, gora, 132, 24);
        pole->setContextMenuPolicy(Qt::NoContextMenu);
        pole->installEventFilter(this);
        return pole;
    };
    EditOprocentowanieZa1Dzien = wiersz("EditOprocentowanieZa1Dzien", "Oprocentowanie za 1 dzień:", 46);
    EditOprocentowanieZa1DzienPoTerminie =
        wiersz("EditOprocentowanieZa1DzienPoTerminie", "Oprocentowanie za 1 dzień po terminie:", 78);
    // eventFilter uses this order to recognise its own fields and to find the next, previous and
    // last one.
    kolejnosc =
        platforma::TKolejnoscPol({EditOprocentowanieZa1Dzien, EditOprocentowanieZa1DzienPoTerminie}, true);

    SpeedButtonZatwierdz = new QPushButton(QString::fromUtf8("[F2] Zatwierdź"), this);
    SpeedButtonZatwierdz->setObjectName("SpeedButtonZatwierdz");
    SpeedButtonZatwierdz->setGeometry(8, 126, 197, 27);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", this);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(212, 126, 197, 27);
    // Without focus and auto-default, the buttons never catch Enter from a field; eventFilter
    // handles Enter itself.
    for (QPushButton* przycisk : {SpeedButtonZatwierdz, SpeedButtonZamknij}) {
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZatwierdz, &QPushButton::clicked, this, &TZmianaOprocentowaniaForm::Zatwierdz);
    // Closing with 0 leaves Zatwierdzono false, so the caller keeps its override unchanged.
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    // Only what the cashier types counts as a change: the fields' own
    // rewriting on entry and exit neither copies the rate nor breaks the link.
    connect(EditOprocentowanieZa1Dzien, &QLineEdit::textEdited, this,
            &TZmianaOprocentowaniaForm::ZmianaOprocentowania);
    connect(EditOprocentowanieZa1DzienPoTerminie, &QLineEdit::textEdited, this,
            [this] { powiazanie = false; });
}

void TZmianaOprocentowaniaForm::Wczytaj() {
    PokazStawke(EditOprocentowanieZa1Dzien, Oprocentowanie.OprocentowanieZa1Dzien);
    // PoczatekPoTerminie gives both the starting after-term rate and whether that field should
    // follow the daily rate.
    const TPoczatekPoTerminie poTerminie = PoczatekPoTerminie(
        Oprocentowanie.OprocentowanieZa1Dzien, Oprocentowanie.OprocentowanieZa1DzienPoTerminie);
    PokazStawke(EditOprocentowanieZa1DzienPoTerminie, poTerminie.Oprocentowanie);
    powiazanie = poTerminie.Powiazane;
    EditOprocentowanieZa1Dzien->setFocus();
    // The field may have taken the focus before its text was set.
    WejscieWartosci(EditOprocentowanieZa1Dzien, true);
}

void TZmianaOprocentowaniaForm::ZmianaOprocentowania() {
    // Mirrors only while linked and only when the daily field itself has the focus. A negative
    // parse result empties the after-term field.
    if (powiazanie && EditOprocentowanieZa1Dzien->hasFocus()) {
        PokazStawke(EditOprocentowanieZa1DzienPoTerminie,
                    OprocentowanieZPola(EditOprocentowanieZa1Dzien->text().toStdString()));
    }
}

void TZmianaOprocentowaniaForm::Zatwierdz() {
    // The raw texts are checked by ZatwierdzOprocentowanie. On rejection the dialog stays open
    // with the focus on the daily field.
    const TZatwierdzenieOprocentowania wynik =
        ZatwierdzOprocentowanie(EditOprocentowanieZa1Dzien->text().toStdString(),
                                EditOprocentowanieZa1DzienPoTerminie->text().toStdString());
    if (!wynik.Przyjete) {
        platforma::PokazOstrzezenie(this, QString::fromUtf8(kKomunikatOprocentowanieNieprawidlowe));
        EditOprocentowanieZa1Dzien->setFocus();
        return;
    }
    Oprocentowanie = wynik.Wartosci;
    Zatwierdzono = true;
    Zakoncz(1);
}

bool TZmianaOprocentowaniaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Objects outside kolejnosc go straight to the base filter.
    auto* pole = qobject_cast<TEditWartosci*>(obiekt);
    if (pole == nullptr || !kolejnosc.Zawiera(pole)) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    switch (zdarzenie->type()) {
    // Focus changes reformat the value, and the event still goes on to the base filter.
    case QEvent::FocusIn:
        WejscieWartosci(pole, true);
        break;
    case QEvent::FocusOut:
        WyjscieWartosci(pole);
        break;
    case QEvent::KeyPress: {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
        // Enter on the last field acts as F2, but only while that button is enabled; the key is
        // swallowed either way.
        if (enter && kolejnosc.CzyOstatnie(pole)) {
            if (SpeedButtonZatwierdz->isEnabled()) {
                SpeedButtonZatwierdz->click();
            }
            return true;
        }
        // Up moves back, Enter and Down move forward. The key is swallowed even when Nastepne
        // returns no widget.
        if (enter || klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            if (QWidget* nastepne = kolejnosc.Nastepne(pole, klawisz == Qt::Key_Up)) {
                nastepne->setFocus();
            }
            return true;
        }
        break;
    }
    default:
        break;
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

bool ZmienOprocentowanieOperacji(QWidget* rodzic, const TUmowa& umowa, TOprocentowanieOperacji& nadpisane,
                                 QWidget* panelZdarzen, QWidget* siatkaZdarzen) {
    if (otwarte) {
        return false;
    }
    otwarte = true;
    // QPointer turns null if the panel or grid is destroyed while the modal dialog runs, so the
    // restore step below skips it.
    QPointer<QWidget> panel;
    QPointer<QWidget> siatka(siatkaZdarzen);
    // The panel is disabled only when it is enabled and the grid has the focus; otherwise panel
    // stays null and nothing is restored.
    if (panelZdarzen != nullptr && panelZdarzen->isEnabled() && siatkaZdarzen != nullptr &&
        siatkaZdarzen->hasFocus()) {
        panel = panelZdarzen;
        panel->setEnabled(false);
    }
    bool przyjete = false;
    {
        // Scoped so the form is destroyed before the panel is re-enabled and the grid refocused.
        TZmianaOprocentowaniaForm okno(rodzic);
        okno.Oprocentowanie = OprocentowanieDoZmiany(nadpisane, umowa);
        platforma::PokazModalnie(&okno);
        // Only an accepted dialog overwrites nadpisane; ESC leaves it as it was.
        if (okno.Zatwierdzono) {
            nadpisane = okno.Oprocentowanie;
            przyjete = true;
        }
    }
    if (panel) {
        panel->setEnabled(true);
        if (siatka) {
            siatka->setFocus();
        }
    }
    otwarte = false;
    return przyjete;
}

} // namespace kredana
