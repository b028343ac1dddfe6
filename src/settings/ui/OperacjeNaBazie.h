#pragma once
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// The operations of the administrative settings on the database file. Each
// shows its own dialogs, questions and messages over okno; wczytajOkno is
// the administrative window's own reload, run before a success message
// (which is shown only when it returns true). A failure after the shared
// connection closed ends the program.

// "[CTRL + P]" restoring the database from a copy the user picks; kopia:
// the live file is backed up first.
void PrzywrocBazeDanych(QWidget* okno, TKontekstProgramu& kontekst, bool kopia,
                        const std::function<bool()>& wczytajOkno);

// What a clearing keeps, as the six check boxes say.
struct TOpcjeCzyszczenia {
    bool Klienci = false;
    bool Kasjerzy = false;
    bool HasloUstawien = false;
    bool WyborPunktu = false;
    bool NumerTelefonu = false;
    bool Ustawienia = false;
};
// "[CTRL + F5]" clearing the database, keeping what the options say.
void WyczyscBazeDanych(QWidget* okno, TKontekstProgramu& kontekst, const TOpcjeCzyszczenia& opcje,
                       const std::function<bool()>& wczytajOkno);

// "[CTRL + K]" copying the clients of an older database the user picks.
void PrzepiszKlientow(QWidget* okno, TKontekstProgramu& kontekst);

} // namespace kredana
