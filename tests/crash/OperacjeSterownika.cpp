/*
 * Builds the table of writers the crash driver draws from. Each writer picks a target row with the
 * environment's generator and prepares the request a service window would make. It returns a
 * TPlan: Zamiar holds the journal words for the rows the write may touch, and Wykonaj runs the
 * store operation and returns the U+, U-, Z+, Z- and S= words for what stands after the commit.
 * Preparation queries share the one query object s.baza.Zapytanie. Each plan captures the
 * environment by reference, so the TSrodowisko must outlive every plan. A nullopt from a writer
 * means no row qualified.
 */
#include "OperacjeSterownika.h"

#include "Dziennik.h"

#include "cash/KsiegowanieBilansu.h"
#include "cash/SlipyKPKW.h"
#include "cash/SzczegolyKPKW.h"
#include "contracts/UsuniecieUmowy.h"
#include "contracts/UsuniecieZdarzen.h"
#include "contracts/ZapisUmowy.h"
#include "core/Kody.h"
#include "core/UstawieniaLokalne.h"
#include "events/ListaTerminow.h"
#include "events/ObslugaUmowyOdczyt.h"
#include "events/ObslugaUmowyReguly.h"
#include "events/Odbior.h"
#include "events/OdbiorCzesciowy.h"
#include "events/OkresOplat.h"
#include "events/Przedluzenie.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "sales/PrzedmiotReguly.h"
#include "sales/RejestrSprzedazy.h"
#include "sales/SprzedazUmowy.h"
#include "sales/ZapisPrzedmiotu.h"
#include "sales/ZwrotSprzedazy.h"

namespace kredana::awarie {

namespace {

// The driver's main also logs in cashier 1, so every event written here carries the same cashier
// as the session.
constexpr std::int32_t kKasjer = 1;
// The draw always returns the middle of its range (a range of 10 gives 5), so anything a store
// operation draws does not depend on s.los.
const TLosuj kLosuj = [](int zakres) { return zakres / 2; };

// Each word starts with a space so words join directly after the operation name, e.g. Slowo("U",
// 7) gives " U:7".
std::string Slowo(const char* rodzaj, std::int64_t id) {
    return std::string(" ") + rodzaj + ":" + std::to_string(id);
}

// The first column of the first row of a query whose parameter par_a is a.
std::optional<std::int64_t> Jedna(TSrodowisko& s, const std::string& sql, std::int64_t a = 0) {
    // Every helper reuses this shared query and clears it before and after, so a caller must not
    // keep a result open on it across a call.
    TZapytanie& q = s.baza.Zapytanie;
    q.Wyczysc();
    q.Dodaj(sql);
    // The value is bound only when the statement names :par_a, so the same helper serves
    // statements with and without a parameter, and a is ignored otherwise.
    if (sql.find(":par_a") != std::string::npos) {
        q.Ustaw(":par_a", a);
    }
    q.Otworz();
    std::optional<std::int64_t> w;
    // No row and a NULL first column both give nullopt, so a count of zero and a missing row are
    // told apart only by the caller.
    if (!q.Eof() && !q.Pole(0).CzyNull()) {
        w = q.Pole(0).JakoInt();
    }
    q.Wyczysc();
    return w;
}

// A row drawn from those "<kolumna> FROM ... WHERE ..." gives, in key order.
std::optional<std::int64_t> Wylosuj(TSrodowisko& s, const std::string& kolumna, const std::string& reszta,
                                    std::int64_t a = 0) {
    // The rows are counted first and an offset is then drawn below the count: with 5 rows and a
    // draw of 3, the fourth key in order is taken. A count of zero gives nullopt before any offset
    // query runs.
    const auto ile = Jedna(s, "SELECT COUNT(*) " + reszta, a);
    if (!ile || *ile == 0) {
        return std::nullopt;
    }
    // Ordering by the drawn column makes the pick repeat for the same seed on the same database
    // state.
    return Jedna(s,
                 "SELECT " + kolumna + " " + reszta + " ORDER BY " + kolumna + " LIMIT 1 OFFSET " +
                     std::to_string(s.Losuj(static_cast<int>(*ile))),
                 a);
}

// Gives the stored code of an event kind as text, for splicing into SQL.
std::string Kod(TRodzajZdarzenia r) {
    return std::to_string(RodzajZdarzeniaDoBazy(r));
}

std::optional<std::int64_t> OtwartaUmowa(TSrodowisko& s) {
    // Only open contracts of at least 20,000,000 qualify, which is the smallest amount LosowaKwota
    // can give. A contract made by SplataOperacja with a smaller remainder is never picked here.
    return Wylosuj(s, "ID_Umowy",
                   "FROM Umowy WHERE Status=" + std::to_string(StatusUmowyDoBazy(TStatusUmowy::Otwarta)) +
                       " AND Kwota>=20000000");
}

// "Z+:<id>:<contract>:<value>" of an event as it stands after its commit.
std::string ZdarzenieJest(TSrodowisko& s, std::int64_t id) {
    // The contract and the value are read in two queries. If either is missing after a commit that
    // reported success, the driver stops rather than journal a guess.
    const auto umowa = Jedna(s, "SELECT ID_Umowy FROM Zdarzenia WHERE ID_Zdarzenia=:par_a", id);
    const auto wartosc = Jedna(s, "SELECT Wartosc FROM Zdarzenia WHERE ID_Zdarzenia=:par_a", id);
    if (!umowa || !wartosc) {
        throw TBladOperacji("Zatwierdzonego zdarzenia " + std::to_string(id) + " nie ma w bazie.");
    }
    return " Z+:" + std::to_string(id) + ":" + std::to_string(*umowa) + ":" + std::to_string(*wartosc);
}

// A new contract's row and its grant event.
std::string UmowaJest(TSrodowisko& s, std::int64_t id, TKwota kwota) {
    // The grant event is found by contract and the NowaUmowa kind. For contract 12 of 25,000,000
    // with grant event 40, the result is " U+:12:25000000 Z+:40:12:<value>".
    const auto grant = Jedna(s,
                             "SELECT ID_Zdarzenia FROM Zdarzenia WHERE ID_Umowy=:par_a AND RodzajZdarzenia=" +
                                 Kod(TRodzajZdarzenia::NowaUmowa),
                             id);
    if (!grant) {
        throw TBladOperacji("Nowa umowa " + std::to_string(id) + " nie ma zdarzenia udzielenia.");
    }
    return " U+:" + std::to_string(id) + ":" + std::to_string(kwota) + ZdarzenieJest(s, *grant);
}

void Sprawdz(int wynik, const std::string& komunikat, const char* operacja) {
    // Only -1 and -2 stop the driver. Any other result passes here, and most callers then confirm
    // nothing by returning an empty string.
    if (wynik == -1 || wynik == -2) {
        throw TBladOperacji(std::string(operacja) + ": " + std::to_string(wynik) + " " + komunikat);
    }
}

TKwota LosowaKwota(TSrodowisko& s) {
    // Losuj(2000) gives 0..1999 and Losuj(100) gives 0..99. The amount therefore runs from
    // 20,000,000 to 2,019,990,000, and draws of 5 and 30 give 25,300,000.
    return (20 + s.Losuj(2000)) * TKwota{1'000'000} + s.Losuj(100) * TKwota{10'000};
}

// ---- New contract ------------------------------------------------------------

TNowaUmowa NowaUmowa(TSrodowisko& s, std::int32_t klient, int G, TKwota kwota) {
    TNowaUmowa n;
    n.ID_Klienta = klient;
    n.TypUmowy = s.Losuj(2) == 0 ? TTypUmowy::KupnoOdkup : TTypUmowy::Przechowanie;
    n.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
    n.DataUdzielenia = G;
    // The return date is always 30 days after the grant day G, and the daily rate is fixed, so
    // only the type, the client, the day and the amount vary.
    n.DataZwrotu = G + 30;
    n.Kwota = kwota;
    n.OprocentowanieZa1Dzien = 500'000;
    // The description carries the write number, so a contract row can be matched to the journal
    // line of the write that made it.
    n.Opis = "Obrączka awaria " + std::to_string(s.numer) + "\r\n\r\n\r\n";
    n.ID_Kasjera = kKasjer;
    return n;
}

std::optional<TPlan> NowaUmowaOperacja(TSrodowisko& s, bool wstecz) {
    const auto klient = Wylosuj(s, "ID_Klienta", "FROM Klienci");
    if (!klient) {
        return std::nullopt;
    }
    // Without wstecz the contract is granted today.
    int G = s.dzis;
    if (wstecz) {
        std::string komunikat;
        const int pierwszy = PierwszyDzienBilansu(s.baza, komunikat);
        Sprawdz(pierwszy, komunikat, "PierwszyDzienBilansu");
        // A non-positive first balance day, or one not before today, leaves no earlier day to
        // backdate to. The writer then gives up instead of dating before the balance.
        if (pierwszy <= 0 || pierwszy >= s.dzis) {
            return std::nullopt;
        }
        // The draw keeps G within 600 days and not before the first balance day. With dzis 1000
        // and pierwszy 900, Losuj(100) gives 0..99 and G runs from 999 down to 900.
        G = s.dzis - 1 - s.Losuj(std::min(600, s.dzis - pierwszy));
    }
    const TNowaUmowa n = NowaUmowa(s, static_cast<std::int32_t>(*klient), G, LosowaKwota(s));
    // Zamiar is empty because a new contract touches no existing row. n is copied into the plan,
    // so it is fixed at preparation time.
    return TPlan{"", [&s, n] {
                     const TWynikZapisuUmowy w = ZapiszNowaUmowe(s.baza, n, s.dzis, s.dzis + 0.5, kLosuj,
                                                                 false, s.kontekst.Dyrektywy);
                     Sprawdz(w.wynik, w.komunikat, "ZapiszNowaUmowe");
                     return w.wynik == 0 ? UmowaJest(s, w.ID_Umowy, n.Kwota) : std::string();
                 }};
}

// ---- Events of the service windows ------------------------------------------

// What an event window has after its load on today.
struct TOkno {
    // Fields are filled by WczytajOkno. id is the drawn open contract, okres its fee period up to
    // today, F that period's fees, and lista the offered terms with the default one marked.
    std::int32_t id = 0;
    TDaneOknaZdarzenia dane;
    TOkresOplat okres;
    TKwota F = 0;
    TListaDatZwrotu lista;
};

std::optional<TOkno> WczytajOkno(TSrodowisko& s, bool platnosc) {
    const auto id = OtwartaUmowa(s);
    if (!id) {
        return std::nullopt;
    }
    TOkno w;
    w.id = static_cast<std::int32_t>(*id);
    std::string komunikat;
    Sprawdz(WczytajOknoZdarzenia(s.kontekst, w.id, platnosc, "Awaria.Wczytaj 1", w.dane, komunikat),
            komunikat, "WczytajOknoZdarzenia");
    // The period is computed from the loaded events up to today, and F from that period with the
    // context's interest list.
    w.okres = OkresOplat(w.dane.Umowa, w.dane.Zdarzenia, 0, s.dzis);
    w.F = OplatyOkresu(w.dane.Umowa, w.okres, s.kontekst.Dane.ListaOprocentowania);
    TUstawieniaTerminow u;
    u.IloscDniWDatach = w.dane.Ustawienia.IloscDniWDatach;
    u.PokazujNiedzieleWDatach = w.dane.Ustawienia.PokazujNiedzieleWDatach;
    u.DataPrzedluzenia = w.dane.Ustawienia.DataPrzedluzenia;
    // An extension uses the contract's Przedluzenie2x flag. A deferral asks DzienDodatkowy about
    // the first period.
    const bool dodatkowy =
        platnosc ? w.dane.Umowa.Przedluzenie2x : DzienDodatkowy(w.dane.Umowa, w.okres.PierwszyOkres);
    w.lista = ListaTerminow(w.okres.DzienZdarzenia, w.okres.Termin, u, dodatkowy, -1);
    // The window is dropped when no term is offered or the event day is not today, so every window
    // write is dated today.
    if (w.lista.Pozycje.empty() || w.okres.DzienZdarzenia != s.dzis) {
        return std::nullopt;
    }
    return w;
}

// What every event window adds to the event at its commit.
void Uzupelnij(TZapisZdarzenia& z, const TOkno& w, const char* kolumnaKopii) {
    z.ID_Umowy = w.id;
    z.Data = w.okres.DzienZdarzenia;
    z.ID_Kasjera = kKasjer;
    z.KolumnaKopii = kolumnaKopii;
    // The comment is written back exactly as loaded, so the commit rewrites it without changing
    // it.
    z.Aktualizacja.ZapiszKomentarz = true;
    z.Aktualizacja.Komentarz = w.dane.Umowa.Komentarz;
    z.Aktualizacja.KomentarzOpis = w.dane.Umowa.KomentarzOpis;
}

TPlan ZapisZdarzenia(TSrodowisko& s, const TZapisZdarzenia& z) {
    // Only the contract is named as touched; the commit adds its new event as a Z+ word.
    return TPlan{Slowo("U", z.ID_Umowy), [&s, z] {
                     const TWynikZapisuZdarzenia w =
                         ZapiszZdarzenieOkna(s.baza, z, s.dzis, s.dzis + 0.5, kLosuj, "Awaria.Zatwierdz 1");
                     Sprawdz(w.wynik, w.komunikat, "ZapiszZdarzenieOkna");
                     return w.wynik == 0 ? ZdarzenieJest(s, w.ID_Zdarzenia) : std::string();
                 }};
}

// The extension paid F in cash, or the deferral, to the window's default term.
std::optional<TPlan> TerminOperacja(TSrodowisko& s, bool przedluzenie) {
    auto w = WczytajOkno(s, przedluzenie);
    if (!w) {
        return std::nullopt;
    }
    const TUmowa& u = w->dane.Umowa;
    const int E = w->okres.DzienZdarzenia;
    // N is the day of the list's default term, taken by its Wybrana index. WczytajOkno has already
    // ensured the list is not empty.
    const int N = w->lista.Pozycje[static_cast<std::size_t>(w->lista.Wybrana)].Dzien;
    const TListaOprocentowania& oprocentowanie = s.kontekst.Dane.ListaOprocentowania;
    TZapisZdarzenia z;
    z.Pola.DataOdroczenia = N;
    z.Pola.DataPoprzedniegoTerminu = TerminBiezacy(u);
    if (przedluzenie) {
        z.Rodzaj = TRodzajZdarzenia::Przedluzenie;
        z.KPKW = TKPKW::KP;
        // The extension collects exactly the period's fee F, with no discount and no shortfall,
        // and books it on the event day E.
        z.Pola.KwotaPobrana = w->F;
        z.Pola.Oplaty = w->F;
        z.Pola.OplatyKolejnyTermin = OplatyKolejnegoOkresu(u, E, N, oprocentowanie);
        z.Pola.Rabat = TKwota{0};
        z.Pola.RabatOpis = std::string();
        z.Pola.Niedoplata = TKwota{0};
        z.Ksiegowanie = KsiegowaniePrzedluzenia(E, w->F, false);
    } else {
        // A deferral sets no collected amount or booking here; it records only the new term and
        // the fees due up to it.
        z.Rodzaj = TRodzajZdarzenia::Odroczenie;
        z.KolumnaKarty = false;
        z.Pola.OplatyKolejnyTermin = OplatyDoNowegoTerminu(u, w->okres, N, oprocentowanie);
    }
    Uzupelnij(z, *w, przedluzenie ? "WydrukPotwierdzeniaPrzedluzenia" : "WydrukPotwierdzeniaOdroczenia");
    return ZapisZdarzenia(s, z);
}

// The redemption: the contract amount and the period's fee paid in cash.
std::optional<TPlan> OdbiorOperacja(TSrodowisko& s) {
    auto w = WczytajOkno(s, true);
    if (!w) {
        return std::nullopt;
    }
    TSprawdzenieWplaty wplata;
    wplata.Wynik = TSprawdzenieWplaty::Przyjeta;
    // The payment covers the amount plus the fee: an amount of 25,000,000 and a fee of 1,500,000
    // give P 26,500,000 with O 1,500,000.
    wplata.P = w->dane.Umowa.Kwota + w->F;
    wplata.O = w->F;
    // A default-constructed set of local settings is passed, not the context's.
    const TUstawieniaLokalne ul;
    TPrzygotowaneZdarzenie p =
        ZdarzenieOdbioru(w->dane.Umowa, wplata, "", nullptr, w->dane.Zdarzenia, s.dzis, ul);
    TZapisZdarzenia z = p.Zapis;
    Uzupelnij(z, *w, "WydrukPotwierdzeniaOdbioru");
    // The booking comes from the prepared event; its result is stored in the event before the
    // commit.
    z.Ksiegowanie = p.Ksiegowanie(false);
    return ZapisZdarzenia(s, z);
}

// The fee payment leaving half the amount, and the new contract for that
// rest, in the new contract's one transaction.
std::optional<TPlan> SplataOperacja(TSrodowisko& s) {
    auto w = WczytajOkno(s, true);
    if (!w) {
        return std::nullopt;
    }
    const TUmowa& u = w->dane.Umowa;
    const TKwota K = u.Kwota;
    TSprawdzenieWplaty wplata;
    wplata.Wynik = TSprawdzenieWplaty::Przyjeta;
    // Half the amount is repaid and the rest carried over. With K 25,000,001, K/2 is 12,500,000,
    // Reszta is 12,500,001 and P is F plus 12,500,000.
    wplata.P = w->F + K / 2;
    wplata.O = w->F;
    wplata.Reszta = K - K / 2;
    const TUstawieniaLokalne ul;
    TPrzygotowaneZdarzenie p = ZdarzenieOdbioru(u, wplata, "", nullptr, w->dane.Zdarzenia, s.dzis, ul);
    TZapisZdarzenia z = p.Zapis;
    Uzupelnij(z, *w, "WydrukPotwierdzeniaOdbioru");
    z.Ksiegowanie = p.Ksiegowanie(false);
    // The new contract is dated today for the remainder, and keeps the old contract's type and
    // item kind.
    TNowaUmowa n = NowaUmowa(s, u.ID_Klienta, s.dzis, wplata.Reszta);
    n.TypUmowy = u.TypUmowy;
    n.RodzajPrzedmiotu = u.RodzajPrzedmiotu;
    return TPlan{Slowo("U", w->id), [&s, z, n] {
                     // The id is held in a shared cell because najpierw is passed by copy into
                     // ZapiszNowaUmowe. Writing through the shared pointer lets this lambda read
                     // the redemption's id afterwards.
                     auto splata = std::make_shared<std::int32_t>(0);
                     // This step runs on the new contract's query, inside its transaction, so the
                     // redemption commits only with the new contract. Returning 0 lets the save go
                     // on.
                     const TKrokZapisu najpierw = [&s, z, splata](TZapytanie& q, std::string&) {
                         TWynikZapisuZdarzenia wz;
                         ZapiszZdarzenieWTransakcji(q, z, s.dzis, s.dzis + 0.5, kLosuj, wz);
                         *splata = wz.ID_Zdarzenia;
                         return 0;
                     };
                     const TWynikZapisuUmowy wu = ZapiszNowaUmowe(s.baza, n, s.dzis, s.dzis + 0.5, kLosuj,
                                                                  false, s.kontekst.Dyrektywy, {}, najpierw);
                     Sprawdz(wu.wynik, wu.komunikat, "ZapiszNowaUmowe po splacie");
                     // On success both rows are confirmed: the redemption event, then the new
                     // contract with its grant event.
                     return wu.wynik == 0 ? ZdarzenieJest(s, *splata) + UmowaJest(s, wu.ID_Umowy, n.Kwota)
                                          : std::string();
                 }};
}

// ---- Slips -------------------------------------------------------------------

std::optional<TPlan> NowySlipOperacja(TSrodowisko& s) {
    TNowySlip slip;
    // The slip is drawn as KP or KW with a random amount, and stamped at noon today like every
    // other commit here.
    slip.Rodzaj = s.Losuj(2) == 0 ? TKPKW::KP : TKPKW::KW;
    slip.Kwota = LosowaKwota(s);
    slip.ID_Kasjera = kKasjer;
    slip.Komentarz = "awaria " + std::to_string(s.numer);
    slip.DataCzas = s.dzis + 0.5;
    // A new slip touches no existing row, so Zamiar is empty.
    return TPlan{"", [&s, slip] {
                     std::int32_t id = 0;
                     std::string komunikat;
                     const int wynik = ZapiszNowySlip(s.baza, slip, id, komunikat);
                     Sprawdz(wynik, komunikat, "ZapiszNowySlip");
                     // The event words are read for the id the store filled in.
                     return ZdarzenieJest(s, id);
                 }};
}

std::optional<std::int64_t> LosowySlip(TSrodowisko& s) {
    // Only KP and KW slips with a positive value can be edited or deleted.
    return Wylosuj(s, "ID_Zdarzenia",
                   "FROM Zdarzenia WHERE Wartosc>0 AND RodzajZdarzenia IN (" + Kod(TRodzajZdarzenia::KP) +
                       "," + Kod(TRodzajZdarzenia::KW) + ")");
}

std::optional<TPlan> ZmianaSlipuOperacja(TSrodowisko& s) {
    const auto id = LosowySlip(s);
    if (!id) {
        return std::nullopt;
    }
    TSlipDoEdycji slip;
    std::string komunikat;
    // The slip is loaded at preparation time, and its copy inside the plan is what the commit
    // saves the change against.
    Sprawdz(WczytajSlipDoEdycji(s.baza, static_cast<std::int32_t>(*id), slip, komunikat), komunikat,
            "WczytajSlipDoEdycji");
    TZmianaSlipu zmiana;
    zmiana.Wartosc = LosowaKwota(s);
    zmiana.Komentarz = "awaria " + std::to_string(s.numer);
    return TPlan{Slowo("Z", *id), [&s, slip, zmiana] {
                     std::string komunikat;
                     const int wynik = ZapiszZmianeSlipu(s.baza, slip, zmiana, komunikat);
                     Sprawdz(wynik, komunikat, "ZapiszZmianeSlipu");
                     return wynik == 0 ? ZdarzenieJest(s, slip.ID_Zdarzenia) : std::string();
                 }};
}

std::optional<TPlan> UsuniecieSlipuOperacja(TSrodowisko& s) {
    const auto id = LosowySlip(s);
    if (!id) {
        return std::nullopt;
    }
    // The commit confirms the deletion as " Z-:<id>" only when UsunSlip returns 0.
    return TPlan{Slowo("Z", *id), [&s, id = *id] {
                     std::string komunikat;
                     const int wynik = UsunSlip(s.baza, static_cast<std::int32_t>(id), komunikat);
                     Sprawdz(wynik, komunikat, "UsunSlip");
                     return wynik == 0 ? " Z-:" + std::to_string(id) : std::string();
                 }};
}

// ---- Sales and returns ---------------------------------------------------------

// What the service window decides for the contract's choice.
TDecyzjaObslugi Decyzja(TSrodowisko& s, std::int64_t umowa, TOperacjaObslugi operacja, TStanObslugi& stan) {
    // The date and the administrator mode are set before the load. OcenOperacje then judges the
    // chosen operation on the loaded state, and callers go on only on the step or flag they need.
    stan.Dzis = s.dzis;
    stan.TrybAdministratora = s.kontekst.TrybAdministratora;
    std::string komunikat;
    Sprawdz(WczytajStanObslugi(s.baza, static_cast<std::int32_t>(umowa), kKasjer, s.kontekst.Dyrektywy, stan,
                               komunikat),
            komunikat, "WczytajStanObslugi");
    return OcenOperacje(stan, operacja);
}

std::string SprzedazJest(TSrodowisko& s, std::int64_t umowa) {
    // Gives the S= word, e.g. " S=:12:<state>" for contract 12, with the state read after the
    // commit through the program's connection.
    return " S=:" + std::to_string(umowa) + ":" + StanSprzedazy(s.baza.Polaczenie, umowa);
}

std::string Sprzedaz(std::int64_t umowa) {
    // A sale names both the contract and its sale state, e.g. " U:12 S:12".
    return Slowo("U", umowa) + Slowo("S", umowa);
}

TPlan ZapisSprzedazy(TSrodowisko& s, std::int64_t umowa, std::function<TWynikZapisuZdarzenia()> zapis,
                     const char* nazwa) {
    // Both words follow a successful commit: the event, when the store made one, and the
    // contract's sale state as it now reads.
    return TPlan{Sprzedaz(umowa), [&s, umowa, zapis, nazwa] {
                     const TWynikZapisuZdarzenia w = zapis();
                     Sprawdz(w.wynik, w.komunikat, nazwa);
                     if (w.wynik != 0) {
                         return std::string();
                     }
                     // An item kept in the safe has no event.
                     return (w.ID_Zdarzenia > 0 ? ZdarzenieJest(s, w.ID_Zdarzenia) : std::string()) +
                            SprzedazJest(s, umowa);
                 }};
}

// The whole contract sold today above its amount, in cash or by card.
std::optional<TPlan> SprzedazUmowyOperacja(TSrodowisko& s) {
    const auto umowa = OtwartaUmowa(s);
    TStanObslugi stan;
    // The contract must be open and the service window must allow the VAT-margin sale.
    if (!umowa ||
        Decyzja(s, *umowa, TOperacjaObslugi::SprzedazVATMarza, stan).Krok != TKrokObslugi::Wykonaj) {
        return std::nullopt;
    }
    // The sale keeps pointers into the loaded window data. The data is shared so the copy held by
    // the plan lives as long as the plan does.
    auto dane = std::make_shared<TDaneOknaZdarzenia>();
    std::string komunikat;
    Sprawdz(WczytajOknoZdarzenia(s.kontekst, static_cast<std::int32_t>(*umowa), true, "Awaria.Sprzedaz 1",
                                 *dane, komunikat),
            komunikat, "WczytajOknoZdarzenia");
    // Only a contract whose fee period ends on today is sold, matching the window writes.
    if (OkresOplat(dane->Umowa, dane->Zdarzenia, 0, s.dzis).DzienZdarzenia != s.dzis) {
        return std::nullopt;
    }
    TSprzedazUmowy sprzedaz;
    sprzedaz.Data = s.dzis;
    // The price is the contract amount plus a random LosowaKwota, so it is always above the
    // amount.
    sprzedaz.S = dane->Umowa.Kwota + LosowaKwota(s);
    sprzedaz.Karta = s.Losuj(2) == 0;
    sprzedaz.ID_Kasjera = kKasjer;
    sprzedaz.NazwaParagonu = "Złoto awaria " + std::to_string(s.numer);
    return ZapisSprzedazy(
        s, *umowa,
        [&s, dane, sprzedaz]() mutable {
            // The pointers are set at commit time on the lambda's own copy, into the data the
            // shared pointer keeps alive.
            sprzedaz.Umowa = &dane->Umowa;
            sprzedaz.Zdarzenia = &dane->Zdarzenia;
            return ZapiszZdarzenieOkna(s.baza, ZapisSprzedazyUmowy(sprzedaz), s.dzis, s.dzis + 0.5, kLosuj,
                                       "Awaria.Sprzedaz 2");
        },
        "ZapiszZdarzenieOkna sprzedazy");
}

// An open contract whose partial-sale register opens, with what an item
// may still take.
std::optional<std::pair<std::int64_t, TDanePrzedmiotu>> NowyPrzedmiot(TSrodowisko& s) {
    const auto umowa = OtwartaUmowa(s);
    TStanObslugi stan;
    if (!umowa ||
        Decyzja(s, *umowa, TOperacjaObslugi::SprzedazCzesciowa, stan).Krok != TKrokObslugi::Wykonaj) {
        return std::nullopt;
    }
    TDanePrzedmiotu d;
    std::string komunikat;
    Sprawdz(WczytajPrzedmiot(s.baza, static_cast<std::int32_t>(*umowa), 0, s.dzis, d, komunikat), komunikat,
            "WczytajPrzedmiot");
    // An item needs room for at least 1,000,000 to buy, the lowest price set below.
    if (d.MaksymalnaKwotaNabycia < 1'000'000) {
        return std::nullopt;
    }
    return std::make_pair(*umowa, d);
}

// A new item saved by the item editor: kept in the safe with its price,
// sold, or forfeited (confiscated, transferred or lost).
std::optional<TPlan> PrzedmiotOperacja(TSrodowisko& s, std::optional<TStatusPrzedmiotu> status) {
    const auto nowy = NowyPrzedmiot(s);
    if (!nowy) {
        return std::nullopt;
    }
    const auto& [umowa, d] = *nowy;
    using S = TStatusPrzedmiotu;
    const S utraty[] = {S::Konfiskata, S::PrzewlaszczenieZamkniete, S::Strata};
    TZapisPrzedmiotu z;
    z.ID_Umowy = static_cast<std::int32_t>(umowa);
    // Without a given status, one of the three forfeitures is drawn with equal weight.
    z.Status = status.value_or(utraty[s.Losuj(3)]);
    z.Przedmiot = "Pierścionek awaria " + std::to_string(s.numer);
    z.Paragon = "Pierścionek";
    z.Rodzaj = d.Rodzaj;
    // A purchase amount of at most the maximum is drawn: a maximum of 9,000,000 with a draw of 2
    // gives 3,000,000, and anything lower is raised to 1,000,000.
    z.KwotaNabycia = std::max<TKwota>(1'000'000, d.MaksymalnaKwotaNabycia / (1 + s.Losuj(3)));
    z.KwotaSprzedazy = z.KwotaNabycia + LosowaKwota(s);
    z.DataSprzedazy = s.dzis;
    // Only a sold item may be paid by card, in half of the draws.
    z.Karta = z.Status == S::SprzedazVATMarza && s.Losuj(2) == 0;
    z.ID_Kasjera = kKasjer;
    // A reason is given for every final status except a sale.
    if (StatusKoncowy(z.Status) && z.Status != S::SprzedazVATMarza) {
        z.Powod = "awaria";
    }
    return ZapisSprzedazy(
        s, umowa,
        [&s, z] {
            std::int32_t id = 0;
            return ZapiszPrzedmiot(s.baza, z, s.dzis, s.dzis + 0.5, kLosuj, id);
        },
        "ZapiszPrzedmiot");
}

// An open item with its price sold from the register.
std::optional<TPlan> SprzedazZRejestruOperacja(TSrodowisko& s) {
    // Contracts are picked in SQL by the raw status codes, and the loaded register is then
    // filtered again below.
    const auto umowa =
        Wylosuj(s, "ID_Umowy",
                "FROM Umowy u WHERE Status=1 AND EXISTS (SELECT 1 FROM SprzedazCzesciowa p WHERE "
                "p.ID_Umowy=u.ID_Umowy AND p.Status<8 AND p.KwotaSprzedazy>0)");
    if (!umowa) {
        return std::nullopt;
    }
    TRejestrSprzedazy r;
    std::string komunikat;
    Sprawdz(WczytajRejestr(s.baza, static_cast<std::int32_t>(*umowa), r, komunikat), komunikat,
            "WczytajRejestr");
    std::vector<TPozycjaRejestru> otwarte;
    // Only items not yet in a final status and with a price set can be sold.
    for (const auto& p : r.Przedmioty) {
        if (!StatusKoncowy(p.Status) && p.KwotaSprzedazy > 0) {
            otwarte.push_back(p);
        }
    }
    if (otwarte.empty()) {
        return std::nullopt;
    }
    TSprzedazPrzedmiotu sp;
    sp.Przedmiot = otwarte[static_cast<std::size_t>(s.Losuj(static_cast<int>(otwarte.size())))];
    sp.Karta = s.Losuj(2) == 0;
    sp.ID_Kasjera = kKasjer;
    return ZapisSprzedazy(
        s, *umowa, [&s, sp] { return SprzedajPrzedmiot(s.baza, sp, s.dzis, s.dzis + 0.5, kLosuj); },
        "SprzedajPrzedmiot");
}

// A whole sale or an item sale taken back today.
std::optional<TPlan> ZwrotOperacja(TSrodowisko& s, bool calosc) {
    std::optional<std::int64_t> sprzedaz;
    // A whole-sale return takes the sale event from the service state, and only when the window
    // offers a return. An item return draws a sold item's event directly.
    if (calosc) {
        const auto umowa = Wylosuj(s, "ID_Umowy", "FROM Umowy WHERE Status=2 AND SprzedazVATMarza<>0");
        TStanObslugi stan;
        if (umowa && Decyzja(s, *umowa, TOperacjaObslugi::SprzedazVATMarza, stan).Zwrot) {
            sprzedaz = stan.ID_ZdarzeniaSprzedazy;
        }
    } else {
        sprzedaz = Wylosuj(s, "ID_Zdarzenia", "FROM SprzedazCzesciowa WHERE Status=8 AND ID_Zdarzenia>0");
    }
    if (!sprzedaz || *sprzedaz <= 0) {
        return std::nullopt;
    }
    TZwrotSprzedazy z;
    std::string komunikat;
    Sprawdz(WczytajZwrotSprzedazy(s.baza, static_cast<std::int32_t>(*sprzedaz), z, komunikat), komunikat,
            "WczytajZwrotSprzedazy");
    // Only a new return is made, and only when the contract's last day is not after today.
    if (!z.NowyZwrot() || z.OstatniDzienUmowy > s.dzis) {
        return std::nullopt;
    }
    const TDaneZwrotu d = DaneZwrotu("", {"Zwrot awaria", "", "", ""}, "awaria");
    return ZapisSprzedazy(
        s, z.ID_Umowy,
        [&s, z, d] {
            return ZapiszNowyZwrot(s.baza, z, d, s.dzis, kKasjer, s.dzis, s.dzis + 0.5, kLosuj, {});
        },
        "ZapiszNowyZwrot");
}

// ---- Deletions ---------------------------------------------------------------

// The generated branch holds discounted redemptions with the whole fee in
// Oplaty and the discount apart (KwotaPobrana = Wartosc + Oplaty - Rabat),
// while the program writes the fee less the discount there and undoes a
// redemption by that column: the driver leaves those contracts alone, as
// the program never wrote their rows.
std::string BezObcychOdbiorow(const char* umowa) {
    // The outer contract expression is spliced in as given, for example "u.ID_Umowy".
    return std::string(" AND NOT EXISTS (SELECT 1 FROM Zdarzenia o WHERE o.ID_Umowy=") + umowa +
           " AND o.RodzajZdarzenia=" + Kod(TRodzajZdarzenia::Odbior) +
           " AND o.KwotaPobrana<>o.Wartosc+o.Oplaty)";
}

TRozmowaUsuwania Rozmowa(std::string& blad) {
    // Every question is answered yes and the reason is always "awaria". An error text is kept in
    // the caller's blad for Sprawdz, so the result must not outlive that string.
    TRozmowaUsuwania r;
    r.Pytaj = [](const std::string&) { return true; };
    r.Informuj = [](const std::string&) {};
    r.Blad = [&blad](const std::string& t) { blad = t; };
    r.Ostrzez = [](const std::string&) {};
    r.PodajPowod = [] { return std::optional<std::string>("awaria"); };
    return r;
}

std::vector<std::int64_t> ZdarzeniaUmowy(TSrodowisko& s, std::int64_t umowa) {
    TZapytanie& q = s.baza.Zapytanie;
    q.Wyczysc();
    // Events come out in date order and then by Kolejny, so the last one is the newest.
    q.Dodaj("SELECT ID_Zdarzenia FROM Zdarzenia WHERE ID_Umowy=:par_a ORDER BY Data, Kolejny");
    q.Ustaw(":par_a", umowa);
    std::vector<std::int64_t> l;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        l.push_back(q.Pole(0).JakoInt());
    }
    q.Wyczysc();
    return l;
}

// The newest event, or the events from the newest down to one drawn.
std::optional<TPlan> UsuniecieZdarzenOperacja(TSrodowisko& s) {
    // Only contracts with more than one event qualify, so at least one event can be removed.
    const auto umowa = Wylosuj(s, "ID_Umowy",
                               "FROM Umowy u WHERE (SELECT COUNT(*) FROM Zdarzenia z WHERE "
                               "z.ID_Umowy=u.ID_Umowy)>1" +
                                   BezObcychOdbiorow("u.ID_Umowy"));
    if (!umowa) {
        return std::nullopt;
    }
    const std::vector<std::int64_t> l = ZdarzeniaUmowy(s, *umowa);
    const bool doZaznaczonego = s.Losuj(2) == 0;
    const std::int64_t cel =
        doZaznaczonego ? l[1 + static_cast<std::size_t>(s.Losuj(static_cast<int>(l.size()) - 1))] : l.back();
    // Every event of the contract is named, since the commit may remove any of those listed.
    std::string zamiar = Slowo("U", *umowa);
    for (auto id : l) {
        zamiar += Slowo("Z", id);
    }
    const int tryb = static_cast<int>(doZaznaczonego ? TTrybUsuwaniaZdarzen::DoZaznaczonego
                                                     : TTrybUsuwaniaZdarzen::Ostatnie);
    return TPlan{zamiar, [&s, umowa = *umowa, l, cel, tryb] {
                     std::string blad;
                     const int wynik =
                         UsunZdarzenia(s.kontekst, static_cast<std::int32_t>(cel), tryb, Rozmowa(blad));
                     Sprawdz(wynik, blad, "UsunZdarzenia");
                     std::string fakty;
                     // The removed events are found by comparing the list before and after, giving
                     // one Z- word for each id gone.
                     const std::vector<std::int64_t> po = ZdarzeniaUmowy(s, umowa);
                     for (auto id : l) {
                         if (std::find(po.begin(), po.end(), id) == po.end()) {
                             fakty += " Z-:" + std::to_string(id);
                         }
                     }
                     return fakty;
                 }};
}

std::optional<TPlan> UsuniecieUmowyOperacja(TSrodowisko& s) {
    // "WHERE 1" lets the fragment join with its leading AND.
    const auto umowa = Wylosuj(s, "ID_Umowy", "FROM Umowy u WHERE 1" + BezObcychOdbiorow("u.ID_Umowy"));
    if (!umowa) {
        return std::nullopt;
    }
    return TPlan{Slowo("U", *umowa), [&s, umowa = *umowa] {
                     std::string blad;
                     const int wynik = UsunUmowe(s.kontekst, static_cast<std::int32_t>(umowa), Rozmowa(blad));
                     Sprawdz(wynik, blad, "UsunUmowe");
                     return wynik == 0 ? " U-:" + std::to_string(umowa) : std::string();
                 }};
}

} // namespace

// The generator is seeded from the given value. The context is already bound to baza by member
// order before the connection opens.
TSrodowisko::TSrodowisko(const std::string& plik, std::uint64_t ziarno) : los(ziarno) {
    baza.Polaczenie.Otworz(plik);
}

int TSrodowisko::Losuj(int n) {
    // Draws up to n of 0 and 1 both give 0, and Losuj(2) gives 0 or 1.
    return n <= 1 ? 0 : static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(los));
}

const std::vector<TOperacja>& Operacje() {
    // The table is built once. Its weights total 38, so NowaUmowa is drawn 4 times in 38. The
    // driver walks the rows in order, so reordering or reweighting changes which writer a given
    // seed picks.
    static const std::vector<TOperacja> operacje = {
        {"NowaUmowa", 4, [](TSrodowisko& s) { return NowaUmowaOperacja(s, false); }},
        {"NowaUmowaWstecz", 3, [](TSrodowisko& s) { return NowaUmowaOperacja(s, true); }},
        {"Przedluzenie", 3, [](TSrodowisko& s) { return TerminOperacja(s, true); }},
        {"Odroczenie", 2, [](TSrodowisko& s) { return TerminOperacja(s, false); }},
        {"Odbior", 2, OdbiorOperacja},
        {"SplataINowaUmowa", 2, SplataOperacja},
        {"NowySlip", 3, NowySlipOperacja},
        {"ZmianaSlipu", 2, ZmianaSlipuOperacja},
        {"UsuniecieSlipu", 2, UsuniecieSlipuOperacja},
        {"UsuniecieZdarzen", 3, UsuniecieZdarzenOperacja},
        {"UsuniecieUmowy", 1, UsuniecieUmowyOperacja},
        {"SprzedazUmowy", 2, SprzedazUmowyOperacja},
        {"PrzedmiotWSejfie", 2, [](TSrodowisko& s) { return PrzedmiotOperacja(s, TStatusPrzedmiotu::Sejf); }},
        {"PrzedmiotSprzedany", 2,
         [](TSrodowisko& s) { return PrzedmiotOperacja(s, TStatusPrzedmiotu::SprzedazVATMarza); }},
        {"PrzepadekPrzedmiotu", 1, [](TSrodowisko& s) { return PrzedmiotOperacja(s, std::nullopt); }},
        {"SprzedazZRejestru", 2, SprzedazZRejestruOperacja},
        {"ZwrotSprzedazyUmowy", 1, [](TSrodowisko& s) { return ZwrotOperacja(s, true); }},
        {"ZwrotSprzedazyPrzedmiotu", 1, [](TSrodowisko& s) { return ZwrotOperacja(s, false); }},
    };
    return operacje;
}

} // namespace kredana::awarie
