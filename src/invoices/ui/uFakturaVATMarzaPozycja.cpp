/*
 * Edits one invoice line in a fixed-size window. The constructor builds every widget through
 * Zbuduj, so Wczytaj and Pokaz can rely on all the widget pointers being set. Wczytaj reads the
 * scroll setting, and for a stored line it also reads the line from the database. Pokaz then
 * copies the public fields into the widgets. Keys reach eventFilter, which passes them to
 * KlawiszListy or KlawiszPola. SpeedButtonZapisClick collects the widgets, checks them with
 * SprawdzPozycje and copies the result back into the public fields. It writes to the database only
 * for a stored line, then closes with result 1.
 */
#include "invoices/ui/uFakturaVATMarzaPozycja.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Ladowanie.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/KlawiszeListy.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/WygladPol.h"
#include "invoices/PozycjaFaktury.h"
#include "platform/Komunikaty.h"
#include "platform/Zakonczenie.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

std::string T(const QString& t) {
    return t.toStdString();
}

// Creates a label owned by rodzic at a fixed position; the default size of 120 by 16 fits one
// caption line.
QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int x, int y, int w = 120, int h = 16) {
    auto* l = new QLabel(tekst, rodzic);
    l->setGeometry(x, y, w, h);
    return l;
}

// The quantity is read as typed, with up to five exact decimals; the field
// shows it with up to two while the cashier types.
std::string IloscBezJednostki(TKwota k) {
    return FormatujLiczbe(k, 0, 2);
}

} // namespace

// The fixed 427 by 360 size holds the 411 by 306 group box at (8, 4) and the buttons at y 320,
// whose 31 pixels end at 351.
TFakturaVATMarzaPozycjaForm::TFakturaVATMarzaPozycjaForm(TBaza& baza, QWidget* rodzic)
    : platforma::TForma(rodzic), baza(baza) {
    setObjectName("FakturaVATMarzaPozycjaForm");
    setWindowTitle(QString::fromUtf8("Kredana - Faktura VAT-Marża pozycja v") + kWersjaProgramu);
    setFont(QFont("Tahoma", 8));
    setFixedSize(427, 360);
    Zbuduj();
}

void TFakturaVATMarzaPozycjaForm::Zbuduj() {
    GroupBoxPozycja = new QGroupBox("  Pozycja  ", this);
    GroupBoxPozycja->setGeometry(8, 4, 411, 306);
    QWidget* g = GroupBoxPozycja;

    Etykieta(g, "Przedmiot:", 10, 23);
    // The four description fields sit 26 pixels apart, at y 20, 46, 72 and 98. Each one is
    // filtered so that its keys and focus changes go through eventFilter.
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        // No limit while typing: a stored line is cut when its save writes it,
        // a line not yet stored goes back to the invoice whole.
        auto* e = new TEditTekstuCP1250(g);
        e->setObjectName(QString("EditOpis%1").arg(i + 1));
        e->setGeometry(136, 20 + static_cast<int>(i) * 26, 265, 21);
        e->installEventFilter(this);
        EditOpis[i] = e;
    }

    Etykieta(g, QString::fromUtf8("Rodzaj przedmiotu:"), 10, 131);
    MyComboBoxRodzajPrzedmiotu =
        new TMyComboBox(g, "MyComboBoxRodzajPrzedmiotu", 8, true, 15, 21, 136, 128, 265, 4);
    // Adds a name for every kind, in enum order, up to but not including Nieznany. Pokaz and
    // SpeedButtonZapisClick convert between kind and list index through RodzajPrzedmiotuNaListe
    // and RodzajPrzedmiotuZListy.
    for (int i = 0; i < static_cast<int>(TRodzajPrzedmiotu::Nieznany); ++i) {
        MyComboBoxRodzajPrzedmiotu->addItem(Q(RodzajPrzedmiotuNazwa(static_cast<TRodzajPrzedmiotu>(i))));
    }
    // Index -1 leaves the list blank until Pokaz selects the line's kind.
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(-1);
    MyComboBoxRodzajPrzedmiotu->installEventFilter(this);

    GroupBoxJednostka = new QGroupBox("  Jednostka  ", g);
    GroupBoxJednostka->setGeometry(136, 156, 265, 44);
    RadioButtonJednostkaGram = new QRadioButton("g (gram)", GroupBoxJednostka);
    RadioButtonJednostkaGram->setObjectName("RadioButtonJednostkaGram");
    RadioButtonJednostkaGram->setGeometry(12, 18, 110, 18);
    RadioButtonJednostkaSztuka = new QRadioButton("szt. (sztuka)", GroupBoxJednostka);
    RadioButtonJednostkaSztuka->setObjectName("RadioButtonJednostkaSztuka");
    RadioButtonJednostkaSztuka->setGeometry(130, 18, 125, 18);
    // Both buttons are connected because toggled fires on the one switched off as well as the one
    // switched on, so the bold state is redrawn for each change.
    for (QRadioButton* r : {RadioButtonJednostkaGram, RadioButtonJednostkaSztuka}) {
        connect(r, &QRadioButton::toggled, this, [this] { ZmianaJednostki(); });
    }

    Etykieta(g, QString::fromUtf8("Ilość / Masa:"), 10, 213);
    EditIloscMasa = new TEditWartosci(g, KwotaZTekstu, 2, IloscBezJednostki);
    EditIloscMasa->setObjectName("EditIloscMasa");
    EditIloscMasa->setGeometry(136, 210, 120, 21);
    EditIloscMasa->installEventFilter(this);
    // textChanged also fires when Pokaz or the focus-out handler sets the text. The edycjaIlosci
    // guard limits the live unit-price update to typing while the field has focus.
    connect(EditIloscMasa, &QLineEdit::textChanged, this, [this] {
        if (edycjaIlosci) {
            PrzeliczCene();
        }
    });

    Etykieta(g, QString::fromUtf8("Data sprzedaży:"), 10, 242);
    LabelDataSprzedazy = Etykieta(g, QString(), 136, 242, 120);
    LabelDataSprzedazy->setObjectName("LabelDataSprzedazy");
    Etykieta(g, QString::fromUtf8("Cena jednostkowa:"), 10, 262);
    LabelCenaJednostkowa = Etykieta(g, QString(), 136, 262, 265);
    LabelCenaJednostkowa->setObjectName("LabelCenaJednostkowa");
    LabelCenaJednostkowa->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont duza = font();
    duza.setBold(true);
    duza.setPointSize(11);
    Etykieta(g, QString::fromUtf8("Kwota sprzedaży:"), 10, 280, 134, 20)->setFont(duza);
    LabelKwotaSprzedazy = Etykieta(g, QString(), 146, 280, 255, 20);
    LabelKwotaSprzedazy->setObjectName("LabelKwotaSprzedazy");
    LabelKwotaSprzedazy->setFont(duza);
    LabelKwotaSprzedazy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    SpeedButtonZapis = new QPushButton("[F2]  Zapis", this);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(8, 320, 203, 31);
    SpeedButtonPowrot = new QPushButton(QString::fromUtf8("[ESC] Powrót"), this);
    SpeedButtonPowrot->setObjectName("SpeedButtonPowrot");
    SpeedButtonPowrot->setGeometry(216, 320, 203, 31);
    // With no focus the buttons never take the focus away from the fields; mouse clicks still run
    // their handlers.
    for (QPushButton* b : {SpeedButtonZapis, SpeedButtonPowrot}) {
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { SpeedButtonZapisClick(); });
    connect(SpeedButtonPowrot, &QPushButton::clicked, this, [this] { Zakoncz(0); });
    // Insert opens the kind list only while that list has the focus and its popup is closed, so a
    // second press does nothing.
    DodajKlawisz("[INSERT]", [this] {
        if (MyComboBoxRodzajPrzedmiotu->hasFocus() && !MyComboBoxRodzajPrzedmiotu->view()->isVisible()) {
            MyComboBoxRodzajPrzedmiotu->showPopup();
        }
    });

    // The Tab chain runs through the four description lines, the kind list, the gram button and
    // the quantity.
    setTabOrder(EditOpis[0], EditOpis[1]);
    setTabOrder(EditOpis[1], EditOpis[2]);
    setTabOrder(EditOpis[2], EditOpis[3]);
    setTabOrder(EditOpis[3], MyComboBoxRodzajPrzedmiotu);
    setTabOrder(MyComboBoxRodzajPrzedmiotu, RadioButtonJednostkaGram);
    setTabOrder(RadioButtonJednostkaGram, EditIloscMasa);
    // The unit buttons stand outside the arrow keys' ring; Tab reaches them.
    kolejnosc = platforma::TKolejnoscPol(
        {EditOpis[0], EditOpis[1], EditOpis[2], EditOpis[3], MyComboBoxRodzajPrzedmiotu, EditIloscMasa},
        true);
}

void TFakturaVATMarzaPozycjaForm::Wczytaj() {
    // Without a database the window stays unfilled, and SpeedButtonZapisClick refuses to save
    // because CzyWczytano fails.
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    std::string komunikat;
    // The two loaders report failure differently: WczytajPrzewijanieBezCTRL fails on 0, while
    // WczytajPozycjeFaktury below fails on any non-zero value. Either failure ends the program.
    if (WczytajPrzewijanieBezCTRL(baza, przewijanieBezCTRL, komunikat) == 0) {
        platforma::PokazBlad(this, Q(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // Data and Wartosc are taken from the database here because Przyjmij does not copy them. They
    // are not editable, so a save never changes them. For a line not yet stored, they stay as the
    // caller set them.
    if (ID_Pozycji_Faktury > 0) {
        TPozycjaFaktury p;
        if (WczytajPozycjeFaktury(baza, ID_Pozycji_Faktury, p, komunikat) != 0) {
            platforma::PokazBlad(this, Q(komunikat));
            platforma::ZakonczProgram();
            return;
        }
        Data = p.Data;
        Wartosc = p.Wartosc;
        Przyjmij(p);
    }
    Pokaz();
}

// Copies only the editable values, namely kind, unit, quantity and the four description lines.
void TFakturaVATMarzaPozycjaForm::Przyjmij(const TPozycjaFaktury& p) {
    RodzajPrzedmiotu = p.RodzajPrzedmiotu;
    Jednostka = p.Jednostka;
    IloscMasa = p.IloscMasa;
    OpisLinia1 = p.OpisLinia1;
    OpisLinia2 = p.OpisLinia2;
    OpisLinia3 = p.OpisLinia3;
    OpisLinia4 = p.OpisLinia4;
}

void TFakturaVATMarzaPozycjaForm::Pokaz() {
    const std::array<const std::string*, 4> linie{&OpisLinia1, &OpisLinia2, &OpisLinia3, &OpisLinia4};
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        // Each description line is passed through Przytnij before it is shown.
        EditOpis[i]->setText(Q(std::string(Przytnij(*linie[i]))));
    }
    MyComboBoxRodzajPrzedmiotu->setCurrentIndex(RodzajPrzedmiotuNaListe(RodzajPrzedmiotu));
    // The default Data of -1 leaves the sale date blank.
    LabelDataSprzedazy->setText(Data < 0 ? QString() : Q(DataNaTekst(Data)));
    RadioButtonJednostkaGram->setChecked(Jednostka == TJednostka::Gram);
    RadioButtonJednostkaSztuka->setChecked(Jednostka == TJednostka::Sztuka);
    // Called directly because setChecked emits toggled only when a state changes. With an unknown
    // unit neither button changes, yet the bold state must still be set.
    ZmianaJednostki();
    EditIloscMasa->setText(Q(IloscMasaTekst(IloscMasa, Jednostka)));
    // Needed here because edycjaIlosci is false while Pokaz sets the quantity text, so the
    // textChanged handler skipped the update.
    PrzeliczCene();
    LabelKwotaSprzedazy->setText(Q(FormatujKwote(Wartosc)));
    EditOpis[0]->setFocus();
    WejsciePola(EditOpis[0]);
}

void TFakturaVATMarzaPozycjaForm::PrzeliczCene() {
    // Uses the quantity text as typed, not IloscMasa, so the price follows each keystroke.
    LabelCenaJednostkowa->setText(Q(CenaJednostkowaTekst(Wartosc, T(EditIloscMasa->text()))));
}

TJednostka TFakturaVATMarzaPozycjaForm::WybranaJednostka() const {
    if (RadioButtonJednostkaGram->isChecked()) {
        return TJednostka::Gram;
    }
    // Returns Nieznany when neither button is checked, which is the case after Pokaz shows a line
    // with an unknown unit until the cashier picks one.
    return RadioButtonJednostkaSztuka->isChecked() ? TJednostka::Sztuka : TJednostka::Nieznany;
}

void TFakturaVATMarzaPozycjaForm::ZmianaJednostki() {
    Pogrubienie(RadioButtonJednostkaGram, RadioButtonJednostkaGram->isChecked());
    Pogrubienie(RadioButtonJednostkaSztuka, RadioButtonJednostkaSztuka->isChecked());
}

bool TFakturaVATMarzaPozycjaForm::KlawiszListy(QKeyEvent* k) {
    TMyComboBox* lista = MyComboBoxRodzajPrzedmiotu;
    const int klawisz = k->key();
    // Left and Right are swallowed so they cannot change the kind. Enter skips the unit buttons
    // and jumps straight to the quantity.
    if (klawisz == Qt::Key_Left || klawisz == Qt::Key_Right) {
        return true;
    }
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        UstawFokus(EditIloscMasa);
        return true;
    }
    // Every other key goes to KlawiszKrokuListy along with the scroll setting; its step callback
    // moves the focus along the arrow-key ring.
    return KlawiszKrokuListy(lista, k, przewijanieBezCTRL,
                             [this, lista](bool wGore) { UstawFokus(kolejnosc.Nastepne(lista, wGore)); });
}

bool TFakturaVATMarzaPozycjaForm::KlawiszPola(QWidget* pole, QKeyEvent* k) {
    const int klawisz = k->key();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    // Returning false for keys held with Ctrl lets them continue past the filter to the form's own
    // handling.
    if (k->modifiers() & Qt::ControlModifier) {
        return false;
    }
    // Enter in the quantity saves the line instead of moving on.
    if (enter && pole == EditIloscMasa) {
        SpeedButtonZapisClick();
        return true;
    }
    // Up steps upward in the ring; Enter and Down step downward.
    if (enter || klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
        UstawFokus(kolejnosc.Nastepne(pole, klawisz == Qt::Key_Up));
        return true;
    }
    return false;
}

bool TFakturaVATMarzaPozycjaForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The kind list is handled first. A wheel step consumed by KolkoListy stops there, and the
    // result of KlawiszListy decides whether Qt still sees the key.
    if (obiekt == MyComboBoxRodzajPrzedmiotu) {
        if (KolkoListy(MyComboBoxRodzajPrzedmiotu, zdarzenie)) {
            return true;
        }
        if (zdarzenie->type() == QEvent::KeyPress) {
            return KlawiszListy(static_cast<QKeyEvent*>(zdarzenie));
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    if (obiekt == EditIloscMasa &&
        (zdarzenie->type() == QEvent::FocusIn || zdarzenie->type() == QEvent::FocusOut)) {
        // On entry the field is prepared and the live price turns on. On exit the live price turns
        // off before the text is replaced by its form for the chosen unit, so that replacement
        // does not recompute the price. The cursor goes to 0 so the number's start shows.
        if (zdarzenie->type() == QEvent::FocusIn) {
            WejscieWartosci(EditIloscMasa, true);
            edycjaIlosci = true;
        } else {
            edycjaIlosci = false;
            KolorPola(EditIloscMasa, false);
            EditIloscMasa->setText(Q(IloscMasaPoEdycji(T(EditIloscMasa->text()), WybranaJednostka())));
            EditIloscMasa->setCursorPosition(0);
        }
        // Returns false so the field still receives its focus events.
        return false;
    }
    // Focus changes of the other fields go through ZmianaFokusuPola with a callback that does
    // nothing.
    if (ZmianaFokusuPola(obiekt, zdarzenie, [](TEditWartosci*, bool) {})) {
        return false;
    }
    if (zdarzenie->type() == QEvent::KeyPress && kolejnosc.Zawiera(static_cast<QWidget*>(obiekt))) {
        return KlawiszPola(static_cast<QWidget*>(obiekt), static_cast<QKeyEvent*>(zdarzenie));
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

void TFakturaVATMarzaPozycjaForm::wheelEvent(QWheelEvent* zdarzenie) {
    // A wheel step anywhere over the window turns the kind list while it has
    // the focus.
    if (!KolkoListy(MyComboBoxRodzajPrzedmiotu, zdarzenie)) {
        TForma::wheelEvent(zdarzenie);
    }
}

void TFakturaVATMarzaPozycjaForm::SpeedButtonZapisClick() {
    // The same guard protects the button, F2 and Enter in the quantity from acting on a window
    // that was never filled.
    if (!baza.CzyBazaDostepna() || !CzyWczytano()) {
        return;
    }
    TWpisPozycji w;
    for (std::size_t i = 0; i < EditOpis.size(); ++i) {
        w.Opis[i] = T(EditOpis[i]->text());
    }
    w.RodzajPrzedmiotu = RodzajPrzedmiotuZListy(MyComboBoxRodzajPrzedmiotu->currentIndex());
    w.Jednostka = WybranaJednostka();
    w.IloscMasaTekst = T(EditIloscMasa->text());
    TPozycjaFaktury p;
    // p carries the line's key into SprawdzPozycje, which fills p from the typed entry when it
    // accepts.
    p.ID_Pozycji_Faktury = ID_Pozycji_Faktury;
    if (const auto odmowa = SprawdzPozycje(w, p)) {
        platforma::PokazOstrzezenie(this, Q(odmowa->Komunikat));
        // A refused description clears all four lines and starts again at the first. A refused
        // quantity only returns the focus to that field. Any other refusal leaves the focus where
        // it is.
        if (odmowa->Pole == TPolePozycji::Opis) {
            for (QLineEdit* e : EditOpis) {
                e->clear();
            }
            UstawFokus(EditOpis[0]);
        } else if (odmowa->Pole == TPolePozycji::IloscMasa) {
            UstawFokus(EditIloscMasa);
        }
        return;
    }
    // Copies the checked values into the public fields, so the caller can read a line not yet
    // stored from them.
    Przyjmij(p);
    // Only a stored line is written to the database; a failed write ends the program.
    if (ID_Pozycji_Faktury > 0) {
        std::string komunikat;
        if (ZapiszPozycjeFaktury(baza, p, komunikat) != 0) {
            platforma::PokazBlad(this, Q(komunikat));
            platforma::ZakonczProgram();
            return;
        }
    }
    // A stored line and a new one both close with result 1 and Zapisano true.
    Zapisano = true;
    Zakoncz(1);
}

} // namespace kredana
