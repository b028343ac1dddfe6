/*
 * Loads the VAT-margin invoices of a date range into a report and renders them as fixed-width
 * print lines. WczytajRaportFakturyVATMarza resets the report, lets WczytajRaport run
 * CzytajFaktury on its query, and fills the totals texts and the period only on success. The buyer
 * lines of all invoices share one TLinieNabywcow buffer: each invoice keeps the index of its first
 * line and a count, and Linia slices the text by stored end offsets. WydrukRaportuFakturyVATMarza
 * builds the print-out once and keeps it in ZrobionyWydruk, so later calls return the same lines.
 */
#include "reports/RaportFakturyVATMarza.h"
#include "reports/DaneRaportu.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace kredana {

namespace {

// The outer rule spans a full row: 21 + 3 + 16 + 3 + 11 + 3 + 15 + 2 + 1 + 40 = 115 characters.
const std::string kLiniaRaportu(115, '-');
constexpr const char* kTytulyKolumn =
    "    [[B]]NUMER FAKTURY[[B0]]     | [[B]]DATA WYSTAWIENIA[[B0]] | [[B]]IL. POZYCJI[[B0]] | "
    "[[B]]KWOTA SPRZEDAŻY[[B0]] |                 [[B]]NABYWCA[[B0]]";
constexpr const char* kRegulaKolumn =
    "----------------------+------------------+-------------+-----------------+"
    "-----------------------------------------";
// This prefix is 75 characters, the same width as an invoice row up to and including the space
// before the buyer column, so continuation buyer lines stay in that column.
constexpr const char* kPustyPoczatek =
    "                      |                  |             |                 | ";
constexpr int kSzerokoscNabywcy = 40;

// An invoice's lines of the print-out: its row with the first buyer line,
// the other buyer lines under it, the rule.
void DodajFakture(std::vector<std::string>& linie, const TFakturaRaportu& r, const TLinieNabywcow& nabywcy) {
    const TFaktura& f = r.Faktura;
    // Appended piece by piece into one buffer of the line's width.
    std::string wiersz;
    wiersz.reserve(kLiniaRaportu.size() + 16);
    wiersz.append(WyrownajPole(NeutralizujZnaczniki(f.NumerTekst), 21, kDoPrawej))
        .append(" | ")
        .append(WyrownajPole(f.DataWystawieniaTekst, 16, kSrodekPrawo))
        .append(" | ")
        .append(WyrownajLiczbe(f.IloscPozycjiTekst, 11))
        .append(" | ")
        .append(WyrownajLiczbe(f.KwotaSprzedazyTekst, 15))
        .append(" |");
    const std::size_t pierwsza = r.PierwszaLiniaNabywcy;
    // An invoice with no buyer lines ends its row at " |"; otherwise the first buyer line fills
    // the column, left-aligned in 40 characters.
    if (r.IloscLiniiNabywcy > 0) {
        wiersz.append(" ").append(
            WyrownajPole(NeutralizujZnaczniki(nabywcy.Linia(pierwsza)), kSzerokoscNabywcy, kDoLewej));
    }
    linie.push_back(std::move(wiersz));
    // The remaining buyer lines go under the row: a buyer with a name, a city and a NIP gives
    // three lines, one in the invoice row and two below it.
    for (std::size_t i = 1; i < r.IloscLiniiNabywcy; ++i) {
        std::string linia;
        linia.reserve(kLiniaRaportu.size() + 16);
        linia.append(kPustyPoczatek)
            .append(
                WyrownajPole(NeutralizujZnaczniki(nabywcy.Linia(pierwsza + i)), kSzerokoscNabywcy, kDoLewej));
        linie.push_back(std::move(linia));
    }
    // Every invoice ends with the column rule, so each one takes at least two print lines.
    linie.emplace_back(kRegulaKolumn);
}

// The invoices of the period into the report, with their buyer lines.
void CzytajFaktury(TZapytanie& q, int dataOD, int dataDO, TRaportFakturyVATMarza& raport) {
    // Reserved once: a growing list moves every record it holds each time it
    // grows. An invoice has a few buyer lines.
    const std::size_t ilosc = IloscWierszyOkresu(q, "Faktury", "DataWystawienia", dataOD, dataDO);
    raport.Faktury.reserve(ilosc);
    TLinieNabywcow& linie = raport.LinieNabywcow;
    // These sizes are estimates of three buyer lines and 64 characters per invoice; exceeding them
    // only makes the containers grow.
    linie.Konce.reserve(ilosc * 3);
    linie.Tekst.reserve(ilosc * 64);
    q.Wyczysc();
    for (const char* linia :
         {"SELECT",
          "ID_Faktury,",
          "DataWystawienia,",
          "Numer,",
          "NumeracjaRodzaj,",
          "Symbol,",
          "SymbolRodzaj,",
          "KwotaSprzedazy,",
          "Nabywca_Nazwa1,",
          "Nabywca_Nazwa2,",
          "Nabywca_Ulica,",
          "Nabywca_Miasto,",
          "Nabywca_NrDowodu,",
          "Nabywca_NrDowodu2,",
          "Nabywca_PESEL,",
          "Nabywca_PESEL2,",
          "Nabywca_NIP,",
          "Nabywca_NIP2,",
          "(SELECT COUNT(1) FROM PozycjeFaktury WHERE (PozycjeFaktury.ID_Faktury=Faktury.ID_Faktury)) AS "
          "IloscPozycji",
          "FROM Faktury",
          "WHERE",
          "(",
          "(TypFaktury=:par_TypFaktury)"}) {
        q.Dodaj(linia);
    }
    // A single day uses an equality test and sorts by number alone; a range sorts by date, then by
    // number.
    if (dataOD == dataDO) {
        q.Dodaj("AND (DataWystawienia=:par_DataWystawienia)").Dodaj(")").Dodaj("ORDER BY Numer ASC");
        q.Ustaw(":par_DataWystawienia", dataOD);
    } else {
        q.Dodaj("AND (DataWystawienia>=:par_DataWystawieniaOD)")
            .Dodaj("AND (DataWystawienia<=:par_DataWystawieniaDO)")
            .Dodaj(")")
            .Dodaj("ORDER BY DataWystawienia ASC, Numer ASC");
        q.Ustaw(":par_DataWystawieniaOD", dataOD);
        q.Ustaw(":par_DataWystawieniaDO", dataDO);
    }
    q.Ustaw(":par_TypFaktury", TypFakturyDoBazy(TTypFaktury::VATMarza));
    q.Otworz();
    // The columns are looked up once; every row reads them by number.
    const int id = q.NumerPola("ID_Faktury"), numer = q.NumerPola("Numer"),
              data = q.NumerPola("DataWystawienia"), iloscPozycji = q.NumerPola("IloscPozycji"),
              kwota = q.NumerPola("KwotaSprzedazy"), numeracja = q.NumerPola("NumeracjaRodzaj"),
              symbol = q.NumerPola("Symbol"), symbolRodzaj = q.NumerPola("SymbolRodzaj");
    const std::array<int, 4> kolumnyNabywcy = {q.NumerPola("Nabywca_Nazwa1"), q.NumerPola("Nabywca_Nazwa2"),
                                               q.NumerPola("Nabywca_Ulica"), q.NumerPola("Nabywca_Miasto")};
    const std::array<std::tuple<int, int, std::string_view>, 3> kolumnyDokumentow = {
        std::tuple{q.NumerPola("Nabywca_NIP"), q.NumerPola("Nabywca_NIP2"), std::string_view("NIP: ")},
        std::tuple{q.NumerPola("Nabywca_PESEL"), q.NumerPola("Nabywca_PESEL2"), std::string_view("PESEL: ")},
        std::tuple{q.NumerPola("Nabywca_NrDowodu"), q.NumerPola("Nabywca_NrDowodu2"),
                   std::string_view("Nr dowodu: ")}};
    for (; !q.Eof(); q.Nastepny()) {
        TFakturaRaportu& r = raport.Faktury.emplace_back();
        TFaktura& f = r.Faktura;
        f.ID_Faktury = static_cast<std::int32_t>(q.LiczbaPola(id));
        f.Numer = static_cast<std::int32_t>(q.LiczbaPola(numer));
        f.DataWystawienia = static_cast<int>(q.LiczbaPola(data));
        const std::int64_t pozycje = q.LiczbaPola(iloscPozycji);
        // A negative count is clamped to 0 before it is shown or summed.
        r.IloscPozycji = pozycje > 0 ? pozycje : 0;
        r.KwotaSprzedazy = q.LiczbaPola(kwota);
        // The buyer's lines as the print-out lists them: the names, street
        // and city that are not blank, then the documents marked valid.
        r.PierwszaLiniaNabywcy = linie.Konce.size();
        for (const int pole : kolumnyNabywcy) {
            const std::string_view t = Przytnij(q.TekstPola(pole));
            if (!t.empty()) {
                linie.Dodaj(t);
            }
        }
        // Marks where this invoice's document lines start, so the first document can be found
        // however many name and address lines came before it.
        const std::size_t dokumenty = linie.Konce.size();
        for (const auto& [pole, waznosc, etykieta] : kolumnyDokumentow) {
            const std::string_view t = Przytnij(q.TekstPola(pole));
            // A document is listed only when its paired validity column is above 0, in the order
            // NIP, PESEL, ID number, each line prefixed with its label.
            if (!t.empty() && q.LiczbaPola(waznosc) > 0) {
                linie.Dodaj(etykieta, t);
            }
        }
        r.IloscLiniiNabywcy = linie.Konce.size() - r.PierwszaLiniaNabywcy;
        const std::string_view n1 = Przytnij(q.TekstPola(kolumnyNabywcy[0]));
        const std::string_view n2 = Przytnij(q.TekstPola(kolumnyNabywcy[1]));
        // The number text is rebuilt from the stored number, numbering kind, date and symbol;
        // NumerFakturyRaportu returns an empty text for an unknown numbering kind.
        f.NumerTekst = NumerFakturyRaportu(f.Numer, q.LiczbaPola(numeracja), f.DataWystawienia,
                                           Przytnij(q.TekstPola(symbol)), q.LiczbaPola(symbolRodzaj));
        f.DataWystawieniaTekst = DataNaTekst(f.DataWystawienia);
        f.IloscPozycjiTekst = std::to_string(r.IloscPozycji);
        f.KwotaSprzedazyTekst = FormatujKwote(r.KwotaSprzedazy);
        // The one-line buyer text uses the two names and only the first listed document, if there
        // is one: names "Nazwa1" and "Nazwa2" with "NIP: 1" give "Nazwa1 Nazwa2, NIP: 1".
        f.NabywcaTekst =
            NabywcaFakturyRaportu(n1, n2, linie.Konce.size() > dokumenty ? linie.Linia(dokumenty) : "");
        // The report's totals add up the clamped item counts and the raw amounts of every invoice
        // read.
        raport.IloscPozycji += r.IloscPozycji;
        raport.KwotaSprzedazy += r.KwotaSprzedazy;
    }
    q.Wyczysc();
}

} // namespace

std::string NumerFakturyRaportu(std::int64_t numer, std::int64_t kodNumeracji, int dataWystawienia,
                                std::string_view symbol, std::int64_t kodSymbolu) {
    const TNumeracjaRodzaj numeracja = NumeracjaRodzajZBazy(kodNumeracji);
    if (numeracja == TNumeracjaRodzaj::Nieznany) {
        return {};
    }
    return NumerFakturyTekst(numer, numeracja, dataWystawienia, symbol, SymbolRodzajZBazy(kodSymbolu));
}

std::string NabywcaFakturyRaportu(std::string_view nazwa1, std::string_view nazwa2,
                                  std::string_view pierwszyDokument) {
    // Each name is trimmed, the two are joined with a space, and the result is trimmed again so
    // that a missing name leaves no stray space: "" and "X" give "X".
    std::string tekst(Przytnij(std::string(Przytnij(nazwa1)) + " " + std::string(Przytnij(nazwa2))));
    if (!pierwszyDokument.empty()) {
        tekst = std::string(Przytnij(tekst + ", " + std::string(pierwszyDokument)));
    }
    return tekst;
}

std::string_view TLinieNabywcow::Linia(std::size_t i) const {
    const std::size_t od = i == 0 ? 0 : Konce[i - 1];
    return std::string_view(Tekst).substr(od, Konce[i] - od);
}

void TLinieNabywcow::Dodaj(std::string_view a, std::string_view b) {
    // Both parts, such as a label and a number, become one line; the end offset is recorded after
    // both have been appended.
    Tekst.append(a).append(b);
    Konce.push_back(Tekst.size());
}

int WczytajRaportFakturyVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                 std::int32_t zalogowanyKasjer, int dataOD, int dataDO,
                                 TRaportFakturyVATMarza& raport, std::string& komunikat) {
    // The report is reset before loading so nothing from an earlier load survives, and reset again
    // on failure so that a failed load leaves an empty report.
    raport = TRaportFakturyVATMarza{};
    const int wynik = WczytajRaport(
        baza, konfiguracja, zalogowanyKasjer, kKlasaRaportuFakturyVATMarza, raport.Dane, komunikat,
        [&](TZapytanie& q, const TDaneRaportu&) { CzytajFaktury(q, dataOD, dataDO, raport); });
    if (wynik != 0) {
        raport = TRaportFakturyVATMarza{};
        return wynik;
    }
    // Totals texts, the period and Wczytany are set only after a successful load; Wczytany decides
    // whether the print-out gets any content.
    raport.IloscPozycjiTekst = std::to_string(raport.IloscPozycji);
    raport.KwotaSprzedazyTekst = FormatujKwote(raport.KwotaSprzedazy);
    raport.Wczytany = true;
    raport.DataOD = dataOD;
    raport.DataDO = dataDO;
    return 0;
}

const std::vector<std::string>& WydrukRaportuFakturyVATMarza(TRaportFakturyVATMarza& raport) {
    // Once built, the print-out is returned as it is, with no check of whether the report's data
    // has changed since.
    if (raport.ZrobionyWydruk) {
        return *raport.ZrobionyWydruk;
    }
    std::vector<std::string>& w = raport.ZrobionyWydruk.emplace();
    // A report that was never loaded gets an empty print-out, and that empty result is kept as
    // well.
    if (!raport.Wczytany) {
        return w;
    }
    DodajNaglowekRaportu(w, "FAKTURY VAT-MARŻA", raport.DataOD, raport.DataDO, raport.Dane.LiniePunktu);
    // The reservation is an estimate: a few lines per invoice, one per buyer line and a small
    // margin for the fixed rows.
    w.reserve(w.size() + raport.Faktury.size() * 3 + raport.LinieNabywcow.Konce.size() + 8);
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn);
    w.emplace_back(kRegulaKolumn);
    for (const TFakturaRaportu& r : raport.Faktury) {
        DodajFakture(w, r, raport.LinieNabywcow);
    }
    // With the markers left out, "RAZEM" plus 17 spaces fills the number column and the space
    // before its separator, which puts the totals under the item-count and amount columns.
    w.push_back("[[B]]RAZEM[[B0]]                 |                 " + std::string(" | ") +
                WyrownajLiczbe(raport.IloscPozycjiTekst, 11, true) + " | " +
                WyrownajLiczbe(raport.KwotaSprzedazyTekst, 15, true) + " |");
    w.push_back(kLiniaRaportu);
    DodajStopkeRaportu(w, raport.Dane.Drukujacy);
    return w;
}

std::string TytulRaportuFakturyVATMarza(int dataOD, int dataDO) {
    std::string tytul = "RAPORT FAKTURY VAT-MARŻA";
    // Negative or reversed dates give the bare title.
    if (dataOD < 0 || dataDO < 0 || dataOD > dataDO) {
        return tytul;
    }
    if (dataOD == dataDO) {
        // A single day reads "W DNIU"; a range lists both of its ends.
        return tytul + " W DNIU: " + DataNaTekst(dataOD);
    }
    return tytul + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
