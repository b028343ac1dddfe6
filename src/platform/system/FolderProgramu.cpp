/*
 * Finds the program's folder: a non-empty KREDANA_FOLDER wins, else the executable's folder read
 * through the /proc/self/exe link, else the current working directory.
 */
#include "platform/system/FolderProgramu.h"

#include <cstdlib>
#include <system_error>

namespace platforma {

std::filesystem::path PlikProgramu() {
    std::error_code blad;
    auto sciezka = std::filesystem::read_symlink("/proc/self/exe", blad);
    // An empty path when the link cannot be read.
    return blad ? std::filesystem::path{} : sciezka;
}

std::filesystem::path FolderProgramu() {
    if (const char* folder = std::getenv("KREDANA_FOLDER"); folder != nullptr && *folder != '\0') {
        return std::filesystem::path(folder);
    }
    auto plik = PlikProgramu();
    if (plik.empty()) {
        return std::filesystem::current_path();
    }
    return plik.parent_path();
}

} // namespace platforma
