/*
 * Reads the period's buy-back redemptions, or its whole and partial margin sales, from
 * ZdarzeniaUmowy and lays them out as a fixed-width print-out table. WczytajWierszeMarzy builds
 * and runs the query. For each row it fills a TRaportOdkup through the column numbers in
 * TKolumnyMarzy, adds the row to the TSumyMarzy totals and keeps it in the deque.
 * WczytajRaportOdkup runs that read inside WczytajRaport and records the period.
 * WydrukRaportuMarzy later turns the loaded rows into header, table and footer lines, and caches
 * them in the report. The last WydrukRaportuOdkup overload loads and prints in one call.
 */
#include "reports/RaportOdkup.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/RaportPrzychod.h"
#include "sales/Marza.h"
#include "sales/WidokSprzedazy.h"

namespace kredana {

namespace {

// The full-width rule of 133 dashes that opens the table and closes it under the RAZEM line.
const std::string kLiniaRaportu(133, '-');
// First heading row, shared by both kinds of list. The [[B]] and [[B0]] markers enclose each
// title.
constexpr const char* kTytulyKolumn1 =
    "    [[B]]NUMER[[B0]]    |    [[B]]DATA[[B0]]    |           [[B]]NAZWISKO I IMIĘ[[B0]]           |    "
    "[[B]]KWOTA[[B0]]     |    [[B]]KWOTA[[B0]]     |    [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |    "
    "[[B]]MARŻA[[B0]]";
// Second heading row of the buy-back list. It differs from the sales one only in the date and
// second amount titles.
constexpr const char* kTytulyKolumn2Odkup =
    "    [[B]]UMOWY[[B0]]    |   [[B]]ODKUPU[[B0]]   |              [[B]]PRZEDMIOT[[B0]]              |   "
    "[[B]]NABYCIA[[B0]]    |    [[B]]ODKUPU[[B0]]    |    [[B]]BRUTTO[[B0]]   |           |    "
    "[[B]]NETTO[[B0]]";
// Second heading row of the margin-sales list, chosen by DodajTabeleMarzy when rodzaj is
// SprzedazVATMarza.
constexpr const char* kTytulyKolumn2Sprzedaz =
    "    [[B]]UMOWY[[B0]]    |  [[B]]SPRZEDAŻY[[B0]] |              [[B]]PRZEDMIOT[[B0]]              |   "
    "[[B]]NABYCIA[[B0]]    |  [[B]]SPRZEDAŻY[[B0]]   |    [[B]]BRUTTO[[B0]]   |           |    "
    "[[B]]NETTO[[B0]]";
// Separator drawn under the headings and after every row, with "+" where the column bars fall.
constexpr const char* kRegulaKolumn =
    "-------------+------------+-------------------------------------+------------"
    "--+--------------+-------------+-----------+------------";
// Drawn under a row's name line when the row has a name, so that the description lines below sit
// in the name column.
constexpr const char* kRegulaNazwiska =
    "             |            |-------------------------------------|          "
    "    |              |             |           |";
// The empty amount cells that follow a description in LiniaOpisu, keeping the column bars aligned.
constexpr const char* kPustaResztaOpisu = " |              |              |             |           |";

// The columns of the margin query, looked up once by name and read by number
// on every row (-1: the sales' invoice columns of a buy-back list).
struct TKolumnyMarzy {
    // The invoice columns are looked up only for SprzedazVATMarza, because only that query selects
    // them. For a buy-back list they keep -1, and WypelnijWiersz never reads them.
    explicit TKolumnyMarzy(const TZapytanie& q, TRodzajRaportuZdarzen rodzaj)
        : ID_Umowy(q.NumerPola("ID_Umowy")), ID_Zdarzenia(q.NumerPola("ID_Zdarzenia")),
          UmowyNumer(q.NumerPola("UmowyNumer")), UmowyRok(q.NumerPola("UmowyRok")),
          UmowyNazwisko(q.NumerPola("UmowyNazwisko")), UmowyImie(q.NumerPola("UmowyImie")),
          Data(q.NumerPola("Data")), DataCzas(q.NumerPola("DataCzas")), Opis(q.NumerPola("Opis")),
          RodzajPrzedmiotu(q.NumerPola("RodzajPrzedmiotu")), Masa(q.NumerPola("Masa")),
          Wartosc(q.NumerPola("Wartosc")), KwotaPobrana(q.NumerPola("KwotaPobrana")),
          VATProcent(q.NumerPola("VATProcent")) {
        if (rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza) {
            ID_Faktury = q.NumerPola("ID_Faktury");
            ID_Pozycji_Faktury = q.NumerPola("ID_Pozycji_Faktury");
            FakturyNumer = q.NumerPola("FakturyNumer");
            FakturyNumeracjaRodzaj = q.NumerPola("FakturyNumeracjaRodzaj");
            FakturyDataWystawienia = q.NumerPola("FakturyDataWystawienia");
        }
    }
    int ID_Umowy, ID_Zdarzenia, UmowyNumer, UmowyRok, UmowyNazwisko, UmowyImie, Data, DataCzas, Opis,
        RodzajPrzedmiotu, Masa, Wartosc, KwotaPobrana, VATProcent;
    int ID_Faktury = -1, ID_Pozycji_Faktury = -1, FakturyNumer = -1, FakturyNumeracjaRodzaj = -1,
        FakturyDataWystawienia = -1;
};

// Expects r.ID_Faktury to be set already, as WypelnijWiersz does just before the call. An id of 0
// or below means a receipt.
std::string ParagonFaktura(const TZapytanie& q, const TKolumnyMarzy& k, const TRaportOdkup& r) {
    if (r.ID_Faktury <= 0) {
        return "Paragon";
    }
    return "F.VAT-Marża: " + NumerFakturyPrzychodu(q.Pole(k.FakturyNumer).JakoInt(),
                                                   q.Pole(k.FakturyNumeracjaRodzaj).JakoInt(),
                                                   q.Pole(k.FakturyDataWystawienia).JakoInt());
}

// Fills r from the query's current row. Every text the grid and the print-out show is formatted
// here once, so the print-out only aligns the texts.
void WypelnijWiersz(const TZapytanie& q, const TKolumnyMarzy& k, TRodzajRaportuZdarzen rodzaj,
                    bool pokazujGodzine, TRaportOdkup& r) {
    r.ID_Umowy = static_cast<std::int32_t>(q.Pole(k.ID_Umowy).JakoInt());
    r.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole(k.ID_Zdarzenia).JakoInt());
    // Number 12 and year 7 give "12 / 7".
    r.NumerRokTekst = q.Pole(k.UmowyNumer).JakoTekst() + " / " + q.Pole(k.UmowyRok).JakoTekst();
    const std::string_view nazwisko = Przytnij(q.TekstPola(k.UmowyNazwisko));
    const std::string_view imie = Przytnij(q.TekstPola(k.UmowyImie));
    // The space is added only when both parts are non-empty, so one missing part leaves no stray
    // space. With both empty the name stays empty, and DodajTabeleMarzy then shows the first
    // description line instead.
    if (nazwisko.empty()) {
        r.NazwiskoImie = imie;
    } else if (imie.empty()) {
        r.NazwiskoImie = nazwisko;
    } else {
        r.NazwiskoImie.reserve(nazwisko.size() + 1 + imie.size());
        r.NazwiskoImie.append(nazwisko).append(" ").append(imie);
    }
    const int dzien = static_cast<int>(q.Pole(k.Data).JakoInt());
    r.DataZdarzeniaTekst = DataNaTekst(dzien);
    // The grid text carries the time only when pokazujGodzine is set. Otherwise it is the same day
    // text the print-out uses.
    if (pokazujGodzine) {
        const TDataCzas dc = DataCzasZLiczby(q.Pole(k.DataCzas).JakoDouble());
        r.DataCzasTekst = DataCzasNaTekst(dc.Dzien, dc.Sekunda, true);
    } else {
        r.DataCzasTekst = r.DataZdarzeniaTekst;
    }
    PodzielOpisPrzedmiotu(q.TekstPola(k.Opis), r.OpisLinia[0], r.OpisLinia[1], r.OpisLinia[2],
                          r.OpisLinia[3]);
    r.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole(k.RodzajPrzedmiotu).JakoInt());
    const TPole masa = q.Pole(k.Masa);
    // A NULL mass is kept as -1, which TRaportOdkup reads as not recorded.
    r.Masa = masa.CzyNull() ? -1 : masa.JakoInt();
    r.Wartosc = q.Pole(k.Wartosc).JakoInt();
    r.KwotaPobrana = q.Pole(k.KwotaPobrana).JakoInt();
    // The margin is split at the row's own VAT rate, so rows with different rates in one period
    // each get their own VAT.
    const TMarza m = ObliczMarze(r.KwotaPobrana, r.Wartosc, q.Pole(k.VATProcent).JakoInt());
    r.MarzaBrutto = m.Brutto;
    r.VAT = m.VAT;
    r.MarzaNetto = m.Netto;
    r.WartoscTekst = FormatujKwote(r.Wartosc);
    r.KwotaPobranaTekst = FormatujKwote(r.KwotaPobrana);
    // Margins can be negative when less came in than was paid out, hence the signed format. Plain
    // amounts use FormatujKwote.
    r.MarzaBruttoTekst = ZnakowanaKwota(r.MarzaBrutto);
    r.VATTekst = FormatujKwote(r.VAT);
    r.MarzaNettoTekst = ZnakowanaKwota(r.MarzaNetto);
    if (rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza) {
        r.ID_Faktury = static_cast<std::int32_t>(q.Pole(k.ID_Faktury).JakoInt());
        r.ID_Pozycji_Faktury = static_cast<std::int32_t>(q.Pole(k.ID_Pozycji_Faktury).JakoInt());
        r.ParagonFakturaTekst = ParagonFaktura(q, k, r);
    }
}

// Every row is counted. Purchase, collected and VAT amounts are added only when positive, while
// margins are added with their sign. For example, margins of 50 and -20 total 30, but VATs of 10
// and -3 total 10.
void Dodaj(TSumyMarzy& s, const TRaportOdkup& r) {
    ++s.Ilosc;
    s.Wartosc += r.Wartosc > 0 ? r.Wartosc : 0;
    s.KwotaPobrana += r.KwotaPobrana > 0 ? r.KwotaPobrana : 0;
    s.MarzaBrutto += r.MarzaBrutto;
    s.VAT += r.VAT > 0 ? r.VAT : 0;
    s.MarzaNetto += r.MarzaNetto;
}

// Empty number and date cells, the description left-aligned in the 35-wide name column, then empty
// amount cells.
std::string LiniaOpisu(const std::string& linia) {
    return "             |            | " + WyrownajPole(linia, 35, kDoLewej) + kPustaResztaOpisu;
}

} // namespace

// w is reset first, so rows from an earlier call never mix in. The SQL is built line by line with
// a comma after each column. VATProcent comes last without one, which lets the optional invoice
// columns slot in before it.
void WczytajWierszeMarzy(TZapytanie& q, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                         bool pokazujGodzine, TWierszeMarzy& w) {
    w = TWierszeMarzy{};
    q.Wyczysc();
    for (const char* linia :
         {"SELECT", "ID_Zdarzenia,", "ID_Umowy,", "UmowyNumer,", "UmowyRok,", "UmowyNazwisko,", "UmowyImie,",
          "DataCzas,", "Data,", "Wartosc,", "KwotaPobrana,", "RodzajPrzedmiotu,", "Masa,", "Opis,"}) {
        q.Dodaj(linia);
    }
    if (rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza) {
        for (const char* linia : {"ID_Faktury,", "ID_Pozycji_Faktury,", "FakturyDataWystawienia,",
                                  "FakturyNumer,", "FakturyNumeracjaRodzaj,"}) {
            q.Dodaj(linia);
        }
    }
    for (const char* linia : {"VATProcent", "FROM ZdarzeniaUmowy", "WHERE", "(", "(Data>=:par_DataOD)",
                              "AND (Data<=:par_DataDO)"}) {
        q.Dodaj(linia);
    }
    // Sales take both whole and partial margin-sale events. Buy-backs take only the Odbior events
    // of KupnoOdkup contracts.
    if (rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza) {
        q.Dodaj("AND (RodzajZdarzenia IN (:par_RodzajZdarzeniaSprzedazVATMarza, "
                ":par_RodzajZdarzeniaSprzedazVATMarzaCzesciowa))");
    } else {
        q.Dodaj("AND (UmowyTypUmowy=:par_TypUmowy)")
            .Dodaj("AND (RodzajZdarzenia=:par_RodzajZdarzeniaOdbior)");
    }
    // Rows come by day, then by Kolejny within a day.
    q.Dodaj(")").Dodaj("ORDER BY Data ASC, Kolejny ASC");
    q.Ustaw(":par_DataOD", dataOD);
    q.Ustaw(":par_DataDO", dataDO);
    if (rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza) {
        q.Ustaw(":par_RodzajZdarzeniaSprzedazVATMarza",
                RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza));
        q.Ustaw(":par_RodzajZdarzeniaSprzedazVATMarzaCzesciowa",
                RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarzaCzesciowa));
    } else {
        q.Ustaw(":par_TypUmowy", TypUmowyDoBazy(TTypUmowy::KupnoOdkup));
        q.Ustaw(":par_RodzajZdarzeniaOdbior", RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odbior));
    }
    // Column numbers are resolved once, after opening, and then reused on every row.
    q.Otworz();
    const TKolumnyMarzy kolumny(q, rodzaj);
    for (; !q.Eof(); q.Nastepny()) {
        TRaportOdkup r;
        WypelnijWiersz(q, kolumny, rodzaj, pokazujGodzine, r);
        Dodaj(w.Sumy, r);
        // Moved into the deque after its totals are added, so the string fields are not copied.
        w.Wiersze.push_back(std::move(r));
    }
    // The query text and parameters are cleared again, leaving q empty for its next user.
    q.Wyczysc();
}

std::array<std::string, 5> TekstySumMarzy(const TSumyMarzy& s) {
    return {FormatujKwote(s.Wartosc), FormatujKwote(s.KwotaPobrana), ZnakowanaKwota(s.MarzaBrutto),
            FormatujKwote(s.VAT), ZnakowanaKwota(s.MarzaNetto)};
}

void DodajTabeleMarzy(std::vector<std::string>& linie, TRodzajRaportuZdarzen rodzaj, const TWierszeMarzy& w) {
    linie.push_back(kLiniaRaportu);
    linie.emplace_back(kTytulyKolumn1);
    linie.emplace_back(rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza ? kTytulyKolumn2Sprzedaz
                                                                         : kTytulyKolumn2Odkup);
    linie.emplace_back(kRegulaKolumn);
    for (const TRaportOdkup& r : w.Wiersze) {
        const std::string& nazwa = r.NazwiskoImie.empty() ? r.OpisLinia[0] : r.NazwiskoImie;
        // Number and name texts come from the database and pass through NeutralizujZnaczniki.
        // Dates and amounts formatted by this code do not.
        linie.push_back(WyrownajPole(NeutralizujZnaczniki(r.NumerRokTekst), 12, kDoPrawej) + " | " +
                        WyrownajPole(r.DataZdarzeniaTekst, 10, kSrodekPrawo) + " | " +
                        WyrownajPole(NeutralizujZnaczniki(nazwa), 35, kDoLewej) + " | " +
                        WyrownajPole(r.WartoscTekst, 12, kDoPrawej) + " | " +
                        WyrownajPole(r.KwotaPobranaTekst, 12, kDoPrawej) + " | " +
                        WyrownajPole(r.MarzaBruttoTekst, 11, kDoPrawej) + " | " +
                        WyrownajPole(r.VATTekst, 9, kDoPrawej) + " | " +
                        WyrownajPole(r.MarzaNettoTekst, 11, kDoPrawej));
        // With a name, the name rule is drawn and all four description lines follow.
        std::size_t pierwszaLinia = 1;
        if (!r.NazwiskoImie.empty()) {
            linie.emplace_back(kRegulaNazwiska);
            pierwszaLinia = 0;
        }
        for (std::size_t i = pierwszaLinia; i < r.OpisLinia.size(); ++i) {
            // Description lines that are blank after trimming add no line to the print-out.
            if (!Przytnij(r.OpisLinia[i]).empty()) {
                linie.push_back(LiniaOpisu(NeutralizujZnaczniki(r.OpisLinia[i])));
            }
        }
        linie.emplace_back(kRegulaKolumn);
    }
    const std::array<std::string, 5> sumy = TekstySumMarzy(w.Sumy);
    // The RAZEM line uses the same column widths as the rows, so the totals line up under their
    // columns.
    linie.push_back(
        "[[B]]RAZEM[[B0]]        |            |                                    | " +
        WyrownajPole(sumy[0], 12, kDoPrawej, true) + " | " + WyrownajPole(sumy[1], 12, kDoPrawej, true) +
        " | " + WyrownajPole(sumy[2], 11, kDoPrawej, true) + " | " +
        WyrownajPole(sumy[3], 9, kDoPrawej, true) + " | " + WyrownajPole(sumy[4], 11, kDoPrawej, true));
    linie.push_back(kLiniaRaportu);
}

int WczytajRaportOdkup(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja, std::int32_t zalogowanyKasjer,
                       std::string_view klasa, int dataOD, int dataDO, TDaneRaportuOdkup& raport,
                       std::string& komunikat) {
    // Reset first, so a failed load leaves Wczytany false and Wydruk empty.
    raport = TDaneRaportuOdkup{};
    const int wynik = WczytajRaport(baza, konfiguracja, zalogowanyKasjer, klasa, raport.Dane, komunikat,
                                    [&](TZapytanie& q, const TDaneRaportu& dane) {
                                        WczytajWierszeMarzy(q, TRodzajRaportuZdarzen::Odkup, dataOD, dataDO,
                                                            dane.PokazujGodzine, raport.Marze);
                                    });
    if (wynik != 0) {
        // The callback may have read some rows before failing. Those rows are dropped so the
        // report holds nothing half-loaded.
        raport.Marze = TWierszeMarzy{};
        return wynik;
    }
    // The period is stored for the print-out's header, which WydrukRaportuMarzy builds later from
    // these fields.
    raport.Wczytany = true;
    raport.DataOD = dataOD;
    raport.DataDO = dataDO;
    return 0;
}

// Returns a reference into raport. It stays valid as long as raport lives and is not loaded again.
const std::vector<std::string>& WydrukRaportuMarzy(TDaneRaportuOdkup& raport, std::string_view slowo,
                                                   TRodzajRaportuZdarzen rodzaj) {
    // A loaded print-out always has its header, so an empty one is not made yet.
    if (raport.Wczytany && raport.Wydruk.empty()) {
        DodajNaglowekRaportu(raport.Wydruk, slowo, raport.DataOD, raport.DataDO, raport.Dane.LiniePunktu);
        DodajTabeleMarzy(raport.Wydruk, rodzaj, raport.Marze);
        DodajStopkeRaportu(raport.Wydruk, raport.Dane.Drukujacy);
    }
    return raport.Wydruk;
}

const std::vector<std::string>& WydrukRaportuOdkup(TDaneRaportuOdkup& raport) {
    return WydrukRaportuMarzy(raport, "ODKUP", TRodzajRaportuZdarzen::Odkup);
}

// The same day at both ends gives the single-day form. Otherwise both days are shown.
std::string TytulRaportuOdkup(int dataOD, int dataDO) {
    if (dataOD == dataDO) {
        return "RAPORT ODKUP W DNIU: " + DataNaTekst(dataOD);
    }
    return "RAPORT ODKUP W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

// wydruk is cleared first, so it stays empty on -1 or -2. The print-out is built from a local
// report and copied out.
int WydrukRaportuOdkup(TKontekstProgramu& kontekst, int dataOD, int dataDO, std::vector<std::string>& wydruk,
                       std::string& komunikat) {
    wydruk.clear();
    TDaneRaportuOdkup raport;
    const int wynik =
        WczytajRaportOdkup(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                           "TRaportOdkupForm", dataOD, dataDO, raport, komunikat);
    if (wynik == 0) {
        wydruk = WydrukRaportuOdkup(raport);
    }
    return wynik;
}

} // namespace kredana
