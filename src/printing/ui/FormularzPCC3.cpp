/*
 * Reads a PCC-3 declaration file whole, parses it and prints it as pages on the system printer.
 * Each failure, whether reading, parsing or printing, is logged under the name PrintPCC3 and shown
 * over the window, and the function then returns false.
 */
#include "printing/ui/FormularzPCC3.h"

#include "core/ZapiszBlad.h"
#include "platform/Drukarki.h"
#include "platform/Komunikaty.h"
#include "printing/FormularzPCC3Uklad.h"

#include <fstream>
#include <sstream>

namespace kredana {

namespace {

constexpr const char* kFunkcja = "PrintPCC3";

// Always returns false, so every failure path can simply return its result.
bool Niepowodzenie(QWidget* okno, const std::string& komunikat) {
    ZapiszBlad(komunikat, "", kFunkcja);
    platforma::PokazBlad(okno, QString::fromStdString(komunikat));
    return false;
}

} // namespace

bool PrintPCC3(QWidget* okno, const std::filesystem::path& plik) {
    const std::string nazwa = "\"" + plik.string() + "\"";
    std::ifstream wejscie(plik, std::ios::binary);
    std::ostringstream bajty;
    if (wejscie.is_open()) {
        // Reads the file whole as binary, so CR LF line ends reach the parser as they are.
        bajty << wejscie.rdbuf();
    }
    // An empty file passes this check and is left for the parser to reject.
    if (!wejscie.is_open() || wejscie.bad()) {
        return Niepowodzenie(okno, "Nie można odczytać deklaracji PCC-3 z pliku " + nazwa + ".");
    }
    TDeklaracjaPCC3 deklaracja;
    std::string opis;
    if (!CzytajDeklaracjePCC3(bajty.str(), deklaracja, &opis)) {
        return Niepowodzenie(okno,
                             "Plik " + nazwa + " nie zawiera poprawnej deklaracji PCC-3 (" + opis + ").");
    }
    platforma::TFormatStrony format;
    format.Czcionka = kCzcionkaPCC3;
    try {
        // The lambda gets the page metrics and lays the form out on them, so the layout depends on
        // the printer's real page.
        platforma::UrzadzeniaDruku().DrukujStrony(
            "Kredana - Deklaracja PCC-3", format,
            [&deklaracja](const platforma::TMetrykaStrony& m) { return UlozFormularzPCC3(deklaracja, m); });
    } catch (const std::exception& e) {
        return Niepowodzenie(okno, std::string("Błąd przy drukowaniu formularza PCC-3.\r\n") + e.what());
    } catch (...) {
        return Niepowodzenie(okno, "Błąd przy drukowaniu formularza PCC-3.");
    }
    return true;
}

} // namespace kredana
