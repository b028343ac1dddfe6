#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kredana::testy {

// A whole document against its stored file under printing/dane; on a
// difference the composed one is written to the temporary folder to compare
// and review.
inline void PorownajZWzorcem(const std::vector<std::string>& linie, const std::string& nazwa) {
    const auto sciezka = std::filesystem::path(KREDANA_DANE_TESTOW) / "printing" / "dane" / nazwa;
    std::ifstream plik(sciezka, std::ios::binary);
    std::stringstream wzorzec;
    wzorzec << plik.rdbuf();
    std::string tekst;
    for (const std::string& l : linie) {
        tekst += l + "\n";
    }
    if (tekst != wzorzec.str()) {
        const auto folder = std::filesystem::temp_directory_path() / "kredana_wzorce";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / nazwa, std::ios::binary) << tekst;
        ADD_FAILURE() << nazwa << " differs; the document as composed is in " << (folder / nazwa).string();
    }
}

} // namespace kredana::testy
