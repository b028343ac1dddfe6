#pragma once
#include "core/ui/Pomocnicze.h"
#include "printing/ui/FormularzPCC3.h"

#include <filesystem>
#include <functional>
#include <vector>

class QWidget;

namespace kredana {

struct TKontekstProgramu;
struct TUmowa;

// The form printer: draws the declaration file over the window; false ends
// the run.
using TDrukarkaPCC3 = std::function<bool(QWidget*, const std::filesystem::path&)>;

// Where a run of declarations shows itself: the messages over Okno, the
// list's panel disabled while the fill date is asked, the list given the
// focus back when it had it.
struct TOknoDeklaracji {
    QWidget* Okno = nullptr;
    QWidget* PanelListy = nullptr;
    QWidget* Lista = nullptr;
};

// Prints the PCC-3 declaration of contract indeks of umowy, or of each of
// them with indeks -1: the taxpayer must be set up, the paper confirmed where
// the workstation may not hold A4, the fill date chosen (DataWypelnienia
// offers it and keeps the choice); then for each contract the declaration
// file in the program's folder is written whole and handed to drukarka, and a
// refusal ends the run. The file is gone when the run ends, however it ends.
// The caller has checked that the comment editor is closed and the database
// open.
void WydrukDeklaracjiPCC3(TKontekstProgramu& kontekst, const TOknoDeklaracji& okno,
                          const std::vector<TUmowa>& umowy, int indeks, int& DataWypelnienia,
                          const TDrukarkaPCC3& drukarka = PrintPCC3,
                          const std::function<bool()>& czySaDrukarki = CzySaDrukarkiWSystemie);

inline constexpr const char* kKomunikatBrakDrukarkiPCC3 =
    "Nie można drukować formularzy PCC-3, ponieważ brak drukarki w systemie.";
inline constexpr const char* kKomunikatBrakFirmyPCC =
    "Nie zdefiniowano danych firmy do PCC w ustawieniach programu.";
inline constexpr const char* kPytaniePapierA4 =
    "Czy drukarka domyślna w komputerze jest typu atramentowego lub "
    "laserowego oraz czy w drukarce znajduje się papier A4 ?";
inline constexpr const char* kKomunikatZapisuPCC3 = "Nie można zapisać pliku pcc3.ini.";

} // namespace kredana
