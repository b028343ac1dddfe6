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
#include <cstdint>
#include <tuple>

namespace kredana {

namespace {

const std::string kLiniaRaportu(115, '-');
constexpr const char* kTytulyKolumn =
    "    [[B]]NUMER FAKTURY[[B0]]     | [[B]]DATA WYSTAWIENIA[[B0]] | [[B]]IL. POZYCJI[[B0]] | "
    "[[B]]KWOTA SPRZEDAŻY[[B0]] |                 [[B]]NABYWCA[[B0]]";
constexpr const char* kRegulaKolumn =
    "----------------------+------------------+-------------+-----------------+"
    "-----------------------------------------";
constexpr const char* kPustyPoczatek =
    "                      |                  |             |                 | ";
constexpr int kSzerokoscNabywcy = 40;

// A text column trimmed; NULL reads as empty.
std::string Tekst(const TZapytanie& q, int pole) {
    return std::string(Przytnij(q.TekstPola(pole)));
}

void CzytajFaktury(TZapytanie& q, int dataOD, int dataDO, TRaportFakturyVATMarza& raport) {
    // Reserved once: an invoice record is large, and a growing list moves
    // every record it holds each time it grows.
    raport.Faktury.reserve(IloscWierszyOkresu(q, "Faktury", "DataWystawienia", dataOD, dataDO));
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
              data = q.NumerPola("DataWystawienia"), ilosc = q.NumerPola("IloscPozycji"),
              kwota = q.NumerPola("KwotaSprzedazy"), numeracja = q.NumerPola("NumeracjaRodzaj"),
              symbol = q.NumerPola("Symbol"), symbolRodzaj = q.NumerPola("SymbolRodzaj"),
              nazwa1 = q.NumerPola("Nabywca_Nazwa1"), nazwa2 = q.NumerPola("Nabywca_Nazwa2"),
              ulica = q.NumerPola("Nabywca_Ulica"), miasto = q.NumerPola("Nabywca_Miasto");
    const std::array<std::tuple<int, int, const char*>, 3> kolumnyDokumentow = {
        std::tuple{q.NumerPola("Nabywca_NIP"), q.NumerPola("Nabywca_NIP2"), "NIP: "},
        std::tuple{q.NumerPola("Nabywca_PESEL"), q.NumerPola("Nabywca_PESEL2"), "PESEL: "},
        std::tuple{q.NumerPola("Nabywca_NrDowodu"), q.NumerPola("Nabywca_NrDowodu2"), "Nr dowodu: "}};
    for (; !q.Eof(); q.Nastepny()) {
        TFakturaRaportu r;
        TFaktura& f = r.Faktura;
        f.ID_Faktury = static_cast<std::int32_t>(q.Pole(id).JakoInt());
        f.Numer = static_cast<std::int32_t>(q.Pole(numer).JakoInt());
        f.DataWystawienia = static_cast<int>(q.Pole(data).JakoInt());
        const std::int64_t pozycje = q.Pole(ilosc).JakoInt();
        r.IloscPozycji = pozycje > 0 ? pozycje : 0;
        r.KwotaSprzedazy = q.Pole(kwota).JakoInt();
        std::vector<std::string> dokumenty;
        for (const auto& [pole, waznosc, etykieta] : kolumnyDokumentow) {
            std::string wartosc = Tekst(q, pole);
            if (!wartosc.empty() && q.Pole(waznosc).JakoInt() > 0) {
                dokumenty.push_back(etykieta + wartosc);
            }
        }
        const std::string n1 = Tekst(q, nazwa1), n2 = Tekst(q, nazwa2);
        for (std::string linia : {n1, n2, Tekst(q, ulica), Tekst(q, miasto)}) {
            if (!linia.empty()) {
                r.LinieNabywcy.push_back(std::move(linia));
            }
        }
        r.LinieNabywcy.insert(r.LinieNabywcy.end(), dokumenty.begin(), dokumenty.end());
        f.NumerTekst = NumerFakturyRaportu(f.Numer, q.Pole(numeracja).JakoInt(), f.DataWystawienia,
                                           Tekst(q, symbol), q.Pole(symbolRodzaj).JakoInt());
        f.DataWystawieniaTekst = DataNaTekst(f.DataWystawienia);
        f.IloscPozycjiTekst = std::to_string(r.IloscPozycji);
        f.KwotaSprzedazyTekst = FormatujKwote(r.KwotaSprzedazy);
        f.NabywcaTekst = NabywcaFakturyRaportu(n1, n2, dokumenty);
        raport.IloscPozycji += r.IloscPozycji;
        raport.KwotaSprzedazy += r.KwotaSprzedazy;
        raport.Faktury.push_back(std::move(r));
    }
    q.Wyczysc();
}

void DodajFakture(std::vector<std::string>& linie, const TFakturaRaportu& r) {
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
    if (!r.LinieNabywcy.empty()) {
        wiersz.append(" ").append(
            WyrownajPole(NeutralizujZnaczniki(r.LinieNabywcy[0]), kSzerokoscNabywcy, kDoLewej));
    }
    linie.push_back(std::move(wiersz));
    for (std::size_t i = 1; i < r.LinieNabywcy.size(); ++i) {
        linie.push_back(kPustyPoczatek +
                        WyrownajPole(NeutralizujZnaczniki(r.LinieNabywcy[i]), kSzerokoscNabywcy, kDoLewej));
    }
    linie.emplace_back(kRegulaKolumn);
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
                                  const std::vector<std::string>& linieDokumentow) {
    std::string tekst(Przytnij(std::string(Przytnij(nazwa1)) + " " + std::string(Przytnij(nazwa2))));
    if (!linieDokumentow.empty()) {
        tekst = std::string(Przytnij(tekst + ", " + linieDokumentow.front()));
    }
    return tekst;
}

int WczytajRaportFakturyVATMarza(TBaza& baza, const TKonfiguracjaPunktu& konfiguracja,
                                 std::int32_t zalogowanyKasjer, int dataOD, int dataDO,
                                 TRaportFakturyVATMarza& raport, std::string& komunikat) {
    raport = TRaportFakturyVATMarza{};
    const int wynik = WczytajRaport(
        baza, konfiguracja, zalogowanyKasjer, kKlasaRaportuFakturyVATMarza, raport.Dane, komunikat,
        [&](TZapytanie& q, const TDaneRaportu&) { CzytajFaktury(q, dataOD, dataDO, raport); });
    if (wynik != 0) {
        raport = TRaportFakturyVATMarza{};
        return wynik;
    }
    raport.IloscPozycjiTekst = std::to_string(raport.IloscPozycji);
    raport.KwotaSprzedazyTekst = FormatujKwote(raport.KwotaSprzedazy);
    std::vector<std::string>& w = raport.Wydruk;
    DodajNaglowekRaportu(w, "FAKTURY VAT-MARŻA", dataOD, dataDO, raport.Dane.LiniePunktu);
    w.push_back(kLiniaRaportu);
    w.emplace_back(kTytulyKolumn);
    w.emplace_back(kRegulaKolumn);
    for (const TFakturaRaportu& r : raport.Faktury) {
        DodajFakture(w, r);
    }
    w.push_back("[[B]]RAZEM[[B0]]                 |                 " + std::string(" | ") +
                WyrownajLiczbe(raport.IloscPozycjiTekst, 11, true) + " | " +
                WyrownajLiczbe(raport.KwotaSprzedazyTekst, 15, true) + " |");
    w.push_back(kLiniaRaportu);
    DodajStopkeRaportu(w, raport.Dane.Drukujacy);
    return 0;
}

std::string TytulRaportuFakturyVATMarza(int dataOD, int dataDO) {
    std::string tytul = "RAPORT FAKTURY VAT-MARŻA";
    if (dataOD < 0 || dataDO < 0 || dataOD > dataDO) {
        return tytul;
    }
    if (dataOD == dataDO) {
        return tytul + " W DNIU: " + DataNaTekst(dataOD);
    }
    return tytul + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

} // namespace kredana
