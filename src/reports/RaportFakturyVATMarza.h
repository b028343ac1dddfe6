#pragma once
#include "core/Kwoty.h"
#include "invoices/ListaFaktur.h"
#include "reports/DaneRaportu.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kredana {

class TBaza;
struct TKonfiguracjaPunktu;

// One VAT-margin invoice of the report: the list's record and its amounts.
// Its lines of the print-out (the buyer's names, street, city, then the NIP,
// PESEL and identity card lines of the documents marked valid) are kept in
// the report's LinieNabywcow from PierwszaLiniaNabywcy on.
struct TFakturaRaportu {
    TFaktura Faktura;
    std::int64_t IloscPozycji = 0;
    TKwota KwotaSprzedazy = 0;
    std::size_t PierwszaLiniaNabywcy = 0;
    std::size_t IloscLiniiNabywcy = 0;
};

// The buyer lines of every invoice of a load in one text (no allocation per
// line), with where each line ends in it.
struct TLinieNabywcow {
    std::string Tekst;
    std::vector<std::size_t> Konce;
    std::string_view Linia(std::size_t i) const;
    void Dodaj(std::string_view a, std::string_view b = {});
};

// The invoices of the days with their totals. The totals' texts stay "-"
// until a load succeeds. The print-out is made from what the load read only
// when it is asked for (WydrukRaportuFakturyVATMarza), once per load.
struct TRaportFakturyVATMarza {
    std::vector<TFakturaRaportu> Faktury;
    std::int64_t IloscPozycji = 0;
    TKwota KwotaSprzedazy = 0;
    std::string IloscPozycjiTekst = "-";
    std::string KwotaSprzedazyTekst = "-";
    TDaneRaportu Dane;
    // Set by a load that succeeded, with its period.
    bool Wczytany = false;
    int DataOD = -1;
    int DataDO = -1;
    TLinieNabywcow LinieNabywcow;
    // Kept by WydrukRaportuFakturyVATMarza: read it through that function.
    std::optional<std::vector<std::string>> ZrobionyWydruk;
};

// The whole print-out of the loaded report, made on the first call from the
// report's own rows and kept, so that every print of one load is the same;
// nothing is read again. Empty for a report not loaded.
const std::vector<std::string>& WydrukRaportuFakturyVATMarza(TRaportFakturyVATMarza& raport);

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
