#pragma once

namespace kredana {

// The main window's administrator mode: off at start, never stored; every
// rights check treats it like the administrator role.
inline bool TrybAdministratora = false;

} // namespace kredana
