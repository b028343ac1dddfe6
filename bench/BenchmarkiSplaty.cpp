// The fee payment of a contract of fifty events that leaves a rest, and the
// new contract for that rest, committed together in the new contract's one
// transaction as the new-contract window saves it. The database is put back
// with the clock stopped between iterations.
#include "bench/Migawka.h"
#include "bench/PomiaryZdarzen.h"
#include "contracts/ZapisUmowy.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/UstawieniaLokalne.h"
#include "events/Odbior.h"

#include <sqlite3.h>

#include <string>

namespace kredana::pomiary {

namespace {

// A fixed draw that returns half the range (10 gives 5), so every save in the loop makes the same
// choice.
const TLosuj kLosuj = [](int zakres) { return zakres / 2; };

// The contract, its window's load and the payment: the fee and half the
// contract amount, the other half the new contract's amount.
struct TSplata {
    // Id of the contract picked by UmowaPiecdziesieciuZdarzen(false); both benchmark variants work
    // on it.
    std::int32_t id = 0;
    TWczytaneOkno w;
    TSprawdzenieWplaty wplata;
};

// Picks the contract, loads its window as of the environment's last day and fills the payment by
// hand, as the fee window would. On a failed load it returns false and leaves the reason in
// komunikat.
bool Wczytaj(TSplata& s, std::string& komunikat) {
    s.id = UmowaPiecdziesieciuZdarzen(false);
    TProgram p(Srodowisko().OstatniDzien);
    if (!WczytajOkno(p, s.id, true, Srodowisko().OstatniDzien, s.w, komunikat)) {
        return false;
    }
    const TKwota K = s.w.dane.Umowa.Kwota;
    s.wplata.Wynik = TSprawdzenieWplaty::Przyjeta;
    // The amount paid now is the fee plus the lower half of the contract amount; e.g. F=200 and
    // K=1001 gives P=200+500=700.
    s.wplata.P = s.w.F + K / 2;
    s.wplata.O = s.w.F;
    // The rest is taken as K minus K/2, not K/2 again, so an odd amount loses nothing: K=1001
    // gives 500 paid and 501 carried into the new contract.
    s.wplata.Reszta = K - K / 2;
    return true;
}

// What may change: both contracts, their events and the day's cash book.
std::vector<TMigawka::TCzesc> Czesci(TSurowaBaza& baza, std::int32_t id) {
    // Each id filter is built from the maximum found at this moment, so rows with a higher id are
    // exactly those the saves insert. The snapshot must therefore be taken before the first
    // iteration.
    const std::string Id = "ID_Umowy=" + std::to_string(id);
    return {{"Umowy", Id},
            {"Umowy", "ID_Umowy>" + std::to_string(Najwyzszy(baza, "Umowy", "ID_Umowy"))},
            {"Zdarzenia", Id},
            {"Zdarzenia", "ID_Zdarzenia>" + std::to_string(Najwyzszy(baza, "Zdarzenia", "ID_Zdarzenia"))},
            {"Bilans", "Data>=" + std::to_string(Srodowisko().OstatniDzien)}};
}

// Builds the new contract from the old one's client, type, item kind and description. It is dated
// today, due thirty days later, and its amount is the rest left by the payment.
TNowaUmowa NowaUmowa(const TUmowa& u, TKwota reszta) {
    const int dzis = Srodowisko().OstatniDzien;
    TNowaUmowa n;
    n.ID_Klienta = u.ID_Klienta;
    n.TypUmowy = u.TypUmowy;
    n.RodzajPrzedmiotu = u.RodzajPrzedmiotu;
    n.DataUdzielenia = dzis;
    n.DataZwrotu = dzis + 30;
    n.Kwota = reszta;
    n.OprocentowanieZa1Dzien = 500'000;
    n.Opis = u.Opis;
    n.ID_Kasjera = kKasjer;
    return n;
}

// Measures the program path. The closing event and the new contract are prepared once, outside the
// timed loop. Each iteration saves the new contract, and the payment event runs as its first step
// inside the same transaction. The touched rows are then put back with timing paused.
void SplataProgram(benchmark::State& stan) {
    TSplata s;
    std::string komunikat;
    if (!Wczytaj(s, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TUmowa& u = s.w.dane.Umowa;
    const int dzis = Srodowisko().OstatniDzien;
    // The closing event as the fee-payment window hands it up, dated the
    // day of the save.
    const TUstawieniaLokalne ul;
    TPrzygotowaneZdarzenie przygotowane =
        ZdarzenieOdbioru(u, s.wplata, "", nullptr, s.w.dane.Zdarzenia, dzis, ul);
    // The prepared record is copied and completed with the contract, day and cashier, then the
    // copy column, booking and the contract's current comment, as the window would set them.
    TZapisZdarzenia z = przygotowane.Zapis;
    z.ID_Umowy = s.id;
    z.Data = dzis;
    z.ID_Kasjera = kKasjer;
    z.KolumnaKopii = "WydrukPotwierdzeniaOdbioru";
    z.Ksiegowanie = przygotowane.Ksiegowanie(false);
    z.Aktualizacja.ZapiszKomentarz = true;
    z.Aktualizacja.Komentarz = u.Komentarz;
    z.Aktualizacja.KomentarzOpis = u.KomentarzOpis;
    // The step captures z by reference, so z must stay alive for the whole loop. It discards w and
    // reports 0 to the caller whatever the write gave.
    const TKrokZapisu najpierw = [&z, dzis](TZapytanie& q, std::string&) {
        TWynikZapisuZdarzenia w;
        // The event time is the day number plus half a day.
        ZapiszZdarzenieWTransakcji(q, z, dzis, dzis + 0.5, kLosuj, w);
        return 0;
    };
    const TNowaUmowa nowa = NowaUmowa(u, s.wplata.Reszta);
    TProgram p(dzis);
    // The snapshot connection wraps the program's own handle, so the restore runs on the same
    // connection the saves write through.
    TSurowaBaza porzadki(p.baza.Polaczenie.Uchwyt());
    TMigawka przed(porzadki, Czesci(porzadki, s.id));
    for (auto _ : stan) {
        const TWynikZapisuUmowy wynik = ZapiszNowaUmowe(p.baza, nowa, dzis, dzis + 0.5, kLosuj, false,
                                                        p.kontekst.Dyrektywy, {}, najpierw);
        stan.PauseTiming();
        // The restore runs before the result is checked, so a failed save still leaves the
        // database as it was before the loop.
        przed.Przywroc();
        if (wynik.wynik != 0) {
            stan.SkipWithError(wynik.komunikat.c_str());
            break;
        }
        stan.ResumeTiming();
    }
}

// Measures the same work written as bare statements, all prepared before the loop. Each iteration
// runs them in one BEGIN IMMEDIATE … COMMIT and restores the snapshot with timing paused.
void SplataSql(benchmark::State& stan) {
    TSplata s;
    std::string komunikat;
    if (!Wczytaj(s, komunikat)) {
        stan.SkipWithError(komunikat.c_str());
        return;
    }
    const TUmowa& u = s.w.dane.Umowa;
    const TKwota K = u.Kwota;
    const TKwota F = s.w.F;
    const TKwota P = s.wplata.P;
    const TKwota reszta = s.wplata.Reszta;
    const int dzis = Srodowisko().OstatniDzien;
    // Contract numbers count per year, so the year of today is needed for the numbering query
    // below.
    const int rok = DataZNumeruDnia(dzis).Rok;
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TMigawka przed(baza, Czesci(baza, s.id));
    // BEGIN IMMEDIATE takes the write lock at the start rather than at the first write.
    TSurowePolecenie poczatek(baza, "BEGIN IMMEDIATE");
    TSurowePolecenie koniec(baza, "COMMIT");
    // The payment: its event, the old contract closed, its booking.
    TWstawienieOdbioruSql odbiorZdarzenie(baza);
    TPrzeliczenieSql przeliczenie(baza);
    TSurowePolecenie odbior(baza, "UPDATE Bilans SET KwotaOdebranychUmow=KwotaOdebranychUmow+?2, "
                                  "IloscOdebranychUmow=IloscOdebranychUmow+1, Oplaty=Oplaty+?3, "
                                  "KwotaZamkniecia=KwotaZamkniecia+?4 WHERE (Data=?1)");
    TSurowePolecenie kopie(baza, "SELECT WydrukPotwierdzeniaOdbioru FROM Stale LIMIT 1");
    // The new contract: its number, the client, its row, its booking, its event.
    TSurowePolecenie numer(baza, "SELECT IFNULL(MAX(Numer), 0)+1 FROM Umowy WHERE (Rok=?1)");
    TSurowePolecenie klient(baza, "SELECT Nazwisko, Imie, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, "
                                  "NIP, NIP2, InnyDokument FROM Klienci WHERE (ID_Klienta=?1) LIMIT 1");
    TSurowePolecenie umowa(
        baza, "INSERT INTO Umowy (ID_Klienta, TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, "
              "DataCzasUdzielenia, DataUdzielenia, DataZwrotu, DataKoszty, Kwota, OprocentowanieZa1Dzien, "
              "VATProcent, Opis, Status, Opis00) VALUES (?1, ?2, ?3, ?4, ?5, 'Kowalski', ?6, ?7, ?8, ?7, ?9, "
              "500000, 23000000, ?10, 1, ?11)");
    // Read after the insert, inside the transaction, this gives the id of the row just inserted,
    // as long as new ids are the highest.
    TSurowePolecenie idUmowy(baza, "SELECT IFNULL(MAX(ID_Umowy), 0) FROM Umowy");
    // Lending the rest is money paid out, so the day's closing balance drops by it while the
    // contract count and total rise.
    TSurowePolecenie wyplata(baza, "UPDATE Bilans SET KwotaUmow=KwotaUmow+?2, IloscUmow=IloscUmow+1, "
                                   "KwotaZamkniecia=KwotaZamkniecia-?2 WHERE (Data=?1)");
    // Kolejny is the day's highest sequence plus one, computed inside the insert itself.
    TSurowePolecenie udzielenie(baza,
                                "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, "
                                "RodzajZdarzenia, Wartosc) VALUES (?1, ?2, ?3, (SELECT "
                                "IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=?3))), ?4, ?5, ?6)");
    // Half a day past the day number, matching the time the program path uses.
    const double czas = dzis + 0.5;
    for (auto _ : stan) {
        poczatek.Wykonaj();
        odbiorZdarzenie.Wykonaj(s.id, czas, dzis, P, F, u);
        przeliczenie.Wykonaj(s.id, u.DataOdroczenia, dzis);
        // The day's cash book takes the whole old amount as collected, the fee as fees and the
        // payment P into the closing balance.
        sqlite3_bind_int(*odbior, 1, dzis);
        sqlite3_bind_int64(*odbior, 2, K);
        sqlite3_bind_int64(*odbior, 3, F);
        sqlite3_bind_int64(*odbior, 4, P);
        odbior.Wykonaj();
        // The copy setting is read and its value dropped, so the read costs the same as in the
        // program path.
        Czytaj(kopie);
        sqlite3_bind_int(*numer, 1, rok);
        // Stepped and reset by hand so the next iteration can bind the year again.
        sqlite3_step(*numer);
        const int n = sqlite3_column_int(*numer, 0);
        numer.Reset();
        sqlite3_bind_int(*klient, 1, u.ID_Klienta);
        Czytaj(klient);
        sqlite3_bind_int(*umowa, 1, u.ID_Klienta);
        sqlite3_bind_int(*umowa, 2, TypUmowyDoBazy(u.TypUmowy));
        sqlite3_bind_int(*umowa, 3, RodzajPrzedmiotuDoBazy(u.RodzajPrzedmiotu));
        sqlite3_bind_int(*umowa, 4, n);
        sqlite3_bind_int(*umowa, 5, rok);
        sqlite3_bind_double(*umowa, 6, czas);
        sqlite3_bind_int(*umowa, 7, dzis);
        sqlite3_bind_int(*umowa, 8, dzis + 30);
        sqlite3_bind_int64(*umowa, 9, reszta);
        // SQLITE_STATIC makes SQLite use the string's buffer without copying, so u.Opis must
        // outlive the step; u lives in s for the whole function.
        sqlite3_bind_text(*umowa, 10, u.Opis.c_str(), static_cast<int>(u.Opis.size()), SQLITE_STATIC);
        sqlite3_bind_text(*umowa, 11, "2536", 4, SQLITE_STATIC);
        umowa.Wykonaj();
        sqlite3_step(*idUmowy);
        const sqlite3_int64 nowa = sqlite3_column_int64(*idUmowy, 0);
        idUmowy.Reset();
        sqlite3_bind_int(*wyplata, 1, dzis);
        sqlite3_bind_int64(*wyplata, 2, reszta);
        wyplata.Wykonaj();
        sqlite3_bind_int64(*udzielenie, 1, nowa);
        sqlite3_bind_double(*udzielenie, 2, czas);
        sqlite3_bind_int(*udzielenie, 3, dzis);
        sqlite3_bind_int(*udzielenie, 4, KPKWDoBazy(TKPKW::KW));
        sqlite3_bind_int(*udzielenie, 5, RodzajZdarzeniaDoBazy(TRodzajZdarzenia::NowaUmowa));
        sqlite3_bind_int64(*udzielenie, 6, reszta);
        udzielenie.Wykonaj();
        koniec.Wykonaj();
        stan.PauseTiming();
        przed.Przywroc();
        stan.ResumeTiming();
    }
}

// The initializer runs DodajOperacje at static initialization, pairing the program and SQL
// variants under one name; the bool exists only to force that call.
[[maybe_unused]] const bool kSplata = DodajOperacje("SplataOplatZNowaUmowaDzisiaj", SplataProgram, SplataSql);

} // namespace

} // namespace kredana::pomiary
