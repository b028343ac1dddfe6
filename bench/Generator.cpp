/*
 * Builds a synthetic pledge-lending database from a seed and a size. GenerujDane first draws
 * clients, contracts and each contract's whole event history into the in-memory TDane, appends the
 * rare contracts TUmowySzczegolne makes, and for databases of a thousand contracts or more marks
 * card payments, before stable-sorting all events by time. GenerujBaze then creates the SQLite
 * file and, in one transaction, writes settings, cashiers, clients and contracts; TZapisDni walks
 * day by day writing events, cash slips, stock-out periods and the cash book, and ZapiszCzesciowe
 * writes partial-sale items using the event ids TZapisDni recorded. Large databases also get
 * invoices, a deleted cashier and, after the file is closed, forfeits and annotations from
 * separate generators. Each extra part draws from its own stream derived from the seed, so adding
 * it leaves the rest of the data as drawn.
 */
#include "bench/Generator.h"

#include "bench/GeneratorAdnotacji.h"
#include "bench/GeneratorFaktur.h"
#include "bench/GeneratorLosowanie.h"
#include "bench/GeneratorSlowniki.h"
#include "bench/GeneratorUtraty.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "core/TworzenieBazy.h"
#include "core/ZapiszBlad.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

namespace kredana {

namespace {

// Passed to ZapiszBlad together with the failing query's text when the write transaction throws.
constexpr std::string_view kTag = "GenerujBaze 1";

// The branch's own terms, written into Stale and copied into every contract.
constexpr TKwota kMinimalnaOplata = 10 * kJednostkaKwoty;
// Fees are always charged for at least this many days; Oplata raises shorter spans to it.
constexpr int kMinimalnaIloscDni = 7;
constexpr TKwota kStawkaPoczatkowa = 500'000; // 0,5 % a day in the first half of the years
// The daily rate in the later half of the years; it is also the branch default written to Stale.
constexpr TKwota kStawkaPozniejsza = 400'000;
// Given to clients drawn with Szansa(50) in NowyKlient; it overrides the year-based rate on every
// contract they take.
constexpr TKwota kStawkaKlienta = 300'000;
// Stored as VATProcent on every contract and on redemptions, extensions and sales, whole or
// partial.
constexpr TKwota kStawkaVAT = 23 * kJednostkaKwoty;
// Cash the till keeps: topped up below the first, paid into the bank above the second.
constexpr TKwota kGotowkaMinimalna = 100'000 * kJednostkaKwoty;
// Top-ups and bank payments bring the till back towards this amount, rounded to whole thousands.
constexpr TKwota kGotowkaDocelowa = 150'000 * kJednostkaKwoty;
constexpr TKwota kGotowkaMaksymalna = 250'000 * kJednostkaKwoty;
// Slip amounts are multiples of this; the division in Zapisz truncates to whole thousands.
constexpr TKwota kTysiac = 1'000 * kJednostkaKwoty;
// Opening time in seconds of the day; the morning top-up or bank payment slip is stamped with it.
constexpr int kSekundaOtwarcia = 8 * 3600 + 30 * 60;
// Closing time in seconds; the evening cost slips fall in the half hour after it, the income slips
// in the half hour after that.
constexpr int kSekundaZamkniecia = 18 * 3600;

// Cashier index i is stored as ID_Kasjera i + 1; every drawn cashier index ranges over these four.
constexpr std::array<std::string_view, 4> kNazwyKasjerow = {"Anna Nowak", "Piotr Zieliński",
                                                            "Małgorzata Wójcik", "Łukasz Dąbrowski"};
// A cashier who worked the first years and was then deleted from the register;
// his slips keep his id and the copy of his name.
constexpr std::string_view kKasjerUsuniety = "Tomasz Kowalczyk";
// One past the last listed cashier, so the deleted cashier is inserted fifth, gets ID_Kasjera 5,
// and ZapiszZdarzenie tells his slips apart by this index.
constexpr std::uint8_t kIndeksKasjeraUsunietego = kNazwyKasjerow.size();
// The role bits (1 KP, 2 KW) the cashiers of a large database hold.
constexpr std::array<std::string_view, 5> kRoleKasjerow = {"3", "1", "2", "0", "3"};

// A drawn client; its index i in TDane::Klienci becomes ID_Klienta i + 1, and empty text fields
// are written as NULL.
struct TKlientGen {
    std::string Nazwisko, Imie, Ulica, Miasto, NrDowodu, PESEL, NIP, Telefon, Upowazniony, KomentarzOpis;
    // -1 for no own rate; only a positive value overrides the contract's year-based rate.
    TKwota Stawka = -1;
    // Only stored as the NieZawieracUmow flag; the draw of contracts does not look at it.
    bool NieZawieracUmow = false;
};

// A contract being generated; its index i becomes ID_Umowy i + 1, and the flags record how its
// history ended.
struct TUmowaGen {
    std::int32_t Klient = 0;
    // Typ and Rodzaj hold the codes from TypUmowyDoBazy and RodzajPrzedmiotuDoBazy, not the enum
    // values.
    std::uint8_t Typ = 0;
    std::uint8_t Rodzaj = 0;
    std::uint8_t Kasjer = 0;
    // Otwarta and DataZamkniecia change together; a return reopens the contract and clears
    // Sprzedaz until it is sold again.
    bool Otwarta = true, Odbior = false, Sprzedaz = false, Konfiskata = false, Zwroty = false, Uwaga = false;
    // Dates are day numbers and Sekunda the grant time in seconds of the day; Numer counts from 1
    // within Rok.
    std::int32_t Numer = 0, Rok = 0, Data = 0, Sekunda = 0, DataZwrotu = 0;
    // Stay kBrakDaty until an extension or deferral sets a term or a closing sets a day.
    std::int32_t DataOdroczenia = kBrakDaty, DataZamkniecia = kBrakDaty;
    // Masa stays -1 for items not priced by weight; Kwota is the payout.
    TKwota Kwota = 0, Masa = -1, Stawka = 0;
    // Opis is the stored description; Paragon the receipt name, written on the contract only once
    // it was sold or had a return.
    std::string Opis, Paragon;
};

// One event or cash slip; Nr is its position before the final time sort and later keys
// TZapisDni::idZdarzen_, so references by Nr survive the sort.
struct TZdarzenieGen {
    std::int32_t Umowa = -1; // index of the contract; -1 a cash slip
    std::int32_t Nr = 0;     // index in the order of generation
    std::int32_t Data = 0, Sekunda = 0;
    // 0 means no date; Przesun relies on this to leave unset dates unshifted.
    std::int32_t DataOdroczenia = 0, DataPoprzedniegoTerminu = 0, DataSprzedazy = 0;
    std::int32_t Sprzedaz = -1; // on a return: Nr of the returned sale
    // Stored codes; Kasjer indexes kNazwyKasjerow, or equals kIndeksKasjeraUsunietego on the
    // deleted cashier's slips.
    std::uint8_t Rodzaj = 0, KPKW = 0, Kasjer = 0;
    std::int16_t Komentarz = -1; // slips: index of their text
    bool Karta = false;          // paid by card: the money goes to the day's card total
    bool System = false;         // a slip the contract-amount change wrote: no cashier, no number
    // KwotaPobrana is what changed hands, Oplaty the fees before Rabat, OplatyKolejnyTermin what
    // falls due by the next term.
    TKwota Wartosc = 0, KwotaPobrana = 0, Oplaty = 0, OplatyKolejnyTermin = 0, Rabat = 0;
    TKwota Niedoplata = 0;       // what an extension left unpaid, carried into the next period
    std::int32_t Przedmiot = -1; // an item event's partial-sale item (its index)
};

// An item of a partial sale. Its key is its index + 1; Zdarzenie is the Nr of
// the sale or forfeit event that holds it out of stock (-1 none).
struct TPrzedmiotGen {
    std::int32_t Umowa = 0;
    std::int32_t Zdarzenie = -1;
    std::uint8_t Rodzaj = 0;
    // Stored status code from StatusPrzedmiotuDoBazy; ZapiszCzesciowe maps code c to its flag
    // column at c - 1.
    std::uint8_t Status = 0;
    std::string Przedmiot, Paragon, StatusOpis;
    std::string OpisZdarzenia; // the item as its events describe it: four lines of 35 characters
    // KwotaSprzedazy -1 means no price was set; Masa is in the same two-decimal units as the
    // contract's.
    TKwota Masa = -1, KwotaNabycia = 0, KwotaSprzedazy = -1;
    // The assay drawn from kProbyZlota; -1 when none.
    std::int32_t Proba = -1;
    // DataSprzedazy -1 and Sekunda 0 while no event holds the item and no sale date is marked.
    std::int32_t DataSprzedazy = -1, Sekunda = 0;
};

// A contract sold in parts: the day its items closed it (its closing period
// begins) and the day a return reopened it (the period ends), -1 for none.
struct TCzesciowaGen {
    std::int32_t Umowa = 0;
    // Day numbers, -1 for none; only a contract with Zamknieta >= 0 gets a closing-period row.
    std::int32_t Zamknieta = -1, Otwarta = -1;
    // Set when any item's sale was taken back; adds the ZwrotyCzesciowa flag.
    bool Zwroty = false;
};

// Totals of one cash-book day.
struct TDzienBilansu {
    // Per-kind totals as they are stored in the Bilans row; Ruch combines them into the till's net
    // change.
    TKwota KwotaUmow = 0, KwotaOdebranych = 0, Oplaty = 0, Sprzedaz = 0, Zwroty = 0, KP = 0, KW = 0,
           Karta = 0;
    // The buy-and-sell program's purchases and its sales less their returns.
    TKwota KupnoObce = 0, SprzedazObca = 0;
    // Counts written beside the matching amounts.
    int IloscUmow = 0, IloscOdebranych = 0, IloscSprzedazy = 0, IloscZwrotow = 0;
    // Card payments count in their kind columns but never reach the till.
    TKwota Ruch() const {
        // Example: a payout of 100 and a 110 card redemption of another contract give 110 - 100 -
        // 110 = -100, since the card money counts in KwotaOdebranych and Oplaty but is taken off
        // again.
        return KwotaOdebranych + Oplaty + Sprzedaz + KP + SprzedazObca - KwotaUmow - Zwroty - KW - KupnoObce -
               Karta;
    }
};

// Indexed by TZdarzenieGen::Komentarz: the morning top-up uses 0, evening income draws 1 or 2, the
// deleted cashier's income slips draw 0 to 2.
constexpr std::array<std::string_view, 5> kKomentarzeKP = {"Zasilenie kasy z banku.", "Wpłata własna.",
                                                           "Nadwyżka kasowa.", "", ""};
// The bank payment uses 0, evening costs draw 1 to 3, the deleted cashier's cost slips draw 0 to
// 3.
constexpr std::array<std::string_view, 4> kKomentarzeKW = {
    "Odprowadzenie gotówki do banku.", "Zakup materiałów biurowych.", "Opłata za sprzątanie.",
    "Drobne naprawy w lokalu."};
// The text of every System slip, which also gets no number and no cashier.
constexpr std::string_view kKomentarzSystemu = "Zmiana kwoty umowy.";

// Stored event-kind code, the form compared against TZdarzenieGen::Rodzaj throughout.
int Kod(TRodzajZdarzenia r) {
    return RodzajZdarzeniaDoBazy(r);
}

// DzienTygodnia code 6; the generator keeps grants, slips and most events off such days.
bool Niedziela(int dzien) {
    return DzienTygodnia(dzien) == 6;
}
// A Sunday becomes the Monday after; any other day is unchanged. The result can still pass
// TDane::Ostatni, so callers compare it with that.
int DzienRoboczy(int dzien) {
    return Niedziela(dzien) ? dzien + 1 : dzien;
}

// Days below the minimum count as seven and the fee never drops under kMinimalnaOplata; example:
// three days are charged as seven days at the daily rate.
TKwota Oplata(TKwota kwota, TKwota stawka, int dni) {
    dni = std::max(dni, kMinimalnaIloscDni);
    return std::max(ProcentKwoty(kwota, stawka * dni, 2), kMinimalnaOplata);
}

// Draws an eleven-digit PESEL-shaped number: two-digit year, month plus 20 from 2000 on, day up to
// 28 so every month is valid, three random digits, a sex digit and a check digit.
std::string Pesel(TLosowanie& los, bool mezczyzna) {
    const int rok = los.Z(1940, 2004);
    const int miesiac = los.Z(1, 12) + (rok >= 2000 ? 20 : 0);
    const int dzien = los.Z(1, 28);
    std::string s = std::to_string(100 + rok % 100).substr(1) + std::to_string(100 + miesiac).substr(1) +
                    std::to_string(100 + dzien).substr(1) + los.Cyfry(3);
    // Liczba(5) doubled, plus one for men: an even digit for women and an odd one for men.
    int plec = static_cast<int>(los.Liczba(5)) * 2 + (mezczyzna ? 1 : 0);
    s += static_cast<char>('0' + plec);
    // Check-digit weights, applied to the first ten digits.
    constexpr int wagi[10] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i) {
        suma += (s[static_cast<std::size_t>(i)] - '0') * wagi[i];
    }
    // Example: a weighted sum of 123 gives (10 - 3) % 10 = 7; a sum ending in 0 gives 0, not 10.
    s += static_cast<char>('0' + (10 - suma % 10) % 10);
    return s;
}

// Draws a name for an authorised person, turning a -ki surname into -ka for a woman; the first
// name is returned through imie.
std::string ImieNazwisko(TLosowanie& los, std::string& imie) {
    const bool mezczyzna = los.Szansa(550);
    std::string nazwisko(los.Wybierz(slowniki::kNazwiska));
    // size() > 2 leaves a bare "ki" unchanged.
    if (!mezczyzna && nazwisko.size() > 2 && nazwisko.ends_with("ki")) {
        nazwisko.back() = 'a';
    }
    imie = mezczyzna ? los.Wybierz(slowniki::kImionaMeskie) : los.Wybierz(slowniki::kImionaZenskie);
    return nazwisko;
}

// Draws one client from the shared stream in a fixed order; adding, removing or moving a draw
// shifts every later value and so the whole database for a given seed.
TKlientGen NowyKlient(TLosowanie& los) {
    TKlientGen k;
    const bool mezczyzna = los.Szansa(550);
    k.Nazwisko = los.Wybierz(slowniki::kNazwiska);
    if (!mezczyzna && k.Nazwisko.ends_with("ki")) {
        k.Nazwisko.back() = 'a';
    }
    k.Imie = mezczyzna ? los.Wybierz(slowniki::kImionaMeskie) : los.Wybierz(slowniki::kImionaZenskie);
    k.Ulica = "ul. " + std::string(los.Wybierz(slowniki::kUlice)) + " " + std::to_string(los.Z(1, 180));
    if (los.Szansa(600)) {
        k.Ulica += "/" + std::to_string(los.Z(1, 60));
    }
    // Most clients live in the branch's own city.
    const auto& miasto = los.Szansa(650) ? slowniki::kMiasta[0] : los.Wybierz(slowniki::kMiasta);
    // Postal code: the city's Kod zero-padded to two digits by the 100 + trick, a dash and three
    // random digits.
    k.Miasto =
        std::to_string(100 + miasto.Kod).substr(1) + "-" + los.Cyfry(3) + " " + std::string(miasto.Nazwa);
    // Three capital letters, then six digits.
    for (int i = 0; i < 3; ++i) {
        k.NrDowodu += static_cast<char>('A' + los.Liczba(26));
    }
    k.NrDowodu += los.Cyfry(6);
    k.PESEL = Pesel(los, mezczyzna);
    // Only clients drawn with Szansa(80) get a NIP; the others store NULL in the text columns.
    if (los.Szansa(80)) {
        k.NIP = los.Cyfry(3) + "-" + los.Cyfry(3) + "-" + los.Cyfry(2) + "-" + los.Cyfry(2);
    }
    if (los.Szansa(700)) {
        // A leading digit from 5 to 8, then groups of three.
        k.Telefon = std::to_string(los.Z(5, 8)) + los.Cyfry(2) + " " + los.Cyfry(3) + " " + los.Cyfry(3);
    }
    if (los.Szansa(20)) {
        std::string imie;
        std::string nazwisko = ImieNazwisko(los, imie);
        k.Upowazniony = imie + " " + nazwisko;
    }
    if (los.Szansa(10)) {
        k.KomentarzOpis = los.Wybierz(slowniki::kKomentarze);
    }
    // Such a client's rate wins over the year-based rate in both contract draws.
    if (los.Szansa(50)) {
        k.Stawka = kStawkaKlienta;
    }
    k.NieZawieracUmow = los.Szansa(3);
    return k;
}

// The pledge: kind, mass, amount and the description lines.
void NowyPrzedmiot(TLosowanie& los, TUmowaGen& u, int rokOdPoczatku) {
    // One draw from 0 to 999 picks the kind by cumulative thresholds: under 550 gold, 550 to 599
    // silver, and so on up to 970 and over for other items.
    const int los1000 = static_cast<int>(los.Liczba(1000));
    TRodzajPrzedmiotu rodzaj = los1000 < 550   ? TRodzajPrzedmiotu::Zloto
                               : los1000 < 600 ? TRodzajPrzedmiotu::Srebro
                               : los1000 < 610 ? TRodzajPrzedmiotu::InnyMetal
                               : los1000 < 760 ? TRodzajPrzedmiotu::Telefon
                               : los1000 < 840 ? TRodzajPrzedmiotu::Laptop
                               : los1000 < 900 ? TRodzajPrzedmiotu::RTV
                               : los1000 < 930 ? TRodzajPrzedmiotu::AGD
                               : los1000 < 970 ? TRodzajPrzedmiotu::Narzedzia
                                               : TRodzajPrzedmiotu::Inne;
    u.Rodzaj = static_cast<std::uint8_t>(RodzajPrzedmiotuDoBazy(rodzaj));
    std::string nazwa;
    std::string druga;
    TKwota zlotychZaGram = 0;
    switch (rodzaj) {
    case TRodzajPrzedmiotu::Zloto:
        nazwa = los.Wybierz(slowniki::kPrzedmiotyZlote);
        druga = "pr. " + std::to_string(los.Wybierz(slowniki::kProbyZlota));
        // Gold's price per gram rises by 15 a year from 80, plus up to 20; silver and other metals
        // have a fixed price.
        zlotychZaGram = 80 + 15 * rokOdPoczatku + los.Z(0, 20);
        break;
    case TRodzajPrzedmiotu::Srebro:
        nazwa = los.Wybierz(slowniki::kPrzedmiotySrebrne);
        druga = "pr. 925";
        zlotychZaGram = 2;
        break;
    case TRodzajPrzedmiotu::InnyMetal:
        nazwa = los.Wybierz(slowniki::kPrzedmiotyInnyMetal);
        zlotychZaGram = 5;
        break;
    case TRodzajPrzedmiotu::Telefon:
        nazwa = los.Wybierz(slowniki::kTelefony);
        druga = "IMEI " + los.Cyfry(15);
        break;
    case TRodzajPrzedmiotu::Laptop:
        nazwa = los.Wybierz(slowniki::kLaptopy);
        druga = "nr ser. " + los.Cyfry(10);
        break;
    case TRodzajPrzedmiotu::RTV:
        nazwa = los.Wybierz(slowniki::kRTV);
        break;
    case TRodzajPrzedmiotu::AGD:
        nazwa = los.Wybierz(slowniki::kAGD);
        break;
    case TRodzajPrzedmiotu::Narzedzia:
        nazwa = los.Wybierz(slowniki::kNarzedzia);
        break;
    default:
        nazwa = los.Wybierz(slowniki::kInne);
        break;
    }
    // Metals are priced by mass; all other kinds by a flat draw in whole units.
    if (zlotychZaGram > 0) {
        // Grams with two decimals.
        u.Masa = static_cast<TKwota>(los.Z(50, 6000)) * kGrosz;
        // Payout is the mass times the gram price, as ProcentKwoty of the mass at zlotychZaGram *
        // 100 percent, and at least 20 units.
        const TKwota kwota = ProcentKwoty(u.Masa, zlotychZaGram * 100 * kJednostkaKwoty, 0);
        u.Kwota = std::max(kwota, 20 * kJednostkaKwoty);
        druga += (druga.empty() ? "" : ", ") + std::string("masa ") + FormatujMase(u.Masa);
    } else {
        // Upper bound in whole units: laptops 3000, phones 1500, the rest 800, each from a floor
        // of 50.
        const int gorna = rodzaj == TRodzajPrzedmiotu::Laptop    ? 3000
                          : rodzaj == TRodzajPrzedmiotu::Telefon ? 1500
                                                                 : 800;
        u.Kwota = static_cast<TKwota>(los.Z(50, gorna)) * kJednostkaKwoty;
    }
    // The receipt keeps the bare name; the description adds the second line when there is one and
    // always a condition line, CRLF-separated.
    u.Paragon = nazwa;
    u.Opis = nazwa;
    if (!druga.empty()) {
        u.Opis += "\r\n" + druga;
    }
    u.Opis += "\r\n" + std::string(los.Wybierz(slowniki::kStany));
}

// All generated data, kept in memory until written; each vector index is the row id minus one.
struct TDane {
    // Day numbers bounding the generated period; the history functions stop drawing once a day
    // would pass Ostatni.
    int Pierwszy = 0;
    int Ostatni = 0;
    // A database of a thousand contracts or more gets what only the large
    // ones hold (see TUmowySzczegolne and TZapisDni::Dodatki).
    bool Dodatki = false;
    std::vector<TKlientGen> Klienci;
    std::vector<TUmowaGen> Umowy;
    std::vector<TZdarzenieGen> Zdarzenia;
    std::vector<TPrzedmiotGen> Przedmioty;
    std::vector<TCzesciowaGen> Czesciowe;
};

// One contract's whole history up to the last day.
void HistoriaUmowy(TLosowanie& los, TDane& d, std::int32_t indeks) {
    // A reference into d.Umowy; the history only appends to d.Zdarzenia, so it stays valid
    // throughout.
    TUmowaGen& u = d.Umowy[static_cast<std::size_t>(indeks)];
    // Appends an event and returns a reference valid only until the next append, since push_back
    // may reallocate; each caller fills its event before adding another.
    const auto zdarzenie = [&](TRodzajZdarzenia r, int dzien) -> TZdarzenieGen& {
        TZdarzenieGen z;
        z.Umowa = indeks;
        z.Nr = static_cast<std::int32_t>(d.Zdarzenia.size());
        z.Data = dzien;
        // An event on the grant day takes the grant's time so it sorts with the contract; later
        // ones fall in the nine hours from 9:00.
        z.Sekunda = dzien == u.Data ? u.Sekunda : 9 * 3600 + static_cast<int>(los.Liczba(9 * 3600));
        z.Rodzaj = static_cast<std::uint8_t>(Kod(r));
        z.Kasjer = static_cast<std::uint8_t>(los.Liczba(static_cast<std::uint32_t>(kNazwyKasjerow.size())));
        z.Wartosc = u.Kwota;
        d.Zdarzenia.push_back(z);
        return d.Zdarzenia.back();
    };
    // The contract's period, reused for every extension's new term.
    const int okres = u.DataZwrotu - u.Data;
    {
        auto& z = zdarzenie(TRodzajZdarzenia::NowaUmowa, u.Data);
        // The payout leaves the till, hence KW; OplatyKolejnyTermin is the fee due by the first
        // term.
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KW));
        z.KwotaPobrana = u.Kwota;
        z.OplatyKolejnyTermin = Oplata(u.Kwota, u.Stawka, u.DataZwrotu - u.Data);
    }
    // termin is the current due day, rozliczony the day fees were last settled, ostatni the latest
    // event's day, which keeps each new event after the previous one.
    int termin = u.DataZwrotu;
    int rozliczony = u.Data;
    int ostatni = u.Data;
    // Returns a tenth of the fees, rounded by ZaokraglijKwote, when Szansa(50) hits, and marks the
    // contract with Uwaga; otherwise zero.
    const auto rabat = [&](TKwota oplaty) {
        if (!los.Szansa(50)) {
            return TKwota{0};
        }
        u.Uwaga = true;
        return ZaokraglijKwote(oplaty / 10, 2);
    };

    // Extensions (each settles the fees so far) and now and then a deferral.
    int przedluzen = 0;
    // No extensions unless Szansa(700) hits; then one more each time Szansa(655) hits, up to 40,
    // so long histories grow rarer geometrically.
    if (los.Szansa(700)) {
        przedluzen = 1;
        while (przedluzen < 40 && los.Szansa(655)) {
            ++przedluzen;
        }
    }
    for (int i = 0; i < przedluzen; ++i) {
        // Within three days of the term but strictly after the previous event and off Sunday; the
        // first day past Ostatni ends the history with the contract open.
        const int dzien = DzienRoboczy(std::max(termin + los.Z(-3, 3), ostatni + 1));
        if (dzien > d.Ostatni) {
            return;
        }
        // A deferral moves the term seven days and settles nothing, so rozliczony stays and the
        // next fee covers the whole span.
        if (los.Szansa(70)) {
            auto& z = zdarzenie(TRodzajZdarzenia::Odroczenie, dzien);
            z.DataPoprzedniegoTerminu = termin;
            z.DataOdroczenia = termin + 7;
            termin += 7;
            // What the deferral leaves due: the whole period's fee up to the new term.
            z.OplatyKolejnyTermin = Oplata(u.Kwota, u.Stawka, termin - rozliczony);
        } else {
            // An extension settles fees since rozliczony. Example: granted on day 0 for 30 days
            // and extended on day 28, it charges 28 days and the new term is day 58.
            const TKwota oplaty = Oplata(u.Kwota, u.Stawka, dzien - rozliczony);
            const TKwota upust = rabat(oplaty);
            auto& z = zdarzenie(TRodzajZdarzenia::Przedluzenie, dzien);
            z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
            z.Oplaty = oplaty;
            z.Rabat = upust;
            z.KwotaPobrana = oplaty - upust;
            z.DataPoprzedniegoTerminu = termin;
            termin = dzien + okres;
            z.DataOdroczenia = termin;
            z.OplatyKolejnyTermin = Oplata(u.Kwota, u.Stawka, okres);
            rozliczony = dzien;
        }
        // The contract's stored term follows every extension and deferral.
        u.DataOdroczenia = termin;
        ostatni = dzien;
    }

    // Marks the contract closed on dzien; a return in the sale loop reopens it.
    const auto zamknij = [&](int dzien) {
        u.Otwarta = false;
        u.DataZamkniecia = dzien;
    };
    // Redemption when Szansa(800) hits: mostly on a day from the one after the last event up to
    // the term, otherwise 1 to 10 days late.
    if (los.Szansa(800)) {
        const int dzien = DzienRoboczy(
            los.Szansa(900)
                ? ostatni + 1 +
                      static_cast<int>(los.Liczba(static_cast<std::uint32_t>(std::max(termin - ostatni, 1))))
                : termin + los.Z(1, 10));
        if (dzien > d.Ostatni) {
            return;
        }
        const TKwota oplaty = Oplata(u.Kwota, u.Stawka, dzien - rozliczony);
        const TKwota upust = rabat(oplaty);
        auto& z = zdarzenie(TRodzajZdarzenia::Odbior, dzien);
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
        z.Oplaty = oplaty;
        z.Rabat = upust;
        // The client repays the payout plus fees less the discount; Wartosc keeps the payout,
        // which ZapiszZdarzenie separates from the fees.
        z.KwotaPobrana = u.Kwota + oplaty - upust;
        u.Odbior = true;
        zamknij(dzien);
        return;
    }
    // Not redeemed: a buy-back item is sold, a stored one (and now and then a
    // buy-back one) confiscated.
    int dzien = DzienRoboczy(termin + los.Z(3, 45));
    if (dzien > d.Ostatni) {
        return;
    }
    // Every stored-item contract is confiscated; a buy-back one only when Szansa(100) hits.
    if (u.Typ == TypUmowyDoBazy(TTypUmowy::Przechowanie) || los.Szansa(100)) {
        zdarzenie(TRodzajZdarzenia::Konfiskata, dzien);
        u.Konfiskata = true;
        zamknij(dzien);
        return;
    }
    // At most two sales: the first may be returned and the item resold 7 to 30 days later; the
    // second is always final.
    for (int sprzedaz = 0; sprzedaz < 2; ++sprzedaz) {
        // Price is 110 to 150 percent of the payout.
        const TKwota cena = ProcentKwoty(u.Kwota, static_cast<TKwota>(los.Z(110, 150)) * kJednostkaKwoty, 0);
        auto& z = zdarzenie(TRodzajZdarzenia::SprzedazVATMarza, dzien);
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
        z.KwotaPobrana = cena;
        // Kept by value because the return appended next may reallocate and leave z dangling.
        const std::int32_t nrSprzedazy = z.Nr;
        u.Sprzedaz = true;
        zamknij(dzien);
        // A few sales come back, and the item is then sold again.
        if (sprzedaz > 0 || !los.Szansa(30)) {
            return;
        }
        const int zwrot = DzienRoboczy(dzien + los.Z(1, 14));
        if (zwrot > d.Ostatni) {
            return;
        }
        // The return pays back the sale price and keeps the sale's Nr, which later finds the
        // sale's id and ends its stock-out period.
        auto& r = zdarzenie(TRodzajZdarzenia::Zwrot, zwrot);
        r.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KW));
        r.KwotaPobrana = cena;
        r.DataSprzedazy = dzien;
        r.Sprzedaz = nrSprzedazy;
        u.Zwroty = true;
        // Reopened: the flags show a returned, not sold, contract until the resale sets Sprzedaz
        // again.
        u.Sprzedaz = false;
        u.Otwarta = true;
        u.DataZamkniecia = kBrakDaty;
        dzien = DzienRoboczy(zwrot + los.Z(7, 30));
        if (dzien > d.Ostatni) {
            return;
        }
    }
}

// Contracts the event windows' benchmarks need and the common draw makes
// seldom or never: per thousand contracts, two with fifty events (one whose
// last period runs today, one whose last event lies in the December before
// the last year), a stored-item contract past its term, and a redemption
// paid by card; their extensions now and then leave an underpayment or are
// paid by card. A database of fewer than a thousand contracts gets none, so
// the small databases of the window tests stay as they were. They draw from
// a stream of their own (the rest of the database is drawn as before) and
// take the numbers after the last ones of their year.
constexpr int kUmowNaGrupe = 1'000;
// With the new-contract event this gives fifty events.
constexpr int kPrzedluzenDlugiejUmowy = 49;

// Appends the rare contracts described above to already drawn data, numbering each after its
// year's highest number.
class TUmowySzczegolne {
public:
    // Each stream is the seed XORed with its own fixed constant, so both differ from the main
    // stream and from each other; numery_ starts at each year's highest contract number.
    TUmowySzczegolne(TDane& d, const TRozmiarGeneratora& rozmiar, std::uint64_t ziarno)
        : d_(d), rozmiar_(rozmiar), los_(ziarno ^ 0x7a646172656e6961ULL),
          czesciowe_(ziarno ^ 0x637a657363696f77ULL) {
        for (const TUmowaGen& u : d.Umowy) {
            numery_[u.Rok] = std::max(numery_[u.Rok], u.Numer);
        }
    }

    // One group per thousand contracts, so 2'500 contracts give two groups and 900 give none.
    void Generuj() {
        // First day of the last day's year; the second long contract ends in the fortnight before
        // it.
        const int pierwszyDzienRoku = NumerDnia(DataZNumeruDnia(d_.Ostatni).Rok, 1, 1);
        for (int g = 0; g < rozmiar_.Umowy / kUmowNaGrupe; ++g) {
            Dluga(d_.Ostatni);
            Dluga(pierwszyDzienRoku);
            PrzechowaniePoTerminie();
            OdbiorKarta();
        }
        // The partial sales and the forgotten pledges come after, from a
        // stream of their own, so the contracts above stay as they were.
        for (int g = 0; g < rozmiar_.Umowy / kUmowNaGrupe; ++g) {
            // The open sale gets thirty items so every status appears once and the rest are sales.
            Czesciowa(kPrzedmiotowDuzejSprzedazy, TWariant::Otwarta);
            Czesciowa(czesciowe_.Z(2, 6), TWariant::Zamknieta);
            Czesciowa(czesciowe_.Z(2, 6), TWariant::Ponownie);
            Zapomniana();
        }
    }

private:
    // A contract granted on dzien with its new-contract event.
    std::int32_t Nowa(TTypUmowy typ, int dzien, int okres) {
        TUmowaGen u;
        u.Data = dzien;
        u.Typ = static_cast<std::uint8_t>(TypUmowyDoBazy(typ));
        // Any client of the register, without the bias to regular clients of GenerujDane.
        u.Klient = static_cast<std::int32_t>(los_.Liczba(static_cast<std::uint32_t>(d_.Klienci.size())));
        u.Kasjer = static_cast<std::uint8_t>(los_.Liczba(static_cast<std::uint32_t>(kNazwyKasjerow.size())));
        u.Sekunda = 9 * 3600 + static_cast<int>(los_.Liczba(9 * 3600));
        // Grants before the first day count as year zero.
        const int latOdPoczatku = std::max(dzien - d_.Pierwszy, 0) / 365;
        NowyPrzedmiot(los_, u, latOdPoczatku);
        const TKwota stawkaKlienta = d_.Klienci[static_cast<std::size_t>(u.Klient)].Stawka;
        // A client's own rate wins; otherwise the early rate applies in the first half of
        // rozmiar.Lata.
        u.Stawka = stawkaKlienta > 0                   ? stawkaKlienta
                   : latOdPoczatku < rozmiar_.Lata / 2 ? kStawkaPoczatkowa
                                                       : kStawkaPozniejsza;
        u.DataZwrotu = dzien + okres;
        // Index taken before push_back; the contract stays unnumbered until the caller runs
        // Numeruj after any date shift.
        const auto indeks = static_cast<std::int32_t>(d_.Umowy.size());
        d_.Umowy.push_back(std::move(u));
        TZdarzenieGen& z = Zdarzenie(indeks, TRodzajZdarzenia::NowaUmowa, dzien);
        // Read back from the vector, since u was moved from.
        const TUmowaGen& v = d_.Umowy.back();
        z.Sekunda = v.Sekunda;
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KW));
        z.KwotaPobrana = v.Kwota;
        z.OplatyKolejnyTermin = Oplata(v.Kwota, v.Stawka, okres);
        return indeks;
    }

    // Appends and returns a reference valid until the next append; the time is always drawn, so
    // Nowa overwrites it with the grant's.
    TZdarzenieGen& Zdarzenie(std::int32_t umowa, TRodzajZdarzenia r, int dzien) {
        TZdarzenieGen z;
        z.Umowa = umowa;
        z.Nr = static_cast<std::int32_t>(d_.Zdarzenia.size());
        z.Data = dzien;
        z.Sekunda = 9 * 3600 + static_cast<int>(los_.Liczba(9 * 3600));
        z.Rodzaj = static_cast<std::uint8_t>(Kod(r));
        z.Kasjer = static_cast<std::uint8_t>(los_.Liczba(static_cast<std::uint32_t>(kNazwyKasjerow.size())));
        z.Wartosc = d_.Umowy[static_cast<std::size_t>(umowa)].Kwota;
        d_.Zdarzenia.push_back(z);
        return d_.Zdarzenia.back();
    }

    // Extensions (and with odroczenia now and then a deferral) on or a few
    // days before each term; the last one is always an extension.
    struct TStan {
        // Callers start Rozliczony and Ostatni on the grant day and Termin one period later.
        int Termin = 0, Rozliczony = 0, Ostatni = 0;
        TKwota Przeniesiona = 0; // the underpayment the latest extension left
    };
    // Adds ile extensions or deferrals; odroczenia, karta and niedoplata are the Szansa arguments
    // for a deferral, a card payment and an underpayment.
    void Przedluzenia(std::int32_t indeks, int ile, int odroczenia, int karta, int niedoplata, TStan& s) {
        const int okres = d_.Umowy[static_cast<std::size_t>(indeks)].DataZwrotu -
                          d_.Umowy[static_cast<std::size_t>(indeks)].Data;
        for (int i = 0; i < ile; ++i) {
            // On the term or up to three days before it, but always after the previous event.
            const int dzien = DzienRoboczy(std::max(s.Termin - los_.Z(0, 3), s.Ostatni + 1));
            TUmowaGen& u = d_.Umowy[static_cast<std::size_t>(indeks)];
            // i + 1 < ile keeps the last step an extension.
            if (i + 1 < ile && los_.Szansa(odroczenia)) {
                TZdarzenieGen& z = Zdarzenie(indeks, TRodzajZdarzenia::Odroczenie, dzien);
                z.DataPoprzedniegoTerminu = s.Termin;
                s.Termin += 7;
                z.DataOdroczenia = s.Termin;
                // A deferral leaves due the fees from the last settlement to the new term plus
                // what the previous extension left unpaid.
                z.OplatyKolejnyTermin = Oplata(u.Kwota, u.Stawka, s.Termin - s.Rozliczony) + s.Przeniesiona;
            } else {
                // F, the full amount due: fees since the last settlement plus the carried
                // underpayment.
                const TKwota F = Oplata(u.Kwota, u.Stawka, dzien - s.Rozliczony) + s.Przeniesiona;
                // Example: F of 100 and a 30 percent draw leave N 30, the client pays 70, and the
                // next OplatyKolejnyTermin is a period's fee plus 30.
                const TKwota N =
                    los_.Szansa(niedoplata)
                        ? ZaokraglijKwote(ProcentKwoty(F, los_.Z(10, 50) * kJednostkaKwoty, 2), 2)
                        : 0;
                TZdarzenieGen& z = Zdarzenie(indeks, TRodzajZdarzenia::Przedluzenie, dzien);
                z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
                // A card extension counts in the day's card total and never reaches the till.
                z.Karta = los_.Szansa(karta);
                z.Oplaty = F - N;
                z.KwotaPobrana = F - N;
                z.Niedoplata = N;
                z.DataPoprzedniegoTerminu = s.Termin;
                s.Termin = dzien + okres;
                z.DataOdroczenia = s.Termin;
                z.OplatyKolejnyTermin = Oplata(u.Kwota, u.Stawka, okres) + N;
                s.Rozliczony = dzien;
                s.Przeniesiona = N;
            }
            u.DataOdroczenia = s.Termin;
            s.Ostatni = dzien;
        }
    }

    // Moves the contract and its events by whole weeks (Sundays stay
    // Sundays), then numbers it in its year.
    void Przesun(std::int32_t indeks, std::size_t odZdarzenia, int dni) {
        TUmowaGen& u = d_.Umowy[static_cast<std::size_t>(indeks)];
        u.Data += dni;
        u.DataZwrotu += dni;
        if (u.DataOdroczenia != kBrakDaty) {
            u.DataOdroczenia += dni;
        }
        // Only events from odZdarzenia on belong to this contract, since nothing else was appended
        // meanwhile.
        for (std::size_t i = odZdarzenia; i < d_.Zdarzenia.size(); ++i) {
            TZdarzenieGen& z = d_.Zdarzenia[i];
            z.Data += dni;
            z.DataOdroczenia += z.DataOdroczenia != 0 ? dni : 0;
            z.DataPoprzedniegoTerminu += z.DataPoprzedniegoTerminu != 0 ? dni : 0;
        }
    }
    // Takes the next number of the contract's year; it must run after the last date shift so the
    // year is right.
    void Numeruj(TUmowaGen& u) {
        u.Rok = DataZNumeruDnia(u.Data).Rok;
        u.Numer = ++numery_[u.Rok];
    }

    // Fifty events, the last one within the fortnight before koniec and its
    // term after it.
    void Dluga(int koniec) {
        // The period is a sixtieth of the span before koniec, clamped to 7 to 30 days; example:
        // 1'000 days give 16.
        const int okres = std::clamp((koniec - d_.Pierwszy) / 60, 7, 30);
        // Starts 51 periods before koniec so the 49 extensions, each at most a period apart, fit;
        // a start on or before the first day skips the contract.
        const int poczatek = DzienRoboczy(koniec - (kPrzedluzenDlugiejUmowy + 2) * okres);
        if (poczatek <= d_.Pierwszy) {
            return;
        }
        const std::size_t odZdarzenia = d_.Zdarzenia.size();
        const std::int32_t indeks = Nowa(TTypUmowy::KupnoOdkup, poczatek, okres);
        TStan s{poczatek + okres, poczatek, poczatek, 0};
        Przedluzenia(indeks, kPrzedluzenDlugiejUmowy, 80, 200, 200, s);
        // Whole weeks from the last event to one to seven days before koniec; shifting by weeks
        // keeps every event off Sunday.
        const int tygodnie = (koniec - los_.Z(1, 7) - s.Ostatni) / 7;
        Przesun(indeks, odZdarzenia, tygodnie * 7);
        Numeruj(d_.Umowy[static_cast<std::size_t>(indeks)]);
    }

    // Open, with up to two extensions, its term a week to six before today.
    void PrzechowaniePoTerminie() {
        constexpr int okres = 30;
        // Zero to two extensions, with 0 passed as the deferral chance.
        const int ile = los_.Z(0, 2);
        // The final term lands roughly 7 to 40 days before the last day, a little earlier when
        // extensions came before their terms.
        const int poczatek = DzienRoboczy(d_.Ostatni - okres * (ile + 1) - los_.Z(7, 40));
        const std::int32_t indeks = Nowa(TTypUmowy::Przechowanie, poczatek, okres);
        TStan s{poczatek + okres, poczatek, poczatek, 0};
        Przedluzenia(indeks, ile, 0, 300, 300, s);
        Numeruj(d_.Umowy[static_cast<std::size_t>(indeks)]);
    }

    // Redeemed and paid by card within its term, after an extension.
    void OdbiorKarta() {
        constexpr int okres = 30;
        // Granted 70 to 300 days before the last day, extended once, then redeemed within the new
        // term unless that day passes the last day.
        const int poczatek = DzienRoboczy(d_.Ostatni - los_.Z(70, 300));
        const std::int32_t indeks = Nowa(TTypUmowy::KupnoOdkup, poczatek, okres);
        TStan s{poczatek + okres, poczatek, poczatek, 0};
        Przedluzenia(indeks, 1, 0, 500, 300, s);
        TUmowaGen& u = d_.Umowy[static_cast<std::size_t>(indeks)];
        Numeruj(u);
        // Drawn from the day after the extension up to the term.
        const int dzien = DzienRoboczy(
            s.Ostatni + 1 + static_cast<int>(los_.Liczba(static_cast<std::uint32_t>(s.Termin - s.Ostatni))));
        if (dzien > d_.Ostatni) {
            return;
        }
        // Fees since the extension plus any underpayment it carried, all paid by card together
        // with the payout.
        const TKwota F = Oplata(u.Kwota, u.Stawka, dzien - s.Rozliczony) + s.Przeniesiona;
        TZdarzenieGen& z = Zdarzenie(indeks, TRodzajZdarzenia::Odbior, dzien);
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
        z.Karta = true;
        z.Oplaty = F;
        z.KwotaPobrana = u.Kwota + F;
        u.Odbior = true;
        u.Otwarta = false;
        u.DataZamkniecia = dzien;
    }

    // A buy-back contract granted thirteen to fifteen months ago and never
    // seen again: open, long past its term.
    void Zapomniana() {
        // Borrows the partial-sale stream for Nowa's draws and hands it back, so los_ continues as
        // though this never ran.
        TLosowanie zapas = los_;
        los_ = czesciowe_;
        // Granted a year plus 30 to 90 days before the last day; no event follows its grant.
        const int poczatek = DzienRoboczy(d_.Ostatni - 365 - los_.Z(30, 90));
        const std::int32_t indeks = Nowa(TTypUmowy::KupnoOdkup, poczatek, 30);
        Numeruj(d_.Umowy[static_cast<std::size_t>(indeks)]);
        czesciowe_ = los_;
        los_ = zapas;
    }

    // How a partial sale ends: open with items in every status (one of them
    // back in the safe after a sale taken back), closed by its items, or
    // closed by them and reopened by a return.
    enum class TWariant { Otwarta, Zamknieta, Ponownie };

    void Czesciowa(int ilosc, TWariant wariant) {
        // The contract's own draws (as Nowa makes them) come from this stream too.
        TLosowanie zapas = los_;
        // Same swap as Zapomniana: the contract, its items and its events all draw from
        // czesciowe_.
        los_ = czesciowe_;
        CzesciowaZLosowania(ilosc, wariant);
        czesciowe_ = los_;
        los_ = zapas;
    }

    void CzesciowaZLosowania(int ilosc, TWariant wariant) {
        using S = TStatusPrzedmiotu;
        constexpr int okres = 30;
        // Granted 200 to 600 days before the last day; skipped when that is not after the first
        // day.
        const int poczatek = DzienRoboczy(d_.Ostatni - los_.Z(200, 600));
        if (poczatek <= d_.Pierwszy) {
            return;
        }
        const std::int32_t indeks = Nowa(TTypUmowy::KupnoOdkup, poczatek, okres);
        // Nowa's new-contract event; its amounts are rewritten once the items are summed.
        const std::size_t nrNowej = d_.Zdarzenia.size() - 1;
        const int rokOdPoczatku = (poczatek - d_.Pierwszy) / 365;
        TCzesciowaGen c;
        c.Umowa = indeks;
        // Gold pieces, each bought by its mass.
        const std::size_t pierwszy = d_.Przedmioty.size();
        TKwota kwota = 0;
        TKwota masa = 0;
        for (int i = 0; i < ilosc; ++i) {
            TPrzedmiotGen p;
            p.Umowa = indeks;
            p.Rodzaj = static_cast<std::uint8_t>(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto));
            p.Proba = los_.Wybierz(slowniki::kProbyZlota);
            const std::string nazwa(los_.Wybierz(slowniki::kPrzedmiotyZlote));
            p.Przedmiot = nazwa + " pr. " + std::to_string(p.Proba);
            p.Paragon = "Wyr. Jub. Używ.-" + nazwa;
            // The name line followed by three empty lines.
            p.OpisZdarzenia = p.Przedmiot + "\r\n\r\n\r\n";
            p.Masa = static_cast<TKwota>(los_.Z(100, 1500)) * kGrosz;
            // Gram price as in NowyPrzedmiot, by years since the first day.
            const TKwota zaGram = 80 + 15 * rokOdPoczatku + los_.Z(0, 20);
            p.KwotaNabycia =
                std::max(ProcentKwoty(p.Masa, zaGram * 100 * kJednostkaKwoty, 0), 20 * kJednostkaKwoty);
            kwota += p.KwotaNabycia;
            masa += p.Masa;
            d_.Przedmioty.push_back(std::move(p));
        }
        {
            // The contract's amount and mass are the items' sums; its receipt name is the general
            // gold one.
            TUmowaGen& u = d_.Umowy[static_cast<std::size_t>(indeks)];
            u.Rodzaj = static_cast<std::uint8_t>(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto));
            u.Kwota = kwota;
            u.Masa = masa;
            u.Opis = "Wyroby złote - " + std::to_string(ilosc) + " szt.\r\nmasa " + FormatujMase(masa);
            u.Paragon = "Wyr. Jub. Używ.-Złoto";
            TZdarzenieGen& z = d_.Zdarzenia[nrNowej];
            z.Wartosc = kwota;
            z.KwotaPobrana = kwota;
            z.OplatyKolejnyTermin = Oplata(kwota, u.Stawka, okres);
            Numeruj(u);
        }
        // Item events start 3 to 15 days after the term, and each nastepny call moves 0 to 3 days
        // on, so they stay in order.
        int dzien = DzienRoboczy(poczatek + okres + los_.Z(3, 15));
        // Advances dzien as a side effect and returns it.
        const auto nastepny = [&] { return dzien = DzienRoboczy(dzien + los_.Z(0, 3)); };
        // Index of the latest item sold, the one a Ponownie return takes back; -1 when none was
        // sold.
        std::int32_t ostatniaSprzedaz = -1;
        const auto sprzedaj = [&](std::size_t i, int dzienSprzedazy) {
            TPrzedmiotGen& p = d_.Przedmioty[i];
            // Paid in cash; now and then below the purchase amount: a loss.
            const int procent = los_.Szansa(100) ? los_.Z(80, 99) : los_.Z(110, 170);
            const TKwota cena = ProcentKwoty(p.KwotaNabycia, procent * kJednostkaKwoty, 0);
            TZdarzenieGen& z = Zdarzenie(indeks, TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, dzienSprzedazy);
            z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KP));
            z.Wartosc = p.KwotaNabycia;
            z.KwotaPobrana = cena;
            z.Przedmiot = static_cast<std::int32_t>(i);
            p.Status = static_cast<std::uint8_t>(StatusPrzedmiotuDoBazy(S::SprzedazVATMarza));
            p.KwotaSprzedazy = cena;
            p.Zdarzenie = z.Nr;
            p.DataSprzedazy = dzienSprzedazy;
            p.Sekunda = z.Sekunda;
            if (cena < p.KwotaNabycia) {
                d_.Umowy[static_cast<std::size_t>(indeks)].Uwaga = true;
            }
            ostatniaSprzedaz = static_cast<std::int32_t>(i);
        };
        // The sale of item i taken back on dzienZwrotu: the item is in the safe again.
        const auto zwroc = [&](std::size_t i, int dzienZwrotu) {
            TPrzedmiotGen& p = d_.Przedmioty[i];
            // Copied, not referenced, since Zdarzenie below appends and may move the vector.
            const TZdarzenieGen sprzedaz = d_.Zdarzenia[static_cast<std::size_t>(p.Zdarzenie)];
            TZdarzenieGen& r = Zdarzenie(indeks, TRodzajZdarzenia::ZwrotCzesciowa, dzienZwrotu);
            r.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(TKPKW::KW));
            r.Wartosc = sprzedaz.Wartosc;
            r.KwotaPobrana = sprzedaz.KwotaPobrana;
            r.DataSprzedazy = sprzedaz.Data;
            // Keeps the sale's Nr so ZapiszZdarzenie can link the return to the sale's id and end
            // its stock-out period.
            r.Sprzedaz = sprzedaz.Nr;
            r.Przedmiot = static_cast<std::int32_t>(i);
            p.Status = static_cast<std::uint8_t>(StatusPrzedmiotuDoBazy(S::Sejf));
            // Back in the safe: no holding event and no sale date.
            p.Zdarzenie = -1;
            p.DataSprzedazy = -1;
            p.Sekunda = 0;
            c.Zwroty = true;
        };
        for (std::size_t i = pierwszy; i < d_.Przedmioty.size(); ++i) {
            const int k = static_cast<int>(i - pierwszy);
            S status;
            if (wariant == TWariant::Otwarta) {
                // Every status once, then sales.
                status = k <= static_cast<int>(S::Strata) ? static_cast<S>(k) : S::SprzedazVATMarza;
            } else {
                // Closed variants: 0 to 6 a sale, 7 confiscation, 8 loss, 9 closed transfer, so
                // every item leaves stock and the contract can close.
                const int x = los_.Z(0, 9);
                status = x < 7    ? S::SprzedazVATMarza
                         : x == 7 ? S::Konfiskata
                         : x == 8 ? S::Strata
                                  : S::PrzewlaszczenieZamkniete;
            }
            TPrzedmiotGen& p = d_.Przedmioty[i];
            // The safe status is reached by a sale and its return; dzien jumps to the return's day
            // so later items follow it.
            if (wariant == TWariant::Otwarta && status == S::Sejf) {
                // Sold, then brought back.
                sprzedaj(i, nastepny());
                zwroc(i, DzienRoboczy(dzien + los_.Z(1, 5)));
                dzien = d_.Zdarzenia.back().Data;
                continue;
            }
            if (status == S::SprzedazVATMarza) {
                sprzedaj(i, nastepny());
                continue;
            }
            // Statuses whose code is at or above Konfiskata's get a forfeit event that holds the
            // item out of stock.
            if (StatusPrzedmiotuDoBazy(status) >= StatusPrzedmiotuDoBazy(S::Konfiskata)) {
                const TRodzajZdarzenia r = status == S::Konfiskata ? TRodzajZdarzenia::KonfiskataCzesciowa
                                           : status == S::Strata
                                               ? TRodzajZdarzenia::StrataCzesciowa
                                               : TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa;
                TZdarzenieGen& z = Zdarzenie(indeks, r, nastepny());
                z.Wartosc = p.KwotaNabycia;
                z.Przedmiot = static_cast<std::int32_t>(i);
                p.Status = static_cast<std::uint8_t>(StatusPrzedmiotuDoBazy(status));
                p.Zdarzenie = z.Nr;
                p.DataSprzedazy = z.Data;
                p.Sekunda = z.Sekunda;
                continue;
            }
            // Open statuses: a price and a receipt name are kept for most.
            p.Status = static_cast<std::uint8_t>(StatusPrzedmiotuDoBazy(status));
            if (los_.Szansa(700)) {
                p.KwotaSprzedazy = ProcentKwoty(p.KwotaNabycia, los_.Z(120, 180) * kJednostkaKwoty, 0);
            }
            // A marked-as-sold item has a date and time but no event, so its Zdarzenie stays -1.
            if (status == S::OznaczonyJakoSprzedany) {
                p.DataSprzedazy = nastepny();
                p.Sekunda = 9 * 3600 + static_cast<int>(los_.Liczba(9 * 3600));
            } else if (status == S::InnyOtwarty) {
                p.StatusOpis = "U rzeczoznawcy.";
            }
        }
        TUmowaGen& u = d_.Umowy[static_cast<std::size_t>(indeks)];
        // Only the open variant leaves items in stock; the others close on the last item event's
        // day.
        if (wariant != TWariant::Otwarta) {
            // Every item left: the contract closed on the last one's day.
            c.Zamknieta = dzien;
            u.Otwarta = false;
            u.DataZamkniecia = dzien;
        }
        // Reopens by taking back the last sale; with no sale among the drawn statuses the contract
        // stays closed.
        if (wariant == TWariant::Ponownie && ostatniaSprzedaz >= 0) {
            zwroc(static_cast<std::size_t>(ostatniaSprzedaz), DzienRoboczy(dzien + los_.Z(1, 10)));
            // The reopening day ends the closing period ZapiszCzesciowe writes.
            c.Otwarta = d_.Zdarzenia.back().Data;
            u.Otwarta = true;
            u.DataZamkniecia = kBrakDaty;
        }
        d_.Czesciowe.push_back(c);
    }

    static constexpr int kPrzedmiotowDuzejSprzedazy = 30;

    TDane& d_;
    const TRozmiarGeneratora& rozmiar_;
    TLosowanie los_;
    TLosowanie czesciowe_;
    // Highest number used so far in each year, so added contracts follow their year's last.
    std::map<int, std::int32_t> numery_;
};

// Over the years a few of the ordinary redemptions, extensions and sales are
// paid by card (from a stream of their own, so the rest stays as drawn).
void PlatnosciKarta(TDane& d, std::uint64_t ziarno) {
    // Its own stream, so the flags change no other draw.
    TLosowanie los(ziarno ^ 0x6b617274790a0a0aULL);
    const std::array kodyKarty = {Kod(TRodzajZdarzenia::Odbior), Kod(TRodzajZdarzenia::Przedluzenie),
                                  Kod(TRodzajZdarzenia::SprzedazVATMarza)};
    // Marks paid redemptions, extensions and whole sales when Szansa(60) hits, skipping ones
    // already by card; other kinds are never marked.
    for (TZdarzenieGen& z : d.Zdarzenia) {
        if (!z.Karta && z.KwotaPobrana > 0 && std::ranges::find(kodyKarty, z.Rodzaj) != kodyKarty.end() &&
            los.Szansa(60)) {
            z.Karta = true;
        }
    }
}

// Draws everything in a fixed order from one seeded stream, then the rare contracts and the
// large-database extras, and sorts events last; Pierwszy and Ostatni must be set first.
void GenerujDane(TDane& d, const TRozmiarGeneratora& rozmiar, std::uint64_t ziarno) {
    TLosowanie los(ziarno);
    d.Klienci.reserve(static_cast<std::size_t>(rozmiar.Klienci));
    for (int i = 0; i < rozmiar.Klienci; ++i) {
        d.Klienci.push_back(NowyKlient(los));
    }

    // Grant days drawn uniformly over the period and then sorted, so contract index and yearly
    // number follow the date.
    std::vector<int> dni(static_cast<std::size_t>(rozmiar.Umowy));
    const auto zakres = static_cast<std::uint32_t>(d.Ostatni - d.Pierwszy + 1);
    for (auto& dzien : dni) {
        const int x = d.Pierwszy + static_cast<int>(los.Liczba(zakres));
        // A Sunday moves back one day, or forward when it is the first day.
        dzien = !Niedziela(x) ? x : x > d.Pierwszy ? x - 1 : x + 1;
    }
    std::sort(dni.begin(), dni.end());

    d.Umowy.resize(dni.size());
    // Room for about four events per contract, to limit reallocations.
    d.Zdarzenia.reserve(dni.size() * 4 + 16);
    // Regular clients: a tenth of the register brings half of the contracts.
    const auto staliKlienci = static_cast<std::uint32_t>(std::max(rozmiar.Klienci / 10, 1));
    std::vector<int> sekundy;
    int rok = 0;
    int numer = 0;
    for (std::size_t i = 0; i < dni.size(); ++i) {
        TUmowaGen& u = d.Umowy[i];
        u.Data = dni[i];
        const TDataKalendarzowa data = DataZNumeruDnia(u.Data);
        // Numbers restart at 1 in each new year, which relies on the days being sorted.
        if (data.Rok != rok) {
            rok = data.Rok;
            numer = 0;
        }
        u.Rok = rok;
        u.Numer = ++numer;
        u.Klient = static_cast<std::int32_t>(los.Szansa(500)
                                                 ? los.Liczba(staliKlienci)
                                                 : los.Liczba(static_cast<std::uint32_t>(rozmiar.Klienci)));
        u.Typ = static_cast<std::uint8_t>(
            TypUmowyDoBazy(los.Szansa(150) ? TTypUmowy::Przechowanie : TTypUmowy::KupnoOdkup));
        u.Kasjer = static_cast<std::uint8_t>(los.Liczba(static_cast<std::uint32_t>(kNazwyKasjerow.size())));
        u.Sekunda = 9 * 3600 + static_cast<int>(los.Liczba(9 * 3600));
        const int latOdPoczatku = (u.Data - d.Pierwszy) / 365;
        NowyPrzedmiot(los, u, latOdPoczatku);
        const TKwota stawkaKlienta = d.Klienci[static_cast<std::size_t>(u.Klient)].Stawka;
        u.Stawka = stawkaKlienta > 0                  ? stawkaKlienta
                   : latOdPoczatku < rozmiar.Lata / 2 ? kStawkaPoczatkowa
                                                      : kStawkaPozniejsza;
        // A period of 7, 14 or 30 days.
        u.DataZwrotu = u.Data + (los.Szansa(300) ? 7 : los.Szansa(430) ? 14 : 30);
        // The history draws from the same stream right after its contract, so contracts and
        // histories interleave in it.
        HistoriaUmowy(los, d, static_cast<std::int32_t>(i));
    }
    // Runs after all ordinary contracts so their draws and numbers stay as they were; it reads
    // their highest numbers per year.
    TUmowySzczegolne(d, rozmiar, ziarno).Generuj();
    d.Dodatki = rozmiar.Umowy >= kUmowNaGrupe;
    if (d.Dodatki) {
        PlatnosciKarta(d, ziarno);
        // A discounted redemption keeps the fees it took, as the redemption
        // window stores them (a small database keeps what it was made with).
        for (TZdarzenieGen& z : d.Zdarzenia) {
            // Only in large databases Oplaty ends up as the fees net of the discount.
            if (z.Rodzaj == Kod(TRodzajZdarzenia::Odbior)) {
                z.Oplaty -= z.Rabat;
            }
        }
    }
    // Events in the order they happened; a stable sort keeps the order of
    // generation for equal times, so the result is the same everywhere.
    std::stable_sort(d.Zdarzenia.begin(), d.Zdarzenia.end(),
                     [](const TZdarzenieGen& a, const TZdarzenieGen& b) {
                         // Ties on day and second keep generation order; Nr still holds the
                         // position from before the sort.
                         return a.Data != b.Data ? a.Data < b.Data : a.Sekunda < b.Sekunda;
                     });
}

// "INSERT INTO tabela", the columns and their ":par_" parameters, line by line.
void Wstawianie(TZapytanie& z, std::string_view tabela, std::initializer_list<std::string_view> kolumny) {
    // Example: table T with columns a and b gives INSERT INTO T ( a, b ) VALUES ( :par_a, :par_b
    // ), one Dodaj per piece; the statement is then reused for every row.
    z.Wyczysc();
    z.Dodaj("INSERT INTO " + std::string(tabela));
    z.Dodaj("(");
    std::size_t i = 0;
    for (auto k : kolumny) {
        z.Dodaj(std::string(k) + (++i < kolumny.size() ? "," : ""));
    }
    z.Dodaj(")");
    z.Dodaj("VALUES");
    z.Dodaj("(");
    i = 0;
    for (auto k : kolumny) {
        z.Dodaj(":par_" + std::string(k) + (++i < kolumny.size() ? "," : ""));
    }
    z.Dodaj(")");
}

// Empty text is stored as NULL, not as an empty string.
void UstawTekst(TZapytanie& z, std::string_view nazwa, std::string_view tekst) {
    if (tekst.empty()) {
        z.UstawNull(nazwa);
    } else {
        z.Ustaw(nazwa, tekst);
    }
}
// Sort-key columns follow the same rule: empty text gives NULL, anything else its KluczSortowania.
void UstawKlucz(TZapytanie& z, std::string_view nazwa, std::string_view tekst) {
    if (tekst.empty()) {
        z.UstawNull(nazwa);
    } else {
        z.Ustaw(nazwa, KluczSortowania(tekst));
    }
}
// The text and its raw code-page-1250 copy in the ...ANSI column.
void UstawTekstIANSI(TZapytanie& z, std::string_view nazwa, std::string_view nazwaANSI,
                     std::string_view tekst) {
    UstawTekst(z, nazwa, tekst);
    UstawTekst(z, nazwaANSI, NaCP1250(tekst));
}
// k starts at 0 and is returned whatever NrDowoduZTekstu reports; Pesel2 and Nip2 follow the same
// pattern.
std::int64_t Dowod(std::string_view t) {
    std::int64_t k = 0;
    NrDowoduZTekstu(t, k);
    return k;
}
std::int64_t Pesel2(std::string_view t) {
    std::int64_t k = 0;
    PESELZTekstu(t, k);
    return k;
}
std::int64_t Nip2(std::string_view t) {
    std::int64_t k = 0;
    NIPZTekstu(t, k);
    return k;
}

// Writes the branch terms to Stale, a setting to MAINSQLSETTINGS and the interest tables; dodatki
// picks the ten-by-ten table.
void ZapiszUstawienia(TZapytanie& z, bool dodatki) {
    z.Wyczysc();
    z.Dodaj("UPDATE Stale").Dodaj("SET").Dodaj("MinimalnaOplata=:par_MinimalnaOplata,");
    z.Dodaj("MinimalnaIloscDni=:par_MinimalnaIloscDni,")
        .Dodaj("OprocentowanieZa1Dzien=:par_OprocentowanieZa1Dzien,");
    z.Dodaj("WydrukPotwierdzeniaOdbioru=:par_WydrukPotwierdzeniaOdbioru,");
    z.Dodaj("FakturaWystawil=:par_FakturaWystawil");
    z.Ustaw(":par_MinimalnaOplata", kMinimalnaOplata);
    z.Ustaw(":par_MinimalnaIloscDni", kMinimalnaIloscDni);
    // The branch default is the later rate.
    z.Ustaw(":par_OprocentowanieZa1Dzien", kStawkaPozniejsza);
    z.Ustaw(":par_WydrukPotwierdzeniaOdbioru", 1);
    z.Ustaw(":par_FakturaWystawil", kNazwyKasjerow[0]);
    z.Wykonaj();

    z.Wyczysc();
    z.Dodaj("UPDATE MAINSQLSETTINGS").Dodaj("SET").Dodaj("SET6=:par_SET6");
    z.Ustaw(":par_SET6", ZakodujDoBazy("42 630 12 34"));
    z.Wykonaj();

    // The interest table: three amount bands by three day bands.
    for (std::string_view tabela :
         {"OprocentowanieProcent", "OprocentowanieKwotaUmowy", "OprocentowanieIloscDni"}) {
        // Emptied first so only the generated bands remain.
        z.Wyczysc();
        z.Dodaj("DELETE FROM " + std::string(tabela));
        z.Wykonaj();
    }
    // Three amount bands by three day bands; a large database has ten by
    // ten, as a branch that prices finely keeps it.
    std::vector<std::pair<TKwota, TKwota>> kwoty;
    std::vector<std::pair<int, int>> dni;
    if (dodatki) {
        // Upper bounds in whole units; -1 marks the open top band.
        constexpr std::array<int, 10> granice = {200,   500,   1'000,  2'000,  3'000,
                                                 5'000, 7'500, 10'000, 20'000, -1};
        constexpr std::array<int, 10> graniceDni = {7, 14, 21, 30, 45, 60, 90, 120, 180, -1};
        // Bands are contiguous: each starts 10'000 above the previous upper bound. Example: the
        // second band runs from 200 units plus 10'000 to 500 units.
        TKwota od = 10'000;
        int odDnia = 1;
        for (std::size_t i = 0; i < granice.size(); ++i) {
            const TKwota doKwoty = granice[i] < 0 ? -1 : granice[i] * kJednostkaKwoty;
            kwoty.emplace_back(od, doKwoty);
            od = doKwoty + 10'000;
            dni.emplace_back(odDnia, graniceDni[i]);
            // Day bands 1 to 7, 8 to 14, and so on up to 181 days and over.
            odDnia = graniceDni[i] + 1;
        }
    } else {
        kwoty = {{10'000, 500 * kJednostkaKwoty},
                 {500 * kJednostkaKwoty + 10'000, 2'000 * kJednostkaKwoty},
                 {2'000 * kJednostkaKwoty + 10'000, -1}};
        dni = {{1, 7}, {8, 30}, {31, -1}};
    }
    Wstawianie(z, "OprocentowanieKwotaUmowy", {"Lp_KwotaUmowy", "KwotaUmowyOD", "KwotaUmowyDO"});
    for (std::size_t i = 0; i < kwoty.size(); ++i) {
        z.Ustaw(":par_Lp_KwotaUmowy", static_cast<std::int64_t>(i + 1));
        z.Ustaw(":par_KwotaUmowyOD", kwoty[i].first);
        z.Ustaw(":par_KwotaUmowyDO", kwoty[i].second);
        z.Wykonaj();
    }
    Wstawianie(z, "OprocentowanieIloscDni", {"Lp_IloscDni", "IloscDniOD", "IloscDniDO"});
    for (std::size_t i = 0; i < dni.size(); ++i) {
        z.Ustaw(":par_Lp_IloscDni", static_cast<std::int64_t>(i + 1));
        z.Ustaw(":par_IloscDniOD", dni[i].first);
        z.Ustaw(":par_IloscDniDO", dni[i].second);
        z.Wykonaj();
    }
    // The rate falls with the amount and with the days.
    const TKwota krokKwoty = dodatki ? 40'000 : 100'000;
    const TKwota krokDni = dodatki ? 20'000 : 50'000;
    Wstawianie(z, "OprocentowanieProcent", {"Lp_KwotaUmowy", "Lp_IloscDni", "Oprocentowanie"});
    for (std::size_t k = 0; k < kwoty.size(); ++k) {
        for (std::size_t n = 0; n < dni.size(); ++n) {
            z.Ustaw(":par_Lp_KwotaUmowy", static_cast<std::int64_t>(k + 1));
            z.Ustaw(":par_Lp_IloscDni", static_cast<std::int64_t>(n + 1));
            z.Ustaw(":par_Oprocentowanie",
                    600'000 - krokKwoty * static_cast<TKwota>(k) - krokDni * static_cast<TKwota>(n));
            z.Wykonaj();
        }
    }
}

// Inserts in index order; the rest of the file refers to cashier i as ID_Kasjera i + 1, matching
// this order.
void ZapiszKasjerow(TZapytanie& z, bool dodatki) {
    Wstawianie(z, "Kasjerzy", {"Kasjer", "Kasjer00", "Haslo", "Inne", "Inne1", "Inne2"});
    std::vector<std::string_view> nazwy(kNazwyKasjerow.begin(), kNazwyKasjerow.end());
    if (dodatki) {
        nazwy.push_back(kKasjerUsuniety);
    }
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        const std::string_view nazwa = nazwy[i];
        z.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
        z.Ustaw(":par_Kasjer00", KluczSortowania(nazwa));
        z.Ustaw(":par_Haslo", ZakodujDoBazy(kPustaWartosc));
        // Role bits from kRoleKasjerow in large databases, "0" for every cashier otherwise.
        z.Ustaw(":par_Inne", ZakodujDoBazy(dodatki ? kRoleKasjerow[i] : "0"));
        z.Ustaw(":par_Inne1", ZakodujDoBazy("0"));
        z.Ustaw(":par_Inne2", ZakodujDoBazy("0"));
        z.Wykonaj();
    }
}

// One row per client in vector order, so client i gets ID_Klienta i + 1 as the contracts assume;
// text goes in as is, as code page 1250 and as a sort key.
void ZapiszKlientow(TZapytanie& z, const std::vector<TKlientGen>& klienci) {
    Wstawianie(z, "Klienci",
               {"Nazwisko",
                "NazwiskoANSI",
                "Imie",
                "ImieANSI",
                "Ulica",
                "UlicaANSI",
                "Miasto",
                "MiastoANSI",
                "NrDowodu",
                "NrDowoduANSI",
                "NrDowodu2",
                "PESEL",
                "PESELANSI",
                "PESEL2",
                "NIP",
                "NIPANSI",
                "NIP2",
                "Telefon",
                "TelefonANSI",
                "Upowazniony",
                "UpowaznionyANSI",
                "OprocentowanieZa1Dzien",
                "Komentarz",
                "KomentarzOpis",
                "KomentarzOpisANSI",
                "NieZawieracUmow",
                "Nazwisko00",
                "Imie00",
                "Ulica00",
                "Miasto00",
                "NrDowodu00",
                "NIP00",
                "Telefon00",
                "Upowazniony00",
                "KomentarzOpis00"});
    for (const auto& k : klienci) {
        UstawTekstIANSI(z, ":par_Nazwisko", ":par_NazwiskoANSI", k.Nazwisko);
        UstawTekstIANSI(z, ":par_Imie", ":par_ImieANSI", k.Imie);
        UstawTekstIANSI(z, ":par_Ulica", ":par_UlicaANSI", k.Ulica);
        UstawTekstIANSI(z, ":par_Miasto", ":par_MiastoANSI", k.Miasto);
        UstawTekstIANSI(z, ":par_NrDowodu", ":par_NrDowoduANSI", k.NrDowodu);
        z.Ustaw(":par_NrDowodu2", Dowod(k.NrDowodu));
        UstawTekstIANSI(z, ":par_PESEL", ":par_PESELANSI", k.PESEL);
        z.Ustaw(":par_PESEL2", Pesel2(k.PESEL));
        UstawTekstIANSI(z, ":par_NIP", ":par_NIPANSI", k.NIP);
        z.Ustaw(":par_NIP2", Nip2(k.NIP));
        UstawTekstIANSI(z, ":par_Telefon", ":par_TelefonANSI", k.Telefon);
        UstawTekstIANSI(z, ":par_Upowazniony", ":par_UpowaznionyANSI", k.Upowazniony);
        z.Ustaw(":par_OprocentowanieZa1Dzien", k.Stawka);
        // 1 when the client has a comment.
        z.Ustaw(":par_Komentarz", k.KomentarzOpis.empty() ? 0 : 1);
        UstawTekstIANSI(z, ":par_KomentarzOpis", ":par_KomentarzOpisANSI", k.KomentarzOpis);
        z.Ustaw(":par_NieZawieracUmow", k.NieZawieracUmow ? 1 : 0);
        UstawKlucz(z, ":par_Nazwisko00", k.Nazwisko);
        UstawKlucz(z, ":par_Imie00", k.Imie);
        UstawKlucz(z, ":par_Ulica00", k.Ulica);
        UstawKlucz(z, ":par_Miasto00", k.Miasto);
        UstawKlucz(z, ":par_NrDowodu00", k.NrDowodu);
        UstawKlucz(z, ":par_NIP00", k.NIP);
        UstawKlucz(z, ":par_Telefon00", k.Telefon);
        UstawKlucz(z, ":par_Upowazniony00", k.Upowazniony);
        UstawKlucz(z, ":par_KomentarzOpis00", k.KomentarzOpis);
        z.Wykonaj();
    }
}

// The costs day of each contract as the state recompute gives it: a
// buy-back contract's is its grant day, whatever follows. A stored-item
// contract's runs from the day after its current term while it stays within
// it; an extension or deferral made after the term, a redemption, or a
// closing or reopening on or before the term ends it (kBrakDaty), for good.
std::vector<std::int32_t> DatyKosztow(const TDane& d) {
    // kBrakDaty for any type other than the two handled below.
    std::vector<std::int32_t> koszty(d.Umowy.size(), kBrakDaty);
    std::vector<std::int32_t> termin(d.Umowy.size(), kBrakDaty);
    std::vector<bool> przechowanie(d.Umowy.size(), false);
    for (std::size_t i = 0; i < d.Umowy.size(); ++i) {
        const TTypUmowy typ = TypUmowyZBazy(d.Umowy[i].Typ);
        if (typ == TTypUmowy::KupnoOdkup) {
            koszty[i] = d.Umowy[i].Data;
        } else if (typ == TTypUmowy::Przechowanie) {
            // A stored item's costs start the day after its term.
            koszty[i] = d.Umowy[i].DataZwrotu + 1;
            termin[i] = d.Umowy[i].DataZwrotu;
            przechowanie[i] = true;
        }
    }
    using R = TRodzajZdarzenia;
    // Events are in time order after GenerujDane's sort, so each term update sees what earlier
    // events left.
    for (const TZdarzenieGen& e : d.Zdarzenia) {
        if (e.Umowa < 0) {
            continue;
        }
        const auto i = static_cast<std::size_t>(e.Umowa);
        // Once ended, a stored item's costs day never returns.
        if (!przechowanie[i] || koszty[i] == kBrakDaty) {
            continue;
        }
        switch (RodzajZdarzeniaZBazy(e.Rodzaj)) {
        case R::Odbior:
            koszty[i] = kBrakDaty;
            break;
        case R::Przedluzenie:
        case R::Odroczenie:
            // Example: term day 100 and an extension on day 98 to day 130 give 131; the same
            // extension on day 101 ends the costs.
            koszty[i] = e.Data > termin[i] ? kBrakDaty : e.DataOdroczenia + 1;
            termin[i] = e.DataOdroczenia;
            break;
        case R::SprzedazVATMarza:
        case R::SprzedazVATMarzaCzesciowa:
        case R::Konfiskata:
        case R::Strata:
        case R::PrzewlaszczenieZamkniete:
        case R::CofniecieKonfiskaty:
        case R::CofniecieStraty:
        case R::CofnieciePrzewlaszczeniaZamkniete:
        case R::Zwrot:
        case R::ZwrotCzesciowa:
            // These kinds end the costs only when they come on or before the term.
            if (e.Data <= termin[i]) {
                koszty[i] = kBrakDaty;
            }
            break;
        default:
            break;
        }
    }
    return koszty;
}

// Writes contracts in index order so contract i gets ID_Umowy i + 1, which events and items refer
// to; the client's data is copied onto each row.
void ZapiszUmowy(TZapytanie& z, const TDane& d, const std::vector<std::string>& kasjerzy) {
    Wstawianie(z, "Umowy",
               {"ID_Klienta",
                "TypUmowy",
                "RodzajPrzedmiotu",
                "Numer",
                "Rok",
                "Nazwisko",
                "Imie",
                "Ulica",
                "Miasto",
                "NrDowodu",
                "NrDowodu2",
                "PESEL",
                "PESEL2",
                "NIP",
                "NIP2",
                "DataCzasUdzielenia",
                "DataUdzielenia",
                "DataZwrotu",
                "DataOdroczenia",
                "DataZamkniecia",
                "DataKoszty",
                "Kwota",
                "MinimalnaOplata",
                "MinimalnaIloscDni",
                "OprocentowanieZa1Dzien",
                "VATProcent",
                "Upowazniony",
                "Opis",
                "Status",
                "PrzedmiotParagonFiskalny",
                "Uwaga",
                "ID_Kasjera",
                "Kasjer",
                "Masa",
                "Odbior",
                "SprzedazVATMarza",
                "Konfiskata",
                "Zwroty",
                "Nazwisko00",
                "Imie00",
                "Ulica00",
                "Miasto00",
                "NrDowodu00",
                "NIP00",
                "Upowazniony00",
                "Opis00"});
    const std::vector<std::int32_t> koszty = DatyKosztow(d);
    for (std::size_t i = 0; i < d.Umowy.size(); ++i) {
        const TUmowaGen& u = d.Umowy[i];
        const TKlientGen& k = d.Klienci[static_cast<std::size_t>(u.Klient)];
        // Client index + 1 as its id, matching ZapiszKlientow's order.
        z.Ustaw(":par_ID_Klienta", u.Klient + 1);
        z.Ustaw(":par_TypUmowy", u.Typ);
        z.Ustaw(":par_RodzajPrzedmiotu", u.Rodzaj);
        z.Ustaw(":par_Numer", u.Numer);
        z.Ustaw(":par_Rok", u.Rok);
        UstawTekst(z, ":par_Nazwisko", k.Nazwisko);
        UstawTekst(z, ":par_Imie", k.Imie);
        UstawTekst(z, ":par_Ulica", k.Ulica);
        UstawTekst(z, ":par_Miasto", k.Miasto);
        UstawTekst(z, ":par_NrDowodu", k.NrDowodu);
        z.Ustaw(":par_NrDowodu2", Dowod(k.NrDowodu));
        UstawTekst(z, ":par_PESEL", k.PESEL);
        z.Ustaw(":par_PESEL2", Pesel2(k.PESEL));
        UstawTekst(z, ":par_NIP", k.NIP);
        z.Ustaw(":par_NIP2", Nip2(k.NIP));
        z.Ustaw(":par_DataCzasUdzielenia", LiczbaZDatyCzasu(u.Data, u.Sekunda));
        z.Ustaw(":par_DataUdzielenia", u.Data);
        z.Ustaw(":par_DataZwrotu", u.DataZwrotu);
        // A closed contract keeps no term of its own.
        z.Ustaw(":par_DataOdroczenia", u.Otwarta ? u.DataOdroczenia : kBrakDaty);
        z.Ustaw(":par_DataZamkniecia", u.DataZamkniecia);
        z.Ustaw(":par_DataKoszty", koszty[i]);
        z.Ustaw(":par_Kwota", u.Kwota);
        z.Ustaw(":par_MinimalnaOplata", kMinimalnaOplata);
        z.Ustaw(":par_MinimalnaIloscDni", kMinimalnaIloscDni);
        z.Ustaw(":par_OprocentowanieZa1Dzien", u.Stawka);
        // The rate the contract's save stores on every new contract.
        z.Ustaw(":par_VATProcent", kStawkaVAT);
        UstawTekst(z, ":par_Upowazniony", k.Upowazniony);
        z.Ustaw(":par_Opis", u.Opis);
        z.Ustaw(":par_Status",
                StatusUmowyDoBazy(u.Otwarta ? TStatusUmowy::Otwarta : TStatusUmowy::Zamknieta));
        // The receipt's name of the item is stored by the contract's sale.
        UstawTekst(z, ":par_PrzedmiotParagonFiskalny", u.Sprzedaz || u.Zwroty ? u.Paragon : "");
        z.Ustaw(":par_Uwaga", u.Uwaga ? 1 : 0);
        z.Ustaw(":par_ID_Kasjera", u.Kasjer + 1);
        // kasjerzy holds the four encoded names; contracts only draw among those.
        z.Ustaw(":par_Kasjer", kasjerzy[u.Kasjer]);
        z.Ustaw(":par_Masa", u.Masa);
        z.Ustaw(":par_Odbior", u.Odbior ? 1 : 0);
        z.Ustaw(":par_SprzedazVATMarza", u.Sprzedaz ? 1 : 0);
        z.Ustaw(":par_Konfiskata", u.Konfiskata ? 1 : 0);
        z.Ustaw(":par_Zwroty", u.Zwroty ? 1 : 0);
        UstawKlucz(z, ":par_Nazwisko00", k.Nazwisko);
        UstawKlucz(z, ":par_Imie00", k.Imie);
        UstawKlucz(z, ":par_Ulica00", k.Ulica);
        UstawKlucz(z, ":par_Miasto00", k.Miasto);
        UstawKlucz(z, ":par_NrDowodu00", k.NrDowodu);
        UstawKlucz(z, ":par_NIP00", k.NIP);
        UstawKlucz(z, ":par_Upowazniony00", k.Upowazniony);
        UstawKlucz(z, ":par_Opis00", u.Opis);
        z.Wykonaj();
    }
}

// Events, cash slips, stock-out periods and the cash book, day by day.
class TZapisDni {
public:
    // Three insert statements are prepared once and rebound per row, while zmiana_ is rebuilt for
    // each update; idZdarzen_ has one slot per generated event.
    TZapisDni(TPolaczenie& p, const TDane& d, std::uint64_t ziarno)
        : d_(d), los_(ziarno ^ 0x6b61736131323530ULL), dodatki_(ziarno ^ 0x646f6461746b6931ULL),
          zdarzenie_(p), bilans_(p), okres_(p), zmiana_(p), idZdarzen_(d.Zdarzenia.size(), 0) {
        for (auto nazwa : kNazwyKasjerow) {
            kasjerzy_.push_back(ZakodujDoBazy(nazwa));
        }
        kasjerUsuniety_ = ZakodujDoBazy(kKasjerUsuniety);
        Wstawianie(zdarzenie_, "Zdarzenia",
                   {"ID_Umowy",
                    "ID_SprzedazCzesciowa",
                    "DataCzas",
                    "Data",
                    "Kolejny",
                    "DataOdroczenia",
                    "DataPoprzedniegoTerminu",
                    "DataSprzedazy",
                    "KPKW",
                    "NumerKPKW",
                    "RodzajZdarzenia",
                    "Wartosc",
                    "KwotaPobrana",
                    "RodzajPrzedmiotu",
                    "Masa",
                    "Oplaty",
                    "OplatyKolejnyTermin",
                    "Rabat",
                    "RabatOpis",
                    "NrParagonuZwrot",
                    "ID_Kasjera",
                    "Kasjer",
                    "Komentarz",
                    "Opis",
                    "Powod",
                    "VATProcent",
                    "Niedoplata",
                    "PlatnoscKarta",
                    "ZmianaKwotyUmowy"});
        Wstawianie(bilans_, "Bilans",
                   {"Data", "KwotaOtwarcia", "KwotaUmow", "IloscUmow", "KwotaOdebranychUmow",
                    "IloscOdebranychUmow", "Oplaty", "KwotaSprzedazyVATMarza", "IloscSprzedazyVATMarza",
                    "KwotaZwrotowSprzedazy", "IloscZwrotowSprzedazy", "KP", "KW", "KwotaZamkniecia",
                    "PlatnoscKarta", "Kupno", "Sprzedaz"});
        Wstawianie(okres_, "SprzedazKonfiskata",
                   {"ID_Umowy", "ID_Zdarzenia", "ID_SprzedazCzesciowa", "Typ", "DataOD"});
    }

    // Walks every day from first to last, so a day with no events still gets a Bilans row; returns
    // the number of Zdarzenia rows written.
    std::int64_t Zapisz() {
        std::size_t nast = 0;
        TKwota gotowka = 0;
        for (int dzien = d_.Pierwszy; dzien <= d_.Ostatni; ++dzien) {
            TDzienBilansu b;
            // Kolejny numbers each day's rows from 1 in writing order.
            kolejny_ = 0;
            // Slips are numbered within their kind and month.
            if (DataZNumeruDnia(dzien).Dzien == 1) {
                numerKP_ = 0;
                numerKW_ = 0;
            }
            const bool otwarte = !Niedziela(dzien);
            // Example: with 40'000 units in the till the top-up is (150'000 - 40'000) / 1'000 *
            // 1'000 + 1'000 = 111'000; the bank payment rounds the excess down to whole thousands.
            if (otwarte && gotowka < kGotowkaMinimalna) {
                Dowod(dzien, kSekundaOtwarcia, TKPKW::KP,
                      (kGotowkaDocelowa - gotowka) / kTysiac * kTysiac + kTysiac, 0, b);
            } else if (otwarte && gotowka > kGotowkaMaksymalna) {
                Dowod(dzien, kSekundaOtwarcia, TKPKW::KW, (gotowka - kGotowkaDocelowa) / kTysiac * kTysiac, 0,
                      b);
            }
            // The day's events, already sorted, follow the morning slip.
            for (; nast < d_.Zdarzenia.size() && d_.Zdarzenia[nast].Data == dzien; ++nast) {
                ZapiszZdarzenie(d_.Zdarzenia[nast], b);
            }
            // Evening slips come after the day's events.
            if (otwarte && los_.Szansa(150)) {
                Dowod(dzien, kSekundaZamkniecia + static_cast<int>(los_.Liczba(1800)), TKPKW::KW,
                      static_cast<TKwota>(los_.Z(20, 300)) * kJednostkaKwoty,
                      static_cast<int>(1 + los_.Liczba(3)), b);
            }
            if (otwarte && los_.Szansa(40)) {
                Dowod(dzien, kSekundaZamkniecia + 1800 + static_cast<int>(los_.Liczba(1800)), TKPKW::KP,
                      static_cast<TKwota>(los_.Z(50, 2000)) * kJednostkaKwoty,
                      static_cast<int>(1 + los_.Liczba(2)), b);
            }
            // Extras only on open days of a large database.
            if (otwarte && d_.Dodatki) {
                Dodatki(dzien, b);
            }
            // The closing is the opening plus the day's net movement and carries into the next
            // day.
            const TKwota otwarcie = gotowka;
            gotowka += b.Ruch();
            ZapiszDzien(dzien, otwarcie, gotowka, b);
        }
        return liczbaZdarzen_;
    }

    // The id each event got, by its Nr.
    const std::vector<std::int64_t>& IdZdarzen() const { return idZdarzen_; }

private:
    // What only a large database holds, drawn from its own stream: the slips
    // of the cashier deleted later (in the first four years), "System" slips
    // of contract-amount changes, and the buy-and-sell program's purchases,
    // sales and returns in the last three years.
    void Dodatki(int dzien, TDzienBilansu& b) {
        // Every draw here comes from dodatki_, so the till's own slips from los_ stay as drawn.
        TLosowanie& los = dodatki_;
        // Years since the first day, counted in 365-day steps.
        const int rok = (dzien - d_.Pierwszy) / 365;
        const int lat = (d_.Ostatni - d_.Pierwszy) / 365 + 1;
        const auto sekunda = [&] { return 9 * 3600 + static_cast<int>(los.Liczba(9 * 3600)); };
        // The deleted cashier's slips only in the first four years.
        if (rok < 4 && los.Szansa(80)) {
            const TKPKW k = los.Szansa(500) ? TKPKW::KP : TKPKW::KW;
            TZdarzenieGen z =
                Slip(dzien, sekunda(), k, static_cast<TKwota>(los.Z(20, 900)) * kJednostkaKwoty);
            z.Kasjer = kIndeksKasjeraUsunietego;
            z.Komentarz = static_cast<std::int16_t>(k == TKPKW::KP ? los.Liczba(3) : los.Liczba(4));
            ZapiszZdarzenie(z, b);
        }
        // System slips: no cashier, no number, the fixed comment.
        if (los.Szansa(25)) {
            const TKPKW k = los.Szansa(500) ? TKPKW::KP : TKPKW::KW;
            TZdarzenieGen z =
                Slip(dzien, sekunda(), k, static_cast<TKwota>(los.Z(10, 500)) * kJednostkaKwoty);
            z.System = true;
            ZapiszZdarzenie(z, b);
        }
        // The buy-and-sell program's entries only in the last three of lat years.
        if (rok < lat - 3) {
            return;
        }
        // Each is a slip re-kinded to the program's kind with a current cashier: up to three
        // purchases and three sales a day, and a return when Szansa(40) hits.
        const auto obce = [&](TRodzajZdarzenia r, TKPKW k, int od, int doWlacznie) {
            TZdarzenieGen z =
                Slip(dzien, sekunda(), k, static_cast<TKwota>(los.Z(od, doWlacznie)) * kJednostkaKwoty);
            z.Rodzaj = static_cast<std::uint8_t>(Kod(r));
            z.Kasjer =
                static_cast<std::uint8_t>(los.Liczba(static_cast<std::uint32_t>(kNazwyKasjerow.size())));
            ZapiszZdarzenie(z, b);
        };
        for (int i = 0, n = los.Z(0, 3); i < n; ++i) {
            obce(TRodzajZdarzenia::TrevamoKupno, TKPKW::KW, 100, 3000);
        }
        for (int i = 0, n = los.Z(0, 3); i < n; ++i) {
            obce(TRodzajZdarzenia::TrevamoSprzedaz, TKPKW::KP, 150, 4000);
        }
        if (los.Szansa(40)) {
            obce(TRodzajZdarzenia::TrevamoZwrot, TKPKW::KW, 100, 1500);
        }
    }

    // A cash-slip template with no contract (Umowa stays -1); callers set the cashier or System.
    static TZdarzenieGen Slip(int dzien, int sekunda, TKPKW kierunek, TKwota kwota) {
        TZdarzenieGen z;
        z.Data = dzien;
        z.Sekunda = sekunda;
        z.Rodzaj = static_cast<std::uint8_t>(
            Kod(kierunek == TKPKW::KP ? TRodzajZdarzenia::KP : TRodzajZdarzenia::KW));
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(kierunek));
        z.Wartosc = kwota;
        z.KwotaPobrana = kwota;
        return z;
    }

    // One cash slip.
    void Dowod(int dzien, int sekunda, TKPKW kierunek, TKwota kwota, int komentarz, TDzienBilansu& b) {
        TZdarzenieGen z;
        z.Data = dzien;
        z.Sekunda = sekunda;
        const bool kp = kierunek == TKPKW::KP;
        z.Rodzaj = static_cast<std::uint8_t>(Kod(kp ? TRodzajZdarzenia::KP : TRodzajZdarzenia::KW));
        z.KPKW = static_cast<std::uint8_t>(KPKWDoBazy(kierunek));
        // Drawn among the four current cashiers only.
        z.Kasjer = static_cast<std::uint8_t>(los_.Liczba(static_cast<std::uint32_t>(kasjerzy_.size())));
        z.Wartosc = kwota;
        z.KwotaPobrana = kwota;
        z.Komentarz = static_cast<std::int16_t>(komentarz);
        ZapiszZdarzenie(z, b);
    }

    // Writes one Zdarzenia row, adds it to the day's totals by kind and records its id; a sale or
    // forfeit opens a stock-out period, a return ends its sale's.
    void ZapiszZdarzenie(const TZdarzenieGen& e, TDzienBilansu& b) {
        TZapytanie& z = zdarzenie_;
        // Null for slips; the kinds that read u->Opis come only from contracts.
        const TUmowaGen* u = e.Umowa >= 0 ? &d_.Umowy[static_cast<std::size_t>(e.Umowa)] : nullptr;
        const auto rodzaj = RodzajZdarzeniaZBazy(e.Rodzaj);
        int numer = 0;
        std::string_view komentarz;
        std::string_view powod;
        std::string_view opis;
        std::string_view rabatOpis = e.Rabat > 0 ? "Stały klient." : "";
        // -3 stays for kinds that set no rate.
        TKwota vat = -3;
        // The columns are filled as the program's own save of each kind
        // fills them: what it leaves out keeps the column's default.
        TKwota wartosc = e.Wartosc;
        TKwota pobrana = e.KwotaPobrana;
        TKwota kolejnyTermin = e.OplatyKolejnyTermin;
        bool kasjer = !e.System;
        bool przedmiot = true; // the pledge's kind and mass
        // Set only on partial-sale item events, which take the item's description, kind and mass
        // instead of the contract's.
        const TPrzedmiotGen* p =
            e.Przedmiot >= 0 ? &d_.Przedmioty[static_cast<std::size_t>(e.Przedmiot)] : nullptr;
        switch (rodzaj) {
        case TRodzajZdarzenia::NowaUmowa:
            b.KwotaUmow += e.KwotaPobrana;
            ++b.IloscUmow;
            // The contract's save writes its payout only: no cashier, no fees.
            pobrana = 0;
            kolejnyTermin = 0;
            kasjer = false;
            przedmiot = false;
            break;
        case TRodzajZdarzenia::Odbior:
            b.KwotaOdebranych += e.Wartosc;
            ++b.IloscOdebranych;
            // Fees are what was taken beyond the payout, already net of any discount.
            b.Oplaty += e.KwotaPobrana - e.Wartosc;
            b.Karta += e.Karta ? e.KwotaPobrana : 0;
            opis = u->Opis;
            vat = kStawkaVAT;
            break;
        case TRodzajZdarzenia::Przedluzenie:
            b.Oplaty += e.KwotaPobrana;
            b.Karta += e.Karta ? e.KwotaPobrana : 0;
            // The event window writes neither the contract's amount nor its pledge.
            wartosc = 0;
            przedmiot = false;
            vat = kStawkaVAT;
            break;
        case TRodzajZdarzenia::Odroczenie:
            wartosc = 0;
            przedmiot = false;
            break;
        case TRodzajZdarzenia::SprzedazVATMarza:
            b.Sprzedaz += e.KwotaPobrana;
            ++b.IloscSprzedazy;
            b.Karta += e.Karta ? e.KwotaPobrana : 0;
            opis = u->Opis;
            vat = kStawkaVAT;
            break;
        case TRodzajZdarzenia::Zwrot:
            b.Zwroty += e.KwotaPobrana;
            ++b.IloscZwrotow;
            opis = u->Opis;
            powod = "Reklamacja kupującego.";
            break;
        case TRodzajZdarzenia::Konfiskata:
            opis = u->Opis;
            powod = "Przedmiot nieodebrany w terminie.";
            break;
        // An item's sale carries the margin's rate; its return and its
        // forfeits leave the column at its default.
        case TRodzajZdarzenia::SprzedazVATMarzaCzesciowa:
            b.Sprzedaz += e.KwotaPobrana;
            ++b.IloscSprzedazy;
            b.Karta += e.Karta ? e.KwotaPobrana : 0;
            opis = p->OpisZdarzenia;
            vat = kStawkaVAT;
            break;
        case TRodzajZdarzenia::ZwrotCzesciowa:
            b.Zwroty += e.KwotaPobrana;
            ++b.IloscZwrotow;
            opis = p->OpisZdarzenia;
            powod = "Reklamacja kupującego.";
            break;
        case TRodzajZdarzenia::KonfiskataCzesciowa:
        case TRodzajZdarzenia::StrataCzesciowa:
        case TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa:
            opis = p->OpisZdarzenia;
            powod = rodzaj == TRodzajZdarzenia::StrataCzesciowa ? "Przedmiot zaginął."
                                                                : "Przedmiot nieodebrany w terminie.";
            break;
        case TRodzajZdarzenia::KP:
            b.KP += e.Wartosc;
            pobrana = 0; // a slip holds its amount in Wartosc only
            // Only numbered slips advance the monthly counter.
            numer = e.System ? 0 : ++numerKP_;
            komentarz = e.System ? kKomentarzSystemu : kKomentarzeKP[static_cast<std::size_t>(e.Komentarz)];
            break;
        case TRodzajZdarzenia::KW:
            b.KW += e.Wartosc;
            pobrana = 0;
            numer = e.System ? 0 : ++numerKW_;
            komentarz = e.System ? kKomentarzSystemu : kKomentarzeKW[static_cast<std::size_t>(e.Komentarz)];
            break;
        // The purchase leaves the till through Ruch.
        case TRodzajZdarzenia::TrevamoKupno:
            b.KupnoObce += e.Wartosc;
            break;
        case TRodzajZdarzenia::TrevamoSprzedaz:
            b.SprzedazObca += e.KwotaPobrana;
            break;
        case TRodzajZdarzenia::TrevamoZwrot:
            // A return lowers the program's sales instead of filling a column of its own.
            b.SprzedazObca -= e.KwotaPobrana;
            break;
        default:
            break;
        }
        // 0 for slips, since their Umowa is -1; likewise ID_SprzedazCzesciowa is 0 for events with
        // no item.
        z.Ustaw(":par_ID_Umowy", e.Umowa + 1);
        z.Ustaw(":par_DataCzas", LiczbaZDatyCzasu(e.Data, e.Sekunda));
        z.Ustaw(":par_Data", e.Data);
        z.Ustaw(":par_Kolejny", ++kolejny_);
        z.Ustaw(":par_DataOdroczenia", e.DataOdroczenia);
        z.Ustaw(":par_DataPoprzedniegoTerminu", e.DataPoprzedniegoTerminu);
        z.Ustaw(":par_DataSprzedazy", e.DataSprzedazy);
        z.Ustaw(":par_KPKW", e.KPKW);
        z.Ustaw(":par_NumerKPKW", numer);
        z.Ustaw(":par_RodzajZdarzenia", e.Rodzaj);
        z.Ustaw(":par_Wartosc", wartosc);
        z.Ustaw(":par_KwotaPobrana", pobrana);
        z.Ustaw(":par_ID_SprzedazCzesciowa", e.Przedmiot + 1);
        // Kind and mass come from the item, else the contract, else 0 and -1; kinds that clear
        // przedmiot always write those defaults.
        z.Ustaw(":par_RodzajPrzedmiotu", !przedmiot     ? 0
                                         : p != nullptr ? p->Rodzaj
                                         : u != nullptr ? u->Rodzaj
                                                        : 0);
        z.Ustaw(":par_Masa", !przedmiot ? -1 : p != nullptr ? p->Masa : u != nullptr ? u->Masa : -1);
        z.Ustaw(":par_Oplaty", e.Oplaty);
        z.Ustaw(":par_OplatyKolejnyTermin", kolejnyTermin);
        z.Ustaw(":par_Rabat", e.Rabat);
        UstawTekst(z, ":par_RabatOpis", rabatOpis);
        const bool zwrot = rodzaj == TRodzajZdarzenia::Zwrot || rodzaj == TRodzajZdarzenia::ZwrotCzesciowa;
        // Example: a sale on day 45'123 gives receipt number 45'123 % 1'000 + 1 = 124.
        z.Ustaw(":par_NrParagonuZwrot", zwrot ? e.DataSprzedazy % 1000 + 1 : 0);
        if (!kasjer) {
            z.Ustaw(":par_ID_Kasjera", 0);
            z.UstawNull(":par_Kasjer");
        } else {
            z.Ustaw(":par_ID_Kasjera", e.Kasjer + 1);
            // The deleted cashier's index lies past kasjerzy_, so his name is kept separately.
            z.Ustaw(":par_Kasjer",
                    e.Kasjer == kIndeksKasjeraUsunietego ? kasjerUsuniety_ : kasjerzy_[e.Kasjer]);
        }
        UstawTekst(z, ":par_Komentarz", komentarz);
        UstawTekst(z, ":par_Opis", opis);
        UstawTekst(z, ":par_Powod", powod);
        z.Ustaw(":par_VATProcent", vat);
        z.Ustaw(":par_Niedoplata", e.Niedoplata);
        z.Ustaw(":par_PlatnoscKarta", e.Karta ? 1 : 0);
        z.Ustaw(":par_ZmianaKwotyUmowy", e.System ? 1 : 0);
        z.Wykonaj();
        ++liczbaZdarzen_;
        // Read right after the insert, before any other statement runs on the connection.
        const std::int64_t id = z.Polaczenie().OstatniId();
        // Slips have no Nr slot to fill and open no periods.
        if (u == nullptr) {
            return;
        }
        // Recorded for every contract event so a later return and the items can find it; a return
        // always comes on a later day than its sale, so the sale is written first.
        idZdarzen_[static_cast<std::size_t>(e.Nr)] = id;
        const bool sprzedaz = rodzaj == TRodzajZdarzenia::SprzedazVATMarza ||
                              rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
        // Opens a period for whole sales, whole confiscations and any item event other than a
        // return.
        if (sprzedaz || rodzaj == TRodzajZdarzenia::Konfiskata || (p != nullptr && !zwrot)) {
            okres_.Ustaw(":par_ID_Umowy", e.Umowa + 1);
            okres_.Ustaw(":par_ID_Zdarzenia", id);
            okres_.Ustaw(":par_ID_SprzedazCzesciowa", e.Przedmiot + 1);
            okres_.Ustaw(":par_Typ", TypSprzedazyDoBazy(sprzedaz ? TTypSprzedazy::SprzedazVATMarza
                                                                 : TTypSprzedazy::KonfPrzewlStrata));
            okres_.Ustaw(":par_DataOD", e.Data);
            okres_.Wykonaj();
        } else if (zwrot) {
            // The stock-out period of the returned sale ends; an item's sale
            // also points at its return (a whole sale's return leaves the
            // sale as it was).
            const std::int64_t sprzedaz = idZdarzen_[static_cast<std::size_t>(e.Sprzedaz)];
            if (p != nullptr) {
                zmiana_.Wyczysc();
                zmiana_.Dodaj("UPDATE Zdarzenia").Dodaj("SET").Dodaj("ID_Zdarzenia2=:par_ID_Zdarzenia2");
                zmiana_.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
                zmiana_.Ustaw(":par_ID_Zdarzenia2", id);
                zmiana_.Ustaw(":par_ID_Zdarzenia", sprzedaz);
                zmiana_.Wykonaj();
            }
            zmiana_.Wyczysc();
            zmiana_.Dodaj("UPDATE SprzedazKonfiskata").Dodaj("SET").Dodaj("DataDO=:par_DataDO");
            zmiana_.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")");
            zmiana_.Ustaw(":par_DataDO", e.Data);
            zmiana_.Ustaw(":par_ID_Zdarzenia", sprzedaz);
            zmiana_.Wykonaj();
        }
    }

    // One Bilans row per day: opening cash, the day's totals and closing cash.
    void ZapiszDzien(int dzien, TKwota otwarcie, TKwota zamkniecie, const TDzienBilansu& b) {
        TZapytanie& z = bilans_;
        z.Ustaw(":par_Data", dzien);
        z.Ustaw(":par_KwotaOtwarcia", otwarcie);
        z.Ustaw(":par_KwotaUmow", b.KwotaUmow);
        z.Ustaw(":par_IloscUmow", b.IloscUmow);
        z.Ustaw(":par_KwotaOdebranychUmow", b.KwotaOdebranych);
        z.Ustaw(":par_IloscOdebranychUmow", b.IloscOdebranych);
        z.Ustaw(":par_Oplaty", b.Oplaty);
        z.Ustaw(":par_KwotaSprzedazyVATMarza", b.Sprzedaz);
        z.Ustaw(":par_IloscSprzedazyVATMarza", b.IloscSprzedazy);
        z.Ustaw(":par_KwotaZwrotowSprzedazy", b.Zwroty);
        z.Ustaw(":par_IloscZwrotowSprzedazy", b.IloscZwrotow);
        z.Ustaw(":par_KP", b.KP);
        z.Ustaw(":par_KW", b.KW);
        z.Ustaw(":par_KwotaZamkniecia", zamkniecie);
        z.Ustaw(":par_PlatnoscKarta", b.Karta);
        z.Ustaw(":par_Kupno", b.KupnoObce);
        z.Ustaw(":par_Sprzedaz", b.SprzedazObca);
        z.Wykonaj();
    }

    const TDane& d_;
    TLosowanie los_;
    TLosowanie dodatki_;
    TZapytanie zdarzenie_;
    TZapytanie bilans_;
    TZapytanie okres_;
    TZapytanie zmiana_;
    std::vector<std::string> kasjerzy_;
    std::string kasjerUsuniety_;
    // Event ids by Nr; 0 for any slot not filled by a contract event.
    std::vector<std::int64_t> idZdarzen_;
    int kolejny_ = 0;
    // KP and KW numbers restart on the first day of each month; kolejny_ restarts daily.
    int numerKP_ = 0;
    int numerKW_ = 0;
    std::int64_t liczbaZdarzen_ = 0;
};

// The partial-sale items (after the events, whose ids they keep), the
// closing periods of the contracts their items closed, and the contracts'
// part-sale flags as the recompute leaves them.
void ZapiszCzesciowe(TZapytanie& z, const TDane& d, const std::vector<std::int64_t>& idZdarzen) {
    Wstawianie(z, "SprzedazCzesciowa",
               {"ID_SprzedazCzesciowa", "ID_Umowy", "ID_Zdarzenia", "RodzajPrzedmiotu", "Przedmiot",
                "PrzedmiotParagonFiskalny", "Masa", "Proba", "KwotaNabycia", "KwotaSprzedazy", "Status",
                "StatusOpis", "DataCzasSprzedazy", "DataSprzedazy"});
    for (std::size_t i = 0; i < d.Przedmioty.size(); ++i) {
        const TPrzedmiotGen& p = d.Przedmioty[i];
        // Ids set explicitly as index + 1, matching the ID_SprzedazCzesciowa written on events.
        z.Ustaw(":par_ID_SprzedazCzesciowa", static_cast<std::int64_t>(i + 1));
        z.Ustaw(":par_ID_Umowy", p.Umowa + 1);
        // TZapisDni wrote the item events before this call, so their ids are known; 0 for items no
        // event holds.
        z.Ustaw(":par_ID_Zdarzenia",
                p.Zdarzenie >= 0 ? idZdarzen[static_cast<std::size_t>(p.Zdarzenie)] : std::int64_t{0});
        z.Ustaw(":par_RodzajPrzedmiotu", p.Rodzaj);
        z.Ustaw(":par_Przedmiot", p.Przedmiot);
        z.Ustaw(":par_PrzedmiotParagonFiskalny", p.Paragon);
        z.Ustaw(":par_Masa", p.Masa);
        z.Ustaw(":par_Proba", p.Proba);
        z.Ustaw(":par_KwotaNabycia", p.KwotaNabycia);
        z.Ustaw(":par_KwotaSprzedazy", p.KwotaSprzedazy);
        z.Ustaw(":par_Status", p.Status);
        UstawTekst(z, ":par_StatusOpis", p.StatusOpis);
        // -1.0 when the item has no sale date.
        z.Ustaw(":par_DataCzasSprzedazy",
                p.DataSprzedazy >= 0 ? LiczbaZDatyCzasu(p.DataSprzedazy, p.Sekunda) : -1.0);
        z.Ustaw(":par_DataSprzedazy", p.DataSprzedazy);
        z.Wykonaj();
    }
    // Closing periods of partial sales, with no event id; DataDO stays -1 when the contract was
    // never reopened.
    Wstawianie(z, "SprzedazKonfiskata", {"ID_Umowy", "Typ", "DataOD", "DataDO"});
    for (const TCzesciowaGen& c : d.Czesciowe) {
        if (c.Zamknieta < 0) {
            continue;
        }
        z.Ustaw(":par_ID_Umowy", c.Umowa + 1);
        z.Ustaw(":par_Typ", TypSprzedazyDoBazy(TTypSprzedazy::ZamkniecieCzesciowe));
        z.Ustaw(":par_DataOD", c.Zamknieta);
        z.Ustaw(":par_DataDO", c.Otwarta);
        z.Wykonaj();
    }
    // The flags of the items' statuses and kinds, by stored status code.
    constexpr std::array<std::string_view, 11> kFlagiStatusow = {"SejfCzesciowa",
                                                                 "WystawaCzesciowa",
                                                                 "AukcjaCzesciowa",
                                                                 "WystawaCzesciowa",
                                                                 "OznaczonyJakoSprzedanyCzesciowa",
                                                                 "ZlomCzesciowa",
                                                                 "InnyOtwartyCzesciowa",
                                                                 "SprzedazVATMarzaCzesciowa",
                                                                 "KonfiskataCzesciowa",
                                                                 "PrzewlaszczenieZamknieteCzesciowa",
                                                                 "StrataCzesciowa"};
    // Flag column names per contract, collected from its items and then deduplicated.
    std::vector<std::vector<std::string_view>> flagi(d.Umowy.size());
    for (const TPrzedmiotGen& p : d.Przedmioty) {
        auto& f = flagi[static_cast<std::size_t>(p.Umowa)];
        // Status codes start at 1, so code c selects entry c - 1.
        f.push_back(kFlagiStatusow[static_cast<std::size_t>(p.Status - 1)]);
        // An auction-or-display item sets the auction flag as well as its own.
        if (p.Status == StatusPrzedmiotuDoBazy(TStatusPrzedmiotu::AukcjaWystawa)) {
            f.push_back("AukcjaCzesciowa");
        }
        f.push_back("ZlotoCzesciowa");
    }
    for (const TCzesciowaGen& c : d.Czesciowe) {
        auto& f = flagi[static_cast<std::size_t>(c.Umowa)];
        f.push_back("SprzedazCzesciowa");
        if (c.Zwroty) {
            f.push_back("ZwrotyCzesciowa");
        }
        // Sorted and deduplicated so each column appears once. Example: two sold items and one in
        // the safe give SejfCzesciowa, SprzedazCzesciowa, SprzedazVATMarzaCzesciowa,
        // ZlotoCzesciowa.
        std::sort(f.begin(), f.end());
        f.erase(std::unique(f.begin(), f.end()), f.end());
        z.Wyczysc();
        z.Dodaj("UPDATE Umowy").Dodaj("SET");
        for (std::size_t i = 0; i < f.size(); ++i) {
            // Each flag set to 1 and comma-separated; the list always holds SprzedazCzesciowa, so
            // it is never empty.
            z.Dodaj(std::string(f[i]) + "=1" + (i + 1 < f.size() ? "," : ""));
        }
        z.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
        z.Ustaw(":par_ID_Umowy", c.Umowa + 1);
        z.Wykonaj();
    }
}

} // namespace

// A fixed last day, so the same seed and size always give the same data.
int OstatniDzienGeneratora() {
    return NumerDnia(2025, 6, 30);
}

// Draws the data fully in memory before touching the file; on failure wynik.wynik is -1 with a
// message.
TWynikGeneratora GenerujBaze(const std::filesystem::path& folder, const TRozmiarGeneratora& rozmiar,
                             std::uint64_t ziarno) {
    TWynikGeneratora wynik;
    TDane dane;
    dane.Ostatni = OstatniDzienGeneratora();
    // The period spans exactly rozmiar.Lata years, ending on the last day.
    dane.Pierwszy = NumerDnia(2025 - rozmiar.Lata, 7, 1);
    GenerujDane(dane, rozmiar, ziarno);

    const std::filesystem::path plik = folder / kPlikBazyGeneratora;
    std::error_code blad;
    // The leftover file and its journal are removed so the database is created fresh; errors from
    // these steps go into blad.
    std::filesystem::create_directories(folder, blad);
    std::filesystem::remove(plik, blad);
    std::filesystem::remove(folder / (std::string(kPlikBazyGeneratora) + "-journal"), blad);

    TPolaczenie polaczenie;
    if (UtworzBazeDanych(polaczenie, wynik.komunikat, plik) != 0 || !polaczenie.CzyOtwarte()) {
        wynik.wynik = -1;
        if (wynik.komunikat.empty()) {
            wynik.komunikat = "Nie można utworzyć bazy danych.";
        }
        return wynik;
    }
    TZapytanie z(polaczenie);
    try {
        // A large page cache: the indexes of a million events are built in memory.
        polaczenie.Wykonaj("PRAGMA cache_size=-262144");
        // Every table is written in one transaction; any exception rolls it back and returns -1.
        TTransakcja transakcja(polaczenie);
        ZapiszUstawienia(z, dane.Dodatki);
        ZapiszKasjerow(z, dane.Dodatki);
        ZapiszKlientow(z, dane.Klienci);
        // The four encoded names for the contracts' Kasjer column.
        std::vector<std::string> kasjerzy;
        for (auto nazwa : kNazwyKasjerow) {
            kasjerzy.push_back(ZakodujDoBazy(nazwa));
        }
        ZapiszUmowy(z, dane, kasjerzy);
        // Must run after ZapiszUmowy and before ZapiszCzesciowe, which needs its event ids.
        TZapisDni dni(polaczenie, dane, ziarno);
        wynik.Zdarzenia = dni.Zapisz();
        ZapiszCzesciowe(z, dane, dni.IdZdarzen());
        if (dane.Dodatki && rozmiar.Faktury) {
            // A few thousand buyers in a large branch, a few dozen in a small one.
            const int firmy = std::clamp(rozmiar.Umowy / 100, 20, 5'000);
            const TWynikFaktur faktury = GenerujFaktury(polaczenie, firmy, ziarno, kNazwyKasjerow[0]);
            wynik.Firmy = faktury.Firmy;
            wynik.Faktury = faktury.Faktury;
        }
        if (dane.Dodatki) {
            // Deleted as the cashiers' window deletes: the row goes, his slips stay.
            z.Wyczysc();
            z.Dodaj("DELETE FROM Kasjerzy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Kasjera=:par_ID_Kasjera)");
            z.Dodaj(")");
            // Id 5, the last cashier ZapiszKasjerow inserted.
            z.Ustaw(":par_ID_Kasjera", kIndeksKasjeraUsunietego + 1);
            z.Wykonaj();
        }
        transakcja.Zatwierdz();
    } catch (const std::exception& e) {
        ZapiszBlad(e.what(), z.Tekst(), kTag);
        polaczenie.Wycofaj();
        polaczenie.Zamknij();
        wynik.wynik = -1;
        wynik.komunikat = e.what();
        return wynik;
    }
    // Closed before the forfeit and annotation generators open the file by path.
    polaczenie.Zamknij();
    if (dane.Dodatki) {
        TWynikUtrat utraty;
        // One group of forfeits per thousand contracts; the rows they add are counted into
        // wynik.Zdarzenia.
        if (GenerujUtraty(plik, rozmiar.Umowy / kUmowNaGrupe, dane.Ostatni, ziarno, utraty,
                          wynik.komunikat) != 0) {
            wynik.wynik = -1;
            return wynik;
        }
        wynik.Zdarzenia += utraty.Umowy + utraty.Przedmioty + utraty.Cofniecia;
        // Last, on the rows as the forfeits left them: the marks go only on
        // contracts still open.
        TWynikAdnotacji adnotacje;
        if (GenerujAdnotacje(plik, dane.Ostatni, ziarno, adnotacje, wynik.komunikat) != 0) {
            wynik.wynik = -1;
            return wynik;
        }
    }
    wynik.Klienci = static_cast<std::int64_t>(dane.Klienci.size());
    wynik.Umowy = static_cast<std::int64_t>(dane.Umowy.size());
    wynik.PierwszyDzien = dane.Pierwszy;
    wynik.OstatniDzien = dane.Ostatni;
    // Counts both the first and the last day.
    wynik.Dni = dane.Ostatni - dane.Pierwszy + 1;
    return wynik;
}

} // namespace kredana
