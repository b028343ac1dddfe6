/*
 * Runs the shared load of the two-level event reports. WczytajRaportZdarzen goes through
 * WczytajPoziomRaportu, which checks the database and the level and then runs the read inside
 * WczytajRaport. On the day level the read is PoliczDni; on the event level it is a query on
 * ZdarzeniaUmowy whose rows are handed one by one to the report's dodaj callback while the count
 * and sum are kept. The print-out (header, then the day table or the report's event table, then
 * footer) is built only after a load returns 0.
 */
#include "reports/RaportKonfPrzewlStrataPoziomy.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/KontekstProgramu.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZapiszBlad.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"

#include <exception>

namespace kredana {

namespace {

// The SQL filter on the two event codes; its placeholder names must match the ones UstawKody
// binds, and both take them from opis.
std::string LiniaKodow(const TOpisRaportuDwupoziomowego& opis) {
    return "AND (RodzajZdarzenia IN (:" + std::string(opis.ParametrKodu) +
           ", :" + std::string(opis.ParametrKoduCzesciowej) + "))";
}

void UstawKody(TZapytanie& q, const TOpisRaportuDwupoziomowego& opis) {
    q.Ustaw(":" + std::string(opis.ParametrKodu), opis.Kod);
    q.Ustaw(":" + std::string(opis.ParametrKoduCzesciowej), opis.KodCzesciowej);
}

// A day table of one day is well formed too: the summary may ask for it,
// though the report's own window opens a one-day range on its events.
bool CzyPoprawnyPoziom(int dataOD, int dataDO, TPoziomRaportu poziom) {
    switch (poziom) {
    case TPoziomRaportu::Dni:
    case TPoziomRaportu::Zdarzenia:
        return dataOD <= dataDO;
    case TPoziomRaportu::Brak:
        break;
    }
    return false;
}

} // namespace

std::vector<TDzienRaportu> PoliczDni(TZapytanie& q, const TOpisRaportuDwupoziomowego& opis, int dataOD,
                                     int dataDO) {
    std::vector<TDzienRaportu> dni;
    // Reserves one slot per day plus the "Razem" slot at index 0: for dataOD 100 and dataDO 102
    // that is 4 slots (Razem, 100, 101, 102). It relies on dataOD <= dataDO, which
    // WczytajPoziomRaportu checks before reading.
    dni.reserve(static_cast<std::size_t>(dataDO - dataOD + 2));
    dni.push_back({});
    for (int d = dataOD; d <= dataDO; ++d) {
        dni.push_back({d, 0, 0});
    }
    q.Wyczysc();
    // Selects Data and the amount column from Zdarzenia over the closed date range and the two
    // codes; no ORDER BY is needed because each row is placed by its date.
    q.Dodaj("SELECT")
        .Dodaj("Data,")
        .Dodaj(opis.KolumnaKwoty)
        .Dodaj("FROM Zdarzenia")
        .Dodaj("WHERE")
        .Dodaj("(");
    q.Dodaj("(Data>=:par_DataOD)").Dodaj("AND (Data<=:par_DataDO)").Dodaj(LiniaKodow(opis)).Dodaj(")");
    q.Ustaw(":par_DataOD", dataOD);
    q.Ustaw(":par_DataDO", dataDO);
    UstawKody(q, opis);
    // Every event is counted but only a positive amount is added, so a negative amount makes the
    // day totals differ from the event level's sum, which adds every amount.
    const auto dodaj = [](TDzienRaportu& dzien, TKwota kwota) {
        ++dzien.Ilosc;
        if (kwota > 0) {
            dzien.Kwota += kwota;
        }
    };
    q.Otworz();
    const int poleData = q.NumerPola("Data");
    const int poleKwoty = q.NumerPola(opis.KolumnaKwoty);
    for (; !q.Eof(); q.Nastepny()) {
        const auto data = static_cast<std::int32_t>(q.Pole(poleData).JakoInt());
        const TKwota kwota = q.Pole(poleKwoty).JakoInt();
        // Razem takes every row; a date outside the range would still be counted there but never
        // indexed.
        dodaj(dni[0], kwota);
        // The days are consecutive, so the day's row is found by its offset.
        if (data >= dataOD && data <= dataDO) {
            // With dataOD 100, a row of day 101 lands in slot 101 - 100 + 1 = 2.
            dodaj(dni[static_cast<std::size_t>(data - dataOD + 1)], kwota);
        }
    }
    q.Wyczysc();
    return dni;
}

void DodajTabeleDni(std::vector<std::string>& wydruk, const TOpisRaportuDwupoziomowego& opis,
                    const std::vector<TDzienRaportu>& dni) {
    const std::string kreska = " ------------------------------------------------";
    const std::string podzial = "|------------+---------------+-------------------|";
    wydruk.push_back(kreska);
    // GlowkaIlosci must be 15 characters wide to fit the middle column of the divider.
    wydruk.push_back("|    DATA    |" + std::string(opis.GlowkaIlosci) + "|       KWOTA       |");
    wydruk.push_back(podzial);
    // Index 0 is skipped here and printed last, after the divider, as the RAZEM line.
    for (std::size_t i = 1; i < dni.size(); ++i) {
        wydruk.push_back("| " + DataNaTekst(dni[i].Data) + " | " +
                         WyrownajPole(std::to_string(dni[i].Ilosc), 13, kDoPrawej) + " | " +
                         WyrownajPole(FormatujKwote(dni[i].Kwota), 17, kDoPrawej) + " |");
    }
    wydruk.push_back(podzial);
    const TDzienRaportu razem = dni.empty() ? TDzienRaportu{} : dni[0];
    wydruk.push_back("| [[B]]RAZEM[[B0]]     " + std::string(" | ") +
                     WyrownajPole(std::to_string(razem.Ilosc), 13, kDoPrawej, true) + " | " +
                     WyrownajPole(FormatujKwote(razem.Kwota), 17, kDoPrawej, true) + " |");
    wydruk.push_back(kreska);
}

void DodajWarunekZdarzen(TZapytanie& q, const TOpisRaportuDwupoziomowego& opis, int dataOD, int dataDO) {
    q.Dodaj("WHERE").Dodaj("(");
    // A single day binds one parameter with equality, while a range binds two; the codes are bound
    // after the text is complete.
    if (dataOD == dataDO) {
        q.Dodaj("(Data=:par_Data)");
        q.Ustaw(":par_Data", dataOD);
    } else {
        q.Dodaj("(Data>=:par_DataOD)").Dodaj("AND (Data<=:par_DataDO)");
        q.Ustaw(":par_DataOD", dataOD);
        q.Ustaw(":par_DataDO", dataDO);
    }
    // Rows come by day, then by Kolejny within the day, and this gives the event table its order.
    q.Dodaj(LiniaKodow(opis)).Dodaj(")").Dodaj("ORDER BY Data ASC, Kolejny ASC");
    UstawKody(q, opis);
}

std::string DataCzasZdarzenia(double dataCzas, int data, bool pokazujGodzine) {
    if (pokazujGodzine) {
        const TDataCzas dc = DataCzasZLiczby(dataCzas);
        return DataCzasNaTekst(dc.Dzien, dc.Sekunda, true);
    }
    return DataNaTekst(data);
}

int WczytajPoziomRaportu(TKontekstProgramu& kontekst, const TOpisRaportuDwupoziomowego& opis, int dataOD,
                         int dataDO, TPoziomRaportu poziom, TDaneRaportu& dane, std::string& komunikat,
                         const std::function<void(TZapytanie&, const TDaneRaportu&)>& wczytaj) {
    // The database check comes first, so -2 leaves komunikat untouched and wins over a bad level.
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    // A bad level fails with the read-error message before any query runs or any log is written.
    if (!CzyPoprawnyPoziom(dataOD, dataDO, poziom)) {
        komunikat = kKomunikatBladOdczytu;
        return -1;
    }
    const bool zdarzenia = poziom == TPoziomRaportu::Zdarzenia;
    return WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                         opis.Klasa, dane, komunikat, [&](TZapytanie& q, const TDaneRaportu& d) {
                             if (!zdarzenia) {
                                 wczytaj(q, d);
                                 return;
                             }
                             // The event level's read has a tag of its own.
                             try {
                                 wczytaj(q, d);
                             } catch (const TNiepowodzenie&) {
                                 throw;
                             } catch (const std::exception& e) {
                                 ZapiszBlad(e.what(), q.Tekst(), std::string(opis.Klasa) + ".Wczytaj 2");
                                 throw TNiepowodzenie{-1, kKomunikatBladOdczytu, false};
                             }
                         });
}

int WczytajRaportZdarzen(
    TKontekstProgramu& kontekst, const TOpisRaportuDwupoziomowego& opis, int dataOD, int dataDO,
    TPoziomRaportu poziom, const std::vector<std::string_view>& kolumny,
    const std::function<void(TZapytanie&, TWierszRaportuDwupoziomowego&&, TKwota)>& dodaj,
    const std::function<void(std::vector<std::string>&)>& tabelaZdarzen, std::vector<TDzienRaportu>& dni,
    TWynikPoziomuRaportu& wynik, std::string& komunikat) {
    // Declared outside the read so they outlive it; the event level fills them, and the day level
    // leaves them at zero.
    std::size_t ilosc = 0;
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
            q.Dodaj("DataCzas,").Dodaj("Data,");
            // Each column comes with its own comma, because "Opis," follows directly.
            for (const std::string_view kolumna : kolumny) {
                q.Dodaj(kolumna);
            }
            q.Dodaj("Opis,").Dodaj("Powod").Dodaj("FROM ZdarzeniaUmowy");
            DodajWarunekZdarzen(q, opis, dataOD, dataDO);
            for (q.Otworz(); !q.Eof(); q.Nastepny()) {
                TWierszRaportuDwupoziomowego z;
                z.ID_Umowy = static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt());
                z.ID_Zdarzenia = static_cast<std::int32_t>(q.Pole("ID_Zdarzenia").JakoInt());
                const int data = static_cast<int>(q.Pole("Data").JakoInt());
                z.DataTekst = DataNaTekst(data);
                z.NumerRokTekst = q.Pole("UmowyNumer").JakoTekst() + " / " + q.Pole("UmowyRok").JakoTekst();
                z.DataCzasTekst = DataCzasZdarzenia(q.Pole("DataCzas").JakoDouble(), data, d.PokazujGodzine);
                // Only the reason's first line is set, while the description is split over the
                // four OpisLinia.
                z.PowodLinia[0] = std::string(Przytnij(q.Pole("Powod").JakoTekst()));
                PodzielOpisPrzedmiotu(Przytnij(q.Pole("Opis").JakoTekst()), z.OpisLinia[0], z.OpisLinia[1],
                                      z.OpisLinia[2], z.OpisLinia[3]);
                // The amount column must be one of kolumny, since the SELECT lists no other
                // amount.
                const TKwota kwota = q.Pole(opis.KolumnaKwoty).JakoInt();
                // dodaj runs while q still stands on this row, so a report can read its own
                // columns from it.
                dodaj(q, std::move(z), kwota);
                suma += kwota;
                ++ilosc;
            }
            q.Wyczysc();
        });
    // On failure, the print-out and the count and sum texts are left as they were.
    if (w != 0) {
        return w;
    }
    DodajNaglowekRaportu(wynik.Wydruk, opis.Slowo, dataOD, dataDO, dane.LiniePunktu);
    if (poziom == TPoziomRaportu::Dni) {
        DodajTabeleDni(wynik.Wydruk, opis, dni);
    } else {
        // These are set before tabelaZdarzen runs because the event table prints them in its
        // closing line; on the day level they stay empty.
        wynik.IloscTekst = std::to_string(ilosc);
        wynik.SumaTekst = FormatujKwote(suma);
        tabelaZdarzen(wynik.Wydruk);
    }
    DodajStopkeRaportu(wynik.Wydruk, dane.Drukujacy);
    return 0;
}

} // namespace kredana
