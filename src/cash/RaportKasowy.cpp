/*
 * Composes the cash report as text lines with bold marks, in two forms. The one-day report lists
 * each cash event with its income, outgoing and card amounts, then a summary from the day's stored
 * opening and closing. The range report prints one line per stored Bilans day with its opening,
 * ten columns and closing, then column totals and a summary. TrescBilansuKasowego reads the days,
 * and for a single day its events too, and picks the form; the helpers above pad amounts into
 * fixed cells.
 */
#include "cash/RaportKasowy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// A number in its cell: right-aligned, but a value wider than the cell keeps
// every digit and its sign, widening that cell on this line alone.
std::string PoleLiczby(const std::string& tekst, int szerokosc, bool pogrubienie = false) {
    if (IloscZnakow(tekst) > static_cast<std::size_t>(szerokosc)) {
        return pogrubienie ? std::string(kZnacznikB) + tekst + std::string(kZnacznikB0) : tekst;
    }
    return WyrownajPole(tekst, szerokosc, kDoPrawej, pogrubienie);
}

// PoleLiczby of an amount, appended to the line in place: an amount's text
// is plain ASCII, so its length is its width.
void DopiszPoleKwoty(std::string& linia, TKwota kwota, int szerokosc, bool pogrubienie = false) {
    const std::string tekst = FormatujKwote(kwota);
    // Spaces go before the amount up to the cell width; a longer amount is appended whole, the
    // same widening rule as PoleLiczby without building a temporary string.
    if (tekst.size() < static_cast<std::size_t>(szerokosc)) {
        linia.append(static_cast<std::size_t>(szerokosc) - tekst.size(), ' ');
    }
    if (pogrubienie) {
        linia.append(kZnacznikB);
    }
    linia.append(tekst);
    if (pogrubienie) {
        linia.append(kZnacznikB0);
    }
}

// "+" and the amount above zero, "-" and the absolute amount below, "0,00".
std::string ZeZnakiem(TKwota kwota) {
    // The sign is written here, and the formatted amount is always the absolute value: -150 prints
    // as a minus before the formatting of 150.
    if (kwota > 0) {
        return "+" + FormatujKwote(kwota);
    }
    if (kwota < 0) {
        return "-" + FormatujKwote(-kwota);
    }
    return "0,00";
}

// A total that the summary adds (+) or takes away (-); zero without a sign.
std::string SumaZeZnakiem(TKwota kwota, const char* znak) {
    // A negative total prints as 0,00 just like zero; only a positive one gets the given sign.
    return kwota > 0 ? znak + FormatujKwote(kwota) : "0,00";
}

std::string Pogrubiona(const std::string& linia) {
    return std::string(kZnacznikB) + linia + std::string(kZnacznikB0);
}

void Poczatek(std::vector<std::string>& linie, int od, int doDnia, const std::vector<std::string>& naglowek) {
    // The title's report name depends only on whether the range is a single day.
    DodajNaglowekRaportu(linie, od == doDnia ? "KASOWY" : "KASOWY - WIELODNIOWY", od, doDnia, naglowek);
}

// Each frame is a space and a run of dashes matching its table: 113 columns for the day report,
// 153 for the range report.
const std::string kRamkaDnia = " " + std::string(111, '-');
const std::string kRegulaDnia =
    "|--------+-----------------+---------------------------------------------+------------+----"
    "--------+------------|";
const std::string kRamkaOkresu = " " + std::string(152, '-');
const std::string kRegulaOkresu =
    "|------------+-----------+-----------+-----------+----------+-----------+-----------+---"
    "--------+----------+----------+----------+----------+------------|";

// Description characters per line; a longer description continues on extra lines below its event.
constexpr std::size_t kSzerokoscOpisu = 43;

// The range report's cells between the opening and the closing: the heading
// puts the sibling program's Kupno and Sprzedaz before KP and KW.
constexpr int kKolejnoscKomorek[] = {kKwotaUmow,
                                     kKwotaOdebranychUmow,
                                     kOplaty,
                                     kKwotaSprzedazyVATMarza,
                                     kKwotaZwrotowSprzedazy,
                                     kKupno,
                                     kSprzedaz,
                                     kKP,
                                     kKW,
                                     kPlatnoscKarta};
// Widths of the range report's cells, in kKolejnoscKomorek order; both arrays must keep the same
// length and order as the two heading lines.
constexpr int kSzerokosciKomorek[] = {9, 9, 8, 9, 9, 9, 8, 8, 8, 8};

} // namespace

std::vector<std::string> LinieRaportuDnia(int dzien, const std::vector<std::string>& naglowek,
                                          const std::vector<TZdarzenieKasowe>& zdarzenia, TKwota otwarcie,
                                          TKwota zamkniecie) {
    std::vector<std::string> linie;
    Poczatek(linie, dzien, dzien, naglowek);
    linie.push_back(kRamkaDnia);
    linie.push_back(
        "|   LP   |   NUMER UMOWY   |               OPIS ZDARZENIA                |  PRZYCHÓD  |   "
        "ROZCHÓD  | PŁ.  KARTĄ |");
    linie.push_back(kRegulaDnia);
    // Running totals of income, outgoing and card, added to by DodajDoSum after each event's line.
    TSumyDnia sumy;
    int n = 0;
    for (const TZdarzenieKasowe& z : zdarzenia) {
        const TNumerIOpis no = NumerIOpisZdarzenia(z);
        std::string reszta(Przytnij(NeutralizujZnaczniki(no.Opis)));
        // A left-aligned field cuts a longer text to its width itself.
        std::string linia = "| " + WyrownajPole(std::to_string(++n), 6, kDoPrawej) + " | " +
                            WyrownajPole(no.Numer, 15, kDoPrawej) + " | " +
                            WyrownajPole(reszta, kSzerokoscOpisu, kDoLewej) + " | ";
        const TKwotyZdarzenia kwoty = KwotyZdarzenia(z);
        // Three cell layouts: income with card in the third cell when given; outgoing cash, or a
        // new contract even without an outgoing amount (then 0,00); otherwise three empty cells.
        if (kwoty.Przychod) {
            DopiszPoleKwoty(linia, *kwoty.Przychod, 10);
            linia += " |            | ";
            if (kwoty.Karta) {
                DopiszPoleKwoty(linia, *kwoty.Karta, 10);
                linia += " |";
            } else {
                linia += "           |";
            }
        } else if (kwoty.Rozchod || z.RodzajZdarzenia == TRodzajZdarzenia::NowaUmowa) {
            linia += "           | ";
            DopiszPoleKwoty(linia, kwoty.Rozchod.value_or(0), 10);
            linia += " |            |";
        } else {
            linia += "           |            |            |";
        }
        linie.push_back(std::move(linia));
        DodajDoSum(kwoty, sumy);
        // Each pass drops the first 43 characters, trims, and prints up to 43 more under the
        // description: a 100-character text gives 43, then 43 of the remaining 57, then the last
        // 14, three lines in all.
        while (IloscZnakow(reszta) > kSzerokoscOpisu) {
            reszta = std::string(Przytnij(PodtekstZnakow(reszta, kSzerokoscOpisu, IloscZnakow(reszta))));
            linie.push_back("|        |                 | " +
                            WyrownajPole(UtnijDoZnakow(reszta, kSzerokoscOpisu), kSzerokoscOpisu, kDoLewej) +
                            " |            |            |            |");
        }
    }
    // The rule under the rows appears only when there were events.
    if (n > 0) {
        linie.push_back(kRegulaDnia);
    }
    // Totals go through PoleLiczby, so an over-wide total widens its own cell rather than losing
    // digits.
    linie.push_back("| [[B]]RAZEM[[B0]]  |                 |                                             | " +
                    PoleLiczby(FormatujKwote(sumy.Przychod), 10, true) + " | " +
                    PoleLiczby(FormatujKwote(sumy.Rozchod), 10, true) + " | " +
                    PoleLiczby(FormatujKwote(sumy.Karta), 10, true) + " |");
    linie.push_back(kRamkaDnia);
    linie.emplace_back();
    const auto wiersz = [](const char* etykieta, const std::string& wartosc) {
        return etykieta + WyrownajPole(wartosc, 11, kDoPrawej);
    };
    const std::string kreska(29, '-');
    // The summary shows stored opening and closing, not values recomputed from the event totals;
    // BILANS is closing minus opening, so 1000 opening and 1250 closing print as plus the
    // formatting of 250.
    linie.push_back(Pogrubiona(wiersz("KASA - POCZĄTEK : ", ZeZnakiem(otwarcie))));
    linie.push_back(wiersz("PRZYCHÓD        : ", SumaZeZnakiem(sumy.Przychod, "+")));
    linie.push_back(wiersz("ROZCHÓD         : ", SumaZeZnakiem(sumy.Rozchod, "-")));
    linie.push_back(wiersz("PŁATNOŚĆ KARTĄ  : ", SumaZeZnakiem(sumy.Karta, "-")));
    linie.push_back(kreska);
    linie.push_back(Pogrubiona(wiersz("KASA - KONIEC   : ", ZeZnakiem(zamkniecie))));
    linie.push_back(kreska);
    linie.push_back(kreska);
    linie.push_back(Pogrubiona(wiersz("BILANS          : ", ZeZnakiem(zamkniecie - otwarcie))));
    return linie;
}

std::vector<std::string> LinieRaportuOkresu(int od, int doDnia, const std::vector<std::string>& naglowek,
                                            const std::vector<TDzienBilansu>& dni) {
    std::vector<std::string> linie;
    // Room for the day lines plus the heading, totals and summary lines.
    linie.reserve(dni.size() + 40);
    Poczatek(linie, od, doDnia, naglowek);
    linie.push_back(kRamkaOkresu);
    linie.push_back(
        "|    DATA    |   KASA    |   KWOTA   |   KWOTA   | PRZYJĘTE | SPRZEDAŻ  |  ZWROTY   |   KUPNO  "
        " | SPRZEDAŻ | WEJŚCIA  | WYJŚCIA  | PŁATNOŚĆ |    KASA    |");
    linie.push_back(
        "|            | POCZĄTEK  |   UMÓW    | ZWR. UMÓW |  OPŁATY  | VAT-MARŻA | SPRZEDAŻY |          "
        " |          |   KP     |   KW     |  KARTĄ   |   KONIEC   |");
    linie.push_back(kRegulaOkresu);
    std::array<TKwota, kIloscKolumnBilansu> sumy{};
    for (const TDzienBilansu& d : dni) {
        // Appended cell by cell into one buffer of the frame's width.
        std::string linia;
        // One buffer of the frame's width, with spare for the bold marks.
        linia.reserve(kRamkaOkresu.size() + 16);
        linia.append("| ").append(DataNaTekst(d.Data)).append(" | ");
        // The opening is bold only on the range's first day and the closing only on its last; a
        // boundary day without a stored row gets no bold amount.
        DopiszPoleKwoty(linia, d.KwotaOtwarcia, 9, d.Data == od);
        for (std::size_t i = 0; i < std::size(kKolejnoscKomorek); ++i) {
            const TKwota w = d.Kolumny[static_cast<std::size_t>(kKolejnoscKomorek[i])];
            linia.append(" | ");
            DopiszPoleKwoty(linia, w, kSzerokosciKomorek[i]);
            // A negative cell is printed as stored but left out of its column's total.
            if (w > 0) {
                sumy[static_cast<std::size_t>(kKolejnoscKomorek[i])] += w;
            }
        }
        linia.append(" | ");
        DopiszPoleKwoty(linia, d.KwotaZamkniecia, 10, d.Data == doDnia);
        linia.append(" |");
        linie.push_back(std::move(linia));
    }
    if (!dni.empty()) {
        linie.push_back(kRegulaOkresu);
    }
    // Opening and closing do not add up over days, so the RAZEM line shows bold dashes in their
    // cells.
    std::string razem = "| [[B]]RAZEM[[B0]]      |         [[B]]-[[B0]]";
    for (std::size_t i = 0; i < std::size(kKolejnoscKomorek); ++i) {
        razem += " | " + PoleLiczby(FormatujKwote(sumy[static_cast<std::size_t>(kKolejnoscKomorek[i])]),
                                    kSzerokosciKomorek[i], true);
    }
    linie.push_back(razem + " |          [[B]]-[[B0]] |");
    linie.push_back(kRamkaOkresu);
    linie.emplace_back();
    // Opening comes from the first stored day and closing from the last; with no stored days both
    // are 0, and when od has no row the next stored day's opening is used.
    const TKwota otwarcie = dni.empty() ? 0 : dni.front().KwotaOtwarcia;
    const TKwota zamkniecie = dni.empty() ? 0 : dni.back().KwotaZamkniecia;
    const auto wiersz = [](const char* etykieta, const std::string& wartosc) {
        return etykieta + WyrownajPole(wartosc, 11, kDoPrawej);
    };
    const auto suma = [&sumy](int k) { return sumy[static_cast<std::size_t>(k)]; };
    const std::string kreska(31, '-');
    linie.push_back(Pogrubiona(wiersz("KASA - POCZĄTEK   : ", ZeZnakiem(otwarcie))));
    // The signs show each total's direction for the till: contracts, sale returns, purchases, KW
    // and card payments take away, the rest add.
    linie.push_back(wiersz("KWOTA UMÓW        : ", SumaZeZnakiem(suma(kKwotaUmow), "-")));
    linie.push_back(wiersz("KWOTA ZWR. UMÓW   : ", SumaZeZnakiem(suma(kKwotaOdebranychUmow), "+")));
    linie.push_back(wiersz("PRZYJĘTE OPŁATY   : ", SumaZeZnakiem(suma(kOplaty), "+")));
    linie.push_back(wiersz("SPRZEDAŻ VAT-MARŻA: ", SumaZeZnakiem(suma(kKwotaSprzedazyVATMarza), "+")));
    linie.push_back(wiersz("ZWROTY SPRZEDAŻY  : ", SumaZeZnakiem(suma(kKwotaZwrotowSprzedazy), "-")));
    linie.push_back(wiersz("KUPNO             : ", SumaZeZnakiem(suma(kKupno), "-")));
    linie.push_back(wiersz("SPRZEDAŻ          : ", SumaZeZnakiem(suma(kSprzedaz), "+")));
    linie.push_back(wiersz("WEJŚCIA KP        : ", SumaZeZnakiem(suma(kKP), "+")));
    linie.push_back(wiersz("WYJŚCIA KW        : ", SumaZeZnakiem(suma(kKW), "-")));
    linie.push_back(wiersz("PŁATNOŚĆ KARTĄ    : ", SumaZeZnakiem(suma(kPlatnoscKarta), "-")));
    linie.push_back(kreska);
    linie.push_back(Pogrubiona(wiersz("KASA - KONIEC     : ", ZeZnakiem(zamkniecie))));
    linie.push_back(kreska);
    linie.push_back(kreska);
    linie.push_back(Pogrubiona(wiersz("BILANS            : ", ZeZnakiem(zamkniecie - otwarcie))));
    return linie;
}

int WczytajWydrukNIPu(TBaza& baza, bool& zNIP, std::string& komunikat) {
    zNIP = false;
    // An empty Stale table ends the read with -1 through WykonajOperacje.
    return WykonajOperacje(baza, kTagRaportuKasowego, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("WydrukNIPu").Dodaj("FROM Stale").Dodaj("LIMIT 1");
        q.Otworz();
        if (q.Eof()) {
            return -1;
        }
        // Only the stored value 1 turns the NIP on; any other value leaves it off.
        zNIP = q.Pole("WydrukNIPu").JakoInt() == 1;
        return 0;
    });
}

int TrescBilansuKasowego(TBaza& baza, int od, int doDnia, const std::vector<std::string>& naglowek,
                         std::vector<std::string>& linie, std::string& komunikat) {
    linie.clear();
    komunikat.clear();
    // The database check comes before the range check, so a missing database gives -2 even for an
    // empty range, and an empty range returns 1 without reading.
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    if (doDnia < od) {
        return 1;
    }
    std::vector<TDzienBilansu> dni;
    // Both forms need the stored days; a failed read passes its code and message through.
    int wynik = WczytajDniBilansu(baza, od, doDnia, kTagRaportuKasowego, dni, komunikat);
    if (wynik != 0) {
        return wynik;
    }
    // A real range stops here; only a single day goes on to read its events.
    if (od < doDnia) {
        linie = LinieRaportuOkresu(od, doDnia, naglowek, dni);
        return 0;
    }
    std::vector<TZdarzenieKasowe> zdarzenia;
    wynik = WczytajZdarzeniaKasowe(baza, od, kTagRaportuKasowego, zdarzenia, komunikat);
    if (wynik != 0) {
        return wynik;
    }
    // One stored row supplies the day's opening and closing; a day without a row prints both as 0.
    const bool jest = dni.size() == 1;
    linie = LinieRaportuDnia(od, naglowek, zdarzenia, jest ? dni.front().KwotaOtwarcia : 0,
                             jest ? dni.front().KwotaZamkniecia : 0);
    return 0;
}

TParametryWydruku ParametryRaportuKasowego(bool jedenDzien) {
    TParametryWydruku p;
    p.Title = jedenDzien ? "Bilans kasowy dzień" : "Wielodniowy bilans kasowy";
    // The range report's 153-column lines get the smaller fonts on both page sizes.
    p.FontA4 = jedenDzien ? 8 : 6;
    p.FontA5 = jedenDzien ? 6 : 4;
    p.Pitch = 20;
    p.TwoUp = false;
    p.Spacing8 = true;
    p.PageNumbers = true;
    return p;
}

} // namespace kredana
