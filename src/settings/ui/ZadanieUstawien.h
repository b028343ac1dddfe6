#pragma once
namespace kredana {

// What the settings window asks of the main window's settings entry when it
// closes: the entry opens that window, then the settings again, until the
// settings close without a request.
enum class TZadanieUstawien { Brak, UstawieniaAdministracyjne, Kasjerzy };

} // namespace kredana
