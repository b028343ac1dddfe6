// The two "how much will I pay?" windows, without their widgets: the fee
// view opened on a contract of fifty events (its load and both halves'
// figures and printouts, the picked half on today), and the fee calculator
// opened and recomputed once for an amount with the interest table on, then
// checked as its new-contract button checks it.
#include "bench/PomiaryZdarzen.h"
#include "contracts/DatyZwrotu.h"
#include "contracts/Kalkulator.h"
#include "contracts/NowaUmowaReguly.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/Uprawnienia.h"
#include "events/Oplaty.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// The interest table with its switches, as every fee reader loads it.
constexpr const char* kPrzelacznikiSql =
    "SELECT ZaawansowaneOprocentowanie, AutoZaawansowaneOprocentowanie FROM Stale LIMIT 1";
// Times the fee view and the fee calculator, each pairing the program's loaders with prepared
// statements on a separate connection. The fee view loads through WczytajOplaty, then computes the
// due-date half with OplatyNaTermin and today's half with OplatyNaDzien from the context's
// interest list. The calculator re-reads settings, interest table and cashier rights on every
// pass, builds the return-date list, prices kKwota with PrzeliczUmowe and hands the figures to
// NowaUmowaZKalkulatora. This table query uses LEFT JOINs, so a cell whose band row is missing
// still comes back with NULL bounds, ordered by amount band and then day band.
constexpr const char* kTabelaSql =
    "SELECT p.Lp_KwotaUmowy, k.KwotaUmowyOD, k.KwotaUmowyDO, p.Lp_IloscDni, d.IloscDniOD, d.IloscDniDO, "
    "p.Oprocentowanie FROM OprocentowanieProcent p LEFT JOIN OprocentowanieKwotaUmowy k ON "
    "(k.Lp_KwotaUmowy=p.Lp_KwotaUmowy) LEFT JOIN OprocentowanieIloscDni d ON (d.Lp_IloscDni=p.Lp_IloscDni) "
    "ORDER BY p.Lp_KwotaUmowy ASC, p.Lp_IloscDni ASC";

// ---- The fee view ------------------------------------------------------------

void WidokOplatProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    const int dzis = Srodowisko().OstatniDzien;
    TProgram p(dzis);
    std::string komunikat;
    // The configuration is read once, before the timing starts; a failure skips the benchmark with
    // its description.
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    TDaneOplat d;
    // d is reused, and each pass reloads it for the same contract on the last day.
    for (auto _ : stan) {
        if (WczytajOplaty(p.baza, p.kontekst.Dane, p.kontekst.Konfiguracja, p.kontekst.Dyrektywy, id, dzis, d,
                          komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        const TListaOprocentowania& lista = p.kontekst.Dane.ListaOprocentowania;
        const TPolowaOplat termin = OplatyNaTermin(d, lista);
        const TPolowaOplat wybrany = OplatyNaDzien(d, dzis, lista);
        // Both halves feed one DoNotOptimize, so neither computation can be dropped.
        benchmark::DoNotOptimize(termin.Oplaty + wybrany.Oplaty);
    }
}

void WidokOplatSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie przelaczniki(baza, kPrzelacznikiSql);
    TSurowePolecenie tabela(baza, kTabelaSql);
    // The clock switch, contract and event reads share one transaction that writes nothing, so
    // ROLLBACK only ends it.
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "ROLLBACK");
    TSurowePolecenie godzina(baza, "SELECT PokazujGodzine FROM Stale LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie zdarzenia(baza, "SELECT * FROM ZdarzeniaUmowy WHERE (ID_Umowy=?1)");
    TSurowePolecenie strona(baza, "SELECT WydrukNIPu, WydrukDanychKlienta FROM Stale LIMIT 1");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    for (auto _ : stan) {
        Czytaj(przelaczniki);
        Czytaj(tabela);
        poczatek.Wykonaj();
        Czytaj(godzina);
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        sqlite3_bind_int(*zdarzenia, 1, id);
        Czytaj(zdarzenia);
        koniec.Wykonaj();
        Czytaj(strona);
        Czytaj(punkt);
    }
}

// ---- The fee calculator ------------------------------------------------------

// An amount that falls inside the generated table's bands.
constexpr TKwota kKwota = 1'500'000'000;

void KalkulatorProgram(benchmark::State& stan) {
    const int dzis = Srodowisko().OstatniDzien;
    TProgram p(dzis);
    std::string komunikat;
    for (auto _ : stan) {
        TUstawienia warunki;
        bool zaawansowane = false;
        bool autoZaawansowane = false;
        TUprawnienia prawa;
        // WczytajUstawienia counts as successful only when it returns 1, unlike the other loaders.
        // An empty komunikat on failure is replaced by "no settings row".
        if (WczytajUstawienia(p.baza, warunki, komunikat) != 1 ||
            !WczytajOprocentowanieProcent(p.baza, p.kontekst.Dane, zaawansowane, autoZaawansowane,
                                          komunikat) ||
            !SprawdzKasjera(p.baza, kKasjer, prawa, komunikat)) {
            stan.SkipWithError(komunikat.empty() ? "no settings row" : komunikat.c_str());
            break;
        }
        TUstawieniaDatZwrotu ustawieniaDat;
        ustawieniaDat.IloscDniWDatach = warunki.IloscDniWDatach;
        ustawieniaDat.PokazujNiedzieleWDatach = warunki.PokazujNiedzieleWDatach;
        ustawieniaDat.Bez1Dnia = warunki.Bez1Dnia;
        ustawieniaDat.DataOdbioru = warunki.DataOdbioru;
        const TListaDatZwrotu lista = ListaDatZwrotu(dzis, ustawieniaDat);
        // The return day is the list entry at IndeksEnd, or the last entry when IndeksEnd is
        // negative. For example, IndeksEnd 3 picks Pozycje[3], while -1 picks Pozycje.back().
        const int zwrot = lista.IndeksEnd >= 0
                              ? lista.Pozycje[static_cast<std::size_t>(lista.IndeksEnd)].Dzien
                              : lista.Pozycje.back().Dzien;
        // The table prices the contract until a rate or a total is typed.
        TDanePrzeliczenia d;
        d.G = dzis;
        d.R = zwrot;
        d.K = kKwota;
        d.TypUmowy = warunki.TypUmowy;
        d.Oprocentowanie = warunki.OprocentowanieZa1Dzien;
        // Set to true here whatever the loaded switches hold, so PrzeliczUmowe prices the amount
        // from ListaOprocentowania.
        d.ZaawansowaneOprocentowanie = true;
        const TWynikPrzeliczenia w = PrzeliczUmowe(d, warunki, p.kontekst.Dane.ListaOprocentowania);
        TWpisyKalkulatora wpisy;
        wpisy.Dzis = dzis;
        wpisy.DataZwrotu = zwrot;
        wpisy.Kwota = kKwota;
        // A negative result is left out, so the entry keeps its default as an untyped field would.
        if (w.OprocentowanieDoPokazania >= 0) {
            wpisy.Oprocentowanie = w.OprocentowanieDoPokazania;
        }
        if (w.KwotaDoZwrotu >= 0) {
            wpisy.KwotaDoZwrotu = w.KwotaDoZwrotu;
        }
        wpisy.TypUmowy = warunki.TypUmowy;
        wpisy.ZaawansowaneOprocentowanie = w.ZaawansowaneOprocentowanie;
        const TWynikKalkulatora wynik = NowaUmowaZKalkulatora(wpisy, warunki);
        benchmark::DoNotOptimize(w.KwotaDoZwrotu);
        benchmark::DoNotOptimize(wynik.Przekazanie.has_value());
    }
}

// One statement reads the whole settings row. The interest switches, table, login switch and the
// cashier's rights follow, with the cashier id rebound on every pass.
void KalkulatorSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie ustawienia(
        baza,
        "SELECT MinimalnaOplata, MinimalnaIloscDni, OprocentowanieZa1Dzien, "
        "OprocentowanieZa1DzienPoTerminie, StalaOplataProcent, StalaOplataKwota, ZawszeDoliczajStaleOplaty, "
        "DodatkoweDniDoPrzeterminowania, Zaokraglanie, Bez1Dnia, Przedluzenie2x, PokazujNiedzieleWDatach, "
        "PokazujGodzine, WydrukPotwierdzeniaOdbioru, WydrukPotwierdzeniaPrzedluzenia, "
        "WydrukPotwierdzeniaOdroczenia, WydrukPotwierdzeniaSprzedazy, WydrukNIPu, BlokowanieUmow, "
        "BlokowanieUmowPrzechowaniaPoTerminie, CofniecieWystawyAukcji, PlatnoscKarta, "
        "NowaUmowaPrzedmiotUzywany, PrzewijanieBezCTRL, LogowanieKasjerow, NumerPierwszejUmowy, DoliczPCC, "
        "IloscDniWDatach, RabatKoncowyProcent, RabatKoncowyKwota, MinimalneOprocentowanie, "
        "MaksymalneOprocentowanie, RodzajPrzedmiotu, DataOdbioru, DataPrzedluzenia, TypUmowy, "
        "OprocentowaniePodobnaUmowa, WydrukDanychKlienta FROM Stale LIMIT 1");
    TSurowePolecenie przelaczniki(baza, kPrzelacznikiSql);
    TSurowePolecenie tabela(baza, kTabelaSql);
    TSurowePolecenie logowanie(baza, "SELECT LogowanieKasjerow FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Inne, Inne1, Inne2 FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    for (auto _ : stan) {
        Czytaj(ustawienia);
        Czytaj(przelaczniki);
        Czytaj(tabela);
        Czytaj(logowanie);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
    }
}

[[maybe_unused]] const bool kWidokOplat =
    DodajOperacje("OknoOplatWczytanie50Zdarzen", WidokOplatProgram, WidokOplatSql);
[[maybe_unused]] const bool kKalkulator =
    DodajOperacje("OknoKalkulatoraWczytanie", KalkulatorProgram, KalkulatorSql);

} // namespace

} // namespace kredana::pomiary
