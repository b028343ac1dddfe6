// The margin-sales report: its whole load (options, the sales with their
// invoices, the printing cashier, the point's lines, then the rows and
// texts) over the day with most sales and over the last full year. The
// window makes the print-out only when F3 asks for it, so a load does not
// make it and neither does this measure. The floor runs the same
// statements, with the program's own SQL text, in one read transaction.
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "reports/RaportSprzedazVATMarza.h"

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace kredana::pomiary {

namespace {

std::int64_t Kod(TRodzajZdarzenia r) {
    return RodzajZdarzeniaDoBazy(r);
}

// The day with most margin sales (the first of them on a tie).
int DzienNajwiecejSprzedazy() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT Data FROM Zdarzenia WHERE RodzajZdarzenia IN (?1, ?2) GROUP BY Data "
                             "ORDER BY COUNT(*) DESC, Data LIMIT 1");
    sqlite3_bind_int64(*p, 1, Kod(TRodzajZdarzenia::SprzedazVATMarza));
    sqlite3_bind_int64(*p, 2, Kod(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa));
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak sprzedaży");
    }
    return sqlite3_column_int(*p, 0);
}

void Program(benchmark::State& stan, int od, int doDnia) {
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    std::size_t sprzedaze = 0;
    std::size_t faktury = 0;
    for (auto _ : stan) {
        TDaneRaportuSprzedazyVATMarza raport;
        if (WczytajRaportSprzedazVATMarza(p.baza, p.kontekst.Konfiguracja, kKasjer,
                                          "TRaportSprzedazVATMarzaForm", od, doDnia, raport,
                                          komunikat) != 0) {
            stan.SkipWithError(komunikat.empty() ? "wczytanie nie powiodło się" : komunikat.c_str());
            break;
        }
        sprzedaze = raport.Marze.Wiersze.size();
        faktury = 0;
        for (const TRaportOdkup& r : raport.Marze.Wiersze) {
            faktury += r.ID_Faktury > 0 ? 1 : 0;
        }
    }
    stan.counters["sprzedaze"] = static_cast<double>(sprzedaze);
    stan.counters["na_fakturze"] = static_cast<double>(faktury);
}

// The program's statements, as it writes them.
void Sql(benchmark::State& stan, int od, int doDnia) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    const std::string tekst =
        "SELECT ID_Zdarzenia, ID_Umowy, UmowyNumer, UmowyRok, UmowyNazwisko, UmowyImie, DataCzas, Data, "
        "Wartosc, "
        "KwotaPobrana, RodzajPrzedmiotu, Masa, Opis, ID_Faktury, ID_Pozycji_Faktury, FakturyDataWystawienia, "
        "FakturyNumer, FakturyNumeracjaRodzaj, VATProcent FROM ZdarzeniaUmowy WHERE ((Data>=:par_DataOD) AND "
        "(Data<=:par_DataDO) AND (RodzajZdarzenia IN (:par_RodzajZdarzeniaSprzedazVATMarza, "
        ":par_RodzajZdarzeniaSprzedazVATMarzaCzesciowa))) ORDER BY Data ASC, Kolejny ASC";
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie sprzedaze(baza, tekst);
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    const std::pair<const char*, std::int64_t> parametry[] = {
        {":par_DataOD", od},
        {":par_DataDO", doDnia},
        {":par_RodzajZdarzeniaSprzedazVATMarza", Kod(TRodzajZdarzenia::SprzedazVATMarza)},
        {":par_RodzajZdarzeniaSprzedazVATMarzaCzesciowa", Kod(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa)}};
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        for (const auto& [nazwa, wartosc] : parametry) {
            sqlite3_bind_int64(*sprzedaze, sqlite3_bind_parameter_index(*sprzedaze, nazwa), wartosc);
        }
        Czytaj(sprzedaze);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(punkt);
        koniec.Wykonaj();
    }
}

bool Zarejestruj() {
    DodajDzienIRok("RaportSprzedazVATMarza", Program, Sql, DzienNajwiecejSprzedazy);
    return true;
}

[[maybe_unused]] const bool kZarejestrowane = Zarejestruj();

} // namespace

} // namespace kredana::pomiary
