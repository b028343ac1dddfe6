/*
 * Prints confirmations of a confiscation, a loss, a transfer into ownership and the undo of each;
 * a kind and its item variant share one wording record. RodzajKonfiskaty maps the event kind to
 * that record. CzytajKonfiskateDoWydruku reads the event row into TKonfiskataDoWydruku and clears
 * the query. DokumentKonfiskaty lays the values out in the 80-column frame as rows of a 16-column
 * label cell and a 59-column value cell, and it returns an empty document for a kind with no
 * record.
 */
#include "printing/WydrukZdarzeniaKonfiskaty.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Teksty.h"
#include "printing/Ramka80.h"
#include "printing/WierszZdarzenia.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

using R = TRodzajZdarzenia;

// Each undo title is longer than its plain title, and the number width is cut by the same amount.
// "COFNIĘCIA " adds 10 characters, so 24 becomes 14 here and 28 becomes 18 for the loss.
// "COFNIĘCIA PRZEWŁASZCZ." is 7 longer than "PRZEWŁASZCZENIA", so 19 becomes 12.
constexpr TRodzajKonfiskaty kKonfiskata{"Czy wydrukować potwierdzenie konfiskaty ?",
                                        "| POTWIERDZENIE [[B]]KONFISKATY[[B0]] UMOWA NR ", 24,
                                        "Potwierdzenie Konfiskaty"};
constexpr TRodzajKonfiskaty kCofniecieKonfiskaty{"Czy wydrukować potwierdzenie cofnięcia konfiskaty ?",
                                                 "| POTWIERDZENIE [[B]]COFNIĘCIA KONFISKATY[[B0]] UMOWA NR ",
                                                 14, "Potwierdzenie Cofniecia konfiskaty"};
constexpr TRodzajKonfiskaty kStrata{"Czy wydrukować potwierdzenie straty ?",
                                    "| POTWIERDZENIE [[B]]STRATY[[B0]] UMOWA NR ", 28,
                                    "Potwierdzenie Straty"};
constexpr TRodzajKonfiskaty kCofniecieStraty{"Czy wydrukować potwierdzenie cofnięcia straty ?",
                                             "| POTWIERDZENIE [[B]]COFNIĘCIA STRATY[[B0]] UMOWA NR ", 18,
                                             "Potwierdzenie Cofniecia straty"};
constexpr TRodzajKonfiskaty kPrzewlaszczenie{"Czy wydrukować potwierdzenie przewłaszczenia ?",
                                             "| POTWIERDZENIE [[B]]PRZEWŁASZCZENIA[[B0]] UMOWA NR ", 19,
                                             "Potwierdzenie Przewlaszczenia"};
constexpr TRodzajKonfiskaty kCofnieciePrzewlaszczenia{
    "Czy wydrukować potwierdzenie cofnięcia przewłaszczenia ?",
    "| POTWIERDZENIE [[B]]COFNIĘCIA PRZEWŁASZCZ.[[B0]] UMOWA NR ", 12,
    "Potwierdzenie Cofniecia przewlaszczenia"};

// Value cell width. The separator is "|", 16 dashes, "+", 61 dashes and "|", 80 columns in all,
// matching the 2 + 14 + 3 + 59 + 2 of Pozycja.
constexpr int kPole = 59;
const std::string kSeparator = "|----------------+" + std::string(kPole + 2, '-') + "|";

// The 16-column label cell, then the value in its 59 columns.
std::string Pozycja(std::string_view etykieta, std::string_view wartosc) {
    return "| " + WyrownajPole(etykieta, 14, kDoLewej) + " | " + WyrownajPole(wartosc, kPole, kDoLewej) +
           " |";
}

// The first line beside the label (blank when it is), each further line
// that is not blank under it.
void PozycjaWieloliniowa(std::vector<std::string>& l, std::string_view etykieta,
                         const std::vector<std::string>& linie) {
    // An empty list or a blank first line still gives the label row, with an empty value; blank
    // further lines are dropped.
    const bool pierwsza = !linie.empty() && !Przytnij(linie.front()).empty();
    l.push_back(Pozycja(etykieta, pierwsza ? linie.front() : std::string{}));
    for (std::size_t i = 1; i < linie.size(); ++i) {
        if (!Przytnij(linie[i]).empty()) {
            l.push_back(Pozycja({}, linie[i]));
        }
    }
}

} // namespace

// The nullptr of the default branch is what makes DokumentKonfiskaty return a document with no
// lines and no question.
const TRodzajKonfiskaty* RodzajKonfiskaty(TRodzajZdarzenia rodzaj) {
    switch (rodzaj) {
    case R::Konfiskata:
    case R::KonfiskataCzesciowa:
        return &kKonfiskata;
    case R::CofniecieKonfiskaty:
    case R::CofniecieKonfiskatyCzesciowa:
        return &kCofniecieKonfiskaty;
    case R::Strata:
    case R::StrataCzesciowa:
        return &kStrata;
    case R::CofniecieStraty:
    case R::CofniecieStratyCzesciowa:
        return &kCofniecieStraty;
    case R::PrzewlaszczenieZamkniete:
    case R::PrzewlaszczenieZamknieteCzesciowa:
        return &kPrzewlaszczenie;
    case R::CofnieciePrzewlaszczeniaZamkniete:
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        return &kCofnieciePrzewlaszczenia;
    default:
        return nullptr;
    }
}

TDokumentZdarzenia DokumentKonfiskaty(const TKonfiskataDoWydruku& k, const TDanePunktuWydruku& punkt) {
    TDokumentZdarzenia d;
    const TRodzajKonfiskaty* rodzaj = RodzajKonfiskaty(k.Rodzaj);
    if (rodzaj == nullptr) {
        return d;
    }
    d.Pytanie = rodzaj->Pytanie;
    d.Tytul = rodzaj->Tytul;
    d.FontA4 = 8;
    d.FontA5 = 6;
    d.Pitch = 12;
    d.WedlugKopii = false;
    std::vector<std::string>& l = d.Linie;

    l.push_back(kBrzeg80);
    // The title row and its rule are written only when both the number and the year were read as
    // non-null; otherwise the frame opens directly on the point's header.
    if (k.UmowyNumer && k.UmowyRok) {
        const std::string numer = std::to_string(*k.UmowyNumer) + " / " + std::to_string(*k.UmowyRok);
        // The number is left-aligned in the width the wording gives, so the date and the closing
        // bar land at the frame's edge.
        l.push_back(rodzaj->Naglowek + WyrownajPole(numer, rodzaj->SzerokoscNumeru, kDoLewej, true) +
                    " Z DNIA [[B]]" + DataNaTekst(k.Data) + "[[B0]] |");
        l.push_back(kLinia80);
    }
    Punkt80(l, punkt.LinieNaglowka);
    l.push_back(kLinia80);
    PozycjaWieloliniowa(l, "PRZEDMIOT:", LinieTekstuWpisanego(k.Opis, true));
    l.push_back(kSeparator);
    l.push_back(Pozycja("WARTOŚĆ:", FormatujKwoteZl(k.Wartosc)));
    l.push_back(Pozycja("SŁOWNIE:", KwotaSlownie(k.Wartosc)));
    l.push_back(kSeparator);
    PozycjaWieloliniowa(l, "POWÓD:", LinieTekstuWpisanego(k.Powod, false));
    l.push_back(kLinia80);
    l.insert(l.end(), 5, kPusty80);
    Podpis80(l, "..............................", "podpis");
    Kasjer80(l, NazwaKasjera80(k.ID_Kasjera, k.Kasjer));
    l.push_back(kBrzeg80);
    return d;
}

// The row is opened by OtworzWierszZdarzenia, which throws when no row matches; the fields are
// then read by name.
TKonfiskataDoWydruku CzytajKonfiskateDoWydruku(TZapytanie& q, std::int32_t ID_Zdarzenia,
                                               TRodzajZdarzenia rodzaj) {
    OtworzWierszZdarzenia(
        q, "ZdarzeniaUmowy",
        {"Data", "Wartosc", "ID_Kasjera", "Kasjer", "Opis", "Powod", "UmowyNumer", "UmowyRok"}, ID_Zdarzenia);
    TKonfiskataDoWydruku k;
    k.Rodzaj = rodzaj;
    k.Data = static_cast<int>(q.Pole("Data").JakoInt());
    k.Wartosc = q.Pole("Wartosc").JakoInt();
    k.ID_Kasjera = q.Pole("ID_Kasjera").JakoInt();
    k.Kasjer = KasjerWiersza(q);
    k.Opis = q.Pole("Opis").JakoTekst();
    k.Powod = q.Pole("Powod").JakoTekst();
    // A NULL number or year leaves its optional empty, which drops the title row from the
    // document.
    const TPole numer = q.Pole("UmowyNumer");
    const TPole rok = q.Pole("UmowyRok");
    if (!numer.CzyNull()) {
        k.UmowyNumer = numer.JakoInt();
    }
    if (!rok.CzyNull()) {
        k.UmowyRok = rok.JakoInt();
    }
    // The query is cleared once every field has been copied out, so the caller can reuse it.
    q.Wyczysc();
    return k;
}

} // namespace kredana
