#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace testy {

// A fresh program folder for one test: KREDANA_FOLDER points at it while the
// object lives and is as it was again afterwards (the test mains keep one
// folder for the whole run); the folder and all in it are removed.
class TFolderTymczasowy {
public:
    TFolderTymczasowy();
    ~TFolderTymczasowy();
    TFolderTymczasowy(const TFolderTymczasowy&) = delete;
    TFolderTymczasowy& operator=(const TFolderTymczasowy&) = delete;

    const std::filesystem::path& Sciezka() const { return sciezka; }
    std::filesystem::path operator/(const std::string& nazwa) const { return sciezka / nazwa; }

    std::string CzytajPlik(const std::string& nazwa) const;
    void ZapiszPlik(const std::string& nazwa, const std::string& tresc) const;

private:
    std::filesystem::path sciezka;
    std::optional<std::string> poprzedni;
};

} // namespace testy
