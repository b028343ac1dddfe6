/*
 * Implements the cashier login dialog. The constructor builds the fixed layout and reads the local
 * settings. Wczytaj, the form's override, drops the stay-on-top flag, loads the cashiers over the
 * form's own polaczenie and zapytanie, and preselects one. SpeedButtonZalogujClick checks the
 * password with ZalogujKasjera, sets Zalogowano and ends with 1; a database failure shows the
 * message and ends the program. eventFilter and MyComboBoxKasjerKeyDown move the keyboard between
 * the list and the password edit, while TOczekiwanieHasla holds the login button during the wait
 * after wrong passwords.
 */
#include "core/ui/uLogowanie.h"

#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/LogowanieKasjera.h"
#include "core/Wersja.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/OczekiwanieHasla.h"
#include "platform/Komunikaty.h"
#include "platform/PodgladHasla.h"
#include "platform/Wysrodkowanie.h"
#include "platform/Zakonczenie.h"

#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

namespace kredana {

TLogowanieForm::TLogowanieForm(QWidget* rodzic) : TForma(rodzic) {
    setObjectName("LogowanieForm");
    // On top until its first activation, so that it is not lost behind other
    // windows at the start.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(569, 169);
    platforma::WysrodkujNaObszarzeRoboczym(this);

    // A missing or unreadable file leaves the defaults; the start-up has
    // already put it in its current form.
    WczytajUstawieniaLokalne(ustawienia);
    setWindowTitle(QString("Kredana - Logowanie v") + kWersjaProgramu);

    QFont gruba("Tahoma", 10);
    gruba.setBold(true);

    GroupBoxLogowanie = new QGroupBox("  Logowanie  ", this);
    GroupBoxLogowanie->setObjectName("GroupBoxLogowanie");
    QFont tytulGrupy = font();
    tytulGrupy.setBold(true);
    GroupBoxLogowanie->setFont(tytulGrupy);
    GroupBoxLogowanie->setGeometry(8, 4, 553, 157);

    auto* kasjerInfo = new QLabel("Kasjer:", GroupBoxLogowanie);
    kasjerInfo->setObjectName("LabelKasjerInfo");
    kasjerInfo->setGeometry(12, 32, 42, 24);
    auto* hasloInfo = new QLabel("Hasło:", GroupBoxLogowanie);
    hasloInfo->setObjectName("LabelHasloInfo");
    hasloInfo->setGeometry(12, 72, 42, 26);

    MyComboBoxKasjer =
        new TMyComboBox(GroupBoxLogowanie, "MyComboBoxKasjer", 10, true, 18, 24, 56, 32, 489, 0);
    MyComboBoxKasjer->setMaxVisibleItems(8);
    MyComboBoxKasjer->clear();
    // The form filters events of the list and the password edit in eventFilter, to route keys and
    // switch ActionINSERT.
    MyComboBoxKasjer->installEventFilter(this);

    EditHaslo = new QLineEdit(GroupBoxLogowanie);
    EditHaslo->setObjectName("EditHaslo");
    EditHaslo->setFont(gruba);
    EditHaslo->setEchoMode(QLineEdit::Password);
    EditHaslo->setFrame(false);
    EditHaslo->setContextMenuPolicy(Qt::NoContextMenu);
    EditHaslo->setGeometry(56, 72, 489, 26);
    EditHaslo->installEventFilter(this);
    platforma::PodgladHaslaPodKlawiszem(EditHaslo);
    setTabOrder(MyComboBoxKasjer, EditHaslo);

    SpeedButtonZaloguj = new QPushButton("[ENTER] Zaloguj", GroupBoxLogowanie);
    SpeedButtonZaloguj->setObjectName("SpeedButtonZaloguj");
    SpeedButtonZaloguj->setGeometry(12, 110, 263, 35);
    // Neither button takes the focus, so the focus stays on the list or the password edit, where
    // the key handling lives.
    SpeedButtonZaloguj->setFocusPolicy(Qt::NoFocus);
    SpeedButtonZamknij = new QPushButton("[ESC] Zamknij", GroupBoxLogowanie);
    SpeedButtonZamknij->setObjectName("SpeedButtonZamknij");
    SpeedButtonZamknij->setGeometry(282, 110, 263, 35);
    SpeedButtonZamknij->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButtonZaloguj, &QPushButton::clicked, this, [this] { SpeedButtonZalogujClick(); });
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    // The wait helper gets the login button and a callback naming the chosen cashier. Each change
    // of the selection calls Odswiez so it re-reads that cashier.
    oczekiwanie = new TOczekiwanieHasla(SpeedButtonZaloguj, [this] { return WybranyKasjer(); });
    connect(MyComboBoxKasjer, &QComboBox::currentIndexChanged, oczekiwanie, &TOczekiwanieHasla::Odswiez);

    // Insert drops the cashier list down, only while the list has the focus.
    ActionINSERT = new QAction(this);
    ActionINSERT->setObjectName("ActionINSERT");
    ActionINSERT->setShortcut(QKeySequence(Qt::Key_Insert));
    // The shortcut is window-wide, so its being enabled only while the list has the focus (see
    // eventFilter) is what limits Insert to the list.
    ActionINSERT->setShortcutContext(Qt::WindowShortcut);
    ActionINSERT->setEnabled(false);
    connect(ActionINSERT, &QAction::triggered, this, [this] { MyComboBoxKasjer->showPopup(); });
    addAction(ActionINSERT);
}

TLogowanieForm::~TLogowanieForm() {
    // The query is cleared before the connection it was built on is closed.
    zapytanie.Wyczysc();
    polaczenie.Zamknij();
}

void TLogowanieForm::Zakonczenie(const char* komunikat) {
    platforma::PokazBlad(this, komunikat);
    // Start checks CzyProgramKonczy once the modal login returns and exits with KodZakonczenia.
    platforma::ZakonczProgram();
}

void TLogowanieForm::Wczytaj() {
    activateWindow();
    // A normal window from now on: the flag goes to the window system
    // directly, as changing the widget's flags would hide the shown window.
    overrideWindowFlags(windowFlags() & ~Qt::WindowStaysOnTopHint);
    if (QWindow* uchwyt = windowHandle()) {
        uchwyt->setFlag(Qt::WindowStaysOnTopHint, false);
    }
    std::string komunikat;
    // A non-zero result means the read failed; the program ends rather than show an empty list.
    if (WczytajLogowanie(polaczenie, zapytanie, listaKasjerow, przewijanieBezCTRL, komunikat) != 0) {
        Zakonczenie(komunikat.c_str());
        return;
    }

    MyComboBoxKasjer->clear();
    int wybrany = -1;
    for (std::size_t i = 0; i < listaKasjerow.size(); ++i) {
        MyComboBoxKasjer->addItem(QString::fromStdString(listaKasjerow[i].Kasjer));
        // The cashier remembered in the settings is preselected, and 0 or less there means none.
        // If the same ID appears twice, the later entry wins.
        if (ustawienia.ZalogowanyKasjer > 0 && listaKasjerow[i].ID_Kasjera == ustawienia.ZalogowanyKasjer) {
            wybrany = static_cast<int>(i);
        }
    }
    // With no remembered match and exactly one cashier, that one is chosen; otherwise -1 leaves
    // the list unselected.
    if (wybrany < 0 && listaKasjerow.size() == 1) {
        wybrany = 0;
    }
    MyComboBoxKasjer->setCurrentIndex(wybrany);
    activateWindow();
    // With a cashier already chosen, typing starts in the password; otherwise the user picks from
    // the list first.
    if (wybrany >= 0) {
        EditHaslo->setFocus();
    } else {
        MyComboBoxKasjer->setFocus();
    }
}

void TLogowanieForm::SpeedButtonZalogujClick() {
    // Nothing happens while the list is empty or while the wait after wrong passwords is running.
    if (listaKasjerow.empty() || oczekiwanie->CzyCzeka()) {
        return;
    }
    const int indeks = MyComboBoxKasjer->currentIndex();
    if (indeks < 0 || indeks >= static_cast<int>(listaKasjerow.size())) {
        platforma::PokazOstrzezenie(this, kKomunikatLogowanieBezKasjera);
        MyComboBoxKasjer->setFocus();
        return;
    }
    const std::int32_t id = listaKasjerow[static_cast<std::size_t>(indeks)].ID_Kasjera;
    // A non-positive ID or a closed connection returns silently, without a message.
    if (id <= 0 || !polaczenie.CzyOtwarte()) {
        return;
    }
    // An empty password is sent as kPustaWartosc. The edit is cleared before the check, so the
    // typed text is gone whatever the result.
    const std::string doSprawdzenia =
        EditHaslo->text().isEmpty() ? std::string(kPustaWartosc) : EditHaslo->text().toStdString();
    EditHaslo->clear();
    TWynikHasla wynik = TWynikHasla::BrakWiersza;
    std::string komunikat;
    if (ZalogujKasjera(polaczenie, zapytanie, id, doSprawdzenia, ustawienia, wynik, komunikat) != 0) {
        Zakonczenie(komunikat.c_str());
        return;
    }
    switch (wynik) {
    case TWynikHasla::Zgodne:
        oczekiwanie->Poprawne();
        Zalogowano = true;
        // Zakoncz(1) closes the dialog; Start then reads Zalogowano.
        Zakoncz(1);
        return;
    case TWynikHasla::Niezgodne:
        platforma::PokazOstrzezenie(this, kKomunikatZleHasloKasjera);
        EditHaslo->setFocus();
        oczekiwanie->Bledne();
        return;
    // BrakWiersza, the starting value, ends the click silently: no message, no wait update.
    case TWynikHasla::BrakWiersza:
        return;
    }
}

TWlascicielHasla TLogowanieForm::WybranyKasjer() const {
    const int indeks = MyComboBoxKasjer->currentIndex();
    if (indeks < 0 || indeks >= static_cast<int>(listaKasjerow.size())) {
        // An index out of range, including -1 for nothing chosen, yields the owner for ID 0.
        return TWlascicielHasla::Kasjer(0);
    }
    return TWlascicielHasla::Kasjer(listaKasjerow[static_cast<std::size_t>(indeks)].ID_Kasjera);
}

bool TLogowanieForm::MyComboBoxKasjerKeyDown(QKeyEvent* klawisz) {
    const int ilosc = MyComboBoxKasjer->count();
    // Moves to an index clamped into the list. For example, with 5 entries -1 goes to 0 and 5 goes
    // to 4. On an empty list nothing moves, but the key is still swallowed.
    const auto przejdzDo = [this, ilosc](int indeks) {
        if (ilosc > 0) {
            MyComboBoxKasjer->setCurrentIndex(std::clamp(indeks, 0, ilosc - 1));
        }
        return true;
    };
    switch (klawisz->key()) {
    // Left and Right are swallowed so they never change the cashier.
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int krok = klawisz->key() == Qt::Key_Up ? -1 : 1;
        const int biezacy = MyComboBoxKasjer->currentIndex();
        // With nothing chosen, either arrow picks the first entry. Otherwise it moves one step,
        // clamped, so Up on entry 0 stays at 0.
        const int cel = biezacy < 0 ? 0 : biezacy + krok;
        const bool ctrl = (klawisz->modifiers() & Qt::ControlModifier) != 0;
        // The arrows move through the list when Ctrl is held and przewijanieBezCTRL is false, or
        // when Ctrl is not held and it is true. In the other two cases they jump to the password
        // edit.
        if (ctrl != przewijanieBezCTRL) {
            return przejdzDo(cel);
        }
        EditHaslo->setFocus();
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EditHaslo->setFocus();
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_End:
        return przejdzDo(ilosc - 1);
    case Qt::Key_PageUp:
    case Qt::Key_Home:
        return przejdzDo(0);
    // Other keys go on to the combo box's own handling.
    default:
        return false;
    }
}

void TLogowanieForm::wheelEvent(QWheelEvent* zdarzenie) {
    // A wheel turn anywhere over the window changes the cashier while the list
    // has the focus, and the focus stays there.
    if (MyComboBoxKasjer->hasFocus() && !MyComboBoxKasjer->view()->isVisible()) {
        MyComboBoxKasjer->KrokKolka(zdarzenie);
        zdarzenie->accept();
        return;
    }
    TForma::wheelEvent(zdarzenie);
}

bool TLogowanieForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == MyComboBoxKasjer) {
        switch (zdarzenie->type()) {
        case QEvent::ShortcutOverride: {
            // Enter in the list moves to the password instead of logging in.
            const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                // Accepting the override keeps Enter from triggering a shortcut, so it arrives as
                // a KeyPress and MyComboBoxKasjerKeyDown moves the focus.
                zdarzenie->accept();
                return true;
            }
            break;
        }
        case QEvent::KeyPress:
            return MyComboBoxKasjerKeyDown(static_cast<QKeyEvent*>(zdarzenie));
        case QEvent::FocusIn:
            ActionINSERT->setEnabled(true);
            break;
        case QEvent::FocusOut:
            ActionINSERT->setEnabled(false);
            break;
        default:
            break;
        }
    } else if (obiekt == EditHaslo && zdarzenie->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Up or Down in the password edit goes back to the cashier list.
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            MyComboBoxKasjer->setFocus();
            return true;
        }
    }
    // Everything not swallowed above goes on to the base filter.
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
