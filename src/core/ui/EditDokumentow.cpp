/*
 * Builds the document edits, each a TEditTekstu with its own character test.
 */
#include "core/ui/EditDokumentow.h"

#include "platform/EditTekstu.h"

namespace kredana {

namespace {

// Only ASCII digits count, so other Unicode digits are refused.
bool Cyfra(char32_t z) {
    return z >= U'0' && z <= U'9';
}

} // namespace

platforma::TEditTekstu* UtworzEditNrDowodu(QWidget* rodzic) {
    auto* edit = new platforma::TEditTekstu(rodzic, [](char32_t z) {
        return Cyfra(z) || z == U' ' || (z >= U'A' && z <= U'Z') || (z >= U'a' && z <= U'z');
    });
    // textEdited fires on the user's edits and not on setText, so the upper-casing does not
    // trigger itself; the cursor is restored because setText moves it to the end.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& tekst) {
        if (tekst != tekst.toUpper()) {
            const int kursor = edit->cursorPosition();
            edit->setText(tekst.toUpper());
            edit->setCursorPosition(kursor);
        }
    });
    return edit;
}

platforma::TEditTekstu* UtworzEditPESEL(QWidget* rodzic) {
    return new platforma::TEditTekstu(rodzic, Cyfra);
}

platforma::TEditTekstu* UtworzEditNIP(QWidget* rodzic) {
    return new platforma::TEditTekstu(rodzic, [](char32_t z) { return Cyfra(z) || z == U'-'; });
}

} // namespace kredana
