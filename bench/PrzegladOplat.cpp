// kredana_przeglad_oplat: every fee a cashier sees on an open contract, as the
// program computes it, against a second computation written straight from the
// rules with integers only, over a generated branch database.
//   kredana_przeglad_oplat [--folder=DIR] [--dni=0,31,366,1827] [--pokaz=N] [--warianty]
// For each day (counted back from the cash book's last day) it takes every
// contract granted by that day and not closed before it, and compares:
// - the main window's contract record (the contract loaded by number and
//   year as the main window loads it): the fees up to the stored return day,
//   the total to return, the fee of one day, the derived rate of a contract
//   with a manual total, the after-term day fee, the PCC and the day count;
// - the extension window's load (the contract and its events, the interest
//   table, the settings, without the widgets): the charging period, the
//   carried underpayment, the fee F, the largest discount, the texts of
//   the period's details grid and the preview of the preselected new term;
// - the fee view's two halves, today and the term.
// On an earlier day the window sees the events up to that day and the term
// they had set; the contract's own stored terms are today's. The exit code
// is 0 when everything agrees, 3 when something does not.
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/KontekstProgramu.h"
#include "core/Umowa.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/Zegar.h"
#include "events/ListaTerminow.h"
#include "events/OkresOplat.h"
#include "events/Oplaty.h"
#include "events/Przedluzenie.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kredana;
using i64 = std::int64_t;
using i128 = __int128;

// ---- The second computation: plain integers, nothing shared with the program

constexpr i64 kJedn = 1'000'000; // an Amount's unit

// num / den rounded half away from zero.
i64 Dziel(i128 num, i128 den) {
    // Works on magnitudes in 128 bits and restores the sign at the end. For example, 7/2 gives
    // (14+2)/4 = 4 and -7/2 gives -4, while 5/2 gives (10+2)/4 = 3.
    const bool ujemny = (num < 0) != (den < 0);
    const i128 a = num < 0 ? -num : num;
    const i128 b = den < 0 ? -den : den;
    const i128 q = (2 * a + b) / (2 * b);
    return static_cast<i64>(ujemny ? -q : q);
}

// The fee of one day at rate x (percent) on K, in whole grosze.
i64 Dzienna(i64 x, i64 K) {
    // x*K/10^12 is rounded to whole units and then scaled by 10'000; for example, x = 300000 and K
    // = 1'000'000'000 give 300 × 10'000 = 3'000'000.
    return Dziel(static_cast<i128>(x) * K, i128{1'000'000'000'000}) * 10'000;
}

i64 Pcc(i64 K) {
    // Zero below the threshold; otherwise 2·K/(100·kJedn) is rounded to whole kJedn, so K =
    // 2'000'000'000 gives 40 × kJedn.
    return K < 1'000'500'000 ? 0 : Dziel(static_cast<i128>(K) * 2, 100 * kJedn) * kJedn;
}

// One cell of the interest table: a day range and an amount range with their rate, where an upper
// bound of -1 means there is no upper limit.
struct Komorka {
    i64 dniOd, dniDo, kwotaOd, kwotaDo, stawka;
};
using Tabela = std::vector<Komorka>;

// The first matching cell wins, so the ORDER BY of the loading query decides between overlapping
// cells; with no match the rate is 0.
i64 Stawka(const Tabela& t, i64 dni, i64 K) {
    for (const Komorka& k : t) {
        if (k.dniOd <= dni && (dni <= k.dniDo || k.dniDo == -1) && k.kwotaOd <= K &&
            (K <= k.kwotaDo || k.kwotaDo == -1)) {
            return k.stawka;
        }
    }
    return 0;
}

// One contract's terms read straight from Umowy: reczna = -1 means no manual total, and p = -1
// means days after the term are charged at rate r.
struct Warunki {
    i64 id = 0, numer = 0, rok = 0, typ = 0;
    i64 udzielenie = 0, zwrot = 0, odroczenie = -1;
    i64 K = 0, reczna = -1, minOplata = 0, minDni = 0, r = 0, p = -1;
    bool autoTabela = false;
    i64 stalaProc = 0, stalaKwota = 0;
    bool zawszeStale = false, zaokr = false, bez1 = false, dwa = true, pcc = false;
};

// The fee of one period, step by step as the rules give it.
i64 Koszty(const Warunki& w, i64 od, i64 doDnia, i64 termin, bool pierwszy, bool tabela, const Tabela& t) {
    // A manual total replaces the whole computation: the fee is what it exceeds K by, and a total
    // at or below K (or negative) gives 0.
    if (w.reczna != -1) {
        return w.reczna >= 0 && w.reczna > w.K ? w.reczna - w.K : 0;
    }
    // The extra day is counted in the first period unless bez1 is set, and in later periods when
    // dwa is set; for example, od=100 and doDnia=130 in a first period without bez1 give n = 31.
    const i64 E = ((pierwszy && !w.bez1) || (!pierwszy && w.dwa)) ? 1 : 0;
    i64 n = 0;
    i64 po = 0;
    if (doDnia <= termin || w.p == -1) {
        n = doDnia - od + E;
    } else if (w.p >= 0) {
        n = termin - od + E;
        po = doDnia - termin;
    } else {
        return 0;
    }
    // The table rate is used only when the contract opts in and the caller asks for the table;
    // otherwise the contract's own rate r applies.
    const i64 R = w.autoTabela && tabela ? Stawka(t, n, w.K) : w.r;
    i64 fee = Dzienna(R, w.K) * n + (po > 0 ? Dzienna(w.p, w.K) * po : 0);
    // A negative minOplata disables the minimum fee.
    if (w.minOplata >= 0 && fee < w.minOplata) {
        fee = w.minOplata;
    }
    // PCC is added only in the first period of a type 1 contract with the flag set and K at or
    // above Pcc's threshold.
    if (w.typ == 1 && pierwszy && w.pcc && w.K >= 1'000'500'000) {
        fee += Pcc(w.K);
    }
    if (pierwszy || w.zawszeStale) {
        if (w.stalaProc > 0) {
            // The percentage fixed fee uses the same rounding as Dzienna and is added only when it
            // comes out positive.
            const i64 z = Dziel(static_cast<i128>(w.stalaProc) * w.K, i128{1'000'000'000'000}) * 10'000;
            if (z > 0) {
                fee += z;
            }
        }
        if (w.stalaKwota > 0) {
            fee += w.stalaKwota;
        }
    }
    // The minimum-days floor is applied after the fixed fees, so it compares the whole fee against
    // minDni days at rate R.
    if (w.minDni > 0 && fee < Dzienna(R, w.K) * w.minDni) {
        fee = Dzienna(R, w.K) * w.minDni;
    }
    if (w.zaokr) {
        // Rounds the final fee to whole kJedn, half away from zero.
        fee = Dziel(fee, kJedn) * kJedn;
    }
    return fee;
}

std::string Zl(i64 a) {
    // First rounds to grosze; for example, 12'345'678 becomes 1235 and prints "12,35 zł", while
    // -50'000 prints "-0,05 zł".
    const i64 g = Dziel(a, 10'000);
    const i64 m = g < 0 ? -g : g;
    std::string s = (g < 0 ? "-" : "") + std::to_string(m / 100) + ",";
    s += static_cast<char>('0' + m % 100 / 10);
    s += static_cast<char>('0' + m % 10);
    return s + " zł";
}

// "0.#####" + " %".
std::string Procent(i64 x) {
    // Five decimals kept: for example, x = 300000 gives v = 30000, so the fraction "30000" is
    // trimmed to "3" and the text is "0,3 %"; with x = 1'000'000 the fraction trims away and the
    // text is "1 %".
    const i64 v = Dziel(x, 10); // five decimals
    std::string s = std::to_string(v / 100'000);
    std::string u = std::to_string(v % 100'000);
    u.insert(0, 5 - u.size(), '0');
    while (!u.empty() && u.back() == '0') {
        u.pop_back();
    }
    return s + (u.empty() ? "" : "," + u) + " %";
}

struct Zdarz {
    // One event read bare: its day, kind, underpayment and the term it set.
    i64 data, rodzaj, niedoplata, odroczenie;
};

// ---- The database, read bare ----------------------------------------------

struct Polecenie {
    sqlite3_stmt* s = nullptr;
    Polecenie(sqlite3* db, const char* sql) {
        // A failed prepare throws with SQLite's message, which main does not catch.
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db));
        }
    }
    ~Polecenie() { sqlite3_finalize(s); }
    Polecenie(const Polecenie&) = delete;
    Polecenie& operator=(const Polecenie&) = delete;
    // Reads column k as a 64-bit integer; a NULL reads as 0.
    i64 I(int k) const { return sqlite3_column_int64(s, k); }
};

// ---- The tally -------------------------------------------------------------

struct Roznica {
    // One mismatch, kept as an example: the day, the contract and both texts.
    int dzien;
    i64 id, numer, rok;
    std::string program, wzor;
};

struct Wynik {
    // Mismatch counts per check name; std::map prints the names in sorted order.
    std::map<std::string, long> ile;
    std::map<std::string, std::vector<Roznica>> przyklady;
    std::size_t pokaz = 5;
    void Porownaj(const std::string& co, int dzien, const Warunki& w, const std::string& program,
                  const std::string& wzor) {
        // Equal texts count as agreement; only the first pokaz mismatches of each check are kept
        // as examples, while every one is counted.
        if (program == wzor) {
            return;
        }
        ++ile[co];
        auto& lista = przyklady[co];
        if (lista.size() < pokaz) {
            lista.push_back({dzien, w.id, w.numer, w.rok, program, wzor});
        }
    }
    void Porownaj(const std::string& co, int dzien, const Warunki& w, i64 program, i64 wzor) {
        // Integers are compared as their decimal texts.
        Porownaj(co, dzien, w, std::to_string(program), std::to_string(wzor));
    }
};

// The generated branch writes every contract on the same terms; --warianty
// sweeps a copy whose open and recent contracts take, by their id, every
// other term the rules know: the interest table, manual totals (also below
// the amount, and with the rate derived), after-term rates (also none and
// the "no fee" -2), fixed fees in every period or the first, rounding,
// no first day, no extension day, PCC, storage contracts, no minimum fee or
// days, and the discount limits with the table switch on.
constexpr const char* kWarianty = R"(
BEGIN;
UPDATE Stale SET ZaawansowaneOprocentowanie=1, RabatKoncowyProcent=12500000, RabatKoncowyKwota=20000000;
UPDATE Umowy SET
  AutoZaawansowaneOprocentowanie = (ID_Umowy % 2),
  OprocentowanieZa1DzienPoTerminie = CASE ID_Umowy % 3 WHEN 0 THEN 300000 WHEN 1 THEN 0 ELSE
    CASE WHEN ID_Umowy % 17 = 2 THEN -2 ELSE -1 END END,
  StalaOplataProcent = CASE WHEN ID_Umowy % 7 IN (0, 2) THEN 1500000 ELSE -1 END,
  StalaOplataKwota = CASE WHEN ID_Umowy % 7 IN (1, 2) THEN 10000000 ELSE -1 END,
  ZawszeDoliczajStaleOplaty = (ID_Umowy % 7 = 2),
  Zaokraglanie = (ID_Umowy % 11 < 4),
  Bez1Dnia = (ID_Umowy % 13 < 3),
  Przedluzenie2x = (ID_Umowy % 4 <> 3),
  DoliczPCC = (ID_Umowy % 6 < 3),
  TypUmowy = CASE WHEN ID_Umowy % 19 < 4 THEN 2 ELSE 1 END,
  MinimalnaOplata = CASE ID_Umowy % 9 WHEN 0 THEN -1 WHEN 1 THEN 0 ELSE MinimalnaOplata END,
  MinimalnaIloscDni = CASE ID_Umowy % 10 WHEN 0 THEN 0 WHEN 1 THEN -1 ELSE MinimalnaIloscDni END
WHERE DataUdzielenia >= (SELECT MAX(Data) FROM Bilans) - 2000 OR Status = 1;
UPDATE Umowy SET KwotaZwrotuReczna = CASE ID_Umowy % 23 WHEN 0 THEN Kwota + 123450000
    WHEN 1 THEN Kwota - 1000000 ELSE (Kwota * 11) / 10 END,
  OprocentowanieZa1Dzien = CASE WHEN ID_Umowy % 23 = 2 THEN -1 ELSE OprocentowanieZa1Dzien END
WHERE (DataUdzielenia >= (SELECT MAX(Data) FROM Bilans) - 2000 OR Status = 1) AND ID_Umowy % 23 < 3;
COMMIT;
)";

std::string Data(int dzien) {
    // The program's own date text, so expected date strings use the same format as the program.
    return DataNaTekst(dzien);
}

} // namespace

int main(int argc, char** argv) {
    const char* zmienna = std::getenv("KREDANA_BENCH_FOLDER");
    // An empty variable counts as unset.
    std::filesystem::path folder = zmienna != nullptr && *zmienna != '\0' ? zmienna : "build/bench/dane";
    std::vector<int> wstecz{0, 31, 366, 1827};
    std::size_t pokaz = 5;
    bool warianty = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.starts_with("--folder=")) {
            // 9 is the length of "--folder=".
            folder = a.substr(9);
        } else if (a.starts_with("--dni=")) {
            wstecz.clear();
            std::string_view r = a.substr(6);
            while (!r.empty()) {
                int d = 0;
                // from_chars stops at the first non-digit; anything but a comma there makes the
                // next parse fail and the program exit with 2. So "1,,2" and "1x" are rejected,
                // "1," is accepted, and an empty "--dni=" leaves no day to check.
                const auto [k, ec] = std::from_chars(r.data(), r.data() + r.size(), d);
                if (ec != std::errc{}) {
                    std::fprintf(stderr, "Nieprawidłowe dni: %s\n", argv[i]);
                    return 2;
                }
                wstecz.push_back(d);
                r.remove_prefix(static_cast<std::size_t>(k - r.data()));
                if (!r.empty() && r.front() == ',') {
                    r.remove_prefix(1);
                }
            }
        } else if (a == "--warianty") {
            warianty = true;
        } else if (a.starts_with("--pokaz=")) {
            // A non-numeric N reads as 0, so no examples are printed.
            pokaz = static_cast<std::size_t>(std::atoi(argv[i] + 8));
        } else {
            std::fprintf(stderr, "użycie: %s [--folder=DIR] [--dni=0,31,366] [--pokaz=N] [--warianty]\n",
                         argv[0]);
            return 2;
        }
    }
    std::filesystem::path plik = std::filesystem::absolute(folder / "Kredana.dpl");
    if (!std::filesystem::exists(plik)) {
        std::fprintf(stderr, "Brak bazy %s (kredana_generator --folder=DIR tworzy ją).\n", plik.c_str());
        return 1;
    }
    if (warianty) {
        // The variants run on a copy in the "warianty" subfolder, overwritten each time, so the
        // generated database stays untouched.
        const std::filesystem::path kopia = plik.parent_path() / "warianty" / "Kredana.dpl";
        std::filesystem::create_directories(kopia.parent_path());
        std::filesystem::copy_file(plik, kopia, std::filesystem::copy_options::overwrite_existing);
        plik = kopia;
        sqlite3* w = nullptr;
        char* blad = nullptr;
        if (sqlite3_open(plik.c_str(), &w) != SQLITE_OK ||
            sqlite3_exec(w, kWarianty, nullptr, nullptr, &blad) != SQLITE_OK) {
            // The script's error message is shown when there is one; otherwise the open failed and
            // SQLite's connection message is shown.
            std::fprintf(stderr, "Warianty: %s\n", blad != nullptr ? blad : sqlite3_errmsg(w));
            return 1;
        }
        sqlite3_close(w);
    }
    // Points KREDANA_FOLDER at the folder of the database in use (the copy with --warianty) before
    // the program's connection and configuration are opened.
    setenv("KREDANA_FOLDER", plik.parent_path().c_str(), 1);

    sqlite3* db = nullptr;
    // The second computation reads through its own read-only connection.
    if (sqlite3_open_v2(plik.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "Nie można otworzyć %s\n", plik.c_str());
        return 1;
    }
    Tabela tabela;
    i64 rabatProc = 0, rabatKwota = -1;
    bool przelacznikTabeli = false;
    int ostatni = 0;
    {
        // The LEFT JOINs turn a missing bound row into NULL, which I() reads as 0; the ordering
        // fixes which cell Stawka finds first.
        Polecenie t(db, "SELECT d.IloscDniOD, d.IloscDniDO, k.KwotaUmowyOD, k.KwotaUmowyDO, p.Oprocentowanie "
                        "FROM OprocentowanieProcent p "
                        "LEFT JOIN OprocentowanieKwotaUmowy k ON k.Lp_KwotaUmowy=p.Lp_KwotaUmowy "
                        "LEFT JOIN OprocentowanieIloscDni d ON d.Lp_IloscDni=p.Lp_IloscDni "
                        "ORDER BY p.Lp_KwotaUmowy, p.Lp_IloscDni");
        while (sqlite3_step(t.s) == SQLITE_ROW) {
            tabela.push_back({t.I(0), t.I(1), t.I(2), t.I(3), t.I(4)});
        }
        Polecenie s(db,
                    "SELECT RabatKoncowyProcent, RabatKoncowyKwota, ZaawansowaneOprocentowanie FROM Stale");
        if (sqlite3_step(s.s) == SQLITE_ROW) {
            // A percentage outside (0, 100·kJedn] is treated as no percentage limit, and a
            // negative amount limit as none (-1); without a Stale row all three keep their
            // defaults.
            rabatProc = s.I(0) > 0 && s.I(0) <= 100 * kJedn ? s.I(0) : 0;
            rabatKwota = s.I(1) >= 0 ? s.I(1) : -1;
            przelacznikTabeli = s.I(2) == 1;
        }
        Polecenie b(db, "SELECT MAX(Data) FROM Bilans");
        sqlite3_step(b.s);
        // The last cash-book day, the base from which every checked day is counted back.
        ostatni = static_cast<int>(b.I(0));
    }

    // The program's side: its connection and context as the main window
    // holds them, no cashier logged in.
    TBaza baza;
    // The program side opens the same file, the copy with --warianty.
    baza.Polaczenie.Otworz(plik);
    TKontekstProgramu kontekst{baza};
    {
        std::string komunikat;
        if (!WczytajKonfiguracjePunktu(kontekst.Konfiguracja, &komunikat)) {
            std::fprintf(stderr, "%s\n", komunikat.c_str());
            return 1;
        }
    }

    // Contracts granted by D that were open on D: still open, or closed after D.
    Polecenie umowy(db,
                    "SELECT ID_Umowy, Numer, Rok, TypUmowy, DataUdzielenia, DataZwrotu, DataOdroczenia, "
                    "Kwota, KwotaZwrotuReczna, MinimalnaOplata, MinimalnaIloscDni, OprocentowanieZa1Dzien, "
                    "OprocentowanieZa1DzienPoTerminie, AutoZaawansowaneOprocentowanie, StalaOplataProcent, "
                    "StalaOplataKwota, ZawszeDoliczajStaleOplaty, Zaokraglanie, Bez1Dnia, Przedluzenie2x, "
                    "DoliczPCC FROM Umowy WHERE DataUdzielenia<=?1 AND (Status=1 OR DataZamkniecia>?1) "
                    "ORDER BY ID_Umowy");
    // Events up to D in their cash-book order: by day, then by sequence number.
    Polecenie zdarzenia(db, "SELECT Data, RodzajZdarzenia, Niedoplata, DataOdroczenia FROM Zdarzenia "
                            "WHERE ID_Umowy=?1 AND Data<=?2 ORDER BY Data, Kolejny");

    Wynik wynik;
    wynik.pokaz = pokaz;
    long rozneOplaty = 0;
    std::vector<Roznica> przykladyRoznychOplat;
    std::printf("Baza %s, ostatni dzień kasy %s, tabela oprocentowania %zu komórek (przełącznik %s)\n",
                plik.c_str(), Data(ostatni).c_str(), tabela.size(), przelacznikTabeli ? "wł." : "wył.");
    for (const int w : wstecz) {
        // For example, a last day of 20000 and w = 31 check day 19969, with the program's clock
        // fixed at 19969.5.
        const int D = ostatni - w;
        kontekst.Zegar = ZegarStaly(D + 0.5);
        long sprawdzone = 0, przedluzone = 0, poTerminie = 0, zNiedoplata = 0, zTabela = 0, reczne = 0;
        sqlite3_reset(umowy.s);
        sqlite3_bind_int(umowy.s, 1, D);
        while (sqlite3_step(umowy.s) == SQLITE_ROW) {
            Warunki u;
            u.id = umowy.I(0);
            u.numer = umowy.I(1);
            u.rok = umowy.I(2);
            u.typ = umowy.I(3);
            u.udzielenie = umowy.I(4);
            u.zwrot = umowy.I(5);
            u.odroczenie = umowy.I(6);
            u.K = umowy.I(7);
            u.reczna = umowy.I(8);
            u.minOplata = umowy.I(9);
            u.minDni = umowy.I(10);
            u.r = umowy.I(11);
            u.p = umowy.I(12);
            u.autoTabela = umowy.I(13) == 1;
            u.stalaProc = umowy.I(14);
            u.stalaKwota = umowy.I(15);
            u.zawszeStale = umowy.I(16) == 1;
            u.zaokr = umowy.I(17) == 1;
            u.bez1 = umowy.I(18) == 1;
            u.dwa = umowy.I(19) != 0;
            u.pcc = umowy.I(20) == 1;

            std::vector<Zdarz> lista;
            sqlite3_reset(zdarzenia.s);
            sqlite3_bind_int64(zdarzenia.s, 1, u.id);
            sqlite3_bind_int(zdarzenia.s, 2, D);
            while (sqlite3_step(zdarzenia.s) == SQLITE_ROW) {
                lista.push_back({zdarzenia.I(0), zdarzenia.I(1), zdarzenia.I(2), zdarzenia.I(3)});
            }
            // The term as of an earlier day: what the latest extension or
            // deferral by then had set.
            i64 odroczenie = u.odroczenie;
            // Only earlier days rebuild the term, from the latest event of kind 3 or 4 up to D;
            // with none it stays -1. Today uses the stored value.
            if (w != 0) {
                odroczenie = -1;
                for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
                    if (it->rodzaj == 3 || it->rodzaj == 4) {
                        odroczenie = it->odroczenie;
                        break;
                    }
                }
            }

            // -- The main window's record.
            TUmowa panel;
            TListaZdarzen zdarzeniaPanelu;
            std::string komunikat;
            if (WczytajUmoweZdarzenia(baza, true, true, 0, static_cast<int>(u.numer), static_cast<int>(u.rok),
                                      D, kontekst.Dyrektywy, panel, zdarzeniaPanelu, komunikat) != 0 ||
                panel.ID_Umowy != u.id) {
                std::fprintf(stderr, "Umowa %lld: %s\n", static_cast<long long>(u.id), komunikat.c_str());
                return 1;
            }
            // The record's fees run to the stored return day as a first period without the table.
            const i64 oplatyDoTerminu = Koszty(u, u.udzielenie, u.zwrot, u.zwrot, true, false, tabela);
            const i64 dni = u.zwrot - u.udzielenie + (u.bez1 ? 0 : 1);
            wynik.Porownaj("panel: opłaty do terminu", D, u, panel.OplatyDoTerminu, oplatyDoTerminu);
            wynik.Porownaj("panel: kwota zwrotu", D, u, panel.KwotaDoZwrotu, u.K + oplatyDoTerminu);
            // The expected text is the date, two spaces, then "(1 dzień)" for exactly one day and
            // "(n dni)" otherwise.
            wynik.Porownaj("panel: dni umowy", D, u, panel.DataZwrotuDniTekst,
                           Data(static_cast<int>(u.zwrot)) + "  (" + std::to_string(dni) +
                               (dni == 1 ? " dzień)" : " dni)"));
            // Type 1 always expects Pcc(K) here, whatever its PCC flag says, and Pcc gives 0 below
            // its threshold.
            wynik.Porownaj("panel: PCC", D, u, panel.KwotaPCC, u.typ == 1 ? Pcc(u.K) : 0);
            i64 zaDzien = 0;
            i64 stawka = u.r;
            bool bezStawki = false;
            // Any other combination of rate and manual total expects a daily fee of 0 and keeps r
            // as the rate.
            if (u.r >= 0 && u.reczna == -1) {
                zaDzien = Dzienna(u.r, u.K);
            } else if (u.r == -1 && u.reczna >= 0) {
                // With a manual total and no rate, the daily fee is the fee divided over the days
                // and rounded to grosze (the whole fee when there are no days). The rate is
                // fee·10^7/(K·n) rounded, then ×10: a fee of 10'000'000 over 10 days on K =
                // 1'000'000'000 gives 100000, which prints as "0,1 %".
                zaDzien = dni > 0 ? Dziel(oplatyDoTerminu, dni * 10'000) * 10'000 : oplatyDoTerminu;
                // A contract of amount 0 has no rate the rules can give.
                bezStawki = u.K == 0;
                const i64 n = dni == 0 ? 1 : dni;
                if (!bezStawki) {
                    stawka = Dziel(static_cast<i128>(oplatyDoTerminu) * 100 * 100'000,
                                   static_cast<i128>(u.K) * n) *
                             10;
                }
            }
            wynik.Porownaj("panel: opłata za 1 dzień", D, u, panel.OplataZa1Dzien, zaDzien);
            if (!bezStawki) {
                wynik.Porownaj("panel: oprocentowanie za 1 dzień", D, u, panel.OprocentowanieZa1Dzien,
                               stawka);
            }
            wynik.Porownaj("panel: opłata za 1 dzień po terminie", D, u, panel.OplataZa1DzienPoTerminie,
                           u.p >= 0 ? Dzienna(u.p, u.K) : -1);

            // -- The extension window's load.
            TDaneOknaZdarzenia dane;
            if (WczytajOknoZdarzenia(kontekst, static_cast<std::int32_t>(u.id), true, "Przeglad.Wczytaj 1",
                                     dane, komunikat) != 0) {
                std::fprintf(stderr, "Umowa %lld: %s\n", static_cast<long long>(u.id), komunikat.c_str());
                return 1;
            }
            // On an earlier day the window's data is cut back to what it had then: events after D
            // removed and the term as rebuilt above.
            if (w != 0) {
                std::erase_if(dane.Zdarzenia, [D](const TZdarzenieUmowa& z) { return z.Data > D; });
                dane.Umowa.DataOdroczenia = static_cast<int>(odroczenie);
            }
            const TListaOprocentowania& lp = kontekst.Dane.ListaOprocentowania;
            const TOkresOplat okres = OkresOplat(dane.Umowa, dane.Zdarzenia, 0, D);
            const TKwota F = OplatyOkresu(dane.Umowa, okres, lp);
            const TKwota maks =
                MaksymalnyRabat(F, dane.Ustawienia.RabatKoncowyProcent, dane.Ustawienia.RabatKoncowyKwota);
            const TSzczegolyOkresu sz =
                SzczegolyOkresu(dane.Umowa, okres, F, false, dane.TabelaOprocentowania, lp);

            bool pierwszy = true;
            i64 poczatek = u.udzielenie;
            i64 niedoplata = 0;
            // The latest kind-3 event, if there is one, makes this a later period: it starts at
            // that event's day (never before the grant) and carries that event's underpayment when
            // positive.
            for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
                if (it->rodzaj == 3) {
                    pierwszy = false;
                    poczatek = std::max(u.udzielenie, it->data);
                    niedoplata = it->niedoplata > 0 ? it->niedoplata : 0;
                    break;
                }
            }
            // The effective term is the later of the stored return day and the rebuilt term.
            const i64 termin = odroczenie >= 0 && odroczenie > u.zwrot ? odroczenie : u.zwrot;
            const i64 f = Koszty(u, poczatek, D, termin, pierwszy, true, tabela) + niedoplata;
            i64 m = 0;
            // For example, with a 12'500'000 limit, f = 100'000'000 gives 1250 × 10'000 =
            // 12'500'000; an amount limit of 20'000'000 raises this to 20'000'000, and the result
            // is then capped at f.
            if (rabatProc > 0 && rabatProc < 100 * kJedn) {
                m = Dziel(static_cast<i128>(rabatProc) * f, i128{1'000'000'000'000}) * 10'000;
            } else if (rabatProc == 100 * kJedn) {
                m = f;
            }
            if (rabatKwota > 0) {
                m = std::min(std::max(m, rabatKwota), f);
            }
            // The same extra-day rule as Koszty's E.
            const bool dodatkowy = (pierwszy && !u.bez1) || (!pierwszy && u.dwa);
            const i64 odZawarcia = std::max<i64>(0, D - u.udzielenie) + (dodatkowy ? 1 : 0);
            // Days since the last payment add a day only by dwa, whichever period this is.
            const i64 odWplaty = std::max<i64>(0, D - poczatek) + (u.dwa ? 1 : 0);
            std::string tekstStawki = u.r >= 0 ? Procent(u.r) : u.reczna >= 0 && u.r == -1 ? "-" : "";
            if (przelacznikTabeli && u.autoTabela) {
                // The table is looked up by days since the grant in a first period and by days
                // since the last payment later on.
                const i64 s = Stawka(tabela, pierwszy ? odZawarcia : odWplaty, u.K);
                tekstStawki = s >= 0 ? Procent(s) : std::string();
            }
            wynik.Porownaj("okno: pierwszy okres", D, u, okres.PierwszyOkres, pierwszy);
            wynik.Porownaj("okno: początek okresu", D, u, okres.Poczatek, poczatek);
            wynik.Porownaj("okno: termin", D, u, okres.Termin, termin);
            wynik.Porownaj("okno: niedopłata przeniesiona", D, u, okres.NiedoplataPrzeniesiona, niedoplata);
            wynik.Porownaj("okno: opłaty F", D, u, F, f);
            wynik.Porownaj("okno: maksymalny rabat", D, u, maks, m);
            // Entries 1, 2, 4, 5 and 6 of the details grid are compared with the expected texts.
            wynik.Porownaj("okno: dni od zawarcia", D, u, sz.Wartosci[1], std::to_string(odZawarcia));
            wynik.Porownaj("okno: dni od ostatniej wpłaty", D, u, sz.Wartosci[2],
                           pierwszy ? std::string("-") : std::to_string(odWplaty));
            wynik.Porownaj("okno: opłaty (tekst)", D, u, sz.Wartosci[4], Zl(f));
            wynik.Porownaj("okno: oproc. za 1 dzień (tekst)", D, u, sz.Wartosci[5], tekstStawki);
            wynik.Porownaj("okno: kwota zwrotu (tekst)", D, u, sz.Wartosci[6], Zl(u.K + f));

            // The preview of the term the list preselects, paid in full.
            TUstawieniaTerminow ut;
            ut.IloscDniWDatach = dane.Ustawienia.IloscDniWDatach;
            ut.PokazujNiedzieleWDatach = dane.Ustawienia.PokazujNiedzieleWDatach;
            ut.DataPrzedluzenia = dane.Ustawienia.DataPrzedluzenia;
            const TListaDatZwrotu terminy =
                ListaTerminow(okres.DzienZdarzenia, okres.Termin, ut, dane.Umowa.Przedluzenie2x, -1);
            // An empty term list means there is no preview to compare.
            if (!terminy.Pozycje.empty()) {
                const int N = terminy.Pozycje[static_cast<std::size_t>(terminy.Wybrana)].Dzien;
                const TPodgladTerminu pod = PodgladPrzedluzenia(dane.Umowa, D, N, F, 0, F, lp);
                Warunki bezPcc = u;
                bezPcc.pcc = false;
                // The next period is counted as a later one from D to N, with N as its own term.
                const i64 nastepne = Koszty(bezPcc, D, N, N, false, true, tabela);
                wynik.Porownaj("okno: podgląd, ilość dni", D, u, pod.IloscDni,
                               std::to_string(std::max<i64>(0, N - D) + (u.dwa ? 1 : 0)));
                wynik.Porownaj("okno: podgląd, opłaty", D, u, pod.Oplaty, Zl(nastepne));
                wynik.Porownaj("okno: podgląd, kwota zwrotu", D, u, pod.KwotaZwrotu, Zl(u.K + nastepne));
            }

            // -- The fee view: the picked day (today) and the term.
            TDaneOplat widok;
            if (WczytajOplaty(baza, kontekst.Dane, kontekst.Konfiguracja, kontekst.Dyrektywy,
                              static_cast<std::int32_t>(u.id), D, widok, komunikat) != 0) {
                std::fprintf(stderr, "Umowa %lld: %s\n", static_cast<long long>(u.id), komunikat.c_str());
                return 1;
            }
            if (w != 0) {
                widok.Umowa.DataOdroczenia = static_cast<int>(odroczenie);
                // On an earlier day the fee view takes the rebuilt term and a period recomputed
                // from the window's cut-back events.
                widok.Okres = OkresOplat(widok.Umowa, dane.Zdarzenia, 0, D);
            }
            const TPolowaOplat naDzien = OplatyNaDzien(widok, D, lp);
            const TPolowaOplat naTermin = OplatyNaTermin(widok, lp);
            const bool pokazStawke = przelacznikTabeli && u.autoTabela;
            const i64 dniNaDzien = std::max<i64>(0, D - poczatek) + (dodatkowy ? 1 : 0);
            const i64 dniNaTermin = std::max<i64>(0, termin - poczatek) + (dodatkowy ? 1 : 0);
            const i64 oplatyNaDzien = Koszty(u, poczatek, D, termin, pierwszy, true, tabela) + niedoplata;
            // The term half is computed without the table, so it uses the contract's own rate.
            const i64 oplatyNaTermin =
                Koszty(u, poczatek, termin, termin, pierwszy, false, tabela) + niedoplata;
            // A negative rate prints as an empty text.
            auto tekst = [](i64 x) { return x < 0 ? std::string() : Procent(x); };
            wynik.Porownaj("opłaty: dzień, ilość dni", D, u, naDzien.IloscDniTekst,
                           std::to_string(dniNaDzien));
            wynik.Porownaj("opłaty: dzień, opłaty", D, u, naDzien.OplatyTekst, Zl(oplatyNaDzien));
            wynik.Porownaj("opłaty: dzień, do zwrotu", D, u, naDzien.DoZwrotuTekst, Zl(u.K + oplatyNaDzien));
            // "(brak)" on both sides means neither side shows a rate.
            wynik.Porownaj("opłaty: dzień, stawka", D, u, naDzien.PokazStawke ? naDzien.Stawka : "(brak)",
                           pokazStawke ? tekst(Stawka(tabela, dniNaDzien, u.K)) : "(brak)");
            wynik.Porownaj("opłaty: termin, dzień", D, u, naTermin.DzienTekst,
                           Data(static_cast<int>(termin)));
            wynik.Porownaj("opłaty: termin, ilość dni", D, u, naTermin.IloscDniTekst,
                           std::to_string(dniNaTermin));
            wynik.Porownaj("opłaty: termin, opłaty", D, u, naTermin.OplatyTekst, Zl(oplatyNaTermin));
            wynik.Porownaj("opłaty: termin, do zwrotu", D, u, naTermin.DoZwrotuTekst,
                           Zl(u.K + oplatyNaTermin));
            if (!bezStawki) {
                // The contract record's rate: a manual total's derived one.
                wynik.Porownaj("opłaty: termin, stawka", D, u,
                               naTermin.PokazStawke ? naTermin.Stawka : "(brak)",
                               pokazStawke ? tekst(stawka) : "(brak)");
            }

            // Not a fault: the two windows count different periods.
            if (w == 0 && panel.OplatyDoTerminu != F) {
                ++rozneOplaty;
                if (przykladyRoznychOplat.size() < pokaz) {
                    przykladyRoznychOplat.push_back(
                        {D, u.id, u.numer, u.rok, Zl(panel.OplatyDoTerminu), Zl(F)});
                }
            }
            // Per-day tallies for the summary line below.
            ++sprawdzone;
            przedluzone += pierwszy ? 0 : 1;
            poTerminie += D > termin ? 1 : 0;
            zNiedoplata += niedoplata > 0 ? 1 : 0;
            zTabela += u.autoTabela ? 1 : 0;
            reczne += u.reczna != -1 ? 1 : 0;
        }
        std::printf(
            "%s: %ld umów sprawdzonych (%ld przedłużonych, %ld po terminie, %ld z niedopłatą, %ld z tabelą "
            "oprocentowania, %ld z ręczną kwotą zwrotu)\n",
            Data(D).c_str(), sprawdzone, przedluzone, poTerminie, zNiedoplata, zTabela, reczne);
    }
    sqlite3_close(db);

    // The total that decides the exit code; each check is then listed with its count and kept
    // examples.
    long razem = 0;
    for (const auto& [co, n] : wynik.ile) {
        razem += n;
    }
    std::printf("\nRóżnice: %ld\n", razem);
    for (const auto& [co, n] : wynik.ile) {
        std::printf("  %-40s %ld\n", co.c_str(), n);
        for (const Roznica& r : wynik.przyklady[co]) {
            std::printf("    %s umowa %lld (%lld / %lld): program %s, wzór %s\n", Data(r.dzien).c_str(),
                        static_cast<long long>(r.id), static_cast<long long>(r.numer),
                        static_cast<long long>(r.rok), r.program.c_str(), r.wzor.c_str());
        }
    }
    std::printf(
        "\nNa ostatni dzień opłaty panelu (do terminu z umowy) różne od F okna przedłużenia: %ld umów\n",
        rozneOplaty);
    for (const Roznica& r : przykladyRoznychOplat) {
        std::printf("    umowa %lld (%lld / %lld): panel %s, okno %s\n", static_cast<long long>(r.id),
                    static_cast<long long>(r.numer), static_cast<long long>(r.rok), r.program.c_str(),
                    r.wzor.c_str());
    }
    // 0 when every check agreed on every day, 3 otherwise; a loading failure exited earlier with 1
    // and a bad argument with 2.
    return razem == 0 ? 0 : 3;
}
