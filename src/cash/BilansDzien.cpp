/*
 * Turns one day's cash events into the rows and totals of the day view. CzytajZdarzenia builds a
 * single query over Zdarzenia LEFT JOIN Umowy, filtered to the day and to the twelve cash kinds
 * with one bound parameter per kind, and fills TZdarzenieKasowe records in entry order. The
 * per-event helpers derive the number and description, the income, outgo and card amounts, and the
 * cashier. WczytajBilansDzien stitches these into TBilansDzien rows while DodajDoSum builds the
 * day totals. kRodzajeKasowe and kParametryRodzajow are paired by index and must keep the same
 * length and order.
 */
#include "cash/BilansDzien.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

#include <initializer_list>

namespace kredana {

namespace {

using R = TRodzajZdarzenia;

// Paired by index with kParametryRodzajow: the binding loop in CzytajZdarzenia gives parameter i
// the database code of kind i, so a new kind needs its parameter at the same position.
constexpr R kRodzajeKasowe[] = {R::NowaUmowa,
                                R::Odbior,
                                R::Przedluzenie,
                                R::SprzedazVATMarza,
                                R::SprzedazVATMarzaCzesciowa,
                                R::Zwrot,
                                R::ZwrotCzesciowa,
                                R::KP,
                                R::KW,
                                R::TrevamoKupno,
                                R::TrevamoSprzedaz,
                                R::TrevamoZwrot};

// Every name but the last ends with a comma because the strings are pasted straight into the IN
// (...) list; the binding loop strips that trailing comma to get the name it binds.
constexpr const char* kParametryRodzajow[] = {":par_RodzajZdarzenia_NowaUmowa,",
                                              ":par_RodzajZdarzenia_Odbior,",
                                              ":par_RodzajZdarzenia_Przedluzenie,",
                                              ":par_RodzajZdarzenia_SprzedazVATMarza,",
                                              ":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa,",
                                              ":par_RodzajZdarzenia_Zwrot,",
                                              ":par_RodzajZdarzenia_ZwrotCzesciowa,",
                                              ":par_RodzajZdarzenia_KP,",
                                              ":par_RodzajZdarzenia_KW,",
                                              ":par_RodzajZdarzenia_TrevamoKupno,",
                                              ":par_RodzajZdarzenia_TrevamoSprzedaz,",
                                              ":par_RodzajZdarzenia_TrevamoZwrot"};

// Linear membership test over a short literal list; an empty list yields false.
bool Jeden(R r, std::initializer_list<R> lista) {
    for (R x : lista) {
        if (x == r) {
            return true;
        }
    }
    return false;
}

// Kinds whose collected amount counts as till income, and also as card amount when paid by card,
// in KwotyZdarzenia.
bool CzyPrzychodowy(R r) {
    return Jeden(r, {R::Odbior, R::Przedluzenie, R::SprzedazVATMarza, R::SprzedazVATMarzaCzesciowa,
                     R::TrevamoSprzedaz});
}

// Kinds tied to a contract: they get the contract's number and year in NumerIOpisZdarzenia and
// open the contract card through CzyKartaUmowy; KP, KW and the sibling program's kinds are left
// out.
bool CzyUmowny(R r) {
    return Jeden(r, {R::NowaUmowa, R::Odbior, R::Przedluzenie, R::SprzedazVATMarza,
                     R::SprzedazVATMarzaCzesciowa, R::Zwrot, R::ZwrotCzesciowa});
}

// Maps an SQL NULL to an empty optional, so a contract missing from the join can be told apart
// from a stored empty string.
std::optional<std::string> TekstLubNic(const TZapytanie& q, int pole) {
    const TPole p = q.Pole(pole);
    if (p.CzyNull()) {
        return std::nullopt;
    }
    return p.JakoTekst();
}

std::optional<std::int64_t> LiczbaLubNic(const TZapytanie& q, int pole) {
    const TPole p = q.Pole(pole);
    if (p.CzyNull()) {
        return std::nullopt;
    }
    return p.JakoInt();
}

// Zero-pads a month to two digits: 3 gives "03", 11 gives "11".
std::string Dwucyfrowo(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// An absent amount gives an empty string, so the grid cell stays blank instead of showing a zero.
std::string TekstKwoty(const std::optional<TKwota>& k) {
    return k ? FormatujKwote(*k) : std::string();
}

} // namespace

// Searches the same array the day query filters on, so this test and the query always agree on
// which kinds are cash events.
bool CzyZdarzenieKasowe(TRodzajZdarzenia rodzaj) {
    for (R r : kRodzajeKasowe) {
        if (r == rodzaj) {
            return true;
        }
    }
    return false;
}

TNumerIOpis NumerIOpisZdarzenia(const TZdarzenieKasowe& z) {
    TNumerIOpis w;
    const R r = z.RodzajZdarzenia;
    // The slip number is the event's own counter plus the month and year of its date, e.g.
    // NumerKPKW 12 on a KW in November gives "12 KW/11/" followed by the year.
    if (r == R::KP || r == R::KW) {
        const TDataKalendarzowa d = DataZNumeruDnia(z.Data);
        w.Numer = std::to_string(z.NumerKPKW) + (r == R::KP ? " KP" : " KW") + "/" + Dwucyfrowo(d.Miesiac) +
                  "/" + std::to_string(d.Rok);
    } else if (CzyUmowny(r) && z.ID_Umowy > 0 && z.NumerUmowy && z.RokUmowy) {
        // Only when the event has a positive contract id and the join supplied both number and
        // year; otherwise Numer stays empty.
        w.Numer = std::to_string(*z.NumerUmowy) + " / " + std::to_string(*z.RokUmowy);
    }
    // TypUmowy is Nieznany when the join found no contract, so both flags are false and the
    // new-contract and collection descriptions come out empty.
    const bool odkup = z.TypUmowy == TTypUmowy::KupnoOdkup;
    const bool przechowanie = z.TypUmowy == TTypUmowy::Przechowanie;
    switch (r) {
    case R::NowaUmowa:
        w.Opis = odkup ? "Nowa umowa: Kupno-Odkup" : przechowanie ? "Nowa umowa: Przechowanie" : "";
        break;
    case R::Odbior:
        w.Opis = odkup ? "Odkup" : przechowanie ? "Odbiór" : "";
        break;
    case R::Przedluzenie:
        w.Opis = "Przedłużenie do dnia " + DataNaTekst(z.DataOdroczenia);
        break;
    case R::SprzedazVATMarza:
        w.Opis = "Sprzedaż VAT-Marża";
        break;
    case R::SprzedazVATMarzaCzesciowa:
        w.Opis = "Częściowa sprzedaż VAT-Marża";
        break;
    case R::Zwrot:
        w.Opis = "Zwrot - cała umowa";
        break;
    case R::ZwrotCzesciowa:
        w.Opis = "Zwrot - częściowy";
        break;
    case R::KP:
    case R::KW: {
        w.Opis = r == R::KP ? "KP" : "KW";
        // An absent or whitespace-only comment adds nothing; otherwise the trimmed text follows,
        // e.g. a KP with comment "  wpłata " gives "KP - wpłata".
        const std::string_view komentarz = z.Komentarz ? Przytnij(*z.Komentarz) : std::string_view();
        if (!komentarz.empty()) {
            w.Opis += " - " + std::string(komentarz);
        }
        break;
    }
    case R::TrevamoKupno:
        w.Opis = "Program Trevamo (Kupno)";
        break;
    case R::TrevamoSprzedaz:
        w.Opis = "Program Trevamo (Sprzedaż)";
        break;
    case R::TrevamoZwrot:
        w.Opis = "Program Trevamo (Zwrot)";
        break;
    // Any other kind keeps an empty description.
    default:
        break;
    }
    return w;
}

TKwotyZdarzenia KwotyZdarzenia(const TZdarzenieKasowe& z) {
    TKwotyZdarzenia k;
    const R r = z.RodzajZdarzenia;
    // Payment codes 0 and 1 both count the collected amount as income, 1 also reports it as card,
    // and any other code leaves all amounts empty; e.g. KwotaPobrana 5000 with code 1 gives
    // Przychod 5000 and Karta 5000.
    if (CzyPrzychodowy(r)) {
        if (z.PlatnoscKarta == 0 || z.PlatnoscKarta == 1) {
            k.Przychod = z.KwotaPobrana;
        }
        if (z.PlatnoscKarta == 1) {
            k.Karta = z.KwotaPobrana;
        }
    } else if (r == R::KP) {
        k.Przychod = z.Wartosc;
    } else if (r == R::NowaUmowa) {
        // A new contract pays out the contract's amount, and only when the join found a contract
        // with an amount above zero.
        if (z.KwotaUmowy && *z.KwotaUmowy > 0) {
            k.Rozchod = *z.KwotaUmowy;
        }
    } else if (Jeden(r, {R::Zwrot, R::ZwrotCzesciowa, R::TrevamoZwrot})) {
        k.Rozchod = z.KwotaPobrana;
    } else if (r == R::KW || r == R::TrevamoKupno) {
        k.Rozchod = z.Wartosc;
    }
    return k;
}

TKasjerZdarzenia KasjerZdarzenia(const TZdarzenieKasowe& z) {
    const R r = z.RodzajZdarzenia;
    std::int32_t id = 0;
    // Points at the chosen optional name field, so nothing is copied until the cashier passes the
    // checks below.
    const std::optional<std::string>* nazwa = nullptr;
    // A new contract takes its cashier from the joined contract row rather than from the event.
    if (r == R::NowaUmowa) {
        id = z.ID_KasjeraUmowy;
        nazwa = &z.KasjerUmowy;
    } else if (Jeden(r, {R::Odbior, R::Przedluzenie, R::SprzedazVATMarza, R::SprzedazVATMarzaCzesciowa, R::KP,
                         R::KW})) {
        id = z.ID_Kasjera;
        nazwa = &z.Kasjer;
    }
    TKasjerZdarzenia k;
    // Needs a positive id, a non-null name and a name with non-blank content; otherwise the result
    // stays 0 and "". The stored name goes through OdkodujZBazy before use.
    if (id > 0 && nazwa && *nazwa && !Przytnij(**nazwa).empty()) {
        k.ID_Kasjera = id;
        k.Kasjer = OdkodujZBazy(**nazwa);
    }
    return k;
}

// Zero and negative amounts are skipped, so they never lower a total.
void DodajDoSum(const TKwotyZdarzenia& kwoty, TSumyDnia& sumy) {
    if (kwoty.Przychod && *kwoty.Przychod > 0) {
        sumy.Przychod += *kwoty.Przychod;
    }
    if (kwoty.Rozchod && *kwoty.Rozchod > 0) {
        sumy.Rozchod += *kwoty.Rozchod;
    }
    if (kwoty.Karta && *kwoty.Karta > 0) {
        sumy.Karta += *kwoty.Karta;
    }
}

bool CzyWydrukZdarzenia(TRodzajZdarzenia r) {
    return Jeden(r, {R::Odbior, R::Przedluzenie, R::SprzedazVATMarza, R::SprzedazVATMarzaCzesciowa, R::Zwrot,
                     R::ZwrotCzesciowa, R::KP, R::KW});
}

bool CzyKartaUmowy(TRodzajZdarzenia r) {
    return CzyUmowny(r);
}

namespace {

// Builds the query piece by piece: thirteen event columns aliased to their own names, six contract
// columns under distinct aliases so the by-name field lookups below find separate columns, then
// the day and kind filter.
int CzytajZdarzenia(TZapytanie& q, int dzien, std::vector<TZdarzenieKasowe>& zdarzenia) {
    q.Dodaj("SELECT");
    for (const char* kolumna :
         {"ID_Zdarzenia", "ID_Umowy", "DataCzas", "Data", "DataOdroczenia", "NumerKPKW", "RodzajZdarzenia",
          "Wartosc", "KwotaPobrana", "PlatnoscKarta", "ID_Kasjera", "Kasjer", "Komentarz"}) {
        q.Dodaj(std::string("Zdarzenia.") + kolumna + " AS " + kolumna + ",");
    }
    // The join condition compares the event's contract id with par_ID_Umowy, bound to 0, so events
    // with no contract join nothing and their contract fields come back NULL; TypUmowyUmowy has no
    // trailing comma because FROM follows it.
    for (const char* linia :
         {"Umowy.Numer AS NumerUmowy,", "Umowy.Rok AS RokUmowy,", "Umowy.Kwota AS KwotaUmowy,",
          "Umowy.ID_Kasjera AS ID_KasjeraUmowy,", "Umowy.Kasjer AS KasjerUmowy,",
          "Umowy.TypUmowy AS TypUmowyUmowy", "FROM Zdarzenia", "LEFT JOIN Umowy", "ON", "(",
          "(Zdarzenia.ID_Umowy>:par_ID_Umowy)", "AND (Umowy.ID_Umowy=Zdarzenia.ID_Umowy)", ")", "WHERE", "(",
          "(Zdarzenia.Data=:par_Data)", "AND (Zdarzenia.RodzajZdarzenia IN ("}) {
        q.Dodaj(linia);
    }
    for (const char* parametr : kParametryRodzajow) {
        q.Dodaj(parametr);
    }
    // Closes the IN list and the WHERE group; ordering by Kolejny gives the events in their order
    // of entry.
    q.Dodaj("))").Dodaj(")").Dodaj("ORDER BY Zdarzenia.Kolejny ASC");
    q.Ustaw("par_ID_Umowy", 0);
    q.Ustaw("par_Data", dzien);
    for (std::size_t i = 0; i < std::size(kRodzajeKasowe); ++i) {
        std::string nazwa(kParametryRodzajow[i]);
        if (nazwa.back() == ',') {
            nazwa.pop_back();
        }
        q.Ustaw(nazwa, RodzajZdarzeniaDoBazy(kRodzajeKasowe[i]));
    }
    q.Otworz();
    // Field numbers are looked up once after opening and reused for every row.
    const int fId = q.NumerPola("ID_Zdarzenia"), fUmowa = q.NumerPola("ID_Umowy"),
              fDataCzas = q.NumerPola("DataCzas"), fData = q.NumerPola("Data"),
              fOdroczenie = q.NumerPola("DataOdroczenia"), fNumerKPKW = q.NumerPola("NumerKPKW"),
              fRodzaj = q.NumerPola("RodzajZdarzenia"), fWartosc = q.NumerPola("Wartosc"),
              fPobrana = q.NumerPola("KwotaPobrana"), fKarta = q.NumerPola("PlatnoscKarta"),
              fIdKasjera = q.NumerPola("ID_Kasjera"), fKasjer = q.NumerPola("Kasjer"),
              fKomentarz = q.NumerPola("Komentarz"), fNumer = q.NumerPola("NumerUmowy"),
              fRok = q.NumerPola("RokUmowy"), fKwota = q.NumerPola("KwotaUmowy"),
              fIdKasjeraUmowy = q.NumerPola("ID_KasjeraUmowy"), fKasjerUmowy = q.NumerPola("KasjerUmowy"),
              fTyp = q.NumerPola("TypUmowyUmowy");
    for (; !q.Eof(); q.Nastepny()) {
        TZdarzenieKasowe z;
        z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole(fId).JakoInt());
        z.ID_Umowy = static_cast<std::int32_t>(q.Pole(fUmowa).JakoInt());
        // Only the second of the day is kept from DataCzas; the day itself comes from the Data
        // column.
        const TDataCzas dc = DataCzasZLiczby(q.Pole(fDataCzas).JakoDouble());
        z.SekundaDnia = dc.Sekunda;
        z.Data = static_cast<int>(q.Pole(fData).JakoInt());
        z.DataOdroczenia = static_cast<int>(q.Pole(fOdroczenie).JakoInt());
        z.NumerKPKW = static_cast<std::int32_t>(q.Pole(fNumerKPKW).JakoInt());
        z.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole(fRodzaj).JakoInt());
        z.Wartosc = q.Pole(fWartosc).JakoInt();
        z.KwotaPobrana = q.Pole(fPobrana).JakoInt();
        z.PlatnoscKarta = static_cast<int>(q.Pole(fKarta).JakoInt());
        z.ID_Kasjera = static_cast<std::int32_t>(q.Pole(fIdKasjera).JakoInt());
        z.Kasjer = TekstLubNic(q, fKasjer);
        z.Komentarz = TekstLubNic(q, fKomentarz);
        z.NumerUmowy = LiczbaLubNic(q, fNumer);
        z.RokUmowy = LiczbaLubNic(q, fRok);
        z.KwotaUmowy = LiczbaLubNic(q, fKwota);
        z.ID_KasjeraUmowy = static_cast<std::int32_t>(q.Pole(fIdKasjeraUmowy).JakoInt());
        z.KasjerUmowy = TekstLubNic(q, fKasjerUmowy);
        // A NULL type from a missing contract becomes Nieznany and is never passed to
        // TypUmowyZBazy.
        const auto typ = LiczbaLubNic(q, fTyp);
        z.TypUmowy = typ ? TypUmowyZBazy(*typ) : TTypUmowy::Nieznany;
        zdarzenia.push_back(std::move(z));
    }
    return 0;
}

} // namespace

// Clears the output before the read, so earlier contents never mix with this day's events.
int WczytajZdarzeniaKasowe(TBaza& baza, int dzien, const char* tag, std::vector<TZdarzenieKasowe>& zdarzenia,
                           std::string& komunikat) {
    zdarzenia.clear();
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) { return CzytajZdarzenia(q, dzien, zdarzenia); });
}

// Resets dane first; the Stale read and the event query run inside one WykonajOperacje call on the
// same query object, cleared between them.
int WczytajBilansDzien(TBaza& baza, int dzien, TDaneBilansuDzien& dane, std::string& komunikat) {
    dane = {};
    std::vector<TZdarzenieKasowe> zdarzenia;
    bool zGodzina = false;
    const int wynik = WykonajOperacje(
        baza, "TBilansDzienForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("PokazujGodzine").Dodaj("FROM Stale").Dodaj("LIMIT 1");
            q.Otworz();
            // An empty Stale table fails the whole load with -1 before any event is read.
            if (q.Eof()) {
                return -1;
            }
            // Only the value 1 shows the time of day; any other value shows the date alone.
            zGodzina = q.Pole("PokazujGodzine").JakoInt() == 1;
            q.Wyczysc();
            return CzytajZdarzenia(q, dzien, zdarzenia);
        });
    // On failure no rows are built, so dane stays as reset.
    if (wynik != 0) {
        return wynik;
    }
    // Ordinal numbers start at 1 in query order: the third event gets "3".
    int lp = 0;
    for (const TZdarzenieKasowe& z : zdarzenia) {
        TBilansDzien w;
        w.ID_Zdarzenia = z.ID_Zdarzenia;
        w.ID_Umowy = z.ID_Umowy;
        w.Data = z.Data;
        w.DataTekst = zGodzina ? DataCzasNaTekst(z.Data, z.SekundaDnia) : DataNaTekst(z.Data);
        w.RodzajZdarzenia = z.RodzajZdarzenia;
        w.LpTekst = std::to_string(++lp);
        // The slip number is kept only for KP and KW; every other kind gets 0 whatever the column
        // holds.
        w.NumerKPKW = (z.RodzajZdarzenia == R::KP || z.RodzajZdarzenia == R::KW) ? z.NumerKPKW : 0;
        TNumerIOpis no = NumerIOpisZdarzenia(z);
        w.NumerTekst = std::move(no.Numer);
        w.OpisTekst = std::move(no.Opis);
        TKasjerZdarzenia k = KasjerZdarzenia(z);
        w.ID_Kasjera = k.ID_Kasjera;
        w.Kasjer = std::move(k.Kasjer);
        w.Kwoty = KwotyZdarzenia(z);
        w.PrzychodTekst = TekstKwoty(w.Kwoty.Przychod);
        w.RozchodTekst = TekstKwoty(w.Kwoty.Rozchod);
        w.KwotaKartaTekst = TekstKwoty(w.Kwoty.Karta);
        // The totals come from the same Kwoty shown in the row, so the footer matches the visible
        // cells, apart from amounts at or below zero, which DodajDoSum skips.
        DodajDoSum(w.Kwoty, dane.Sumy);
        dane.Wiersze.push_back(std::move(w));
    }
    return 0;
}

} // namespace kredana
