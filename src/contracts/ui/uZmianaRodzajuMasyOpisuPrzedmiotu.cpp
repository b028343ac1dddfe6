/*
 * Runs the window that rewrites a saved contract's item kind, mass and four description lines.
 * ZmienRodzajMasaOpis blocks re-entry, creates the form for one contract id, shows it modally and
 * returns KodWyniku. Wczytaj reads the contract and fills the kind list, the mass field and the
 * TEdytorOpisu that owns the description lines. Only after that does wczytano let list changes and
 * the close question take effect. Zapisz writes what Przedmiot gathers and may print it, and
 * Zamknij offers to save when Przedmiot differs from the loaded contract.
 */
#include "contracts/ui/uZmianaRodzajuMasyOpisuPrzedmiotu.h"

#include "contracts/ui/uOpisPrzedmiotow.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukUmowy.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace kredana {

namespace {

// Set while ZmienRodzajMasaOpis has a window open. The scope guard there clears it on every way
// out.
bool otwarte = false;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

TZmianaRodzajuMasyOpisuPrzedmiotuForm::TZmianaRodzajuMasyOpisuPrzedmiotuForm(TKontekstProgramu& kontekst,
                                                                             QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    OtwierajNaSrodkuOknaGlownego();
    setObjectName("ZmianaRodzajuMasyOpisuPrzedmiotuForm");
    setWindowTitle(QString::fromUtf8("Kredana - Zmiana rodzaju, masy i opisu przedmiotu v") +
                   kWersjaProgramu);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 8));
    setFixedSize(729, 340);
    // The contract starts cleared and stays so when Wczytaj returns early.
    WyczyscUmowe(umowa);
    Utworz();
}

// The kind list is the window's own child: it goes with the window.
TZmianaRodzajuMasyOpisuPrzedmiotuForm::~TZmianaRodzajuMasyOpisuPrzedmiotuForm() = default;

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::Utworz() {
    GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu =
        new QGroupBox("  Zmiana rodzaju, masy i opisu przedmiotu  ", this);
    QGroupBox* gb = GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu;
    gb->setObjectName("GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu");
    QFont gruba = font();
    gruba.setBold(true);
    gb->setFont(gruba);
    gb->setGeometry(8, 4, 713, 284);

    LabelNrUmowy = new QLabel(gb);
    LabelNrUmowy->setObjectName("LabelNrUmowy");
    QFont duza = gruba;
    duza.setPointSize(14);
    LabelNrUmowy->setFont(duza);
    LabelNrUmowy->setAlignment(Qt::AlignCenter);
    LabelNrUmowy->setGeometry(8, 32, 697, 32);

    auto etykieta = [gb, &gruba](const QString& tekst, int gora) {
        auto* l = new QLabel(tekst, gb);
        l->setFont(gruba);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(8, gora, 186, 24);
        return l;
    };
    etykieta("Rodzaj przedmiotu:", 84);
    etykieta("MASA:", 116);
    etykieta("PRZEDMIOTY:", 148);
    EditMasa = new TEditMasy(gb);
    EditMasa->setObjectName("EditMasa");
    EditMasa->setFont(gruba);
    EditMasa->setGeometry(200, 116, 497, 24);
    EditMasa->setContextMenuPolicy(Qt::NoContextMenu);
    EditMasa->installEventFilter(this);

    // Fills the EditOpis and LabelOpis arrays with the four description lines and their captions.
    UtworzLinieOpisu(gb, 200, 148, 628, EditOpis, LabelOpis);
    // The list is made before the editor and the tab order, which both refer to it.
    UtworzListe();
    // The editor gets the four lines, their captions and the mass field, plus a callback that
    // reads the kind from the list each time it is asked.
    Edytor = new TEdytorOpisu(
        this, std::to_array(EditOpis), std::to_array(LabelOpis), EditMasa,
        [this] { return RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex()); }, true);
    // These tell the editor where focus goes above the first line (the mass) and below the last
    // one. That is the list when it is enabled; otherwise there is no target.
    Edytor->PrzedPierwsza = [this]() -> QWidget* { return EditMasa; };
    Edytor->ZaOstatnia = [this]() -> QWidget* {
        return ListaAktywna() ? MyComboBoxRodzajPrzedmiotu : nullptr;
    };
    setTabOrder(MyComboBoxRodzajPrzedmiotu, EditMasa);
    setTabOrder(EditMasa, EditOpis[0]);
    for (int i = 0; i < 3; ++i) {
        setTabOrder(EditOpis[i], EditOpis[i + 1]);
    }

    auto przycisk = [this](const QString& tekst, const char* nazwa, int x) {
        auto* p = new QPushButton(tekst, this);
        p->setObjectName(nazwa);
        p->setGeometry(x, 296, 233, 36);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonZapisWydrukUmowy =
        przycisk(QString::fromUtf8("[F3] Zapis i wydruk umowy"), "SpeedButtonZapisWydrukUmowy", 8);
    SpeedButtonZapisUmowy = przycisk("[F2] Zapis umowy", "SpeedButtonZapisUmowy", 248);
    SpeedButtonZamknij = przycisk("[ESC] Zamknij", "SpeedButtonZamknij", 488);
    Pogrubienie(SpeedButtonZapisWydrukUmowy, true);
    // Both save buttons share one handler that differs only in the print flag. A successful save
    // sets KodWyniku to 0 before closing, so the caller sees 0.
    for (auto [p, wydruk] :
         {std::pair{SpeedButtonZapisWydrukUmowy, true}, std::pair{SpeedButtonZapisUmowy, false}}) {
        connect(p, &QPushButton::clicked, this, [this, wydruk] {
            if (Zapisz(wydruk)) {
                KodWyniku = 0;
                Zakoncz(1);
            }
        });
    }
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, [this] { Zamknij(); });
    // INSERT drops the list down only when the list has the focus and is not already open.
    DodajKlawisz("[INSERT]", [this] {
        if (MyComboBoxRodzajPrzedmiotu->hasFocus() && !MyComboBoxRodzajPrzedmiotu->view()->isVisible()) {
            MyComboBoxRodzajPrzedmiotu->showPopup();
        }
    });
}

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::UtworzListe() {
    MyComboBoxRodzajPrzedmiotu =
        new TMyComboBox(GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu, "MyComboBoxRodzajPrzedmiotu", 10, true, 18,
                        24, 200, 84, 497, 0);
    // One item per TRodzajPrzedmiotu value below Nieznany, so Nieznany itself is never offered.
    for (int i = 0; i < static_cast<int>(TRodzajPrzedmiotu::Nieznany); ++i) {
        MyComboBoxRodzajPrzedmiotu->addItem(Q(RodzajPrzedmiotuNazwa(static_cast<TRodzajPrzedmiotu>(i))));
    }
    // Nothing is selected until Wczytaj sets the contract's kind.
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(-1);
    MyComboBoxRodzajPrzedmiotu->installEventFilter(this);
    // Index changes go through ZmianaListy, which ignores them until loaded and while the popup is
    // open.
    connect(MyComboBoxRodzajPrzedmiotu, &QComboBox::currentIndexChanged, this, [this] { ZmianaListy(); });
    // Close-up of the drop-down: the change takes effect now.
    connect(MyComboBoxRodzajPrzedmiotu, &QComboBox::activated, this,
            [this](int indeks) { Edytor->ZmianaRodzaju(RodzajPrzedmiotuZListy(indeks)); });
}

bool TZmianaRodzajuMasyOpisuPrzedmiotuForm::ListaAktywna() const {
    // False before UtworzListe has run or while the list is disabled.
    return MyComboBoxRodzajPrzedmiotu != nullptr && MyComboBoxRodzajPrzedmiotu->isEnabled();
}

// Shows the message, if there is one, then ends the whole program with code 1.
void TZmianaRodzajuMasyOpisuPrzedmiotuForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::Wczytaj() {
    // Without a database the form stays empty and wczytano stays false, so Zamknij asks nothing.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // A nonzero result from the read ends the program.
    if (WczytajUmoweZmianyPrzedmiotu(kontekst.Baza, ID_Umowy, kontekst.Zegar.Dzisiaj(), kontekst.Dyrektywy,
                                     umowa, przewijanieBezCTRL, komunikat) != 0) {
        Zakonczenie(komunikat);
        return;
    }
    LabelNrUmowy->setText(Q(NaglowekZmianyPrzedmiotu(umowa)));
    // This fires currentIndexChanged, but wczytano is still false, so ZmianaListy does not pass it
    // to the editor.
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(RodzajPrzedmiotuNaListe(umowa.RodzajPrzedmiotu));
    // The used-item action is captioned for the contract's kind from the start.
    Edytor->UstawPodpisUzywanego(umowa.RodzajPrzedmiotu);
    // A negative mass means none and shows as an empty field.
    if (umowa.Masa >= 0) {
        EditMasa->UstawWartosc(umowa.Masa);
    } else {
        EditMasa->clear();
    }
    Edytor->UstawLinie({umowa.OpisLinia1, umowa.OpisLinia2, umowa.OpisLinia3, umowa.OpisLinia4});
    UstawFokus(MyComboBoxRodzajPrzedmiotu);
    // Set last, so the filling above is not taken as the cashier's changes.
    wczytano = true;
}

TPrzedmiotUmowy TZmianaRodzajuMasyOpisuPrzedmiotuForm::Przedmiot() const {
    TPrzedmiotUmowy p;
    p.Rodzaj = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    const std::optional<TKwota> masa = OdczytWartosci(EditMasa);
    // An unreadable or negative mass is stored as -1.
    p.Masa = masa && *masa >= 0 ? *masa : -1;
    p.Linie = Edytor->Linie();
    return p;
}

bool TZmianaRodzajuMasyOpisuPrzedmiotuForm::Zapisz(bool wydruk) {
    // Refuses silently without a database or a positive contract id.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0) {
        return false;
    }
    TPrzedmiotUmowy przedmiot = Przedmiot();
    // An empty description is wiped in both the editor and the item before asking. The default is
    // Nie, and any answer but Tak returns to the first line unsaved.
    if (OpisPusty(przedmiot.Linie)) {
        Edytor->UstawLinie({});
        przedmiot.Linie = {};
        if (platforma::ZadajPytanie(this, QString::fromUtf8(kPytanieBezOpisuPrzedmiotu),
                                    platforma::Przyciski::TakNie,
                                    platforma::Odpowiedz::Nie) != platforma::Odpowiedz::Tak) {
            UstawFokus(EditOpis[0]);
            return false;
        }
    }
    // The window is locked while the change is written.
    ZablokujOkno(true);
    TWydrukZmianyPrzedmiotu dane;
    std::string komunikat;
    const int wynik = ZapiszZmianePrzedmiotu(kontekst.Baza, kontekst.Konfiguracja, kontekst.Dyrektywy,
                                             ID_Umowy, przedmiot, dane, komunikat);
    if (wynik == -1) {
        // The window stays locked: the program ends.
        Zakonczenie(komunikat);
        return false;
    }
    // Other failures unlock the window and report not saved; the message is not shown here.
    if (wynik != 0) {
        ZablokujOkno(false);
        return false;
    }
    // The saved contract replaces the loaded one, so a later Zamknij compares against what was
    // written.
    umowa = dane.Umowa;
    if (wydruk) {
        WydrukTresciUmowy(this, dane.Punkt, umowa, dane.ClientSide, false, false,
                          OpcjeWydrukuUmowy(kontekst));
    } else {
        platforma::PokazInformacje(this, QString::fromUtf8("Zmiany zostały zapisane pomyślnie."));
    }
    ZablokujOkno(false);
    return true;
}

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::Zamknij() {
    // Ignored while the window or its group box is disabled.
    if (CzyZablokowane() || !GroupBoxZmianaRodzajuMasyOpisuPrzedmiotu->isEnabled()) {
        return;
    }
    // Asks only after a successful load, with a database and id, and when Przedmiot differs from
    // the contract. A refused or failed save keeps the window open.
    if (wczytano && kontekst.Baza.CzyBazaDostepna() && ID_Umowy > 0 &&
        CzyZmienionoPrzedmiot(umowa, Przedmiot())) {
        if (!platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
                if (!Zapisz(false)) {
                    return false;
                }
                KodWyniku = 0;
                return true;
            })) {
            return;
        }
    }
    // Closes with 1 when any save during this window set KodWyniku to 0, else with 0.
    Zakoncz(KodWyniku == 0 ? 1 : 0);
}

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::closeEvent(QCloseEvent* zdarzenie) {
    // Closing is always refused here and routed through Zamknij, so the save question applies.
    // Nothing happens while locked or while the program is ending.
    zdarzenie->ignore();
    if (!CzyZablokowane() && !platforma::CzyProgramKonczy()) {
        Zamknij();
    }
}

void TZmianaRodzajuMasyOpisuPrzedmiotuForm::ZmianaListy() {
    // A change made while the list is dropped down counts at close-up.
    if (MyComboBoxRodzajPrzedmiotu->hasFocus() && wczytano &&
        !MyComboBoxRodzajPrzedmiotu->view()->isVisible()) {
        Edytor->ZmianaRodzaju(RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex()));
    }
}

bool TZmianaRodzajuMasyOpisuPrzedmiotuForm::KlawiszListy(QKeyEvent* k) {
    TMyComboBox* lista = MyComboBoxRodzajPrzedmiotu;
    const int klawisz = k->key();
    // Left and Right are swallowed, so they never change the kind.
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        return true;
    }
    // Moving up from the list goes to the last description line, down goes to the mass.
    const auto przejdz = [this](bool wGore) {
        UstawFokus(wGore ? static_cast<QWidget*>(EditOpis[3]) : static_cast<QWidget*>(EditMasa));
    };
    if ((klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) && !lista->view()->isVisible()) {
        przejdz(false);
        return true;
    }
    // Escape is not swallowed: returning false lets the list handle it.
    if (klawisz == Qt::Key_Escape) {
        return false;
    }
    return KlawiszKrokuListy(lista, k, przewijanieBezCTRL, przejdz);
}

bool TZmianaRodzajuMasyOpisuPrzedmiotuForm::KlawiszMasy(const QKeyEvent* k) {
    const int klawisz = k->key();
    const bool wGore = klawisz == Qt::Key_Up;
    const bool wDol = klawisz == Qt::Key_Down || klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    if (!wGore && !wDol) {
        return false;
    }
    // Up goes to the list, Down and Enter to the first line. When the list is disabled the key is
    // still swallowed and the focus stays put.
    if (ListaAktywna()) {
        UstawFokus(wGore ? static_cast<QWidget*>(MyComboBoxRodzajPrzedmiotu)
                         : static_cast<QWidget*>(EditOpis[0]));
    }
    return true;
}

bool TZmianaRodzajuMasyOpisuPrzedmiotuForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == MyComboBoxRodzajPrzedmiotu) {
        // KolkoListy may consume the event before any key handling.
        if (KolkoListy(MyComboBoxRodzajPrzedmiotu, zdarzenie)) {
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress) {
            return KlawiszListy(static_cast<QKeyEvent*>(zdarzenie));
        }
    } else if (obiekt == EditMasa) {
        switch (zdarzenie->type()) {
        case QEvent::FocusIn:
            WejscieWartosci(EditMasa, true);
            // The editor is told when the mass field gains or loses focus.
            Edytor->FokusMasy(true);
            break;
        case QEvent::FocusOut:
            WyjscieWartosci(EditMasa);
            Edytor->FokusMasy(false);
            break;
        case QEvent::KeyPress:
            if (KlawiszMasy(static_cast<QKeyEvent*>(zdarzenie))) {
                return true;
            }
            break;
        default:
            break;
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

int ZmienRodzajMasaOpis(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy) {
    // Returns -2 without a window when there is no database, no positive id, or a window is
    // already open.
    if (!kontekst.Baza.CzyBazaDostepna() || ID_Umowy <= 0 || otwarte) {
        return -2;
    }
    otwarte = true;
    // Clears the flag on every return path from here on.
    const auto zamkniete = qScopeGuard([] { otwarte = false; });
    TZmianaRodzajuMasyOpisuPrzedmiotuForm okno(kontekst, Handle);
    okno.ID_Umowy = ID_Umowy;
    platforma::PokazModalnie(&okno);
    return okno.KodWyniku;
}

} // namespace kredana
