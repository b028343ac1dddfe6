/*
 * Supplies the returns report's specifics to the shared two-level report machinery: its
 * description, the extra columns it reads, how an event row is completed and how its table is
 * printed. WczytajRaportZwrotow hands these to WczytajRaportDwupoziomowy; WydrukRaportuZwrotow
 * runs that same load through WydrukRaportuDwupoziomowego to obtain the print-out lines. The table
 * builder receives the loaded result and emits fixed-width rows with bold mark-up around the
 * headings.
 */
#include "reports/RaportZwroty.h"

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

// Both frame lines are 118 characters: the separator's segments 13+1+27+1+12+1+12+1+10+1+27+1+11
// add up to the dash line's width.
const std::string kKreskaZwrotow(118, '-');
const std::string kPodzialZwrotow =
    "-------------+---------------------------+------------+------------+----------+"
    "---------------------------+-----------";

void DodajTabeleZwrotow(std::vector<std::string>& wydruk, const TWynikRaportuZwrotow& wynik) {
    wydruk.push_back(kKreskaZwrotow);
    wydruk.push_back(
        "    [[B]]NUMER[[B0]]    |         [[B]]ZWRÓCONY[[B0]]          |   [[B]]DATA[[B0]]     |    "
        "[[B]]DATA[[B0]]    |  [[B]]NUMER[[B0]]   |          [[B]]POWÓD[[B0]]            |  "
        "[[B]]ZWRÓCONA[[B0]]");
    wydruk.push_back(
        "    [[B]]UMOWY[[B0]]    |         [[B]]PRZEDMIOT[[B0]]         | [[B]]SPRZEDAŻY[[B0]]  |   "
        "[[B]]ZWROTU[[B0]]   | [[B]]PARAGONU[[B0]] |          [[B]]ZWROTU[[B0]]           |   "
        "[[B]]KWOTA[[B0]]");
    wydruk.push_back(kPodzialZwrotow);
    for (const TRaportZwrot& w : wynik.Wiersze) {
        // Stored description and reason texts pass through NeutralizujZnaczniki before padding,
        // since they sit among the [[B]] mark-up of the print-out.
        wydruk.push_back(WyrownajPole(w.NumerRokTekst, 12, kDoPrawej) + " | " +
                         WyrownajPole(NeutralizujZnaczniki(w.OpisLinia[0]), 25, kDoLewej) + " | " +
                         w.DataSprzedazyTekst + " | " + w.DataZdarzeniaTekst + " | " +
                         WyrownajPole(w.NrParagonuZwrotTekst, 8, kDoPrawej) + " | " +
                         WyrownajPole(NeutralizujZnaczniki(w.PowodLinia[0]), 25, kDoLewej) + " | " +
                         WyrownajPole(w.KwotaPobranaTekst, 10, kDoPrawej));
        for (std::size_t i = 1; i < 4; ++i) {
            if (!w.OpisLinia[i].empty() || !w.PowodLinia[i].empty()) {
                wydruk.push_back("             | " +
                                 WyrownajPole(NeutralizujZnaczniki(w.OpisLinia[i]), 25, kDoLewej) +
                                 " |            |            |          | " +
                                 WyrownajPole(NeutralizujZnaczniki(w.PowodLinia[i]), 25, kDoLewej) + " |");
            }
        }
        wydruk.push_back(kPodzialZwrotow);
    }
    wydruk.push_back(
        "ILOŚĆ " + WyrownajPole(wynik.IloscTekst, 6, kDoPrawej, true) +
        " |                           |            |            |          |                      "
        "     | " +
        WyrownajPole(wynik.SumaTekst, 10, kDoPrawej, true));
    wydruk.push_back(kKreskaZwrotow);
}

void WypelnijZwrot(TZapytanie& q, TRaportZwrot& z) {
    // Called for each event row; the sale day is read as an integer day number and turned into
    // text.
    z.DataSprzedazyTekst = DataNaTekst(static_cast<int>(q.Pole("DataSprzedazy").JakoInt()));
    // The shared loader writes the row's day to DataTekst; it is moved to DataZdarzeniaTekst and
    // DataTekst cleared, so event rows keep DataTekst empty.
    z.DataZdarzeniaTekst = std::move(z.DataTekst);
    z.DataTekst.clear();
    z.NrParagonuZwrotTekst = std::to_string(q.Pole("NrParagonuZwrot").JakoInt());
}

} // namespace

int WczytajRaportZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         TWynikRaportuZwrotow& wynik, std::string& komunikat) {
    // Built once on first call; binding both Zwrot and ZwrotCzesciowa makes full and partial
    // returns both count.
    static const TOpisRaportuDwupoziomowego kOpis{"TRaportZwrotyForm",
                                                  kSlowoRaportuZwrotow,
                                                  "KwotaPobrana",
                                                  "par_RodzajZdarzenia_Zwrot",
                                                  "par_RodzajZdarzenia_ZwrotCzesciowa",
                                                  RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Zwrot),
                                                  RodzajZdarzeniaDoBazy(TRodzajZdarzenia::ZwrotCzesciowa),
                                                  " ILOŚĆ ZWROTÓW "};
    // The extra columns carry trailing commas as they sit among other columns of the select list;
    // the member pointers tell the loader which field holds the amount and which its text.
    static const TPolaRaportu<TRaportZwrot> kPola{{"DataSprzedazy,", "KwotaPobrana,", "NrParagonuZwrot,"},
                                                  &TRaportZwrot::KwotaPobrana,
                                                  &TRaportZwrot::KwotaPobranaTekst,
                                                  &WypelnijZwrot,
                                                  &DodajTabeleZwrotow};
    return WczytajRaportDwupoziomowy(kontekst, kOpis, kPola, dataOD, dataDO, poziom, wynik, komunikat);
}

int WydrukRaportuZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         std::vector<std::string>& wydruk, std::string& komunikat) {
    // The lambda captures by reference, so the load's message reaches the caller's komunikat.
    return WydrukRaportuDwupoziomowego<TRaportZwrot>(wydruk, [&](TWynikRaportuZwrotow& wynik) {
        return WczytajRaportZwrotow(kontekst, dataOD, dataDO, poziom, wynik, komunikat);
    });
}

} // namespace kredana
