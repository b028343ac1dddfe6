#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kredana {

// The per-point switches: wording variants of the printed contracts and
// documents, back-dating a new contract, and the dated name of the backup
// copy. All off unless the point's configuration turns one on.
struct TDyrektywyPunktu {
    bool WariantNazwaKopiiZData = false;
    bool WariantUmowaSprzedazyIUzytkowania = false;
    bool WariantKlauzulePrzechowania = false;
    bool WariantNumerZII = false;
    bool WariantZmianaDatyUmowy = false;
    bool WariantTabelaPrzedluzen = false;
    bool WariantUmowaPrzechowaniaA = false;
    bool WariantUmowaPrzechowaniaB = false;
    bool WariantUmowaPrzechowaniaC = false;
    bool WariantKlauzulePochodzenia = false;

    bool operator==(const TDyrektywyPunktu&) const = default;
};

// The switch of that name turned on; false for a name that is none of them.
bool UstawDyrektywe(TDyrektywyPunktu& dyrektywy, std::string_view nazwa);

// One point (branch): its printed header lines (print mark-up allowed), the
// default city of new clients and the one switch it selects (empty: none).
struct TPunkt {
    std::string Nazwa;          // the name line
    std::string Ulica;          // the street line
    std::string Miasto;         // the postcode-and-city line
    std::string DomyslneMiasto; // the city offered for a new client
    std::string Wariant;        // the name of one switch of TDyrektywyPunktu, or empty
};

// The configuration of the installation, kept in "Kredana.ini" in the
// program's folder: the firm ([Firma]), each point ([Punkt1], [Punkt2] ...,
// looked up by MAINSQLSETTINGS.SET5) and the devices ([Urzadzenia]).
struct TKonfiguracjaPunktu {
    std::string FirmaNazwa;
    std::string FirmaNazwa2; // an optional second name line (a long firm name)
    std::string FirmaUlica;
    std::string FirmaMiasto;
    std::string FirmaNIP;
    std::map<int, TPunkt> Punkty;
    // Raw dot-matrix output written into a device rather than sent to CUPS.
    std::string UrzadzenieLPT = "/dev/lp0";
    // COM port n to a device path, where it differs from the fixed default.
    std::map<int, std::string> PortyCOM;

    // The point of that number, nullptr when the configuration does not know it.
    const TPunkt* Punkt(int numer) const;
    // The switches of the point; false for an unknown point.
    bool DyrektywyPunktu(int numer, TDyrektywyPunktu& dyrektywy) const;
    // The serial device of COM port n: the override, else "/dev/ttyS" + (n - 1).
    std::string UrzadzenieCOM(int numer) const;
};

inline constexpr std::string_view kPlikKonfiguracji = "Kredana.ini";
std::filesystem::path SciezkaKonfiguracji();

// The text of the file a fresh installation gets: the firm and point 1 with
// empty lines, the default devices, comments on every key.
std::string DomyslnaKonfiguracja();

// Reads INI text (UTF-8, "[Section]" and "key=value" lines, ';' or '#'
// comments, names case-blind). False, with the line and the reason in
// opisBledu, for a line that is neither, a key outside a section, a point
// or port number that is not a whole number from 1 up, or an unknown switch.
bool CzytajKonfiguracje(std::string_view tekst, TKonfiguracjaPunktu& konfiguracja, std::string* opisBledu);

// Reads "Kredana.ini"; when the file is missing, writes the default file first
// so the administrator can edit it, and reads that. False when the file cannot
// be read, written or parsed (opisBledu says why).
bool WczytajKonfiguracjePunktu(TKonfiguracjaPunktu& konfiguracja, std::string* opisBledu = nullptr);

} // namespace kredana
