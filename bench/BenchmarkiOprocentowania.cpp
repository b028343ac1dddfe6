// Saving the interest table from its editor: every band and cell rewritten
// and the two switches updated in one transaction, the in-memory table
// refilled inside it. Runs on whatever table the generated database holds;
// writing the same table again leaves the file as it was, so nothing is put
// back between iterations.
#include "bench/PomiaryZdarzen.h"
#include "events/TabelaOprocentowaniaBaza.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// Times saving the interest table two ways on whatever table the database holds. ZapisProgram
// hands the editor state to ZapisTabeliOprocentowania on every pass, and ZapisSql issues the
// deletes, inserts and switch update itself inside BEGIN IMMEDIATE and COMMIT. Both load the table
// once through WczytajTabele before the loop, so only the saves are timed. WczytajTabele moves the
// table read by WczytajTabeleOprocentowania into the editor. It returns false when that read
// returns non-zero, leaving the message in komunikat.
bool WczytajTabele(TProgram& p, TEdycjaOprocentowania& edycja, std::string& komunikat) {
    TTabelaOprocentowania t;
    if (WczytajTabeleOprocentowania(p.baza, p.kontekst.Dane, t, komunikat) != 0) {
        return false;
    }
    edycja.Wczytaj(std::move(t));
    return true;
}

void ZapisProgram(benchmark::State& stan) {
    TProgram p(Srodowisko().OstatniDzien);
    TEdycjaOprocentowania edycja;
    std::string komunikat;
    if (!WczytajTabele(p, edycja, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    // The cell count is reported alongside the timings as the Komorki counter.
    stan.counters["Komorki"] = static_cast<double>(edycja.Tabela.Komorki.size());
    for (auto _ : stan) {
        if (ZapiszTabeleOprocentowania(p.baza, edycja, p.kontekst.Dane, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
}

// The same statements, prepared once, with the same values.
void ZapisSql(benchmark::State& stan) {
    TProgram p(Srodowisko().OstatniDzien);
    TEdycjaOprocentowania edycja;
    std::string komunikat;
    if (!WczytajTabele(p, edycja, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    // Once the table is read, the program's connection is closed, so during the loop only the raw
    // connection below works on the file. t still refers to the editor's copy, which lives until
    // the function ends.
    p.baza.Polaczenie.Zamknij();
    const TTabelaOprocentowania& t = edycja.Tabela;
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie usunDni(baza, "DELETE FROM OprocentowanieIloscDni");
    TSurowePolecenie usunKwoty(baza, "DELETE FROM OprocentowanieKwotaUmowy");
    TSurowePolecenie usunProcent(baza, "DELETE FROM OprocentowanieProcent");
    TSurowePolecenie dni(
        baza, "INSERT INTO OprocentowanieIloscDni (Lp_IloscDni, IloscDniOD, IloscDniDO) VALUES (?1, ?2, ?3)");
    TSurowePolecenie kwoty(baza, "INSERT INTO OprocentowanieKwotaUmowy (Lp_KwotaUmowy, KwotaUmowyOD, "
                                 "KwotaUmowyDO) VALUES (?1, ?2, ?3)");
    TSurowePolecenie procent(
        baza,
        "INSERT INTO OprocentowanieProcent (Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie) VALUES (?1, ?2, ?3)");
    TSurowePolecenie stale(
        baza, "UPDATE Stale SET ZaawansowaneOprocentowanie=?1, AutoZaawansowaneOprocentowanie=?2");
    for (auto _ : stan) {
        poczatek.Wykonaj();
        // All three tables are emptied first. Without this, each pass's inserts would add a second
        // copy of every band and cell.
        usunDni.Wykonaj();
        usunKwoty.Wykonaj();
        usunProcent.Wykonaj();
        for (const auto& d : t.IloscDni) {
            sqlite3_bind_int(*dni, 1, d.Lp_IloscDni);
            sqlite3_bind_int(*dni, 2, d.IloscDniOD);
            sqlite3_bind_int(*dni, 3, d.IloscDniDO);
            dni.Wykonaj();
        }
        for (const auto& k : t.KwotyUmowy) {
            sqlite3_bind_int(*kwoty, 1, k.Lp_KwotaUmowy);
            sqlite3_bind_int64(*kwoty, 2, k.KwotaUmowyOD);
            sqlite3_bind_int64(*kwoty, 3, k.KwotaUmowyDO);
            kwoty.Wykonaj();
        }
        // Cells are written after both band tables, in the order the editor holds them, with the
        // rate bound as a 64-bit integer.
        for (const auto& c : t.Komorki) {
            sqlite3_bind_int(*procent, 1, c.Lp_KwotaUmowy);
            sqlite3_bind_int(*procent, 2, c.Lp_IloscDni);
            sqlite3_bind_int64(*procent, 3, c.Oprocentowanie);
            procent.Wykonaj();
        }
        // The UPDATE has no WHERE clause, so it sets both switches on every row of Stale.
        sqlite3_bind_int(*stale, 1, t.ZaawansowaneOprocentowanie ? 1 : 0);
        sqlite3_bind_int(*stale, 2, t.AutoZaawansowaneOprocentowanie ? 1 : 0);
        stale.Wykonaj();
        koniec.Wykonaj();
    }
}

[[maybe_unused]] const bool kZapisTabeli = DodajOperacje("ZapisTabeliOprocentowania", ZapisProgram, ZapisSql);

} // namespace

} // namespace kredana::pomiary
