// The contract search and the contract list: opening the search window, one
// client's contracts, the contracts granted in the last full year, the search
// by a surname's beginning, by a word of the item description, for contracts
// overdue on the last day and without any criterion (every contract), and the
// list's one write, saving a contract's comment. The list loads measure the
// whole load as the window runs it (options, the contracts of the mode, the
// printing cashier, the point's lines, the print-out's heads and the totals;
// the print-out itself is made from the rows only when F3 prints it); their
// floors run the same statements, the contract query with the search's own
// condition, in one read transaction.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "contracts/KomentarzUmowy.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Teksty.h"
#include "core/Umowa.h"
#include "core/WarunekSql.h"
#include "events/ui/uObslugaUmowy.h"
#include "reports/RaportUmow.h"
#include "reports/RaportUmowZapytanie.h"
#include "reports/WarunekSzukania.h"
#include "reports/ui/uRaportUmowy.h"
#include "reports/ui/uSzukanieUmow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace kredana::pomiary {

namespace {

std::int64_t JednaLiczba(TSurowaBaza& baza, const std::string& sql) {
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("brak wiersza: " + sql);
    }
    return sqlite3_column_int64(*p, 0);
}

// The client with most contracts (the first of them on a tie).
std::int32_t KlientNajwiecejUmow() {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    return static_cast<std::int32_t>(JednaLiczba(
        baza, "SELECT ID_Klienta FROM Umowy GROUP BY ID_Klienta ORDER BY COUNT(*) DESC, ID_Klienta LIMIT 1"));
}

TFiltr FiltrNazwiska() {
    TFiltr f;
    f.Aktywny = true;
    f.Nazwisko = "Kow";
    f.NazwiskoDlugosc = 3;
    return f;
}

TFiltr FiltrOpisu() {
    TFiltr f;
    f.Aktywny = true;
    f.Przedmiot = "obrączka";
    f.PrzedmiotDlugosc = 8;
    return f;
}

TFiltr FiltrPrzeterminowanych() {
    TFiltr f;
    f.Aktywny = true;
    f.Przeterminowane = Srodowisko().OstatniDzien;
    return f;
}

TParametryRaportuUmow Szukanie(const TFiltr& f) {
    TParametryRaportuUmow p;
    p.Tryb = TTrybRaportuUmow::SzukanieUmow;
    p.Filtr = f;
    return p;
}

TParametryRaportuUmow Rok() {
    TParametryRaportuUmow p;
    p.Tryb = TTrybRaportuUmow::ZawarteUmowy;
    std::tie(p.DataOD, p.DataDO) = OstatniPelnyRok();
    return p;
}

TParametryRaportuUmow Klient() {
    TParametryRaportuUmow p;
    p.Tryb = TTrybRaportuUmow::UmowyKlienta;
    p.ID_Klienta = KlientNajwiecejUmow();
    p.Zakres = TZakresUmowKlienta::Wszystkie;
    return p;
}

// The load as the list window runs it, with the logged-in cashier set.
void Raport(benchmark::State& stan, const TParametryRaportuUmow& parametry) {
    TProgram p(Srodowisko().OstatniDzien);
    TRaportUmow raport;
    std::string komunikat;
    // The point's configuration, which the print-out's header lines read.
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    for (auto _ : stan) {
        if (WczytajRaportUmow(p.kontekst, parametry, raport, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(raport.SumyTekst.size());
    }
    stan.counters["umowy"] = static_cast<double>(raport.ListaUmow.size());
}

void Ustaw(sqlite3_stmt* stmt, const std::string& nazwa, const TWartosc& wartosc) {
    const int i = sqlite3_bind_parameter_index(stmt, nazwa.c_str());
    if (i == 0) {
        return;
    }
    if (const auto* liczba = std::get_if<std::int64_t>(&wartosc)) {
        sqlite3_bind_int64(stmt, i, *liczba);
    } else if (const auto* tekst = std::get_if<std::string>(&wartosc)) {
        sqlite3_bind_text(stmt, i, tekst->data(), static_cast<int>(tekst->size()), SQLITE_STATIC);
    } else if (const auto* rzeczywista = std::get_if<double>(&wartosc)) {
        sqlite3_bind_double(stmt, i, *rzeczywista);
    } else {
        sqlite3_bind_null(stmt, i);
    }
}

// Every row of the contract query, each column touched; an error throws
// (a failing floor must not pass for a fast one).
std::int64_t CzytajUmowy(TSurowePolecenie& p) {
    std::int64_t wiersze = 0;
    int rc = 0;
    while ((rc = sqlite3_step(*p)) == SQLITE_ROW) {
        ++wiersze;
        for (int i = 0; i < sqlite3_column_count(*p); ++i) {
            benchmark::DoNotOptimize(sqlite3_column_text(*p, i));
        }
    }
    if (rc != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(*p)));
    }
    p.Reset();
    return wiersze;
}

// The floor of a list load: the options row, the contract query (the
// columns a row of the list, its print-out and the totals read; the contract
// panel reads the one contract it shows when its row is shown, outside the
// load), the cashier's name, the point's settings row and (client mode) the client's
// row, in one read transaction on a connection opened as the program opens
// it (the substring search needs its key function).
void RaportSql(benchmark::State& stan, const TParametryRaportuUmow& parametry,
               std::optional<std::int64_t> pierwszaPorcja = std::nullopt) {
    TPolaczenie polaczenie;
    polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza baza(polaczenie.Uchwyt());
    // The program's own statement: the columns a row of the list reads and
    // the mode's condition and order (the first portion's, with its limit).
    const TWarunekSql warunek =
        ZapytanieListyUmow(pierwszaPorcja ? WarunekPorcjiRaportuUmow(parametry, std::nullopt, *pierwszaPorcja)
                                          : WarunekRaportuUmow(parametry));
    std::string sql;
    for (const std::string& linia : warunek.Linie) {
        sql += linia + " ";
    }
    TSurowePolecenie poczatek(baza, "BEGIN");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie stale(baza, "SELECT PokazujGodzine, WydrukNIPu FROM Stale LIMIT 1");
    TSurowePolecenie umowy(baza, sql);
    TSurowePolecenie kasjer(baza, "SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1) LIMIT 1");
    TSurowePolecenie punkt(baza, "SELECT SET5, SET6, SET7 FROM MAINSQLSETTINGS LIMIT 1");
    TSurowePolecenie klient(baza, "SELECT Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, "
                                  "NIP, NIP2 FROM Klienci WHERE (ID_Klienta=?1) LIMIT 1");
    const bool trybKlienta = parametry.Tryb == TTrybRaportuUmow::UmowyKlienta;
    std::int64_t wiersze = 0;
    for (auto _ : stan) {
        poczatek.Wykonaj();
        Czytaj(stale);
        for (const auto& [nazwa, wartosc] : warunek.Parametry) {
            Ustaw(*umowy, nazwa, wartosc);
        }
        wiersze = CzytajUmowy(umowy);
        sqlite3_bind_int(*kasjer, 1, kKasjer);
        Czytaj(kasjer);
        Czytaj(punkt);
        if (trybKlienta) {
            sqlite3_bind_int(*klient, 1, parametry.ID_Klienta);
            Czytaj(klient);
        }
        koniec.Wykonaj();
    }
    stan.counters["umowy"] = static_cast<double>(wiersze);
}

void KlientProgram(benchmark::State& stan) {
    Raport(stan, Klient());
}
void KlientSql(benchmark::State& stan) {
    RaportSql(stan, Klient());
}
void RokProgram(benchmark::State& stan) {
    Raport(stan, Rok());
}
void RokSql(benchmark::State& stan) {
    RaportSql(stan, Rok());
}
void NazwiskoProgram(benchmark::State& stan) {
    Raport(stan, Szukanie(FiltrNazwiska()));
}
void NazwiskoSql(benchmark::State& stan) {
    RaportSql(stan, Szukanie(FiltrNazwiska()));
}
void OpisProgram(benchmark::State& stan) {
    Raport(stan, Szukanie(FiltrOpisu()));
}
void OpisSql(benchmark::State& stan) {
    RaportSql(stan, Szukanie(FiltrOpisu()));
}
void PrzeterminowaneProgram(benchmark::State& stan) {
    Raport(stan, Szukanie(FiltrPrzeterminowanych()));
}
void PrzeterminowaneSql(benchmark::State& stan) {
    RaportSql(stan, Szukanie(FiltrPrzeterminowanych()));
}
void WszystkieProgram(benchmark::State& stan) {
    Raport(stan, Szukanie(TFiltr{}));
}
void WszystkieSql(benchmark::State& stan) {
    RaportSql(stan, Szukanie(TFiltr{}));
}

// The search with no criterion as the cashier sees it: the contract list
// window opened over every contract, until its first screen is shown (the
// first portion read and shown, the rest still to come) or until the whole
// list has come in between the window's events and its totals are shown.
// The floors: the first portion's statements, and the whole list's in one
// read transaction. The whole load also reports krok_ms, the longest turn
// of the window's event loop while the rest came in.
constexpr auto kPierwszaPorcja = static_cast<std::int64_t>(TRaportUmowyForm::kPorcja);

void ListaWszystkich(benchmark::State& stan, bool calosc) {
    QApplication& aplikacja = AplikacjaOkien();
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    if (!WczytajKonfiguracjePunktu(p.kontekst.Konfiguracja, &komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    std::size_t wiersze = 0;
    qint64 najdluzszyKrok = 0;
    for (auto _ : stan) {
        auto okno = std::make_unique<TRaportUmowyForm>(p.kontekst);
        okno->UstawPorcje(static_cast<std::size_t>(kPierwszaPorcja));
        okno->UstawSzukanieUmow(TFiltr{});
        okno->show();
        okno->activateWindow();
        const QDeadlineTimer termin(60'000);
        while (okno->Raport().ListaUmow.empty() && !termin.hasExpired()) {
            aplikacja.processEvents();
        }
        while (calosc && okno->CzyWczytuje() && !termin.hasExpired()) {
            // The longest turn of the event loop while the rest comes in:
            // how long a key waits at worst.
            QElapsedTimer krok;
            krok.start();
            aplikacja.processEvents();
            najdluzszyKrok = std::max(najdluzszyKrok, krok.nsecsElapsed());
        }
        if (termin.hasExpired()) {
            stan.SkipWithError("lista nie wczytana");
            break;
        }
        wiersze = okno->Raport().ListaUmow.size();
        okno->close();
        okno.reset();
    }
    stan.counters["umowy"] = static_cast<double>(wiersze);
    if (calosc) {
        stan.counters["krok_ms"] = static_cast<double>(najdluzszyKrok) / 1e6;
    }
}

void PierwszyEkranProgram(benchmark::State& stan) {
    ListaWszystkich(stan, false);
}
void PierwszyEkranSql(benchmark::State& stan) {
    RaportSql(stan, Szukanie(TFiltr{}), kPierwszaPorcja);
}
void CalaListaProgram(benchmark::State& stan) {
    ListaWszystkich(stan, true);
}

// CTRL+S: the search window made and shown (it reads nothing from the
// database), then closed, as the main window does for each search.
void OknoSzukaniaProgram(benchmark::State& stan) {
    QApplication& aplikacja = AplikacjaOkien();
    TProgram p(Srodowisko().OstatniDzien);
    for (auto _ : stan) {
        auto okno = std::make_unique<TSzukanieUmowForm>(p.kontekst);
        okno->show();
        aplikacja.processEvents();
        okno->close();
        okno.reset();
    }
}

// A contract with a comment, its text changed back and forth: every
// iteration writes.
std::int32_t UmowaZKomentarzem(TSurowaBaza& baza) {
    return static_cast<std::int32_t>(
        JednaLiczba(baza, "SELECT ID_Umowy FROM Umowy WHERE Komentarz=1 ORDER BY ID_Umowy DESC LIMIT 1"));
}

const std::array<std::string, 2> kKomentarze = {"Klient zadzwoni w piątek.",
                                                "Klient zadzwoni w poniedziałek."};

std::vector<TMigawka::TCzesc> CzesciKomentarza(std::int32_t id) {
    return {{"Umowy", "ID_Umowy=" + std::to_string(id)}};
}

void KomentarzProgram(benchmark::State& stan) {
    TProgram p(Srodowisko().OstatniDzien);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    const std::int32_t id = UmowaZKomentarzem(porzadki);
    TMigawka migawka(porzadki, CzesciKomentarza(id));
    std::string komunikat;
    std::size_t i = 0;
    for (auto _ : stan) {
        if (SprawdzZapiszKomentarz(p.baza, id, true, kKomentarze[i++ % 2], komunikat) != 1) {
            stan.SkipWithError(komunikat.empty() ? "komentarz nie zapisany" : komunikat.c_str());
            break;
        }
    }
    migawka.Przywroc();
}

void KomentarzSql(benchmark::State& stan) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    const std::int32_t id = UmowaZKomentarzem(baza);
    TMigawka migawka(baza, CzesciKomentarza(id));
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie odczyt(baza, "SELECT Komentarz, KomentarzOpis FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie zapis(baza, "UPDATE Umowy SET Komentarz=?1, KomentarzOpis=?2, KomentarzOpis00=?3 WHERE "
                                 "(ID_Umowy=?4)");
    const std::array<std::string, 2> klucze = {KluczSortowania(kKomentarze[0]),
                                               KluczSortowania(kKomentarze[1])};
    std::size_t i = 0;
    for (auto _ : stan) {
        const std::size_t k = i++ % 2;
        poczatek.Wykonaj();
        sqlite3_bind_int(*odczyt, 1, id);
        Czytaj(odczyt);
        zapis.Reset();
        sqlite3_bind_int(*zapis, 1, 1);
        sqlite3_bind_text(*zapis, 2, kKomentarze[k].data(), static_cast<int>(kKomentarze[k].size()),
                          SQLITE_STATIC);
        sqlite3_bind_text(*zapis, 3, klucze[k].data(), static_cast<int>(klucze[k].size()), SQLITE_STATIC);
        sqlite3_bind_int(*zapis, 4, id);
        zapis.Wykonaj();
        koniec.Wykonaj();
    }
    migawka.Przywroc();
}

[[maybe_unused]] const bool kOkno = DodajOperacje("OknoSzukaniaUmowOtwarcie", OknoSzukaniaProgram, nullptr);
[[maybe_unused]] const bool kKlient = DodajOperacje("RaportUmowKlienta", KlientProgram, KlientSql);
[[maybe_unused]] const bool kRok = DodajOperacje("RaportZawartychUmowRok", RokProgram, RokSql);
[[maybe_unused]] const bool kNazwisko = DodajOperacje("SzukanieUmowNazwisko", NazwiskoProgram, NazwiskoSql);
[[maybe_unused]] const bool kOpis = DodajOperacje("SzukanieUmowOpis", OpisProgram, OpisSql);
[[maybe_unused]] const bool kPrzeterminowane =
    DodajOperacje("SzukanieUmowPrzeterminowane", PrzeterminowaneProgram, PrzeterminowaneSql);
[[maybe_unused]] const bool kWszystkie =
    DodajOperacje("SzukanieUmowWszystkie", WszystkieProgram, WszystkieSql);
[[maybe_unused]] const bool kPierwszyEkran =
    DodajOperacje("ListaUmowWszystkichPierwszyEkran", PierwszyEkranProgram, PierwszyEkranSql);
[[maybe_unused]] const bool kCalaLista =
    DodajOperacje("ListaUmowWszystkichCalosc", CalaListaProgram, WszystkieSql);
[[maybe_unused]] const bool kKomentarz =
    DodajOperacje("ZapisKomentarzaUmowy", KomentarzProgram, KomentarzSql);

} // namespace

} // namespace kredana::pomiary
