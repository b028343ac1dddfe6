#pragma once

class QWidget;

namespace kredana {

class TBaza;
struct TUstawieniaLokalne;

// The backup dialogue and copy: the save dialog (starting in the last backup
// folder), the refusal of the program's own folder, the copy with the shared
// connection closed, and the reconnection when the connection was open
// before. A failed reconnection ends the program.
void WykonajKopieBazyDanych(QWidget* okno, TBaza& baza, TUstawieniaLokalne& ustawienia, bool nazwaZData);

} // namespace kredana
