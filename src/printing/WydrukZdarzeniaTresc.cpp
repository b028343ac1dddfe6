/*
 * Composes the redemption, extension and deferral documents of buy-back and storage contracts, in
 * a frame as wide as the contract printout. DokumentZdarzenia checks the event kind and contract
 * type and neutralises mark-up in the contract's typed text on a local copy. It then builds a
 * TSklad that bundles the event, that copy, the point, the client side and the output line vector.
 * A switch on kind, type and the point's two wording switches picks one composer. The composer
 * appends its rows through TSklad, sets the reprint question where it chooses the wording, and
 * ends with a closing border and the signature pair of that wording.
 */
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Teksty.h"
#include "printing/WydrukZdarzenia.h"
#include "printing/ZnacznikiWydruku.h"

#include <string_view>

namespace kredana {

namespace {

using Linie = std::vector<std::string>;

// The fixed rows below are 106 columns: 102 between "| " and " |". kBrzeg, kSeparator and kPusty
// take their width from kSzerokoscUmowy instead, so the two must agree for the frame to close.
constexpr int kWnetrze = kSzerokoscUmowy - 2;
constexpr int kSzerokoscBlokow = 102;

// ---- fields ---------------------------------------------------------------------

std::string Dzien(int numerDnia) {
    return DataNaTekst(numerDnia);
}
std::string Zl(TKwota kwota) {
    return FormatujKwoteZl(kwota);
}
std::string Lewo(std::string_view t, int w, bool b = false, bool u = false) {
    return WyrownajPole(t, w, kDoLewej, b, u);
}
std::string Prawo(std::string_view t, int w, bool b = false, bool u = false) {
    return WyrownajPole(t, w, kDoPrawej, b, u);
}
std::string Srodek(std::string_view t, int w, bool b = false) {
    return WyrownajPole(t, w, kSrodekPrawo, b);
}
// A centred text that carries its own mark-up, framed.
std::string WierszWysrodkowany(std::string_view t) {
    return "| " + WyrownajTekst(t, kSzerokoscBlokow, kSrodekPrawo) + " |";
}

// ---- the frame ------------------------------------------------------------------

const std::string kBrzeg = " " + std::string(kWnetrze, '-');
// Full-width rule and blank framed row, shared by every composer.
const std::string kSeparator = "|" + std::string(kWnetrze, '-') + "|";
const std::string kPusty = "|" + std::string(kWnetrze, ' ') + "|";

void Puste(Linie& l, int ile) {
    l.insert(l.end(), static_cast<std::size_t>(ile), kPusty);
}

// Selects the signature pair: the buy-back pair, the sale-and-usage pair or the storage pair.
enum class TPodpisy { Odkup, Uzytkowanie, Przechowanie };

// The bold party (the seller, the user or the depositor) stands on the left when strona is 0 and
// on the right otherwise. The other party's line swaps with it. DokumentZdarzenia passes only 0 or
// 1.
void Podpisy(Linie& l, TPodpisy p, int strona) {
    const bool lewa = strona == 0;
    switch (p) {
    case TPodpisy::Odkup:
        if (lewa) {
            l.emplace_back("| [[B]].........................................[[B0]]                    "
                           "......................................... |");
            l.emplace_back("| [[B]]   podpis SPRZEDAJĄCEGO / ODKUPUJĄCEGO[[B0]]                          "
                           "podpis KUPUJĄCEGO / ODSPRZEDAJĄCEGO    |");
        } else {
            l.emplace_back("| .........................................                    "
                           "[[B]].........................................[[B0]] |");
            l.emplace_back("|    podpis KUPUJĄCEGO / ODSPRZEDAJĄCEGO                          "
                           "[[B]]podpis SPRZEDAJĄCEGO / ODKUPUJĄCEGO[[B0]]    |");
        }
        break;
    case TPodpisy::Uzytkowanie:
        if (lewa) {
            l.emplace_back("| [[B]]......................................[[B0]]                          "
                           "...................................... |");
            l.emplace_back(
                "|           [[B]]podpis Użytkownika[[B0]]                                              "
                "podpis Właściciela           |");
        } else {
            l.emplace_back("| ......................................                          "
                           "[[B]]......................................[[B0]] |");
            l.emplace_back("|           podpis Właściciela                                              "
                           "[[B]]podpis Użytkownika[[B0]]           |");
        }
        break;
    case TPodpisy::Przechowanie:
        if (lewa) {
            l.emplace_back(
                "| [[B]].........................[[B0]]                                                    "
                "......................... |");
            l.emplace_back("|    [[B]]podpis SKŁADAJĄCEGO[[B0]]                                              "
                           "            "
                           "podpis PRZECHOWAWCY    |");
        } else {
            l.emplace_back("| .........................                                                    "
                           "[[B]].........................[[B0]] |");
            l.emplace_back(
                "|    podpis PRZECHOWAWCY                                                          "
                "[[B]]podpis SKŁADAJĄCEGO[[B0]]    |");
        }
        break;
    }
}

// A rule, six blank rows, the signatures and the closing border.
void Zakonczenie(Linie& l, TPodpisy p, int strona) {
    l.push_back(kSeparator);
    Puste(l, 6);
    Podpisy(l, p, strona);
    l.push_back(kBrzeg);
}

// ---- one document -----------------------------------------------------------------

// What every document of an event works from; the contract's values typed by
// a user are already made safe.
struct TSklad {
    const TZdarzenieDoWydruku& z;
    const TUmowa& u;
    const TDanePunktuWydruku& p;
    int strona;
    Linie& l;

    // The contract number is left-aligned in szerokosc columns, and each caller picks the width to
    // match its title's length. "ODBIORU" is one letter longer than "ODKUPU", so it takes 53
    // against 54. "PRZEDŁUŻENIA" is two longer than "ODROCZENIA", so 48 against 50.
    void Naglowek(std::string_view tytul, int szerokosc) const {
        l.push_back(std::string(tytul) + Lewo(u.NumerRokTekst, szerokosc, true) + " Z DNIA [[B]]" +
                    Dzien(z.Data) + "[[B0]] |");
    }
    // The parties block sits between two rules: the client's label first, the point's second, each
    // placed on the side strona selects.
    void Strony(std::string_view klient, std::string_view punkt) const {
        l.push_back(kSeparator);
        WydrukStronIWarunkowUmowy(l, p.LinieNaglowka, klient, punkt, u, strona, kSzerokoscBlokow, false);
        l.push_back(kSeparator);
    }
    // The item description of a buy-back contract.
    void PrzedmiotySprzedazy() const {
        // An empty first line still prints the numbered label with a blank value, so the numbering
        // stays intact.
        if (Przytnij(u.OpisLinia1).empty()) {
            l.emplace_back(
                "|  1 PRZEDMIOT SPRZEDAŻY.........................:                                  "
                "                     |");
        } else {
            l.push_back("|  1 PRZEDMIOT SPRZEDAŻY.........................: " + Lewo(u.OpisLinia1, 53, true) +
                        " |");
        }
        for (const std::string* o : {&u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
            if (!Przytnij(*o).empty()) {
                // The bar and 50 spaces match the 51-column label, putting further lines under the
                // first line's value.
                l.push_back("|" + std::string(50, ' ') + Lewo(*o, 53, true) + " |");
            }
        }
    }
    // The item description of a storage contract; an empty one is a single
    // label row as wide as the frame.
    void PrzedmiotyPrzechowania() const {
        const std::string etykieta = "| PRZEDMIOT PRZECHOWANIA......................: ";
        if (Przytnij(u.OpisLinia1).empty()) {
            // The label row is 48 columns, so 56 spaces (or a 56-column value) and " |" close it
            // at 106; continuation rows use the bar plus 47 spaces for the same alignment.
            l.push_back(etykieta + std::string(56, ' ') + " |");
        } else {
            l.push_back(etykieta + Lewo(u.OpisLinia1, 56, true) + " |");
        }
        for (const std::string* o : {&u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
            if (!Przytnij(*o).empty()) {
                l.push_back("|" + std::string(47, ' ') + Lewo(*o, 56, true) + " |");
            }
        }
    }
    // The new terms block of a buy-back annex (extension and deferral).
    void NoweWarunkiOdkupu() const {
        // The new buy-back price is the sale price plus the next term's costs: an amount of 1000
        // with costs of 150 gives 1150, printed in point 5 and in the clause.
        const TKwota cena = u.Kwota + z.OplatyKolejnyTermin;
        Strony("SPRZEDAJĄCY", "KUPUJĄCY");
        l.emplace_back(
            "|  [[B]][[U]]NOWE WARUNKI UMOWY:[[U0]][[B0]]                                              "
            "                                     |");
        PrzedmiotySprzedazy();
        l.push_back(kPusty);
        l.push_back("|  2 CENA SPRZEDAŻY..............................: " + Prawo(u.KwotaTekst, 13, true) +
                    "                                         |");
        l.push_back("|  3 TERMIN ODKUPU...............................:    [[B]]" + Dzien(z.DataOdroczenia) +
                    "[[B0]]                                         |");
        l.push_back("|  4 KOSZTY ODKUPU...............................: " +
                    Prawo(Zl(z.OplatyKolejnyTermin), 13, true) +
                    "                                         |");
        l.push_back("|  5 CENA ODKUPU.................................: " + Prawo(Zl(cena), 13, true, true) +
                    "                                         |");
        l.emplace_back(
            "|    (CENA SPRZEDAŻY POWIĘKSZONA O KOSZTY ODKUPU)                                      "
            "                  |");
        l.push_back(kSeparator);
        l.emplace_back(
            "|  1. Z uwagi na zgłoszenie przez Sprzedającego woli skorzystania z prawa odkupu w innym "
            "terminie niż    |");
        // The clause names the term being replaced, read from the event rather than the contract,
        // so a reprint shows that day's terms.
        l.push_back(
            "|     " + Dzien(z.DataPoprzedniegoTerminu) +
            " Kupujący i Sprzedający postanawiają, iż Sprzedający ma prawo skorzystać z prawa odkupu  |");
        l.push_back("|     przedmiotu sprzedaży określonego w pkt. 1 Warunków Umowy w dniu " +
                    Dzien(z.DataOdroczenia) + " za sumę " + Lewo(Zl(cena), 13) + "   |");
    }
};

// ---- redemption --------------------------------------------------------------------

void OdbiorOdkup(const TSklad& s, bool uzytkowanie, TDokumentZdarzenia& d) {
    const TUmowa& u = s.u;
    const TZdarzenieDoWydruku& z = s.z;
    Linie& l = s.l;
    // The term the client came on or against: the latest new term when it is
    // later than the return day.
    int termin = u.DataZwrotu;
    if (u.DataOdroczenia >= 0 && termin < u.DataOdroczenia) {
        termin = u.DataOdroczenia;
    }
    // A redemption on the term reached above is a plain confirmation; on any other day it becomes
    // an annex. Combined with the usage wording this gives the four titles below.
    const bool wTerminie = termin == u.DataZamkniecia;
    if (!wTerminie && !uzytkowanie) {
        d.Pytanie = "Czy wydrukować aneks / potwierdzenie odkupu ?";
        // The widths 46, 66, 54 and 51 offset the different title lengths so each header row
        // closes at the frame.
        s.Naglowek("| [[B]]ANEKS / POTWIERDZENIE ODKUPU[[B0]] UMOWY NR ", 46);
    } else if (!wTerminie) {
        d.Pytanie = "Czy wydrukować aneks do umowy ?";
        s.Naglowek("| [[B]]ANEKS[[B0]] DO UMOWY NR ", 66);
    } else if (!uzytkowanie) {
        d.Pytanie = "Czy wydrukować potwierdzenie odkupu ?";
        s.Naglowek("| POTWIERDZENIE [[B]]ODKUPU[[B0]] UMOWY NR ", 54);
    } else {
        d.Pytanie = "Czy wydrukować potwierdzenie wykonania umowy ?";
        s.Naglowek("| POTWIERDZENIE [[B]]WYKONANIA[[B0]] UMOWY NR ", 51);
    }

    if (uzytkowanie) {
        s.Strony("Użytkownik", "Właściciel");
        // Without the annex clause these are points 1 and 2; with it they shift to 2 and 3.
        const std::string lacznie =
            "|  " + std::string(wTerminie ? "1" : "2") + ". Łącznie zapłacona kwota w dniu " + Dzien(z.Data) +
            " wynosi " + Lewo(Zl(u.Kwota + z.Oplaty), 13, true) + "                                     |";
        const std::string strony =
            "|  " + std::string(wTerminie ? "2" : "3") +
            ". Strony nie zgłaszają żadnych zastrzeżeń i roszczeń związanych z zawarciem i "
            "wykonaniem w/w umowy.  |";
        if (!wTerminie) {
            l.emplace_back("|  1. Użytkownik i Właściciel zgodnie postanawiają zmienić czas trwania umowy "
                           "użytkowania                |");
            l.push_back("|     do dnia " + Dzien(z.Data) + " za kwotę " + Lewo(Zl(z.Oplaty), 12) +
                        " płatną jednorazowo wraz z ceną odkupu do rąk Właściciela, |");
            l.emplace_back(
                "|     których odbiór w/w kwituje poprzez podpisanie niniejszego aneksu.             "
                "                     |");
        }
        l.push_back(lacznie);
        l.push_back(strony);
        Zakonczenie(l, TPodpisy::Uzytkowanie, s.strona);
        return;
    }

    // In the buy-back wording the term is the event's day, the costs are the event's fees, and the
    // price is the amount taken at the event, not a sum computed here.
    s.Strony("SPRZEDAJĄCY / ODKUPUJĄCY", "KUPUJĄCY / ODSPRZEDAJĄCY");
    l.emplace_back(
        wTerminie ? "|  [[B]][[U]]WARUNKI UMOWY:[[U0]][[B0]]                                              "
                    "                                          |"
                  : "|  [[B]][[U]]NOWE WARUNKI UMOWY:[[U0]][[B0]]                                          "
                    "                                         |");
    s.PrzedmiotySprzedazy();
    l.push_back(kPusty);
    l.push_back("|  2 CENA SPRZEDAŻY..............................: " + Prawo(u.KwotaTekst, 13, true) +
                "                                         |");
    l.push_back("|  3 TERMIN ODKUPU...............................:    [[B]]" + Dzien(z.Data) +
                "[[B0]]                                         |");
    l.push_back("|  4 KOSZTY ODKUPU...............................: " + Prawo(Zl(z.Oplaty), 13, true) +
                "                                         |");
    l.push_back("|  5 CENA ODKUPU.................................: " +
                Prawo(Zl(z.KwotaPobrana), 13, true, true) + "                                         |");
    l.emplace_back(
        "|    (CENA SPRZEDAŻY POWIĘKSZONA O KOSZTY ODKUPU)                                          "
        "              |");
    l.push_back(kSeparator);
    if (wTerminie) {
        l.emplace_back("|  1. Podpisując niniejsze potwierdzenie odkupu Kupujący kwituje odbiór ceny odkupu, "
                       "natomiast           |");
        l.emplace_back(
            "|     Sprzedający potwierdza, że przedmiot sprzedaży został mu wydany w stanie należytym "
            "                |");
        l.emplace_back("|     i niepogorszonym oraz, że Sprzedający nie wnosi żadnych roszczeń w stosunku do "
                       "przedmiotu          |");
        l.emplace_back(
            "|     sprzedaży jak i do Kupującego.                                                       "
            "              |");
    } else {
        l.emplace_back(
            "|  1. Z uwagi na zgłoszenie przez Sprzedającego woli skorzystania z prawa odkupu w innym "
            "terminie niż    |");
        // The annex clause names the missed term found above and the day the client actually
        // redeemed.
        l.push_back(
            "|     " + Dzien(termin) +
            " Kupujący i Sprzedający postanawiają, iż Sprzedający ma prawo skorzystać z prawa odkupu  |");
        l.push_back("|     przedmiotu sprzedaży określonego w pkt. 1 Warunków Umowy w dniu " + Dzien(z.Data) +
                    " za sumę " + Lewo(Zl(z.KwotaPobrana), 13) + "   |");
        l.emplace_back(
            "|  2. Podpisując niniejszy aneks do umowy Kupujący kwituje odbiór ceny odkupu, natomiast "
            "Sprzedający     |");
        l.emplace_back("|     potwierdza, że przedmiot sprzedaży został mu wydany w stanie należytym i "
                       "niepogorszonym oraz,      |");
        l.emplace_back(
            "|     że Sprzedający nie wnosi żadnych roszczeń w stosunku do przedmiotu sprzedaży jak i "
            "do Kupującego.  |");
    }
    Zakonczenie(l, TPodpisy::Odkup, s.strona);
}

// The storage heading of the second wording: the contract and its day.
void NaglowekUmowyPrzechowania(const TSklad& s) {
    s.l.push_back(WierszWysrodkowany("UMOWA PRZECHOWANIA NR: [[B]]" + s.u.NumerRokTekst +
                                     "[[B0]]  ZAWARTA DNIA: [[B]]" + s.u.DataUdzieleniaTekst + "[[B0]]"));
    s.l.push_back(kPusty);
}

// The standard wording draws its own ending, a single centred signature of the receiver. The
// second wording has a storage heading, a receipt and the depositor/keeper pair, both without the
// rule Zakonczenie adds.
void OdbiorPrzechowanie(const TSklad& s, bool drugiWariant, TDokumentZdarzenia& d) {
    const TUmowa& u = s.u;
    const TZdarzenieDoWydruku& z = s.z;
    Linie& l = s.l;
    d.Pytanie = "Czy wydrukować potwierdzenie odbioru ?";
    if (drugiWariant) {
        NaglowekUmowyPrzechowania(s);
        l.push_back(
            WierszWysrodkowany("[[B]]POKWITOWANIE ZAKOŃCZENIA UMOWY I JEJ PEŁNEGO ROZLICZENIA[[B0]]"));
        s.Strony("SKŁADAJĄCY", "PRZECHOWAWCA");
        l.push_back("| DATA ZAKOŃCZENIA: [[B]]" + Dzien(z.Data) +
                    "[[B0]]                                                                           |");
        l.push_back(kPusty);
        l.push_back("| Składający uiścił Przechowawcy łącznie kwotę: " + Prawo(Zl(z.KwotaPobrana), 13, true) +
                    "                                            |");
        // The amount in words fills the 93 columns after "| słownie: ", closing at 106.
        l.push_back("| słownie: " + Lewo(KwotaSlownie(z.KwotaPobrana), 93) + " |");
        l.push_back(kPusty);
        l.emplace_back(
            "| Składający oświadcza, że odebrany przedmiot jest w stanie nienaruszonym i niepogorszonym "
            "oraz, że nie  |");
        l.emplace_back(
            "| ma z tytułu umowy przechowania jakichkolwiek roszczeń wobec Przechowawcy.               "
            "               |");
        Puste(l, 5);
        Podpisy(l, TPodpisy::Przechowanie, s.strona);
        l.push_back(kBrzeg);
        return;
    }
    s.Naglowek("| POTWIERDZENIE [[B]]ODBIORU[[B0]] UMOWY NR ", 53);
    s.Strony("SKŁADAJĄCY / ODBIERAJĄCY", "PRZECHOWAWCA / WYDAJĄCY");
    s.PrzedmiotyPrzechowania();
    l.push_back(kPusty);
    l.push_back(
        "| DNIA [[B]]" + Dzien(z.Data) +
        "[[B0]].............................:                                                          |");
    // The returned deposit comes from the contract's amount text, the fee from the event, and the
    // total is the amount taken as the event stored it.
    l.push_back("| ZWRÓCONO WYPŁACONĄ KWOTĘ (KAUCJĘ ZWROTNĄ)...: " + Prawo(u.KwotaTekst, 13, true) +
                "                                            |");
    l.push_back("| ZAPŁACONO WYNAGRODZENIE ZA PRZECHOWANIE.....: " + Prawo(Zl(z.Oplaty), 13, true) +
                "                                            |");
    l.push_back("| [[B]]RAZEM[[B0]].......................................: " +
                Prawo(Zl(z.KwotaPobrana), 13, true, true) + "                                            |");
    l.push_back(kPusty);
    l.push_back(kSeparator);
    l.push_back(kPusty);
    l.emplace_back("| Przedmiot otrzymałem i nie wnoszę w stosunku do niego jak i do Przechowawcy żadnych "
                   "roszczeń.          |");
    Puste(l, 5);
    // Only the receiver signs, centred over the whole block width.
    l.push_back("| " + Srodek("..............................", kSzerokoscBlokow, true) + " |");
    l.push_back("| " + Srodek("podpis ODBIERAJĄCEGO", kSzerokoscBlokow, true) + " |");
    l.push_back(kBrzeg);
}

// ---- extension and deferral -----------------------------------------------------------

void AneksUzytkowania(const TSklad& s, bool przedluzenie) {
    const TZdarzenieDoWydruku& z = s.z;
    Linie& l = s.l;
    const std::string termin = Dzien(z.DataOdroczenia);
    s.Strony("Użytkownik", "Właściciel");
    l.emplace_back(
        "|  1. Użytkownik i Właściciel zgodnie postanawiają przedłużyć czas trwania umowy użytkowania "
        "            |");
    // The amount due on the new term is the contract amount plus the next term's fee, the same sum
    // as the buy-back price of NoweWarunkiOdkupu.
    const std::string lacznie = "|  2. Łączna kwota do zapłaty w dniu " + termin + " wynosi " +
                                Lewo(Zl(s.u.Kwota + z.OplatyKolejnyTermin), 13, true) +
                                "                                     |";
    if (przedluzenie) {
        l.push_back("|     do dnia " + termin + " za kwotę " + Lewo(Zl(z.OplatyKolejnyTermin), 13) +
                    " płatną jednorazowo wraz z ceną odkupu do rąk Właściciela |");
        l.push_back("|     w dniu  " + termin +
                    "                                                                                 |");
        l.push_back(lacznie);
        l.push_back(
            "|  3. W dniu zawarcia niniejszego aneksu do umowy Użytkownik uiścił do rąk Właściciela kwotę " +
            Lewo(Zl(z.Oplaty), 11) + " |");
        l.emplace_back(
            "|     za dotychczasowe użytkowanie przedmiotu umowy.                                     "
            "                |");
        l.emplace_back("|  4. W razie zmiany czasu trwania umowy użytkowania opłata za użytkowanie obliczana "
                       "będzie              |");
        l.emplace_back(
            "|     proporcjonalnie do czasu trwania umowy użytkowania                                "
            "                 |");
        l.emplace_back(
            "|  5. Pozostałe warunki w/w umowy nie ulegają zmianie.                                   "
            "                |");
    } else {
        l.push_back("|     do dnia " + termin + " za kwotę " + Lewo(Zl(z.OplatyKolejnyTermin), 13) +
                    " płatną jednorazowo do rąk Właściciela w dniu " + termin + "  |");
        l.emplace_back(
            "|     wraz uzgodnioną ceną odkupu.                                                        "
            "               |");
        l.push_back(lacznie);
        l.emplace_back(
            "|  3. Pozostałe warunki w/w umowy nie ulegają zmianie.                                   "
            "                |");
    }
    Zakonczenie(l, TPodpisy::Uzytkowanie, s.strona);
}

// Every buy-back extension or deferral is titled an annex. The usage wording hands over to
// AneksUzytkowania. Otherwise an extension inserts the paid-fee clause as point 2 and shifts the
// next two to 3 and 4; a deferral keeps them at 2 and 3.
void AneksOdkupu(const TSklad& s, bool przedluzenie, bool uzytkowanie, TDokumentZdarzenia& d) {
    Linie& l = s.l;
    d.Pytanie = "Czy wydrukować aneks do umowy ?";
    s.Naglowek("| [[B]]ANEKS[[B0]] DO UMOWY NR ", 66);
    if (uzytkowanie) {
        AneksUzytkowania(s, przedluzenie);
        return;
    }
    s.NoweWarunkiOdkupu();
    const std::string termin = Dzien(s.z.DataOdroczenia);
    int punkt = 2;
    if (przedluzenie) {
        l.push_back("|  2. W dniu zawarcia niniejszego Aneksu Sprzedający zapłacił za opłatę przechowanie: " +
                    Lewo(Zl(s.z.Oplaty), 13) + "      |");
        punkt = 3;
    }
    l.push_back("|  " + std::to_string(punkt) +
                ". W razie nieskorzystania przez Sprzedającego z prawa odkupu do dnia " + termin +
                ", prawo odkupu        |");
    l.emplace_back(
        "|     wygasa, a Sprzedający zrzeka się wszelkich roszczeń z tym związanych.                 "
        "             |");
    l.push_back("|  " + std::to_string(punkt + 1) +
                ". W pozostałym zakresie warunki umowy sprzedaży nie ulegają zmianie.                        "
                "         |");
    Zakonczenie(l, TPodpisy::Odkup, s.strona);
}

// The standard storage confirmation of an extension (with the fee paid) or
// of a deferral.
void PotwierdzeniePrzechowania(const TSklad& s, bool przedluzenie) {
    const TUmowa& u = s.u;
    const TZdarzenieDoWydruku& z = s.z;
    Linie& l = s.l;
    // An extension adds a dated row with the fee paid now and a blank row; both kinds then list
    // the next term, the deposit, the next fee and their sum.
    if (przedluzenie) {
        s.Naglowek("| POTWIERDZENIE [[B]]PRZEDŁUŻENIA[[B0]] UMOWY NR ", 48);
    } else {
        s.Naglowek("| POTWIERDZENIE [[B]]ODROCZENIA[[B0]] UMOWY NR ", 50);
    }
    s.Strony("SKŁADAJĄCY", "PRZECHOWAWCA");
    s.PrzedmiotyPrzechowania();
    l.push_back(kSeparator);
    if (przedluzenie) {
        l.push_back("| DNIA [[B]]" + Dzien(z.Data) +
                    "[[B0]].............................:                                                    "
                    "      |");
        l.push_back("| ZAPŁACONO WYNAGRODZENIE ZA PRZECHOWANIE.....: " + Prawo(Zl(z.Oplaty), 13, true) +
                    "                                            |");
        l.push_back(kPusty);
    }
    l.push_back("| DATA ODBIORU / NASTĘPNEGO PRZEDŁUŻENIA......:    [[B]]" + Dzien(z.DataOdroczenia) +
                "[[B0]]                                            |");
    l.push_back("| WYPŁACONA KWOTA (KAUCJA ZWROTNA)............: " + Prawo(u.KwotaTekst, 13, true) +
                "                                            |");
    l.push_back("| WYNAGRODZENIE ZA PRZECHOWANIE...............: " +
                Prawo(Zl(z.OplatyKolejnyTermin), 13, true) + "                                            |");
    l.push_back("| [[B]]RAZEM[[B0]].......................................: " +
                Prawo(Zl(u.Kwota + z.OplatyKolejnyTermin), 13, true, true) +
                "                                            |");
    l.push_back(kPusty);
    Zakonczenie(l, TPodpisy::Przechowanie, s.strona);
}

// The storage extension annex of the second wording.
void AneksPrzechowania(const TSklad& s) {
    const TUmowa& u = s.u;
    const TZdarzenieDoWydruku& z = s.z;
    Linie& l = s.l;
    NaglowekUmowyPrzechowania(s);
    l.push_back(WierszWysrodkowany("[[B]]ANEKS[[B0]] DO UMOWY PRZECHOWANIA NR: [[B]]" + u.NumerRokTekst +
                                   "[[B0]]  Z DNIA: [[B]]" + Dzien(z.Data) + "[[B0]]"));
    s.Strony("SKŁADAJĄCY", "PRZECHOWAWCA");
    // Day count of the extension. For example, from day 100 to day 130 gives 30, or 31 when
    // Przedluzenie2x is set.
    const int dni = z.DataOdroczenia - z.Data + (u.Przedluzenie2x ? 1 : 0);
    const std::string poczatek = "| 1. Umowa przechowania zostaje z dniem: " + Dzien(z.Data);
    // Exactly one day takes the singular wording with its own padding; any other count is padded
    // as "N dni." to 38 columns.
    if (dni == 1) {
        l.push_back(poczatek + " przedłużona o 1 dzień.                               |");
    } else {
        l.push_back(poczatek + " przedłużona o " +
                    WyrownajTekst(std::to_string(dni) + " dni.", 38, kDoLewej) + " |");
    }
    l.push_back("| 2. Termin zakończenia umowy przypadnie po przedłużeniu na dzień: " +
                Dzien(z.DataOdroczenia) + "                            |");
    l.emplace_back(
        "| 3. Pozostałe warunki umowy pozostają bez zmian.                                             "
        "           |");
    l.emplace_back("| 4. W dniu podpisania aneksu składający uiścił Przechowawcy tytułem wynagrodzenia za "
                   "dotychczasowe      |");
    l.push_back("|    przechowanie: " + Lewo(Zl(z.Oplaty), 13, true) +
                "                                                                         |");
    l.push_back("| 5. Do zwrotu w dniu: [[B]]" + Dzien(z.DataOdroczenia) + "[[B0]] pozostanie kwota " +
                Lewo(Zl(u.Kwota + z.OplatyKolejnyTermin), 13, true) +
                "                                         |");
    l.emplace_back(
        "| 6. Przedmiot przechowania:                                                                 "
        "            |");
    // All four description lines are trimmed and each non-blank one is indented under point 6;
    // blank ones leave no row.
    for (const std::string* o : {&u.OpisLinia1, &u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
        const std::string_view linia = Przytnij(*o);
        if (!linia.empty()) {
            l.push_back("|    " + Lewo(linia, 99) + " |");
        }
    }
    l.push_back(kPusty);
    Zakonczenie(l, TPodpisy::Przechowanie, s.strona);
}

// The print job's title. The default branch serves Odroczenie, the only other kind that reaches
// this function.
const char* TytulDokumentu(TRodzajZdarzenia rodzaj, TTypUmowy typ) {
    const bool odkup = typ == TTypUmowy::KupnoOdkup;
    switch (rodzaj) {
    case TRodzajZdarzenia::Odbior:
        return odkup ? "Potwierdzenie odkupu" : "Potwierdzenie odbioru";
    case TRodzajZdarzenia::Przedluzenie:
        return odkup ? "Aneks" : "Przedluzenie";
    default:
        return odkup ? "Aneks" : "Odroczenie";
    }
}

} // namespace

TDokumentZdarzenia DokumentZdarzenia(const TZdarzenieDoWydruku& zdarzenie, const TUmowa& umowa,
                                     const TDanePunktuWydruku& punkt, int ClientSide,
                                     const TDyrektywyPunktu& dyrektywy) {
    TDokumentZdarzenia d;
    const TRodzajZdarzenia rodzaj = zdarzenie.RodzajZdarzenia;
    // Returns a document with no lines and no question, keeping the default fonts, pitch and
    // copies.
    if (rodzaj != TRodzajZdarzenia::Odbior && rodzaj != TRodzajZdarzenia::Przedluzenie &&
        rodzaj != TRodzajZdarzenia::Odroczenie) {
        // The other kinds print from their event row alone and have their
        // own composers (DokumentSprzedazy, DokumentZwrotu,
        // DokumentKonfiskaty, DokumentKPKW).
        return d;
    }
    // The contract is copied so the caller's is untouched. Mark-up sequences a user typed into
    // these fields cannot change the formatting of the printed rows.
    TUmowa u = umowa;
    for (std::string* pole : {&u.NumerRokTekst, &u.DataUdzieleniaTekst, &u.KwotaTekst, &u.OpisLinia1,
                              &u.OpisLinia2, &u.OpisLinia3, &u.OpisLinia4}) {
        *pole = NeutralizujZnaczniki(*pole);
    }
    // The border is added before the type check, so a contract of another type gives a one-line
    // document.
    d.Linie.push_back(kBrzeg);
    const bool odkup = u.TypUmowy == TTypUmowy::KupnoOdkup;
    if (!odkup && u.TypUmowy != TTypUmowy::Przechowanie) {
        // A type no wording knows: the border alone, no title, no question.
        return d;
    }
    d.Tytul = TytulDokumentu(rodzaj, u.TypUmowy);
    // Any ClientSide other than 1 is treated as 0, so the signatures and parties see only those
    // two values.
    const TSklad s{zdarzenie, u, punkt, ClientSide == 1 ? 1 : 0, d.Linie};
    const bool uzytkowanie = dyrektywy.WariantUmowaSprzedazyIUzytkowania;
    const bool drugiWariant = dyrektywy.WariantKlauzulePrzechowania;
    switch (rodzaj) {
    case TRodzajZdarzenia::Odbior:
        if (odkup) {
            OdbiorOdkup(s, uzytkowanie, d);
        } else {
            OdbiorPrzechowanie(s, drugiWariant, d);
        }
        break;
    case TRodzajZdarzenia::Przedluzenie:
        if (odkup) {
            AneksOdkupu(s, true, uzytkowanie, d);
        } else {
            // The storage composers set no question of their own, so it is set here for both
            // wordings.
            d.Pytanie = "Czy wydrukować potwierdzenie przedłużenia ?";
            if (drugiWariant) {
                AneksPrzechowania(s);
            } else {
                PotwierdzeniePrzechowania(s, true);
            }
        }
        break;
    default:
        if (odkup) {
            AneksOdkupu(s, false, uzytkowanie, d);
        } else {
            d.Pytanie = "Czy wydrukować potwierdzenie odroczenia ?";
            PotwierdzeniePrzechowania(s, false);
        }
        break;
    }
    return d;
}

} // namespace kredana
