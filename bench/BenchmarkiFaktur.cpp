// VAT-margin invoices on the generated branch: opening a stored invoice of
// the most lines, the invoice list, the buyer register's load and its search
// (a text no firm holds, so the search reads every row), a new invoice of
// one sale issued today, a sale added to the latest invoice, and the
// print-out of the invoice of the most lines composed from the database.
// Each write is one transaction; the rows it touched are put back with the
// clock stopped.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/Teksty.h"
#include "invoices/Faktura.h"
#include "invoices/Firmy.h"
#include "invoices/FirmyReguly.h"
#include "invoices/ListaFaktur.h"
#include "invoices/NumeracjaFaktur.h"
#include "invoices/ZapisFaktury.h"
#include "printing/WydrukFakturyVATMarza.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace kredana::pomiary {

namespace {

// Per the file's description no firm holds this text, so every search reads all rows.
constexpr const char* kTekstBezFirmy = "Qwertyx";

// Today for every invoice benchmark is the generated last day, so new invoices and payment terms
// fall on a date that the generated data ends at.
int Dzis() {
    return Srodowisko().OstatniDzien;
}

// Opens its own connection, steps the query once and returns column 0 as an integer. It throws
// with the given message when no row comes back, because the benchmark cannot start without that
// value.
std::int64_t Pierwszy(const std::string& sql, const char* brak) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error(brak);
    }
    return sqlite3_column_int64(*p, 0);
}

// Picks the invoice with the most lines. Ties go to the higher ID, so the same invoice is chosen
// on every run.
std::int32_t FakturaNajwiecejPozycji() {
    return static_cast<std::int32_t>(Pierwszy(
        "SELECT ID_Faktury FROM PozycjeFaktury GROUP BY ID_Faktury ORDER BY COUNT(*) DESC, ID_Faktury "
        "DESC LIMIT 1",
        "Brak faktur w wygenerowanej bazie."));
}

// Picks the latest invoice, by issue date and then by number.
std::int32_t OstatniaFaktura() {
    return static_cast<std::int32_t>(Pierwszy("SELECT ID_Faktury FROM Faktury ORDER BY DataWystawienia DESC, "
                                              "Numer DESC LIMIT 1",
                                              "Brak faktur w wygenerowanej bazie."));
}

// The latest whole-contract sale not taken back and on no invoice (the
// next one with kolejna 1).
std::int32_t WolnaSprzedaz(int kolejna) {
    // OFFSET skips the first kolejna matches in newest-first order. NowaFaktura passes 0 and
    // DodanieSprzedazy passes 1, so the two never use the same sale. A match must be a VAT-margin
    // sale with ID_Faktury 0 and no SprzedazKonfiskata row whose DataDO is other than -1.
    return static_cast<std::int32_t>(
        Pierwszy("SELECT ID_Zdarzenia FROM Zdarzenia WHERE RodzajZdarzenia=" +
                     std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza)) +
                     " AND ID_Faktury=0 AND NOT EXISTS (SELECT 1 FROM SprzedazKonfiskata k WHERE "
                     "k.ID_Zdarzenia=Zdarzenia.ID_Zdarzenia AND k.DataDO<>-1) "
                     "ORDER BY Data DESC, Kolejny DESC LIMIT 1 OFFSET " +
                     std::to_string(kolejna),
                 "Brak sprzedaży bez faktury."));
}

// What a save touches: the new invoice rows, the sale's link and its contract.
std::vector<TMigawka::TCzesc> Czesci(TSurowaBaza& baza, std::int32_t ID_Faktury,
                                     const TSprzedazDoFaktury& s) {
    // The highest IDs are read now, before any save. Rows a save inserts then fall above them and
    // are caught by the snapshot, together with the given invoice, the sale and its contract.
    return {{"Faktury", "ID_Faktury>" + std::to_string(Najwyzszy(baza, "Faktury", "ID_Faktury")) +
                            " OR ID_Faktury=" + std::to_string(ID_Faktury)},
            {"PozycjeFaktury",
             "ID_Pozycji_Faktury>" + std::to_string(Najwyzszy(baza, "PozycjeFaktury", "ID_Pozycji_Faktury"))},
            {"Zdarzenia", "ID_Zdarzenia=" + std::to_string(s.ID_Zdarzenia)},
            {"Umowy", "ID_Umowy=" + std::to_string(s.ID_Umowy)}};
}

TSprzedazDoFaktury Sprzedaz(TBaza& baza, std::int32_t ID_Zdarzenia) {
    TSprzedazDoFaktury s;
    std::string komunikat;
    // On failure the program's own message is thrown.
    if (WczytajSprzedazDoFaktury(baza, ID_Zdarzenia, s, komunikat) != 0) {
        throw std::runtime_error(komunikat);
    }
    return s;
}

// The payment term is today and the buyer is firm 1. zmianaNabywcy is true for a new invoice and
// false when adding to an existing one.
TDaneFaktury DaneFaktury(bool zmianaNabywcy) {
    TDaneFaktury d;
    d.TerminPlatnosci = Dzis();
    d.Wystawil = "Anna Nowak";
    d.Nabywca_ID_Firmy = 1;
    d.ZmianaNabywcy = zmianaNabywcy;
    return d;
}

// ---- Reads -----------------------------------------------------------------

void OtwarcieProgram(benchmark::State& stan) {
    // The invoice is looked up before the loop, so its query is not timed.
    const std::int32_t id = FakturaNajwiecejPozycji();
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    TFakturaVATMarza f;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajFakture(baza, id, f, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(f.Pozycje.data());
    }
    // Records how many lines the last loaded invoice had.
    stan.counters["pozycje"] = static_cast<double>(f.Pozycje.size());
}

void OtwarcieSql(benchmark::State& stan) {
    const std::int32_t id = FakturaNajwiecejPozycji();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie faktura(baza, "SELECT * FROM Faktury WHERE (ID_Faktury=?1) LIMIT 1");
    TSurowePolecenie pozycje(baza, "SELECT * FROM PozycjeFaktury WHERE (ID_Faktury=?1) ORDER BY "
                                   "ID_Pozycji_Faktury ASC");
    for (auto _ : stan) {
        // Both statements are bound to the same invoice ID and read in turn.
        for (TSurowePolecenie* q : {&faktura, &pozycje}) {
            sqlite3_bind_int(**q, 1, id);
            Czytaj(*q);
        }
    }
}

void ListaProgram(benchmark::State& stan) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    std::vector<TFaktura> lista;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajListeFaktur(baza, lista, komunikat) != 0) {
            // Falls back to the function's name when the message is empty, so the error report is
            // never blank.
            stan.SkipWithError(komunikat.empty() ? "WczytajListeFaktur" : komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(lista.data());
    }
    stan.counters["faktury"] = static_cast<double>(lista.size());
}

void ListaSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(
        baza, "SELECT f.ID_Faktury, f.Numer, f.NumeracjaRodzaj, f.Symbol, f.SymbolRodzaj, "
              "f.DataWystawienia, f.KwotaSprzedazy, f.Nabywca_Nazwa1, f.Nabywca_Nazwa2, (SELECT COUNT(*) "
              "FROM PozycjeFaktury p WHERE (p.ID_Faktury=f.ID_Faktury)) FROM Faktury f WHERE "
              "(f.TypFaktury=?1) ORDER BY f.DataWystawienia ASC, f.Numer ASC");
    for (auto _ : stan) {
        // Rebound every round, so only VAT-margin invoices are listed.
        sqlite3_bind_int(*p, 1, TypFakturyDoBazy(TTypFaktury::VATMarza));
        Czytaj(p);
    }
}

void FirmyProgram(benchmark::State& stan) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    std::vector<TFirma> lista;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajFirmy(baza, lista, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(lista.data());
    }
    stan.counters["firmy"] = static_cast<double>(lista.size());
}

void FirmySql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT ID_Firmy, Nazwa1, Nazwa2, Nazwa00, Ulica, Miasto, NrDowodu, NrDowodu2, "
                             "PESEL, PESEL2, NIP, NIP2 FROM Firmy ORDER BY Nazwa00 ASC");
    for (auto _ : stan) {
        Czytaj(p);
    }
}

void SzukanieFirmyProgram(benchmark::State& stan) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    std::vector<TFirma> lista;
    std::string komunikat;
    // The firm list is loaded once outside the loop. Only preparing the search and running it are
    // timed.
    if (WczytajFirmy(baza, lista, komunikat) != 0) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    for (auto _ : stan) {
        // Preparing the search is inside the loop, so its cost counts toward each search.
        const TSzukanieFirmy s = PrzygotujSzukanieFirmy(kTekstBezFirmy);
        benchmark::DoNotOptimize(ZnajdzFirme(lista, s, 0));
    }
}

// The floor: one LIKE over the stored name keys.
void SzukanieFirmySql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT ID_Firmy FROM Firmy WHERE (Nazwa00 LIKE ?1) LIMIT 1");
    // The pattern is built once from the same key form that Nazwa00 holds. The % on both sides
    // makes it a substring match, which a leading % keeps from using an index.
    const std::string wzor = "%" + KluczSortowania(kTekstBezFirmy) + "%";
    for (auto _ : stan) {
        // SQLITE_STATIC holds because wzor outlives the loop.
        sqlite3_bind_text(*p, 1, wzor.data(), static_cast<int>(wzor.size()), SQLITE_STATIC);
        Czytaj(p);
    }
}

void WydrukProgram(benchmark::State& stan) {
    const std::int32_t id = FakturaNajwiecejPozycji();
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    // One query object is made once and reused by every read of the invoice.
    TZapytanie q(baza.Polaczenie);
    const TUstawieniaLokalne ustawienia;
    std::size_t linie = 0;
    for (auto _ : stan) {
        // A fresh TFakturaDoWydruku each round means every read starts empty.
        TFakturaDoWydruku f;
        if (!CzytajFaktureDoWydruku(q, id, f)) {
            stan.SkipWithError("CzytajFaktureDoWydruku");
            break;
        }
        const TWydrukFaktury w = ZlozWydrukFaktury(f, ustawienia, 0, 60);
        linie = w.Linie.size();
        benchmark::DoNotOptimize(w.Linie.data());
    }
    stan.counters["linie"] = static_cast<double>(linie);
}

// Gives the floor for the print-out: only the invoice and line columns the print-out reads, with
// no composing.
void WydrukSql(benchmark::State& stan) {
    const std::int32_t id = FakturaNajwiecejPozycji();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie faktura(baza,
                             "SELECT DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj, "
                             "TerminPlatnosci, SposobPlatnosci, KontoBankowe, Wystawil, Nabywca_Nazwa1, "
                             "Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto, Nabywca_NrDowodu, "
                             "Nabywca_NrDowodu2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP, Nabywca_NIP2, "
                             "Sprzedawca_Nazwa, Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP FROM "
                             "Faktury WHERE (ID_Faktury=?1) LIMIT 1");
    TSurowePolecenie pozycje(baza, "SELECT Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka, Wartosc FROM "
                                   "PozycjeFaktury WHERE (ID_Faktury=?1) ORDER BY ID_Pozycji_Faktury ASC");
    for (auto _ : stan) {
        for (TSurowePolecenie* q : {&faktura, &pozycje}) {
            sqlite3_bind_int(**q, 1, id);
            Czytaj(*q);
        }
    }
}

// ---- Writes ----------------------------------------------------------------

// The statements both saves share: the sale read again, its line, its link
// and the contract's recompute.
struct TPozycjaSql {
    // All statements are prepared once here, so the save loops time only their execution.
    explicit TPozycjaSql(TSurowaBaza& baza)
        : sprzedaz(baza,
                   "SELECT ID_Umowy, ID_Faktury, RodzajZdarzenia, Data, KwotaPobrana, RodzajPrzedmiotu, "
                   "Masa, Opis FROM Zdarzenia WHERE (ID_Zdarzenia=?1) LIMIT 1"),
          pozycja(baza, "INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, "
                        "Jednostka, Wartosc) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
          link(baza, "UPDATE Zdarzenia SET ID_Faktury=?1, ID_Pozycji_Faktury=?2 WHERE (ID_Zdarzenia=?3) AND "
                     "(ID_Faktury=0)"),
          przeliczenie(baza) {}

    void Wykonaj(TSurowaBaza& baza, std::int64_t ID_Faktury, const TSprzedazDoFaktury& s,
                 const TPozycjaFaktury& p) {
        // Reading the sale row again is part of the timed work.
        sqlite3_bind_int(*sprzedaz, 1, s.ID_Zdarzenia);
        Czytaj(sprzedaz);
        sqlite3_bind_int64(*pozycja, 1, ID_Faktury);
        sqlite3_bind_int(*pozycja, 2, s.Data);
        sqlite3_bind_text(*pozycja, 3, p.Opis.c_str(), static_cast<int>(p.Opis.size()), SQLITE_STATIC);
        sqlite3_bind_int(*pozycja, 4, RodzajPrzedmiotuDoBazy(p.RodzajPrzedmiotu));
        sqlite3_bind_int64(*pozycja, 5, p.IloscMasa);
        sqlite3_bind_int(*pozycja, 6, JednostkaDoBazy(p.Jednostka));
        sqlite3_bind_int64(*pozycja, 7, s.KwotaPobrana);
        pozycja.Wykonaj();
        sqlite3_bind_int64(*link, 1, ID_Faktury);
        // last_insert_rowid is taken right after the line insert, so it gives the new line's ID.
        // Another insert on this connection in between would change it.
        sqlite3_bind_int64(*link, 2, sqlite3_last_insert_rowid(baza.Uchwyt()));
        // The UPDATE matches only while ID_Faktury is 0, so only a sale not yet on an invoice gets
        // linked.
        sqlite3_bind_int(*link, 3, s.ID_Zdarzenia);
        link.Wykonaj();
        przeliczenie.Wykonaj(s.ID_Umowy, -1);
    }

    TSurowePolecenie sprzedaz, pozycja, link;
    TPrzeliczenieSql przeliczenie;
};

TSprzedawca Sprzedawca() {
    TSprzedawca s;
    s.Nazwa = {"Lombard Kredana Sp. z o.o."};
    s.Ulica = "ul. Rynek 12";
    s.Miasto = "30-001 Kraków";
    s.NIP = "676-000-12-34";
    return s;
}

// The sale, the invoice data and the snapshot are all prepared before the loop. The snapshot is
// taken before any save, so each restore returns the tables to their pre-save state.
void NowaFakturaProgram(benchmark::State& stan) {
    TProgram p(Dzis());
    const TSprzedazDoFaktury s = Sprzedaz(p.baza, WolnaSprzedaz(0));
    TNowaFaktura f;
    f.Dane = DaneFaktury(true);
    f.DataWystawienia = Dzis();
    f.ID_Zdarzenia = s.ID_Zdarzenia;
    f.Pozycja = PozycjaZeSprzedazy(s);
    f.Sprzedawca = Sprzedawca();
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    // Passing ID_Faktury 0 means the Faktury part covers the rows above the current highest ID,
    // where the new invoice lands.
    TMigawka migawka(porzadki, Czesci(porzadki, 0, s));
    for (auto _ : stan) {
        // Restoring comes before the result check, so the database is put back even when a save
        // fails.
        const TWynikZapisuFaktury w = ZapiszNowaFakture(p.baza, f, Dzis());
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (w.wynik != 0) {
            stan.SkipWithError(w.komunikat.c_str());
            break;
        }
    }
}

// The sale is loaded on a program connection that closes at the end of the block, before the raw
// connection opens.
void NowaFakturaSql(benchmark::State& stan) {
    TSprzedazDoFaktury s;
    {
        TProgram p(Dzis());
        s = Sprzedaz(p.baza, WolnaSprzedaz(0));
    }
    const TPozycjaFaktury poz = PozycjaZeSprzedazy(s);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka migawka(baza, Czesci(baza, 0, s));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT FakturaNumeracjaRodzaj, FakturaSymbolRodzaj, FakturaSymbol, "
                                 "FakturaNumerVATMarza FROM Stale LIMIT 1");
    TSurowePolecenie nabywca(baza,
                             "SELECT Nazwa1, Nazwa2, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, "
                             "NIP2 FROM Firmy WHERE (ID_Firmy=?1) LIMIT 1");
    TSurowePolecenie numer(baza,
                           "SELECT MAX(Numer) FROM Faktury WHERE (TypFaktury=?1) AND (DataWystawienia>=?2) "
                           "AND (DataWystawienia<=?3)");
    TSurowePolecenie faktura(
        baza,
        "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj, "
        "TerminPlatnosci, SposobPlatnosci, Wystawil, KwotaSprzedazy, Nabywca_ID_Firmy, Nabywca_Nazwa1, "
        "Sprzedawca_Nazwa) VALUES (?1, ?2, ?3, 2, 'VM', 2, ?2, 0, 'Anna Nowak', ?4, 1, 'Nabywca', "
        "'Lombard Kredana Sp. z o.o.')");
    TPozycjaSql pozycja(baza);
    const int dzis = Dzis();
    // The monthly numbering period is computed once. The new number is the period's MAX plus one:
    // with MAX 7 the new invoice gets 8. When the period has no invoice, MAX is NULL,
    // sqlite3_column_int64 gives 0, and the number is 1.
    const TOkresNumeracji okres = OkresNumeracji(dzis, TNumeracjaRodzaj::Miesieczna);
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        sqlite3_bind_int(*nabywca, 1, 1);
        Czytaj(nabywca);
        sqlite3_bind_int(*numer, 1, TypFakturyDoBazy(TTypFaktury::VATMarza));
        sqlite3_bind_int(*numer, 2, okres.Od);
        sqlite3_bind_int(*numer, 3, okres.Do);
        sqlite3_step(*numer);
        const std::int64_t n = sqlite3_column_int64(*numer, 0) + 1;
        // The reset ends the read before the insert inside the same transaction.
        numer.Reset();
        sqlite3_bind_int(*faktura, 1, TypFakturyDoBazy(TTypFaktury::VATMarza));
        sqlite3_bind_int(*faktura, 2, dzis);
        sqlite3_bind_int64(*faktura, 3, n);
        sqlite3_bind_int64(*faktura, 4, s.KwotaPobrana);
        faktura.Wykonaj();
        // The new Faktury row's rowid becomes the invoice ID for its line and for the sale's link.
        pozycja.Wykonaj(baza, sqlite3_last_insert_rowid(baza.Uchwyt()), s, poz);
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// Uses the second free sale and the latest invoice. The snapshot covers that invoice as well as
// any new rows.
void DodanieSprzedazyProgram(benchmark::State& stan) {
    TProgram p(Dzis());
    const TSprzedazDoFaktury s = Sprzedaz(p.baza, WolnaSprzedaz(1));
    TZmianyFaktury f;
    f.Dane = DaneFaktury(false);
    f.ID_Faktury = OstatniaFaktura();
    f.ID_Zdarzenia = s.ID_Zdarzenia;
    f.Pozycja = PozycjaZeSprzedazy(s);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka migawka(porzadki, Czesci(porzadki, f.ID_Faktury, s));
    for (auto _ : stan) {
        // Saves the changes, then restores the snapshot with the clock paused before the result is
        // checked.
        const TWynikZapisuFaktury w = ZapiszZmianyFaktury(p.baza, f);
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
        if (w.wynik != 0) {
            stan.SkipWithError(w.komunikat.c_str());
            break;
        }
    }
}

void DodanieSprzedazySql(benchmark::State& stan) {
    TSprzedazDoFaktury s;
    {
        TProgram p(Dzis());
        s = Sprzedaz(p.baza, WolnaSprzedaz(1));
    }
    // The invoice is chosen before the loop, so its lookup is not timed.
    const std::int32_t id = OstatniaFaktura();
    const TPozycjaFaktury poz = PozycjaZeSprzedazy(s);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka migawka(baza, Czesci(baza, id, s));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie suma(baza, "SELECT SUM(Wartosc) FROM PozycjeFaktury WHERE (ID_Faktury=?1)");
    TSurowePolecenie faktura(baza,
                             "UPDATE Faktury SET KwotaSprzedazy=?2, TerminPlatnosci=?3, SposobPlatnosci=0, "
                             "KontoBankowe='', Wystawil='Anna Nowak' WHERE (ID_Faktury=?1)");
    TPozycjaSql pozycja(baza);
    for (auto _ : stan) {
        poczatek.Wykonaj();
        // The line is added before the SUM, so the recomputed total includes the new sale.
        pozycja.Wykonaj(baza, id, s, poz);
        sqlite3_bind_int(*suma, 1, id);
        sqlite3_step(*suma);
        // The summed value becomes the invoice's KwotaSprzedazy in the UPDATE below.
        const std::int64_t kwota = sqlite3_column_int64(*suma, 0);
        suma.Reset();
        sqlite3_bind_int(*faktura, 1, id);
        sqlite3_bind_int64(*faktura, 2, kwota);
        sqlite3_bind_int(*faktura, 3, Dzis());
        faktura.Wykonaj();
        koniec.Wykonaj();
        stan.PauseTiming();
        migawka.Przywroc();
        stan.ResumeTiming();
    }
}

// Each registration pairs the program's path with its raw-SQL floor under one operation name.
const bool dodaneOtwarcie = DodajOperacje("OtwarcieFaktury", OtwarcieProgram, OtwarcieSql);
const bool dodanaLista = DodajOperacje("ListaFaktur", ListaProgram, ListaSql);
const bool dodaneFirmy = DodajOperacje("WczytanieFirm", FirmyProgram, FirmySql);
const bool dodaneSzukanie = DodajOperacje("SzukanieFirmy", SzukanieFirmyProgram, SzukanieFirmySql);
const bool dodanyWydruk = DodajOperacje("WydrukFaktury", WydrukProgram, WydrukSql);
const bool dodanaNowa = DodajOperacje("NowaFaktura", NowaFakturaProgram, NowaFakturaSql);
const bool dodaneDodanie =
    DodajOperacje("DodanieSprzedazyDoFaktury", DodanieSprzedazyProgram, DodanieSprzedazySql);

} // namespace

} // namespace kredana::pomiary
