/*
 * Serves the six report kinds of kRodzaje through the shared two-level load. A kind is looked up
 * in kRodzaje for its pair of event codes (whole and partial) and its texts.
 * WczytajRaportKonfPrzewlStrata turns these into a TOpisRaportuDwupoziomowego and a static
 * TPolaRaportu, which carries the Wartosc amount and the event table builder, and passes both to
 * WczytajRaportDwupoziomowy. WydrukRaportuKonfPrzewlStrata runs that same load and keeps only its
 * print-out, while TytulPoziomuRaportu builds the title label without reading anything.
 */
#include "reports/RaportKonfPrzewlStrata.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/KontekstProgramu.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/RaportKonfPrzewlStrataPoziomy.h"

namespace kredana {

namespace {

// One entry of kRodzaje: the report kind, the two event codes its query matches (the whole and the
// partial event), and its texts.
struct TRodzajKonfPrzewlStrata {
    TRodzajRaportuZdarzen Rodzaj;
    TRodzajZdarzenia Zdarzenie;
    TRodzajZdarzenia ZdarzenieCzesciowe;
    TTekstyRaportuKonfPrzewlStrata Teksty;
};

const TRodzajKonfPrzewlStrata kRodzaje[] = {
    {TRodzajRaportuZdarzen::Konfiskaty,
     TRodzajZdarzenia::Konfiskata,
     TRodzajZdarzenia::KonfiskataCzesciowa,
     {"KONFISKATY", "Kredana - Raport Konfiskaty v", "  Raport Konfiskaty  ", "Raport Konfiskaty"}},
    {TRodzajRaportuZdarzen::CofnieciaKonfiskat,
     TRodzajZdarzenia::CofniecieKonfiskaty,
     TRodzajZdarzenia::CofniecieKonfiskatyCzesciowa,
     {"COFNIĘCIA KONFISKAT", "Kredana - Raport Cofnięcia konfiskat v", "  Raport Cofnięcia konfiskat  ",
      "Raport Cofniecia konfiskat"}},
    {TRodzajRaportuZdarzen::PrzewlaszczeniaZamkniete,
     TRodzajZdarzenia::PrzewlaszczenieZamkniete,
     TRodzajZdarzenia::PrzewlaszczenieZamknieteCzesciowa,
     {"PRZEWŁASZCZENIA ZAMKNIĘTE", "Kredana - Raport Przewłaszczenia zamknięte v",
      "  Raport Przewłaszczenia zamknięte  ", "Raport Przewlaszczenia zamkniete"}},
    {TRodzajRaportuZdarzen::CofnieciaPrzewlaszczenZamknietych,
     TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamkniete,
     TRodzajZdarzenia::CofnieciePrzewlaszczeniaZamknieteCzesciowa,
     {"COFNIĘCIA PRZEWŁASZCZEŃ ZAMKNIĘTYCH", "Kredana - Raport Cofnięcia przewłaszczeń zamkniętych v",
      "  Raport Cofnięcia przewłaszczeń zamkniętych  ", "Raport Cofniecia przewlaszczen zamknietych"}},
    {TRodzajRaportuZdarzen::Straty,
     TRodzajZdarzenia::Strata,
     TRodzajZdarzenia::StrataCzesciowa,
     {"STRATY", "Kredana - Raport Straty v", "  Raport Straty  ", "Raport Straty"}},
    {TRodzajRaportuZdarzen::CofnieciaStrat,
     TRodzajZdarzenia::CofniecieStraty,
     TRodzajZdarzenia::CofniecieStratyCzesciowa,
     {"COFNIĘCIA STRAT", "Kredana - Raport Cofnięcia strat v", "  Raport Cofnięcia strat  ",
      "Raport Cofniecia strat"}},
};

// A linear search over the six entries that returns nullptr for a kind not in the table; callers
// turn that into an empty word and zero codes, or into a null text pointer.
const TRodzajKonfPrzewlStrata* ZnajdzRodzaj(TRodzajRaportuZdarzen rodzaj) {
    for (const TRodzajKonfPrzewlStrata& r : kRodzaje) {
        if (r.Rodzaj == rodzaj) {
            return &r;
        }
    }
    return nullptr;
}

// Both rules are 94 characters wide, because the divider's five segments are 14 + 28 + 28 + 13 +
// 11, so the event table's rows and its outer rules line up.
const std::string kKreskaZdarzen(94, '-');
const std::string kPodzialZdarzen =
    "-------------+---------------------------+---------------------------+------------+-----------";

void DodajTabeleZdarzen(std::vector<std::string>& wydruk, const TWynikRaportuKonfPrzewlStrata& wynik) {
    wydruk.push_back(kKreskaZdarzen);
    wydruk.push_back("    [[B]]NUMER[[B0]]    |         [[B]]PRZEDMIOT[[B0]]         |           "
                     "[[B]]POWÓD[[B0]]           |    [[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]");
    wydruk.push_back(
        "    [[B]]UMOWY[[B0]]    |                           |                           |            |");
    wydruk.push_back(kPodzialZdarzen);
    for (const TRaportKonfPrzewlStrata& w : wynik.Wiersze) {
        // Only the free-text description and reason go through NeutralizujZnaczniki; the number,
        // date and value are written as they were formatted at load.
        wydruk.push_back(WyrownajPole(w.NumerRokTekst, 12, kDoPrawej) + " | " +
                         WyrownajPole(NeutralizujZnaczniki(w.OpisLinia[0]), 25, kDoLewej) + " | " +
                         WyrownajPole(NeutralizujZnaczniki(w.PowodLinia[0]), 25, kDoLewej) + " | " +
                         w.DataTekst + " | " + WyrownajPole(w.WartoscTekst, 10, kDoPrawej));
        // This report has no Wypelnij, so the load sets only PowodLinia[0]; these extra lines
        // therefore carry the description's further lines.
        for (std::size_t i = 1; i < 4; ++i) {
            if (!w.OpisLinia[i].empty() || !w.PowodLinia[i].empty()) {
                wydruk.push_back("             | " +
                                 WyrownajPole(NeutralizujZnaczniki(w.OpisLinia[i]), 25, kDoLewej) + " | " +
                                 WyrownajPole(NeutralizujZnaczniki(w.PowodLinia[i]), 25, kDoLewej) +
                                 " |            |");
            }
        }
        wydruk.push_back(kPodzialZdarzen);
    }
    // The closing line puts the count under the number column and the sum under the value column.
    wydruk.push_back("ILOŚĆ " + WyrownajPole(wynik.IloscTekst, 6, kDoPrawej, true) +
                     " |                           |                           |            | " +
                     WyrownajPole(wynik.SumaTekst, 10, kDoPrawej, true));
    wydruk.push_back(kKreskaZdarzen);
}

} // namespace

// The pointer points into the static table, so it stays valid for the whole run.
const TTekstyRaportuKonfPrzewlStrata* TekstyRaportuKonfPrzewlStrata(TRodzajRaportuZdarzen rodzaj) {
    const TRodzajKonfPrzewlStrata* r = ZnajdzRodzaj(rodzaj);
    return r != nullptr ? &r->Teksty : nullptr;
}

// The order of the two dates is not checked, so a dataOD after dataDO is printed as given.
std::string TytulPoziomuRaportu(std::string_view slowo, int dataOD, int dataDO) {
    std::string t = "RAPORT " + std::string(slowo);
    if (dataOD == dataDO) {
        return t + " W DNIU: " + DataNaTekst(dataOD);
    }
    return t + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

int WczytajRaportKonfPrzewlStrata(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD,
                                  int dataDO, TPoziomRaportu poziom, TWynikRaportuKonfPrzewlStrata& wynik,
                                  std::string& komunikat) {
    const TRodzajKonfPrzewlStrata* r = ZnajdzRodzaj(rodzaj);
    // An unknown kind gives an empty word and codes 0; the step below then stops the load at the
    // level check.
    const TOpisRaportuDwupoziomowego opis{"TRaportKonfPrzewlStrataForm",
                                          r != nullptr ? r->Teksty.Slowo : "",
                                          "Wartosc",
                                          "par_RodzajZdarzenia",
                                          "par_RodzajZdarzenia_Czesciowa",
                                          r != nullptr ? RodzajZdarzeniaDoBazy(r->Zdarzenie) : 0,
                                          r != nullptr ? RodzajZdarzeniaDoBazy(r->ZdarzenieCzesciowe) : 0,
                                          "     ILOŚĆ     "};
    // Built once and shared by every call. "Wartosc," carries its comma because the shared query
    // puts the report's columns just before "Opis,"; the same column is also read as the amount
    // through opis.KolumnaKwoty.
    static const TPolaRaportu<TRaportKonfPrzewlStrata> kPola{{"Wartosc,"},
                                                             &TRaportKonfPrzewlStrata::Wartosc,
                                                             &TRaportKonfPrzewlStrata::WartoscTekst,
                                                             nullptr,
                                                             &DodajTabeleZdarzen};
    // This happens only when the database is there; otherwise the level is left alone, so the
    // shared load returns -2 from its database check, which runs before the level check.
    if (r == nullptr && kontekst.Baza.CzyBazaDostepna()) {
        poziom = TPoziomRaportu::Brak; // no kind: fails like a load that cannot run
    }
    return WczytajRaportDwupoziomowy(kontekst, opis, kPola, dataOD, dataDO, poziom, wynik, komunikat);
}

int WydrukRaportuKonfPrzewlStrata(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD,
                                  int dataDO, TPoziomRaportu poziom, std::vector<std::string>& wydruk,
                                  std::string& komunikat) {
    // The print-out is moved out only on 0; on -1 or -2, wydruk stays cleared and komunikat holds
    // whatever the load set.
    return WydrukRaportuDwupoziomowego<TRaportKonfPrzewlStrata>(
        wydruk, [&](TWynikRaportuKonfPrzewlStrata& wynik) {
            return WczytajRaportKonfPrzewlStrata(kontekst, rodzaj, dataOD, dataDO, poziom, wynik, komunikat);
        });
}

} // namespace kredana
