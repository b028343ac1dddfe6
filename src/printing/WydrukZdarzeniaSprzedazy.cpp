/*
 * Prints the proof of a VAT-margin sale. CzytajSprzedazDoWydruku reads the sale event's row into
 * TSprzedazDoWydruku and clears the query. DokumentSprzedazy lays the values out in the 80-column
 * frame: the title with the contract number and day, the point as seller, and a one-item table.
 * The amount follows in figures and in words, then the signature and cashier rows. Unlike the
 * other 80-column confirmations, this document follows the copies asked for.
 */
#include "printing/WydrukZdarzeniaSprzedazy.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Teksty.h"
#include "printing/Ramka80.h"
#include "printing/WierszZdarzenia.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// Item and amount columns. "|  1 | " (7) + 53 + " | " (3) + 15 + " |" (2) make the 80 columns of
// the table's dashed rule.
constexpr int kPolePrzedmiotu = 53;
constexpr int kPoleKwoty = 15;

} // namespace

TDokumentZdarzenia DokumentSprzedazy(const TSprzedazDoWydruku& s, const TDanePunktuWydruku& punkt) {
    TDokumentZdarzenia d;
    d.Pytanie = "Czy wydrukować dowód sprzedaży VAT-Marża ?";
    d.Tytul = "Sprzedaz VAT-Marza";
    d.FontA4 = 9;
    d.FontA5 = 6;
    d.Pitch = 15;
    d.WedlugKopii = true;
    std::vector<std::string>& l = d.Linie;

    const std::string numer =
        "DOWÓD SPRZEDAŻY UMOWA NR " + std::to_string(s.UmowyNumer) + " / " + std::to_string(s.UmowyRok);
    l.push_back(kBrzeg80);
    l.push_back("| " + WyrownajPole(numer, 57, kSrodekPrawo, true) + " Z DNIA: [[B]]" + DataNaTekst(s.Data) +
                "[[B0]] |");
    l.push_back(kLinia80);
    l.push_back("| " + WyrownajPole("SPRZEDAJĄCY:", kWnetrzeRamki80, kDoLewej, false, true) + " |");
    Punkt80(l, punkt.LinieNaglowka);
    l.push_back(kLinia80);
    l.emplace_back("| [[B]][[U]]PRZEDMIOT SPRZEDAŻY[[U0]][[B0]]                                              "
                   "            |");
    l.push_back(kLinia80);
    l.emplace_back("| [[B]]LP[[B0]] |                       [[B]]PRZEDMIOT[[B0]]                       | "
                   "[[B]]KWOTA SPRZEDAŻY[[B0]] |");
    l.emplace_back("|----+-------------------------------------------------------+-----------------|");

    const std::string kwota = FormatujKwote(s.KwotaPobrana);
    const std::vector<std::string> opis = LinieTekstuWpisanego(s.Opis, true);
    // The first description line always fills row 1 beside the amount, even when blank; further
    // lines appear only when not blank, with an empty amount cell.
    l.push_back("|  1 | " + WyrownajPole(Przytnij(opis[0]), kPolePrzedmiotu, kDoLewej) + " | " +
                WyrownajPole(kwota, kPoleKwoty, kDoPrawej) + " |");
    for (std::size_t i = 1; i < opis.size(); ++i) {
        if (!Przytnij(opis[i]).empty()) {
            l.push_back("|    | " + WyrownajPole(opis[i], kPolePrzedmiotu, kDoLewej) +
                        " |                 |");
        }
    }
    l.emplace_back("|------------------------------------------------------------+-----------------|");
    // The total repeats the single item's amount, since the sale has one row.
    l.push_back("| [[B]]RAZEM[[B0]]                                                      | " +
                WyrownajPole(kwota, kPoleKwoty, kDoPrawej, true) + " |");
    l.push_back(kLinia80);
    l.push_back("| SŁOWNIE: " + WyrownajPole(KwotaSlownie(s.KwotaPobrana), 67, kDoLewej, true) + " |");
    l.push_back(kLinia80);
    l.insert(l.end(), 5, kPusty80);
    Podpis80(l, "..............................", "podpis");
    Kasjer80(l, NazwaKasjera80(s.ID_Kasjera, s.Kasjer));
    l.push_back(kBrzeg80);
    return d;
}

// The row is opened by OtworzWierszZdarzenia, which throws when none matches; the query is cleared
// after the fields are copied.
TSprzedazDoWydruku CzytajSprzedazDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    OtworzWierszZdarzenia(q, "ZdarzeniaUmowy",
                          {"UmowyNumer", "UmowyRok", "Data", "KwotaPobrana", "ID_Kasjera", "Kasjer", "Opis"},
                          ID_Zdarzenia);
    TSprzedazDoWydruku s;
    s.UmowyNumer = q.Pole("UmowyNumer").JakoInt();
    s.UmowyRok = q.Pole("UmowyRok").JakoInt();
    s.Data = static_cast<int>(q.Pole("Data").JakoInt());
    s.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
    s.ID_Kasjera = q.Pole("ID_Kasjera").JakoInt();
    s.Kasjer = KasjerWiersza(q);
    s.Opis = q.Pole("Opis").JakoTekst();
    q.Wyczysc();
    return s;
}

} // namespace kredana
