#include "reports/RaportPrzychod.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "core/WartosciUmowy.h"
#include "core/ZdarzeniaUmowy.h"
#include "printing/NaglowekRaportu.h"
#include "printing/PoleLiczby.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

namespace {

const std::string kRegula(119, '-');
constexpr const char* kTytulyKolumn1 =
    "     [[B]]NUMER[[B0]]    |           [[B]]ZDARZENIE[[B0]]           |    [[B]]DATA[[B0]]    |   "
    "[[B]]KWOTA[[B0]]   |   [[B]]KWOTA[[B0]]   |  [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |   "
    "[[B]]MARŻA[[B0]]";
constexpr const char* kTytulyKolumn2 =
    "     [[B]]UMOWY[[B0]]    |                               |            |  [[B]]NABYCIA[[B0]]  | "
    "[[B]]SPRZEDAŻY[[B0]] |  [[B]]BRUTTO[[B0]]   |           |   [[B]]NETTO[[B0]]";
constexpr const char* kRegulaZdarzen =
    "--------------+-------------------------------+------------+-----------+"
    "-----------+-----------+-----------+-----------";
constexpr const char* kRegulaSum = "-----------------------------------------------------------+-----------+"
                                   "-----------+-----------+-----------+-----------";

// The event's own columns; the contract's follow, qualified by their table.
constexpr const char* kKolumnyZdarzenia[] = {
    "ZdarzeniaUmowy.ID_Zdarzenia AS ID_Zdarzenia,",
    "ZdarzeniaUmowy.ID_Faktury AS ID_Faktury,",
    "ZdarzeniaUmowy.DataCzas AS DataCzas,",
    "ZdarzeniaUmowy.Data AS Data,",
    "ZdarzeniaUmowy.DataOdroczenia AS DataOdroczeniaZU,",
    "ZdarzeniaUmowy.RodzajZdarzenia AS RodzajZdarzenia,",
    "ZdarzeniaUmowy.Wartosc AS Wartosc,",
    "ZdarzeniaUmowy.KwotaPobrana AS KwotaPobrana,",
    "ZdarzeniaUmowy.Oplaty AS Oplaty,",
    "ZdarzeniaUmowy.Rabat AS Rabat,",
    "ZdarzeniaUmowy.FakturyDataWystawienia AS FakturyDataWystawienia,",
    "ZdarzeniaUmowy.FakturyNumer AS FakturyNumer,",
    "ZdarzeniaUmowy.FakturyNumeracjaRodzaj AS FakturyNumeracjaRodzaj,",
    // First of the two rates: the name finds this one, the rate of every VAT.
    "ZdarzeniaUmowy.VATProcent AS VATProcent,",
};

// "Umowy.X AS X" for each plain column of the contract query; a computed
// column (the client's telephone) already names its tables.
void DodajKolumnyUmowy(TZapytanie& q) {
    for (const std::string& kolumna : KolumnyUmowy()) {
        const bool przecinek = !kolumna.empty() && kolumna.back() == ',';
        const std::string nazwa = przecinek ? kolumna.substr(0, kolumna.size() - 1) : kolumna;
        if (nazwa.find_first_of(" (.") != std::string::npos) {
            q.Dodaj(kolumna);
        } else {
            q.Dodaj("Umowy." + nazwa + " AS " + nazwa + (przecinek ? "," : ""));
        }
    }
}

void CzytajZdarzenia(TZapytanie& q, int dataOD, int dataDO, bool wgDat, const TDyrektywyPunktu& dyrektywy,
                     std::vector<TRaportPrzychod>& lista) {
    q.Wyczysc();
    DodajZapytanieZdarzenPrzychodu(q, dataOD, dataDO, wgDat);
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const TMarzaZdarzenia marza =
            KlasyfikujZdarzenie(ZdarzenieDochodoweZZapytania(q, "TypUmowy", "Kwota"));
        if (marza.Kategoria == TKategoriaDochodu::Brak) {
            continue;
        }
        TRaportPrzychod& r = lista.emplace_back();
        r.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
        r.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
        r.Data = static_cast<std::int32_t>(q.Pole("Data").JakoInt());
        r.DataTekst = DataNaTekst(r.Data);
        // The contract's texts are made when its row is shown
        // (UmowaWierszaPrzychodu); the list and the print-out need its number.
        WczytajWartosciUmowyZZapytania(q, r.Umowa);
        r.Umowa.NumerRokTekst = NumerRokUmowyTekst(r.Umowa, dyrektywy);
        r.Umowa.Uwaga = r.Umowa.Uwaga || marza.Uwaga;
        r.ZdarzenieTekst = TekstZdarzeniaPrzychodu(
            r.RodzajZdarzenia, r.Umowa.TypUmowy, static_cast<int>(q.Pole("DataOdroczeniaZU").JakoInt()),
            q.Pole("ID_Faktury").JakoInt(),
            NumerFakturyPrzychodu(q.Pole("FakturyNumer").JakoInt(),
                                  q.Pole("FakturyNumeracjaRodzaj").JakoInt(),
                                  q.Pole("FakturyDataWystawienia").JakoInt()));
        r.Marza = marza;
        const std::array<std::string, 5> t = TekstyMarzyZdarzenia(marza);
        r.KwotaNabyciaTekst = t[0];
        r.KwotaSprzedazyTekst = t[1];
        r.MarzaBruttoTekst = t[2];
        r.VATTekst = t[3];
        r.MarzaNettoTekst = t[4];
    }
    q.Wyczysc();
}

std::string LiniaZdarzenia(const TRaportPrzychod& r) {
    return WyrownajPole(NeutralizujZnaczniki(r.Umowa.NumerRokTekst), 13, kDoPrawej) + " | " +
           WyrownajPole(NeutralizujZnaczniki(r.ZdarzenieTekst), 29, kDoLewej) + " | " + r.DataTekst +
           PiecKwotWydruku({r.KwotaNabyciaTekst, r.KwotaSprzedazyTekst, r.MarzaBruttoTekst, r.VATTekst,
                            r.MarzaNettoTekst},
                           false);
}

void ZlozWydruk(int dataOD, int dataDO, TRaportPrzychody& r) {
    std::vector<std::string>& w = r.Wydruk;
    DodajNaglowekRaportu(w, "PRZYCHÓD", dataOD, dataDO, r.Dane.LiniePunktu);
    w.push_back(kRegula);
    w.emplace_back(kTytulyKolumn1);
    w.emplace_back(kTytulyKolumn2);
    if (!r.Lista.empty()) {
        w.emplace_back(kRegulaZdarzen);
    }
    for (const TRaportPrzychod& z : r.Lista) {
        w.push_back(LiniaZdarzenia(z));
    }
    w.emplace_back(kRegulaSum);
    for (std::size_t i = 0; i < kEtykietyWydrukuSumDochodu.size(); ++i) {
        w.push_back(WyrownajPole(kEtykietyWydrukuSumDochodu[i], 58, kDoLewej) +
                    PiecKwotWydruku(r.TekstySum[i], false));
    }
    w.emplace_back(kRegulaSum);
    w.push_back("[[B]]RAZEM[[B0]]" + std::string(53, ' ') + PiecKwotWydruku(r.TekstySum.back(), true));
    w.push_back(kRegula);
    DodajStopkeRaportu(w, r.Dane.Drukujacy);
}

} // namespace

void DodajZakresZdarzenDochodu(TZapytanie& q, int dataOD, int dataDO) {
    for (const char* linia : {"FROM ZdarzeniaUmowy", "LEFT JOIN Umowy", "ON", "(",
                              "(Umowy.ID_Umowy=ZdarzeniaUmowy.ID_Umowy)", ")", "WHERE", "("}) {
        q.Dodaj(linia);
    }
    if (dataOD == dataDO) {
        q.Dodaj("(ZdarzeniaUmowy.Data=:par_Data)");
        q.Ustaw(":par_Data", dataOD);
    } else {
        q.Dodaj("(ZdarzeniaUmowy.Data>=:par_DataOD)").Dodaj("AND (ZdarzeniaUmowy.Data<=:par_DataDO)");
        q.Ustaw(":par_DataOD", dataOD);
        q.Ustaw(":par_DataDO", dataDO);
    }
    for (const char* linia : {"AND (ZdarzeniaUmowy.RodzajZdarzenia IN (", ":par_RodzajZdarzenia_Odbior,",
                              ":par_RodzajZdarzenia_Przedluzenie,", ":par_RodzajZdarzenia_SprzedazVATMarza,",
                              ":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa", "))", ")"}) {
        q.Dodaj(linia);
    }
    using R = TRodzajZdarzenia;
    q.Ustaw(":par_RodzajZdarzenia_Odbior", RodzajZdarzeniaDoBazy(R::Odbior));
    q.Ustaw(":par_RodzajZdarzenia_Przedluzenie", RodzajZdarzeniaDoBazy(R::Przedluzenie));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarza", RodzajZdarzeniaDoBazy(R::SprzedazVATMarza));
    q.Ustaw(":par_RodzajZdarzenia_SprzedazVATMarzaCzesciowa",
            RodzajZdarzeniaDoBazy(R::SprzedazVATMarzaCzesciowa));
}

void DodajZapytanieZdarzenPrzychodu(TZapytanie& q, int dataOD, int dataDO, bool wgDat) {
    q.Dodaj("SELECT");
    for (const char* linia : kKolumnyZdarzenia) {
        q.Dodaj(linia);
    }
    DodajKolumnyUmowy(q);
    DodajZakresZdarzenDochodu(q, dataOD, dataDO);
    const bool dzien = dataOD == dataDO;
    if (wgDat) {
        q.Dodaj(dzien ? "ORDER BY ZdarzeniaUmowy.Kolejny ASC"
                      : "ORDER BY ZdarzeniaUmowy.Data ASC, ZdarzeniaUmowy.Kolejny ASC");
    } else {
        q.Dodaj(dzien ? "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC, ZdarzeniaUmowy.Kolejny ASC"
                      : "ORDER BY Umowy.Rok ASC, Umowy.Numer ASC, ZdarzeniaUmowy.Data ASC, "
                        "ZdarzeniaUmowy.Kolejny ASC");
    }
}

std::string PiecKwotWydruku(const std::array<std::string, 5>& t, bool pogrubienie) {
    std::string linia;
    for (std::size_t i = 0; i < t.size(); ++i) {
        linia += " | " + WyrownajLiczbe(t[i], i + 1 < t.size() ? 9 : 10, pogrubienie);
    }
    return linia;
}

TTekstySumPrzychodu DomyslneTekstySumPrzychodu() {
    TTekstySumPrzychodu t;
    for (std::size_t i = 0; i < kIloscKategoriiDochodu; ++i) {
        t[i] = DomyslneTekstySumyDochodu(static_cast<TKategoriaDochodu>(i + 1));
    }
    t.back().fill("0,00");
    return t;
}

TTekstySumPrzychodu TekstySumPrzychodu(const TSumyDochodu& sumy) {
    TTekstySumPrzychodu t;
    for (std::size_t i = 0; i < kIloscKategoriiDochodu; ++i) {
        t[i] = TekstySumyDochodu(sumy, static_cast<TKategoriaDochodu>(i + 1));
    }
    t.back() = TekstyRazemDochodu(sumy);
    return t;
}

std::string NumerFakturyPrzychodu(std::int64_t numer, std::int64_t kodNumeracji,
                                  std::int64_t dataWystawienia) {
    if (numer <= 0 || kodNumeracji <= 0 || dataWystawienia <= 0) {
        return {};
    }
    return NumerFakturyTekst(numer, NumeracjaRodzajZBazy(kodNumeracji), static_cast<int>(dataWystawienia));
}

std::string TekstZdarzeniaPrzychodu(TRodzajZdarzenia rodzaj, TTypUmowy typUmowy, int dataOdroczenia,
                                    std::int64_t ID_Faktury, std::string_view numerFaktury) {
    using R = TRodzajZdarzenia;
    switch (rodzaj) {
    case R::Odbior:
        return typUmowy == TTypUmowy::KupnoOdkup ? "Odkup" : "Odbiór";
    case R::Przedluzenie:
        return dataOdroczenia > 0 ? "Przedłużenie do " + DataNaTekst(dataOdroczenia) : "Przedłużenie";
    case R::SprzedazVATMarza:
        return ID_Faktury > 0 ? "Fakt. VAT-Marża: " + std::string(numerFaktury) : "Sprzedaż VAT-Marża";
    case R::SprzedazVATMarzaCzesciowa:
        return ID_Faktury > 0 ? "Cz. F.VAT-Marża: " + std::string(numerFaktury) : "Sprz. Cz. VAT-Marża";
    default:
        return {};
    }
}

int WczytajRaportPrzychod(TKontekstProgramu& kontekst, int dataOD, int dataDO, bool wgDat,
                          TRaportPrzychody& wynik, std::string& komunikat) {
    TRaportPrzychody raport;
    raport.Dzis = kontekst.Zegar.Dzisiaj();
    const int w =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportPrzychodForm", raport.Dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          CzytajZdarzenia(q, dataOD, dataDO, wgDat, kontekst.Dyrektywy, raport.Lista);
                      });
    if (w != 0) {
        return w;
    }
    for (const TRaportPrzychod& r : raport.Lista) {
        raport.Sumy.Dodaj(r.Marza);
    }
    raport.TekstySum = TekstySumPrzychodu(raport.Sumy);
    ZlozWydruk(dataOD, dataDO, raport);
    wynik = std::move(raport);
    return 0;
}

TUmowa UmowaWierszaPrzychodu(const TRaportPrzychody& raport, std::size_t wiersz,
                             const TDyrektywyPunktu& dyrektywy) {
    const TRaportPrzychod& r = raport.Lista[wiersz];
    TUmowa umowa = r.Umowa;
    UzupelnijTekstyUmowy(umowa, raport.Dane.PokazujGodzine, raport.Dzis, dyrektywy);
    return umowa;
}

std::string TekstPrzyciskuKolejnosci(bool wgDat) {
    return wgDat ? "[F8] Pokaż wg umów" : "[F8] Pokaż wg dat";
}

TRaportFiskalny RaportFiskalnyPrzychodu(int drukarkaFiskalna, int dataOD, int dataDO, int dzis) {
    if (drukarkaFiskalna < 0 || drukarkaFiskalna >= 3) {
        return TRaportFiskalny::Brak;
    }
    if (dataOD < dataDO) {
        return TRaportFiskalny::Okresowy;
    }
    return dataOD == dataDO && dataOD == dzis ? TRaportFiskalny::Dobowy : TRaportFiskalny::Brak;
}

std::string TekstPrzyciskuFiskalnego(int dataOD, int dataDO) {
    return dataOD < dataDO ? "[F9] Raport okresowy" : "[F9] Raport dobowy";
}

std::string PytanieRaportuFiskalnego(TRaportFiskalny raport) {
    switch (raport) {
    case TRaportFiskalny::Dobowy:
        return "Czy wydrukować raport dobowy z drukarki fiskalnej ?";
    case TRaportFiskalny::Okresowy:
        return "Czy wydrukować raport okresowy z drukarki fiskalnej ?";
    default:
        return {};
    }
}

} // namespace kredana
