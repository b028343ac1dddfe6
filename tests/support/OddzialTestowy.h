#pragma once
#include "bench/Generator.h"
#include "tests/support/FolderTymczasowy.h"

#include <QDate>

#include <cstdint>
#include <memory>

namespace platforma {
class TJedynaInstancja;
}

namespace kredana {
class TBaza;
class TKredanaMainForm;
} // namespace kredana

namespace testy {

// The generated cash book's last day (plus a number of days) as a date for
// the main window's clock.
QDate DzienGeneratora(int przesuniecie = 0);

// A branch database generated into a fresh program folder, and the main
// window a cashier works in on it.
class TOddzialTestowy {
public:
    TOddzialTestowy(const kredana::TRozmiarGeneratora& rozmiar, std::uint64_t ziarno);
    ~TOddzialTestowy();

    const kredana::TWynikGeneratora& Wynik() const { return wynik; }
    const std::filesystem::path& Folder() const { return folder.Sciezka(); }

    // The main window on the database with the program's navigation, its
    // clock on the generated last day, shown, active and loaded; nullptr when
    // it did not get so far.
    kredana::TKredanaMainForm* OtworzOkno(kredana::TBaza& baza);
    // Destroys the window (as the program does after it closed) and closes
    // the database.
    void ZamknijOkno(kredana::TBaza& baza);

private:
    TFolderTymczasowy folder;
    kredana::TWynikGeneratora wynik;
    std::unique_ptr<platforma::TJedynaInstancja> instancja;
    std::unique_ptr<kredana::TKredanaMainForm> okno;
};

// The contract shown in the main window as a cashier calls it up: F1, the
// year and the number typed. False when the window did not come to show it.
bool PokazUmowe(kredana::TKredanaMainForm& okno, kredana::TBaza& baza, std::int32_t ID_Umowy);

} // namespace testy
