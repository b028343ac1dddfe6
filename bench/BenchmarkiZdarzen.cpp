// The event windows of a contract with fifty events: loading what the
// extension and deferral windows show (the contract, its events, the
// period's fee F and the list of new terms), committing an extension and a
// deferral today and back-dated to the first day of the year (every later
// cash-book day then moves by the fee), and the recompute of the contract's
// state from its events. Each write is taken back out with the clock
// stopped, so every iteration finds the same database.
#include "bench/PomiaryZdarzen.h"
#include "cash/KsiegowanieBilansu.h"
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/StanUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Umowa.h"
#include "events/ListaTerminow.h"
#include "events/OkresOplat.h"
#include "events/Przedluzenie.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kredana::pomiary {

namespace {

// ---- Loading a window ------------------------------------------------------

void WczytanieProgram(benchmark::State& stan, bool przedluzenie) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    // The program context is built once, outside the loop, so only WczytajOkno is timed.
    TProgram p(Srodowisko().OstatniDzien);
    TWczytaneOkno w;
    std::string komunikat;
    for (auto _ : stan) {
        // On failure the error text is whatever WczytajOkno left in komunikat.
        if (!WczytajOkno(p, id, przedluzenie, Srodowisko().OstatniDzien, w, komunikat)) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        // Keeps the loaded fee from being optimised away.
        benchmark::DoNotOptimize(w.F);
    }
}

void WczytanieSql(benchmark::State& stan, bool przedluzenie) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    // Every statement is prepared once here; the timed loop only binds parameters and reads.
    TSurowaBaza baza(Srodowisko().PlikBazy);
    // The interest table with its switches, the cashier's rights, the
    // window's settings, the contract and its events as the event view
    // gives them.
    TSurowePolecenie przelaczniki(
        baza, "SELECT ZaawansowaneOprocentowanie, AutoZaawansowaneOprocentowanie FROM Stale LIMIT 1");
    TSurowePolecenie oprocentowanie(
        baza,
        "SELECT p.Lp_KwotaUmowy, k.KwotaUmowyOD, k.KwotaUmowyDO, p.Lp_IloscDni, d.IloscDniOD, "
        "d.IloscDniDO, p.Oprocentowanie FROM OprocentowanieProcent p LEFT JOIN OprocentowanieKwotaUmowy k "
        "ON (k.Lp_KwotaUmowy=p.Lp_KwotaUmowy) LEFT JOIN OprocentowanieIloscDni d ON "
        "(d.Lp_IloscDni=p.Lp_IloscDni) ORDER BY p.Lp_KwotaUmowy ASC, p.Lp_IloscDni ASC");
    TSurowePolecenie logowanie(baza, "SELECT LogowanieKasjerow FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Inne, Inne1, Inne2 FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    // Only the extension window reads PlatnoscKarta and the two closing-discount columns, so the
    // column list depends on przedluzenie.
    TSurowePolecenie ustawienia(
        baza, std::string("SELECT PokazujNiedzieleWDatach, BlokowanieUmowPrzechowaniaPoTerminie, "
                          "CofniecieWystawyAukcji, IloscDniWDatach, DataPrzedluzenia") +
                  (przedluzenie ? ", PlatnoscKarta, RabatKoncowyProcent, RabatKoncowyKwota" : "") +
                  " FROM Stale LIMIT 1");
    TSurowePolecenie godzina(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie zdarzenia(baza, "SELECT * FROM ZdarzeniaUmowy WHERE (ID_Umowy=?1)");
    for (auto _ : stan) {
        Czytaj(przelaczniki);
        Czytaj(oprocentowanie);
        Czytaj(logowanie);
        // Parameters are bound again on every iteration before each read.
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(ustawienia);
        Czytaj(godzina);
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        sqlite3_bind_int(*zdarzenia, 1, id);
        Czytaj(zdarzenia);
    }
}

// ---- Committing an event ---------------------------------------------------

// Takes a committed event back out: its row, its fee out of the cash book,
// and the contract row as it was before.
class TCofniecie {
public:
    // A copy of the contract row is saved into a per-connection temp table at construction, before
    // any event is committed, so Cofnij can put the row back. DROP comes first so that a table
    // left by an earlier instance on the same connection does not make CREATE fail.
    TCofniecie(TSurowaBaza& baza, std::int32_t id)
        : zdarzenie(baza, "DELETE FROM Zdarzenia WHERE ID_Zdarzenia=?1"),
          dzien(baza, "UPDATE Bilans SET Oplaty=Oplaty-?2, KwotaZamkniecia=KwotaZamkniecia-?2 WHERE Data=?1"),
          pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2, "
                           "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE Data>?1"),
          poczatek(baza, "BEGIN IMMEDIATE"), koniec(baza, "COMMIT") {
        baza.Wykonaj("DROP TABLE IF EXISTS temp.KopiaUmowy");
        baza.Wykonaj("CREATE TEMP TABLE KopiaUmowy AS SELECT * FROM Umowy WHERE ID_Umowy=" +
                     std::to_string(id));
        // This statement can only be prepared once temp.KopiaUmowy exists. That is why it is built
        // in the constructor body through a unique_ptr rather than in the member initialiser list.
        umowa = std::make_unique<TSurowePolecenie>(
            baza, "INSERT OR REPLACE INTO Umowy SELECT * FROM temp.KopiaUmowy");
    }

    // ID_Zdarzenia is the event to delete, D is the cash-book day the fee was booked on, and
    // oplata is the fee to take back out.
    void Cofnij(std::int32_t ID_Zdarzenia, int D, TKwota oplata) {
        // One transaction: one disk synchronisation for the whole clean-up.
        poczatek.Wykonaj();
        // Reset before rebinding, so a statement already stepped to completion runs again.
        zdarzenie.Reset();
        sqlite3_bind_int(*zdarzenie, 1, ID_Zdarzenia);
        zdarzenie.Wykonaj();
        umowa->Reset();
        // INSERT OR REPLACE overwrites the current contract row with the saved one, matched by
        // key.
        umowa->Wykonaj();
        // A zero fee, as for a deferral, leaves the cash book untouched.
        if (oplata > 0) {
            for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
                p->Reset();
                sqlite3_bind_int(**p, 1, D);
                sqlite3_bind_int64(**p, 2, oplata);
                p->Wykonaj();
            }
        }
        koniec.Wykonaj();
    }

private:
    TSurowePolecenie zdarzenie, dzien, pozniejsze, poczatek, koniec;
    // See the constructor: this statement is prepared after the temp table exists.
    std::unique_ptr<TSurowePolecenie> umowa;
};

void ZatwierdzenieProgram(benchmark::State& stan, bool przedluzenie, bool wstecz) {
    // The same contract id and day E serve the program's write and its undo. Which contract and
    // day are chosen depends on wstecz.
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(wstecz);
    const int E = DzienZdarzenia(wstecz);
    TProgram p(Srodowisko().OstatniDzien);
    TWczytaneOkno w;
    std::string komunikat;
    // The window is loaded on day E, once, and the record z built from it is committed on every
    // iteration.
    if (!WczytajOkno(p, id, przedluzenie, E, w, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TZapisZdarzenia z = ZapisOkna(w, id, przedluzenie, p.kontekst.Dane.ListaOprocentowania);
    // Only an extension carries a fee; a deferral undoes with 0, so Bilans is not touched.
    const TKwota oplata = przedluzenie ? w.F : 0;
    // The clean-up is built on the program's own connection handle, so the writes and their undo
    // go through one connection.
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TCofniecie cofniecie(porzadki, id);
    // A fixed choice in place of a random one: half the range, so 10 gives 5, and every iteration
    // gets the same value.
    const TLosuj losuj = [](int zakres) { return zakres / 2; };
    const int dzis = Srodowisko().OstatniDzien;
    for (auto _ : stan) {
        const TWynikZapisuZdarzenia wynik =
            ZapiszZdarzenieOkna(p.baza, z, dzis, dzis + 0.5, losuj, "Pomiar.Zatwierdz 1");
        // The clock stops before the result is checked, so the error path and the undo are both
        // untimed.
        stan.PauseTiming();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
        cofniecie.Cofnij(wynik.ID_Zdarzenia, E, oplata);
        stan.ResumeTiming();
    }
}

// F and N come from the program's own window load, in a scope that destroys the TProgram before
// the bare connection opens. N is the day of the term the list has selected.
void ZatwierdzenieSql(benchmark::State& stan, bool przedluzenie, bool wstecz) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(wstecz);
    const int E = DzienZdarzenia(wstecz);
    TKwota F = 0;
    int N = 0;
    {
        TProgram p(Srodowisko().OstatniDzien);
        TWczytaneOkno w;
        std::string komunikat;
        if (!WczytajOkno(p, id, przedluzenie, E, w, komunikat)) {
            stan.SkipWithError(komunikat.c_str());
            return;
        }
        F = przedluzenie ? w.F : 0;
        N = w.lista.Pozycje[static_cast<std::size_t>(w.lista.Wybrana)].Dzien;
    }
    TSurowaBaza baza(Srodowisko().PlikBazy);
    // Built before any insert, so its saved contract row is the original.
    TCofniecie cofniecie(baza, id);
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie ostatni(baza,
                             "SELECT DataCzas FROM Zdarzenia WHERE (Data=?1) ORDER BY Kolejny DESC LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie wstaw(
        baza,
        "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, RodzajZdarzenia, ID_Kasjera, "
        "Kasjer, VATProcent, DataOdroczenia, DataPoprzedniegoTerminu, KwotaPobrana, Oplaty, "
        "OplatyKolejnyTermin, Rabat, Niedoplata, Wartosc) VALUES (?1, ?2, ?3, (SELECT IFNULL(MAX(Kolejny), "
        "0)+1 FROM Zdarzenia WHERE ((Data=?3))), ?4, ?5, ?6, ?7, 23000000, ?8, ?9, ?10, ?10, ?11, 0, 0, 0)");
    // The new event's id is read back as the highest ID_Zdarzenia right after the insert.
    TSurowePolecenie idZdarzenia(baza, "SELECT IFNULL(MAX(ID_Zdarzenia), 0) FROM Zdarzenia");
    TPrzeliczenieSql przeliczenie(baza);
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET Oplaty=Oplaty+?2, KwotaZamkniecia=KwotaZamkniecia+?2 "
                                 "WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+?2, "
                                      "KwotaZamkniecia=KwotaZamkniecia+?2 WHERE (Data>?1)");
    TSurowePolecenie kopie(
        baza, std::string("SELECT ") +
                  (przedluzenie ? "WydrukPotwierdzeniaPrzedluzenia" : "WydrukPotwierdzeniaOdroczenia") +
                  " FROM Stale LIMIT 1");
    const int dzis = Srodowisko().OstatniDzien;
    for (auto _ : stan) {
        poczatek.Wykonaj();
        // Today's commit is stamped at midday of today.
        double czas = dzis + 0.5;
        if (wstecz) {
            sqlite3_bind_int(*ostatni, 1, E);
            if (sqlite3_step(*ostatni) == SQLITE_ROW) {
                // A back-dated event is stamped just after that day's last event, so it sorts
                // last. Example: a last time of 12345.6 gives 12345.6001. With no event that day,
                // the midday value above is kept.
                czas = sqlite3_column_double(*ostatni, 0) + 0.0001;
            }
            ostatni.Reset();
        }
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        sqlite3_step(*kasjer);
        // The name is copied before Reset, which ends the life of the column text pointer. It is
        // bound with SQLITE_STATIC, so nazwa must outlive wstaw.Wykonaj, and it does.
        const std::string nazwa(reinterpret_cast<const char*>(sqlite3_column_text(*kasjer, 0)));
        kasjer.Reset();
        wstaw.Reset();
        sqlite3_bind_int(*wstaw, 1, id);
        sqlite3_bind_double(*wstaw, 2, czas);
        sqlite3_bind_int(*wstaw, 3, E);
        sqlite3_bind_int(*wstaw, 4, przedluzenie ? KPKWDoBazy(TKPKW::KP) : 0);
        sqlite3_bind_int(*wstaw, 5,
                         RodzajZdarzeniaDoBazy(przedluzenie ? TRodzajZdarzenia::Przedluzenie
                                                            : TRodzajZdarzenia::Odroczenie));
        sqlite3_bind_int(*wstaw, 6, kKasjer);
        sqlite3_bind_text(*wstaw, 7, nazwa.c_str(), static_cast<int>(nazwa.size()), SQLITE_STATIC);
        sqlite3_bind_int(*wstaw, 8, N);
        sqlite3_bind_int(*wstaw, 9, E);
        sqlite3_bind_int64(*wstaw, 10, F);
        sqlite3_bind_int64(*wstaw, 11, F);
        wstaw.Wykonaj();
        sqlite3_step(*idZdarzenia);
        const auto nowe = static_cast<std::int32_t>(sqlite3_column_int64(*idZdarzenia, 0));
        idZdarzenia.Reset();
        // The contract's state is recomputed with the new term N.
        przeliczenie.Wykonaj(id, N);
        if (F > 0) {
            for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
                // A commit for today books the fee on day E only. A back-dated one also shifts
                // every later day's opening and closing amounts.
                if (p == &pozniejsze && !wstecz) {
                    continue;
                }
                p->Reset();
                sqlite3_bind_int(**p, 1, E);
                sqlite3_bind_int64(**p, 2, F);
                p->Wykonaj();
            }
        }
        Czytaj(kopie);
        koniec.Wykonaj();
        stan.PauseTiming();
        // The undo takes the fee back off day E and every later day, then puts the contract row
        // back.
        cofniecie.Cofnij(nowe, E, F);
        stan.ResumeTiming();
    }
}

// ---- The recompute of a contract of fifty events ---------------------------

void PrzeliczenieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    // One query object serves every iteration.
    TZapytanie q(baza.Polaczenie);
    // The contract's own comment is written back unchanged.
    TAktualizacjaUmowy a;
    for (auto _ : stan) {
        // Each iteration runs the recompute in its own transaction and commits it. Nothing is
        // undone between iterations.
        TTransakcja t(baza.Polaczenie);
        TWynikAktualizacjiUmowy wynik;
        if (!AktualizujUmowe(q, id, a, wynik)) {
            stan.SkipWithError("AktualizujUmowe");
            break;
        }
        t.Zatwierdz();
    }
}

void PrzeliczenieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    // The contract's current term is read once and passed unchanged to every recompute.
    TSurowePolecenie termin(baza, "SELECT DataOdroczenia FROM Umowy WHERE ID_Umowy=?1");
    sqlite3_bind_int(*termin, 1, id);
    sqlite3_step(*termin);
    const int N = sqlite3_column_int(*termin, 0);
    termin.Reset();
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TPrzeliczenieSql przeliczenie(baza);
    for (auto _ : stan) {
        poczatek.Wykonaj();
        przeliczenie.Wykonaj(id, N);
        koniec.Wykonaj();
    }
}

// Each registration pairs a program variant with its bare SQL variant under one operation name.
// Lambdas fix the przedluzenie and wstecz flags.
[[maybe_unused]] const bool kWczytaniePrzedluzenia = DodajOperacje(
    "OknoPrzedluzeniaWczytanie50Zdarzen", [](benchmark::State& s) { WczytanieProgram(s, true); },
    [](benchmark::State& s) { WczytanieSql(s, true); });
[[maybe_unused]] const bool kWczytanieOdroczenia = DodajOperacje(
    "OknoOdroczeniaWczytanie50Zdarzen", [](benchmark::State& s) { WczytanieProgram(s, false); },
    [](benchmark::State& s) { WczytanieSql(s, false); });
[[maybe_unused]] const bool kPrzedluzenieDzis = DodajOperacje(
    "PrzedluzenieDzisiaj", [](benchmark::State& s) { ZatwierdzenieProgram(s, true, false); },
    [](benchmark::State& s) { ZatwierdzenieSql(s, true, false); });
[[maybe_unused]] const bool kPrzedluzenieWstecz = DodajOperacje(
    "PrzedluzenieWsteczOdPoczatkuRoku", [](benchmark::State& s) { ZatwierdzenieProgram(s, true, true); },
    [](benchmark::State& s) { ZatwierdzenieSql(s, true, true); });
[[maybe_unused]] const bool kOdroczenieDzis = DodajOperacje(
    "OdroczenieDzisiaj", [](benchmark::State& s) { ZatwierdzenieProgram(s, false, false); },
    [](benchmark::State& s) { ZatwierdzenieSql(s, false, false); });
[[maybe_unused]] const bool kOdroczenieWstecz = DodajOperacje(
    "OdroczenieWsteczOdPoczatkuRoku", [](benchmark::State& s) { ZatwierdzenieProgram(s, false, true); },
    [](benchmark::State& s) { ZatwierdzenieSql(s, false, true); });
[[maybe_unused]] const bool kPrzeliczenie =
    DodajOperacje("AktualizujUmowe50Zdarzen", PrzeliczenieProgram, PrzeliczenieSql);

} // namespace

} // namespace kredana::pomiary
