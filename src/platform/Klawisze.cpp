#include "platform/Klawisze.h"

#include <QHash>
#include <QRegularExpression>

namespace platforma {

namespace {

int KodKlawisza(const QString& nazwa) {
    static const QHash<QString, int> nazwy = {
        {"ESC", Qt::Key_Escape},    {"ENTER", Qt::Key_Return},  {"DEL", Qt::Key_Delete},
        {"DELETE", Qt::Key_Delete}, {"INSERT", Qt::Key_Insert}, {"INS", Qt::Key_Insert},
        {"<-", Qt::Key_Left},       {"->", Qt::Key_Right},      {"SPACJA", Qt::Key_Space},
        {"SPACE", Qt::Key_Space},   {"TAB", Qt::Key_Tab},       {"HOME", Qt::Key_Home},
        {"END", Qt::Key_End},       {"PGUP", Qt::Key_PageUp},   {"PGDN", Qt::Key_PageDown},
        {"UP", Qt::Key_Up},         {"DOWN", Qt::Key_Down},     {"+", Qt::Key_Plus},
        {"-", Qt::Key_Minus},
    };
    const QString duze = nazwa.toUpper();
    if (auto it = nazwy.find(duze); it != nazwy.end()) {
        return it.value();
    }
    static const QRegularExpression funkcyjny("^F([1-9]|1[0-9]|2[0-4])$");
    if (auto m = funkcyjny.match(duze); m.hasMatch()) {
        return Qt::Key_F1 + m.captured(1).toInt() - 1;
    }
    if (duze.size() == 1 && ((duze[0] >= 'A' && duze[0] <= 'Z') || (duze[0] >= '0' && duze[0] <= '9'))) {
        return duze[0].unicode();
    }
    return 0;
}

} // namespace

QList<QKeySequence> KlawiszeZOpisu(const QString& opis) {
    const QString tekst = opis.trimmed();
    if (!tekst.startsWith('[') || tekst.startsWith("[[")) {
        return {};
    }
    const qsizetype koniec = tekst.indexOf(']', 1);
    if (koniec < 0) {
        return {};
    }
    const QString wnetrze = tekst.mid(1, koniec - 1).trimmed();
    // "+" alone is a key; otherwise "+" separates the modifiers from the key.
    QStringList czesci;
    if (wnetrze == "+") {
        czesci << "+";
    } else {
        for (const QString& c : wnetrze.split('+')) {
            czesci << c.trimmed();
        }
    }
    int modyfikatory = 0;
    int klawisz = 0;
    for (qsizetype i = 0; i < czesci.size(); ++i) {
        const QString c = czesci[i].toUpper();
        const bool ostatni = i + 1 == czesci.size();
        if (!ostatni) {
            if (c == "CTRL") {
                modyfikatory |= Qt::ControlModifier;
            } else if (c == "ALT") {
                modyfikatory |= Qt::AltModifier;
            } else if (c == "SHIFT") {
                modyfikatory |= Qt::ShiftModifier;
            } else {
                return {};
            }
            continue;
        }
        klawisz = KodKlawisza(c);
    }
    if (klawisz == 0) {
        return {};
    }
    QList<QKeySequence> wynik{QKeySequence(modyfikatory | klawisz)};
    if (klawisz == Qt::Key_Return) {
        wynik << QKeySequence(modyfikatory | Qt::Key_Enter);
    }
    return wynik;
}

} // namespace platforma

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace platforma {

namespace {
const char* const kWlasciwoscPowiazania = "kredanaKlawiszePowiazane";
const char* const kAkcjaPrzycisku = "kredanaAkcjaPrzycisku";
const char* const kKlawiszePola = "kredanaKlawiszePola";

// Before a key reaches the window's actions, the focused field may claim it
// for itself, and the platform's key scheme decides what it claims: under X11
// a line edit takes Ctrl+U, Ctrl+K, Ctrl+D, Ctrl+E, Ctrl+A and more. A chord
// with CTRL or ALT, or a function key, that the field's window binds is the
// window's on every platform, so the field's claim is dropped and the window's
// action runs. Plain keys (letters, arrows, Delete, Home, End, Enter) stay
// with the field, as they behave alike everywhere, and so does a key the
// field keeps for itself (ZachowajKlawiszWPolu).
class TPierwszenstwoKlawiszyOkna : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() != QEvent::ShortcutOverride || !obiekt->isWidgetType()) {
            return false;
        }
        auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        const Qt::KeyboardModifiers modyfikatory = klawisz->modifiers() & ~Qt::KeypadModifier;
        const int kod = klawisz->key();
        if (obiekt->property(kKlawiszePola).toList().contains(kod)) {
            // Accepted: the field claims the key, no shortcut runs.
            klawisz->accept();
            return true;
        }
        const bool funkcyjny = kod >= Qt::Key_F1 && kod <= Qt::Key_F35;
        if (!funkcyjny && !(modyfikatory & (Qt::ControlModifier | Qt::AltModifier))) {
            return false;
        }
        const QKeySequence sekwencja(QKeyCombination(modyfikatory, static_cast<Qt::Key>(kod)));
        for (const QAction* a : static_cast<QWidget*>(obiekt)->window()->actions()) {
            if (a->isEnabled() && a->shortcuts().contains(sekwencja)) {
                // Not accepted: nothing on the way to the window claims the
                // key, and the shortcut goes to the window's action.
                zdarzenie->ignore();
                return true;
            }
        }
        return false;
    }
};

void ZapewnijPierwszenstwoKlawiszyOkna() {
    static QPointer<QObject> filtr;
    if (filtr == nullptr && QCoreApplication::instance() != nullptr) {
        filtr = new TPierwszenstwoKlawiszyOkna(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filtr);
    }
}

// A key bound twice in one window fires neither binding (Qt reports it as
// ambiguous), so a key bound explicitly by the window wins over the same key
// read from a button's caption.
bool CzyKlawiszZajety(QWidget* okno, const QList<QKeySequence>& klawisze) {
    for (QAction* a : okno->actions()) {
        if (a->property(kAkcjaPrzycisku).toBool()) {
            continue;
        }
        for (const auto& k : klawisze) {
            if (a->shortcuts().contains(k)) {
                return true;
            }
        }
    }
    return false;
}

void UsunAkcjePrzyciskow(QWidget* okno, const QList<QKeySequence>& klawisze) {
    for (QAction* a : okno->actions()) {
        if (!a->property(kAkcjaPrzycisku).toBool()) {
            continue;
        }
        for (const auto& k : klawisze) {
            if (a->shortcuts().contains(k)) {
                okno->removeAction(a);
                a->deleteLater();
                break;
            }
        }
    }
}
} // namespace

void DodajKlawisz(QWidget* okno, const QString& opis, std::function<void()> akcja) {
    const auto klawisze = KlawiszeZOpisu(opis);
    if (klawisze.isEmpty() || okno == nullptr) {
        return;
    }
    ZapewnijPierwszenstwoKlawiszyOkna();
    UsunAkcjePrzyciskow(okno, klawisze);
    auto* a = new QAction(okno);
    a->setShortcuts(klawisze);
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, okno, [okno, akcja = std::move(akcja)]() {
        if (okno->isEnabled() && okno->isVisible()) {
            akcja();
        }
    });
    okno->addAction(a);
}

void ZachowajKlawiszWPolu(QWidget* pole, Qt::Key klawisz) {
    ZapewnijPierwszenstwoKlawiszyOkna();
    QVariantList klawisze = pole->property(kKlawiszePola).toList();
    if (!klawisze.contains(static_cast<int>(klawisz))) {
        klawisze << static_cast<int>(klawisz);
        pole->setProperty(kKlawiszePola, klawisze);
    }
}

namespace {

class TPrzytrzymanieKlawisza : public QObject {
public:
    TPrzytrzymanieKlawisza(QWidget* pole, Qt::Key klawisz, std::function<void(bool)> przytrzymany)
        : QObject(pole), pole(pole), klawisz(klawisz), przytrzymany(std::move(przytrzymany)) {}

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (obiekt != pole) {
            return false;
        }
        switch (zdarzenie->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(zdarzenie);
            if (k->key() != klawisz) {
                return false;
            }
            const bool nacisniety = zdarzenie->type() == QEvent::KeyPress;
            if (nacisniety || !k->isAutoRepeat()) {
                Ustaw(nacisniety);
            }
            return true;
        }
        case QEvent::FocusOut:
            Ustaw(false);
            return false;
        default:
            return false;
        }
    }

private:
    void Ustaw(bool stan) {
        // The presses of a held key repeat; the state changes once.
        if (stan != trzymany) {
            trzymany = stan;
            przytrzymany(stan);
        }
    }

    QWidget* pole;
    Qt::Key klawisz;
    std::function<void(bool)> przytrzymany;
    bool trzymany = false;
};

} // namespace

void PrzytrzymanieKlawisza(QWidget* pole, Qt::Key klawisz, std::function<void(bool)> przytrzymany) {
    ZachowajKlawiszWPolu(pole, klawisz);
    pole->installEventFilter(new TPrzytrzymanieKlawisza(pole, klawisz, std::move(przytrzymany)));
}

void PowiazKlawiszePrzyciskow(QWidget* okno) {
    ZapewnijPierwszenstwoKlawiszyOkna();
    for (auto* przycisk : okno->findChildren<QAbstractButton*>()) {
        if (auto* p = qobject_cast<QPushButton*>(przycisk)) {
            p->setAutoDefault(false);
            p->setDefault(false);
        }
        if (przycisk->property(kWlasciwoscPowiazania).toBool()) {
            continue;
        }
        const auto klawisze = KlawiszeZOpisu(przycisk->text());
        if (klawisze.isEmpty() || CzyKlawiszZajety(okno, klawisze)) {
            continue;
        }
        przycisk->setProperty(kWlasciwoscPowiazania, true);
        auto* a = new QAction(przycisk);
        a->setProperty(kAkcjaPrzycisku, true);
        a->setShortcuts(klawisze);
        a->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(a, &QAction::triggered, przycisk, [przycisk]() {
            if (przycisk->isEnabled() && przycisk->isVisible()) {
                przycisk->click();
            }
        });
        okno->addAction(a);
    }
}

} // namespace platforma
