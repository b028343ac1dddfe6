#pragma once

namespace kredana {

// The entry routine: single instance, the SQLite check, the workstation file,
// the login question, then the main window and the event loop.
int Start(int argc, char** argv);

} // namespace kredana
