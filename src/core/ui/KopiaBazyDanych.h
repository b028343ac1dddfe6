#pragma once
#include <QString>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The save dialog of the copies, owned by the main window: it keeps the name
// of the last file chosen (also a refused one) and proposes it next time.
struct TDialogKopiiBazy {
    QString NazwaPliku = "Kredana.dpl";
};

// The backup dialogue and copy: the save dialog (starting in the last backup
// folder), the refusal of the program's own folder, the copy with the shared
// connection closed, and the reconnection when the connection was open
// before. A failed reconnection ends the program.
// An existing file of the chosen name is replaced without a question. With
// the point's switch for it, the proposed name carries today's date.
void WykonajKopieBazyDanych(QWidget* okno, TKontekstProgramu& kontekst, TDialogKopiiBazy& dialog);

} // namespace kredana
