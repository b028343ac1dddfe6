/*
 * Builds the printed protocol of a sale's return. CzytajZwrotDoWydruku copies one event row into a
 * TZwrotDoWydruku, and DokumentZwrotu turns that and the point's header lines into the framed text
 * lines of a TDokumentZdarzenia. The anonymous helpers make the label-and-value rows and the
 * separators, all sized from kSzerokoscUmowy so that every border lines up. Bold and underline
 * travel in the lines as [[B]] and [[U]] markers, which take no width.
 */
#include "printing/WydrukZdarzeniaZwrotu.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Teksty.h"
#include "printing/Ramka80.h"
#include "printing/WierszZdarzenia.h"
#include "printing/WydrukUmowyTresc.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

constexpr int kWnetrze = kSzerokoscUmowy - 2;
// A Pozycja row is 2 + 20 + 3 + 79 + 2 = 106 characters: "| ", the label, " | ", the value, " |".
constexpr int kPole = 79;

// The leading blank puts the dashes over the interior only, leaving the corners open.
const std::string kBrzeg = " " + std::string(kWnetrze, '-');
const std::string kLinia = "|" + std::string(kWnetrze, '-') + "|";
const std::string kPusty = "|" + std::string(kWnetrze, ' ') + "|";
// The '+' falls on column 23, under the '|' that Pozycja puts between label and value.
const std::string kWiersz = "|----------------------+" + std::string(kWnetrze - 23, '-') + "|";

// The 22-column label cell, then the value in its 79 columns; an empty
// value leaves the row blank to fill in by hand.
std::string Pozycja(std::string_view etykieta, std::string_view wartosc) {
    // WyrownajPole pads or cuts each part to its exact width, so a long label or value never
    // widens the row.
    return "| " + WyrownajPole(etykieta, 20, kDoLewej) + " | " + WyrownajPole(wartosc, kPole, kDoLewej) +
           " |";
}

// The row of a number that may be missing: printed, blank (0) or left out.
void PozycjaWedlugZnaku(std::vector<std::string>& l, std::string_view etykieta, std::int64_t wartosc,
                        const std::string& tekst) {
    if (wartosc >= 0) {
        l.push_back(Pozycja(etykieta, wartosc > 0 ? tekst : std::string{}));
    }
    l.push_back(kWiersz);
}

// The first line beside the label (blank when it is), each further line
// that is not blank under it.
void PozycjaWieloliniowa(std::vector<std::string>& l, std::string_view etykieta,
                         const std::vector<std::string>& linie) {
    // The first line is trimmed before the test, so a line of blanks counts as blank; an empty
    // vector still gives one labelled, blank row.
    const bool pierwsza = !linie.empty() && !Przytnij(linie.front()).empty();
    l.push_back(Pozycja(etykieta, pierwsza ? linie.front() : std::string{}));
    for (std::size_t i = 1; i < linie.size(); ++i) {
        // Blank continuation lines are dropped, so the printed rows never contain empty gaps.
        if (!Przytnij(linie[i]).empty()) {
            l.push_back(Pozycja({}, linie[i]));
        }
    }
    l.push_back(kWiersz);
}

} // namespace

TDokumentZdarzenia DokumentZwrotu(const TZwrotDoWydruku& z, const TDanePunktuWydruku& punkt, int ClientSide) {
    TDokumentZdarzenia d;
    // The question and title are for the print dialog; the fonts, the pitch and WedlugKopii are
    // print settings.
    d.Pytanie = "Czy wydrukować potwierdzenie zwrotu sprzedaży ?";
    d.Tytul = "Zwrot sprzedazy";
    d.FontA4 = 7;
    d.FontA5 = 6;
    d.Pitch = 15;
    d.WedlugKopii = false;
    std::vector<std::string>& l = d.Linie;

    l.push_back(kBrzeg);
    l.push_back("| " + WyrownajPole("PROTOKÓŁ ZWROTU TOWARU", kWnetrze - 2, kSrodekPrawo, true) + " |");
    if (!punkt.LinieNaglowka.empty()) {
        l.push_back(kLinia);
        for (const std::string& linia : punkt.LinieNaglowka) {
            // Style markers are stripped from header lines, which are then padded or cut to the
            // interior width.
            l.push_back("| " + WyrownajPole(UsunZnacznikiWydruku(linia), kWnetrze - 2, kDoLewej) + " |");
        }
    }
    l.push_back(kLinia);
    // The visible text takes 2 + 16 + 5 columns, so its '|' lands on column 23 like the rows below
    // it, and the 81 blanks fill out the 106 columns.
    l.push_back("| [[B]][[U]]WYPEŁNIA KLIENT:[[U0]][[B0]]     |" + std::string(kPole + 2, ' ') + "|");
    l.push_back(kWiersz);
    PozycjaWedlugZnaku(l, "NR PARAGONU:", z.NrParagonuZwrot, std::to_string(z.NrParagonuZwrot));
    PozycjaWedlugZnaku(l, "DATA SPRZEDAŻY:", z.DataSprzedazy, DataNaTekst(z.DataSprzedazy));
    PozycjaWieloliniowa(l, "PRZEDMIOT ZWROTU:", LinieTekstuWpisanego(z.Opis, true));
    PozycjaWieloliniowa(l, "POWÓD ZWROTU:", LinieTekstuWpisanego(z.Powod, false));
    // A 20-character heading needs only one blank before the '|' on column 23.
    l.push_back("| [[B]][[U]]WYPEŁNIA SPRZEDAWCA:[[U0]][[B0]] |" + std::string(kPole + 2, ' ') + "|");
    l.push_back(kWiersz);
    l.push_back(Pozycja("DATA ZWROTU TOWARU:", DataNaTekst(z.Data)));
    l.push_back(kWiersz);
    l.push_back(Pozycja("ZWRÓCONA KWOTA:", FormatujKwoteZl(z.KwotaPobrana)));
    l.push_back(kWiersz);
    // The same amount is printed in words, under its figures.
    l.push_back(Pozycja("SŁOWNIE:", KwotaSlownie(z.KwotaPobrana)));
    l.push_back(kLinia);
    // Five empty framed rows leave room for the signatures above the dotted lines.
    l.insert(l.end(), 5, kPusty);
    // Only ClientSide 1 puts the client on the right; any other value puts the client on the left,
    // and the client's line and label are bold on either side.
    if (ClientSide == 1) {
        l.emplace_back("| ................................                                       "
                       "[[B]]...............................[[B0]] |");
        l.emplace_back("|        Podpis Sprzedawcy                                                       "
                       "[[B]]Podpis Klienta[[B0]]          |");
    } else {
        l.emplace_back("| [[B]]...............................[[B0]]                                       "
                       "................................ |");
        l.emplace_back(
            "|         [[B]]Podpis Klienta[[B0]]                                                       "
            "Podpis Sprzedawcy         |");
    }
    l.push_back(kBrzeg);
    // Below the frame come two empty lines, then an underscore rule across the whole width, then
    // the caption for the receipt.
    l.emplace_back();
    l.emplace_back();
    l.push_back(std::string(kSzerokoscUmowy, '_'));
    l.emplace_back("(miejsce na oryginał paragonu)");
    return d;
}

TZwrotDoWydruku CzytajZwrotDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia) {
    OtworzWierszZdarzenia(q, "ZdarzeniaUmowy",
                          {"Data", "DataSprzedazy", "KwotaPobrana", "NrParagonuZwrot", "Opis", "Powod"},
                          ID_Zdarzenia);
    TZwrotDoWydruku z;
    // Both dates are read as integers and narrowed to int.
    z.Data = static_cast<int>(q.Pole("Data").JakoInt());
    z.DataSprzedazy = static_cast<int>(q.Pole("DataSprzedazy").JakoInt());
    z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
    z.NrParagonuZwrot = q.Pole("NrParagonuZwrot").JakoInt();
    z.Opis = q.Pole("Opis").JakoTekst();
    z.Powod = q.Pole("Powod").JakoTekst();
    // The query is cleared only after every field has been copied out.
    q.Wyczysc();
    return z;
}

} // namespace kredana
