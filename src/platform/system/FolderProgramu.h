#pragma once
#include <filesystem>

namespace platforma {

// The folder that holds the database, the workstation record, the error log and
// the configuration file: KREDANA_FOLDER when it is set and not empty, otherwise
// the folder of the running executable. Read on every call, so a test can point
// it at a fresh temporary folder.
std::filesystem::path FolderProgramu();

// The running executable itself (used to start a new instance after a log-out).
std::filesystem::path PlikProgramu();

} // namespace platforma
