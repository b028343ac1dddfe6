/*
 * Turns a contract list row's stored status, grace days and thirteen event marks into its status
 * text and colour. The constructor resolves each column's number by name once per statement;
 * Czytaj then reads the current row by those numbers, so it must be given the statement the object
 * was built from. kZnaczniki and the Znacznik enum must keep the same order, since the enum
 * indexes the marks read in the array's order.
 */
#include "reports/StanUmowyWiersza.h"

#include "core/Baza.h"
#include "core/Umowa.h"

#include <cstddef>
#include <string_view>

namespace kredana {

namespace {

// Column names of the event marks, in the order StatusUmowyOpis takes them.
constexpr std::array<std::string_view, 13> kZnaczniki = {"Odbior",
                                                         "SprzedazVATMarza",
                                                         "SprzedazCzesciowa",
                                                         "Wystawa",
                                                         "WystawaCzesciowa",
                                                         "Aukcja",
                                                         "AukcjaCzesciowa",
                                                         "Konfiskata",
                                                         "KonfiskataCzesciowa",
                                                         "Strata",
                                                         "StrataCzesciowa",
                                                         "PrzewlaszczenieZamkniete",
                                                         "PrzewlaszczenieZamknieteCzesciowa"};

enum Znacznik : std::size_t {
    kOdbior,
    kSprzedazVATMarza,
    kSprzedazCzesciowa,
    kWystawa,
    kWystawaCzesciowa,
    kAukcja,
    kAukcjaCzesciowa,
    kKonfiskata,
    kKonfiskataCzesciowa,
    kStrata,
    kStrataCzesciowa,
    kPrzewlaszczenieZamkniete,
    kPrzewlaszczenieZamknieteCzesciowa,
};

} // namespace

TStanUmowyWiersza::TStanUmowyWiersza(const TZapytanie& q)
    : status_(q.NumerPola("Status")), dodatkoweDni_(q.NumerPola("DodatkoweDniDoPrzeterminowania")) {
    for (std::size_t i = 0; i < kZnaczniki.size(); ++i) {
        znaczniki_[i] = q.NumerPola(kZnaczniki[i]);
    }
}

void TStanUmowyWiersza::Czytaj(const TZapytanie& q, TTypUmowy typ, int termin, int dzis, std::string& tekst,
                               std::uint32_t& kolor) const {
    std::array<bool, 13> z{};
    for (std::size_t i = 0; i < z.size(); ++i) {
        // A mark counts as set only when its stored value is exactly 1; 0, 2 or any other value
        // reads as unset.
        z[i] = q.LiczbaPola(znaczniki_[i]) == 1;
    }
    const TStatusUmowy status = StatusUmowyZBazy(q.LiczbaPola(status_));
    const auto dodatkoweDni = static_cast<std::int32_t>(q.LiczbaPola(dodatkoweDni_));
    tekst = StatusUmowyOpis(status, typ, termin, dzis, dodatkoweDni, z[kOdbior], z[kSprzedazVATMarza],
                            z[kSprzedazCzesciowa], z[kWystawa], z[kWystawaCzesciowa], z[kAukcja],
                            z[kAukcjaCzesciowa], z[kKonfiskata], z[kKonfiskataCzesciowa], z[kStrata],
                            z[kStrataCzesciowa], z[kPrzewlaszczenieZamkniete],
                            z[kPrzewlaszczenieZamknieteCzesciowa]);
    // The colour depends on only three of the marks: partial sale, display and auction.
    kolor = KolorUmowy(status, termin, dzis, dodatkoweDni, z[kSprzedazCzesciowa], z[kWystawa], z[kAukcja]);
}

} // namespace kredana
