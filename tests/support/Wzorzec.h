#pragma once
#include <string>
#include <string_view>
#include <vector>

// Golden files: a document the program composes (text or raw printer bytes)
// compared whole with the file stored under tests/, e.g.
// "printing/dane/uzytkowanie.txt".
//
// Run a test with KREDANA_AKTUALIZUJ_WZORCE=1 to write what it produced into
// the stored file instead of comparing (the test passes and says which file
// it wrote); then read the new file and its git diff before committing it.
namespace testy {

// The stored file's path: plik relative to the tests' source folder (an
// absolute path is taken as it is).
std::string SciezkaWzorca(std::string_view plik);

// Empty when tresc equals the stored file (or the switch rewrote it);
// otherwise the message to fail with: the stored file's path, where the texts
// part, a few lines of both around it, and where the produced document was
// written to compare it whole.
std::string RoznicaWzorca(std::string_view plik, std::string_view tresc);

// The lines of a composed document as its file stores them, each ended by "\n".
std::string TekstLinii(const std::vector<std::string>& linie);

} // namespace testy
