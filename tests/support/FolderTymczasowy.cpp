/*
 * Makes a uniquely named folder under the system temp directory and points KREDANA_FOLDER at it.
 * The destructor restores the variable's earlier value, or removes the variable, and then deletes
 * the folder tree. The two file helpers read and write whole files in the folder as raw bytes.
 */
#include "tests/support/FolderTymczasowy.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testy {

TFolderTymczasowy::TFolderTymczasowy() {
    std::string wzor = (std::filesystem::temp_directory_path() / "kredana-test-XXXXXX").string();
    // mkdtemp rewrites the six X's in place, so the pattern has to be a writable std::string
    // passed through data().
    if (mkdtemp(wzor.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    sciezka = wzor;
    if (const char* bylo = std::getenv("KREDANA_FOLDER"); bylo != nullptr) {
        poprzedni = bylo;
    }
    setenv("KREDANA_FOLDER", sciezka.c_str(), 1);
}

TFolderTymczasowy::~TFolderTymczasowy() {
    if (poprzedni) {
        setenv("KREDANA_FOLDER", poprzedni->c_str(), 1);
    } else {
        unsetenv("KREDANA_FOLDER");
    }
    std::error_code blad;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(sciezka, blad);
}

std::string TFolderTymczasowy::CzytajPlik(const std::string& nazwa) const {
    std::ifstream plik(sciezka / nazwa, std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), std::istreambuf_iterator<char>()};
}

void TFolderTymczasowy::ZapiszPlik(const std::string& nazwa, const std::string& tresc) const {
    std::ofstream plik(sciezka / nazwa, std::ios::binary | std::ios::trunc);
    plik << tresc;
}

} // namespace testy
