#pragma once
#include "printing/SilnikWydruku.h"

#include <string>
#include <vector>

class QWidget;

namespace kredana {

// Prints a document on the workstation's document printer (see
// DrukujDokument) with the printers in use: the system's, or the test sink
// while one is installed. A missing printer or port is a warning; a failure
// while printing is shown as an error; a dot-matrix pause shows its message.
void Drukuj(QWidget* Handle, const std::vector<std::string>& Lines, const TParametryWydruku& parametry,
            const TUstawieniaLokalne& ustawienia, const std::string& urzadzenieLPT = "/dev/lp0");

} // namespace kredana
