/*
 * Runs the Konfiskata, Strata and PrzewlaszczenieZamkniete events of a contract or of one
 * partial-sale item, and their undos. The kOperacje table describes each event kind, and
 * OpisKonfPrzewlStraty finds its entry. SprawdzWejscieKonfPrzewlStraty reads the current status
 * and decides whether the window opens, and for which kind, or a message shows;
 * TrybKonfPrzewlStraty picks the mode from the kind and the ids. WczytajKonfPrzewlStrate fills the
 * window's data, and ZapiszKonfPrzewlStrate writes the event, its sale period and the item status,
 * then recomputes the contract. The helpers share one query object, clear it between steps, and
 * throw TNiepowodzenie on failure, which WykonajOperacje turns into the returned code.
 */
#include "contracts/KonfPrzewlStrata.h"

#include "contracts/AktualizacjaUmowy.h"
#include "contracts/OkresySprzedazy.h"
#include "contracts/OpisPrzedmiotu.h"
#include "contracts/SprzedazPrzedmiotu.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapisZdarzenia.h"

#include <optional>

namespace kredana {

namespace {

using R = TRodzajZdarzenia;
using S = TStatusPrzedmiotu;

// Holds one entry per event kind, covering whole contract and single item, loss and undo. Each
// undo entry carries the same flag column, loss kind, undo kind and item status as the loss it
// undoes. A loss and its undo therefore read the same column and look up the same kind of event.
const TOpisKonfPrzewlStraty kOperacje[] = {
    {R::Konfiskata, false, false, "Konfiskata v", "  Konfiskata  ", "Konfiskata", R::Konfiskata,
     R::CofniecieKonfiskaty, S::Konfiskata},
    {R::KonfiskataCzesciowa, true, false, "Konfiskata v", "  Konfiskata  ", "Konfiskata",
     R::KonfiskataCzesciowa, R::CofniecieKonfiskatyCzesciowa, S::Konfiskata},
    {R::CofniecieKonfiskaty, false, true, "Cofnięcie konfiskaty v", "  Cofnięcie konfiskaty  ", "Konfiskata",
     R::Konfiskata, R::CofniecieKonfiskaty, S::Konfiskata},
    {R::CofniecieKonfiskatyCzesciowa, true, true, "Cofnięcie konfiskaty v", "  Cofnięcie konfiskaty  ",
     "Konfiskata", R::KonfiskataCzesciowa, R::CofniecieKonfiskatyCzesciowa, S::Konfiskata},
    {R::Strata, false, false, "Strata v", "  Strata  ", "Strata", R::Strata, R::CofniecieStraty, S::Strata},
    {R::StrataCzesciowa, true, false, "Strata v", "  Strata  ", "Strata", R::StrataCzesciowa,
     R::CofniecieStratyCzesciowa, S::Strata},
    {R::CofniecieStraty, false, true, "Cofnięcie straty v", "  Cofnięcie straty  ", "Strata", R::Strata,
     R::CofniecieStraty, S::Strata},
    {R::CofniecieStratyCzesciowa, true, true, "Cofnięcie straty v", "  Cofnięcie straty  ", "Strata",
     R::StrataCzesciowa, R::CofniecieStratyCzesciowa, S::Strata},
    {R::PrzewlaszczenieZamkniete, false, false, "Przewłaszczenie v", "  Przewłaszczenie  ",
     "PrzewlaszczenieZamkniete", R::PrzewlaszczenieZamkniete, R::CofnieciePrzewlaszczeniaZamkniete,
     S::PrzewlaszczenieZamkniete},
    {R::PrzewlaszczenieZamknieteCzesciowa, true, false, "Przewłaszczenie v", "  Przewłaszczenie  ",
     "PrzewlaszczenieZamkniete", R::PrzewlaszczenieZamknieteCzesciowa,
     R::CofnieciePrzewlaszczeniaZamknieteCzesciowa, S::PrzewlaszczenieZamkniete},
    {R::CofnieciePrzewlaszczeniaZamkniete, false, true, "Cofnięcie przewłaszczenia v",
     "  Cofnięcie przewłaszczenia  ", "PrzewlaszczenieZamkniete", R::PrzewlaszczenieZamkniete,
     R::CofnieciePrzewlaszczeniaZamkniete, S::PrzewlaszczenieZamkniete},
    {R::CofnieciePrzewlaszczeniaZamknieteCzesciowa, true, true, "Cofnięcie przewłaszczenia v",
     "  Cofnięcie przewłaszczenia  ", "PrzewlaszczenieZamkniete", R::PrzewlaszczenieZamknieteCzesciowa,
     R::CofnieciePrzewlaszczeniaZamknieteCzesciowa, S::PrzewlaszczenieZamkniete},
};

// The name of the status in the contract's refusals.
const char* NazwaStatusu(const TOpisKonfPrzewlStraty& o) {
    switch (o.Status) {
    case S::Konfiskata:
        return "Konfiskata";
    case S::Strata:
        return "Strata";
    default:
        return "Przewłaszczona.";
    }
}

// An input that opens the window for rodzaj; the kind may differ from the one asked for, as
// WejsciePrzedmiotu shows.
TWejscieKonfPrzewlStraty Okno(TRodzajZdarzenia rodzaj) {
    TWejscieKonfPrzewlStraty w;
    w.Okno = true;
    w.Rodzaj = rodzaj;
    return w;
}

// An input carrying only a message, flagged as a warning when ostrzezenie is set.
TWejscieKonfPrzewlStraty Komunikat(std::string tekst, bool ostrzezenie) {
    TWejscieKonfPrzewlStraty w;
    w.Komunikat = std::move(tekst);
    w.Ostrzezenie = ostrzezenie;
    return w;
}

// A write that must change exactly one row.
void Jeden(int wiersze) {
    // Zero rows, such as an event that is gone, and more than one row both fail.
    if (wiersze != 1) {
        throw TNiepowodzenie{};
    }
}

// A read that must give exactly one row (the query stands on it).
void OtworzJeden(TZapytanie& q, const std::string& komunikat = {}) {
    q.Otworz();
    // The failure carries komunikat, which is empty by default.
    if (q.Eof()) {
        throw TNiepowodzenie{-1, komunikat};
    }
}

// The contract's latest event day, when it has an event.
std::optional<int> OstatniDzienZdarzen(TZapytanie& q, std::int32_t ID_Umowy) {
    // Newest by the Data column. q is cleared before and after, so this can run between other
    // steps.
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("Data").Dodaj("FROM ZdarzeniaUmowy").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("ORDER BY Data DESC").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Otworz();
    std::optional<int> dzien;
    if (!q.Eof()) {
        dzien = static_cast<int>(q.Pole("Data").JakoInt());
    }
    q.Wyczysc();
    return dzien;
}

// The contract's newest event of one kind; a failure when it has none.
std::int32_t OstatnieZdarzenie(TZapytanie& q, std::int32_t ID_Umowy, TRodzajZdarzenia rodzaj) {
    q.Wyczysc();
    // MAX gives NULL when no event matches, and IFNULL turns that into 0, which fails below; the
    // failure therefore means the contract has no event of that kind.
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(ID_Zdarzenia), 0) AS MAX_ID_Zdarzenia").Dodaj("FROM ZdarzeniaUmowy");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)");
    q.Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzenia)").Dodaj(")");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(rodzaj));
    q.Otworz();
    const std::optional<std::int64_t> id = q.Eof() ? std::nullopt : q.Pole("MAX_ID_Zdarzenia").JakoLiczba();
    q.Wyczysc();
    if (!id || *id <= 0) {
        throw TNiepowodzenie{};
    }
    return static_cast<std::int32_t>(*id);
}

std::string EtykietaUmowy(const TZapytanie& q, std::string_view przedrostek) {
    // Reads Numer, Rok and TypUmowy under the given prefix. "Umowy" reads the prefixed columns of
    // an event row, and "" reads the plain columns of the contract row; only the two types shown
    // get a suffix.
    const std::string p(przedrostek);
    std::string tekst =
        std::to_string(q.Pole(p + "Numer").JakoInt()) + " / " + std::to_string(q.Pole(p + "Rok").JakoInt());
    switch (TypUmowyZBazy(q.Pole(p + "TypUmowy").JakoInt())) {
    case TTypUmowy::KupnoOdkup:
        tekst += " - KUPNO-ODKUP";
        break;
    case TTypUmowy::Przechowanie:
        tekst += " - PRZECHOWANIE";
        break;
    default:
        break;
    }
    return tekst;
}

void WczytajOpis(TDaneKonfPrzewlStraty& d, const std::string& opis) {
    // A blank description leaves the four lines as they are; any other is split into the four
    // lines.
    if (!Przytnij(opis).empty()) {
        PodzielOpisPrzedmiotu(opis, d.Opis[0], d.Opis[1], d.Opis[2], d.Opis[3]);
    }
}

// What the new event carries besides the columns of every event.
struct TNowaUtrata {
    TKwota Wartosc = 0;
    std::int64_t RodzajPrzedmiotu = 0;
    std::int64_t Masa = -1;
};

std::int32_t DodajZdarzenieUtraty(TZapytanie& q, const TZapisKonfPrzewlStraty& z, const TNowaUtrata& u,
                                  double dataCzas) {
    // The cashier's name is looked up before the event is built. A non-positive cashier id is
    // stored as 0, and the item id is set only when positive.
    const std::string kasjer = NazwaKasjeraZdarzenia(q, z.ID_Kasjera);
    TNoweZdarzenie n;
    n.ID_Umowy = z.ID_Umowy;
    n.DataCzas = dataCzas;
    n.Data = z.Data;
    n.RodzajZdarzenia = z.Rodzaj;
    n.Wartosc = u.Wartosc;
    if (z.ID_SprzedazCzesciowa > 0) {
        n.ID_SprzedazCzesciowa = z.ID_SprzedazCzesciowa;
    }
    n.RodzajPrzedmiotu = u.RodzajPrzedmiotu;
    n.Masa = u.Masa;
    n.ID_Kasjera = z.ID_Kasjera > 0 ? z.ID_Kasjera : 0;
    n.Kasjer = kasjer;
    n.Opis = OpisZLinii(z.Opis);
    n.Powod = std::string(Przytnij(z.Powod));
    ZapiszZdarzenie(q, n);
    // The new event is the contract's newest of its kind.
    return OstatnieZdarzenie(q, z.ID_Umowy, z.Rodzaj);
}

void ZapiszUtrateUmowy(TZapytanie& q, const TZapisKonfPrzewlStraty& z, double dataCzas, std::int32_t& ID) {
    const TOpisKonfPrzewlStraty& o = *OpisKonfPrzewlStraty(z.Rodzaj);
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("Kwota,").Dodaj("RodzajPrzedmiotu,").Dodaj("Masa,");
    // The flag column named by the entry is read under a fixed alias, so one field name serves
    // every kind.
    q.Dodaj(std::string(o.Flaga) + " AS KonfPrzewlStrata").Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Umowy", z.ID_Umowy);
    OtworzJeden(q);
    const bool flaga = q.Pole("KonfPrzewlStrata").JakoInt() == 1;
    TNowaUtrata u{q.Pole("Kwota").JakoInt(), q.Pole("RodzajPrzedmiotu").JakoInt(), q.Pole("Masa").JakoInt()};
    q.Wyczysc();
    // The contract changed since the entry let the operation through.
    if (flaga != (z.Tryb == TTrybKonfPrzewlStraty::CofniecieUmowy)) {
        throw TNiepowodzenie{};
    }
    // Loss: the event carries the contract's amount, kind and mass, and a new sale period is
    // opened for the whole contract (item 0) from the event's day.
    if (!flaga) {
        ID = DodajZdarzenieUtraty(q, z, u, dataCzas);
        DodajOkresSprzedazy(q, z.ID_Umowy, ID, 0, TTypSprzedazy::KonfPrzewlStrata, z.Data);
        return;
    }
    // Undo: the newest loss event of the matching kind supplies the value, kind and mass for the
    // undo event. That loss event's sale period is then closed on the undo day, and a failed close
    // fails the whole write.
    const std::int32_t cofniete = OstatnieZdarzenie(q, z.ID_Umowy, o.Utrata);
    q.Dodaj("SELECT").Dodaj("Wartosc,").Dodaj("RodzajPrzedmiotu,").Dodaj("Masa").Dodaj("FROM Zdarzenia");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_Zdarzenia", cofniete);
    OtworzJeden(q);
    u = {q.Pole("Wartosc").JakoInt(), q.Pole("RodzajPrzedmiotu").JakoInt(), q.Pole("Masa").JakoInt()};
    q.Wyczysc();
    ID = DodajZdarzenieUtraty(q, z, u, dataCzas);
    if (!ZamknijOkresZdarzenia(q, cofniete, TTypSprzedazy::KonfPrzewlStrata, z.Data)) {
        throw TNiepowodzenie{};
    }
}

void ZapiszUtratePrzedmiotu(TZapytanie& q, const TZapisKonfPrzewlStraty& z, double dataCzas,
                            std::int32_t& ID) {
    const TOpisKonfPrzewlStraty& o = *OpisKonfPrzewlStraty(z.Rodzaj);
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("RodzajPrzedmiotu,").Dodaj("Masa,").Dodaj("KwotaNabycia,").Dodaj("Status,");
    q.Dodaj("ID_Zdarzenia").Dodaj("FROM SprzedazCzesciowa").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)").Dodaj(")").Dodaj("LIMIT 1");
    q.Ustaw("par_ID_SprzedazCzesciowa", z.ID_SprzedazCzesciowa);
    OtworzJeden(q);
    // The item's acquisition amount, kind and mass go into the new event, for a loss and an undo
    // alike.
    const TNowaUtrata u{q.Pole("KwotaNabycia").JakoInt(), q.Pole("RodzajPrzedmiotu").JakoInt(),
                        q.Pole("Masa").JakoInt()};
    const TStatusPrzedmiotu status = StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt());
    const auto cofniete = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
    q.Wyczysc();
    // An undo needs the item in the entry's status and linked to a loss event; a loss needs a
    // stored status code from 1 to 7. For example, CofniecieStratyCzesciowa on an item in
    // Konfiskata fails.
    const bool zgodny =
        o.Cofniecie ? status == o.Status && cofniete > 0 : KodDoBazy(status) >= 1 && KodDoBazy(status) <= 7;
    if (!zgodny) {
        throw TNiepowodzenie{};
    }
    ID = DodajZdarzenieUtraty(q, z, u, dataCzas);
    if (!o.Cofniecie) {
        DodajOkresSprzedazy(q, z.ID_Umowy, ID, z.ID_SprzedazCzesciowa, TTypSprzedazy::KonfPrzewlStrata,
                            z.Data);
    } else {
        // Undo: the old loss event gets the new event's id in ID_Zdarzenia2, changing exactly one
        // row, and then its sale period is closed.
        TZmianaZdarzenia zmiana;
        zmiana.ID_Zdarzenia2 = ID;
        Jeden(ZmienZdarzenie(q, cofniete, zmiana));
        if (!ZamknijOkresZdarzenia(q, cofniete, TTypSprzedazy::KonfPrzewlStrata, z.Data)) {
            throw TNiepowodzenie{};
        }
    }
    // Loss: the item is linked to the new event with the entry's status, time and day. Undo: the
    // link becomes 0, the status Sejf, and time and day -1.
    UstawSprzedazPrzedmiotu(q, z.ID_SprzedazCzesciowa, o.Cofniecie ? 0 : ID, o.Cofniecie ? S::Sejf : o.Status,
                            o.Cofniecie ? -1.0 : dataCzas, o.Cofniecie ? -1 : z.Data);
}

} // namespace

const TOpisKonfPrzewlStraty* OpisKonfPrzewlStraty(TRodzajZdarzenia rodzaj) {
    // Linear search; nullptr for any kind outside the table.
    for (const TOpisKonfPrzewlStraty& o : kOperacje) {
        if (o.Rodzaj == rodzaj) {
            return &o;
        }
    }
    return nullptr;
}

TTrybKonfPrzewlStraty TrybKonfPrzewlStraty(TRodzajZdarzenia rodzaj, std::int32_t ID_SprzedazCzesciowa,
                                           std::int32_t ID_Zdarzenia) {
    const TOpisKonfPrzewlStraty* o = OpisKonfPrzewlStraty(rodzaj);
    // An existing event id means Edycja, as does a kind outside the table; otherwise a positive
    // item id picks the item modes. For example, CofniecieStraty with both ids 0 gives
    // CofniecieUmowy.
    if (ID_Zdarzenia > 0 || o == nullptr) {
        return TTrybKonfPrzewlStraty::Edycja;
    }
    if (ID_SprzedazCzesciowa > 0) {
        return o->Cofniecie ? TTrybKonfPrzewlStraty::CofnieciePrzedmiotu
                            : TTrybKonfPrzewlStraty::UtrataPrzedmiotu;
    }
    return o->Cofniecie ? TTrybKonfPrzewlStraty::CofniecieUmowy : TTrybKonfPrzewlStraty::UtrataUmowy;
}

TWejscieKonfPrzewlStraty WejscieUmowy(TRodzajZdarzenia rodzaj, TStatusUmowy status, bool sprzedazCzesciowa,
                                      bool flaga) {
    const TOpisKonfPrzewlStraty* o = OpisKonfPrzewlStraty(rodzaj);
    if (o == nullptr) {
        return {};
    }
    // A contract in partial-sale mode refuses every kind with a plain message, before its status
    // is looked at.
    if (sprzedazCzesciowa) {
        return Komunikat("Nie można wykonać operacji, ponieważ umowa jest w trybie sprzedaży częściowej.",
                         false);
    }
    // On an open contract with a loss kind, a flag already set gives a warning that the status is
    // there; otherwise the window opens. On a closed contract with an undo kind, a set flag opens
    // the window; otherwise it warns. Every other pairing, such as an undo on an open contract,
    // returns the default input.
    if (status == TStatusUmowy::Otwarta && !o->Cofniecie) {
        return flaga ? Komunikat(std::string("Umowa ma już status: ") + NazwaStatusu(*o), true)
                     : Okno(rodzaj);
    }
    if (status == TStatusUmowy::Zamknieta && o->Cofniecie) {
        return flaga ? Okno(rodzaj)
                     : Komunikat(std::string("Umowa nie ma statusu: ") + NazwaStatusu(*o), true);
    }
    return {};
}

TWejscieKonfPrzewlStraty WejsciePrzedmiotu(TRodzajZdarzenia rodzaj, TStatusPrzedmiotu status) {
    // An item already in one of the three statuses opens the undo for that status, whatever kind
    // was asked for: StrataCzesciowa on an item in Konfiskata opens CofniecieKonfiskatyCzesciowa.
    // A sold item gives a warning, and an unknown status gives the default input.
    switch (status) {
    case S::Konfiskata:
        return Okno(R::CofniecieKonfiskatyCzesciowa);
    case S::PrzewlaszczenieZamkniete:
        return Okno(R::CofnieciePrzewlaszczeniaZamknieteCzesciowa);
    case S::Strata:
        return Okno(R::CofniecieStratyCzesciowa);
    case S::SprzedazVATMarza:
        return Komunikat("Nie można wykonać operacji, ponieważ przedmiot został sprzedany.", true);
    case S::Nieznany:
        return {};
    default:
        return Okno(rodzaj);
    }
}

int SprawdzWejscieKonfPrzewlStraty(TBaza& baza, TRodzajZdarzenia rodzaj, std::int32_t ID_Umowy,
                                   std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                                   TWejscieKonfPrzewlStraty& wejscie, std::string& komunikat) {
    wejscie = {};
    // Editing an existing event reads nothing. komunikat is cleared and, when the database is
    // there, the window opens for rodzaj.
    if (ID_Zdarzenia > 0) {
        komunikat.clear();
        if (!baza.CzyBazaDostepna()) {
            return -2;
        }
        wejscie = Okno(rodzaj);
        return 0;
    }
    const bool przedmiot = ID_SprzedazCzesciowa > 0;
    const char* tag = przedmiot ? "TKredanaMainForm.WykonajKonfPrzewlStrate 2"
                                : "TKredanaMainForm.WykonajKonfPrzewlStrate 1";
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        if (przedmiot) {
            q.Dodaj("SELECT").Dodaj("Status").Dodaj("FROM SprzedazCzesciowa").Dodaj("WHERE").Dodaj("(");
            q.Dodaj("(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
            // A missing item row fails with kKomunikatBladWczytania, as a missing contract row
            // does below.
            OtworzJeden(q, kKomunikatBladWczytania);
            wejscie = WejsciePrzedmiotu(rodzaj, StatusPrzedmiotuZBazy(q.Pole("Status").JakoInt()));
            return;
        }
        const TOpisKonfPrzewlStraty* o = OpisKonfPrzewlStraty(rodzaj);
        q.Dodaj("SELECT").Dodaj("Status,").Dodaj("SprzedazCzesciowa,");
        // An unknown kind reads the Konfiskata column; WejscieUmowy returns the default input for
        // it anyway.
        q.Dodaj(o != nullptr ? o->Flaga : "Konfiskata").Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(");
        q.Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Umowy", ID_Umowy);
        OtworzJeden(q, kKomunikatBladWczytania);
        wejscie = WejscieUmowy(rodzaj, StatusUmowyZBazy(q.Pole("Status").JakoInt()),
                               q.Pole("SprzedazCzesciowa").JakoInt() == 1,
                               q.Pole(o != nullptr ? o->Flaga : "Konfiskata").JakoInt() == 1);
    });
}

int WczytajKonfPrzewlStrate(TBaza& baza, TTrybKonfPrzewlStraty tryb, TRodzajZdarzenia rodzaj,
                            std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                            std::int32_t ID_Zdarzenia, bool mozeCofacDate, int dzis, TDaneKonfPrzewlStraty& d,
                            std::string& komunikat) {
    using T = TTrybKonfPrzewlStraty;
    // The log tag follows the mode: 1 for the contract modes, 2 for an item loss, and 3 for
    // editing and for an item undo.
    const char* tag = tryb == T::UtrataUmowy || tryb == T::CofniecieUmowy ? "TKonfPrzewlStrataForm.Wczytaj 1"
                      : tryb == T::UtrataPrzedmiotu                       ? "TKonfPrzewlStrataForm.Wczytaj 2"
                                                                          : "TKonfPrzewlStrataForm.Wczytaj 3";
    d = {};
    // Today is the default day, replaced only when an existing event is edited.
    d.Data = dzis;
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        // With mozeCofacDate and any event on the contract, DataMinimalna becomes the newest event
        // day, replacing any day set before. It clears q, so each mode calls it only after the
        // row's fields have been read.
        const auto najnowszy = [&](std::int32_t umowa) {
            if (const std::optional<int> dzien = OstatniDzienZdarzen(q, umowa); mozeCofacDate && dzien) {
                d.DataMinimalna = *dzien;
            }
        };
        switch (tryb) {
        case T::Edycja:
            q.Dodaj("SELECT")
                .Dodaj("ID_Umowy,")
                .Dodaj("UmowyTypUmowy,")
                .Dodaj("UmowyNumer,")
                .Dodaj("UmowyRok,");
            q.Dodaj("Data,").Dodaj("Wartosc,").Dodaj("Opis,").Dodaj("Powod").Dodaj("FROM ZdarzeniaUmowy");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
            OtworzJeden(q);
            d.Umowa = EtykietaUmowy(q, "Umowy");
            d.Data = static_cast<int>(q.Pole("Data").JakoInt());
            d.Kwota = q.Pole("Wartosc").JakoInt();
            WczytajOpis(d, q.Pole("Opis").JakoTekst());
            // The reason is taken only when it is not blank, and it is kept untrimmed.
            if (std::string powod = q.Pole("Powod").JakoTekst(); !Przytnij(powod).empty()) {
                d.Powod = std::move(powod);
            }
            return;
        case T::UtrataUmowy:
        case T::CofniecieUmowy: {
            const bool utrata = tryb == T::UtrataUmowy;
            q.Dodaj("SELECT").Dodaj("TypUmowy,").Dodaj("Numer,").Dodaj("Rok");
            if (utrata) {
                q.Dodaj(",").Dodaj("Kwota,").Dodaj("DataUdzielenia,").Dodaj("Opis");
            }
            q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Umowy", ID_Umowy);
            OtworzJeden(q);
            d.Umowa = EtykietaUmowy(q, "");
            if (utrata) {
                d.Kwota = q.Pole("Kwota").JakoInt();
                // DataMinimalna starts at the grant day; najnowszy may replace it with the newest
                // event day.
                d.DataMinimalna = static_cast<int>(q.Pole("DataUdzielenia").JakoInt());
                WczytajOpis(d, q.Pole("Opis").JakoTekst());
                q.Wyczysc();
                najnowszy(ID_Umowy);
                return;
            }
            q.Wyczysc();
            // The undo loads the newest loss event of the matching kind. Its day becomes
            // DataMinimalna, and its value and description fill the window.
            const std::int32_t cofniete =
                OstatnieZdarzenie(q, ID_Umowy, OpisKonfPrzewlStraty(rodzaj)->Utrata);
            q.Dodaj("SELECT").Dodaj("Data,").Dodaj("Wartosc,").Dodaj("Opis").Dodaj("FROM ZdarzeniaUmowy");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Zdarzenia", cofniete);
            OtworzJeden(q);
            d.DataMinimalna = static_cast<int>(q.Pole("Data").JakoInt());
            d.Kwota = q.Pole("Wartosc").JakoInt();
            WczytajOpis(d, q.Pole("Opis").JakoTekst());
            return;
        }
        case T::UtrataPrzedmiotu: {
            // The item is joined to its contract for the label and grant day; the item's name
            // becomes the first description line only when not blank.
            q.Dodaj("SELECT").Dodaj("SprzedazCzesciowa.Przedmiot AS Przedmiot,");
            q.Dodaj("SprzedazCzesciowa.KwotaNabycia AS KwotaNabycia,").Dodaj("Umowy.Numer AS Numer,");
            q.Dodaj("Umowy.Rok AS Rok,").Dodaj("Umowy.TypUmowy AS TypUmowy,");
            q.Dodaj("Umowy.DataUdzielenia AS DataUdzielenia")
                .Dodaj("FROM SprzedazCzesciowa")
                .Dodaj("LEFT JOIN Umowy");
            q.Dodaj("ON")
                .Dodaj("(")
                .Dodaj("(Umowy.ID_Umowy=SprzedazCzesciowa.ID_Umowy)")
                .Dodaj(")")
                .Dodaj("WHERE");
            q.Dodaj("(")
                .Dodaj("(SprzedazCzesciowa.ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)")
                .Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
            OtworzJeden(q);
            d.Umowa = EtykietaUmowy(q, "");
            if (std::string przedmiot = q.Pole("Przedmiot").JakoTekst(); !Przytnij(przedmiot).empty()) {
                d.Opis[0] = std::move(przedmiot);
            }
            d.Kwota = q.Pole("KwotaNabycia").JakoInt();
            d.DataMinimalna = static_cast<int>(q.Pole("DataUdzielenia").JakoInt());
            q.Wyczysc();
            najnowszy(ID_Umowy);
            return;
        }
        case T::CofnieciePrzedmiotu:
            q.Dodaj("SELECT")
                .Dodaj("UmowyTypUmowy,")
                .Dodaj("UmowyNumer,")
                .Dodaj("UmowyRok,")
                .Dodaj("Wartosc,");
            q.Dodaj("Opis").Dodaj("FROM ZdarzeniaUmowy").Dodaj("WHERE").Dodaj("(");
            // The event is found through the item's link to its loss event, which is set when that
            // loss is written.
            q.Dodaj("(ID_Zdarzenia=(SELECT ID_Zdarzenia FROM SprzedazCzesciowa WHERE "
                    "(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa) LIMIT 1))");
            q.Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
            OtworzJeden(q);
            d.Umowa = EtykietaUmowy(q, "Umowy");
            d.Kwota = q.Pole("Wartosc").JakoInt();
            WczytajOpis(d, q.Pole("Opis").JakoTekst());
            q.Wyczysc();
            najnowszy(ID_Umowy);
            return;
        }
    });
}

int ZapiszKonfPrzewlStrate(TBaza& baza, const TZapisKonfPrzewlStraty& z, int dzis, double chwila,
                           const TLosuj& losuj, std::int32_t& ID_Zdarzenia, std::string& komunikat) {
    using T = TTrybKonfPrzewlStraty;
    const bool edycja = z.Tryb == T::Edycja;
    const bool przedmiot = z.Tryb == T::UtrataPrzedmiotu || z.Tryb == T::CofnieciePrzedmiotu;
    // The tag is 3 for editing, 2 for an item mode and 1 for a contract mode.
    const char* tag = edycja      ? "TKonfPrzewlStrataForm.Zapis 3"
                      : przedmiot ? "TKonfPrzewlStrataForm.Zapis 2"
                                  : "TKonfPrzewlStrataForm.Zapis 1";
    ID_Zdarzenia = 0;
    std::int32_t ID = 0;
    const int wynik = WykonajOperacje(baza, tag, TRodzajOperacji::Zapis, komunikat, [&](TZapytanie& q) {
        // Editing changes only the event's description and reason, and needs exactly one row
        // changed.
        if (edycja) {
            TZmianaZdarzenia zmiana;
            zmiana.Opis = OpisZLinii(z.Opis);
            zmiana.Powod = std::string(Przytnij(z.Powod));
            Jeden(ZmienZdarzenie(q, z.ID_Zdarzenia, zmiana));
            ID = z.ID_Zdarzenia;
            return;
        }
        // A kind outside the table fails here, since both writers below dereference its entry.
        if (OpisKonfPrzewlStraty(z.Rodzaj) == nullptr) {
            throw TNiepowodzenie{};
        }
        const double dataCzas = CzasNowegoZdarzenia(q, z.Data, dzis, chwila, losuj);
        if (przedmiot) {
            ZapiszUtratePrzedmiotu(q, z, dataCzas, ID);
        } else {
            ZapiszUtrateUmowy(q, z, dataCzas, ID);
        }
        TWynikAktualizacjiUmowy stan;
        // The contract is recomputed with a default TAktualizacjaUmowy, so no comment or receipt
        // item is written. A missing contract fails the write with the read-failure message.
        if (!AktualizujUmowe(q, z.ID_Umowy, TAktualizacjaUmowy{}, stan)) {
            throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
        }
        if (przedmiot) {
            // Only the item modes apply the partial-sale closing rule, using the state just
            // recomputed.
            RegulaZamknieciaCzesciowego(q, z.ID_Umowy, stan, z.Data);
        }
        // The optional count refresh runs inside the same operation, and its failure fails the
        // write too.
        if (z.OdswiezIloscUmow && !z.OdswiezIloscUmow()) {
            throw TNiepowodzenie{-1, {}, true};
        }
    });
    // The event id is reported only when the whole operation returned 0; otherwise it stays 0.
    if (wynik == 0) {
        ID_Zdarzenia = ID;
    }
    return wynik;
}

} // namespace kredana
