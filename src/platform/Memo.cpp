/*
 * Builds a read-only memo that never takes the focus, and fills it with a stored text.
 */
#include "platform/Memo.h"

#include <QPlainTextEdit>

namespace platforma {

QPlainTextEdit* UtworzMemo(QWidget* rodzic, const char* nazwa) {
    auto* memo = new QPlainTextEdit(rodzic);
    memo->setObjectName(nazwa);
    memo->setReadOnly(true);
    memo->setFocusPolicy(Qt::NoFocus);
    return memo;
}

void PokazLinie(QPlainTextEdit* memo, const std::string& tekst) {
    QString linie = QString::fromStdString(tekst);
    // Only CR LF pairs become newlines, so "a\r\nb" shows as two lines and no line ends in a stray
    // CR.
    linie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    memo->setPlainText(linie);
}

} // namespace platforma
