// The replay of a fuzz target's corpus under the ordinary compiler: every
// file of the folders named on the command line is fed to the target once,
// so each stored input (and each reproducer of a fault once found) stays a
// regression test of the regular build.
#include "Fuzz.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    std::size_t pliki = 0;
    for (int i = 1; i < argc; ++i) {
        std::vector<std::filesystem::path> sciezki;
        for (const auto& wpis : std::filesystem::directory_iterator(argv[i])) {
            if (wpis.is_regular_file()) {
                sciezki.push_back(wpis.path());
            }
        }
        std::sort(sciezki.begin(), sciezki.end());
        for (const auto& sciezka : sciezki) {
            std::ifstream plik(sciezka, std::ios::binary);
            const std::vector<char> bajty{std::istreambuf_iterator<char>(plik),
                                          std::istreambuf_iterator<char>()};
            // A buffer of exactly the input's size, as libFuzzer hands it over:
            // never a null pointer (an empty vector's data() may be one, and
            // a target may pass it on to memcpy), and a read past the end is
            // one the address sanitizer sees.
            const auto kopia = std::make_unique<std::uint8_t[]>(bajty.size());
            std::copy(bajty.begin(), bajty.end(), kopia.get());
            LLVMFuzzerTestOneInput(kopia.get(), bajty.size());
            ++pliki;
        }
    }
    std::printf("%zu inputs replayed\n", pliki);
    return pliki > 0 ? 0 : 1;
}
