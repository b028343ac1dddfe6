/*
 * Gives edits a shared focus look. A window's event filter passes FocusIn and FocusOut to
 * ZmianaFokusuPola, which sends number edits to the window's own callback and other line edits to
 * WejsciePola or WyjsciePola. Every entry and exit routine colours the background through
 * KolorPola and then places the cursor: after the text on entry, at the start on exit.
 */
#include "core/ui/WygladPol.h"

#include "core/ui/EditKwoty.h"
#include "platform/Styl.h"

#include <QEvent>
#include <QLineEdit>

namespace kredana {

void KolorPola(QWidget* pole, bool fokus, bool wylaczone) {
    QPalette p = pole->palette();
    // Focus wins over wylaczone, so a disabled field with fokus true still gets the focus colour.
    // The grey is the palette's own Button colour.
    p.setColor(QPalette::Base, fokus       ? QColor::fromRgb(platforma::kKolorFokusu)
                               : wylaczone ? p.color(QPalette::Button)
                                           : QColor(Qt::white));
    pole->setPalette(p);
}

void Pogrubienie(QWidget* w, bool pogrubione) {
    QFont f = w->font();
    f.setBold(pogrubione);
    w->setFont(f);
}

void WejsciePola(QLineEdit* pole) {
    KolorPola(pole, true);
    pole->setCursorPosition(pole->text().size());
}

void WyjsciePola(QLineEdit* pole) {
    if (!pole->isEnabled()) {
        return;
    }
    KolorPola(pole, false);
    pole->setCursorPosition(0);
}

void WejscieWartosci(TEditWartosci* pole, bool zeroPokazane) {
    KolorPola(pole, true);
    pole->PokazDoEdycji(zeroPokazane);
    pole->setCursorPosition(pole->text().size());
}

void WyjscieWartosci(TEditWartosci* pole, std::optional<TKwota> gdyNieczytelne) {
    KolorPola(pole, false);
    pole->PokazZJednostka();
    // The test runs after PokazZJednostka, so the fallback is written only when the edit's text is
    // empty at that point.
    if (pole->text().isEmpty() && gdyNieczytelne) {
        pole->UstawWartosc(*gdyNieczytelne);
    }
    pole->setCursorPosition(0);
}

std::optional<TKwota> OdczytWartosci(const TEditWartosci* pole) {
    TKwota w = -1;
    return pole->Wartosc(w) ? std::optional<TKwota>(w) : std::nullopt;
}

void UstawFokus(QWidget* pole) {
    if (pole != nullptr && pole->isEnabled() && pole->isVisible() && !pole->hasFocus()) {
        pole->setFocus();
    }
}

bool ZmianaFokusuPola(QObject* obiekt, const QEvent* zdarzenie,
                      const std::function<void(TEditWartosci* pole, bool wejscie)>& wartosc) {
    const bool wejscie = zdarzenie->type() == QEvent::FocusIn;
    if (!wejscie && zdarzenie->type() != QEvent::FocusOut) {
        return false;
    }
    auto* pole = qobject_cast<QLineEdit*>(obiekt);
    if (pole == nullptr) {
        return false;
    }
    // Only line edits reach this test, and a number edit among them goes to the caller's handler.
    // Returning true tells the filter the focus change was dealt with.
    if (auto* liczba = qobject_cast<TEditWartosci*>(obiekt)) {
        wartosc(liczba, wejscie);
    } else if (wejscie) {
        WejsciePola(pole);
    } else {
        WyjsciePola(pole);
    }
    return true;
}

} // namespace kredana
