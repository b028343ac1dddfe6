#include "core/ui/Start.h"

namespace kredana {
int Start(int, char**) { return 0; }
} // namespace kredana
