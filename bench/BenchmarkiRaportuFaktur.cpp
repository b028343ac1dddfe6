// The VAT-margin invoices report: the whole load (options, the count of the
// period's invoices its list is reserved from, the invoices with their line
// counts, the printing cashier, the point's lines, then the texts and
// totals) over the day with most invoices and over the last full year. The
// window makes the print-out only when F3 asks for it, so a load does not
// make it and neither does this measure. The floor runs the same
// statements, with the program's SQL text, in one read transaction.
#include "bench/PomiaryZdarzen.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "reports/RaportFakturyVATMarza.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace kredana::pomiary {

namespace {

constexpr const char* kKolumnyFaktur =
    "SELECT ID_Faktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj, KwotaSprzedazy, "
    "Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto, Nabywca_NrDowodu, Nabywca_NrDowodu2, "
    "Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP, Nabywca_NIP2, (SELECT COUNT(1) FROM PozycjeFaktury WHERE "
    "(PozycjeFaktury.ID_Faktury=Faktury.ID_Faktury)) AS IloscPozycji FROM Faktury WHERE ( "
    "(TypFaktury=:par_TypFaktury) ";

// The issue day with most VAT-margin invoices (the first of them on a tie).
int DzienNajwiecejFaktur() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT DataWystawienia FROM Faktury WHERE TypFaktury=" +
                                 std::to_string(TypFakturyDoBazy(TTypFaktury::VATMarza)) +
                                 " GROUP BY DataWystawienia ORDER BY COUNT(*) DESC, DataWystawienia LIMIT 1");
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak faktur VAT-marża");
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
    std::size_t faktury = 0;
    for (auto _ : stan) {
        TRaportFakturyVATMarza raport;
        if (WczytajRaportFakturyVATMarza(p.baza, p.kontekst.Konfiguracja, kKasjer, od, doDnia, raport,
                                         komunikat) != 0) {
            stan.SkipWithError(komunikat.empty() ? "wczytanie nie powiodło się" : komunikat.c_str());
            break;
        }
        faktury = raport.Faktury.size();
        benchmark::DoNotOptimize(raport.LinieNabywcow.Tekst.size());
    }
    stan.counters["faktury"] = static_cast<double>(faktury);
}

void Sql(benchmark::State& stan, int od, int doDnia) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza baza(polaczenie.Uchwyt());
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    // The program reserves its list from the invoices issued in the period:
    // "SEARCH Faktury USING COVERING INDEX IX_Faktury_DataWystawienia_ASC_Numer_ASC
    // (DataWystawienia>? AND DataWystawienia<?)", no invoice row read.
    TSurowePolecenie ilosc(baza, "SELECT COUNT(*) FROM Faktury WHERE ((DataWystawienia>=?1) AND "
                                 "(DataWystawienia<=?2))");
    const bool dzien = od == doDnia;
    TSurowePolecenie faktury(
        baza,
        std::string(kKolumnyFaktur) +
            (dzien ? "AND (DataWystawienia=:par_DataWystawienia) ) ORDER BY Numer ASC"
                   : "AND (DataWystawienia>=:par_DataWystawieniaOD) AND "
                     "(DataWystawienia<=:par_DataWystawieniaDO) ) ORDER BY DataWystawienia ASC, Numer ASC"));
    const auto ustaw = [&](const char* nazwa, int wartosc) {
        sqlite3_bind_int(*faktury, sqlite3_bind_parameter_index(*faktury, nazwa), wartosc);
    };
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        sqlite3_bind_int(*ilosc, 1, od);
        sqlite3_bind_int(*ilosc, 2, doDnia);
        Czytaj(ilosc);
        ustaw(":par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
        if (dzien) {
            ustaw(":par_DataWystawienia", od);
        } else {
            ustaw(":par_DataWystawieniaOD", od);
            ustaw(":par_DataWystawieniaDO", doDnia);
        }
        Czytaj(faktury);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(punkt);
        koniec.Wykonaj();
    }
}

bool Zarejestruj() {
    DodajDzienIRok("RaportFakturyVATMarza", Program, Sql, DzienNajwiecejFaktur);
    return true;
}

[[maybe_unused]] const bool kZarejestrowane = Zarejestruj();

} // namespace

} // namespace kredana::pomiary
