// The workstation record "Kredana.dat" of any length: the start-up conversion
// and the reading, as the program does them, on a file in a folder of its own.
#include "Fuzz.h"
#include "core/UstawieniaLokalne.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace kredana;

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        const auto f =
            std::filesystem::temp_directory_path() / ("kredana-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        ::setenv("KREDANA_FOLDER", f.c_str(), 1);
        return f;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    const auto plik = Folder() / "Kredana.dat";
    if (std::FILE* f = std::fopen(plik.c_str(), "wb")) {
        std::fwrite(dane, 1, rozmiar, f);
        std::fclose(f);
    }
    const bool przekonwertowano = PrzekonwertujPlikUstawien();
    TUstawieniaLokalne u;
    const TWynikUstawien wynik = WczytajUstawieniaLokalne(u);
    // Only a whole record, as written or converted, is read; and what is read
    // writes back as the same settings.
    fuzz::Sprawdz((wynik == TWynikUstawien::Ok) ==
                      (przekonwertowano && (rozmiar == kRozmiarUstawien || rozmiar == kRozmiarUstawienStary)),
                  "a record read that is not whole, or a whole one refused");
    if (wynik == TWynikUstawien::Ok) {
        fuzz::Sprawdz(CzytajRekord(ZapiszRekord(u)) == u, "settings do not survive their own record");
    }
    return 0;
}
