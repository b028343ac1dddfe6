#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

class TBaza;

// One buyer as the register lists it. The texts are whole here; the register
// window cuts the grid's copies (NazwaSiatka, Ulica, Miasto and the document
// texts) to its columns, while the sort keys stay those of the whole texts.
struct TFirma {
    std::int32_t ID_Firmy = 0;
    std::string Nazwa1, Nazwa2;
    std::string Nazwa00;
    std::string Ulica, Ulica00;
    std::string Miasto, Miasto00;
    std::string NrDowodu;
    std::int64_t NrDowodu2 = 0;
    std::string NrDowodu00;
    std::string PESEL;
    std::int64_t PESEL2 = 0;
    std::string PESEL00;
    std::string NIP;
    std::int64_t NIP2 = 0;
    std::string NIP00;
    std::string NazwaSiatka;
};

// The seven texts of the firm editor.
struct TDaneFirmy {
    std::string Nazwa1, Nazwa2, Ulica, Miasto, NIP, NrDowodu, PESEL;
};

// The firm's name as one line: both name lines joined by a blank, or the one
// that is there.
std::string NazwaFirmy(const std::string& nazwa1, const std::string& nazwa2);

// The whole register by the name key, with the sort keys of the street, the
// city and the document texts made here. A document text (and its key) is
// taken only with a stored key above 0. 0 read, -1 failure (logged, komunikat
// to show, then the program ends), -2 no database.
int WczytajFirmy(TBaza& baza, std::vector<TFirma>& lista, std::string& komunikat);

// One firm for the editor, its document texts only with their keys above 0.
// 1 read, 0 not exactly one row (komunikat holds the read failure message),
// -1 failure, -2 no database.
int WczytajFirme(TBaza& baza, std::int32_t ID_Firmy, TDaneFirmy& dane, std::string& komunikat);

// Firms other than ID_Firmy (0: any) holding one of the given non-zero keys.
// 0 counted, -1 failure (a count that does not read is no log entry), -2 no
// database.
int PoliczFirmyZDokumentem(TBaza& baza, std::int32_t ID_Firmy, std::int64_t NIP2, std::int64_t NrDowodu2,
                           std::int64_t PESEL2, std::int64_t& ilosc, std::string& komunikat);

// What the editor stores, already checked (TSprawdzenieFirmy).
struct TZapisFirmy {
    std::string Nazwa1, Nazwa2, Nazwa00, Ulica, Miasto, NrDowodu, PESEL, NIP;
    std::int64_t NrDowodu2 = 0, PESEL2 = 0, NIP2 = 0;
};

// Inserts (ID_Firmy 0, the new key handed back) or updates one firm in one
// transaction. A document text is written only with its key above 0. 0 saved,
// -1 failure (rolled back), -2 no database.
int ZapiszFirme(TBaza& baza, std::int32_t& ID_Firmy, const TZapisFirmy& zapis, std::string& komunikat);

// Deletes one firm in one transaction. 0 deleted, -1 failure, -2 no database.
int UsunFirme(TBaza& baza, std::int32_t ID_Firmy, std::string& komunikat);

inline constexpr const char* kKomunikatNieZnalezionoFirmy = "Nie znaleziono żadnej firmy.";
inline constexpr const char* kKomunikatPolePuste = "Pole nie może być puste.";

} // namespace kredana
