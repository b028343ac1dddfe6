/*
 * Builds the voucher of a KP or KW cash slip as rows of the 80-column frame. It prints a number
 * row, the point's header with the date beside its first line, and the comment in 66-column
 * pieces. Then come the cashier, the amount in figures and in words, and a signature block. The
 * document prints once, with larger fonts and pitch 12, and its reprint question carries the
 * slip's formatted number.
 */
#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/NumerKPKW.h"
#include "core/Teksty.h"
#include "printing/Ramka80.h"
#include "printing/WydrukZdarzenia.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

// The description column's width: the comment is split into pieces of this many characters, one
// row each.
constexpr int kPoleOpisu = 66;

// "|  Etykieta: " + the value in its 66 columns + " |".
std::string Pozycja(std::string_view etykieta, std::string_view wartosc) {
    return std::string(etykieta) + WyrownajPole(wartosc, kPoleOpisu, kDoLewej) + " |";
}

} // namespace

TDokumentZdarzenia DokumentKPKW(const TSlipDoWydruku& slip, const TDanePunktuWydruku& punkt) {
    TDokumentZdarzenia d;
    // Any kind other than KW is treated as KP for the title, the payer label and the signature
    // wording.
    const bool kp = slip.Rodzaj != TKPKW::KW;
    const std::string numer = NumerKPKWTekst(slip.NumerKPKW, slip.Rodzaj, slip.Data);
    d.Pytanie = "Czy wydrukować pokwitowanie NR: " + numer;
    d.Tytul = kp ? "Potwierdzenie KP" : "Potwierdzenie KW";
    d.FontA4 = 10;
    d.FontA5 = 8;
    d.Pitch = 12;
    d.WedlugKopii = false;
    std::vector<std::string>& l = d.Linie;

    l.push_back(kBrzeg80);
    l.push_back(Wiersz80("DOWÓD NR: " + numer, kSrodekPrawo, true));
    l.push_back(kLinia80);
    // The date keeps its whole field: a longer first header line is cut.
    const std::string data = "Data: " + DataNaTekst(slip.Data);
    // Room left for the first header line beside the date. The date field then takes the inner
    // width minus the cut line's length, so the row always totals the frame's inner width.
    const std::size_t miejsce = kWnetrzeRamki80 - IloscZnakow(data);
    std::string pierwsza =
        punkt.LinieNaglowka.empty() ? std::string{} : UsunZnacznikiWydruku(punkt.LinieNaglowka.front());
    pierwsza = UtnijDoZnakow(pierwsza, miejsce);
    l.push_back("| " + pierwsza +
                WyrownajPole(data, kWnetrzeRamki80 - static_cast<int>(IloscZnakow(pierwsza)), kDoPrawej) +
                " |");
    for (std::size_t i = 1; i < punkt.LinieNaglowka.size(); ++i) {
        l.push_back(Wiersz80(UsunZnacznikiWydruku(punkt.LinieNaglowka[i]), kDoLewej));
    }
    l.push_back(kLinia80);

    // The comment is trimmed and its mark-up neutralised before it is measured and split.
    const std::string komentarz = NeutralizujZnaczniki(Przytnij(slip.Komentarz));
    const std::size_t dlugosc = IloscZnakow(komentarz);
    // The first piece always stands beside "Opis:", even when the comment is empty. Further pieces
    // start at 66, 132, and so on: a 150-character comment gives rows from 0, 66 and 132, three in
    // all.
    l.push_back(Pozycja("|     Opis: ", PodtekstZnakow(komentarz, 0, kPoleOpisu)));
    for (std::size_t od = kPoleOpisu; od < dlugosc; od += kPoleOpisu) {
        l.push_back(Pozycja("|           ", PodtekstZnakow(komentarz, od, kPoleOpisu)));
    }
    l.push_back(kLinia80);

    const std::string kasjer = NazwaKasjera80(slip.ID_Kasjera, slip.Kasjer);
    l.push_back(Pozycja(kp ? "|  Wpłacił: " : "| Wypłacił: ", kasjer));
    l.push_back(Pozycja("|    Kwota: ", FormatujKwoteZl(slip.Wartosc)));
    l.push_back(Pozycja("|  Słownie: ", KwotaSlownie(slip.Wartosc)));
    l.push_back(kLinia80);
    // Five blank framed rows leave room to sign above the dotted line.
    l.insert(l.end(), 5, kPusty80);
    if (kp) {
        Podpis80(l, ".........................", "podpis wpłacającego");
    } else {
        Podpis80(l, "..........................", "podpis wypłacającego");
    }
    l.push_back(kBrzeg80);
    return d;
}

} // namespace kredana
