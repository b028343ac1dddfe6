/*
 * Creates files and folders readable only by their owner: anything new is made with an owner-only
 * mode, then given that mode again, because the umask strips bits at creation. Existing files and
 * folders are opened or accepted as they stand. The stdio and create-only openers go through
 * OtworzPlikPrywatny, and the folder maker recurses up the path.
 */
#include "platform/system/PlikiPrywatne.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platforma {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kTrybPliku = S_IRUSR | S_IWUSR;
constexpr mode_t kTrybFolderu = S_IRWXU;

std::error_code BladErrno() {
    return {errno, std::generic_category()};
}

// The mode asked for at creation loses the umask's bits; the one set after it
// does not.
int UstawTryb(int f, mode_t tryb) {
    // On failure the descriptor is closed and the fchmod errno kept, so the caller owns nothing
    // and sees -1.
    if (::fchmod(f, tryb) != 0) {
        const int blad = errno;
        ::close(f);
        errno = blad;
        return -1;
    }
    return f;
}

} // namespace

int OtworzPlikPrywatny(const fs::path& plik, int flagi) {
    // O_CLOEXEC keeps the descriptor out of any program started later through exec.
    flagi |= O_CLOEXEC;
    // A file that this call makes is known by O_EXCL; one that is there
    // already is opened as it stands.
    const int f = ::open(plik.c_str(), flagi | O_CREAT | O_EXCL, kTrybPliku);
    if (f >= 0) {
        return UstawTryb(f, kTrybPliku);
    }
    // A caller that passed O_EXCL itself wants only a new file, so EEXIST is a failure for it too.
    if (errno != EEXIST || (flagi & O_EXCL) != 0) {
        return -1;
    }
    // O_CREAT is removed, so this open neither makes the file nor touches its mode.
    return ::open(plik.c_str(), flagi & ~O_CREAT);
}

std::FILE* OtworzPlikPrywatnyStdio(const fs::path& plik, const char* tryb) {
    int flagi = 0;
    if (std::strcmp(tryb, "wb") == 0) {
        flagi = O_WRONLY | O_TRUNC;
    } else if (std::strcmp(tryb, "ab") == 0) {
        flagi = O_WRONLY | O_APPEND;
    } else {
        errno = EINVAL;
        return nullptr;
    }
    const int f = OtworzPlikPrywatny(plik, flagi);
    if (f < 0) {
        return nullptr;
    }
    std::FILE* strumien = ::fdopen(f, tryb);
    if (strumien == nullptr) {
        const int blad = errno;
        ::close(f);
        errno = blad;
    }
    return strumien;
}

bool UtworzPlikPrywatny(const fs::path& plik, std::error_code& blad) {
    blad.clear();
    const int f = OtworzPlikPrywatny(plik, O_WRONLY);
    if (f < 0) {
        blad = BladErrno();
        return false;
    }
    ::close(f);
    return true;
}

bool UtworzFolderPrywatny(const fs::path& folder, std::error_code& blad) {
    blad.clear();
    if (fs::is_directory(folder, blad)) {
        return true;
    }
    const fs::path rodzic = folder.parent_path();
    // Parents are made first, towards the root; the rodzic != folder test stops at the root, whose
    // parent is itself.
    if (!rodzic.empty() && rodzic != folder && !UtworzFolderPrywatny(rodzic, blad)) {
        return false;
    }
    if (::mkdir(folder.c_str(), kTrybFolderu) != 0) {
        // The folder may have appeared between the check and mkdir; EEXIST for something that is
        // not a folder becomes not_a_directory.
        if (errno == EEXIST && fs::is_directory(folder, blad)) {
            return true;
        }
        blad = errno == EEXIST ? std::make_error_code(std::errc::not_a_directory) : BladErrno();
        return false;
    }
    if (::chmod(folder.c_str(), kTrybFolderu) != 0) {
        blad = BladErrno();
        return false;
    }
    return true;
}

} // namespace platforma
