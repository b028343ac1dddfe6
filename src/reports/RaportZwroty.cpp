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

} // namespace

int WczytajRaportZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         TWynikRaportuZwrotow& wynik, std::string& komunikat) {
    wynik = {};
    const TOpisRaportuDwupoziomowego opis{"TRaportZwrotyForm",
                                          kSlowoRaportuZwrotow,
                                          "KwotaPobrana",
                                          "par_RodzajZdarzenia_Zwrot",
                                          "par_RodzajZdarzenia_ZwrotCzesciowa",
                                          RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Zwrot),
                                          RodzajZdarzeniaDoBazy(TRodzajZdarzenia::ZwrotCzesciowa),
                                          " ILOŚĆ ZWROTÓW "};
    std::vector<TDzienRaportu> dni;
    TKwota suma = 0;
    TDaneRaportu dane;
    const int w = WczytajPoziomRaportu(
        kontekst, opis, dataOD, dataDO, poziom, dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
            if (poziom == TPoziomRaportu::Dni) {
                dni = PoliczDni(q, opis, dataOD, dataDO);
                return;
            }
            q.Wyczysc();
            q.Dodaj("SELECT")
                .Dodaj("ID_Umowy,")
                .Dodaj("ID_Zdarzenia,")
                .Dodaj("UmowyNumer,")
                .Dodaj("UmowyRok,");
            q.Dodaj("DataCzas,").Dodaj("Data,").Dodaj("DataSprzedazy,").Dodaj("KwotaPobrana,");
            q.Dodaj("NrParagonuZwrot,").Dodaj("Opis,").Dodaj("Powod").Dodaj("FROM ZdarzeniaUmowy");
            DodajWarunekZdarzen(q, opis, dataOD, dataDO);
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TRaportZwrot z;
                z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
                z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
                const int data = static_cast<int>(q.Pole("Data").JakoInt());
                z.KwotaPobrana = q.Pole("KwotaPobrana").JakoInt();
                z.KwotaPobranaTekst = FormatujKwote(z.KwotaPobrana);
                z.NumerRokTekst = q.Pole("UmowyNumer").JakoTekst() + " / " + q.Pole("UmowyRok").JakoTekst();
                z.DataSprzedazyTekst = DataNaTekst(static_cast<int>(q.Pole("DataSprzedazy").JakoInt()));
                z.DataZdarzeniaTekst = DataNaTekst(data);
                z.DataCzasTekst = DataCzasZdarzenia(q.Pole("DataCzas").JakoDouble(), data, d.PokazujGodzine);
                z.NrParagonuZwrotTekst = std::to_string(q.Pole("NrParagonuZwrot").JakoInt());
                z.PowodLinia[0] = std::string(Przytnij(q.Pole("Powod").JakoTekst()));
                PodzielOpisPrzedmiotu(Przytnij(q.Pole("Opis").JakoTekst()), z.OpisLinia[0], z.OpisLinia[1],
                                      z.OpisLinia[2], z.OpisLinia[3]);
                suma += z.KwotaPobrana;
                wynik.Wiersze.push_back(std::move(z));
            }
            q.Wyczysc();
        });
    if (w != 0) {
        return w;
    }
    DodajNaglowekRaportu(wynik.Wydruk, opis.Slowo, dataOD, dataDO, dane.LiniePunktu);
    if (poziom == TPoziomRaportu::Dni) {
        wynik.Wiersze =
            WierszeDni<TRaportZwrot>(dni, &TRaportZwrot::KwotaPobrana, &TRaportZwrot::KwotaPobranaTekst);
        DodajTabeleDni(wynik.Wydruk, opis, dni);
    } else {
        wynik.IloscTekst = std::to_string(wynik.Wiersze.size());
        wynik.SumaTekst = FormatujKwote(suma);
        DodajTabeleZwrotow(wynik.Wydruk, wynik);
    }
    DodajStopkeRaportu(wynik.Wydruk, dane.Drukujacy);
    return 0;
}

int WydrukRaportuZwrotow(TKontekstProgramu& kontekst, int dataOD, int dataDO, TPoziomRaportu poziom,
                         std::vector<std::string>& wydruk, std::string& komunikat) {
    wydruk.clear();
    TWynikRaportuZwrotow wynik;
    const int w = WczytajRaportZwrotow(kontekst, dataOD, dataDO, poziom, wynik, komunikat);
    if (w == 0) {
        wydruk = std::move(wynik.Wydruk);
    }
    return w;
}

} // namespace kredana
