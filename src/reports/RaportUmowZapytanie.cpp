/*
 * Builds the SQL text and bound parameters of the contract list: the column list, the mode's
 * condition and its ordering, either whole or in portions that each resume after a key.
 * WarunekTrybu makes the condition both variants share, each then appends the ordering PoDniu
 * chooses, and ZapytanieListyUmow puts "SELECT", the columns and "FROM Umowy" before a condition,
 * merging the parameters of each part. The two column arrays must line up with TKolumnaListyUmow,
 * which the static_asserts check.
 */
#include "reports/RaportUmowZapytanie.h"

#include "core/Kody.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "reports/WarunekSzukania.h"

#include <iterator>

namespace kredana {

namespace {

// The portion key in WarunekPorcjiRaportuUmow compares exactly these columns in this order, so a
// change to either ordering must be matched in its row-value comparison.
constexpr std::string_view kPoNumerze = "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC";
constexpr std::string_view kPoDniu = "ORDER BY Umowy.DataUdzielenia ASC, Umowy.Rok ASC, Umowy.Numer ASC";

// The columns before the current term and after it, in TKolumnaListyUmow order.
constexpr const char* kKolumnyPrzedTerminem[] = {
    "ID_Umowy,", "TypUmowy,", "RodzajPrzedmiotu,", "Numer,",      "Rok,",
    "Nazwisko,", "Imie,",     "DataUdzielenia,",   "DataZwrotu,",
};
// Every entry but the last ends in a comma; the last closes the column list, which "FROM Umowy"
// follows.
constexpr const char* kKolumnyPoTerminie[] = {
    "DataZamkniecia,",
    "Kwota,",
    "DodatkoweDniDoPrzeterminowania,",
    "Opis,",
    "Status,",
    "Komentarz,",
    "Uwaga,",
    "Masa,",
    "Odbior,",
    "SprzedazVATMarza,",
    "SprzedazCzesciowa,",
    "Wystawa,",
    "WystawaCzesciowa,",
    "Aukcja,",
    "AukcjaCzesciowa,",
    "Konfiskata,",
    "KonfiskataCzesciowa,",
    "Strata,",
    "StrataCzesciowa,",
    "PrzewlaszczenieZamkniete,",
    "PrzewlaszczenieZamknieteCzesciowa",
};
// Nine columns precede the term, which counts as one column at index kKolumnaDataOdroczenia (9),
// and 21 follow it: 9 + 1 + 21 = 31 = kIloscKolumnListyUmow.
static_assert(std::size(kKolumnyPrzedTerminem) == kKolumnaDataOdroczenia);
static_assert(std::size(kKolumnyPrzedTerminem) + 1 + std::size(kKolumnyPoTerminie) == kIloscKolumnListyUmow);

// A range of grant days is ordered by the day first.
bool PoDniu(const TParametryRaportuUmow& p) {
    // One day (DataOD == DataDO) has a single grant day, so year and number alone order it; only a
    // range in the contracts-granted mode orders by day first.
    return p.Tryb == TTrybRaportuUmow::ZawarteUmowy && p.DataOD != p.DataDO;
}

// The mode's condition without its ordering.
TWarunekSql WarunekTrybu(const TParametryRaportuUmow& p) {
    TWarunekSql w;
    switch (p.Tryb) {
    case TTrybRaportuUmow::ZawarteUmowy:
        w.Dodaj("WHERE").Dodaj("(");
        // One day binds a single equality parameter; a range binds both bounds inclusively, so OD
        // 100 and DO 102 select days 100, 101 and 102.
        if (p.DataOD == p.DataDO) {
            w.Dodaj("(Umowy.DataUdzielenia=:par_DataUdzielenia)").Dodaj(")");
            w.Ustaw(":par_DataUdzielenia", std::int64_t{p.DataOD});
        } else {
            w.Dodaj("(Umowy.DataUdzielenia>=:par_DataUdzieleniaOD)")
                .Dodaj("AND (Umowy.DataUdzielenia<=:par_DataUdzieleniaDO)")
                .Dodaj(")");
            w.Ustaw(":par_DataUdzieleniaOD", std::int64_t{p.DataOD});
            w.Ustaw(":par_DataUdzieleniaDO", std::int64_t{p.DataDO});
        }
        break;
    case TTrybRaportuUmow::UmowyKlienta:
        w.Dodaj("WHERE").Dodaj("(").Dodaj("(Umowy.ID_Klienta=:par_ID_Klienta)");
        w.Ustaw(":par_ID_Klienta", std::int64_t{p.ID_Klienta});
        // For any other scope no status test is added, so all of the client's contracts are
        // listed.
        if (p.Zakres == TZakresUmowKlienta::Otwarte || p.Zakres == TZakresUmowKlienta::Zamkniete) {
            w.Dodaj("AND (Umowy.Status=:par_Status)");
            const TStatusUmowy status =
                p.Zakres == TZakresUmowKlienta::Otwarte ? TStatusUmowy::Otwarta : TStatusUmowy::Zamknieta;
            w.Ustaw(":par_Status", std::int64_t{StatusUmowyDoBazy(status)});
        }
        w.Dodaj(")");
        break;
    case TTrybRaportuUmow::SzukanieUmow:
        // The search condition replaces w wholly and may have no lines, which the portion variant
        // checks before adding its key.
        w = WarunekSzukaniaUmow(p.Filtr);
        break;
    // No mode yields an empty condition, to which the callers add no ordering.
    case TTrybRaportuUmow::Brak:
        break;
    }
    return w;
}

} // namespace

TWarunekSql KolumnyListyUmow() {
    TWarunekSql w;
    for (const char* kolumna : kKolumnyPrzedTerminem) {
        w.Dodaj(kolumna);
    }
    DodajTerminUmowy(w);
    for (const char* kolumna : kKolumnyPoTerminie) {
        w.Dodaj(kolumna);
    }
    return w;
}

TWarunekSql ZapytanieListyUmow(const TWarunekSql& warunek) {
    TWarunekSql w;
    w.Dodaj("SELECT");
    const TWarunekSql kolumny = KolumnyListyUmow();
    // The columns' parameters (the event kinds the term binds) must be merged too, or their
    // placeholders would stay unbound.
    w.Linie.insert(w.Linie.end(), kolumny.Linie.begin(), kolumny.Linie.end());
    w.Parametry.insert(kolumny.Parametry.begin(), kolumny.Parametry.end());
    w.Dodaj("FROM Umowy");
    w.Linie.insert(w.Linie.end(), warunek.Linie.begin(), warunek.Linie.end());
    w.Parametry.insert(warunek.Parametry.begin(), warunek.Parametry.end());
    return w;
}

TWarunekSql WarunekRaportuUmow(const TParametryRaportuUmow& p) {
    TWarunekSql w = WarunekTrybu(p);
    // Brak gets no ORDER BY, so its query has neither WHERE nor ordering.
    if (p.Tryb != TTrybRaportuUmow::Brak) {
        w.Dodaj(PoDniu(p) ? kPoDniu : kPoNumerze);
    }
    return w;
}

TWarunekSql WarunekPorcjiRaportuUmow(const TParametryRaportuUmow& p, const std::optional<TKluczListyUmow>& po,
                                     std::int64_t ilosc) {
    TWarunekSql w = WarunekTrybu(p);
    // Brak returns the empty condition with no key, ordering or LIMIT.
    if (p.Tryb == TTrybRaportuUmow::Brak) {
        return w;
    }
    // Without po the portion starts at the first contract of the ordering.
    if (po) {
        // A row-value comparison, which the index of the ordering serves.
        const std::string_view klucz =
            PoDniu(p) ? "((Umowy.DataUdzielenia, Umowy.Rok, Umowy.Numer)>(:par_PoDniu, :par_PoRoku, "
                        ":par_PoNumerze))"
                      : "((Umowy.Rok, Umowy.Numer)>(:par_PoRoku, :par_PoNumerze))";
        // A search with no lines has no WHERE yet, so the key must open it; every other mode
        // already has one and the key joins with AND.
        w.Dodaj(w.Linie.empty() ? "WHERE" : "AND").Dodaj(klucz);
        if (PoDniu(p)) {
            w.Ustaw(":par_PoDniu", std::int64_t{po->DataUdzielenia});
        }
        w.Ustaw(":par_PoRoku", std::int64_t{po->Rok});
        w.Ustaw(":par_PoNumerze", std::int64_t{po->Numer});
    }
    // The ordering must come after the key test and before LIMIT, so each portion takes the next
    // ilosc rows past the key.
    w.Dodaj(PoDniu(p) ? kPoDniu : kPoNumerze);
    w.Dodaj("LIMIT :par_Porcja");
    w.Ustaw(":par_Porcja", ilosc);
    return w;
}

} // namespace kredana
