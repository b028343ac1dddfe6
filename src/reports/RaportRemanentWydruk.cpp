/*
 * Turns a loaded stock-taking into the lines of its print-outs, with the printing mark-up left in
 * the text, and checks the Lp range that a print of part of the list uses. WydrukRemanentu is the
 * entry point. It builds the numbered list from DodajListe (row, then its held entries or its
 * description), the summary from DodajPodsumowanie, or both, and then adds the report footer.
 * SprawdzPrzedzial and TekstPolaPrzedzialu check and tidy the two range fields.
 * CzyPytacOPrzedzial, NumeryStronRemanentu and ParametryWydrukuRemanentu decide from the local
 * settings whether to ask for a range, whether pages are numbered, and the print title.
 */
#include "reports/RaportRemanentWydruk.h"

#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/WydrukRaportu.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace kredana {

namespace {

// The fixed lines of the documents, mark-up included.
constexpr std::string_view kRegula = "-----------------------------------------------------------------------"
                                     "-----------------------------------------------";
constexpr std::string_view kGlowka1 = "   [[B]]LP[[B0]]   |     [[B]]NUMER[[B0]]    |      [[B]]NAZWISKO I "
                                      "IMIĘ[[B0]]       |    [[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |   "
                                      "[[B]]KWOTA[[B0]]    |    [[B]]KWOTA[[B0]]   |    [[B]]MASA[[B0]]";
constexpr std::string_view kGlowka2 =
    "        |     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   "
    "[[B]]ZWROTU[[B0]]   |   [[B]]UMOWY[[B0]]    |  [[B]]POZOSTAŁA[[B0]] |";
constexpr std::string_view kSeparatorGlowki = "--------+--------------+----------------------------+---------"
                                              "---+------------+------------+------------+-------------";
constexpr std::string_view kPodregula = "-----------------------+--------------------------------------------"
                                        "-----------------------+------------+-------------";
constexpr std::string_view kGlowkaOpisu = "                       | [[U]]OPIS:[[U0]]                         "
                                          "                                    |            |";
constexpr std::string_view kGlowkaPrzedmiotow = "                       | [[U]]PRZEDMIOTY:[[U0]]             "
                                                "                                          |            |";
constexpr std::string_view kWciecie = "                       | ";
constexpr std::string_view kPusteKwoty = " |            |";
constexpr std::string_view kRegulaRazem =
    "                       "
    "|-------------------------------------------------------------------+------------+-------------";
constexpr std::string_view kEtykietaRazem =
    "                       | RAZEM                                                            ";
constexpr std::string_view kGlowkaSum1 =
    "                                                                    |  [[B]]ILOŚĆ[[B0]]  |    "
    "[[B]]MASA[[B0]]    |  [[B]]ŚREDNIO[[B0]]   |    [[B]]KWOTA[[B0]]";
constexpr std::string_view kGlowkaSum2 =
    "                                                                    |  [[B]]UMÓW[[B0]]   |            | "
    "[[B]]ZA 1 GRAM[[B0]]  |  [[B]]POZOSTAŁA[[B0]]";
constexpr std::string_view kSeparatorSum = "-----------------------------------------------------------------"
                                           "---+---------+------------+------------+-------------";

// Printed names of the item kinds, in the order of the Ilosci and Podsumowanie indexes.
constexpr std::array<const char*, kIloscRodzajowRemanentu> kNazwyRodzajowWydruku = {
    "Złoto", "Srebro", "Inne metale", "Telefony", "Laptopy", "RTV", "AGD", "Narzędzia", "Inne"};

// Markup in the data text is neutralised before padding, so a name or description cannot switch
// bold or underline on; only the pogrubione flag can.
std::string Pole(std::string_view tekst, int szerokosc, int wyrownanie, bool pogrubione = false) {
    return WyrownajPole(NeutralizujZnaczniki(tekst), szerokosc, wyrownanie, pogrubione);
}

// The row line: cells 7 and 8 only for a contract not split into items.
std::string LiniaWiersza(const TRaportRemanent& w) {
    // Przytnij removes the trailing space left when Imie is empty.
    std::string nazwisko = std::string(Przytnij(w.Nazwisko + " " + w.Imie));
    std::string linia =
        Pole(w.LpTekst, 7, kDoPrawej) + " | " + Pole(w.NumerRokTekst, 12, kDoPrawej) + " | " +
        Pole(nazwisko, 26, kDoLewej) + " | " + Pole(w.DataCzasUdzieleniaTekst, 10, kDoPrawej) + " | " +
        Pole(w.DataZakonczeniaTekst, 10, kDoPrawej) + " | " + Pole(w.KwotaLiczbaTekst, 10, kDoPrawej);
    if (w.MaPrzedmioty) {
        return linia + std::string(kPusteKwoty);
    }
    return linia + " | " + Pole(w.KwotaPozostalaTekst, 10, kDoPrawej) + " | " +
           Pole(w.MasaPozostalaTekst, 12, kDoPrawej);
}

// The widths 10 and 12 match the row line's last two cells, so item and RAZEM amounts line up
// under KWOTA POZOSTAŁA and MASA.
std::string KwotaIMasa(const std::string& kwota, const std::string& masa) {
    return " | " + Pole(kwota, 10, kDoPrawej) + " | " + Pole(masa, 12, kDoPrawej);
}

// The sub-rule and OPIS heading come once, before the first non-blank line; a contract whose four
// lines are all blank prints no description block.
void DodajOpis(std::vector<std::string>& linie, const TRaportRemanent& w) {
    const std::string* opisy[] = {&w.OpisLinia1, &w.OpisLinia2, &w.OpisLinia3, &w.OpisLinia4};
    bool naglowek = false;
    for (const std::string* opis : opisy) {
        if (Przytnij(*opis).empty()) {
            continue;
        }
        if (!naglowek) {
            linie.emplace_back(kPodregula);
            linie.emplace_back(kGlowkaOpisu);
            naglowek = true;
        }
        linie.push_back(std::string(kWciecie) + Pole(*opis, 65, kDoLewej) + std::string(kPusteKwoty));
    }
}

// The RAZEM line needs at least two entries and shows the row's remaining amount and mass, not a
// sum made here. A single entry already shows that value on its own line.
void DodajPozycje(std::vector<std::string>& linie, const TRaportRemanent& w,
                  const std::vector<const TPozycjaRemanentu*>& pozycje) {
    if (pozycje.empty()) {
        return;
    }
    linie.emplace_back(kPodregula);
    linie.emplace_back(kGlowkaPrzedmiotow);
    for (const TPozycjaRemanentu* p : pozycje) {
        linie.push_back(std::string(kWciecie) + Pole(p->PrzedmiotSiatka, 65, kDoLewej) +
                        KwotaIMasa(p->KwotaNabyciaTekst, p->MasaTekst));
    }
    if (pozycje.size() >= 2) {
        linie.emplace_back(kRegulaRazem);
        linie.push_back(std::string(kEtykietaRazem) +
                        KwotaIMasa(w.KwotaPozostalaTekst, w.MasaPozostalaTekst));
    }
}

// Any kind other than Ksiegowosc, Nieznany included, is titled as the warehouse view.
std::string TytulRemanentu(TRodzajRemanentu rodzaj, bool podsumowanie) {
    const std::string nazwa =
        rodzaj == TRodzajRemanentu::Ksiegowosc ? "REMANENT - KSIĘGOWOŚĆ" : "REMANENT - MAGAZYN";
    return ">>    RAPORT: [[B]]" + nazwa + (podsumowanie ? " (PODSUMOWANIE)" : "") + "[[B0]]<<";
}

// The title, header and column headings open only the part that starts at Lp 1 or below. A later
// part continues the list without them. The column headings need at least one row.
void DodajListe(std::vector<std::string>& linie, const TRemanent& r, const TPrzedzialRemanentu& przedzial) {
    if (przedzial.LpOd <= 1) {
        linie.push_back(TytulRemanentu(r.Rodzaj, false));
        linie.insert(linie.end(), r.Naglowek.begin(), r.Naglowek.end());
        if (!r.Wiersze.empty()) {
            linie.emplace_back(kRegula);
            linie.emplace_back(kGlowka1);
            linie.emplace_back(kGlowka2);
            linie.emplace_back(kSeparatorGlowki);
        }
    }
    // The entries are grouped by contract key once, keeping list order within each contract. The
    // pointers stay valid while r is not changed.
    std::unordered_map<std::int32_t, std::vector<const TPozycjaRemanentu*>> pozycje;
    for (const TPozycjaRemanentu& p : r.Pozycje) {
        pozycje[p.ID_Umowy].push_back(&p);
    }
    for (const TRaportRemanent& w : r.Wiersze) {
        if (w.Lp < przedzial.LpOd || w.Lp > przedzial.LpDo) {
            continue;
        }
        linie.push_back(LiniaWiersza(w));
        if (w.MaPrzedmioty) {
            const auto it = pozycje.find(w.ID_Umowy);
            if (it != pozycje.end()) {
                DodajPozycje(linie, w, it->second);
            }
        } else {
            DodajOpis(linie, w);
        }
        // The full rule closes only the last row of the whole list. A part that ends before that
        // row ends with the two sub-rules.
        if (&w != &r.Wiersze.back()) {
            linie.emplace_back(kPodregula);
            linie.emplace_back(kPodregula);
        } else {
            linie.emplace_back(kRegula);
        }
    }
}

// The four cells are the count, mass, average per gram and amount, in the order of kGlowkaSum1.
// Their widths 7, 10, 10 and 12 fit its columns.
std::string LiniaSum(std::string etykieta, const std::array<std::string, 4>& t, bool pogrubione) {
    return etykieta + " | " + Pole(t[0], 7, kDoPrawej, pogrubione) + " | " +
           Pole(t[1], 10, kDoPrawej, pogrubione) + " | " + Pole(t[2], 10, kDoPrawej, pogrubione) + " | " +
           Pole(t[3], 12, kDoPrawej, pogrubione);
}

// A kind gets a line only when it has contracts. The separator before RAZEM appears only if some
// kind was printed, and RAZEM is always printed.
void DodajPodsumowanie(std::vector<std::string>& linie, const TRemanent& r) {
    linie.emplace_back(kRegula);
    linie.emplace_back(kGlowkaSum1);
    linie.emplace_back(kGlowkaSum2);
    linie.emplace_back(kSeparatorSum);
    bool sa = false;
    for (std::size_t k = 0; k < kIloscRodzajowRemanentu; ++k) {
        if (r.Ilosci[k] > 0) {
            linie.push_back(
                LiniaSum(WyrownajPole(kNazwyRodzajowWydruku[k], 67, kDoLewej), r.Podsumowanie[k], false));
            sa = true;
        }
    }
    if (sa) {
        linie.emplace_back(kSeparatorSum);
    }
    linie.push_back(
        LiniaSum("[[B]]RAZEM[[B0]]" + std::string(62, ' '), r.Podsumowanie[kRazemRemanentu], true));
    linie.emplace_back(kRegula);
}

} // namespace

// A range is asked for only when there are at least two rows and the printer kind is 1, or the
// kind is 0 with RemanentODDO set.
bool CzyPytacOPrzedzial(int iloscWierszy, const TUstawieniaLokalne& ustawienia) {
    return iloscWierszy > 1 && (ustawienia.RodzajDrukarki == 1 ||
                                (ustawienia.RodzajDrukarki == 0 && ustawienia.RemanentODDO != 0));
}

// Page numbers are always printed on the summary and outside the kind-0-with-RemanentODDO setting.
// Within it they are printed only for a range covering the whole list: with 40 rows, 1..40 numbers
// the pages and 5..40 does not.
bool NumeryStronRemanentu(TWydrukRemanentu wydruk, const TPrzedzialRemanentu& przedzial, int iloscWierszy,
                          const TUstawieniaLokalne& ustawienia) {
    if (wydruk == TWydrukRemanentu::Podsumowanie || ustawienia.RodzajDrukarki != 0 ||
        ustawienia.RemanentODDO == 0) {
        return true;
    }
    return przedzial.LpOd <= 1 && przedzial.LpDo >= iloscWierszy;
}

std::vector<std::string> WydrukRemanentu(const TRemanent& r, TWydrukRemanentu wydruk,
                                         const TPrzedzialRemanentu& przedzial) {
    std::vector<std::string> linie;
    // An emptied state has no header lines, so nothing is printed, not even the footer.
    if (r.Naglowek.empty()) {
        return linie;
    }
    if (wydruk == TWydrukRemanentu::Podsumowanie) {
        linie.push_back(TytulRemanentu(r.Rodzaj, true));
        linie.insert(linie.end(), r.Naglowek.begin(), r.Naglowek.end());
        DodajPodsumowanie(linie, r);
    } else {
        DodajListe(linie, r, przedzial);
        const int n = static_cast<int>(r.Wiersze.size());
        // The summary follows only the part that reaches the last row, and always follows when
        // there are no rows. With 30 rows, 1..15 has no summary and 16..30 has one.
        if (wydruk == TWydrukRemanentu::ListaIPodsumowanie && (n == 0 || przedzial.LpDo >= n)) {
            DodajPodsumowanie(linie, r);
        }
    }
    DodajStopkeRaportu(linie, r.Drukujacy);
    return linie;
}

TParametryWydruku ParametryWydrukuRemanentu(TWydrukRemanentu wydruk, bool numeryStron) {
    // Lista, Podsumowanie, and any other value each get their own title; ListaIPodsumowanie falls
    // to the third.
    const char* tytul = wydruk == TWydrukRemanentu::Lista          ? "Raport Remanent"
                        : wydruk == TWydrukRemanentu::Podsumowanie ? "Raport Podsumowanie Remanentu"
                                                                   : "Raport Podsumowanie Remanent";
    TParametryWydruku p = ParametryWydrukuRaportu(tytul, kCzcionkiRaportuZdarzen);
    p.PageNumbers = numeryStron;
    return p;
}

namespace {

// The whole text must be a decimal int: empty text, spaces, a '+' sign, trailing characters as in
// "12a", or a value beyond int give no number. A leading '-' is read, and the later checks reject
// it.
std::optional<int> LiczbaCalkowita(std::string_view tekst) {
    int wartosc = 0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), wartosc);
    if (tekst.empty() || blad != std::errc() || koniec != tekst.data() + tekst.size()) {
        return std::nullopt;
    }
    return wartosc;
}

// The three checks of one field; "od" or "do" in the messages.
std::string SprawdzPole(std::optional<int> liczba, const char* nazwa, int lpMaks) {
    const std::string lp = std::string("Lp ") + nazwa;
    if (!liczba) {
        return lp + " jest nieprawidłowa.";
    }
    if (*liczba <= 0) {
        return lp + " musi być większa niż 0.";
    }
    if (*liczba > lpMaks) {
        return lp + " nie może być większa niż " + std::to_string(lpMaks) + ".";
    }
    return {};
}

} // namespace

// Lp od is checked before Lp do, and the first failing field is named for focus. The order error
// names no field. przedzial is written only when all checks pass and is left as it was on any
// error. For example, od 5, do 3 and lpMaks 10 fail only the order check.
TBladPrzedzialu SprawdzPrzedzial(std::string_view od, std::string_view doLp, int lpMaks,
                                 TPrzedzialRemanentu& przedzial) {
    const std::optional<int> lpOd = LiczbaCalkowita(od);
    if (std::string k = SprawdzPole(lpOd, "od", lpMaks); !k.empty()) {
        return {std::move(k), TPolePrzedzialu::Od};
    }
    const std::optional<int> lpDo = LiczbaCalkowita(doLp);
    if (std::string k = SprawdzPole(lpDo, "do", lpMaks); !k.empty()) {
        return {std::move(k), TPolePrzedzialu::Do};
    }
    if (*lpDo < *lpOd) {
        return {"Lp od nie może być większa niż Lp do.", TPolePrzedzialu::Brak};
    }
    przedzial = {*lpOd, *lpDo};
    return {};
}

// A positive number is rewritten plainly, so "007" becomes "7". Anything else becomes empty while
// the field has focus and "0" once it loses focus, so "-3" shows as "0".
std::string TekstPolaPrzedzialu(std::string_view tekst, bool zFokusem) {
    const std::optional<int> liczba = LiczbaCalkowita(tekst);
    if (liczba && *liczba > 0) {
        return std::to_string(*liczba);
    }
    return zFokusem ? std::string() : std::string("0");
}

} // namespace kredana
