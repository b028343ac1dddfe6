#pragma once

class QWidget;

namespace kredana {

class TBaza;

// The cash-book roll-over before a write, its questions asked over okno:
// 0 go on, -2 stop quietly (a question answered No), -1 the refusal shown
// and the program being ended.
int SprawdzBilansOkna(QWidget* okno, TBaza& baza, int dzis);

} // namespace kredana
