#pragma once
#include "core/Kwoty.h"
#include "invoices/ListaFaktur.h"
#include "reports/DaneRaportu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;

// One VAT-margin invoice of the report: the list's record and its amounts.
// Its lines of the print-out (the buyer's names, street, city, then the NIP,
// PESEL and identity card lines of the documents marked valid) go into the
// print-out as it is read.
struct TFakturaRaportu {
    TFaktura Faktura;
    std::int64_t IloscPozycji = 0;
    TKwota KwotaSprzedazy = 0;
};

// The invoices of the days with their totals and the whole print-out. The
// totals' texts stay "-" until a load succeeds.
struct TRaportFakturyVATMarza {
    std::vector<TFakturaRaportu> Faktury;
    std::int64_t IloscPozycji = 0;
    TKwota KwotaSprzedazy = 0;
    std::string IloscPozycjiTekst = "-";
    std::string KwotaSprzedazyTekst = "-";
    TDaneRaportu Dane;
    std::vector<std::string> Wydruk;
};

// An invoice's number: yearly "7/2024", monthly "7/03/2024"; a numbering
// code of neither kind gives no number at all. A non-blank symbol then goes
// before or after the number, joined by "/", as its placement code says.
std::string NumerFakturyRaportu(std::int64_t numer, std::int64_t kodNumeracji, int dataWystawienia,
                                std::string_view symbol, std::int64_t kodSymbolu);

// The buyer as the grid shows it: both names, then the first document line
// (none when empty).
std::string NabywcaFakturyRaportu(std::string_view nazwa1, std::string_view nazwa2,
                                  std::string_view pierwszyDokument);

// The report's load from dataOD to dataDO (one day when equal), in one read
// transaction. 0 loaded; -2 no database (nothing read); -1 failure: logged
// under "TRaportFakturyVATMarzaForm.Wczytaj 1" (or the point's own tag),
// komunikat holds the message, and the caller ends the program.
int WczytajRaportFakturyVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                 std::int32_t zalogowanyKasjer, int dataOD, int dataDO,
                                 TRaportFakturyVATMarza& raport, std::string& komunikat);

inline constexpr const char* kKlasaRaportuFakturyVATMarza = "TRaportFakturyVATMarzaForm";

// The window's title: the bare title unless the period is a day or a valid range.
std::string TytulRaportuFakturyVATMarza(int dataOD, int dataDO);

} // namespace kredana
