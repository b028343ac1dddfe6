/*
 * Creates a new database file, but only when none exists at the path. WykonajOperacje opens it in
 * create mode, and UtworzSchemat then builds each table with its indexes and first rows inside one
 * transaction, followed by the view. The connection is then reopened twice so that VACUUM can
 * compact the file. The seeding helpers share one query: each clears it, adds its SQL lines, binds
 * and executes. If the creation fails, the connection is closed and the new file and its journal
 * are deleted, so that the next start begins from nothing.
 */
#include "core/TworzenieBazy.h"

#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Schemat.h"
#include "core/ZapiszBlad.h"

#include <cstdint>

namespace kredana {

namespace {

// kTag labels this operation and its logged errors; kTagUsuniecia labels only failures to delete
// files after an aborted creation.
constexpr std::string_view kTag = "TKredanaMainForm.UtworzBazeDanych 1";
constexpr std::string_view kTagUsuniecia = "TKredanaMainForm.UtworzBazeDanych 2";

// First rows of a new database.
constexpr std::string_view kNumerPunktu = "00000001";
constexpr std::string_view kTelefonZPrefiksem = "00000000";
constexpr std::int64_t kOprocentowaniePoczatkowe = 500000; // 0,5 % a day
// The first amount range and the first day range start here; with ordinal 1 each, they form the
// single cell filled by WstawPierwszaKomorke.
constexpr std::int64_t kPierwszaKwotaUmowy = 10000;        // 0,01 zł
constexpr std::int64_t kPierwszyDzien = 1;

// Clearing first keeps lines of the previous statement out of this one; the lines are added in
// order and run as one statement.
void Wykonaj(TZapytanie& zapytanie, const std::vector<std::string>& linie) {
    zapytanie.Wyczysc();
    for (const auto& linia : linie) {
        zapytanie.Dodaj(linia);
    }
    zapytanie.Wykonaj();
}

// The one-line form, used for each index statement.
void Wykonaj(TZapytanie& zapytanie, std::string_view linia) {
    zapytanie.Wyczysc();
    zapytanie.Dodaj(linia);
    zapytanie.Wykonaj();
}

// Every value goes through ZakodujDoBazy, so the SET columns hold only the encoded form: SET2 the
// schema version, SET5 the point number, SET7 the telephone.
void WstawUstawienia(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("INSERT INTO MAINSQLSETTINGS");
    z.Dodaj("(SET1, SET2, SET3, SET4, SET5, SET6, SET7)");
    z.Dodaj("VALUES");
    z.Dodaj("(:par_SET1, :par_SET2, :par_SET3, :par_SET4, :par_SET5, :par_SET6, :par_SET7)");
    // SET1 and SET3 are reserved and read by nothing: they hold the unset value.
    z.Ustaw(":par_SET1", ZakodujDoBazy(kPustaWartosc));
    z.Ustaw(":par_SET2", ZakodujDoBazy(kWersjaBazyDanychTekst));
    z.Ustaw(":par_SET3", ZakodujDoBazy(kPustaWartosc));
    z.Ustaw(":par_SET4", ZakodujDoBazy(kPustaWartosc));
    z.Ustaw(":par_SET5", ZakodujDoBazy(kNumerPunktu));
    z.Ustaw(":par_SET6", ZakodujDoBazy(kPustaWartosc));
    z.Ustaw(":par_SET7", ZakodujDoBazy(kTelefonZPrefiksem));
    z.Wykonaj();
}

void WstawStale(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("INSERT INTO Stale");
    z.Dodaj("(OprocentowanieZa1Dzien)");
    z.Dodaj("VALUES");
    z.Dodaj("(:par_OprocentowanieZa1Dzien)");
    z.Ustaw(":par_OprocentowanieZa1Dzien", kOprocentowaniePoczatkowe);
    z.Wykonaj();
}

// The ordinal is computed inside the INSERT as MAX+1, and IFNULL turns an empty table into 1; in a
// fresh table that yields 1, the value WstawPierwszaKomorke binds.
void WstawPierwszyPrzedzialKwoty(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("INSERT INTO OprocentowanieKwotaUmowy");
    z.Dodaj("(Lp_KwotaUmowy, KwotaUmowyOD)");
    z.Dodaj("VALUES");
    z.Dodaj("(");
    z.Dodaj("(SELECT IFNULL(MAX(Lp_KwotaUmowy), 0)+1 FROM OprocentowanieKwotaUmowy),");
    z.Dodaj(":par_KwotaUmowyOD");
    z.Dodaj(")");
    z.Ustaw(":par_KwotaUmowyOD", kPierwszaKwotaUmowy);
    z.Wykonaj();
}

void WstawPierwszyPrzedzialDni(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("INSERT INTO OprocentowanieIloscDni");
    z.Dodaj("(Lp_IloscDni, IloscDniOD)");
    z.Dodaj("VALUES");
    z.Dodaj("(");
    z.Dodaj("(SELECT IFNULL(MAX(Lp_IloscDni), 0)+1 FROM OprocentowanieIloscDni),");
    z.Dodaj(":par_IloscDniOD");
    z.Dodaj(")");
    z.Ustaw(":par_IloscDniOD", kPierwszyDzien);
    z.Wykonaj();
}

// The ordinals 1 and 1 are bound literally to match the rows the two previous helpers produce in
// fresh tables; the cell's rate is the same initial value stored in Stale.
void WstawPierwszaKomorke(TZapytanie& z) {
    z.Wyczysc();
    z.Dodaj("INSERT INTO OprocentowanieProcent");
    z.Dodaj("(Lp_KwotaUmowy, Lp_IloscDni, Oprocentowanie)");
    z.Dodaj("VALUES");
    z.Dodaj("(:par_Lp_KwotaUmowy, :par_Lp_IloscDni, :par_Oprocentowanie)");
    z.Ustaw(":par_Lp_KwotaUmowy", 1);
    z.Ustaw(":par_Lp_IloscDni", 1);
    z.Ustaw(":par_Oprocentowanie", kOprocentowaniePoczatkowe);
    z.Wykonaj();
}

// Every table with its indexes and first rows, then the view.
void UtworzSchemat(TZapytanie& z) {
    // Each table is created, indexed and seeded before the next one. Seeding is chosen by the
    // exact table name, so a table whose name matches none of these gets no first rows.
    for (const auto& tabela : TabeleSchematu()) {
        Wykonaj(z, LinieTworzeniaTabeli(tabela));
        for (std::string_view indeks : tabela.Indeksy) {
            Wykonaj(z, indeks);
        }
        if (tabela.Nazwa == "MAINSQLSETTINGS") {
            WstawUstawienia(z);
        } else if (tabela.Nazwa == "Stale") {
            WstawStale(z);
        } else if (tabela.Nazwa == "OprocentowanieKwotaUmowy") {
            WstawPierwszyPrzedzialKwoty(z);
        } else if (tabela.Nazwa == "OprocentowanieIloscDni") {
            WstawPierwszyPrzedzialDni(z);
        } else if (tabela.Nazwa == "OprocentowanieProcent") {
            WstawPierwszaKomorke(z);
        }
    }
    // The view is created last, once every table exists.
    Wykonaj(z, LinieWidokuZdarzeniaUmowy());
}

// remove returns false both when the file is absent and when deletion fails; only a set error code
// is logged, so a missing journal is not reported.
void UsunPlik(const std::filesystem::path& plik) {
    std::error_code blad;
    if (!std::filesystem::remove(plik, blad) && blad) {
        ZapiszBlad(blad.message(), plik.string(), kTagUsuniecia);
    }
}

} // namespace

// komunikat is cleared first, so it stays empty after a return of 0. An existing file returns 0
// without being opened.
int UtworzBazeDanych(TPolaczenie& polaczenie, std::string& komunikat, const std::filesystem::path& plik) {
    komunikat.clear();
    std::error_code bladPliku;
    if (std::filesystem::exists(plik, bladPliku)) {
        return 0;
    }
    // exists returns false with the error code set when the file's state cannot be determined;
    // that case is logged and fails with the user message rather than attempting creation.
    if (bladPliku) {
        ZapiszBlad(bladPliku.message(), plik.string(), kTag);
        komunikat = kKomunikatNieMoznaUtworzycBazy;
        return -1;
    }

    TZapytanie zapytanie(polaczenie);
    // The body opens the file itself and begins the transaction of the schema.
    const TOperacja tworzenie{.Polaczenie = polaczenie,
                              .Zapytanie = zapytanie,
                              .Funkcja = kTag,
                              .Rodzaj = TRodzajOperacji::Zapis,
                              .KomunikatBledu = kKomunikatNieMoznaUtworzycBazy,
                              .OtwieraPolaczenie = true};
    if (WykonajOperacje(tworzenie, komunikat, [&](TZapytanie&) {
            // Create mode makes the file; nothing before this line has touched the disk.
            polaczenie.Otworz(plik, TPolaczenie::Tryb::Utworz);
            {
                // Zatwierdz is reached only after every statement of UtworzSchemat has run, so the
                // schema is committed as a single step.
                TTransakcja transakcja(polaczenie);
                UtworzSchemat(zapytanie);
                transakcja.Zatwierdz();
            }
            // The query is cleared so that it holds no statement when its connection is closed
            // beneath it.
            zapytanie.Wyczysc();
            // VACUUM runs outside any transaction, on a fresh connection.
            polaczenie.Zamknij();
            polaczenie.Otworz(plik, TPolaczenie::Tryb::ZapisOdczyt);
            polaczenie.Wykonaj("VACUUM;");
            polaczenie.Zamknij();
            // The final reopen leaves the connection open on the new file, as callers expect after
            // a successful creation.
            polaczenie.Otworz(plik, TPolaczenie::Tryb::ZapisOdczyt);
        }) != 0) {
        // The connection is closed before deletion so that the files are not held open; the
        // journal goes first, then the database.
        polaczenie.Zamknij();
        // The file is ours and holds no schema (or half of one): leaving it
        // would make every later start refuse it instead of creating it anew.
        UsunPlik(std::filesystem::path(plik.string() + "-journal"));
        UsunPlik(plik);
        return -1;
    }
    return 0;
}

} // namespace kredana
