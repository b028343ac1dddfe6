// Redeeming a contract of fifty events with its amount and the period's fee
// in cash, today and back-dated to the first day of the year (every later
// cash-book day then moves by what came in). The contract is closed by its
// recompute in the same transaction. Each iteration takes the redemption
// back out with the clock stopped.
#include "bench/PomiaryZdarzen.h"
#include "contracts/AktualizacjaUmowy.h"
#include "core/Kody.h"
#include "core/UstawieniaLokalne.h"
#include "events/Odbior.h"
#include "events/ZapisZdarzeniaOkna.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// Takes a redemption out: its row, its booking, and the contract row as it
// was before, in one transaction.
class TCofniecieOdbioru {
public:
    TCofniecieOdbioru(TSurowaBaza& baza, std::int32_t id)
        : poczatek(baza, "BEGIN IMMEDIATE"), koniec(baza, "COMMIT"),
          zdarzenie(baza, "DELETE FROM Zdarzenia WHERE ID_Zdarzenia=?1"),
          umowa(Kopia(baza, id), "INSERT OR REPLACE INTO Umowy SELECT * FROM temp.KopiaOdbioru"),
          dzien(baza, "UPDATE Bilans SET KwotaOdebranychUmow=KwotaOdebranychUmow-?2, "
                      "IloscOdebranychUmow=IloscOdebranychUmow-1, Oplaty=Oplaty-?3, "
                      "KwotaZamkniecia=KwotaZamkniecia-?2-?3 WHERE Data=?1"),
          pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia-?2-?3, "
                           "KwotaZamkniecia=KwotaZamkniecia-?2-?3 WHERE Data>?1") {}

    void Cofnij(std::int32_t ID_Zdarzenia, int D, TKwota kwota, TKwota oplaty) {
        poczatek.Wykonaj();
        sqlite3_bind_int(*zdarzenie, 1, ID_Zdarzenia);
        zdarzenie.Wykonaj();
        umowa.Wykonaj();
        for (TSurowePolecenie* p : {&dzien, &pozniejsze}) {
            sqlite3_bind_int(**p, 1, D);
            sqlite3_bind_int64(**p, 2, kwota);
            sqlite3_bind_int64(**p, 3, oplaty);
            p->Wykonaj();
        }
        koniec.Wykonaj();
    }

private:
    // The contract row as it was, kept before the statement restoring it is prepared.
    static TSurowaBaza& Kopia(TSurowaBaza& baza, std::int32_t id) {
        baza.Wykonaj("DROP TABLE IF EXISTS temp.KopiaOdbioru");
        baza.Wykonaj("CREATE TEMP TABLE KopiaOdbioru AS SELECT * FROM Umowy WHERE ID_Umowy=" +
                     std::to_string(id));
        return baza;
    }
    TSurowePolecenie poczatek, koniec, zdarzenie;
    TSurowePolecenie umowa, dzien, pozniejsze;
};

// The contract, the day and F as the window has them after its load.
struct TOdbior {
    std::int32_t id = 0;
    int E = 0;
    TWczytaneOkno w;
};

bool Wczytaj(TOdbior& o, bool wstecz, std::string& komunikat) {
    o.id = UmowaPiecdziesieciuZdarzen(wstecz);
    o.E = DzienZdarzenia(wstecz);
    TProgram p(Srodowisko().OstatniDzien);
    return WczytajOkno(p, o.id, true, o.E, o.w, komunikat);
}

void OdbiorProgram(benchmark::State& stan, bool wstecz) {
    TOdbior o;
    std::string komunikat;
    if (!Wczytaj(o, wstecz, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TUmowa& u = o.w.dane.Umowa;
    // The event exactly as the redemption window prepares it after its
    // checks: the whole amount and the period's fee paid in cash.
    TSprawdzenieWplaty wplata;
    wplata.Wynik = TSprawdzenieWplaty::Przyjeta;
    wplata.P = u.Kwota + o.w.F;
    wplata.O = o.w.F;
    const TUstawieniaLokalne ul;
    TPrzygotowaneZdarzenie przygotowane =
        ZdarzenieOdbioru(u, wplata, "", nullptr, o.w.dane.Zdarzenia, o.E, ul);
    TZapisZdarzenia z = przygotowane.Zapis;
    z.ID_Umowy = o.id;
    z.Data = o.E;
    z.ID_Kasjera = kKasjer;
    z.KolumnaKopii = "WydrukPotwierdzeniaOdbioru";
    z.Ksiegowanie = przygotowane.Ksiegowanie(false);
    z.Aktualizacja.ZapiszKomentarz = true;
    z.Aktualizacja.Komentarz = u.Komentarz;
    z.Aktualizacja.KomentarzOpis = u.KomentarzOpis;
    TProgram p(Srodowisko().OstatniDzien);
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TCofniecieOdbioru cofniecie(porzadki, o.id);
    const TLosuj losuj = [](int zakres) { return zakres / 2; };
    const int dzis = Srodowisko().OstatniDzien;
    for (auto _ : stan) {
        const TWynikZapisuZdarzenia wynik =
            ZapiszZdarzenieOkna(p.baza, z, dzis, dzis + 0.5, losuj, "Pomiar.Odbior 1");
        stan.PauseTiming();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
        cofniecie.Cofnij(wynik.ID_Zdarzenia, o.E, u.Kwota, o.w.F);
        stan.ResumeTiming();
    }
}

void OdbiorSql(benchmark::State& stan, bool wstecz) {
    TOdbior o;
    std::string komunikat;
    if (!Wczytaj(o, wstecz, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TUmowa& u = o.w.dane.Umowa;
    const TKwota K = u.Kwota;
    const TKwota F = o.w.F;
    const int termin = u.DataOdroczenia;
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TCofniecieOdbioru cofniecie(baza, o.id);
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    TSurowePolecenie ostatni(baza,
                             "SELECT DataCzas FROM Zdarzenia WHERE (Data=?1) ORDER BY Kolejny DESC LIMIT 1");
    TWstawienieOdbioruSql odbiorZdarzenie(baza);
    TPrzeliczenieSql przeliczenie(baza);
    TSurowePolecenie dzien(baza, "UPDATE Bilans SET KwotaOdebranychUmow=KwotaOdebranychUmow+?2, "
                                 "IloscOdebranychUmow=IloscOdebranychUmow+1, Oplaty=Oplaty+?3, "
                                 "KwotaZamkniecia=KwotaZamkniecia+?2+?3 WHERE (Data=?1)");
    TSurowePolecenie pozniejsze(baza, "UPDATE Bilans SET KwotaOtwarcia=KwotaOtwarcia+?2, "
                                      "KwotaZamkniecia=KwotaZamkniecia+?2 WHERE (Data>?1)");
    TSurowePolecenie kopie(baza, "SELECT WydrukPotwierdzeniaOdbioru FROM Stale LIMIT 1");
    const int dzis = Srodowisko().OstatniDzien;
    for (auto _ : stan) {
        poczatek.Wykonaj();
        double czas = dzis + 0.5;
        if (wstecz) {
            sqlite3_bind_int(*ostatni, 1, o.E);
            if (sqlite3_step(*ostatni) == SQLITE_ROW) {
                czas = sqlite3_column_double(*ostatni, 0) + 0.0001;
            }
            ostatni.Reset();
        }
        const auto nowe = odbiorZdarzenie.Wykonaj(o.id, czas, o.E, K + F, F, u);
        przeliczenie.Wykonaj(o.id, termin, o.E);
        sqlite3_bind_int(*dzien, 1, o.E);
        sqlite3_bind_int64(*dzien, 2, K);
        sqlite3_bind_int64(*dzien, 3, F);
        dzien.Wykonaj();
        if (wstecz) {
            sqlite3_bind_int(*pozniejsze, 1, o.E);
            sqlite3_bind_int64(*pozniejsze, 2, K + F);
            pozniejsze.Wykonaj();
        }
        Czytaj(kopie);
        koniec.Wykonaj();
        stan.PauseTiming();
        cofniecie.Cofnij(nowe, o.E, K, F);
        stan.ResumeTiming();
    }
}

[[maybe_unused]] const bool kOdbiorDzis = DodajOperacje(
    "OdbiorDzisiaj", [](benchmark::State& s) { OdbiorProgram(s, false); },
    [](benchmark::State& s) { OdbiorSql(s, false); });
[[maybe_unused]] const bool kOdbiorWstecz = DodajOperacje(
    "OdbiorWsteczOdPoczatkuRoku", [](benchmark::State& s) { OdbiorProgram(s, true); },
    [](benchmark::State& s) { OdbiorSql(s, true); });

} // namespace

} // namespace kredana::pomiary
