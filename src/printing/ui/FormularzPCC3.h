#pragma once
#include <filesystem>

class QWidget;

namespace kredana {

// The PCC-3 declaration's form printer. It knows nothing of the database:
// it reads the declaration from plik ("pcc3.ini": "[PCC3]", then key=value
// lines, CR LF, code page 1250) and draws it on A4 pages through the page
// printer (the system's default printer). True when printed; false after a
// printing failure, which it has logged and shown over okno.
bool PrintPCC3(QWidget* okno, const std::filesystem::path& plik);

} // namespace kredana
