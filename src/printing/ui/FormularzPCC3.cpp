#include "printing/ui/FormularzPCC3.h"

namespace kredana {

bool PrintPCC3(QWidget*, const std::filesystem::path&) {
    return false;
}

} // namespace kredana
