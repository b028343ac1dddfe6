/*
 * Lets an administrator choose which configured point this installation is, shows that point's
 * firm and point data, edits the point's phone and its bold style, and starts the clearing,
 * restoring and client-copying operations on the database. The constructor builds every control
 * with fixed geometry, and Wczytaj fills them through WczytajDane, which reads the stored settings
 * from the database and the points from the configuration file. Zapis saves what Wybrane collects
 * and reloads dependent data inside the save. Zamknij compares the selection with the stored
 * values and asks before closing, and closeEvent sends window closes through it. The database
 * operations get WczytajPoZmianieBazy as their reload step, and any load or save failure ends the
 * whole program through Zakoncz.
 */
#include "settings/ui/uUstawieniaAdministracyjne.h"

#include "core/Baza.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/KontekstProgramu.h"
#include "core/Ladowanie.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/Nawigacja.h"
#include "core/ui/WygladPol.h"
#include "mainwindow/OknoGlowneDane.h"
#include "platform/Komunikaty.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "settings/ui/OperacjeNaBazie.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <tuple>

namespace kredana {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// Joins with a newline between lines and none at the end, so {"A", "B"} gives "A\nB" and an empty
// vector gives an empty text.
QString Linie(const std::vector<std::string>& linie) {
    QStringList wynik;
    for (const std::string& l : linie) {
        wynik << Q(l);
    }
    return wynik.join('\n');
}

// The bold font is set on the box itself, so every child inherits it unless passed through Zwykly;
// the title is read as UTF-8 bytes.
QGroupBox* Grupa(const char* tytul, QWidget* rodzic, int lewo, int gora, int szerokosc, int wysokosc) {
    auto* grupa = new QGroupBox(QString::fromUtf8(tytul), rodzic);
    QFont czcionka = grupa->font();
    czcionka.setBold(true);
    grupa->setFont(czcionka);
    grupa->setGeometry(lewo, gora, szerokosc, wysokosc);
    return grupa;
}

// Children of a bold group box keep the window's plain font.
template <typename T> T* Zwykly(T* w) {
    QFont czcionka = w->font();
    czcionka.setBold(false);
    w->setFont(czcionka);
    return w;
}

// Height is always 31. With no focus the keyboard stays in the point list or the phone edit, and
// with autoDefault off Enter never presses a button implicitly; Enter in the phone edit clicks
// Zapis explicitly in KlawiszTelefonu.
QPushButton* Przycisk(const char* nazwa, const char* tytul, QWidget* rodzic, int lewo, int gora,
                      int szerokosc) {
    auto* p = Zwykly(new QPushButton(QString::fromUtf8(tytul), rodzic));
    p->setObjectName(nazwa);
    p->setGeometry(lewo, gora, szerokosc, 31);
    p->setFocusPolicy(Qt::NoFocus);
    p->setAutoDefault(false);
    return p;
}

// The order must match the pola array in the clearing handler and the six slots of
// CheckBoxyCzyszczenia; even indices go to the left column and odd ones to the right.
constexpr std::array<const char*, 6> kOpcjeCzyszczenia{
    "Zachowaj klientów",     "Zachowaj kasjerów",       "Zachowaj hasło do ustawień programu",
    "Zachowaj wybór punktu", "Zachowaj numer telefonu", "Zachowaj ustawienia"};

} // namespace

// The [ESC] binding runs Zamknij, so Escape also goes through the unsaved-changes question.
TUstawieniaAdministracyjneForm::TUstawieniaAdministracyjneForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("UstawieniaAdministracyjneForm");
    setWindowTitle(QString("Kredana - Ustawienia administracyjne v") + kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    UtworzKontrolki();
    DodajKlawisz("[ESC]", [this] { Zamknij(); });
}

void TUstawieniaAdministracyjneForm::UtworzKontrolki() {
    // All controls use absolute coordinates, so the window size is fixed to match them.
    setFixedSize(1016, 356);
    auto* grupaPunkt = Grupa("  Dane firmy / punktu  ", this, 8, 4, 489, 302);
    Zwykly(new QLabel("Punkt:", grupaPunkt))->setGeometry(12, 27, 42, 16);
    MyComboBoxPunkt = new TMyComboBox(grupaPunkt, "MyComboBoxPunkt", 8, true, 15, 21, 56, 24, 417, 0);
    // The filter sends the list's key presses to KlawiszListy and its focus loss to the wheel-step
    // reset.
    MyComboBoxPunkt->installEventFilter(this);
    connect(MyComboBoxPunkt, &QComboBox::currentIndexChanged, this, [this] {
        // currentIndexChanged also fires on programmatic changes while filling; reacting only when
        // the list has focus and its popup is closed refreshes the panels for keyboard or wheel
        // stepping, while picks from the popup arrive through activated below.
        if (MyComboBoxPunkt->hasFocus() && !MyComboBoxPunkt->view()->isVisible()) {
            PokazDaneFirmyPunktu();
        }
    });
    connect(MyComboBoxPunkt, &QComboBox::activated, this, [this] { PokazDaneFirmyPunktu(); });

    GroupBoxDaneFirmy = Grupa("  Dane firmy  ", grupaPunkt, 12, 56, 227, 176);
    GroupBoxDanePunktu = Grupa("  Dane punktu  ", grupaPunkt, 246, 56, 227, 176);
    for (auto [grupa, pole, nazwa] : {std::tuple{GroupBoxDaneFirmy, &RichEditFirma, "RichEditFirma"},
                                      std::tuple{GroupBoxDanePunktu, &RichEditPunkt, "RichEditPunkt"}}) {
        // Tab focus on the group boxes lets the tab order set below stop on each data panel before
        // reaching the phone.
        grupa->setFocusPolicy(Qt::TabFocus);
        *pole = Zwykly(new QTextEdit(grupa));
        (*pole)->setObjectName(nazwa);
        (*pole)->setReadOnly(true);
        (*pole)->setAcceptRichText(false);
        (*pole)->setContextMenuPolicy(Qt::NoContextMenu);
        (*pole)->setGeometry(8, 18, 211, 150);
    }

    Zwykly(new QLabel("Telefon:", grupaPunkt))->setGeometry(12, 251, 50, 16);
    EditPunktTelefon = Zwykly(new TEditTekstuCP1250(grupaPunkt));
    EditPunktTelefon->setObjectName("EditPunktTelefon");
    EditPunktTelefon->setGeometry(64, 248, 290, 21);
    EditPunktTelefon->installEventFilter(this);
    CheckBoxPunktTelefonPogrubienie = Zwykly(new QCheckBox("Pogrubienie", grupaPunkt));
    CheckBoxPunktTelefonPogrubienie->setObjectName("CheckBoxPunktTelefonPogrubienie");
    CheckBoxPunktTelefonPogrubienie->setGeometry(366, 250, 107, 17);
    setTabOrder(MyComboBoxPunkt, GroupBoxDaneFirmy);
    setTabOrder(GroupBoxDaneFirmy, GroupBoxDanePunktu);
    setTabOrder(GroupBoxDanePunktu, EditPunktTelefon);
    setTabOrder(EditPunktTelefon, CheckBoxPunktTelefonPogrubienie);
    SpeedButtonZapis = Przycisk("SpeedButtonZapis", "[F2] Zapis", this, 8, 316, 489);
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapis(); });

    auto* grupaCzyszczenie = Grupa("  Czyszczenie bazy danych  ", this, 505, 4, 503, 130);
    for (std::size_t i = 0; i < kOpcjeCzyszczenia.size(); ++i) {
        auto* pole = Zwykly(new QCheckBox(QString::fromUtf8(kOpcjeCzyszczenia[i]), grupaCzyszczenie));
        const bool prawa = i % 2 == 1;
        // Two options per row, 20 pixels apart: i = 0 lands at (12, 22), i = 1 at (280, 22), i = 5
        // at (280, 62).
        pole->setGeometry(prawa ? 280 : 12, 22 + static_cast<int>(i / 2) * 20, prawa ? 211 : 262, 17);
        CheckBoxyCzyszczenia[i] = pole;
    }
    SpeedButtonWyczyscBazeDanych =
        Przycisk("SpeedButtonWyczyscBazeDanych", "[CTRL + F5] Wyczyszczenie bazy danych", grupaCzyszczenie,
                 12, 88, 479);
    connect(SpeedButtonWyczyscBazeDanych, &QPushButton::clicked, this, [this] {
        TOpcjeCzyszczenia opcje;
        // Same order as kOpcjeCzyszczenia, so check box i fills option i.
        bool* pola[] = {&opcje.Klienci,     &opcje.Kasjerzy,      &opcje.HasloUstawien,
                        &opcje.WyborPunktu, &opcje.NumerTelefonu, &opcje.Ustawienia};
        for (std::size_t i = 0; i < CheckBoxyCzyszczenia.size(); ++i) {
            *pola[i] = CheckBoxyCzyszczenia[i]->isChecked();
        }
        // The reload callback is run by the operation once it has replaced the database.
        WyczyscBazeDanych(this, kontekst, opcje, [this] { return WczytajPoZmianieBazy(); });
    });

    auto* grupaPrzywracanie = Grupa("  Przywracanie bazy danych  ", this, 505, 140, 503, 88);
    CheckBoxPrzywracanieBazyDanychWykonajKopie = Zwykly(new QCheckBox(
        QString::fromUtf8("Przed przywróceniem wykonaj kopię aktualnej bazy danych"), grupaPrzywracanie));
    CheckBoxPrzywracanieBazyDanychWykonajKopie->setObjectName("CheckBoxPrzywracanieBazyDanychWykonajKopie");
    CheckBoxPrzywracanieBazyDanychWykonajKopie->setGeometry(12, 22, 479, 17);
    SpeedButtonPrzywrocenieBazyDanychZKopii = Przycisk(
        "SpeedButtonPrzywrocenieBazyDanychZKopii",
        "[CTRL + P]  Przywrócenie bazy danych z kopii bezpieczeństwa", grupaPrzywracanie, 12, 46, 479);
    connect(SpeedButtonPrzywrocenieBazyDanychZKopii, &QPushButton::clicked, this, [this] {
        // The ticked state decides whether the current database is copied before the restore.
        PrzywrocBazeDanych(this, kontekst, CheckBoxPrzywracanieBazyDanychWykonajKopie->isChecked(),
                           [this] { return WczytajPoZmianieBazy(); });
    });

    auto* grupaKlienci =
        Grupa("  Przepisanie klientów z poprzedniej wersji bazy danych (v01.03, v01.04, v01.05)  ", this, 505,
              234, 503, 72);
    SpeedButtonPrzepisanieKlientow = Przycisk(
        "SpeedButtonPrzepisanieKlientow", "[CTRL + K]  Przepisanie klientów z poprzedniej wersji bazy danych",
        grupaKlienci, 12, 26, 479);
    connect(SpeedButtonPrzepisanieKlientow, &QPushButton::clicked, this,
            [this] { PrzepiszKlientow(this, kontekst); });

    // Every check box of the window is bold while ticked; the phone's style
    // box makes the phone bold too.
    for (QCheckBox* pole : findChildren<QCheckBox*>()) {
        // findChildren runs after every check box above exists, so the phone's style box, the six
        // clearing options and the restore option are all connected.
        connect(pole, &QCheckBox::toggled, this, [this, pole](bool zaznaczone) {
            Pogrubienie(pole, zaznaczone);
            if (pole == CheckBoxPunktTelefonPogrubienie) {
                Pogrubienie(EditPunktTelefon, zaznaczone);
            }
        });
    }
}

void TUstawieniaAdministracyjneForm::Wczytaj() {
    if (WczytajDane()) {
        // Focus goes to the list only after a full load; on failure the program is already ending.
        MyComboBoxPunkt->setFocus();
    }
}

// Returns false so callers can write "return Zakoncz(...)"; an empty message ends the program
// (exit code 1) without a dialog.
bool TUstawieniaAdministracyjneForm::Zakoncz(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
    return false;
}

bool TUstawieniaAdministracyjneForm::WczytajDane() {
    // A disabled list or unavailable database loads nothing and returns false without ending the
    // program.
    if (!MyComboBoxPunkt->isEnabled() || !kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    // Keeps PokazDaneFirmyPunktu from running while the list is cleared and refilled.
    wypelnianie = true;
    punkty.clear();
    MyComboBoxPunkt->clear();
    TUstawieniaAdministracyjne zapisane;
    std::string komunikat;
    if (WczytajUstawieniaAdministracyjne(kontekst.Baza, zapisane, false,
                                         "TUstawieniaAdministracyjneForm.Wczytaj 1", komunikat) != 0) {
        return Zakoncz(komunikat);
    }
    // The file is read afresh, so points added to it show without a restart.
    TKonfiguracjaPunktu konfiguracja;
    std::string opis;
    // A read failure and a file with no points are treated alike; the default description covers a
    // reader that gave none.
    if (!WczytajKonfiguracjePunktu(konfiguracja, &opis) || konfiguracja.Punkty.empty()) {
        if (opis.empty()) {
            opis = "W pliku nie ma danych żadnego punktu.";
        }
        return Zakoncz("Nie można odczytać pliku Kredana.ini.\r\n" + opis +
                       "\r\nProgram zostanie wyłączony.");
    }
    // The context's configuration is replaced only after a successful read.
    kontekst.Konfiguracja = std::move(konfiguracja);
    punkty = PunktyAdministracji(kontekst.Konfiguracja);
    // Index 0 stays selected when no point's number equals the stored one.
    int wybrany = 0;
    for (std::size_t i = 0; i < punkty.size(); ++i) {
        MyComboBoxPunkt->addItem(Q(punkty[i].AdresPunktu));
        if (punkty[i].NumerPunktu == zapisane.NumerPunktu && wybrany == 0) {
            wybrany = static_cast<int>(i);
        }
    }
    MyComboBoxPunkt->setCurrentIndex(wybrany);
    // Cleared before the call below, because PokazDaneFirmyPunktu returns early while the flag is
    // set.
    wypelnianie = false;
    PokazDaneFirmyPunktu();
    EditPunktTelefon->setText(Q(zapisane.Telefon));
    // A change of state fires toggled, so the phone edit's bold follows the stored style.
    CheckBoxPunktTelefonPogrubienie->setChecked(zapisane.Pogrubienie);
    return true;
}

void TUstawieniaAdministracyjneForm::PokazDaneFirmyPunktu() {
    if (wypelnianie) {
        return;
    }
    RichEditFirma->clear();
    RichEditPunkt->clear();
    // An empty list gives -1, leaving both panels blank.
    const int indeks = MyComboBoxPunkt->currentIndex();
    if (indeks >= 0 && indeks < static_cast<int>(punkty.size())) {
        RichEditFirma->setPlainText(Linie(punkty[static_cast<std::size_t>(indeks)].DaneFirmy));
        RichEditPunkt->setPlainText(Linie(punkty[static_cast<std::size_t>(indeks)].DanePunktu));
    }
}

TUstawieniaAdministracyjne TUstawieniaAdministracyjneForm::Wybrane() const {
    TUstawieniaAdministracyjne wybrane;
    const int indeks = MyComboBoxPunkt->currentIndex();
    // With no valid index NumerPunktu keeps the struct's default, which Zapis and Zamknij check
    // for a non-positive value.
    if (indeks >= 0 && indeks < static_cast<int>(punkty.size())) {
        wybrane.NumerPunktu = punkty[static_cast<std::size_t>(indeks)].NumerPunktu;
    }
    wybrane.Telefon = EditPunktTelefon->text().toStdString();
    wybrane.Pogrubienie = CheckBoxPunktTelefonPogrubienie->isChecked();
    return wybrane;
}

bool TUstawieniaAdministracyjneForm::Zapis() {
    if (!MyComboBoxPunkt->isEnabled() || !kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    const TUstawieniaAdministracyjne wybrane = Wybrane();
    // A non-positive point number ends the program without a message.
    if (wybrane.NumerPunktu <= 0) {
        return Zakoncz("");
    }
    // What follows the point is read inside the save's transaction; a failure
    // there leaves the old point stored.
    const auto przeladuj = [this] {
        std::string komunikat;
        if (WczytajExtraDyrektywy(kontekst.Baza, kontekst.Konfiguracja, kontekst.Dyrektywy, komunikat) != 0 ||
            !WczytajMiasta(kontekst.Baza, kontekst.Konfiguracja, kontekst.Dane, komunikat)) {
            return Zakoncz(komunikat);
        }
        kontekst.Nawigacja->OdswiezTytul();
        return !platforma::CzyProgramKonczy();
    };
    std::string komunikat;
    // A non-zero result from the save ends the program with its message.
    if (ZapiszUstawieniaAdministracyjne(kontekst.Baza, wybrane, przeladuj, komunikat) != 0) {
        return Zakoncz(komunikat);
    }
    platforma::PokazInformacje(this, QString::fromUtf8("Zapis został wykonany pomyślnie."));
    return true;
}

bool TUstawieniaAdministracyjneForm::WczytajPoZmianieBazy() {
    std::string komunikat;
    // Unlike the other loaders here, a zero result from this one is the failure that ends the
    // program.
    if (WczytajPrzewijanieBezCTRL(kontekst.Baza, przewijanieBezCTRL, komunikat) == 0) {
        return Zakoncz(komunikat);
    }
    return WczytajDane();
}

void TUstawieniaAdministracyjneForm::Zamknij() {
    // With the list disabled or no database, the window closes without comparing or asking.
    if (MyComboBoxPunkt->isEnabled() && kontekst.Baza.CzyBazaDostepna()) {
        const TUstawieniaAdministracyjne wybrane = Wybrane();
        if (wybrane.NumerPunktu <= 0) {
            Zakoncz("");
            return;
        }
        TUstawieniaAdministracyjne zapisane;
        std::string komunikat;
        // The stored values are re-read so the question is asked only when the selection differs
        // from the database.
        if (WczytajUstawieniaAdministracyjne(kontekst.Baza, zapisane, true,
                                             "TUstawieniaAdministracyjneForm.FormCloseQuery 1",
                                             komunikat) != 0) {
            Zakoncz(komunikat);
            return;
        }
        if (wybrane != zapisane &&
            !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
                return Zapis() && !platforma::CzyProgramKonczy();
            })) {
            return;
        }
    }
    // Lets closeEvent pass the resulting close to the base class instead of routing it back into
    // Zamknij.
    zamykanie = true;
    TForma::Zakoncz(0);
}

void TUstawieniaAdministracyjneForm::closeEvent(QCloseEvent* zdarzenie) {
    if (zamykanie || platforma::CzyProgramKonczy()) {
        TForma::closeEvent(zdarzenie);
        return;
    }
    // A close from the title bar is ignored here and redone by Zamknij once the change question is
    // answered.
    zdarzenie->ignore();
    Zamknij();
}

bool TUstawieniaAdministracyjneForm::KlawiszListy(QKeyEvent* klawisz) {
    const int klucz = klawisz->key();
    // While the popup is open its own key handling applies.
    if (MyComboBoxPunkt->view()->isVisible()) {
        return false;
    }
    if ((klucz == Qt::Key_Up || klucz == Qt::Key_Down) && krokKolkiem) {
        krokKolkiem = false;
        const int krok = klucz == Qt::Key_Up ? -1 : 1;
        // One step after a wheel turn, whatever przewijanieBezCTRL holds, clamped to the list:
        // with 3 points at index 2, Down gives clamp(3, 0, 2) = 2 and the selection stays. The
        // flag is spent either way.
        MyComboBoxPunkt->setCurrentIndex(
            std::clamp(MyComboBoxPunkt->currentIndex() + krok, 0, MyComboBoxPunkt->count() - 1));
        return true;
    }
    // The focus callback moves the keyboard on to the phone edit.
    if (KlawiszKrokuListy(MyComboBoxPunkt, klawisz, przewijanieBezCTRL,
                          [this](bool) { EditPunktTelefon->setFocus(); })) {
        return true;
    }
    switch (klucz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        EditPunktTelefon->setFocus();
        return true;
    case Qt::Key_Left:
    // Swallowed so Left and Right never change the point.
    case Qt::Key_Right:
        return true;
    case Qt::Key_Insert:
        MyComboBoxPunkt->showPopup();
        return true;
    default:
        return false;
    }
}

bool TUstawieniaAdministracyjneForm::KlawiszTelefonu(QKeyEvent* klawisz) {
    switch (klawisz->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Up and Down are swallowed even when the list is disabled and focus cannot return to it.
        if (MyComboBoxPunkt->isEnabled()) {
            MyComboBoxPunkt->setFocus();
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (SpeedButtonZapis->isEnabled()) {
            SpeedButtonZapis->click();
        }
        return true;
    default:
        return false;
    }
}

bool TUstawieniaAdministracyjneForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // When the focus helper handles the phone edit's event, it still reaches the edit.
    if (obiekt == EditPunktTelefon && ZmianaFokusuPola(obiekt, zdarzenie, {})) {
        return false;
    }
    if (obiekt == MyComboBoxPunkt && zdarzenie->type() == QEvent::FocusOut) {
        // Leaving the list drops a pending wheel step, so a later arrow uses the normal stepping.
        krokKolkiem = false;
    }
    // The return value decides whether the list or the phone edit still sees the key.
    if (zdarzenie->type() == QEvent::KeyPress) {
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        if (obiekt == MyComboBoxPunkt) {
            return KlawiszListy(klawisz);
        }
        if (obiekt == EditPunktTelefon) {
            return KlawiszTelefonu(klawisz);
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TUstawieniaAdministracyjneForm::wheelEvent(QWheelEvent* zdarzenie) {
    // A wheel turn with the list focused and closed does not change the point itself; it only arms
    // the next Up or Down, and accepting it stops it from reaching the parent.
    if (MyComboBoxPunkt->hasFocus() && !MyComboBoxPunkt->view()->isVisible()) {
        krokKolkiem = true;
        zdarzenie->accept();
        return;
    }
    TForma::wheelEvent(zdarzenie);
}

} // namespace kredana
