#pragma once
#include <QString>

class QPushButton;
class QWidget;

namespace platforma {

// A form's command button: named for the tests, never taking the focus from
// the fields (its key works through the form's actions), 31 pixels high.
QPushButton* PrzyciskOkna(QWidget* rodzic, const char* nazwa, const QString& opis);

} // namespace platforma
