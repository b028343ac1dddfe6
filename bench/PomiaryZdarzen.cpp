/*
 * Shared helpers for the event-window benchmarks, each measured once through the program's own
 * code and once as bare SQLite statements. TProgram opens the program's connection with a fixed
 * clock; WczytajOkno and ZapisOkna then load an event window and prepare the event it would save.
 * TPrzeliczenieSql and TWstawienieOdbioruSql prepare their statements once and rebind them on
 * every call, because Reset clears parameters. UmowaPiecdziesieciuZdarzen and the day helpers read
 * Srodowisko(), so they only give meaningful values after UstawSrodowisko has run.
 */
#include "bench/PomiaryZdarzen.h"

#include "cash/KsiegowanieBilansu.h"
#include "contracts/StanUmowy.h"
#include "core/Daty.h"
#include "core/Umowa.h"
#include "events/ListaTerminow.h"
#include "events/Przedluzenie.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kredana::pomiary {

namespace {

// Builds the write-back of a contract's state, with parameters ?1 id, ?2 term, ?3 status, ?4
// closing day and ?5 the Odbior flag; every other flag column from KolumnyFlagUmowy is set to 0,
// and Uwaga=Uwaga rewrites that column unchanged.
std::string ZapisStanuSql() {
    std::string s = "UPDATE Umowy SET DataOdroczenia=?2, DataZamkniecia=?4, Status=?3, Komentarz=0, "
                    "KomentarzOpis=NULL, KomentarzOpis00=NULL, Uwaga=Uwaga";
    for (const auto& f : KolumnyFlagUmowy()) {
        s += ", " + std::string(f.Nazwa) + (std::string(f.Nazwa) == "Odbior" ? "=?5" : "=0");
    }
    return s + " WHERE ID_Umowy=?1";
}

} // namespace

int PierwszyDzienRoku() {
    // For example, if the last cash-book day falls in year Y, the result is the day number of 1
    // January Y.
    return NumerDnia(DataZNumeruDnia(Srodowisko().OstatniDzien).Rok, 1, 1);
}

int DzienZdarzenia(bool wstecz) {
    return wstecz ? PierwszyDzienRoku() : Srodowisko().OstatniDzien;
}

std::int32_t UmowaPiecdziesieciuZdarzen(bool wstecz) {
    // Opens its own connection, which is closed when the function returns, so the search does not
    // share the program's connection.
    TSurowaBaza baza(Srodowisko().PlikBazy);
    TSurowePolecenie p(baza, "SELECT u.ID_Umowy FROM Umowy u WHERE u.Status=1 AND u.DataOdroczenia>=?1 AND "
                             "(SELECT COUNT(*) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)=50 AND "
                             "(SELECT MAX(Data) FROM Zdarzenia z WHERE z.ID_Umowy=u.ID_Umowy)<?2 "
                             "ORDER BY u.ID_Umowy LIMIT 1");
    const int dzien = DzienZdarzenia(wstecz);
    sqlite3_bind_int(*p, 1, dzien);
    // For today, ?2 is dzien+1, so events dated today still qualify; backwards, ?2 is the first
    // day itself, so every event must come strictly before it while the term (?1) still reaches
    // it.
    sqlite3_bind_int(*p, 2, wstecz ? dzien : dzien + 1);
    if (sqlite3_step(*p) != SQLITE_ROW) {
        throw std::runtime_error("Brak umowy o 50 zdarzeniach w wygenerowanej bazie.");
    }
    // The lowest matching id, because of ORDER BY ... LIMIT 1.
    return sqlite3_column_int(*p, 0);
}

// baza is declared before kontekst, so the context is built on an already constructed TBaza; the
// file is opened here, and the clock is fixed at dzien + 0.5.
TProgram::TProgram(int dzien) {
    baza.Polaczenie.Otworz(Srodowisko().PlikBazy);
    kontekst.Zegar = ZegarStaly(dzien + 0.5);
    kontekst.UstawieniaLokalne.ZalogowanyKasjer = kKasjer;
}

bool WczytajOkno(TProgram& p, std::int32_t id, bool platnosc, int dzien, TWczytaneOkno& w,
                 std::string& komunikat) {
    // Resets w first, so a failed load never leaves data from an earlier call behind.
    w = {};
    if (WczytajOknoZdarzenia(p.kontekst, id, platnosc, "Pomiar.Wczytaj 1", w.dane, komunikat) != 0) {
        return false;
    }
    w.okres = OkresOplat(w.dane.Umowa, w.dane.Zdarzenia, 0, dzien);
    w.F = OplatyOkresu(w.dane.Umowa, w.okres, p.kontekst.Dane.ListaOprocentowania);
    TUstawieniaTerminow u;
    u.IloscDniWDatach = w.dane.Ustawienia.IloscDniWDatach;
    u.PokazujNiedzieleWDatach = w.dane.Ustawienia.PokazujNiedzieleWDatach;
    u.DataPrzedluzenia = w.dane.Ustawienia.DataPrzedluzenia;
    // A paying window takes the extra day from the contract's Przedluzenie2x; otherwise
    // DzienDodatkowy decides it from whether this is the first period.
    const bool dodatkowy =
        platnosc ? w.dane.Umowa.Przedluzenie2x : DzienDodatkowy(w.dane.Umowa, w.okres.PierwszyOkres);
    w.lista = ListaTerminow(w.okres.DzienZdarzenia, w.okres.Termin, u, dodatkowy, -1);
    // A false return also means an empty term list, and ZapisOkna indexes Pozycje[Wybrana], so it
    // must only be called after a true result.
    return !w.lista.Pozycje.empty();
}

// The event as the window prepares it with its default term and F paid in
// cash, and the frame completes it.
TZapisZdarzenia ZapisOkna(const TWczytaneOkno& w, std::int32_t id, bool przedluzenie,
                          const TListaOprocentowania& oprocentowanie) {
    const TUmowa& u = w.dane.Umowa;
    const int E = w.okres.DzienZdarzenia;
    // N is the term the list preselects.
    const int N = w.lista.Pozycje[static_cast<std::size_t>(w.lista.Wybrana)].Dzien;
    TZapisZdarzenia z;
    z.ID_Umowy = id;
    z.Data = E;
    z.ID_Kasjera = kKasjer;
    z.Pola.DataOdroczenia = N;
    z.Pola.DataPoprzedniegoTerminu = TerminBiezacy(u);
    if (przedluzenie) {
        z.Rodzaj = TRodzajZdarzenia::Przedluzenie;
        z.KPKW = TKPKW::KP;
        z.Pola.KwotaPobrana = w.F;
        z.Pola.Oplaty = w.F;
        z.Pola.OplatyKolejnyTermin = OplatyKolejnegoOkresu(u, E, N, oprocentowanie);
        z.Pola.Rabat = TKwota{0};
        z.Pola.RabatOpis = std::string();
        z.Pola.Niedoplata = TKwota{0};
        z.Ksiegowanie = KsiegowaniePrzedluzenia(E, w.F, false);
        z.KolumnaKopii = "WydrukPotwierdzeniaPrzedluzenia";
    } else {
        // A deferral takes no money, so the amount fields and the booking stay at their defaults.
        z.Rodzaj = TRodzajZdarzenia::Odroczenie;
        z.KolumnaKarty = false;
        z.Pola.OplatyKolejnyTermin = OplatyDoNowegoTerminu(u, w.okres, N, oprocentowanie);
        z.KolumnaKopii = "WydrukPotwierdzeniaOdroczenia";
    }
    // The comment is written back with its current values.
    z.Aktualizacja.ZapiszKomentarz = true;
    z.Aktualizacja.Komentarz = u.Komentarz;
    z.Aktualizacja.KomentarzOpis = u.KomentarzOpis;
    return z;
}

void Czytaj(TSurowePolecenie& p) {
    while (sqlite3_step(*p) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(*p); ++i) {
            // Reading each column as text makes SQLite produce the value, and DoNotOptimize keeps
            // that read from being optimised away.
            benchmark::DoNotOptimize(sqlite3_column_text(*p, i));
        }
    }
    // Reset also clears the bindings, so every caller binds again before the next run.
    p.Reset();
}

std::string KolumnyUmowySql() {
    // Joins the names with single spaces and adds no other separator.
    std::string s;
    for (const std::string& k : KolumnyUmowy()) {
        s += (s.empty() ? "" : " ") + k;
    }
    return s;
}

TPrzeliczenieSql::TPrzeliczenieSql(TSurowaBaza& baza)
    : umowa(baza, "SELECT " + KolumnyUmowySql() + " FROM Umowy WHERE ID_Umowy=?1 LIMIT 1"),
      zdarzenia(baza, "SELECT ID_Faktury, Data, DataOdroczenia, RodzajZdarzenia, Wartosc, KwotaPobrana, "
                      "Rabat FROM ZdarzeniaUmowy WHERE ID_Umowy=?1"),
      przedmioty(baza, "SELECT RodzajPrzedmiotu, KwotaNabycia, KwotaSprzedazy, Status, DataSprzedazy FROM "
                       "SprzedazCzesciowa WHERE ID_Umowy=?1"),
      zapis(baza, ZapisStanuSql()) {}

void TPrzeliczenieSql::Wykonaj(std::int32_t id, int termin, int zamkniecie) {
    // Each statement's bindings were cleared by Czytaj's Reset, so the id is bound again on every
    // call.
    for (TSurowePolecenie* p : {&umowa, &zdarzenia, &przedmioty}) {
        sqlite3_bind_int(**p, 1, id);
        Czytaj(*p);
    }
    // With the default zamkniecie = -1, the contract is written as open, -1 is bound as the
    // closing day and the Odbior flag is 0; a closing day of 0 or more writes it closed with
    // Odbior = 1.
    const bool odbior = zamkniecie >= 0;
    sqlite3_bind_int(*zapis, 1, id);
    sqlite3_bind_int(*zapis, 2, termin);
    sqlite3_bind_int(*zapis, 3, StatusUmowyDoBazy(odbior ? TStatusUmowy::Zamknieta : TStatusUmowy::Otwarta));
    sqlite3_bind_int(*zapis, 4, zamkniecie);
    sqlite3_bind_int(*zapis, 5, odbior ? 1 : 0);
    zapis.Wykonaj();
}

TWstawienieOdbioruSql::TWstawienieOdbioruSql(TSurowaBaza& baza)
    : wstaw(
          baza,
          "INSERT INTO Zdarzenia (ID_Umowy, DataCzas, Data, Kolejny, KPKW, RodzajZdarzenia, KwotaPobrana, "
          "RodzajPrzedmiotu, Masa, Oplaty, Rabat, RabatOpis, ID_Kasjera, Opis, VATProcent, Wartosc) VALUES "
          "(?1, ?2, ?3, (SELECT IFNULL(MAX(Kolejny), 0)+1 FROM Zdarzenia WHERE ((Data=?3))), ?4, ?5, ?6, ?7, "
          "?8, ?9, 0, '', ?10, ?11, 23000000, ?12)"),
      idZdarzenia(baza, "SELECT IFNULL(MAX(ID_Zdarzenia), 0) FROM Zdarzenia"),
      kasjer(baza, "UPDATE Zdarzenia SET Kasjer=(SELECT Kasjer FROM Kasjerzy WHERE (ID_Kasjera=?1)) WHERE "
                   "(ID_Zdarzenia=?2)") {}

std::int32_t TWstawienieOdbioruSql::Wykonaj(std::int32_t id, double czas, int dzien, TKwota pobrana,
                                            TKwota oplaty, const TUmowa& u) {
    sqlite3_bind_int(*wstaw, 1, id);
    sqlite3_bind_double(*wstaw, 2, czas);
    sqlite3_bind_int(*wstaw, 3, dzien);
    sqlite3_bind_int(*wstaw, 4, KPKWDoBazy(TKPKW::KP));
    sqlite3_bind_int(*wstaw, 5, RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odbior));
    sqlite3_bind_int64(*wstaw, 6, pobrana);
    sqlite3_bind_int(*wstaw, 7, RodzajPrzedmiotuDoBazy(u.RodzajPrzedmiotu));
    sqlite3_bind_int64(*wstaw, 8, u.Masa);
    sqlite3_bind_int64(*wstaw, 9, oplaty);
    sqlite3_bind_int(*wstaw, 10, kKasjer);
    // SQLITE_STATIC requires u.Opis to stay unchanged until the insert has stepped, which happens
    // before this function returns.
    sqlite3_bind_text(*wstaw, 11, u.Opis.c_str(), static_cast<int>(u.Opis.size()), SQLITE_STATIC);
    sqlite3_bind_int64(*wstaw, 12, u.Kwota);
    wstaw.Wykonaj();
    // The largest event id after the insert is taken as the new event's id; the step's result is
    // not checked.
    sqlite3_step(*idZdarzenia);
    const auto nowe = static_cast<std::int32_t>(sqlite3_column_int64(*idZdarzenia, 0));
    idZdarzenia.Reset();
    sqlite3_bind_int(*kasjer, 1, kKasjer);
    sqlite3_bind_int(*kasjer, 2, nowe);
    kasjer.Wykonaj();
    return nowe;
}

std::pair<int, int> OstatniPelnyRok() {
    // The year before the last cash-book day's year, so the range always covers a complete year, 1
    // January to 31 December.
    const int rok = DataZNumeruDnia(Srodowisko().OstatniDzien).Rok - 1;
    return {NumerDnia(rok, 1, 1), NumerDnia(rok, 12, 31)};
}

void DodajDzienIRok(const std::string& nazwa, TPomiarOkresu program, TPomiarOkresu sql, int (*dzien)()) {
    DodajOperacje(
        nazwa + "Dzien",
        [program, dzien](benchmark::State& s) {
            // The day is computed when the benchmark runs, not at registration, so it follows the
            // environment in place by then.
            const int d = dzien();
            program(s, d, d);
        },
        [sql, dzien](benchmark::State& s) {
            const int d = dzien();
            sql(s, d, d);
        });
    DodajOperacje(
        nazwa + "Rok",
        [program](benchmark::State& s) {
            // The "Rok" variant also computes its range only at run time.
            const auto [od, doDnia] = OstatniPelnyRok();
            program(s, od, doDnia);
        },
        [sql](benchmark::State& s) {
            const auto [od, doDnia] = OstatniPelnyRok();
            sql(s, od, doDnia);
        });
}

} // namespace kredana::pomiary
