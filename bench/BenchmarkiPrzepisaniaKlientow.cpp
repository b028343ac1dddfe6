// Copying the clients of an earlier version's file of 50,000 clients into the
// branch: our read of the file (read-only, row checks, repeated documents
// dropped), the leave-out of clients the branch holds and the inserts in one
// transaction, against the bare reads and inserts. The copied rows are
// deleted with the clock stopped between iterations.
#include "bench/Generator.h"
#include "bench/GeneratorStarejBazy.h"
#include "bench/Pomiary.h"
#include "core/Baza.h"
#include "settings/PrzepisanieKlientow.h"

#include <sqlite3.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace kredana::pomiary {

namespace {

// Creates the earlier version's file of 50,000 clients with the fixed seed at most once per
// process, and every later call returns the same path. If generation fails, the message is thrown.
// Because the callable threw, std::call_once leaves the flag unset, so the next call tries again.
const std::filesystem::path& StaraBaza() {
    static const std::filesystem::path plik = Srodowisko().Folder / kPlikStarejBazyGeneratora;
    static std::once_flag raz;
    std::call_once(raz, [] {
        std::string komunikat;
        if (GenerujStaraBaze(plik, 50'000, kZiarnoGeneratora, komunikat) != 0) {
            throw std::runtime_error(komunikat);
        }
    });
    return plik;
}

// Returns the highest client ID, or 0 on an empty table. It serves as a mark: clients above it are
// the copied ones.
std::int64_t OstatniKlient(TSurowaBaza& baza) {
    TSurowePolecenie p(baza, "SELECT IFNULL(MAX(ID_Klienta), 0) FROM Klienci");
    sqlite3_step(*p);
    return sqlite3_column_int64(*p, 0);
}

// Deletes every client with an ID above the mark, so each iteration starts from the table as it
// was before the loop.
void UsunPrzepisanych(TSurowaBaza& baza, std::int64_t ostatni) {
    baza.Wykonaj("DELETE FROM Klienci WHERE ID_Klienta > " + std::to_string(ostatni));
}

// Opens the program's own connection and wraps its handle raw, so the cleanup deletes run on the
// same connection that did the inserts.
void PrzepisanieProgram(benchmark::State& stan) {
    const auto& plik = StaraBaza();
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza surowa(baza.Polaczenie.Uchwyt());
    const std::int64_t ostatni = OstatniKlient(surowa);
    // Filled by ZapiszStarychKlientow; after the loop the counter reports the count from the last
    // iteration.
    int zapisani = 0;
    for (auto _ : stan) {
        // A fresh container each iteration, so every measured pass reads and checks the file
        // again.
        TStarzyKlienci klienci;
        const TOdczytStarejBazy odczyt = OdczytajStarychKlientow(plik, klienci);
        std::string komunikat;
        // A failed read or a nonzero save ends the run, and the skip message joins the read's
        // message with the save's.
        if (odczyt.Rodzaj != TOdczytStarejBazy::Wynik::Odczytano ||
            ZapiszStarychKlientow(baza, klienci, {}, zapisani, komunikat) != 0) {
            stan.SkipWithError((odczyt.Komunikat + komunikat).c_str());
            break;
        }
        // The mark was taken before the loop, so this untimed delete removes only this iteration's
        // inserts.
        stan.PauseTiming();
        UsunPrzepisanych(surowa, ostatni);
        stan.ResumeTiming();
    }
    stan.counters["klienci"] = zapisani;
}

// The floor: the client rows read once straight from the file, the branch's
// document keys read, and the same rows inserted by one prepared statement in
// one transaction.
void PrzepisanieSql(benchmark::State& stan) {
    // The rows to insert are read once, untimed. The timed loop below reads the file again only as
    // bare column text.
    const auto& plik = StaraBaza();
    TStarzyKlienci klienci;
    if (OdczytajStarychKlientow(plik, klienci).Rodzaj != TOdczytStarejBazy::Wynik::Odczytano) {
        stan.SkipWithError("odczyt");
        return;
    }
    TSurowaBaza baza(Srodowisko().PlikBazy);
    const std::int64_t ostatni = OstatniKlient(baza);
    for (auto _ : stan) {
        sqlite3* stara = nullptr;
        // Opened read-only, as the program reads the earlier file.
        sqlite3_open_v2(plik.c_str(), &stara, SQLITE_OPEN_READONLY, nullptr);
        {
            TSurowaBaza odczyt(stara);
            TSurowePolecenie wiersze(odczyt,
                                     "SELECT Nazwisko, Imie, Adres, Miasto, Dane, Pesel, Upowazniony, "
                                     "Przechowanie, Uwaga, Uwaga_opis, Telefon FROM klienci");
            while (sqlite3_step(*wiersze) == SQLITE_ROW) {
                // The 11 matches the number of columns in the SELECT above.
                for (int k = 0; k < 11; ++k) {
                    benchmark::DoNotOptimize(sqlite3_column_text(*wiersze, k));
                }
            }
        }
        // The inner block ends first, so the statement wrapper is gone before the handle closes.
        sqlite3_close(stara);
        // Reads the branch's document keys the program compares against. The values are only
        // touched, not used.
        TSurowePolecenie klucze(baza,
                                "SELECT NrDowodu2, PESEL2 FROM Klienci WHERE NrDowodu2 > 0 OR PESEL2 > 0");
        while (sqlite3_step(*klucze) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int64(*klucze, 0));
        }
        // IMMEDIATE takes the write lock at once, and all inserts share this one transaction.
        baza.Wykonaj("BEGIN IMMEDIATE");
        // Each ANSI column reuses its plain column's number, so 35 columns take 22 parameters. The
        // NIP columns get fixed empty or zero literals.
        TSurowePolecenie wstaw(
            baza,
            "INSERT INTO Klienci (Nazwisko, NazwiskoANSI, Imie, ImieANSI, Ulica, UlicaANSI, Miasto, "
            "MiastoANSI, NrDowodu, NrDowoduANSI, NrDowodu2, PESEL, PESELANSI, PESEL2, NIP, NIPANSI, NIP2, "
            "Telefon, TelefonANSI, Upowazniony, UpowaznionyANSI, OprocentowanieZa1Dzien, Komentarz, "
            "KomentarzOpis, KomentarzOpisANSI, NieZawieracUmow, Nazwisko00, Imie00, Ulica00, Miasto00, "
            "NrDowodu00, NIP00, Telefon00, Upowazniony00, KomentarzOpis00) VALUES (?1, ?1, ?2, ?2, ?3, ?3, "
            "?4, ?4, ?5, ?5, ?6, ?7, ?7, ?8, '', '', 0, ?9, ?9, ?10, ?10, ?11, ?12, ?13, ?13, ?14, ?15, ?16, "
            "?17, ?18, ?19, '', ?20, ?21, ?22)");
        for (const auto& k : klienci.Klienci) {
            // Positions run 1 to 22. For example, 1-5 are the texts, 6 is NrDowodu2, 11 is the
            // interest, 12 is the comment flag, 14 is NieZawieracUmow, and 15-22 are the eight 00
            // texts.
            int i = 1;
            for (const std::string* t : {&k.Nazwisko, &k.Imie, &k.Ulica, &k.Miasto, &k.NrDowodu}) {
                // SQLITE_STATIC makes SQLite use the bytes in place. This works because klienci
                // outlives every step.
                sqlite3_bind_text(*wstaw, i++, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(*wstaw, i++, k.NrDowodu2);
            sqlite3_bind_text(*wstaw, i++, k.PESEL.data(), static_cast<int>(k.PESEL.size()), SQLITE_STATIC);
            sqlite3_bind_int64(*wstaw, i++, k.PESEL2);
            for (const std::string* t : {&k.Telefon, &k.Upowazniony}) {
                sqlite3_bind_text(*wstaw, i++, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
            }
            sqlite3_bind_int64(*wstaw, i++, k.OprocentowanieZa1Dzien);
            sqlite3_bind_int(*wstaw, i++, k.Komentarz ? 1 : 0);
            sqlite3_bind_text(*wstaw, i++, k.KomentarzOpis.data(), static_cast<int>(k.KomentarzOpis.size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(*wstaw, i++, k.NieZawieracUmow ? 1 : 0);
            for (const std::string* t : {&k.Nazwisko00, &k.Imie00, &k.Ulica00, &k.Miasto00, &k.NrDowodu00,
                                         &k.Telefon00, &k.Upowazniony00, &k.KomentarzOpis00}) {
                sqlite3_bind_text(*wstaw, i++, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
            }
            wstaw.Wykonaj();
            // Every row rebinds all 22 positions, so no value from the previous row is left
            // behind.
            wstaw.Reset();
        }
        baza.Wykonaj("COMMIT");
        stan.PauseTiming();
        // Runs after COMMIT, on the same connection, with the clock stopped.
        UsunPrzepisanych(baza, ostatni);
        stan.ResumeTiming();
    }
    stan.counters["klienci"] = static_cast<double>(klienci.Klienci.size());
}

// Registers both variants under one name while statics are set up.
const bool dodanePrzepisanie = DodajOperacje("PrzepisanieKlientow", PrzepisanieProgram, PrzepisanieSql);

} // namespace

} // namespace kredana::pomiary
