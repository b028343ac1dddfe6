#include "platform/EditLimituPisania.h"

#include <QValidator>

#include <algorithm>

namespace platforma {

// Checks each change of the edit's text before it is shown: one made by the
// user keeps of what he inserted only as much as the limit leaves room for.
class TWalidatorLimituPisania : public QValidator {
public:
    explicit TWalidatorLimituPisania(TEditLimituPisania* edit) : QValidator(edit), edit(edit) {}

    State validate(QString& tekst, int& kursor) const override {
        const QString& przed = edit->poprzedni;
        if (!edit->pisanie || tekst.size() <= edit->limit || tekst.size() <= przed.size()) {
            return Acceptable;
        }
        // The change replaced the middle of the old text (what lay between
        // their common start and common end) by the inserted part.
        const qsizetype krotszy = std::min(tekst.size(), przed.size());
        qsizetype poczatek = 0;
        while (poczatek < krotszy && tekst[poczatek] == przed[poczatek]) {
            ++poczatek;
        }
        qsizetype koniec = 0;
        while (koniec < krotszy - poczatek &&
               tekst[tekst.size() - 1 - koniec] == przed[przed.size() - 1 - koniec]) {
            ++koniec;
        }
        const qsizetype wstawiony = tekst.size() - poczatek - koniec;
        const qsizetype miejsce = std::max<qsizetype>(0, edit->limit - poczatek - koniec);
        const qsizetype zostaje = std::min(wstawiony, miejsce);
        tekst = tekst.left(poczatek + zostaje) + tekst.right(koniec);
        kursor = static_cast<int>(poczatek + zostaje);
        return Acceptable;
    }

private:
    TEditLimituPisania* edit;
};

TEditLimituPisania::TEditLimituPisania(QWidget* rodzic, int limitZnakow)
    : QLineEdit(rodzic), limit(limitZnakow) {
    setValidator(new TWalidatorLimituPisania(this));
    connect(this, &QLineEdit::textChanged, this, [this] { poprzedni = text(); });
}

namespace {

// Runs one of the edit's input handlers with its changes counted as the
// user's.
template <typename F> void JakoPisanie(bool& pisanie, F&& obsluga) {
    const bool bylo = pisanie;
    pisanie = true;
    obsluga();
    pisanie = bylo;
}

} // namespace

void TEditLimituPisania::keyPressEvent(QKeyEvent* zdarzenie) {
    JakoPisanie(pisanie, [&] { QLineEdit::keyPressEvent(zdarzenie); });
}

void TEditLimituPisania::inputMethodEvent(QInputMethodEvent* zdarzenie) {
    JakoPisanie(pisanie, [&] { QLineEdit::inputMethodEvent(zdarzenie); });
}

// The middle button pastes the X11 selection.
void TEditLimituPisania::mouseReleaseEvent(QMouseEvent* zdarzenie) {
    JakoPisanie(pisanie, [&] { QLineEdit::mouseReleaseEvent(zdarzenie); });
}

void TEditLimituPisania::dropEvent(QDropEvent* zdarzenie) {
    JakoPisanie(pisanie, [&] { QLineEdit::dropEvent(zdarzenie); });
}

// The standard menu's paste runs inside the menu's own loop.
void TEditLimituPisania::contextMenuEvent(QContextMenuEvent* zdarzenie) {
    JakoPisanie(pisanie, [&] { QLineEdit::contextMenuEvent(zdarzenie); });
}

} // namespace platforma
