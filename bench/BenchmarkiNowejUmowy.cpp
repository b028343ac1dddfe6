// Saving a new contract: today, and back-dated to the first day of the year,
// when every later contract of that year takes the next number and every
// later day of the cash book moves by the payout. Each iteration takes the
// contract back out again with the clock stopped.
#include "bench/Pomiary.h"
#include "contracts/ZapisUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KonfiguracjaPunktu.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// The same amount is paid out by the save and taken back by TCofniecie, so both must use this one
// constant.
constexpr TKwota kKwota = 850'000'000; // 850 zł

// The day number of the first of January in the year that holds the data's last day.
int PierwszyDzienRoku() {
    return NumerDnia(DataZNumeruDnia(Srodowisko().OstatniDzien).Rok, 1, 1);
}

int Rok() {
    return DataZNumeruDnia(Srodowisko().OstatniDzien).Rok;
}

// Takes a saved contract out: its event and row, its payout back into the
// cash book, and the later numbers of its year back down.
class TCofniecie {
public:
    // dzien undoes the payout on the contract's day: one contract fewer, its amount out of
    // KwotaUmow, and the closing balance back up. pozniejsze raises the opening and closing
    // balance of every later day by the same amount. numery1 and numery2 renumber in two passes:
    // removing number 5 of 1..8 first turns 6, 7, 8 into -5, -6, -7, then flips them to 5, 6, 7.
    // Because of this, no two rows share a number mid-update. numery2 flips every negative number
    // in the year, so the year must hold no other negative numbers.
    explicit TCofniecie(TSurowaBaza& baza)
        : zdarzenie(baza, "DELETE FROM Zdarzenia WHERE ID_Umowy=?1"),
          umowa(baza, "DELETE FROM Umowy WHERE ID_Umowy=?1"),
          dzien(baza, "UPDATE Bilans SET KwotaUmow=KwotaUmow-?2, IloscUmow=IloscUmow-1, "
                      "KwotaZamkniecia=KwotaZamkniecia+?2 WHERE Data=?1"),
          pozniejsze(baza,
                     "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+?2, KwotaZamkniecia=KwotaZamkniecia+?2 "
                     "WHERE Data>?1"),
          numery1(baza, "UPDATE Umowy SET Numer=-(Numer-1) WHERE Rok=?1 AND Numer>?2"),
          numery2(baza, "UPDATE Umowy SET Numer=-Numer WHERE Rok=?1 AND Numer<0") {}

    // The event goes before the contract row, both matched by contract ID. Later days and
    // numbering are reverted only for a back-dated save, because only that save changes them.
    void Cofnij(sqlite3_int64 id, int G, bool wstecz, int rok, int numer) {
        for (TSurowePolecenie* p : {&zdarzenie, &umowa}) {
            p->Reset();
            sqlite3_bind_int64(**p, 1, id);
            p->Wykonaj();
        }
        dzien.Reset();
        sqlite3_bind_int(*dzien, 1, G);
        sqlite3_bind_int64(*dzien, 2, kKwota);
        dzien.Wykonaj();
        if (wstecz) {
            pozniejsze.Reset();
            sqlite3_bind_int(*pozniejsze, 1, G);
            sqlite3_bind_int64(*pozniejsze, 2, kKwota);
            pozniejsze.Wykonaj();
            numery1.Reset();
            sqlite3_bind_int(*numery1, 1, rok);
            sqlite3_bind_int(*numery1, 2, numer);
            numery1.Wykonaj();
            numery2.Reset();
            sqlite3_bind_int(*numery2, 1, rok);
            numery2.Wykonaj();
        }
    }

private:
    TSurowePolecenie zdarzenie, umowa, dzien, pozniejsze, numery1, numery2;
};

// A fixed contract for client 1, given on day G and due 30 days later, so every iteration saves
// the same thing.
TNowaUmowa Umowa(int G) {
    TNowaUmowa u;
    u.ID_Klienta = 1;
    u.TypUmowy = TTypUmowy::KupnoOdkup;
    u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    u.DataUdzielenia = G;
    u.DataZwrotu = G + 30;
    u.Kwota = kKwota;
    u.OprocentowanieZa1Dzien = 500'000;
    u.Opis = "Pierścionek, 3.20g/14k_ZŁ\r\n\r\n\r\n";
    return u;
}

// The random source always returns half its range (10 gives 5), so each save makes the same
// choices. Timing pauses before the result check, so a failed save stops with the clock paused.
// The undo uses the year and number the save reports.
void ZapisProgram(benchmark::State& stan, bool wstecz) {
    TBaza baza;
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    TSurowaBaza porzadki(baza.Polaczenie.Uchwyt());
    TCofniecie cofniecie(porzadki);
    const int dzis = Srodowisko().OstatniDzien;
    const int G = wstecz ? PierwszyDzienRoku() : dzis;
    const TNowaUmowa umowa = Umowa(G);
    const TLosuj losuj = [](int zakres) { return zakres / 2; };
    const TDyrektywyPunktu dyrektywy;
    for (auto _ : stan) {
        const TWynikZapisuUmowy wynik =
            ZapiszNowaUmowe(baza, umowa, dzis, dzis + 0.5, losuj, false, dyrektywy);
        stan.PauseTiming();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
        cofniecie.Cofnij(wynik.ID_Umowy, G, wstecz, wynik.Rok, wynik.Numer);
        stan.ResumeTiming();
    }
}

// The number query: a back-dated save takes one more than the highest number given from the first
// of the year through G. A save for today takes one more than the year's highest. Only the
// placeholders of the chosen form are bound.
void ZapisSql(benchmark::State& stan, bool wstecz) {
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TCofniecie cofniecie(baza);
    const int dzis = Srodowisko().OstatniDzien;
    const int G = wstecz ? PierwszyDzienRoku() : dzis;
    const int rok = Rok();
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie numer(baza, wstecz
                                     ? "SELECT IFNULL(MAX(Numer), 0)+1 FROM Umowy WHERE (DataUdzielenia>=?1) "
                                       "AND (DataUdzielenia<=?2)"
                                     : "SELECT IFNULL(MAX(Numer), 0)+1 FROM Umowy WHERE (Rok=?3)");
    TSurowePolecenie klient(baza,
                            "SELECT Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, "
                            "NIP2, InnyDokument FROM Klienci WHERE (ID_Klienta=1) LIMIT 1");
    TSurowePolecenie ostatni(baza,
                             "SELECT DataCzas FROM Zdarzenia WHERE (Data=?1) ORDER BY Kolejny DESC LIMIT 1");
    TSurowePolecenie najwyzszy(baza, "SELECT IFNULL(MAX(Numer), 0) FROM Umowy WHERE (Rok=?1)");
    TSurowePolecenie przesun(baza, "UPDATE Umowy SET Numer=Numer+1 WHERE (Rok=?1) AND (Numer=?2)");
    TSurowePolecenie wstaw(
        baza, "INSERT INTO Umowy (ID_Klienta, TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, "
              "DataCzasUdzielenia, DataUdzielenia, DataZwrotu, DataKoszty, Kwota, "
              "OprocentowanieZa1Dzien, VATProcent, Opis, Status, Opis00) VALUES (1, 1, 1, ?1, ?2, "
              "'Kowalski', ?3, ?4, ?5, ?4, ?6, 500000, 23000000, ?7, 1, ?8)");
    TSurowePolecenie id(baza, "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy");
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET KwotaUmow=KwotaUmow+?2, IloscUmow=IloscUmow+1, "
                                 "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2, "
                                      "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data>?1)");
    TSurowePolecenie zdarzenie(baza,
                               "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, "
                               "RodzajZdarzenia, Wartosc) VALUES (?1, ?2, ?3, (SELECT IFNULL(MAX(Kolejny), "
                               "0)+1 FROM Zdarzenia WHERE ((Data=?3))), 2, 1, ?4)");
    const std::string opis = "Pierścionek, 3.20g/14k_ZŁ\r\n\r\n\r\n";
    for (auto _ : stan) {
        poczatek.Wykonaj();
        numer.Reset();
        if (wstecz) {
            sqlite3_bind_int(*numer, 1, PierwszyDzienRoku());
            sqlite3_bind_int(*numer, 2, G);
        } else {
            sqlite3_bind_int(*numer, 3, rok);
        }
        sqlite3_step(*numer);
        const int n = sqlite3_column_int(*numer, 0);
        numer.Reset();
        klient.Reset();
        sqlite3_step(*klient);
        klient.Reset();
        // A back-dated event is placed 0.005 after the last event already on day G. Otherwise it
        // goes at today plus half a day.
        double czas = dzis + 0.5;
        if (wstecz) {
            ostatni.Reset();
            sqlite3_bind_int(*ostatni, 1, G);
            if (sqlite3_step(*ostatni) == SQLITE_ROW) {
                czas = sqlite3_column_double(*ostatni, 0) + 0.005;
            }
            ostatni.Reset();
            najwyzszy.Reset();
            sqlite3_bind_int(*najwyzszy, 1, rok);
            sqlite3_step(*najwyzszy);
            const int max = sqlite3_column_int(*najwyzszy, 0);
            najwyzszy.Reset();
            // Every number from the year's highest down to n moves up by one, starting from the
            // top so each row lands on a number already vacated. With highest 900 and n = 4, 900
            // becomes 901, then 899 becomes 900, and so on until 4 becomes 5, which leaves 4 free.
            for (int numer = max; numer >= n; --numer) {
                przesun.Reset();
                sqlite3_bind_int(*przesun, 1, rok);
                sqlite3_bind_int(*przesun, 2, numer);
                przesun.Wykonaj();
            }
        }
        wstaw.Reset();
        sqlite3_bind_int(*wstaw, 1, n);
        sqlite3_bind_int(*wstaw, 2, rok);
        sqlite3_bind_double(*wstaw, 3, czas);
        sqlite3_bind_int(*wstaw, 4, G);
        sqlite3_bind_int(*wstaw, 5, G + 30);
        sqlite3_bind_int64(*wstaw, 6, kKwota);
        sqlite3_bind_text(*wstaw, 7, opis.c_str(), static_cast<int>(opis.size()), SQLITE_STATIC);
        sqlite3_bind_text(*wstaw, 8, "2536", 4, SQLITE_STATIC);
        wstaw.Wykonaj();
        // The new contract's ID is read back as the highest ID_Umowy, for the event row and the
        // undo.
        id.Reset();
        sqlite3_step(*id);
        const sqlite3_int64 nowe = sqlite3_column_int64(*id, 0);
        id.Reset();
        // The opposite of TCofniecie's steps: the payout is added to the day's KwotaUmow and count
        // and taken off its closing balance. For a back-dated save it is also taken off every
        // later day's opening and closing balance.
        dzien.Reset();
        sqlite3_bind_int(*dzien, 1, G);
        sqlite3_bind_int64(*dzien, 2, kKwota);
        dzien.Wykonaj();
        if (wstecz) {
            pozniejsze.Reset();
            sqlite3_bind_int(*pozniejsze, 1, G);
            sqlite3_bind_int64(*pozniejsze, 2, kKwota);
            pozniejsze.Wykonaj();
        }
        // The payout event gets the next per-day Kolejny on day G.
        zdarzenie.Reset();
        sqlite3_bind_int64(*zdarzenie, 1, nowe);
        sqlite3_bind_double(*zdarzenie, 2, czas);
        sqlite3_bind_int(*zdarzenie, 3, G);
        sqlite3_bind_int64(*zdarzenie, 4, kKwota);
        zdarzenie.Wykonaj();
        koniec.Wykonaj();
        stan.PauseTiming();
        // The undo runs with the clock stopped, using the number n this iteration gave.
        cofniecie.Cofnij(nowe, G, wstecz, rok, n);
        stan.ResumeTiming();
    }
}

// Registered during static initialisation, pairing each program save with its SQL floor.
[[maybe_unused]] const bool kZarejestrowaneDzis = DodajOperacje(
    "NowaUmowaDzisiaj", [](benchmark::State& s) { ZapisProgram(s, false); },
    [](benchmark::State& s) { ZapisSql(s, false); });
[[maybe_unused]] const bool kZarejestrowaneWstecz = DodajOperacje(
    "NowaUmowaWsteczOdPoczatkuRoku", [](benchmark::State& s) { ZapisProgram(s, true); },
    [](benchmark::State& s) { ZapisSql(s, true); });

} // namespace

} // namespace kredana::pomiary
