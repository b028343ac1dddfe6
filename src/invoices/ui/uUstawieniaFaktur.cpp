/*
 * Builds and runs the invoice settings dialog. The constructor lays out fixed-geometry widgets and
 * wires clicks and function keys. Wczytaj fills the widgets from the stored settings and the
 * invoice counts, and Zapisz checks and stores what Wartosci collects. Each change to the
 * numbering, the symbol boxes or the symbol text refreshes the sample number in LabelPrzyklad
 * through PokazPrzyklad. The counts kept in ilosci decide which numbering and first-number
 * controls are enabled, and they are passed to both the check and the save. A failed read or write
 * of the settings shows the message and ends the program.
 */
#include "invoices/ui/uUstawieniaFaktur.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Wersja.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/PytanieOZapis.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace kredana {

namespace {

// Window width in pixels; the widgets are placed against it, e.g. the Anuluj button starts at 441
// - 216 = 225 and, being 208 wide, ends 8 px short of the right edge, mirroring Zapisz at 8.
constexpr int kSzerokosc = 441;

// Places a label 24 px high at a fixed position in rodzic, which as Qt parent owns it; the width
// defaults to 250.
QLabel* Etykieta(const QString& tekst, QWidget* rodzic, int lewo, int gora, int szerokosc = 250) {
    auto* etykieta = new QLabel(tekst, rodzic);
    etykieta->setGeometry(lewo, gora, szerokosc, 24);
    return etykieta;
}

// Common setup for the dialog's edits: object name, a 24 px high fixed geometry and no context
// menu; it returns the same pointer so the two factories below can wrap it.
QLineEdit* Pole(QLineEdit* pole, const char* nazwa, int lewo, int gora, int szerokosc) {
    pole->setObjectName(nazwa);
    pole->setGeometry(lewo, gora, szerokosc, 24);
    pole->setContextMenuPolicy(Qt::NoContextMenu);
    return pole;
}

// Text fields use TEditTekstuCP1250, while the number fields below are plain QLineEdit with a
// digit validator.
QLineEdit* PoleTekstu(QWidget* rodzic, const char* nazwa, int lewo, int gora, int szerokosc) {
    return Pole(new TEditTekstuCP1250(rodzic), nazwa, lewo, gora, szerokosc);
}

QLineEdit* PoleNumeru(QWidget* rodzic, const char* nazwa, int lewo, int gora, int szerokosc) {
    auto* pole = Pole(new QLineEdit(rodzic), nazwa, lewo, gora, szerokosc);
    // The pattern matches the empty string too, so an empty first number can still reach Wartosci
    // as an empty string.
    pole->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), pole));
    return pole;
}

// A panel that locks its first-number field together with its label.
QWidget* PanelNumeru(QWidget* rodzic, const char* nazwa, const QString& etykieta, int gora, QLineEdit*& pole,
                     const char* nazwaPola) {
    // The panel holds both the label and the edit, so disabling the panel greys out both of them.
    auto* panel = new QWidget(rodzic);
    panel->setObjectName(nazwa);
    panel->setGeometry(12, gora, 404, 26);
    Etykieta(etykieta, panel, 0, 1);
    pole = PoleNumeru(panel, nazwaPola, 254, 1, 150);
    // The panel starts disabled; Wczytaj enables it only while the count of that invoice kind is
    // zero.
    panel->setEnabled(false);
    return panel;
}

} // namespace

// Only builds widgets and connections; values arrive later in Wczytaj.
TUstawieniaFakturForm::TUstawieniaFakturForm(TKontekstProgramu& kontekst, QWidget* rodzic)
    : TForma(rodzic), kontekst(kontekst) {
    setObjectName("UstawieniaFakturForm");
    setWindowTitle(QString("Kredana - Ustawienia faktur v") + kWersjaProgramu);
    // A fixed-size dialog with a title and a close button only; together with setFixedSize it
    // cannot be resized.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont("Tahoma", 10));
    setFixedSize(kSzerokosc, 442);

    // gruba is a bold copy of the dialog font, used for group titles. Qt children inherit the font
    // of their parent, so anything placed in grupa would turn bold unless it is given zwykla.
    QFont gruba = font();
    gruba.setBold(true);
    auto* grupa = new QGroupBox("  Ustawienia faktur  ", this);
    grupa->setObjectName("GroupBoxUstawieniaFaktur");
    grupa->setFont(gruba);
    grupa->setGeometry(8, 4, kSzerokosc - 16, 388);
    const QFont zwykla = font();

    LabelPrzyklad = new QLabel(grupa);
    LabelPrzyklad->setObjectName("LabelPrzyklad");
    LabelPrzyklad->setAlignment(Qt::AlignCenter);
    LabelPrzyklad->setGeometry(8, 22, kSzerokosc - 32, 24);

    GroupBoxNumeracja = new QGroupBox("  Numeracja (*)  ", grupa);
    GroupBoxNumeracja->setObjectName("GroupBoxNumeracja");
    GroupBoxNumeracja->setGeometry(12, 50, 404, 56);
    RadioButtonRoczna = new QRadioButton("[F5] Roczna", GroupBoxNumeracja);
    RadioButtonRoczna->setObjectName("RadioButtonRoczna");
    RadioButtonRoczna->setGeometry(16, 24, 170, 24);
    RadioButtonMiesieczna = new QRadioButton("[F6] Miesięczna", GroupBoxNumeracja);
    RadioButtonMiesieczna->setObjectName("RadioButtonMiesieczna");
    RadioButtonMiesieczna->setGeometry(210, 24, 180, 24);
    // Numbering starts locked; Wczytaj unlocks it only when ilosci allows.
    GroupBoxNumeracja->setEnabled(false);

    // tresc carries the regular font, so every widget created in it is regular without setting
    // each one; the loop below covers the widgets that sit directly in the bold groups.
    QWidget* tresc = new QWidget(grupa);
    tresc->setFont(zwykla);
    tresc->setGeometry(0, 110, kSzerokosc - 16, 278);
    for (QWidget* w : {static_cast<QWidget*>(LabelPrzyklad), static_cast<QWidget*>(RadioButtonRoczna),
                       static_cast<QWidget*>(RadioButtonMiesieczna)}) {
        w->setFont(zwykla);
    }
    CheckBoxSymbolPrzed = new QCheckBox("[F8] Dodaj symbol przed numerem", tresc);
    CheckBoxSymbolPrzed->setObjectName("CheckBoxSymbolPrzed");
    CheckBoxSymbolPrzed->setGeometry(16, 2, 390, 24);
    CheckBoxSymbolPo = new QCheckBox("[F9] Dodaj symbol po numerze", tresc);
    CheckBoxSymbolPo->setObjectName("CheckBoxSymbolPo");
    CheckBoxSymbolPo->setGeometry(16, 28, 390, 24);
    LabelSymbol = Etykieta("Symbol dodatkowy:", tresc, 12, 60);
    EditSymbol = PoleTekstu(tresc, "EditSymbol", 266, 60, 150);
    // The symbol field starts disabled and grey; KliknieciePola enables it as soon as either
    // symbol box is checked.
    LabelSymbol->setEnabled(false);
    EditSymbol->setEnabled(false);
    KolorPola(EditSymbol, false, true);

    // PanelNumeru stores the new edit in EditNumerFakturyVAT through its reference parameter, so
    // the member is set once this call returns.
    PanelNumerFakturyVAT = PanelNumeru(tresc, "PanelNumerFakturyVAT", "Numer pierwszej faktury VAT (*):", 90,
                                       EditNumerFakturyVAT, "EditNumerFakturyVAT");
    PanelNumerFakturyVATMarza =
        PanelNumeru(tresc, "PanelNumerFakturyVATMarza", "Numer pierwszej faktury VAT-Marża (*):", 120,
                    EditNumerFakturyVATMarza, "EditNumerFakturyVATMarza");
    Etykieta("Numer konta bankowego:", tresc, 12, 150);
    EditNumerKontaBankowego = PoleTekstu(tresc, "EditNumerKontaBankowego", 12, 174, 404);
    Etykieta("Osoba wystawiająca fakturę:", tresc, 12, 202);
    EditWystawil = PoleTekstu(tresc, "EditWystawil", 12, 226, 404);
    auto* gwiazdka = Etykieta("(*) Można zmienić tylko gdy brak faktur.", tresc, 12, 252, 404);
    gwiazdka->setObjectName("LabelGwiazdkaInfo");

    // All five edits pass through eventFilter, which handles focus changes, Up/Down and Enter for
    // them.
    for (QLineEdit* pole : Pola()) {
        pole->installEventFilter(this);
    }

    SpeedButtonZapisz = new QPushButton("[F2] Zapisz", this);
    SpeedButtonZapisz->setObjectName("SpeedButtonZapisz");
    SpeedButtonZapisz->setGeometry(8, 400, 208, 34);
    SpeedButtonAnuluj = new QPushButton("[ESC] Anuluj", this);
    SpeedButtonAnuluj->setObjectName("SpeedButtonAnuluj");
    SpeedButtonAnuluj->setGeometry(kSzerokosc - 216, 400, 208, 34);
    // With no focus and no auto-default, keyboard focus stays in the edits and Enter is never
    // taken by a button, so eventFilter alone decides what Enter does.
    for (QPushButton* przycisk : {SpeedButtonZapisz, SpeedButtonAnuluj}) {
        przycisk->setFocusPolicy(Qt::NoFocus);
        przycisk->setAutoDefault(false);
    }
    connect(SpeedButtonZapisz, &QPushButton::clicked, this, [this] { Zapisz(); });
    connect(SpeedButtonAnuluj, &QPushButton::clicked, this, [this] { Zamknij(); });

    // Qt keeps the two radios exclusive because they share GroupBoxNumeracja; ZaznaczNumeracje
    // only restyles them and refreshes the sample.
    connect(RadioButtonRoczna, &QRadioButton::clicked, this, [this] { ZaznaczNumeracje(RadioButtonRoczna); });
    connect(RadioButtonMiesieczna, &QRadioButton::clicked, this,
            [this] { ZaznaczNumeracje(RadioButtonMiesieczna); });
    // The clicked box is passed first and the other box second, so checking one box unchecks the
    // other; both may also be left unchecked.
    connect(CheckBoxSymbolPrzed, &QCheckBox::clicked, this,
            [this] { KliknieciePola(CheckBoxSymbolPrzed, CheckBoxSymbolPo); });
    connect(CheckBoxSymbolPo, &QCheckBox::clicked, this,
            [this] { KliknieciePola(CheckBoxSymbolPo, CheckBoxSymbolPrzed); });
    // textChanged also fires on setText and clear, so the sample follows the changes made by
    // Wczytaj and KliknieciePola as well.
    connect(EditSymbol, &QLineEdit::textChanged, this, [this] { PokazPrzyklad(); });

    // F5/F6 act only when numbering is unlocked, because a disabled group does not block the key
    // shortcuts. setChecked does not emit clicked, so ZaznaczNumeracje is called here directly; a
    // press on an already checked button does nothing.
    const auto numeracja = [this](QRadioButton* przycisk) {
        return [this, przycisk] {
            if (numeracjaOdblokowana && !przycisk->isChecked()) {
                przycisk->setChecked(true);
                ZaznaczNumeracje(przycisk);
            }
        };
    };
    DodajKlawisz("[F5]", numeracja(RadioButtonRoczna));
    DodajKlawisz("[F6]", numeracja(RadioButtonMiesieczna));
    // F8/F9 flip the box and then run the same handler as a mouse click; the boxes are never
    // disabled in this file.
    const auto symbol = [this](QCheckBox* pole, QCheckBox* drugie) {
        return [this, pole, drugie] {
            pole->setChecked(!pole->isChecked());
            KliknieciePola(pole, drugie);
        };
    };
    DodajKlawisz("[F8]", symbol(CheckBoxSymbolPrzed, CheckBoxSymbolPo));
    DodajKlawisz("[F9]", symbol(CheckBoxSymbolPo, CheckBoxSymbolPrzed));
}

// This order is the navigation order for Up/Down/Enter in Przejdz and eventFilter. EditWystawil is
// last, which is the field where Enter saves.
std::array<QLineEdit*, 5> TUstawieniaFakturForm::Pola() const {
    return {EditSymbol, EditNumerFakturyVAT, EditNumerFakturyVATMarza, EditNumerKontaBankowego, EditWystawil};
}

void TUstawieniaFakturForm::Wczytaj() {
    // Without a database the controls keep their constructor state, with everything lockable still
    // disabled.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    TUstawieniaFaktur u;
    std::string komunikat;
    // 1 means the settings were read; any other result shows the message and ends the program.
    if (WczytajUstawieniaFaktur(kontekst.Baza, u, komunikat) != 1) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // Counts from load time, kept for the unlock rules, SprawdzUstawieniaFaktur and
    // ZapiszUstawieniaFaktur.
    ilosci = {u.IloscFakturVAT, u.IloscFakturVATMarza};
    // Set before the symbol boxes below, because KliknieciePola fills EditSymbol from
    // zapisanySymbol when it enables the field.
    zapisanySymbol = u.Symbol;
    // Any other stored kind leaves both radios unchecked, so Wartosci reports Nieznany.
    if (u.NumeracjaRodzaj == TNumeracjaRodzaj::Roczna) {
        RadioButtonRoczna->setChecked(true);
        ZaznaczNumeracje(RadioButtonRoczna);
    } else if (u.NumeracjaRodzaj == TNumeracjaRodzaj::Miesieczna) {
        RadioButtonMiesieczna->setChecked(true);
        ZaznaczNumeracje(RadioButtonMiesieczna);
    }
    numeracjaOdblokowana = ilosci.CzyNumeracjaOdblokowana();
    GroupBoxNumeracja->setEnabled(numeracjaOdblokowana);
    if (u.SymbolRodzaj == TSymbolRodzaj::PrzedNumerem) {
        CheckBoxSymbolPrzed->setChecked(true);
        KliknieciePola(CheckBoxSymbolPrzed, CheckBoxSymbolPo);
    } else if (u.SymbolRodzaj == TSymbolRodzaj::PoNumerze) {
        CheckBoxSymbolPo->setChecked(true);
        KliknieciePola(CheckBoxSymbolPo, CheckBoxSymbolPrzed);
    }
    // The stored numbers are shown even when locked. For example, with 3 VAT invoices the VAT
    // panel stays disabled and only displays its number.
    EditNumerFakturyVAT->setText(QString::number(u.FakturaNumerVAT));
    EditNumerFakturyVATMarza->setText(QString::number(u.FakturaNumerVATMarza));
    PanelNumerFakturyVAT->setEnabled(ilosci.VAT == 0);
    PanelNumerFakturyVATMarza->setEnabled(ilosci.VATMarza == 0);
    EditNumerKontaBankowego->setText(QString::fromStdString(u.NumerKontaBankowego));
    EditWystawil->setText(QString::fromStdString(u.Wystawil));
    // Focuses the first enabled edit; isEnabled is false inside a disabled panel. The bank account
    // field is never disabled in this file, so the loop stops there at the latest.
    for (QLineEdit* pole :
         {EditSymbol, EditNumerFakturyVAT, EditNumerFakturyVATMarza, EditNumerKontaBankowego}) {
        if (pole->isEnabled()) {
            pole->setFocus();
            break;
        }
    }
    // Covers the case where no radio or box was set above, so nothing else has drawn the sample
    // yet.
    PokazPrzyklad();
}

// A snapshot of the form. With no radio checked the numbering is Nieznany, and with no box checked
// the symbol kind is Brak. The numbers stay text so the check can judge them as typed.
TUstawieniaFakturOkna TUstawieniaFakturForm::Wartosci() const {
    TUstawieniaFakturOkna o;
    o.NumeracjaRodzaj = RadioButtonRoczna->isChecked()       ? TNumeracjaRodzaj::Roczna
                        : RadioButtonMiesieczna->isChecked() ? TNumeracjaRodzaj::Miesieczna
                                                             : TNumeracjaRodzaj::Nieznany;
    o.SymbolRodzaj = CheckBoxSymbolPrzed->isChecked() ? TSymbolRodzaj::PrzedNumerem
                     : CheckBoxSymbolPo->isChecked()  ? TSymbolRodzaj::PoNumerze
                                                      : TSymbolRodzaj::Brak;
    o.Symbol = EditSymbol->text().toStdString();
    o.NumerVAT = EditNumerFakturyVAT->text().toStdString();
    o.NumerVATMarza = EditNumerFakturyVATMarza->text().toStdString();
    o.NumerKontaBankowego = EditNumerKontaBankowego->text().toStdString();
    o.Wystawil = EditWystawil->text().toStdString();
    return o;
}

// The sample is built from the current fields and today's date from kontekst.Zegar.
void TUstawieniaFakturForm::PokazPrzyklad() {
    LabelPrzyklad->setText(
        QString::fromStdString(PrzykladNumeruFaktury(Wartosci(), kontekst.Zegar.Dzisiaj())));
}

// Both radios are restyled, so the one chosen earlier loses its bold.
void TUstawieniaFakturForm::ZaznaczNumeracje(QRadioButton* przycisk) {
    Pogrubienie(RadioButtonRoczna, przycisk == RadioButtonRoczna);
    Pogrubienie(RadioButtonMiesieczna, przycisk == RadioButtonMiesieczna);
    PokazPrzyklad();
}

// Runs after the box's state has already changed, whether by a click, F8/F9 or Wczytaj.
void TUstawieniaFakturForm::KliknieciePola(QCheckBox* pole, QCheckBox* drugie) {
    if (pole->isChecked()) {
        Pogrubienie(pole, true);
        drugie->setChecked(false);
        Pogrubienie(drugie, false);
        // The stored symbol is restored only when the field was disabled, so moving the symbol
        // from before to after the number keeps the text typed so far.
        if (!EditSymbol->isEnabled()) {
            LabelSymbol->setEnabled(true);
            EditSymbol->setEnabled(true);
            KolorPola(EditSymbol, false);
            EditSymbol->setText(QString::fromStdString(zapisanySymbol));
        }
        // Focus jumps to the symbol, with the cursor at the end, only if the box itself holds
        // focus; the F-keys and Wczytaj leave focus where it is.
        if (pole->hasFocus()) {
            EditSymbol->setFocus();
            EditSymbol->end(false);
        }
    } else {
        Pogrubienie(pole, false);
        // The field is disabled and emptied only when the other box is off too, so Wartosci then
        // sends an empty symbol.
        if (!drugie->isChecked()) {
            LabelSymbol->setEnabled(false);
            EditSymbol->setEnabled(false);
            EditSymbol->clear();
            KolorPola(EditSymbol, false, true);
        }
    }
    PokazPrzyklad();
}

bool TUstawieniaFakturForm::Zapisz() {
    // Without a database it returns false silently, and Zamknij's save callback then keeps the
    // window open.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return false;
    }
    const TUstawieniaFakturOkna o = Wartosci();
    // A result means the check failed; its Pole picks the edit to focus. A Numeracja error has no
    // edit, and a Symbol error also empties the symbol field.
    if (const auto blad = SprawdzUstawieniaFaktur(o, ilosci)) {
        QWidget* pole = nullptr;
        switch (blad->Pole) {
        case TPoleUstawienFaktur::Numeracja:
            break;
        case TPoleUstawienFaktur::Symbol:
            EditSymbol->clear();
            pole = EditSymbol;
            break;
        case TPoleUstawienFaktur::NumerVAT:
            pole = EditNumerFakturyVAT;
            break;
        case TPoleUstawienFaktur::NumerVATMarza:
            pole = EditNumerFakturyVATMarza;
            break;
        }
        platforma::PokazOstrzezenie(this, QString::fromUtf8(blad->Komunikat));
        if (pole != nullptr) {
            pole->setFocus();
        }
        return false;
    }
    std::string komunikat;
    // Non-zero is a failure: the message is shown and the program is ended.
    if (ZapiszUstawieniaFaktur(kontekst.Baza, o, ilosci, komunikat) != 0) {
        platforma::PokazBlad(this, QString::fromStdString(komunikat));
        platforma::ZakonczProgram();
        return false;
    }
    platforma::PokazInformacje(this, kKomunikatUstawieniaFakturZapisane);
    return true;
}

// Re-reads the stored settings rather than trusting the load-time copy, so the comparison is made
// against what is in the database now.
void TUstawieniaFakturForm::Zamknij() {
    if (kontekst.Baza.CzyBazaDostepna()) {
        TUstawieniaFaktur zapisane;
        std::string komunikat;
        if (WczytajUstawieniaFaktur(kontekst.Baza, zapisane, komunikat) != 1) {
            platforma::PokazBlad(this, QString::fromStdString(komunikat));
            platforma::ZakonczProgram();
            return;
        }
        // When there are changes and ZapiszPrzedZamknieciem returns false, the window stays open.
        // The callback reports success only when Zapisz stored the settings and the program is not
        // ending.
        if (CzyZmienioneUstawieniaFaktur(Wartosci(), zapisane) &&
            !platforma::ZapiszPrzedZamknieciem(this, platforma::kPytanieZapisacZmiany, [this] {
                return Zapisz() && !platforma::CzyProgramKonczy();
            })) {
            return;
        }
    }
    // Set before Zakoncz, so any closeEvent that follows is passed on instead of calling Zamknij
    // again.
    zamykanie = true;
    Zakoncz(0);
}

void TUstawieniaFakturForm::closeEvent(QCloseEvent* zdarzenie) {
    // The title bar's close button asks like "[ESC] Anuluj".
    if (zamykanie || platforma::CzyProgramKonczy()) {
        TForma::closeEvent(zdarzenie);
        return;
    }
    // The title-bar close is refused here and left to Zamknij, which either asks and returns or
    // closes with zamykanie set.
    zdarzenie->ignore();
    Zamknij();
}

// Moves focus krok steps from index z, wrapping around and skipping disabled edits. The double
// modulo keeps the index non-negative, since % can be negative in C++: z=0, krok=-1, n=5 gives
// ((-1)%5+5)%5 = 4, which is EditWystawil. If no other edit is enabled, i=n comes back to z
// itself.
void TUstawieniaFakturForm::Przejdz(int z, int krok) {
    const auto pola = Pola();
    const int n = static_cast<int>(pola.size());
    for (int i = 1; i <= n; ++i) {
        QLineEdit* pole = pola[static_cast<std::size_t>(((z + krok * i) % n + n) % n)];
        if (pole->isEnabled()) {
            pole->setFocus();
            return;
        }
    }
}

bool TUstawieniaFakturForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // When ZmianaFokusuPola reports a handled focus change, returning false still lets the edit
    // get the event; the callback ignores its arguments.
    if (ZmianaFokusuPola(obiekt, zdarzenie, [](TEditWartosci*, bool) {})) {
        return false;
    }
    const auto pola = Pola();
    const auto it = std::find(pola.begin(), pola.end(), obiekt);
    // Everything other than a key press on one of the five edits goes to TForma's filter.
    if (zdarzenie->type() != QEvent::KeyPress || it == pola.end()) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const int numer = static_cast<int>(it - pola.begin());
    switch (static_cast<QKeyEvent*>(zdarzenie)->key()) {
    case Qt::Key_Up:
        Przejdz(numer, -1);
        return true;
    case Qt::Key_Down:
        Przejdz(numer, 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter saves from the last field and otherwise acts like Down.
        if (*it == EditWystawil) {
            Zapisz();
        } else {
            Przejdz(numer, 1);
        }
        return true;
    // Other keys reach the edit directly, bypassing TForma's filter.
    default:
        return false;
    }
}

// The form lives on the stack, so it exists only for the duration of this modal call.
void PokazUstawieniaFaktur(QWidget* okno, TKontekstProgramu& kontekst) {
    TUstawieniaFakturForm forma(kontekst, okno);
    platforma::PokazModalnie(&forma);
}

} // namespace kredana
