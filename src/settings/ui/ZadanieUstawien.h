#pragma once
#include <functional>

namespace kredana {

// What the settings window asks of the main window's settings entry when it
// closes: the entry opens that window, then the settings again, until the
// settings close without a request.
enum class TZadanieUstawien { Brak, UstawieniaAdministracyjne, Kasjerzy };

// What the administration needs of the main window after it replaced or
// changed the database: its lists, caption and next number read again
// (false: the reload failed and the program is ending).
struct TUslugiAdministracji {
    std::function<bool()> PrzeladujOknoGlowne;    // after a restore or a clearing
    std::function<bool()> PrzeladujListyKlientow; // after copying clients
    std::function<void()> OdswiezTytul;           // the caption with the point
};

} // namespace kredana
