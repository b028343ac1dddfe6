/*
 * Keeps a line edit's text to characters its owner allows, up to a limit counted in characters.
 * The validator sends each proposed text to CzyDozwolony and refuses it whole when that fails.
 * UstawLimit stores the limit and mirrors it in the edit's maxLength. UstawWielkieLitery rewrites
 * each changed text in capitals.
 */
#include "platform/EditTekstu.h"

#include <QValidator>

namespace platforma {

namespace {

class TWalidatorTekstu : public QValidator {
public:
    explicit TWalidatorTekstu(TEditTekstu* edit) : QValidator(edit), edit(edit) {}

    State validate(QString& tekst, int&) const override {
        return edit->CzyDozwolony(tekst) ? Acceptable : Invalid;
    }

private:
    TEditTekstu* edit;
};

} // namespace

TEditTekstu::TEditTekstu(QWidget* rodzic, TDozwolonyZnak dozwolony, int limitZnakow)
    : QLineEdit(rodzic), dozwolony(std::move(dozwolony)) {
    setValidator(new TWalidatorTekstu(this));
    UstawLimit(limitZnakow);
}

void TEditTekstu::UstawLimit(int limitZnakow) {
    // A negative limit is treated as zero, which means no limit.
    limit = limitZnakow > 0 ? limitZnakow : 0;
    // The edit's own length counts UTF-16 units; every character allowed here
    // is one unit, so it cuts a long paste to the same limit.
    setMaxLength(limit > 0 ? limit : 32767);
}

void TEditTekstu::UstawWielkieLitery() {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& tekst) {
        const QString duze = tekst.toUpper();
        // Calling setText here signals textChanged again, but the text is already in capitals
        // then, so it stops. The cursor is restored because setText moves it to the end.
        if (duze != tekst) {
            const int kursor = cursorPosition();
            setText(duze);
            setCursorPosition(kursor);
        }
    });
}

bool TEditTekstu::CzyDozwolony(const QString& tekst) const {
    int znaki = 0;
    // toUcs4 makes a surrogate pair count as one character, so an emoji counts 1 toward the limit,
    // not 2.
    for (const char32_t z : tekst.toUcs4()) {
        if (!QChar::isPrint(z) || (dozwolony && !dozwolony(z))) {
            return false;
        }
        ++znaki;
    }
    return limit == 0 || znaki <= limit;
}

} // namespace platforma
