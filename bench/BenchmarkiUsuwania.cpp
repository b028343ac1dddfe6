// Deletions: the last event of a contract dated the first day of the year
// (every later cash-book day moves back), every event of a contract of fifty events, and
// a contract granted a year back with its events. The database is put back
// with the clock stopped between iterations.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "contracts/UsuniecieUmowy.h"
#include "contracts/UsuniecieZdarzen.h"
#include "core/Kody.h"

#include <sqlite3.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kredana::pomiary {

namespace {

// Times three deletions two ways each: once through the program's own operations (UsunZdarzenia,
// UsunUmowe) running as an administrator, and once through bare sqlite3 statements. The three
// cases are the last event of a contract of fifty events, every event of such a contract, and a
// whole contract granted within the last year. Before each run, a TMigawka snapshot records the
// contract's rows and the cash-book (Bilans) days the deletion can move. The snapshot is restored
// with timing paused, so every iteration starts from the same data. The dialog callbacks answer
// every question Yes and record the last message, which is reported if a run is skipped.
const TLosuj kLosuj = [](int zakres) { return zakres / 2; };

// A year back: from here on the deleted contract is granted.
int RokWstecz() {
    // Days are counted as integers here, so 365 days before the environment's last day. For
    // example, a last day of 50000 gives 49635.
    return Srodowisko().OstatniDzien - 365;
}

// Every question answered Yes, the reason left empty, nothing shown.
TRozmowaUsuwania Rozmowa(std::string& blad) {
    // Every message callback writes into blad by reference, so blad must outlive the returned
    // object. Only the most recent message is kept.
    TRozmowaUsuwania r;
    r.Pytaj = [](const std::string&) { return true; };
    r.Informuj = [&blad](const std::string& t) { blad = t; };
    r.Blad = [&blad](const std::string& t) { blad = t; };
    r.Ostrzez = [&blad](const std::string& t) { blad = t; };
    r.PodajPowod = [] { return std::optional<std::string>(std::string()); };
    return r;
}

// The program as an administrator runs it: every deletion is allowed.
struct TAdministrator : TProgram {
    // Uses the environment's last day as the program's date, and administrator mode is set before
    // any deletion runs.
    TAdministrator() : TProgram(Srodowisko().OstatniDzien) { kontekst.TrybAdministratora = true; }
};

std::string Id(std::int32_t id) {
    return "ID_Umowy=" + std::to_string(id);
}

// What a deletion of the contract's events from day D may change.
std::vector<TMigawka::TCzesc> CzesciUmowy(std::int32_t id, int D) {
    // The Bilans part covers day D and every later day, because deleting an event dated D changes
    // the opening and closing amounts of every day after D.
    return {{"Umowy", Id(id)},
            {"Zdarzenia", Id(id)},
            {"SprzedazCzesciowa", Id(id)},
            {"SprzedazKonfiskata", Id(id)},
            {"Bilans", "Data>=" + std::to_string(D)}};
}

int PierwszeZdarzenie(TSurowaBaza& baza, std::int32_t id) {
    // IFNULL turns a contract without events into day 0. The step result is not checked, so the
    // first column is read as whatever the step left.
    TSurowePolecenie p(baza, "SELECT IFNULL(MIN(Data), 0) FROM Zdarzenia WHERE " + Id(id));
    sqlite3_step(*p);
    return sqlite3_column_int(*p, 0);
}

// ---- The bare statements of a deletion -------------------------------------

// Reads the contract's events, then in one transaction deletes those from
// the index od on, each booked back on its day and every later day, clears
// the stock-out periods and writes the recomputed state.
class TUsuniecieSql {
public:
    explicit TUsuniecieSql(TSurowaBaza& baza)
        : zdarzenia(baza, "SELECT ID_Zdarzenia, ID_Zdarzenia2, ID_Umowy, ID_SprzedazCzesciowa, ID_Faktury, "
                          "DataCzas, Data, DataOdroczenia, RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, "
                          "Rabat, PlatnoscKarta FROM ZdarzeniaUmowy WHERE ((ID_Umowy=(SELECT ID_Umowy FROM "
                          "ZdarzeniaUmowy WHERE (ID_Zdarzenia=?1) LIMIT 1)))"),
          przedmioty(baza, "SELECT COUNT(1) FROM SprzedazCzesciowa WHERE (ID_Umowy=?1)"),
          poczatek(baza, "BEGIN IMMEDIATE"), koniec(baza, "COMMIT"),
          usun(baza, "DELETE FROM Zdarzenia WHERE (ID_Zdarzenia=?1)"),
          dzien(baza,
                "UPDATE Bilans SET Oplaty=Oplaty-?2, KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data=?1)"),
          pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2, "
                           "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data>?1)"),
          wszystkiePrzedmioty(baza, "DELETE FROM SprzedazCzesciowa WHERE (ID_Umowy=?1)"),
          okresy(baza, "DELETE FROM SprzedazKonfiskata WHERE (ID_Umowy=?1)"), przeliczenie(baza) {}

    // Reads the events of the contract that owns ID_Zdarzenia, then does all its writes inside one
    // BEGIN IMMEDIATE ... COMMIT. Column 0 is the event ID, column 6 its day (Data) and column 10
    // its KwotaPobrana, which is the cash booked back.
    void Wykonaj(std::int32_t ID_Zdarzenia, std::int32_t id, bool wszystko, int termin) {
        struct TZ {
            std::int32_t ID = 0;
            int Data = 0;
            TKwota Kasa = 0;
        };
        std::vector<TZ> l;
        sqlite3_bind_int(*zdarzenia, 1, ID_Zdarzenia);
        while (sqlite3_step(*zdarzenia) == SQLITE_ROW) {
            l.push_back({sqlite3_column_int(*zdarzenia, 0), sqlite3_column_int(*zdarzenia, 6),
                         sqlite3_column_int64(*zdarzenia, 10)});
        }
        // The read statement is reset before the transaction starts, so the next call can bind and
        // step it again.
        zdarzenia.Reset();
        sqlite3_bind_int(*przedmioty, 1, id);
        // The partial-sale count is read and thrown away, so it adds to the timed cost.
        Czytaj(przedmioty);
        poczatek.Wykonaj();
        // With wszystko false, only the last row read is deleted. With true, every row is deleted,
        // starting from the end of the list.
        const std::size_t od = wszystko ? 0 : l.size() - 1;
        for (std::size_t i = l.size(); i-- > od;) {
            sqlite3_bind_int(*usun, 1, l[i].ID);
            usun.Wykonaj();
            // Both Bilans statements take ?1 as the day and ?2 as the amount. For KwotaPobrana 100
            // on day 10: day 10 loses 100 from Oplaty and from KwotaZamkniecia, and every day
            // after 10 loses 100 from both its opening and closing amounts.
            for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
                sqlite3_bind_int(**p, 1, l[i].Data);
                sqlite3_bind_int64(**p, 2, l[i].Kasa);
                p->Wykonaj();
            }
        }
        // Partial-sale rows are removed only when every event goes. The stock-out periods in
        // SprzedazKonfiskata are cleared in both cases.
        if (wszystko) {
            sqlite3_bind_int(*wszystkiePrzedmioty, 1, id);
            wszystkiePrzedmioty.Wykonaj();
        }
        sqlite3_bind_int(*okresy, 1, id);
        okresy.Wykonaj();
        // The recomputed state is written inside the transaction, before the COMMIT.
        przeliczenie.Wykonaj(id, termin);
        koniec.Wykonaj();
    }

private:
    TSurowePolecenie zdarzenia, przedmioty, poczatek, koniec, usun, dzien, pozniejsze, wszystkiePrzedmioty,
        okresy;
    TPrzeliczenieSql przeliczenie;
};

int Termin(TSurowaBaza& baza, std::int32_t id) {
    TSurowePolecenie p(baza, "SELECT DataOdroczenia FROM Umowy WHERE " + Id(id));
    sqlite3_step(*p);
    return sqlite3_column_int(*p, 0);
}

std::int32_t NajnowszeZdarzenie(TSurowaBaza& baza, std::int32_t id) {
    // The highest ID_Zdarzenia is taken as the contract's newest event. A contract without events
    // yields NULL, which reads as 0.
    TSurowePolecenie p(baza, "SELECT MAX(ID_Zdarzenia) FROM Zdarzenia WHERE " + Id(id));
    sqlite3_step(*p);
    return sqlite3_column_int(*p, 0);
}

// ---- The last event, dated a year back -------------------------------------

// Writes an extension of the contract of fifty events dated the first day
// of the year (after all its events) through the program's own store operation; returns its event.
std::int32_t ZapiszPrzedluzenie(TProgram& p, std::int32_t id, std::string& komunikat) {
    // Returns 0 either when the window cannot be loaded or when the save returns a nonzero result.
    // In both cases komunikat holds the message to report.
    TWczytaneOkno w;
    if (!WczytajOkno(p, id, true, PierwszyDzienRoku(), w, komunikat)) {
        return 0;
    }
    const TZapisZdarzenia z = ZapisOkna(w, id, true, p.kontekst.Dane.ListaOprocentowania);
    const int dzis = Srodowisko().OstatniDzien;
    const TWynikZapisuZdarzenia wynik =
        ZapiszZdarzenieOkna(p.baza, z, dzis, dzis + 0.5, kLosuj, "Pomiar.Przedluzenie 1");
    komunikat = wynik.komunikat;
    return wynik.wynik == 0 ? wynik.ID_Zdarzenia : 0;
}

void OstatnieProgram(benchmark::State& stan) {
    // porzadki is built on the program's own connection handle, so the snapshot and the restore
    // use the same connection as the deletion.
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(true);
    TAdministrator p;
    // The written extension also writes the contract's comment back.
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    // The snapshot is taken before any extension is written. Restoring it after the loop removes
    // the extension saved in the last iteration.
    TMigawka przed(porzadki, CzesciUmowy(id, PierwszyDzienRoku()));
    std::string komunikat;
    const TRozmowaUsuwania rozmowa = Rozmowa(komunikat);
    for (auto _ : stan) {
        // Saving the extension is setup for the deletion, so it runs with the clock stopped and
        // only UsunZdarzenia is timed.
        stan.PauseTiming();
        const std::int32_t zdarzenie = ZapiszPrzedluzenie(p, id, komunikat);
        if (zdarzenie == 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        stan.ResumeTiming();
        // UsunZdarzenia signals success with 1. Any other result skips the benchmark and reports
        // the last message.
        if (UsunZdarzenia(p.kontekst, zdarzenie, 0, rozmowa) != 1) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
    przed.Przywroc();
}

void OstatnieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(true);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, CzesciUmowy(id, PierwszyDzienRoku()));
    std::string komunikat;
    {
        // The program object is scoped to this block, so it is destroyed before the raw statements
        // start working on the same file.
        TAdministrator p;
        if (ZapiszPrzedluzenie(p, id, komunikat) == 0) {
            stan.SkipWithError(komunikat.c_str());
            return;
        }
    }
    // The deferment date and the newest event are read after the extension is written, so the
    // event found here is the extension itself.
    const int termin = Termin(baza, id);
    const std::int32_t zdarzenie = NajnowszeZdarzenie(baza, id);
    // po records the state with the extension in place. Restoring it after each timed deletion
    // brings the same event back for the next iteration.
    TMigawka po(baza, CzesciUmowy(id, PierwszyDzienRoku()));
    TUsuniecieSql usuniecie(baza);
    for (auto _ : stan) {
        usuniecie.Wykonaj(zdarzenie, id, false, termin);
        stan.PauseTiming();
        po.Przywroc();
        stan.ResumeTiming();
    }
    // przed, taken before the extension was written, removes the extension once timing is over.
    przed.Przywroc();
}

// ---- Every event of a contract of fifty -------------------------------------

void WszystkoProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TAdministrator p;
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    // The snapshot starts at the contract's first event day, because deleting every event moves
    // every cash-book day from there on.
    TMigawka przed(porzadki, CzesciUmowy(id, PierwszeZdarzenie(porzadki, id)));
    const std::int32_t zdarzenie = NajnowszeZdarzenie(porzadki, id);
    std::string komunikat;
    const TRozmowaUsuwania rozmowa = Rozmowa(komunikat);
    for (auto _ : stan) {
        const int wynik = UsunZdarzenia(p.kontekst, zdarzenie, 4, rozmowa);
        stan.PauseTiming();
        przed.Przywroc();
        // The result is checked only after the restore, so the data is put back even when the
        // deletion fails.
        if (wynik != 1) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        stan.ResumeTiming();
    }
}

void WszystkoSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, CzesciUmowy(id, PierwszeZdarzenie(baza, id)));
    const std::int32_t zdarzenie = NajnowszeZdarzenie(baza, id);
    const int termin = Termin(baza, id);
    TUsuniecieSql usuniecie(baza);
    for (auto _ : stan) {
        // wszystko true deletes every event read, clears the partial sales and writes the
        // recomputed state. Each iteration restores the snapshot afterwards.
        usuniecie.Wykonaj(zdarzenie, id, true, termin);
        stan.PauseTiming();
        przed.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- A contract granted a year back, with its events -----------------------

// A contract granted a year back with a few events, none on an invoice.
std::int32_t UmowaRokWstecz(TSurowaBaza& baza) {
    // Picks the earliest-granted contract on or after RokWstecz that has at least four events and
    // none tied to an invoice. The ID_Umowy tie-break keeps the choice the same from run to run on
    // the same database.
    TSurowePolecenie p(baza,
                       "SELECT u.ID_Umowy FROM Umowy u WHERE u.DataUdzielenia>=?1 AND "
                       "(SELECT COUNT(*) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)>=4 AND NOT EXISTS "
                       "(SELECT 1 FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy AND z.ID_Faktury>0) "
                       "ORDER BY u.DataUdzielenia, u.ID_Umowy LIMIT 1");
    sqlite3_bind_int(*p, 1, RokWstecz());
    if (sqlite3_step(*p) != SQLITE_ROW) {
        // Throws instead of skipping, because a database without such a contract cannot run this
        // case at all.
        throw std::runtime_error("Brak umowy sprzed roku ze zdarzeniami w wygenerowanej bazie.");
    }
    return sqlite3_column_int(*p, 0);
}

// The events that move cash, booked back when their contract goes.
constexpr std::array<TRodzajZdarzenia, 6> kKasowe = {TRodzajZdarzenia::Odbior,
                                                     TRodzajZdarzenia::Przedluzenie,
                                                     TRodzajZdarzenia::SprzedazVATMarza,
                                                     TRodzajZdarzenia::SprzedazVATMarzaCzesciowa,
                                                     TRodzajZdarzenia::Zwrot,
                                                     TRodzajZdarzenia::ZwrotCzesciowa};

std::vector<TMigawka::TCzesc> CzesciUsunieciaUmowy(TSurowaBaza& baza, std::int32_t id) {
    std::vector<TMigawka::TCzesc> c = CzesciUmowy(id, PierwszeZdarzenie(baza, id));
    // Also covers every MAINSQLSETTINGS2 row whose rowid is above the value Najwyzszy gives at
    // snapshot time, so the rows written during a deletion are covered by the restore.
    c.push_back(
        {"MAINSQLSETTINGS2", "rowid>" + std::to_string(Najwyzszy(baza, "MAINSQLSETTINGS2", "rowid"))});
    return c;
}

void UmowaProgram(benchmark::State& stan) {
    TAdministrator p;
    // Sets kKasjer as the logged-in cashier, the same ID the raw path binds when it reads the
    // cashier.
    p.kontekst.UstawieniaLokalne.ZalogowanyKasjer = kKasjer;
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    const std::int32_t id = UmowaRokWstecz(porzadki);
    TMigawka przed(porzadki, CzesciUsunieciaUmowy(porzadki, id));
    std::string komunikat;
    TRozmowaUsuwania rozmowa = Rozmowa(komunikat);
    rozmowa.Informuj = {}; // the closing notice
    for (auto _ : stan) {
        const int wynik = UsunUmowe(p.kontekst, id, rozmowa);
        stan.PauseTiming();
        przed.Przywroc();
        // UsunUmowe signals success with 0, unlike UsunZdarzenia's 1. If it fails without a
        // message, a fixed text is reported instead.
        if (wynik != 0) {
            stan.SkipWithError(komunikat.empty() ? "Umowa nie została usunięta." : komunikat.c_str());
            break;
        }
        stan.ResumeTiming();
    }
}

void UmowaSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    const std::int32_t id = UmowaRokWstecz(baza);
    TMigawka przed(baza, CzesciUsunieciaUmowy(baza, id));
    // The same contract column list is prepared twice: umowa is read before the transaction and
    // umowa2 inside it.
    const std::string kolumny = "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1";
    TSurowePolecenie umowa(baza, kolumny);
    TSurowePolecenie umowa2(baza, kolumny);
    TSurowePolecenie najwyzsza(baza, "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy");
    TSurowePolecenie fakty(baza, "SELECT (SELECT COUNT(1) FROM Zdarzenia WHERE ((ID_Umowy=?1) AND "
                                 "(RodzajZdarzenia<>?2))), (SELECT COUNT(1) FROM ZdarzeniaUmowy WHERE "
                                 "((ID_Umowy=?1) AND (ID_Faktury>0)))");
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie kasowe(baza,
                            "SELECT Data, RodzajZdarzenia, Wartosc, KwotaPobrana, Oplaty, PlatnoscKarta "
                            "FROM ZdarzeniaUmowy WHERE (ID_Umowy=?1) AND RodzajZdarzenia IN "
                            "(?2, ?3, ?4, ?5, ?6, ?7)");
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET Oplaty=Oplaty-?2, KwotaZamkniecia=KwotaZamkniecia-?2 "
                                 "WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2, "
                                      "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data>?1)");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    TSurowePolecenie slad(baza, "INSERT INTO MAINSQLSETTINGS2 (SET1, SET2, SET3, SET4, SET5, SET6, SET7) "
                                "VALUES ('a', 'b', 'c', 'd', 'e', 'f', 'g')");
    std::vector<std::unique_ptr<TSurowePolecenie>> usun;
    for (const char* t : {"SprzedazCzesciowa", "SprzedazKonfiskata", "Zdarzenia", "Umowy"}) {
        usun.push_back(std::make_unique<TSurowePolecenie>(baza, std::string("DELETE FROM ") + t +
                                                                    " WHERE (ID_Umowy=?1)"));
    }
    struct TZ {
        int Data = 0;
        TKwota Kasa = 0;
    };
    std::vector<TZ> l;
    for (auto _ : stan) {
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        Czytaj(najwyzsza);
        sqlite3_bind_int(*fakty, 1, id);
        // Counts the contract's events of any kind other than NowaUmowa, together with its events
        // tied to an invoice.
        sqlite3_bind_int(*fakty, 2, RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
        Czytaj(fakty);
        poczatek.Wykonaj();
        sqlite3_bind_int(*umowa2, 1, id);
        Czytaj(umowa2);
        l.clear();
        sqlite3_bind_int(*kasowe, 1, id);
        // Binds the six cash event kinds from kKasowe to ?2 through ?7, converted to their stored
        // values.
        for (int i = 0; i < 6; ++i) {
            sqlite3_bind_int(*kasowe, i + 2, RodzajZdarzeniaDoBazy(kKasowe[static_cast<std::size_t>(i)]));
        }
        while (sqlite3_step(*kasowe) == SQLITE_ROW) {
            // Column 0 is the event's day and column 3 its KwotaPobrana. Each pair is then booked
            // back through the same two Bilans updates that TUsuniecieSql uses.
            l.push_back({sqlite3_column_int(*kasowe, 0), sqlite3_column_int64(*kasowe, 3)});
        }
        kasowe.Reset();
        // The payout is dated on the contract's first event day, which is read on every iteration.
        l.push_back({PierwszeZdarzenie(baza, id), 1}); // the grant's payout
        for (const TZ& z : l) {
            for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
                sqlite3_bind_int(**p, 1, z.Data);
                sqlite3_bind_int64(**p, 2, z.Kasa);
                p->Wykonaj();
            }
        }
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        // The inserted row lands in MAINSQLSETTINGS2 above the snapshot's highest rowid, so the
        // restore covers it.
        slad.Wykonaj();
        // The deletions run in the order built above: SprzedazCzesciowa, SprzedazKonfiskata,
        // Zdarzenia, and finally the Umowy row.
        for (const auto& p : usun) {
            sqlite3_bind_int(**p, 1, id);
            p->Wykonaj();
        }
        koniec.Wykonaj();
        stan.PauseTiming();
        // Restoring brings the deleted contract back, so every iteration deletes the same
        // contract.
        przed.Przywroc();
        stan.ResumeTiming();
    }
}

// Each registration pairs the program path with its raw SQL counterpart under one operation name.
// The flags exist only so that the calls run.
[[maybe_unused]] const bool kOstatnie =
    DodajOperacje("UsuniecieOstatniegoZdarzeniaWsteczOdPoczatkuRoku", OstatnieProgram, OstatnieSql);
[[maybe_unused]] const bool kWszystko =
    DodajOperacje("UsuniecieWszystkiego50Zdarzen", WszystkoProgram, WszystkoSql);
[[maybe_unused]] const bool kUmowa = DodajOperacje("UsuniecieUmowyRokWstecz", UmowaProgram, UmowaSql);

} // namespace

} // namespace kredana::pomiary
