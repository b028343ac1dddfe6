#pragma once
#include <string>

class QPlainTextEdit;
class QWidget;

namespace platforma {

// A read-only memo: it shows lines and takes neither the focus nor typing.
QPlainTextEdit* UtworzMemo(QWidget* rodzic, const char* nazwa);

// The lines of a text stored with CR LF between them (UTF-8), each on a line
// of its own; the memo shows the first line at its top.
void PokazLinie(QPlainTextEdit* memo, const std::string& tekst);

} // namespace platforma
