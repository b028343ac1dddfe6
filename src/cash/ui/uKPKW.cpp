/*
 * Lists each cashier's KP or KW total over a day range in a grid with a "Razem" line. When the
 * range ends today, it also lets a new slip be entered for a chosen cashier. Wczytaj loads the
 * totals and choices, refills the grid and combobox, and enables the entry panel only in that
 * case. While gotowe is set, the grid row and the combobox choice follow each other through
 * WybranoWiersz and WybranoKasjera. Zapisz checks, authorizes and writes the slip, then reloads;
 * zapamietanyKasjer and zapamietanyGorny carry the cashier and scroll position into that one load.
 */
#include "cash/ui/uKPKW.h"
#include "platform/SkracanieTekstu.h"

#include "cash/ui/uKPKWHaslo.h"
#include "cash/ui/uKPKWSzczegoly.h"
#include "core/Baza.h"
#include "core/Bilans.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/Wersja.h"
#include "core/ui/BilansOkna.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/MyComboBox.h"
#include "core/ui/uZatwierdzenieTransakcji.h"
#include "platform/Komunikaty.h"
#include "platform/Modalne.h"
#include "platform/NaglowekSiatki.h"
#include "platform/Siatka.h"
#include "platform/Styl.h"
#include "platform/Zakonczenie.h"
#include "printing/ui/WydrukZdarzenia.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace kredana {

namespace {

QString Q(const std::string& t) {
    return QString::fromStdString(t);
}

// Width of the cashier column. Names are cut to 8 px less, and the amount column takes 218 px, or
// 200 px when scrolling, of the 444 px grid.
constexpr int kKolumna1 = 222;

} // namespace

TKPKWForm::TKPKWForm(TKontekstProgramu& kontekst, QWidget* rodzic) : TForma(rodzic), kontekst(kontekst) {
    setObjectName("KPKWForm");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont czcionka("Tahoma");
    czcionka.setPixelSize(11);
    setFont(czcionka);
    setFixedSize(953, 281);
    // A new form covers today only and reselects the logged-in cashier on its first load.
    PierwszyDzien = OstatniDzien = kontekst.Zegar.Dzisiaj();
    zapamietanyKasjer = kontekst.UstawieniaLokalne.ZalogowanyKasjer;

    QFont gruba = font();
    gruba.setBold(true);
    QFont pole("Tahoma", 10);

    GroupBoxKPKW = new QGroupBox(this);
    GroupBoxKPKW->setObjectName("GroupBoxKPKW");
    GroupBoxKPKW->setFont(gruba);
    GroupBoxKPKW->setGeometry(8, 4, 937, 269);

    PanelSiatki = new QWidget(GroupBoxKPKW);
    PanelSiatki->setObjectName("PanelSiatki");
    PanelSiatki->setGeometry(12, 22, 444, 237);
    DrawGridKasjerzy = new platforma::TSiatka(PanelSiatki);
    DrawGridKasjerzy->setObjectName("DrawGridKasjerzy");
    DrawGridKasjerzy->setFont(pole);
    DrawGridKasjerzy->setGeometry(0, 0, 444, 237);
    DrawGridKasjerzy->installEventFilter(this);
    // Two fixed lines: the titles, then "Razem" with the period's total.
    naglowek = new platforma::TNaglowekSiatki(DrawGridKasjerzy, 25);
    naglowek->UstawWierszSumy(25);
    naglowek->UstawSumy({"Razem", {}, {QString::fromUtf8("0,00 zł")}, {}});

    // Both columns paint in red the rows that CzyWierszObcy marks for the current Rodzaj. Rodzaj
    // is read at paint time, so a kind change shows on the next repaint.
    DrawGridKasjerzy->UstawKolumny<TKasjer>(
        {{"Kasjer",
          kKolumna1,
          Qt::AlignLeft,
          {},
          [](const TKasjer& k) { return Q(k.KasjerSiatka); },
          {},
          [this](const TKasjer& k) {
              return CzyWierszObcy(k, Rodzaj) ? QColor(Qt::red) : QColor(Qt::black);
          }},
         {"Kwota",
          218,
          Qt::AlignRight,
          {},
          [](const TKasjer& k) { return Q(k.SumaTekst); },
          {},
          [this](const TKasjer& k) {
              return CzyWierszObcy(k, Rodzaj) ? QColor(Qt::red) : QColor(Qt::black);
          }}},
        sumy.Wiersze);
    // Double click and Enter on the grid both open the selected row's details.
    connect(DrawGridKasjerzy, &QAbstractItemView::doubleClicked, this, [this] { PokazSzczegoly(); });
    connect(DrawGridKasjerzy->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { WybranoWiersz(); });

    GroupBoxZmiana = new QGroupBox("  Zmiana  ", GroupBoxKPKW);
    GroupBoxZmiana->setObjectName("GroupBoxZmiana");
    GroupBoxZmiana->setGeometry(466, 18, 459, 241);
    const auto etykieta = [&](const char* tekst, int gora) {
        auto* l = new QLabel(tekst, GroupBoxZmiana);
        l->setFont(pole);
        l->setGeometry(12, gora, 90, 24);
    };
    etykieta("Kasjer:", 30);
    etykieta("Kwota:", 74);
    etykieta("Komentarz:", 118);
    MyComboBoxKasjer = new TMyComboBox(GroupBoxZmiana, "MyComboBoxKasjer", 10, true, 20, 26, 104, 29, 343, 0);
    MyComboBoxKasjer->installEventFilter(this);
    // activated fires only on a choice by the user. Keyboard stepping in KlawiszKombi calls
    // WybranoKasjera itself.
    connect(MyComboBoxKasjer, &QComboBox::activated, this, [this] { WybranoKasjera(); });
    EditKwota = new TEditKwoty(GroupBoxZmiana);
    EditKwota->setObjectName("EditKwota");
    EditKwota->setFont(pole);
    EditKwota->setContextMenuPolicy(Qt::NoContextMenu);
    EditKwota->setGeometry(104, 73, 343, 26);
    EditKwota->installEventFilter(this);
    EditKomentarz = new TEditTekstuCP1250(GroupBoxZmiana, 255);
    EditKomentarz->setObjectName("EditKomentarz");
    EditKomentarz->setFont(pole);
    EditKomentarz->setContextMenuPolicy(Qt::NoContextMenu);
    EditKomentarz->setGeometry(104, 117, 343, 26);
    EditKomentarz->installEventFilter(this);
    setTabOrder(MyComboBoxKasjer, EditKwota);
    setTabOrder(EditKwota, EditKomentarz);

    SpeedButtonZapisWydruk = new QPushButton("[F3]  Zapis + Wydruk", GroupBoxZmiana);
    SpeedButtonZapisWydruk->setObjectName("SpeedButtonZapisWydruk");
    SpeedButtonZapisWydruk->setGeometry(12, 190, 214, 36);
    // The buttons never take focus, so keyboard focus stays in the fields.
    SpeedButtonZapisWydruk->setFocusPolicy(Qt::NoFocus);
    SpeedButtonZapis = new QPushButton("[F2]  Zapis", GroupBoxZmiana);
    SpeedButtonZapis->setObjectName("SpeedButtonZapis");
    SpeedButtonZapis->setGeometry(233, 190, 214, 36);
    SpeedButtonZapis->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButtonZapisWydruk, &QPushButton::clicked, this, [this] { Zapisz(true); });
    connect(SpeedButtonZapis, &QPushButton::clicked, this, [this] { Zapisz(false); });
    // ESC closes the window, but not while a save holds it locked.
    DodajKlawisz("[ESC]", [this] { reject(); });

    // These default hooks capture kontekst by reference. This form's printing never asks first. A
    // true result from OtworzSzczegoly makes PokazSzczegoly reload.
    ZatwierdzTransakcje = [](QWidget* okno) { return kredana::ZatwierdzTransakcje(okno).Zatwierdzono(); };
    HasloKasjera = [&kontekst](QWidget* okno, std::int32_t id) {
        TKPKWHasloForm forma(kontekst, id, okno);
        platforma::PokazModalnie(&forma);
        return forma.HasloPoprawne && !platforma::CzyProgramKonczy();
    };
    WydrukZdarzenia = [&kontekst](QWidget* okno, std::int32_t id) {
        kredana::WydrukZdarzenia(kontekst, okno, id, 1, false);
    };
    OtworzSzczegoly = [&kontekst](QWidget* okno, std::int32_t id, int od, int doDnia, TKPKW rodzaj) {
        return OtworzSzczegolyKPKW(kontekst, okno, id, od, doDnia, rodzaj);
    };
    // The entry panel starts disabled and empty until a load for today enables it.
    UstawWpis(false);
}

void TKPKWForm::UstawOkres() {
    // Any kind other than KW counts as KP. A one-day range reads "w dniu" with one date, and a
    // longer range reads "w dniach" with both ends.
    const bool kp = Rodzaj != TKPKW::KW;
    const QString nazwa = kp ? "Wejścia do kasy - KP" : "Wyjścia z kasy - KW";
    setWindowTitle("Kredana - " + nazwa + " v" + kWersjaProgramu);
    if (PierwszyDzien == OstatniDzien) {
        GroupBoxKPKW->setTitle("  " + nazwa + " w dniu: " + Q(DataNaTekst(OstatniDzien)) + "  ");
    } else {
        GroupBoxKPKW->setTitle("  " + nazwa + " w dniach: " + Q(DataNaTekst(PierwszyDzien)) + "  -  " +
                               Q(DataNaTekst(OstatniDzien)) + "  ");
    }
}

void TKPKWForm::Zakonczenie(const std::string& komunikat) {
    if (!komunikat.empty()) {
        platforma::PokazBlad(this, Q(komunikat));
    }
    platforma::ZakonczProgram(1);
}

void TKPKWForm::Kolor(QWidget* pole, bool fokus) {
    QPalette p = pole->palette();
    p.setColor(QPalette::Base, fokus ? QColor::fromRgb(platforma::kKolorFokusu) : QColor(Qt::white));
    pole->setPalette(p);
}

// Disabling also empties the amount and comment, so half-typed text never survives into a view
// without entry.
void TKPKWForm::UstawWpis(bool wlaczony) {
    GroupBoxZmiana->setEnabled(wlaczony);
    if (!wlaczony) {
        EditKwota->clear();
        EditKomentarz->clear();
    }
}

void TKPKWForm::Wczytaj() {
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return;
    }
    // gotowe stays false while the combobox and grid are cleared and refilled, so their selection
    // signals do not sync the two mid-load.
    gotowe = false;
    MyComboBoxKasjer->clear();
    const int dzis = kontekst.Zegar.Dzisiaj();
    std::string komunikat;
    TSumyKPKW nowe;
    const int wynik =
        WczytajSumyKPKW(kontekst.Baza, PierwszyDzien, OstatniDzien, Rodzaj, dzis, nowe, komunikat);
    // -2 leaves the previous rows shown. Other failures end the program. The totals are replaced
    // only after a successful read.
    if (wynik == -2) {
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    sumy = std::move(nowe);
    // Names are cut from their end until they fit their column.
    const QFontMetrics miara(DrawGridKasjerzy->font());
    for (TKasjer& k : sumy.Wiersze) {
        k.KasjerSiatka = platforma::SkrocDoSzerokosci(Q(k.Kasjer), miara, kKolumna1 - 8).toStdString();
    }
    DrawGridKasjerzy->Model()->Odswiez();
    naglowek->UstawSumy({"Razem", {}, {Q(sumy.SumaTekst)}, {}});
    const bool wiersze = !sumy.Wiersze.empty();
    // More rows than fit narrow the amount column from 218 to 200 px.
    const bool przewijanie =
        static_cast<int>(sumy.Wiersze.size()) > DrawGridKasjerzy->IloscWidocznychWierszy();
    DrawGridKasjerzy->UstawSzerokosci({kKolumna1, przewijanie ? 200 : 218});
    // An empty list disables the grid panel, and that also blocks PokazSzczegoly.
    PanelSiatki->setEnabled(wiersze);
    if (wiersze) {
        // Selects the remembered cashier's row, or else the first row. The remembered top row is
        // restored only when that cashier was found.
        int wiersz = WierszKasjera(zapamietanyKasjer);
        DrawGridKasjerzy->WybierzWiersz(wiersz < 0 ? 0 : wiersz);
        if (wiersz >= 0 && zapamietanyGorny >= 0) {
            DrawGridKasjerzy->UstawGornyWiersz(zapamietanyGorny);
        }
    }
    // Entry is offered only when there are rows, the range ends today and there are cashiers to
    // choose. The combobox preselects the remembered cashier, else the first choice.
    if (wiersze && OstatniDzien == dzis && !sumy.Wybory.empty()) {
        UstawWpis(true);
        int wybor = 0;
        for (std::size_t i = 0; i < sumy.Wybory.size(); ++i) {
            MyComboBoxKasjer->addItem(Q(sumy.Wybory[i].Kasjer));
            if (sumy.Wybory[i].ID_Kasjera == zapamietanyKasjer) {
                wybor = static_cast<int>(i);
            }
        }
        MyComboBoxKasjer->setCurrentIndex(wybor);
        EditKwota->clear();
        EditKomentarz->clear();
        EditKwota->setFocus();
        gotowe = true;
    } else {
        UstawWpis(false);
        if (wiersze) {
            DrawGridKasjerzy->setFocus();
        }
    }
    // The remembered cashier and top row serve this one load. A later plain reload starts from the
    // first row.
    zapamietanyKasjer = 0;
    zapamietanyGorny = -1;
    DrawGridKasjerzy->viewport()->update();
}

// Returns the grid row for a cashier ID, or -1 when that cashier has no row.
int TKPKWForm::WierszKasjera(std::int32_t ID_Kasjera) const {
    for (std::size_t i = 0; i < sumy.Wiersze.size(); ++i) {
        if (sumy.Wiersze[i].ID_Kasjera == ID_Kasjera) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Moves the combobox to the choice with the current row's cashier ID. A row whose cashier is not
// among the choices leaves the combobox as it was.
void TKPKWForm::WybranoWiersz() {
    const int w = DrawGridKasjerzy->WybranyWiersz();
    if (!gotowe || w < 0 || w >= static_cast<int>(sumy.Wiersze.size())) {
        return;
    }
    for (std::size_t i = 0; i < sumy.Wybory.size(); ++i) {
        if (sumy.Wybory[i].ID_Kasjera == sumy.Wiersze[static_cast<std::size_t>(w)].ID_Kasjera) {
            MyComboBoxKasjer->setCurrentIndex(static_cast<int>(i));
        }
    }
}

// Selects the grid row of the chosen cashier. A cashier with no row leaves the grid as it was.
void TKPKWForm::WybranoKasjera() {
    const int i = MyComboBoxKasjer->currentIndex();
    if (!gotowe || i < 0 || i >= static_cast<int>(sumy.Wybory.size())) {
        return;
    }
    const int w = WierszKasjera(sumy.Wybory[static_cast<std::size_t>(i)].ID_Kasjera);
    if (w >= 0) {
        DrawGridKasjerzy->WybierzWiersz(w);
    }
}

// The logged-in cashier and any cashier without a password need the transaction confirmation. Any
// other cashier needs only his password. -2 refuses quietly; other read errors end the program.
bool TKPKWForm::Autoryzuj(std::int32_t ID_Kasjera) {
    const auto zatwierdz = [this] {
        return !CzyZatwierdzenieTransakcjiOtwarte() && ZatwierdzTransakcje && ZatwierdzTransakcje(this);
    };
    if (ID_Kasjera == kontekst.UstawieniaLokalne.ZalogowanyKasjer) {
        return zatwierdz();
    }
    bool bezHasla = false;
    std::string komunikat;
    const int wynik = CzytajBrakHaslaKasjera(kontekst.Baza, ID_Kasjera, bezHasla, komunikat);
    if (wynik == -2) {
        return false;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat.empty() ? kKomunikatBladOdczytu : komunikat);
        return false;
    }
    if (bezHasla) {
        return zatwierdz();
    }
    // The grid panel is disabled while the password dialog is open, and the previous focus is
    // restored afterwards.
    QWidget* fokus = focusWidget();
    PanelSiatki->setEnabled(false);
    const bool podane = HasloKasjera && HasloKasjera(this, ID_Kasjera);
    PanelSiatki->setEnabled(true);
    if (fokus != nullptr) {
        fokus->setFocus();
    }
    return podane;
}

void TKPKWForm::Zapisz(bool druk) {
    const int i = MyComboBoxKasjer->currentIndex();
    if (!kontekst.Baza.CzyBazaDostepna() || !gotowe || CzyZablokowane() || i < 0 ||
        i >= static_cast<int>(sumy.Wybory.size())) {
        return;
    }
    const std::int32_t ID_Kasjera = sumy.Wybory[static_cast<std::size_t>(i)].ID_Kasjera;
    // A choice with an ID of 0 or less cannot receive a slip and is skipped without a message.
    if (ID_Kasjera <= 0) {
        return;
    }
    // -1 is never saved: a failed parse only warns, and a parsed value must be positive.
    TKwota kwota = -1;
    if (!EditKwota->Wartosc(kwota)) {
        platforma::PokazOstrzezenie(this, kKomunikatKwotaNieprawidlowa);
        EditKwota->setFocus();
        return;
    }
    if (kwota <= 0) {
        platforma::PokazOstrzezenie(this, kKomunikatKwotaNieDodatnia);
        EditKwota->setFocus();
        return;
    }
    const QString komentarz = EditKomentarz->text().trimmed();
    // An empty comment is kept only after a yes. Otherwise any whitespace the trim ignored is
    // cleared from the field.
    if (komentarz.isEmpty() &&
        platforma::ZadajPytanie(this, kPytanieKomentarzPusty) != platforma::Odpowiedz::Tak) {
        EditKomentarz->clear();
        EditKomentarz->setFocus();
        return;
    }
    // Authorization runs before the lock, so its dialogs work normally.
    if (!Autoryzuj(ID_Kasjera) || platforma::CzyProgramKonczy()) {
        return;
    }
    ZablokujOkno(true);
    // The balance check must return 0 for the save to go on. A -2 result unlocks the window and
    // returns.
    if (const int bilans = SprawdzBilansOkna(this, kontekst.Baza, kontekst.Zegar.Dzisiaj()); bilans != 0) {
        if (bilans == -2) {
            ZablokujOkno(false);
        }
        return;
    }
    std::int32_t ID_Zdarzenia = 0;
    std::string komunikat;
    // The new slip gets the form's kind, the amount, the cashier, the trimmed comment and the
    // current time.
    const int wynik = ZapiszNowySlip(
        kontekst.Baza, {Rodzaj, kwota, ID_Kasjera, komentarz.toStdString(), kontekst.Zegar.Teraz()},
        ID_Zdarzenia, komunikat);
    if (wynik == -2) {
        ZablokujOkno(false);
        return;
    }
    if (wynik != 0) {
        Zakonczenie(komunikat);
        return;
    }
    // Remembering the cashier and scroll position lets the reload below put them back.
    zapamietanyKasjer = ID_Kasjera;
    zapamietanyGorny = DrawGridKasjerzy->GornyWiersz();
    if (druk && ID_Zdarzenia > 0 && WydrukZdarzenia) {
        WydrukZdarzenia(this, ID_Zdarzenia);
    }
    // The window is unlocked before Wczytaj so the reloaded form accepts input. OdswiezBilans,
    // when set, refreshes the caller's balance afterwards.
    ZablokujOkno(false);
    Wczytaj();
    if (OdswiezBilans) {
        OdswiezBilans();
    }
}

void TKPKWForm::PokazSzczegoly() {
    const int w = DrawGridKasjerzy->WybranyWiersz();
    if (!kontekst.Baza.CzyBazaDostepna() || !OtworzSzczegoly || !PanelSiatki->isEnabled() || w < 0 ||
        w >= static_cast<int>(sumy.Wiersze.size())) {
        return;
    }
    const std::int32_t id = sumy.Wiersze[static_cast<std::size_t>(w)].ID_Kasjera;
    // Rows with cashier ID 0 open no details.
    if (id == 0) {
        return;
    }
    // The details get the row's cashier, the range and the kind. A true result reloads, keeping
    // this cashier and scroll position.
    if (OtworzSzczegoly(this, id, PierwszyDzien, OstatniDzien, Rodzaj)) {
        zapamietanyKasjer = id;
        zapamietanyGorny = DrawGridKasjerzy->GornyWiersz();
        Wczytaj();
        if (OdswiezBilans) {
            OdswiezBilans();
        }
    }
}

// Handles the combobox's keys and returns true when a key was used. Stepping by arrows or Page
// keys calls WybranoKasjera to move the grid, because setCurrentIndex does not emit activated.
bool TKPKWForm::KlawiszKombi(int klawisz, Qt::KeyboardModifiers mod) {
    switch (klawisz) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const bool ctrl = mod.testFlag(Qt::ControlModifier);
        // With PrzewijanieBezCTRL true, plain Up steps to the previous cashier and Ctrl+Up moves
        // to the comment. With it false, the reverse. Stepping stops at either end.
        if (ctrl != sumy.PrzewijanieBezCTRL) {
            const int n = MyComboBoxKasjer->count();
            const int i = MyComboBoxKasjer->currentIndex() + (klawisz == Qt::Key_Up ? -1 : 1);
            if (i >= 0 && i < n) {
                MyComboBoxKasjer->setCurrentIndex(i);
                WybranoKasjera();
            }
        } else if (klawisz == Qt::Key_Up) {
            EditKomentarz->setFocus();
        } else {
            EditKwota->setFocus();
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves on to the amount. Insert opens the list, and Left and Right are swallowed.
        EditKwota->setFocus();
        return true;
    case Qt::Key_Insert:
        MyComboBoxKasjer->showPopup();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (MyComboBoxKasjer->count() > 0) {
            MyComboBoxKasjer->setCurrentIndex(klawisz == Qt::Key_PageUp ? 0 : MyComboBoxKasjer->count() - 1);
            WybranoKasjera();
        }
        return true;
    // Other keys return false and go on to the combobox, without TForma::eventFilter seeing them.
    default:
        return false;
    }
}

bool TKPKWForm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    const auto typ = zdarzenie->type();
    auto* pole = qobject_cast<QWidget*>(obiekt);
    if ((typ == QEvent::FocusIn || typ == QEvent::FocusOut) &&
        (obiekt == EditKwota || obiekt == EditKomentarz || obiekt == MyComboBoxKasjer)) {
        const bool fokus = typ == QEvent::FocusIn;
        Kolor(pole, fokus);
        if (obiekt == EditKwota) {
            if (fokus) {
                EditKwota->PokazDoEdycji(false);
                // On entry the cursor goes to the end of the plain amount; on leaving it goes back
                // to the start of the text with the unit.
                EditKwota->setCursorPosition(EditKwota->text().size());
            } else {
                EditKwota->PokazZJednostka();
                EditKwota->setCursorPosition(0);
            }
        }
    }
    if (typ != QEvent::KeyPress) {
        return TForma::eventFilter(obiekt, zdarzenie);
    }
    const auto* k = static_cast<QKeyEvent*>(zdarzenie);
    const int klawisz = k->key();
    const bool enter = klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter;
    // Enter opens details. Left, Right and Ctrl+Up/Down are swallowed, so Ctrl cannot move through
    // the grid. All other keys go straight to the grid, skipping TForma::eventFilter.
    if (obiekt == DrawGridKasjerzy) {
        if (enter) {
            PokazSzczegoly();
            return true;
        }
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        return klawisz == Qt::Key_Left || klawisz == Qt::Key_Right ||
               (ctrl && (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down));
    }
    if (obiekt == EditKwota) {
        if (klawisz == Qt::Key_Up) {
            MyComboBoxKasjer->setFocus();
            return true;
        }
        // Down and Enter both lead from the amount to the comment, so Enter never saves from the
        // amount.
        if (klawisz == Qt::Key_Down || enter) {
            EditKomentarz->setFocus();
            return true;
        }
    }
    if (obiekt == EditKomentarz) {
        if (klawisz == Qt::Key_Up) {
            EditKwota->setFocus();
            return true;
        }
        if (klawisz == Qt::Key_Down) {
            MyComboBoxKasjer->setFocus();
            return true;
        }
        // Enter in the comment saves without printing, through the F2 button.
        if (enter) {
            SpeedButtonZapis->click();
            return true;
        }
    }
    if (obiekt == MyComboBoxKasjer) {
        return KlawiszKombi(klawisz, k->modifiers());
    }
    return TForma::eventFilter(obiekt, zdarzenie);
}

} // namespace kredana
