/*
 * Joins four description line edits, their counter labels and an optional mass edit into one
 * editor that owns a set of named, initially disabled QActions, each also placed in a pop-up menu
 * built from MenuOpisu. The editor filters the lines' events. Focus entering a line enables every
 * action, and leaving it disables them again. Opening a line's context menu records that line in
 * liniaMenu, so a phrase chosen there still targets it. Every insertion goes through WstawTekst:
 * it reads all four lines with the caret and selection, hands them to WstawTekstOpisu, writes back
 * only the changed lines and puts the caret where that call says.
 */
#include "contracts/ui/uOpisPrzedmiotow.h"

#include "core/Kwoty.h"
#include "core/ui/EditKwoty.h"
#include "core/ui/EditTekstuCP1250.h"
#include "core/ui/WygladPol.h"
#include "platform/Styl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QWidget>

namespace kredana {

namespace {

// fromStdString reads the std::string as UTF-8, matching the toStdString conversions used when
// reading the lines back.
QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

} // namespace

TEdytorOpisu::TEdytorOpisu(QWidget* okno, std::array<QLineEdit*, 4> linie, std::array<QLabel*, 4> liczniki,
                           TEditMasy* masa, std::function<TRodzajPrzedmiotu()> rodzaj, bool oknoZmiany)
    : QObject(okno), okno(okno), linie(linie), liczniki(liczniki), masa(masa), rodzaj(std::move(rodzaj)) {
    // Each action is created on okno, filed in akcje under its object name and added to the
    // window; a second action with the same name replaces the first in the map.
    auto dodaj = [this, okno](const QString& nazwa, const QString& podpis, const QString& klawisz,
                              std::function<void()> dzialanie) {
        auto* a = new QAction(podpis, okno);
        a->setObjectName(nazwa);
        if (!klawisz.isEmpty()) {
            a->setShortcut(QKeySequence(klawisz));
            // The key works anywhere in the window, so whether it acts depends only on the enabled
            // state that the focus handling sets.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // Stays disabled until a description line takes the focus, when eventFilter's FocusIn
        // enables every action.
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, std::move(dzialanie));
        okno->addAction(a);
        akcje[nazwa] = a;
    };
    dodaj("ActionWyczysc", QString::fromUtf8("Wyczyść"), "Ctrl+G", [this] { Wyczysc(); });
    dodaj("ActionPrzedmiotUzywany", QString(), "Ctrl+U", [this] { WstawPrzedmiotUzywany(); });
    dodaj("ActionMasa", QString::fromUtf8("Wstaw masę"), "Ctrl+M", [this] { WstawMase(); });
    for (const TFrazaOpisu& f : FrazyOpisu()) {
        const QString tekst = QString::fromUtf8(f.Tekst);
        // In the change window KlawiszZmiany replaces Klawisz; an empty key leaves the phrase
        // reachable only from the menu.
        dodaj(f.Akcja, QString::fromUtf8(f.Podpis), oknoZmiany ? f.KlawiszZmiany : f.Klawisz,
              [this, tekst] { WstawTekst(tekst); });
    }
    menu = new QMenu(okno);
    // After a chosen phrase has been inserted (the menu hides first, then
    // triggers the action).
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { ZamknietoMenu(); }); });
    for (const std::string& nazwa : MenuOpisu()) {
        if (nazwa == "-") {
            menu->addSeparator();
        } else {
            // at throws std::out_of_range if MenuOpisu names an action that the loop above did not
            // create.
            menu->addAction(akcje.at(QString::fromStdString(nazwa)));
        }
    }
    for (int i = 0; i < 4; ++i) {
        linie[i]->setMaxLength(static_cast<int>(kDlugoscLiniiOpisu));
        linie[i]->installEventFilter(this);
        connect(linie[i], &QLineEdit::textChanged, this, [this, i] { Licznik(i); });
        // Fills the counter for text already in the line, since textChanged fires only on later
        // edits.
        Licznik(i);
    }
}

QAction* TEdytorOpisu::Akcja(const QString& nazwa) const {
    const auto it = akcje.find(nazwa);
    // Unlike the at lookups elsewhere, an unknown name yields nullptr rather than an exception.
    return it == akcje.end() ? nullptr : it->second;
}

TLinieOpisu TEdytorOpisu::Linie() const {
    TLinieOpisu wynik;
    for (int i = 0; i < 4; ++i) {
        wynik[i] = linie[i]->text().toStdString();
    }
    return wynik;
}

void TEdytorOpisu::UstawLinie(const TLinieOpisu& nowe) {
    for (int i = 0; i < 4; ++i) {
        // Only lines whose text differs are rewritten, so the untouched lines keep their caret and
        // selection.
        if (linie[i]->text() != Q(nowe[i])) {
            linie[i]->setText(Q(nowe[i]));
        }
    }
}

// Returns 0 to 3 for the focused line, otherwise liniaMenu, which is -1 when no menu is open.
int TEdytorOpisu::LiniaZFokusem() const {
    for (int i = 0; i < 4; ++i) {
        if (linie[i]->hasFocus()) {
            return i;
        }
    }
    // A phrase chosen from the menu goes to the line the menu was opened on.
    return liniaMenu;
}

void TEdytorOpisu::OpuscLinie(int i) {
    QLineEdit* e = linie[i];
    liniaMenu = -1;
    // A disabled line keeps its colour and caret; only the menu marker and the actions are reset
    // for it.
    if (e->isEnabled()) {
        KolorPola(e, false);
        e->setCursorPosition(0);
    }
    // This also disables ActionMasa, which FokusMasy turns back on while the mass edit has the
    // focus.
    UstawAkcje(false);
}

void TEdytorOpisu::ZamknietoMenu() {
    // Chosen or not, the menu is gone: unless the focus came back to the
    // line, the line has been left.
    const int i = liniaMenu;
    // When inserting the phrase gave the focus back to the line, that line is still being edited
    // and is not left.
    if (i >= 0 && !linie[i]->hasFocus()) {
        OpuscLinie(i);
    }
    liniaMenu = -1;
}

void TEdytorOpisu::Licznik(int i) {
    if (liczniki[i] != nullptr) {
        // The label shows the free characters that WolneZnakiLinii reports for the current text.
        liczniki[i]->setText(QString::number(WolneZnakiLinii(linie[i]->text().toStdString())));
    }
}

void TEdytorOpisu::UstawAkcje(bool wlaczone) {
    for (auto& [nazwa, a] : akcje) {
        a->setEnabled(wlaczone);
    }
}

void TEdytorOpisu::FokusMasy(bool ma) {
    akcje.at("ActionMasa")->setEnabled(ma);
}

void TEdytorOpisu::WstawTekst(const QString& fraza) {
    const int k = LiniaZFokusem();
    TLinieOpisu l = Linie();
    int kursor = 0;
    int zaznaczenie = 0;
    if (k >= 0) {
        QLineEdit* e = linie[k];
        // With a selection the insertion starts at its beginning and its length goes along to be
        // replaced: in "abcdef" with "cd" selected, kursor is 2 and zaznaczenie is 2.
        kursor = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        zaznaczenie = e->hasSelectedText() ? static_cast<int>(e->selectedText().size()) : 0;
    }
    // k is -1 when neither a line nor a menu is active; the phrase is passed to WstawTekstOpisu as
    // UTF-8.
    const TKursorOpisu c = WstawTekstOpisu(l, k, kursor, zaznaczenie, fraza.toStdString());
    UstawLinie(l);
    // A negative line means WstawTekstOpisu chose no caret, so focus and caret are left alone.
    if (c.Linia >= 0) {
        QLineEdit* e = linie[c.Linia];
        if (!e->hasFocus()) {
            e->setFocus();
        }
        e->deselect();
        // Clamped so the position never passes the end of the text the line actually holds.
        e->setCursorPosition(std::min<int>(c.Pozycja, e->text().size()));
    }
}

void TEdytorOpisu::Wyczysc() {
    for (auto* e : linie) {
        e->clear();
    }
    if (!linie[0]->hasFocus() && linie[0]->isEnabled()) {
        linie[0]->setFocus();
    }
}

void TEdytorOpisu::WstawPrzedmiotUzywany() {
    // Without a rodzaj callback the kind is Nieznany; an empty prefix inserts nothing.
    const std::string prefiks = PrefiksPrzedmiotuUzywanego(rodzaj ? rodzaj() : TRodzajPrzedmiotu::Nieznany);
    if (!prefiks.empty()) {
        WstawTekst(Q(prefiks));
    }
}

void TEdytorOpisu::WstawMase() {
    const TRodzajPrzedmiotu r = rodzaj ? rodzaj() : TRodzajPrzedmiotu::Nieznany;
    TKwota m = 0;
    const bool czyta = masa != nullptr && masa->Wartosc(m);
    // From a line, a readable positive mass is inserted at the caret; otherwise the mass edit gets
    // the focus so a mass can be entered first.
    if (LiniaZFokusem() >= 0) {
        if (czyta && m > 0) {
            WstawTekst(Q(TekstMasy(m, r)));
        } else if (masa != nullptr && masa->isEnabled()) {
            masa->setFocus();
        }
    } else if (masa != nullptr && masa->hasFocus() && czyta && m > 0) {
        int ostatnia = 0;
        for (int i = 3; i > 0; --i) {
            if (!linie[i]->text().trimmed().isEmpty()) {
                ostatnia = i;
                break;
            }
        }
        if (linie[ostatnia]->isEnabled()) {
            linie[ostatnia]->setFocus();
            // The focus and caret are set first so that WstawTekst appends the mass after that
            // line's existing text.
            linie[ostatnia]->setCursorPosition(linie[ostatnia]->text().size());
            WstawTekst(Q(TekstMasy(m, r)));
        }
    }
}

void TEdytorOpisu::UstawPodpisUzywanego(TRodzajPrzedmiotu r) {
    akcje.at("ActionPrzedmiotUzywany")->setText(Q(PodpisPrzedmiotuUzywanego(r)));
}

void TEdytorOpisu::ZmianaRodzaju(TRodzajPrzedmiotu r) {
    std::string l1 = linie[0]->text().toStdString();
    if (ZamienPrefiksOpisu(l1, r)) {
        linie[0]->setText(Q(l1));
        UstawPodpisUzywanego(r);
    }
}

bool TEdytorOpisu::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    int i = -1;
    // Finds which of the four lines sent the event; events from anything else go straight to
    // QObject.
    for (int j = 0; j < 4; ++j) {
        if (obiekt == linie[j]) {
            i = j;
        }
    }
    if (i < 0) {
        return QObject::eventFilter(obiekt, zdarzenie);
    }
    QLineEdit* e = linie[i];
    switch (zdarzenie->type()) {
    case QEvent::FocusIn:
        KolorPola(e, true);
        // Back from the pop-up menu the caret stays where the phrase goes.
        if (static_cast<QFocusEvent*>(zdarzenie)->reason() != Qt::PopupFocusReason) {
            e->setCursorPosition(e->text().size());
        }
        UstawAkcje(true);
        break;
    case QEvent::FocusOut:
        // The line's own menu takes the focus only while it is open: the
        // line keeps its caret and the phrases stay enabled for the menu.
        if (static_cast<QFocusEvent*>(zdarzenie)->reason() == Qt::PopupFocusReason && liniaMenu == i) {
            break;
        }
        // Any other loss of focus, including a move to another line, leaves this line.
        OpuscLinie(i);
        break;
    case QEvent::ContextMenu:
        // The line is recorded before the menu opens, so a phrase chosen from it goes to this
        // line; returning true suppresses the edit's own context menu.
        liniaMenu = i;
        menu->popup(static_cast<QContextMenuEvent*>(zdarzenie)->globalPos());
        return true;
    case QEvent::ShortcutOverride: {
        // An enabled phrase key wins over the edit's own use of the keys.
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        const QKeySequence sekwencja(k->keyCombination());
        for (auto& [nazwa, a] : akcje) {
            if (a->isEnabled() && !a->shortcut().isEmpty() && a->shortcut() == sekwencja) {
                return true;
            }
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(zdarzenie);
        QWidget* cel = nullptr;
        bool obsluzony = false;
        if (k->key() == Qt::Key_Up) {
            cel = i == 0 ? (PrzedPierwsza ? PrzedPierwsza() : nullptr) : linie[i - 1];
            obsluzony = i < 3 || cel != nullptr;
        } else if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            const bool enter = k->key() != Qt::Key_Down;
            if (i < 3) {
                cel = linie[i + 1];
            } else if (!enter) {
                cel = ZaOstatnia ? ZaOstatnia() : nullptr;
            }
            obsluzony = true;
        } else if (k->key() == Qt::Key_Escape) {
            return false; // the window's ESC
        }
        // A disabled target, or one that already has the focus, is not focused again.
        if (cel != nullptr && cel->isEnabled() && !cel->hasFocus()) {
            cel->setFocus();
        }
        if (obsluzony) {
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(obiekt, zdarzenie);
}

void UtworzLinieOpisu(QWidget* rodzic, int x, int y, int xLicznika, QLineEdit* (&linie)[4],
                      QLabel* (&liczniki)[4]) {
    for (int i = 0; i < 4; ++i) {
        linie[i] = new TEditTekstuCP1250(rodzic); // the editor sets the line length
        linie[i]->setObjectName(QString("EditOpis%1").arg(i + 1));
        // Rows are 30 pixels apart: with y = 100 the lines sit at 100, 130, 160 and 190.
        linie[i]->setGeometry(x, y + i * 30, 420, 26);
        QFont f("Courier New");
        f.setPointSize(12);
        f.setBold(true);
        linie[i]->setFont(f);
        // "35" is only the starting text; TEdytorOpisu's Licznik replaces it with the real free
        // count.
        liczniki[i] = new QLabel("35", rodzic);
        liczniki[i]->setObjectName(QString("LabelOpis%1").arg(i + 1));
        liczniki[i]->setGeometry(xLicznika, y + i * 30, 30, 26);
    }
}

} // namespace kredana
