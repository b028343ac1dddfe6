/*
 * Builds the stock statement (remanent) of one day. It lists contracts granted by that day and not
 * closed on or before it; the Ksiegowosc kind also needs a cost day no later than that day.
 * Contracts under an open period in SprzedazKonfiskata with ID_SprzedazCzesciowa 0 are left out.
 * Each contract row starts with its amount and mass as what remains. Each of its split items then
 * moves its share from the unsplit rest, and items that are not out of stock are listed and
 * counted in the row. DodajReszty adds a "Pozostałe" entry for each positive rest, and Podsumuj
 * totals the rows by item kind.
 */
#include "reports/RaportRemanent.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KolumnyUmowyZTerminem.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "core/WartosciUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "reports/DaneRaportu.h"
#include "reports/StanUmowyWiersza.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace kredana {

namespace {

constexpr const char* kKlasa = "TRaportRemanentForm";

// The parameters of "no closing day", "no cost day" and "no end of period".
constexpr std::int64_t kBrak = -1;

// A negative mass means none and prints as "-".
std::string TekstMasy(TKwota masa) {
    return masa < 0 ? std::string("-") : FormatujKwote(masa);
}

void OdswiezTeksty(TRaportRemanent& w) {
    w.KwotaPozostalaTekst = FormatujKwote(w.KwotaPozostala);
    w.MasaPozostalaTekst = TekstMasy(w.MasaPozostala);
}

bool CzyMetal(TRodzajPrzedmiotu r) {
    return r == TRodzajPrzedmiotu::Zloto || r == TRodzajPrzedmiotu::Srebro ||
           r == TRodzajPrzedmiotu::InnyMetal;
}

// The description printed for a held item: metals by name, kind and
// fineness; other goods by kind first; an unknown kind by its name alone.
std::string OpisPozycji(const TPozycjaRemanentu& p) {
    if (CzyMetal(p.RodzajPrzedmiotu)) {
        return p.Przedmiot + " " + p.RodzajPrzedmiotuTekst +
               (p.Proba >= 0 ? " " + p.ProbaTekst : std::string());
    }
    if (p.RodzajPrzedmiotu == TRodzajPrzedmiotu::Nieznany) {
        return p.Przedmiot;
    }
    return p.RodzajPrzedmiotuTekst + " " + p.Przedmiot;
}

// The contract's columns the list, its print-out and its totals need, after
// the current term.
constexpr const char* kKolumnyUmowy[] = {
    "Umowy.ID_Umowy AS ID_Umowy,",
    "Umowy.TypUmowy AS TypUmowy,",
    "Umowy.RodzajPrzedmiotu AS RodzajPrzedmiotu,",
    "Umowy.Numer AS Numer,",
    "Umowy.Rok AS Rok,",
    "Umowy.Nazwisko AS Nazwisko,",
    "Umowy.Imie AS Imie,",
    "Umowy.DataUdzielenia AS DataUdzielenia,",
    "Umowy.DataZwrotu AS DataZwrotu,",
    "Umowy.DataZamkniecia AS DataZamkniecia,",
    "Umowy.Kwota AS Kwota,",
    "Umowy.DodatkoweDniDoPrzeterminowania AS DodatkoweDniDoPrzeterminowania,",
    "Umowy.Opis AS Opis,",
    "Umowy.Status AS Status,",
    "Umowy.Masa AS Masa,",
    "Umowy.Odbior AS Odbior,",
    "Umowy.SprzedazVATMarza AS SprzedazVATMarza,",
    "Umowy.SprzedazCzesciowa AS SprzedazCzesciowa,",
    "Umowy.Wystawa AS Wystawa,",
    "Umowy.WystawaCzesciowa AS WystawaCzesciowa,",
    "Umowy.Aukcja AS Aukcja,",
    "Umowy.AukcjaCzesciowa AS AukcjaCzesciowa,",
    "Umowy.Konfiskata AS Konfiskata,",
    "Umowy.KonfiskataCzesciowa AS KonfiskataCzesciowa,",
    "Umowy.Strata AS Strata,",
    "Umowy.StrataCzesciowa AS StrataCzesciowa,",
    "Umowy.PrzewlaszczenieZamkniete AS PrzewlaszczenieZamkniete,",
    "Umowy.PrzewlaszczenieZamknieteCzesciowa AS PrzewlaszczenieZamknieteCzesciowa",
};

// The columns of the contract statement by number, looked up once per load.
struct TKolumnyRemanentu {
    // DataOdroczenia is not in kKolumnyUmowy, so it resolves to the term column added by
    // DodajKolumneTerminuUmowy. Stan looks up its own columns from the same open query.
    explicit TKolumnyRemanentu(const TZapytanie& q)
        : ID_Umowy(q.NumerPola("ID_Umowy")), TypUmowy(q.NumerPola("TypUmowy")),
          RodzajPrzedmiotu(q.NumerPola("RodzajPrzedmiotu")), Numer(q.NumerPola("Numer")),
          Rok(q.NumerPola("Rok")), Nazwisko(q.NumerPola("Nazwisko")), Imie(q.NumerPola("Imie")),
          DataUdzielenia(q.NumerPola("DataUdzielenia")), DataZwrotu(q.NumerPola("DataZwrotu")),
          DataOdroczenia(q.NumerPola("DataOdroczenia")), DataZamkniecia(q.NumerPola("DataZamkniecia")),
          Kwota(q.NumerPola("Kwota")), Opis(q.NumerPola("Opis")), Masa(q.NumerPola("Masa")), Stan(q) {}
    int ID_Umowy, TypUmowy, RodzajPrzedmiotu, Numer, Rok, Nazwisko, Imie, DataUdzielenia, DataZwrotu,
        DataOdroczenia, DataZamkniecia, Kwota, Opis, Masa;
    TStanUmowyWiersza Stan;
};

// The row's contract from the current row, its texts made as the contract
// record makes them without the time of day (UzupelnijTekstyUmowy).
void CzytajUmoweRemanentu(const TZapytanie& q, const TKolumnyRemanentu& k, int dzis,
                          const TDyrektywyPunktu& dyrektywy, TUmowaRemanentu& u) {
    const auto liczba = [&q](int kolumna) { return q.LiczbaPola(kolumna); };
    const auto int32 = [&](int kolumna) { return static_cast<std::int32_t>(liczba(kolumna)); };
    u.ID_Umowy = int32(k.ID_Umowy);
    u.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(liczba(k.RodzajPrzedmiotu));
    u.Numer = int32(k.Numer);
    u.Rok = int32(k.Rok);
    u.NumerRokTekst = NumerRokUmowyTekst(u.Numer, u.Rok, dyrektywy);
    u.Nazwisko = std::string(Przytnij(q.TekstPola(k.Nazwisko)));
    u.Imie = std::string(Przytnij(q.TekstPola(k.Imie)));
    // With no surname the first name stands alone, so no leading space appears.
    u.NazwiskoImie = u.Nazwisko.empty() ? u.Imie : u.Nazwisko + " " + u.Imie;
    u.DataCzasUdzieleniaTekst = DataNaTekst(int32(k.DataUdzielenia));
    // The deferral term wins when it is set (>= 0). Otherwise the return date is the term. The end
    // date then shows the closing day when there is one, else that term.
    const int odroczenie = int32(k.DataOdroczenia);
    const int termin = odroczenie >= 0 ? odroczenie : int32(k.DataZwrotu);
    const int zamkniecie = int32(k.DataZamkniecia);
    u.DataZakonczeniaTekst = DataNaTekst(zamkniecie >= 0 ? zamkniecie : termin);
    u.Kwota = liczba(k.Kwota);
    u.KwotaLiczbaTekst = FormatujKwote(u.Kwota);
    u.Masa = liczba(k.Masa);
    PodzielOpisPrzedmiotu(q.TekstPola(k.Opis), u.OpisLinia1, u.OpisLinia2, u.OpisLinia3, u.OpisLinia4);
    // Status text and colour are judged from the term against today.
    k.Stan.Czytaj(q, TypUmowyZBazy(liczba(k.TypUmowy)), termin, dzis, u.StatusTekstSiatka, u.Kolor);
}

} // namespace

// The cost-day condition applies only when the kind is not Magazyn. All parameters are bound after
// the text is complete.
void DodajZapytanieRemanentu(TZapytanie& q, int dzien, TRodzajRemanentu rodzaj) {
    // "Data zwrotu" shows the term the contract's events give, as the
    // contract list does.
    q.Dodaj("SELECT");
    DodajKolumneTerminuUmowy(q);
    for (const char* kolumna : kKolumnyUmowy) {
        q.Dodaj(kolumna);
    }
    q.Dodaj("FROM Umowy").Dodaj("WHERE").Dodaj("(").Dodaj("(Umowy.DataUdzielenia<=:par_DataUdzielenia)");
    if (rodzaj == TRodzajRemanentu::Magazyn) {
        q.Dodaj("AND ((Umowy.DataZamkniecia=:par_DataZamkniecia_1) OR "
                "(Umowy.DataZamkniecia>:par_DataZamkniecia))");
    } else {
        q.Dodaj(
            "AND ((Umowy.DataKoszty>:par_DataKoszty_1) AND (Umowy.DataKoszty<=:par_DataKoszty) AND "
            "((Umowy.DataZamkniecia=:par_DataZamkniecia_1) OR (Umowy.DataZamkniecia>:par_DataZamkniecia)))");
        q.Ustaw(":par_DataKoszty_1", kBrak);
        q.Ustaw(":par_DataKoszty", dzien);
    }
    // The subquery excludes a contract that has a whole-contract period (item id 0) starting by
    // the day and either open (-1) or ending after it.
    q.Dodaj("AND (Umowy.ID_Umowy NOT IN (SELECT ID_Umowy FROM SprzedazKonfiskata WHERE "
            "((ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa0) AND (DataOD<=:par_DataOD) AND "
            "((DataDO=:par_DataDO_1) OR (DataDO>:par_DataDO)))))")
        .Dodaj(")")
        .Dodaj("ORDER BY Umowy.Rok ASC, Umowy.Numer ASC");
    q.Ustaw(":par_DataUdzielenia", dzien);
    q.Ustaw(":par_DataZamkniecia_1", kBrak);
    q.Ustaw(":par_DataZamkniecia", dzien);
    q.Ustaw(":par_ID_SprzedazCzesciowa0", 0);
    q.Ustaw(":par_DataOD", dzien);
    q.Ustaw(":par_DataDO_1", kBrak);
    q.Ustaw(":par_DataDO", dzien);
}

namespace {

// The items out of stock on the day: an item period covering it.
std::unordered_set<std::int64_t> PrzedmiotyPozaMagazynem(TZapytanie& q, int dzien) {
    q.Wyczysc();
    q.Dodaj("SELECT")
        .Dodaj("ID_SprzedazCzesciowa")
        .Dodaj("FROM SprzedazKonfiskata")
        .Dodaj("WHERE")
        .Dodaj("(")
        .Dodaj("(ID_SprzedazCzesciowa>:par_ID_SprzedazCzesciowa0)")
        .Dodaj("AND (DataOD<=:par_DataOD)")
        .Dodaj("AND ((DataDO=:par_DataDO_1) OR (DataDO>:par_DataDO))")
        .Dodaj(")");
    q.Ustaw(":par_ID_SprzedazCzesciowa0", 0);
    q.Ustaw(":par_DataOD", dzien);
    q.Ustaw(":par_DataDO_1", kBrak);
    q.Ustaw(":par_DataDO", dzien);
    std::unordered_set<std::int64_t> wynik;
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        wynik.insert(q.Pole("ID_SprzedazCzesciowa").JakoInt());
    }
    q.Wyczysc();
    return wynik;
}

TPozycjaRemanentu PozycjaZZapytania(const TZapytanie& q, std::int32_t ID_Umowy) {
    TPozycjaRemanentu p;
    p.ID_Umowy = ID_Umowy;
    p.Przedmiot = q.Pole("Przedmiot").JakoTekst();
    // A name made only of blanks is stored empty.
    if (Przytnij(p.Przedmiot).empty()) {
        p.Przedmiot.clear();
    }
    p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
    p.Masa = q.Pole("Masa").JakoInt();
    p.Proba = static_cast<std::int32_t>(q.Pole("Proba").JakoInt());
    p.KwotaNabycia = q.Pole("KwotaNabycia").JakoInt();
    p.RodzajPrzedmiotuTekst = RodzajPrzedmiotuNazwa(p.RodzajPrzedmiotu);
    p.MasaTekst = TekstMasy(p.Masa);
    // For example, Proba 585 gives "pr.585", while a negative fineness gives "-".
    p.ProbaTekst = p.Proba >= 0 ? "pr." + std::to_string(p.Proba) : std::string("-");
    p.KwotaNabyciaTekst = FormatujKwote(p.KwotaNabycia);
    p.PrzedmiotSiatka = OpisPozycji(p);
    return p;
}

// A held item counts in its row: its amount, and its mass when it is of
// the contract's own kind.
void DodajTrzymany(TRaportRemanent& w, const TPozycjaRemanentu& p) {
    w.KwotaPozostala += p.KwotaNabycia;
    if (p.RodzajPrzedmiotu == w.RodzajPrzedmiotu && p.Masa >= 0) {
        if (w.MasaPozostala < 0) {
            w.MasaPozostala = 0;
        }
        if (p.Masa > 0) {
            w.MasaPozostala += p.Masa;
        }
    }
}

// Every item of a row's contract takes its share off the rest; the held
// ones are listed.
void CzytajPrzedmioty(TZapytanie& q, int dzien, TRemanent& r) {
    // Maps each row's contract to its row index. With duplicate contracts, emplace keeps the first
    // row.
    const std::unordered_set<std::int64_t> poza = PrzedmiotyPozaMagazynem(q, dzien);
    std::unordered_map<std::int32_t, std::size_t> wierszUmowy;
    for (std::size_t i = 0; i < r.Wiersze.size(); ++i) {
        wierszUmowy.emplace(r.Wiersze[i].ID_Umowy, i);
    }
    // The whole table is read and ordered by contract, so r.Pozycje gets each contract's held
    // items in one run; DodajReszty depends on this.
    q.Dodaj("SELECT")
        .Dodaj("ID_SprzedazCzesciowa,")
        .Dodaj("ID_Umowy,")
        .Dodaj("RodzajPrzedmiotu,")
        .Dodaj("Przedmiot,")
        .Dodaj("Masa,")
        .Dodaj("Proba,")
        .Dodaj("KwotaNabycia")
        .Dodaj("FROM SprzedazCzesciowa")
        .Dodaj("ORDER BY ID_Umowy, ID_SprzedazCzesciowa");
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const auto ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
        const auto it = wierszUmowy.find(ID_Umowy);
        // Items of contracts outside the listed rows are ignored.
        if (it == wierszUmowy.end()) {
            continue;
        }
        TRaportRemanent& w = r.Wiersze[it->second];
        TPozycjaRemanentu p = PozycjaZZapytania(q, ID_Umowy);
        // On a contract's first item, what remains moves into the unsplit rest. The row then
        // counts only the held items, with mass reset to none, until DodajReszty returns the rest.
        if (!w.MaPrzedmioty) {
            w.MaPrzedmioty = true;
            w.KwotaPozostalych = w.KwotaPozostala;
            w.KwotaPozostala = 0;
            w.MasaPozostalych = std::max<TKwota>(w.MasaPozostala, 0);
            w.MasaPozostala = -1;
        }
        // For example, a rest of 1000 less an item of 300 leaves 700, while items totalling more
        // than the rest stop it at 0.
        w.KwotaPozostalych = std::max<TKwota>(0, w.KwotaPozostalych - p.KwotaNabycia);
        if (p.RodzajPrzedmiotu == w.RodzajPrzedmiotu && p.Masa > 0) {
            w.MasaPozostalych = std::max<TKwota>(0, w.MasaPozostalych - p.Masa);
        }
        // An item inside an open period on the day is subtracted from the rest above but is
        // neither listed nor counted.
        if (poza.count(q.Pole("ID_SprzedazCzesciowa").JakoInt()) == 0) {
            DodajTrzymany(w, p);
            r.Pozycje.push_back(std::move(p));
        }
        OdswiezTeksty(w);
    }
    q.Wyczysc();
}

// The rest of a contract not split into items, moved into its row.
TPozycjaRemanentu Reszta(TRaportRemanent& w) {
    TPozycjaRemanentu p;
    p.ID_Umowy = w.ID_Umowy;
    p.Reszta = true;
    p.Przedmiot = p.PrzedmiotSiatka = "Pozostałe";
    p.Masa = w.MasaPozostalych;
    p.KwotaNabycia = w.KwotaPozostalych;
    p.MasaTekst = FormatujKwote(p.Masa);
    p.ProbaTekst = "-";
    p.KwotaNabyciaTekst = FormatujKwote(p.KwotaNabycia);
    w.KwotaPozostala += w.KwotaPozostalych;
    w.KwotaPozostalych = 0;
    // Mass is added only when positive, and a row without mass (-1) takes the rest's mass as it
    // is.
    if (w.MasaPozostalych > 0) {
        w.MasaPozostala = w.MasaPozostala < 0 ? w.MasaPozostalych : w.MasaPozostala + w.MasaPozostalych;
        w.MasaPozostalych = 0;
    }
    OdswiezTeksty(w);
    return p;
}

// Each rest entry goes right after its contract's held items, or at the
// end when none of them is held.
void DodajReszty(TRemanent& r) {
    // Rebuilds r.Pozycje with each contract's rest inserted where its run of held items ends. Only
    // a positive rest amount makes an entry, so a rest of mass alone stays in MasaPozostalych.
    std::unordered_map<std::int32_t, TRaportRemanent*> wiersze;
    for (TRaportRemanent& w : r.Wiersze) {
        wiersze.emplace(w.ID_Umowy, &w);
    }
    const auto zReszta = [&](std::int32_t ID_Umowy) -> TRaportRemanent* {
        // at() cannot miss here, because every item in r.Pozycje came from a listed row.
        TRaportRemanent* w = wiersze.at(ID_Umowy);
        return w->KwotaPozostalych > 0 ? w : nullptr;
    };
    std::vector<TPozycjaRemanentu> lista;
    lista.reserve(r.Pozycje.size());
    std::unordered_set<std::int32_t> umieszczone;
    for (std::size_t i = 0; i < r.Pozycje.size(); ++i) {
        const std::int32_t ID_Umowy = r.Pozycje[i].ID_Umowy;
        lista.push_back(std::move(r.Pozycje[i]));
        const bool koniecBiegu = i + 1 == r.Pozycje.size() || r.Pozycje[i + 1].ID_Umowy != ID_Umowy;
        if (koniecBiegu) {
            // Reszta zeroes the rest, so the loop below skips this row and emits no duplicate.
            if (TRaportRemanent* w = zReszta(ID_Umowy)) {
                lista.push_back(Reszta(*w));
            }
        }
    }
    // These are rows with a positive rest and no held item in the list; their rest entries come
    // last, in row order.
    for (TRaportRemanent& w : r.Wiersze) {
        if (w.KwotaPozostalych > 0) {
            lista.push_back(Reszta(w));
        }
    }
    r.Pozycje = std::move(lista);
}

// Counts rows by item kind, taken as the enum value. Kinds at or above kIloscRodzajowRemanentu are
// skipped per kind and in the amount total, but the RAZEM count uses every row. Amounts count only
// when positive, and masses only for values 0 and 1 that hold a mass. Column 2 divides the amount
// by the mass via KwotaZUlamka, widened to 128 bits before the multiply.
void Podsumuj(TRemanent& r) {
    std::array<TKwota, kIloscRodzajowRemanentu> kwoty{};
    std::array<TKwota, 2> masy{-1, -1}; // gold and silver only
    TKwota razem = 0;
    for (const TRaportRemanent& w : r.Wiersze) {
        const int k = static_cast<int>(w.RodzajPrzedmiotu);
        if (k >= kIloscRodzajowRemanentu) {
            continue;
        }
        ++r.Ilosci[static_cast<std::size_t>(k)];
        if (w.KwotaPozostala > 0) {
            kwoty[static_cast<std::size_t>(k)] += w.KwotaPozostala;
            razem += w.KwotaPozostala;
        }
        if (k < 2 && w.MasaPozostala >= 0) {
            TKwota& m = masy[static_cast<std::size_t>(k)];
            m = std::max<TKwota>(m, 0) + w.MasaPozostala;
        }
    }
    for (std::size_t k = 0; k < kIloscRodzajowRemanentu; ++k) {
        // Kinds without rows keep the "-" set by WyczyscRemanent.
        if (r.Ilosci[k] == 0) {
            continue;
        }
        auto& t = r.Podsumowanie[k];
        t[0] = std::to_string(r.Ilosci[k]);
        t[3] = FormatujKwote(kwoty[k]);
        if (k < 2 && masy[k] >= 0) {
            t[1] = FormatujKwote(masy[k]);
            t[2] = kwoty[k] > 0 && masy[k] > 0
                       ? FormatujKwote(
                             KwotaZUlamka(2, static_cast<__int128>(kwoty[k]) * kJednostkaKwoty, masy[k]))
                       : "0,00";
        }
    }
    r.Podsumowanie[kRazemRemanentu][0] = std::to_string(r.Wiersze.size());
    r.Podsumowanie[kRazemRemanentu][3] = FormatujKwote(razem);
}

} // namespace

// Every summary cell starts as "-", and the kind's count, mass and amount overwrite it only when
// they exist.
void WyczyscRemanent(TRemanent& r) {
    r.Naglowek.clear();
    r.Wiersze.clear();
    r.Pozycje.clear();
    r.Ilosci.fill(0);
    for (auto& t : r.Podsumowanie) {
        t.fill("-");
    }
    r.Drukujacy.clear();
}

// r is cleared first, so every return starts from a fresh report. An unknown kind returns 0 with
// nothing read. On a failed load r is cleared again, so no partial rows remain.
int WczytajRemanent(TKontekstProgramu& kontekst, int dzien, TRodzajRemanentu rodzaj, TRemanent& r,
                    std::string& komunikat) {
    WyczyscRemanent(r);
    r.Dzien = dzien;
    r.Rodzaj = rodzaj;
    if (rodzaj != TRodzajRemanentu::Magazyn && rodzaj != TRodzajRemanentu::Ksiegowosc) {
        return 0;
    }
    const int dzis = kontekst.Zegar.Dzisiaj();
    TDaneRaportu dane;
    const int wynik =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      kKlasa, dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          DodajZapytanieRemanentu(q, dzien, rodzaj);
                          q.Otworz();
                          const TKolumnyRemanentu k(q);
                          for (; !q.Eof(); q.Nastepny()) {
                              TRaportRemanent& w = r.Wiersze.emplace_back();
                              CzytajUmoweRemanentu(q, k, dzis, kontekst.Dyrektywy, w);
                              // Lp numbers the rows from 1 in the query's order of year and
                              // number.
                              w.Lp = static_cast<std::int32_t>(r.Wiersze.size());
                              w.LpTekst = std::to_string(w.Lp);
                              w.KwotaPozostala = w.Kwota;
                              // Remaining starts as the whole contract; a negative mass is
                              // normalised to -1 (none).
                              w.MasaPozostala = w.Masa >= 0 ? w.Masa : -1;
                              OdswiezTeksty(w);
                          }
                          q.Wyczysc();
                          // The item pass runs only when some contract is listed.
                          if (!r.Wiersze.empty()) {
                              CzytajPrzedmioty(q, dzien, r);
                          }
                      });
    if (wynik != 0) {
        WyczyscRemanent(r);
        return wynik;
    }
    // The rests and totals are built after the transaction, from the rows and items in memory.
    DodajReszty(r);
    Podsumuj(r);
    r.Drukujacy = dane.Drukujacy;
    r.Naglowek.push_back(">>  NA DZIEŃ: [[B]]" + DataNaTekst(dzien) + "[[B0]]");
    r.Naglowek.emplace_back();
    DodajLiniePunktu(r.Naglowek, dane.LiniePunktu);
    return 0;
}

// Returns pointers into r.Pozycje, in list order: held items, then the rest entry. They stay valid
// only until r.Pozycje changes.
std::vector<const TPozycjaRemanentu*> PozycjeWiersza(const TRemanent& r, std::int32_t ID_Umowy) {
    std::vector<const TPozycjaRemanentu*> wynik;
    for (const TPozycjaRemanentu& p : r.Pozycje) {
        if (p.ID_Umowy == ID_Umowy) {
            wynik.push_back(&p);
        }
    }
    return wynik;
}

} // namespace kredana
