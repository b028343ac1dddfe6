// Amendments of a contract: the amount change of a contract granted on the
// first of the ten years (every later cash-book day moves), a confiscation
// and its undo on a contract of fifty events, the forfeit of the last item
// in stock of a partial sale (it closes the contract), a client change, and
// the loads of the terms, amount, authorised person and forfeit windows;
// each beside its bare statements.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "contracts/EdycjaUpowaznionego.h"
#include "contracts/KonfPrzewlStrata.h"
#include "contracts/ZmianaKwotyUmowy.h"
#include "contracts/ZmianaWarunkowUmowy.h"
#include "contracts/ZmianyUmowy.h"
#include "core/Daty.h"
#include "core/Kody.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kredana::pomiary {

namespace {

// A fixed choice in place of a random one: half the range, so every run makes the same choice.
const TLosuj kLosuj = [](int zakres) { return zakres / 2; };

// Opens its own short-lived connection, reads the first column of the first row as an int, and
// throws with the brak text when there is no row.
std::int32_t Jedna(const std::string& sql, const char* brak) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, sql);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error(brak);
    }
    return sqlite3_column_int(*p, 0);
}

// The WHERE fragment for one contract, such as ID_Umowy=12.
std::string Id(std::int32_t id) {
    return "ID_Umowy=" + std::to_string(id);
}

// The contract's rows in four tables, handed to TMigawka to save and put back. Between them they
// cover every table the confiscation variants write to.
std::vector<TMigawka::TCzesc> CzesciUmowy(std::int32_t id) {
    return {{"Umowy", Id(id)},
            {"Zdarzenia", Id(id)},
            {"SprzedazCzesciowa", Id(id)},
            {"SprzedazKonfiskata", Id(id)}};
}

// ---- The amount of a contract of the first year --------------------------

std::int32_t UmowaPierwszegoRoku() {
    // The contract granted earliest; ties are broken by the lowest id.
    return Jedna("SELECT ID_Umowy FROM Umowy ORDER BY DataUdzielenia, ID_Umowy LIMIT 1",
                 "Brak umowy w wygenerowanej bazie.");
}

// One zloty more, then one less: the file ends as it began.
TKwota Zmiana(std::int64_t i) {
    // An even i gives plus one unit and an odd i gives minus one. Example: i=0 gives +1 and i=1
    // gives -1, so any even number of calls nets to zero.
    return i % 2 == 0 ? kJednostkaKwoty : -kJednostkaKwoty;
}

void KwotaProgram(benchmark::State& stan) {
    TProgram p(Srodowisko().OstatniDzien);
    TUmowa umowa;
    std::string komunikat;
    // The contract is loaded once. The loop then keeps its amount in step locally rather than
    // reloading it.
    if (WczytajUmoweDoZmianyKwoty(p.baza, UmowaPierwszegoRoku(), Srodowisko().OstatniDzien,
                                  p.kontekst.Dyrektywy, umowa, komunikat) != 0) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    std::int64_t i = 0;
    for (auto _ : stan) {
        const TKwota D = Zmiana(i++);
        if (ZapiszZmianeKwoty(p.baza, umowa, D, std::nullopt, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        // Kept in step with the stored amount, so the next ZapiszZmianeKwoty starts from what the
        // file now holds.
        umowa.Kwota += D;
    }
    // An odd number of iterations leaves one unit added, and one more call takes it back. Example:
    // three iterations give +,-,+ and leave i=3; Zmiana(3) is minus one unit, so the amount
    // returns to where it began.
    if (i % 2 != 0) {
        ZapiszZmianeKwoty(p.baza, umowa, Zmiana(i), std::nullopt, komunikat);
    }
}

void KwotaSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPierwszegoRoku();
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    // The grant day read here is the cash-book day whose rows shift.
    const int dzien =
        Jedna("SELECT DataUdzielenia FROM Umowy WHERE ID_Umowy=" + std::to_string(id), "Brak umowy.");
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie kwota(baza, "UPDATE Umowy SET Kwota=Kwota+?2 WHERE (ID_Umowy=?1)");
    TSurowePolecenie zdarzenie(
        baza, "UPDATE Zdarzenia SET Wartosc=Wartosc+?2 WHERE ((ID_Umowy=?1) AND (RodzajZdarzenia=0))");
    // Raising the amount by d adds d to that day's KwotaUmow and lowers its closing amount by d.
    // Each later day's opening and closing amounts are lowered by d as well.
    TSurowePolecenie bilans(baza,
                            "UPDATE Bilans SET KwotaUmow=KwotaUmow+?2, KwotaZamkniecia=KwotaZamkniecia-?2 "
                            "WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2, "
                                      "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data>?1)");
    std::int64_t i = 0;
    const auto zmien = [&](TKwota d) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*umowa, 1, id);
        // The contract row is read inside the transaction before the writes.
        Czytaj(umowa);
        for (TSurowePolecenie* p : {&kwota, &zdarzenie}) {
            sqlite3_bind_int(**p, 1, id);
            sqlite3_bind_int64(**p, 2, d);
            p->Wykonaj();
        }
        for (TSurowePolecenie* p : {&bilans, &pozniejsze}) {
            sqlite3_bind_int(**p, 1, dzien);
            sqlite3_bind_int64(**p, 2, d);
            p->Wykonaj();
        }
        koniec.Wykonaj();
    };
    for (auto _ : stan) {
        zmien(Zmiana(i++));
    }
    // The same parity rule as in KwotaProgram brings the file back to its starting amount.
    if (i % 2 != 0) {
        zmien(Zmiana(i));
    }
}

// ---- A confiscation and its undo ------------------------------------------

bool Zapisz(TProgram& p, TRodzajZdarzenia rodzaj, std::int32_t id, std::int32_t przedmiot,
            std::string& komunikat) {
    const int dzis = Srodowisko().OstatniDzien;
    TZapisKonfPrzewlStraty z;
    // The mode is derived from the kind of event and from whether an item is given (przedmiot 0
    // means the whole contract).
    z.Tryb = TrybKonfPrzewlStraty(rodzaj, przedmiot, 0);
    TDaneKonfPrzewlStraty d;
    // The window's data is loaded first, and its description feeds the record committed below.
    if (WczytajKonfPrzewlStrate(p.baza, z.Tryb, rodzaj, id, przedmiot, 0, true, dzis, d, komunikat) != 0) {
        return false;
    }
    z.Rodzaj = rodzaj;
    z.ID_Umowy = id;
    z.ID_SprzedazCzesciowa = przedmiot;
    z.Data = dzis;
    z.Opis = d.Opis;
    z.Powod = "Przedmiot nieodebrany w terminie.";
    z.ID_Kasjera = kKasjer;
    std::int32_t zdarzenie = 0;
    // Commits on today's date with a midday time, and succeeds only when the result is 0.
    return ZapiszKonfPrzewlStrate(p.baza, z, dzis, dzis + 0.5, kLosuj, zdarzenie, komunikat) == 0;
}

// The statements of a forfeit or its undo: the day's last event time, the
// event, its stock-out period opened or closed, the item, the recompute.
class TUtrataSql {
public:
    // All statements are prepared once. Wykonaj then runs them inside one transaction.
    explicit TUtrataSql(TSurowaBaza& baza)
        : poczatek(baza, "BEGIN IMMEDIATE"), koniec(baza, "COMMIT"),
          czas(baza, "SELECT MAX(DataCzas) FROM Zdarzenia WHERE (Data=?1)"),
          umowa(baza, "SELECT Opis, Kwota, RodzajPrzedmiotu, Masa FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1"),
          wstaw(baza, "INSERT INTO Zdarzenia (ID_Umowy, ID_SprzedazCzesciowa, DataCzas, Data, Kolejny, "
                      "RodzajZdarzenia, Wartosc, ID_Kasjera, Opis, Powod) VALUES (?1, ?2, ?3, ?4, (SELECT "
                      "IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE (Data=?4)), ?5, ?6, 1, 'x', 'y')"),
          okres(baza,
                "INSERT INTO SprzedazKonfiskata (ID_Umowy, ID_Zdarzenia, ID_SprzedazCzesciowa, Typ, DataOD) "
                "VALUES (?1, last_insert_rowid(), ?2, 2, ?3)"),
          zamknij(baza, "UPDATE SprzedazKonfiskata SET DataDO=?2 WHERE (ID_Umowy=?1) AND (DataDO=-1)"),
          przedmiot(baza,
                    "UPDATE SprzedazCzesciowa SET Status=9, ID_Zdarzenia=(SELECT MAX(ID_Zdarzenia) FROM "
                    "Zdarzenia), DataSprzedazy=?2 WHERE (ID_SprzedazCzesciowa=?1)"),
          zamkniecie(baza, "INSERT INTO SprzedazKonfiskata (ID_Umowy, Typ, DataOD) VALUES (?1, 3, ?2)"),
          przeliczenie(baza) {}

    // utrata: the forfeit (else its undo); item: the partial-sale item (0 none).
    void Wykonaj(std::int32_t id, std::int32_t item, bool utrata, int dzien, int termin) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*czas, 1, dzien);
        Czytaj(czas);
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
        sqlite3_bind_int(*wstaw, 1, id);
        sqlite3_bind_int(*wstaw, 2, item);
        sqlite3_bind_double(*wstaw, 3, dzien + 0.5);
        sqlite3_bind_int(*wstaw, 4, dzien);
        // An undo is always CofniecieKonfiskaty. A forfeit is KonfiskataCzesciowa when an item is
        // given, otherwise Konfiskata.
        const TRodzajZdarzenia rodzaj = !utrata    ? TRodzajZdarzenia::CofniecieKonfiskaty
                                        : item > 0 ? TRodzajZdarzenia::KonfiskataCzesciowa
                                                   : TRodzajZdarzenia::Konfiskata;
        sqlite3_bind_int(*wstaw, 5, RodzajZdarzeniaDoBazy(rodzaj));
        sqlite3_bind_int(*wstaw, 6, 1000000);
        wstaw.Wykonaj();
        // A forfeit opens a Typ 2 period starting on the day and linked through
        // last_insert_rowid(), so it must run straight after the event insert. An undo instead
        // closes the contract's open period, the one whose DataDO is -1, on the same day.
        if (utrata) {
            sqlite3_bind_int(*okres, 1, id);
            sqlite3_bind_int(*okres, 2, item);
            sqlite3_bind_int(*okres, 3, dzien);
            okres.Wykonaj();
        } else {
            sqlite3_bind_int(*zamknij, 1, id);
            sqlite3_bind_int(*zamknij, 2, dzien);
            zamknij.Wykonaj();
        }
        // The item gets Status 9 and is linked to the highest event id, which is the event just
        // inserted.
        if (item > 0) {
            sqlite3_bind_int(*przedmiot, 1, item);
            sqlite3_bind_int(*przedmiot, 2, dzien);
            przedmiot.Wykonaj();
        }
        // The recompute gets the forfeit day for a forfeit and -1 for an undo.
        przeliczenie.Wykonaj(id, termin, utrata ? dzien : -1);
        // For a partial-sale item, a Typ 3 row dated that day is added after the recompute.
        if (item > 0) {
            sqlite3_bind_int(*zamkniecie, 1, id);
            sqlite3_bind_int(*zamkniecie, 2, dzien);
            zamkniecie.Wykonaj();
        }
        koniec.Wykonaj();
    }

private:
    TSurowePolecenie poczatek, koniec, czas, umowa, wstaw, okres, zamknij, przedmiot, zamkniecie;
    TPrzeliczenieSql przeliczenie;
};

int Termin(std::int32_t id) {
    // The contract's DataOdroczenia, used as the term for every recompute.
    return Jedna("SELECT DataOdroczenia FROM Umowy WHERE " + Id(id), "Brak umowy.");
}

void KonfiskataProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    // The contract's rows are saved before any change, on the program's own connection.
    TMigawka przed(porzadki, CzesciUmowy(id));
    std::string komunikat;
    for (auto _ : stan) {
        const bool ok = Zapisz(p, TRodzajZdarzenia::Konfiskata, id, 0, komunikat);
        stan.PauseTiming();
        // The rows are put back before the result is checked, so the file is restored even when
        // the commit failed.
        przed.Przywroc();
        stan.ResumeTiming();
        if (!ok) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
}

void KonfiskataSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    const int termin = Termin(id);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, CzesciUmowy(id));
    TUtrataSql utrata(baza);
    for (auto _ : stan) {
        utrata.Wykonaj(id, 0, true, Srodowisko().OstatniDzien, termin);
        stan.PauseTiming();
        przed.Przywroc();
        stan.ResumeTiming();
    }
}

// The contract is confiscated once, untimed, and that state is saved. Each iteration times only
// the undo and then puts the confiscated state back. The original rows return at the end.
void CofniecieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka przed(porzadki, CzesciUmowy(id));
    std::string komunikat;
    if (!Zapisz(p, TRodzajZdarzenia::Konfiskata, id, 0, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        // If the setup confiscation fails, the original rows are still put back.
        przed.Przywroc();
        return;
    }
    TMigawka skonfiskowana(porzadki, CzesciUmowy(id));
    for (auto _ : stan) {
        const bool ok = Zapisz(p, TRodzajZdarzenia::CofniecieKonfiskaty, id, 0, komunikat);
        stan.PauseTiming();
        skonfiskowana.Przywroc();
        stan.ResumeTiming();
        if (!ok) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
    przed.Przywroc();
}

void CofniecieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    const int termin = Termin(id);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, CzesciUmowy(id));
    TUtrataSql utrata(baza);
    // The SQL form of the setup confiscation, saved as the state each undo starts from.
    utrata.Wykonaj(id, 0, true, Srodowisko().OstatniDzien, termin);
    TMigawka skonfiskowana(baza, CzesciUmowy(id));
    for (auto _ : stan) {
        utrata.Wykonaj(id, 0, false, Srodowisko().OstatniDzien, termin);
        stan.PauseTiming();
        skonfiskowana.Przywroc();
        stan.ResumeTiming();
    }
    // The contract's rows as they were before the setup confiscation.
    przed.Przywroc();
}

// ---- The last item in stock of a partial sale -----------------------------

// (contract, item): an open partial sale with one item left in stock.
std::pair<std::int32_t, std::int32_t> OstatniPrzedmiot() {
    // Active contracts (Status 1) that have exactly one partial-sale row with Status 7 or lower.
    // Only those rows are counted, so sold items do not count, and the lowest such contract id is
    // taken.
    const std::string sql =
        "SELECT s.ID_Umowy FROM SprzedazCzesciowa s JOIN Umowy u ON (u.ID_Umowy=s.ID_Umowy) WHERE "
        "(u.Status=1) AND (s.Status<=7) GROUP BY s.ID_Umowy HAVING COUNT(*)=1 ORDER BY s.ID_Umowy LIMIT 1";
    const std::int32_t id =
        Jedna(sql, "Brak sprzedaży częściowej z jednym przedmiotem w wygenerowanej bazie.");
    // That contract's single item with Status 7 or lower.
    const std::int32_t przedmiot =
        Jedna("SELECT ID_SprzedazCzesciowa FROM SprzedazCzesciowa WHERE (Status<=7) AND " + Id(id), "Brak.");
    return {id, przedmiot};
}

void PrzedmiotProgram(benchmark::State& stan) {
    const auto [id, przedmiot] = OstatniPrzedmiot();
    TProgram p(Srodowisko().OstatniDzien);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka przed(porzadki, CzesciUmowy(id));
    std::string komunikat;
    for (auto _ : stan) {
        const bool ok = Zapisz(p, TRodzajZdarzenia::KonfiskataCzesciowa, id, przedmiot, komunikat);
        stan.PauseTiming();
        przed.Przywroc();
        stan.ResumeTiming();
        if (!ok) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
}

void PrzedmiotSql(benchmark::State& stan) {
    const auto [id, przedmiot] = OstatniPrzedmiot();
    const int termin = Termin(id);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, CzesciUmowy(id));
    TUtrataSql utrata(baza);
    for (auto _ : stan) {
        utrata.Wykonaj(id, przedmiot, true, Srodowisko().OstatniDzien, termin);
        stan.PauseTiming();
        przed.Przywroc();
        stan.ResumeTiming();
    }
}

// ---- A client change ---------------------------------------------------------

// Back and forth between the contract's own client and another one.
std::int32_t KlientUmowy(std::int32_t id) {
    return Jedna("SELECT ID_Klienta FROM Umowy WHERE " + Id(id), "Brak umowy.");
}

void KlientProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    // The other client is the contract's own id modulo 40, plus one. Examples: 7 gives 8 and 40
    // gives 1. For a positive id this always differs from the contract's own client.
    const std::int32_t klienci[2] = {KlientUmowy(id) % 40 + 1, KlientUmowy(id)};
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    std::int64_t i = 0;
    for (auto _ : stan) {
        // Even iterations switch to the other client and odd ones switch back.
        if (ZapiszKlientaUmowy(p.baza, id, klienci[i++ % 2], komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
    }
    // Leaves the contract with its own client whatever the iteration count; the result is not
    // checked.
    ZapiszKlientaUmowy(p.baza, id, klienci[1], komunikat);
}

void KlientSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    const std::int32_t klienci[2] = {KlientUmowy(id) % 40 + 1, KlientUmowy(id)};
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie klient(baza,
                            "SELECT Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, "
                            "NIP2, InnyDokument FROM Klienci WHERE (ID_Klienta=?1) LIMIT 1");
    // UPDATE ... FROM copies the client's fields into the contract row in a single statement.
    TSurowePolecenie zapis(
        baza,
        "UPDATE Umowy SET ID_Klienta=?2, Nazwisko=k.Nazwisko, Imie=k.Imie, Ulica=k.Ulica, "
        "Miasto=k.Miasto, NrDowodu=k.NrDowodu, NrDowodu2=k.NrDowodu2, PESEL=k.PESEL, PESEL2=k.PESEL2, "
        "NIP=k.NIP, NIP2=k.NIP2, InnyDokument=k.InnyDokument, Nazwisko00=k.Nazwisko00, Imie00=k.Imie00, "
        "Ulica00=k.Ulica00, Miasto00=k.Miasto00, NrDowodu00=k.NrDowodu00, NIP00=k.NIP00, "
        "InnyDokument00=k.InnyDokument00 FROM (SELECT * FROM Klienci WHERE ID_Klienta=?2) AS k "
        "WHERE (Umowy.ID_Umowy=?1)");
    std::int64_t i = 0;
    const auto zmien = [&](std::int32_t k) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*klient, 1, k);
        Czytaj(klient);
        sqlite3_bind_int(*zapis, 1, id);
        sqlite3_bind_int(*zapis, 2, k);
        zapis.Wykonaj();
        koniec.Wykonaj();
    };
    for (auto _ : stan) {
        zmien(klienci[i++ % 2]);
    }
    // Ends on the contract's own client, as KlientProgram does.
    zmien(klienci[1]);
}

// ---- The windows' loads ---------------------------------------------------------

void WarunkiProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TUmowa umowa;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajUmoweWarunkow(p.baza, id, umowa, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(umowa.Kwota);
    }
}

void KwotaWczytanieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    TUmowa umowa;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajUmoweDoZmianyKwoty(p.baza, id, Srodowisko().OstatniDzien, p.kontekst.Dyrektywy, umowa,
                                      komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(umowa.Kwota);
    }
}

// The contract row the terms and amount windows read.
void UmowaSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    for (auto _ : stan) {
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
    }
}

void UpowaznionyProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    std::string upowazniony;
    std::string komunikat;
    for (auto _ : stan) {
        if (WczytajUpowaznionego(p.baza, id, upowazniony, komunikat) != 0) {
            stan.SkipWithError(komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(upowazniony.data());
    }
}

void UpowaznionySql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie umowa(baza, "SELECT Upowazniony FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    for (auto _ : stan) {
        sqlite3_bind_int(*umowa, 1, id);
        Czytaj(umowa);
    }
}

// The entry's checks and the load of a whole-contract confiscation.
void UtrataWczytanieProgram(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    std::string komunikat;
    for (auto _ : stan) {
        TWejscieKonfPrzewlStraty wejscie;
        TDaneKonfPrzewlStraty d;
        // The entry check must succeed and must say the window opens. Only then is a
        // whole-contract confiscation loaded, with the kind the check returned.
        if (SprawdzWejscieKonfPrzewlStraty(p.baza, TRodzajZdarzenia::Konfiskata, id, 0, 0, wejscie,
                                           komunikat) != 0 ||
            !wejscie.Okno ||
            WczytajKonfPrzewlStrate(p.baza, TTrybKonfPrzewlStraty::UtrataUmowy, wejscie.Rodzaj, id, 0, 0,
                                    true, Srodowisko().OstatniDzien, d, komunikat) != 0) {
            // When the check passes but the window does not open, komunikat can be empty, so a
            // fixed text is reported instead.
            stan.SkipWithError(komunikat.empty() ? "Okno nie otwiera się." : komunikat.c_str());
            break;
        }
        benchmark::DoNotOptimize(d.Kwota);
    }
}

void UtrataWczytanieSql(benchmark::State& stan) {
    const std::int32_t id = UmowaPiecdziesieciuZdarzen(false);
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie wejscie(
        baza, "SELECT Status, SprzedazCzesciowa, Konfiskata FROM Umowy WHERE (ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie umowa(baza, "SELECT TypUmowy, Numer, Rok, Kwota, DataUdzielenia, Opis FROM Umowy WHERE "
                                 "(ID_Umowy=?1) LIMIT 1");
    TSurowePolecenie najnowszy(baza, "SELECT MAX(Data) FROM Zdarzenia WHERE (ID_Umowy=?1)");
    for (auto _ : stan) {
        // The three reads run in turn, each bound to the same contract id.
        for (TSurowePolecenie* p : {&wejscie, &umowa, &najnowszy}) {
            sqlite3_bind_int(**p, 1, id);
            Czytaj(*p);
        }
    }
}

// Each registration pairs a program variant with its bare SQL counterpart under one operation
// name.
[[maybe_unused]] const bool kKwota = DodajOperacje("ZmianaKwotyUmowyPierwszegoRoku", KwotaProgram, KwotaSql);
[[maybe_unused]] const bool kKonfiskata =
    DodajOperacje("KonfiskataUmowyPiecdziesieciuZdarzen", KonfiskataProgram, KonfiskataSql);
[[maybe_unused]] const bool kCofniecie =
    DodajOperacje("CofniecieKonfiskatyUmowyPiecdziesieciuZdarzen", CofniecieProgram, CofniecieSql);
[[maybe_unused]] const bool kPrzedmiot =
    DodajOperacje("KonfiskataOstatniegoPrzedmiotu", PrzedmiotProgram, PrzedmiotSql);
[[maybe_unused]] const bool kKlient = DodajOperacje("ZmianaKlientaUmowy", KlientProgram, KlientSql);
[[maybe_unused]] const bool kWarunki = DodajOperacje("OknoZmianyWarunkowWczytanie", WarunkiProgram, UmowaSql);
[[maybe_unused]] const bool kKwotaOkno =
    DodajOperacje("OknoZmianyKwotyWczytanie", KwotaWczytanieProgram, UmowaSql);
[[maybe_unused]] const bool kUpowazniony =
    DodajOperacje("OknoUpowaznionegoWczytanie", UpowaznionyProgram, UpowaznionySql);
[[maybe_unused]] const bool kUtrata =
    DodajOperacje("OknoKonfiskatyWczytanie", UtrataWczytanieProgram, UtrataWczytanieSql);

} // namespace

} // namespace kredana::pomiary
