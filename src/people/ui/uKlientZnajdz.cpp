/*
 * The client search window: a row of criteria fields over a grid of the clients found, from which
 * a client is taken to a new contract, to a list of its contracts, or chosen for an existing
 * contract. The constructor builds and wires every control, and eventFilter routes the keys of the
 * fields and the grid, moves focus through kolejnosc, filters typed characters and switches button
 * captions through UstawPodpisy. A search gathers the fields into TKryteriaKlienta, refills
 * ZnalezieniKlienci, which is the grid's data, and hands off to PokazWynik, which refreshes the
 * grid and enables it and the result buttons only when rows exist. TrybZmianyKlienta and
 * ZOknaGlownego decide what the result buttons do, and WybranyKlient with its flags is set before
 * Zakoncz closes the window.
 */
#include "people/ui/uKlientZnajdz.h"

#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "core/Uprawnienia.h"
#include "core/Wersja.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/Nawigacja.h"
#include "people/Klienci.h"
#include "people/ui/KolumnyKlientow.h"
#include "people/ui/uKlienci.h"
#include "platform/Komunikaty.h"
#include "platform/Siatka.h"
#include "platform/Zakonczenie.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kredana {

namespace {

// Q and S convert between std::string and QString, reading and writing the std::string side as
// UTF-8.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}
std::string S(const QString& s) {
    return s.toStdString();
}

// Widths of the 13 grid columns when every found row fits in the visible rows; kSzerokosciZPasem
// trims the wide columns by one or two pixels for when rows outnumber them, and PokazWynik chooses
// between the two.
const std::vector<int> kSzerokosci = {90, 89, 90, 90, 70, 70, 70, 70, 90, 70, 70, 90, 20};
const std::vector<int> kSzerokosciZPasem = {88, 87, 88, 88, 69, 69, 69, 69, 88, 69, 69, 88, 20};
// Only the first nine widths used after clearing; SpeedButtonWyczyscWszystkoClick appends two more
// before applying them.
const std::vector<int> kSzerokosciPoWyczyszczeniu = {90, 90, 90, 90, 90, 85, 85, 90, 90};

// font() returns a copy, so the changed font has to be set back on the widget.
void Pogrub(QWidget* w, bool pogrubiony) {
    QFont f = w->font();
    f.setBold(pogrubiony);
    w->setFont(f);
}

} // namespace

// Every control is placed by absolute geometry in a fixed 1009 by 640 window, so moving one means
// checking its neighbours.
TKlientZnajdzForm::TKlientZnajdzForm(TKontekstProgramu& k, QWidget* rodzic)
    : TForma(rodzic), kontekst(k), baza(k.Baza) {
    setWindowTitle(QString("Kredana - Wyszukiwanie klientów v") + kWersjaProgramu);
    setFixedSize(1009, 640);

    // Puts a bold label at (x, y+3) and the field 135 px to its right. It makes a
    // TEditTekstuCP1250 unless a field is passed in, so the rate field keeps its own type. Each
    // field gets this form as its event filter and shows the button colour as its disabled
    // background.
    auto edit = [this](const char* etykieta, const char* nazwa, int x, int y, QLineEdit* e = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), this);
        l->setGeometry(x, y + 3, 130, 18);
        Pogrub(l, true);
        if (e == nullptr) {
            e = new TEditTekstuCP1250(this);
        }
        e->setObjectName(nazwa);
        e->setGeometry(x + 135, y, 180, 22);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        e->installEventFilter(this);
        QPalette p = e->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
        e->setPalette(p);
        return e;
    };
    EditNazwisko = edit("Nazwisko:", "EditNazwisko", 10, 10);
    EditImie = edit("Imię:", "EditImie", 10, 38);
    EditUlica = edit("Ulica:", "EditUlica", 10, 66);
    EditMiasto = edit("Miasto:", "EditMiasto", 10, 94);
    EditNrDowodu = edit("Nr dowodu:", "EditNrDowodu", 340, 10);
    EditPESEL = edit("PESEL:", "EditPESEL", 340, 38);
    EditUpowazniony = edit("Upoważniony:", "EditUpowazniony", 340, 66);
    // The comment checkbox and its description are built by hand because the description sits
    // beside the box, not a label; the description starts disabled until UstawKomentarz enables
    // it.
    CheckBoxKomentarz = new QCheckBox("Komentarz:", this);
    CheckBoxKomentarz->setGeometry(340, 97, 130, 18);
    CheckBoxKomentarz->installEventFilter(this);
    EditKomentarzOpis = new TEditTekstuCP1250(this);
    EditKomentarzOpis->setObjectName("EditKomentarzOpis");
    EditKomentarzOpis->setGeometry(475, 94, 180, 22);
    EditKomentarzOpis->installEventFilter(this);
    EditKomentarzOpis->setContextMenuPolicy(Qt::NoContextMenu);
    {
        QPalette p = EditKomentarzOpis->palette();
        p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
        EditKomentarzOpis->setPalette(p);
    }
    EditKomentarzOpis->setEnabled(false);
    EditNIP = edit("NIP:", "EditNIP", 670, 10);
    EditInnyDokument = edit("Inny dokument:", "EditInnyDokument", 670, 38);
    EditTelefon = edit("Telefon:", "EditTelefon", 670, 66);
    // Made first and passed to edit only for layout, so edit's return value is not needed.
    EditOprocentowanieZa1Dzien = new TEditOprocentowania(this);
    edit("Oproc. za 1 dzień:", "EditOprocentowanieZa1Dzien", 670, 94, EditOprocentowanieZa1Dzien);
    CheckBoxNieZawieracUmow = new QCheckBox("NIE ZAWIERAĆ UMÓW !!!", this);
    CheckBoxNieZawieracUmow->setGeometry(10, 126, 250, 18);
    CheckBoxNieZawieracUmow->installEventFilter(this);
    connect(CheckBoxKomentarz, &QCheckBox::toggled, this, &TKlientZnajdzForm::UstawKomentarz);
    // Order for Up, Down and Enter among the line edits; the checkboxes are not in it, and their
    // Enter is handled separately in eventFilter.
    kolejnosc = platforma::TKolejnoscPol({EditNazwisko, EditImie, EditUlica, EditMiasto, EditNrDowodu,
                                          EditPESEL, EditUpowazniony, EditKomentarzOpis, EditNIP,
                                          EditInnyDokument, EditTelefon, EditOprocentowanieZa1Dzien},
                                         true);
    // A checked "NIE ZAWIERAĆ" criterion is shown bold and red, and goes back to normal black when
    // unchecked.
    connect(CheckBoxNieZawieracUmow, &QCheckBox::toggled, this, [this](bool z) {
        Pogrub(CheckBoxNieZawieracUmow, z);
        CheckBoxNieZawieracUmow->setStyleSheet(z ? "color: red;" : "color: black;");
    });

    // Buttons take no focus, so a click leaves focus in the field or the grid and the captions and
    // key routing stay as they were.
    auto przycisk = [this](const char* podpis, int x, int y, int szer) {
        auto* p = new QPushButton(QString::fromUtf8(podpis), this);
        p->setGeometry(x, y, szer, 28);
        p->setFocusPolicy(Qt::NoFocus);
        return p;
    };
    SpeedButtonSzukajKlientow = przycisk("Szukaj klientów", 500, 122, 240);
    SpeedButtonWyczyscWszystko = przycisk("[F5]  Wyczyść wszystko", 750, 122, 250);

    DrawGridKlienci = new platforma::TSiatka(this);
    DrawGridKlienci->setObjectName("DrawGridKlienci");
    DrawGridKlienci->setGeometry(8, 156, 993, 404);
    // The grid's columns read ZnalezieniKlienci directly; it stays disabled until a search finds
    // rows.
    DrawGridKlienci->UstawKolumny(KolumnyWyszukiwaniaKlientow(), ZnalezieniKlienci);
    DrawGridKlienci->setEnabled(false);
    DrawGridKlienci->installEventFilter(this);
    // A double click on a valid row acts as NOWA UMOWA, as Enter does in the grid.
    connect(DrawGridKlienci, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        if (i.isValid()) {
            SpeedButtonNowaUmowaClick();
        }
    });

    SpeedButtonNowaUmowa = przycisk("NOWA UMOWA", 10, 568, 240);
    Pogrub(SpeedButtonNowaUmowa, true);
    SpeedButtonPokazUmowyKlienta = przycisk("Pokaż umowy klienta", 260, 568, 240);
    SpeedButtonZamknij = przycisk("[ESC] Powrót", 790, 568, 210);
    // Both result buttons wait for PokazWynik to enable them.
    SpeedButtonNowaUmowa->setEnabled(false);
    SpeedButtonPokazUmowyKlienta->setEnabled(false);
    StatusBar = new QLabel("Znalezionych klientów: 0", this);
    StatusBar->setGeometry(0, 618, 1009, 22);
    StatusBar->setFrameShape(QFrame::StyledPanel);

    connect(SpeedButtonSzukajKlientow, &QPushButton::clicked, this,
            &TKlientZnajdzForm::SpeedButtonSzukajKlientowClick);
    connect(SpeedButtonWyczyscWszystko, &QPushButton::clicked, this,
            &TKlientZnajdzForm::SpeedButtonWyczyscWszystkoClick);
    connect(SpeedButtonNowaUmowa, &QPushButton::clicked, this, &TKlientZnajdzForm::SpeedButtonNowaUmowaClick);
    connect(SpeedButtonPokazUmowyKlienta, &QPushButton::clicked, this,
            &TKlientZnajdzForm::SpeedButtonPokazUmowyKlientaClick);
    connect(SpeedButtonZamknij, &QPushButton::clicked, this, &TKlientZnajdzForm::SpeedButtonZamknijClick);
    // CTRL+ENTER searches only while a line edit or checkbox has focus, never from the grid;
    // eventFilter passes Ctrl keys on to TForma so the shortcut reaches here.
    DodajKlawisz("[CTRL + ENTER]", [this] {
        QWidget* f = focusWidget();
        if (qobject_cast<QLineEdit*>(f) || qobject_cast<QCheckBox*>(f)) {
            SpeedButtonSzukajKlientowClick();
        }
    });
}

// In change mode the button reads "Zmień klienta" from the start; focus opens on the surname
// field.
void TKlientZnajdzForm::Wczytaj() {
    if (TrybZmianyKlienta) {
        SpeedButtonNowaUmowa->setText("Zmień klienta");
    }
    EditNazwisko->setFocus();
}

// Returns the grid row only when it indexes ZnalezieniKlienci, else -1, so callers may index the
// vector after checking w >= 0; an empty list always gives -1.
int TKlientZnajdzForm::Wybrany() const {
    const int w = DrawGridKlienci->WybranyWiersz();
    return w >= 0 && w < static_cast<int>(ZnalezieniKlienci.size()) ? w : -1;
}

// fokus is 1 when the grid has focus, 2 when a criteria field has it and 0 otherwise; captions
// name only the keys that act there, e.g. fokus 1 gives "[ENTER] NOWA UMOWA".
void TKlientZnajdzForm::UstawPodpisy(int fokus) {
    SpeedButtonSzukajKlientow->setText(fokus == 2 ? "[CTRL + ENTER] Szukaj klientów" : "Szukaj klientów");
    const QString nowa = TrybZmianyKlienta ? "Zmień klienta" : "NOWA UMOWA";
    SpeedButtonNowaUmowa->setText(fokus == 1 ? "[ENTER] " + nowa : nowa);
    SpeedButtonPokazUmowyKlienta->setText(fokus == 1 ? "[<-] Pokaż umowy klienta" : "Pokaż umowy klienta");
}

// Unchecking clears the description, so no leftover text goes into the next search; checking while
// the box has focus moves on to the description.
void TKlientZnajdzForm::UstawKomentarz(bool z) {
    Pogrub(CheckBoxKomentarz, z);
    EditKomentarzOpis->setEnabled(z);
    if (!z) {
        EditKomentarzOpis->clear();
    } else if (CheckBoxKomentarz->hasFocus()) {
        EditKomentarzOpis->setFocus();
    }
}

// Must be called after each change to ZnalezieniKlienci so the model reloads it before widths and
// selection are set.
void TKlientZnajdzForm::PokazWynik(bool zWierszami) {
    DrawGridKlienci->Model()->Odswiez();
    if (zWierszami) {
        // E.g. 12 found with 18 visible rows gives kSzerokosci; 30 found gives kSzerokosciZPasem.
        const bool mieszcza =
            static_cast<int>(ZnalezieniKlienci.size()) <= DrawGridKlienci->IloscWidocznychWierszy();
        DrawGridKlienci->UstawSzerokosci(mieszcza ? kSzerokosci : kSzerokosciZPasem);
        DrawGridKlienci->setEnabled(true);
        DrawGridKlienci->WybierzWiersz(0);
        DrawGridKlienci->setFocus();
        SpeedButtonNowaUmowa->setEnabled(true);
        // Listing contracts goes through kontekst.Nawigacja, so it is offered only when opened
        // from the main window and not in change mode.
        SpeedButtonPokazUmowyKlienta->setEnabled(!TrybZmianyKlienta && ZOknaGlownego);
    } else {
        DrawGridKlienci->setEnabled(false);
        SpeedButtonNowaUmowa->setEnabled(false);
        SpeedButtonPokazUmowyKlienta->setEnabled(false);
    }
    DrawGridKlienci->viewport()->update();
    StatusBar->setText("Znalezionych klientów: " + QString::number(ZnalezieniKlienci.size()));
}

// Does nothing while the database is unavailable; a -1 from SzukajKlientow shows its message and
// ends the program.
void TKlientZnajdzForm::SpeedButtonSzukajKlientowClick() {
    if (!baza.CzyBazaDostepna()) {
        return;
    }
    TKryteriaKlienta k;
    k.Nazwisko = S(EditNazwisko->text());
    k.Imie = S(EditImie->text());
    k.Ulica = S(EditUlica->text());
    k.Miasto = S(EditMiasto->text());
    k.NrDowodu = S(EditNrDowodu->text());
    k.PESEL = S(EditPESEL->text());
    k.Upowazniony = S(EditUpowazniony->text());
    k.Komentarz = CheckBoxKomentarz->isChecked();
    k.KomentarzOpis = S(EditKomentarzOpis->text());
    k.NIP = S(EditNIP->text());
    k.InnyDokument = S(EditInnyDokument->text());
    k.Telefon = S(EditTelefon->text());
    k.Oprocentowanie = S(EditOprocentowanieZa1Dzien->text());
    k.NieZawieracUmow = CheckBoxNieZawieracUmow->isChecked();
    std::string komunikat;
    if (SzukajKlientow(baza, k, ZnalezieniKlienci, komunikat) == -1) {
        platforma::PokazBlad(this, Q(komunikat));
        platforma::ZakonczProgram();
        return;
    }
    // Only the *Siatka display copies pass through UtnijDoSzerokosci, measured in the grid's font:
    // 80 px for names, address, telephone and comment, 62 px for the document, PESEL, NIP and
    // authorised-person columns.
    const QFontMetrics fm(DrawGridKlienci->font());
    const auto zmierz = [&fm](std::string_view t) {
        return fm.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())));
    };
    for (TKlient& c : ZnalezieniKlienci) {
        for (auto* t : {&c.NazwiskoSiatka, &c.ImieSiatka, &c.UlicaSiatka, &c.MiastoSiatka, &c.TelefonSiatka,
                        &c.KomentarzOpisSiatka}) {
            *t = UtnijDoSzerokosci(*t, 80, zmierz);
        }
        for (auto* t :
             {&c.NrDowoduSiatka, &c.PESELSiatka, &c.NIPSiatka, &c.InnyDokumentSiatka, &c.UpowaznionySiatka}) {
            *t = UtnijDoSzerokosci(*t, 62, zmierz);
        }
    }
    // For an empty result the grid is disabled first, then widths reset and the user told.
    PokazWynik(!ZnalezieniKlienci.empty());
    if (ZnalezieniKlienci.empty()) {
        DrawGridKlienci->UstawSzerokosci(kSzerokosci);
        platforma::PokazInformacje(this, "Nie znaleziono klientów spełniających powyższe kryteria.");
    }
}

// Acts only on a valid row whose ID_Klienta is positive.
void TKlientZnajdzForm::SpeedButtonNowaUmowaClick() {
    const int w = Wybrany();
    if (!baza.CzyBazaDostepna() || w < 0 || ZnalezieniKlienci[static_cast<std::size_t>(w)].ID_Klienta <= 0) {
        return;
    }
    const std::int32_t id = ZnalezieniKlienci[static_cast<std::size_t>(w)].ID_Klienta;
    // In change mode the id is returned at once, without the SprawdzKlienta check below.
    if (TrybZmianyKlienta) {
        WybranoKlienta = true;
        WybranyKlient = id;
        WyborZakonczony = true;
        Zakoncz(1);
        return;
    }
    std::string komunikat;
    // 1 lets a contract be made, 2 means the client is marked not to contract with, -1 is a fatal
    // database error; any other value does nothing.
    switch (SprawdzKlienta(baza, id, komunikat)) {
    case 1:
        if (!ZOknaGlownego) {
            NowaUmowaKlienta = true;
            WybranyKlient = id;
            Zakoncz(1);
        } else {
            // The grid is disabled while the new-contract window is open and its focus restored
            // afterwards; if the program is ending meanwhile, no widget is touched.
            const bool fokus = DrawGridKlienci->hasFocus();
            DrawGridKlienci->setEnabled(false);
            const bool zapisana = kontekst.Nawigacja->OtworzNowaUmoweKlienta(this, id);
            if (platforma::CzyProgramKonczy()) {
                return;
            }
            DrawGridKlienci->setEnabled(true);
            if (fokus) {
                DrawGridKlienci->setFocus();
            }
            // The window closes only when a contract was written; otherwise it stays for another
            // choice.
            if (zapisana) {
                WyborZakonczony = true;
                Zakoncz(1);
            }
        }
        break;
    case 2:
        platforma::PokazOstrzezenie(this, kKomunikatNieZawieracUmow);
        break;
    case -1:
        platforma::PokazBlad(this, Q(komunikat));
        platforma::ZakonczProgram();
        break;
    default:
        break;
    }
}

// The button state is checked here because the grid's Left key calls this directly whatever the
// button shows.
void TKlientZnajdzForm::SpeedButtonPokazUmowyKlientaClick() {
    const int w = Wybrany();
    if (!SpeedButtonPokazUmowyKlienta->isEnabled() || !baza.CzyBazaDostepna() || w < 0) {
        return;
    }
    const std::int32_t id = ZnalezieniKlienci[static_cast<std::size_t>(w)].ID_Klienta;
    if (id > 0) {
        kontekst.Nawigacja->OtworzUmowyKlienta(this, id, TZakresUmowKlienta::Wszystkie, 0);
    }
}

// Unchecking the comment box first clears and disables the description through UstawKomentarz; the
// loop then clears only enabled line edits.
void TKlientZnajdzForm::SpeedButtonWyczyscWszystkoClick() {
    CheckBoxKomentarz->setChecked(false);
    CheckBoxNieZawieracUmow->setChecked(false);
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        if (e->isEnabled()) {
            e->clear();
        }
    }
    EditNazwisko->setFocus();
    // Emptied before PokazWynik so the grid model reloads an empty list.
    ZnalezieniKlienci.clear();
    PokazWynik(false);
    // The telephone column (9) keeps its width; the rate column (10) gets 90.
    std::vector<int> szerokosci = kSzerokosciPoWyczyszczeniu;
    szerokosci.push_back(DrawGridKlienci->columnWidth(9));
    szerokosci.push_back(90);
    DrawGridKlienci->UstawSzerokosci(szerokosci);
    UstawPodpisy(2);
}

// Even on Escape, the selected client's id is returned in WybranyKlient with result 0; with no
// valid row the earlier value stays.
void TKlientZnajdzForm::SpeedButtonZamknijClick() {
    const int w = Wybrany();
    if (baza.CzyBazaDostepna() && w >= 0 && ZnalezieniKlienci[static_cast<std::size_t>(w)].ID_Klienta > 0) {
        WybranyKlient = ZnalezieniKlienci[static_cast<std::size_t>(w)].ID_Klienta;
    }
    Zakoncz(0);
}

bool TKlientZnajdzForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // In the grid Enter starts a contract, Left lists contracts and Right is swallowed; Up and
    // Down are swallowed only with Ctrl held, so plain arrows still move the selection.
    if (obiekt == DrawGridKlienci) {
        if (zdarzenie->type() == QEvent::FocusIn) {
            UstawPodpisy(1);
        } else if (zdarzenie->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(zdarzenie);
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                SpeedButtonNowaUmowaClick();
                return true;
            case Qt::Key_Left:
                SpeedButtonPokazUmowyKlientaClick();
                return true;
            case Qt::Key_Right:
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                return k->modifiers().testFlag(Qt::ControlModifier);
            default:
                break;
            }
        }
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    auto* e = qobject_cast<QLineEdit*>(obiekt);
    auto* pole = qobject_cast<QWidget*>(obiekt);
    // Entering a field shows its caption set and switches the rate field to its edit form; the
    // cursor is moved to the end on the next event loop pass, after the focus change has finished.
    if (zdarzenie->type() == QEvent::FocusIn) {
        UstawPodpisy(2);
        if (e == EditOprocentowanieZa1Dzien) {
            EditOprocentowanieZa1Dzien->PokazDoEdycji(true);
        }
        if (e) {
            QTimer::singleShot(0, e, [e] { e->end(false); });
        }
    } else if (zdarzenie->type() == QEvent::FocusOut && e) {
        if (e == EditOprocentowanieZa1Dzien) {
            EditOprocentowanieZa1Dzien->PokazZJednostka();
        }
        e->setCursorPosition(0);
        if (focusWidget() != DrawGridKlienci) {
            UstawPodpisy(0);
        }
    } else if (zdarzenie->type() == QEvent::KeyPress && pole) {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        // Ctrl and Alt keys go on to TForma, where shortcuts such as CTRL+ENTER are handled.
        if (k->modifiers().testFlag(Qt::ControlModifier) || k->modifiers().testFlag(Qt::AltModifier)) {
            return TForma::eventFilter(obiekt, zdarzenie);
        }
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Enter on the last field or on the "NIE ZAWIERAĆ" box runs the search.
        if (enter && (pole == EditOprocentowanieZa1Dzien || pole == CheckBoxNieZawieracUmow)) {
            SpeedButtonSzukajKlientowClick();
            return true;
        }
        // Enter on the comment box goes to the description when enabled, else to NIP.
        if (enter && pole == CheckBoxKomentarz) {
            (EditKomentarzOpis->isEnabled() ? static_cast<QWidget*>(EditKomentarzOpis) : EditNIP)->setFocus();
            return true;
        }
        // Up steps backwards through kolejnosc; the key is consumed even when no field follows.
        if (e && (enter || k->key() == Qt::Key_Down || k->key() == Qt::Key_Up)) {
            if (QWidget* cel = kolejnosc.Nastepne(e, k->key() == Qt::Key_Up)) {
                cel->setFocus();
            }
            return true;
        }
        // Returning true drops the typed character. The document number turns a to z into
        // uppercase and passes space, digits and A to Z, so "ab1" becomes "AB1" and "/" is
        // dropped; PESEL takes digits, NIP digits and "-", telephone digits, space, "+" and "-".
        const QString t = k->text();
        if (e && !t.isEmpty() && t[0].isPrint()) {
            const QChar c = t[0];
            if (e == EditNrDowodu) {
                if (c >= 'a' && c <= 'z') {
                    e->insert(QString(c.toUpper()));
                    return true;
                }
                return !(c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'));
            }
            if (e == EditPESEL) {
                return !(c >= '0' && c <= '9');
            }
            if (e == EditNIP) {
                return !((c >= '0' && c <= '9') || c == '-');
            }
            if (e == EditTelefon) {
                return !((c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-');
            }
        }
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
