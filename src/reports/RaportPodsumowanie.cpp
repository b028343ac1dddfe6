/*
 * Builds the summary of an event report. Events of the chosen kind in a date range are counted per
 * item kind and in total, then turned into grid texts, a totals table and print-outs. A fixed
 * table of nine descriptions, indexed by the report kind's value, gives each kind its titles, its
 * two event kinds, its value columns and its table heads. WczytajPodsumowanie sets the order of
 * work: reset the summary, optionally take the opener's print-out, do one read whose callback
 * counts the events, fill the texts, then build the heads and the summary print-out.
 * WydrukRaportuPodsumowania later builds the combined print-out only from what that load stored in
 * TPodsumowanie.
 */
#include "reports/RaportPodsumowanie.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/DaneRaportu.h"
#include "reports/RaportOdkup.h"
#include "reports/WydrukRaportu.h"

namespace kredana {

namespace {

using K = TKolumnaPodsumowania;

// What differs between the report kinds.
struct TOpisRodzaju {
    const char* Etykieta;     // the window's title label
    const char* Slowo;        // the print-out's title
    const char* SlowoOkresu;  // the title of a period
    const char* TytulRaportu; // print titles, without Polish letters
    const char* TytulPodsumowania;
    TRodzajZdarzenia Zdarzenie; // the two event kinds summed (kinds 2 to 8)
    TRodzajZdarzenia ZdarzenieCzesciowe;
    // Each column's Szerokosc must match the widths that Glowka1 and Glowka2 are laid out for,
    // because Separator and LiniaSum draw the rows from these widths.
    std::vector<TOpisKolumnyPodsumowania> Kolumny;
    const char* Glowka1; // the heads of the totals table
    const char* Glowka2;
};

// Shared by the confiscation, loss and reversal kinds, which show only count, amount and mass.
const std::vector<TOpisKolumnyPodsumowania> kKolumnyKonfiskat = {
    {K::Ilosc, "Ilość", 9}, {K::Wartosc, "Kwota", 15}, {K::Masa, "Masa", 11}};
constexpr const char* kGlowkaKonfiskat1 = "                              |   [[B]]ILOŚĆ[[B0]]   |      "
                                          "[[B]]KWOTA[[B0]]      |    [[B]]MASA[[B0]]    ";
constexpr const char* kGlowkaKonfiskat2 = "                              |           |                 |";

const TOpisRodzaju& OpisRodzaju(TRodzajRaportuZdarzen rodzaj) {
    using Z = TRodzajZdarzenia;
    // Indexed by the report kind's value, so the entries must follow the enum's order from Odkup
    // to the reversal of losses; every caller in this file checks ZRodzajem before reaching it.
    static const std::array<TOpisRodzaju, 9> opisy = {{
        {"RAPORT ODKUP",
         "ODKUP",
         "ODKUP",
         "Raport Podsumowanie Odkup",
         "Podsumowanie Odkup",
         Z::Odbior,
         Z::Odbior,
         {{K::Ilosc, "Ilość odkupów", 9},
          {K::Wartosc, "Kwota nabycia", 13},
          {K::KwotaPobrana, "Kwota odkupu", 15},
          {K::Masa, "Masa", 11}},
         "                              |   [[B]]ILOŚĆ[[B0]]   | [[B]]KWOTA NABYCIA[[B0]] |  [[B]]KWOTA "
         "ODKUPU[[B0]]   |    [[B]]MASA[[B0]]    ",
         "                              |  [[B]]ODKUPÓW[[B0]]  |               |                 |"},
        {"RAPORT SPRZEDAŻ VAT MARŻA",
         "SPRZEDAŻ VAT-MARŻA",
         "SPRZEDAŻ VAT-MARŻA",
         "Raport Podsumowanie Sprzedaz VAT-Marza",
         "Podsumowanie Sprzedaz VAT-Marza",
         Z::SprzedazVATMarza,
         Z::SprzedazVATMarzaCzesciowa,
         {{K::Ilosc, "Ilość sprzedaży", 9},
          {K::Wartosc, "Kwota nabycia", 13},
          {K::KwotaPobrana, "Kwota sprzedaży", 15},
          {K::Masa, "Masa", 10},
          {K::NaGram, "Sprzedaż 1 gram", 11}},
         "                              |   [[B]]ILOŚĆ[[B0]]   | [[B]]KWOTA NABYCIA[[B0]] | [[B]]KWOTA "
         "SPRZEDAŻY[[B0]] |    [[B]]MASA[[B0]]    |  [[B]]SPRZEDAŻ[[B0]]",
         "                              | [[B]]SPRZEDAŻY[[B0]] |               |                 |           "
         " |   "
         "[[B]]1 GRAM[[B0]]"},
        {"RAPORT ZWROTY SPRZEDAŻY",
         "ZWROTY SPRZEDAŻY VAT-MARŻA",
         "ZWROTY SPRZEDAŻY",
         "Raport Podsumowanie Zwroty sprzedazy VAT-Marza",
         "Podsumowanie Zwroty sprzedazy VAT-Marza",
         Z::Zwrot,
         Z::ZwrotCzesciowa,
         {{K::Ilosc, "Ilość zwrotów", 9}, {K::KwotaPobrana, "Kwota zwrotu", 15}, {K::Masa, "Masa", 11}},
         "                              |   [[B]]ILOŚĆ[[B0]]   |  [[B]]KWOTA ZWROTU[[B0]]   |    "
         "[[B]]MASA[[B0]]    ",
         "                              |  [[B]]ZWROTÓW[[B0]]  |                 |"},
        {"RAPORT KONFISKATY", "KONFISKATY", "KONFISKATY", "Raport Podsumowanie Konfiskaty",
         "Podsumowanie Konfiskaty", Z::Konfiskata, Z::KonfiskataCzesciowa, kKolumnyKonfiskat,
         kGlowkaKonfiskat1, kGlowkaKonfiskat2},
        {"RAPORT COFNIĘCIA KONFISKAT", "COFNIĘCIA KONFISKAT", "COFNIĘCIA KONFISKAT",
         "Raport Podsumowanie Cofniecia konfiskat", "Podsumowanie Cofniecia konfiskat",
         Z::CofniecieKonfiskaty, Z::CofniecieKonfiskatyCzesciowa, kKolumnyKonfiskat, kGlowkaKonfiskat1,
         kGlowkaKonfiskat2},
        {"RAPORT PRZEWŁASZCZENIA ZAMKNIĘTE",
         "PRZEWŁASZCZENIA ZAMKNIĘTE",
         "PRZEWŁASZCZENIA ZAMKNIĘTE",
         "Raport Podsumowanie Przewlaszczenia zamkniete",
         "Podsumowanie Przewlaszczenia zamkniete",
         Z::PrzewlaszczenieZamkniete,
         Z::PrzewlaszczenieZamknieteCzesciowa,
         {{K::Ilosc, "Ilość", 9},
          {K::Wartosc, "Kwota", 15},
          {K::Masa, "Masa", 10},
          {K::NaGram, "Średnio za 1 gram", 10}},
         "                              |   [[B]]ILOŚĆ[[B0]]   |      [[B]]KWOTA[[B0]]      |    "
         "[[B]]MASA[[B0]]  "
         "  |  [[B]]ŚREDNIO[[B0]]",
         "                              |           |                 |            | [[B]]ZA 1 GRAM[[B0]]"},
        {"RAPORT COFNIĘCIA PRZEWŁASZCZEŃ ZAMKNIĘTYCH", "COFNIĘCIA PRZEWŁASZCZEŃ ZAMKNIĘTYCH",
         "COFNIĘCIA PRZEWŁASZCZEŃ ZAMKNIĘTYCH", "Raport Podsumowanie Cofniecia przewlaszczen zamknietych",
         "Podsumowanie Cofniecia przewlaszczen zamknietych", Z::CofnieciePrzewlaszczeniaZamkniete,
         Z::CofnieciePrzewlaszczeniaZamknieteCzesciowa, kKolumnyKonfiskat, kGlowkaKonfiskat1,
         kGlowkaKonfiskat2},
        {"RAPORT STRATY", "STRATY", "STRATY", "Raport Podsumowanie Straty", "Podsumowanie Straty", Z::Strata,
         Z::StrataCzesciowa, kKolumnyKonfiskat, kGlowkaKonfiskat1, kGlowkaKonfiskat2},
        {"RAPORT COFNIĘCIA STRAT", "COFNIĘCIA STRAT", "COFNIĘCIA STRAT",
         "Raport Podsumowanie Cofniecia strat", "Podsumowanie Cofniecia strat", Z::CofniecieStraty,
         Z::CofniecieStratyCzesciowa, kKolumnyKonfiskat, kGlowkaKonfiskat1, kGlowkaKonfiskat2},
    }};
    return opisy[static_cast<std::size_t>(rodzaj)];
}

bool ZRodzajem(TRodzajRaportuZdarzen rodzaj) {
    // Only values 0 to 8 have an entry in OpisRodzaju's table.
    return rodzaj != TRodzajRaportuZdarzen::Brak && static_cast<int>(rodzaj) < 9;
}

// The two margin lists read their rows through WczytajWierszeMarzy instead of the event tables,
// and they count at every level.
bool ListaMarzy(TRodzajRaportuZdarzen rodzaj) {
    return rodzaj == TRodzajRaportuZdarzen::Odkup || rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza;
}

// Kinds 2 to 8 count events only on one of their opener's levels.
bool LiczyZdarzenia(TRodzajRaportuZdarzen rodzaj, TPoziomRaportu poziom) {
    return ListaMarzy(rodzaj) || poziom == TPoziomRaportu::Dni || poziom == TPoziomRaportu::Zdarzenia;
}

// The index is the stored item kind; only gold and silver keep a mass, and every other kind shows
// "-" in its mass columns.
bool ZMasa(std::size_t rodzajPrzedmiotu) {
    return rodzajPrzedmiotu == static_cast<std::size_t>(TRodzajPrzedmiotu::Zloto) ||
           rodzajPrzedmiotu == static_cast<std::size_t>(TRodzajPrzedmiotu::Srebro);
}

TKwota Dodatnia(TKwota k) {
    return k > 0 ? k : 0;
}

// The amount per gram, to the grosz; "0,00" when either is not positive.
std::string NaGramTekst(TKwota kwota, TKwota masa) {
    if (kwota <= 0 || masa <= 0) {
        return FormatujKwote(0);
    }
    // The product is widened to 128 bits so that the amount times kJednostkaKwoty cannot overflow
    // before it is divided by the mass.
    return FormatujKwote(KwotaZUlamka(2, static_cast<__int128>(kwota) * kJednostkaKwoty, masa));
}

std::vector<std::string> TekstySumy(const std::vector<TOpisKolumnyPodsumowania>& kolumny,
                                    TRodzajRaportuZdarzen rodzaj, const TSumaPodsumowania& s, bool zMasa) {
    // Builds one text per column in the kind's column order, so the list lines up with Kolumny in
    // LiniaSum.
    std::vector<std::string> teksty;
    for (const TOpisKolumnyPodsumowania& k : kolumny) {
        switch (k.Kolumna) {
        case K::Ilosc:
            teksty.push_back(std::to_string(s.Ilosc));
            break;
        case K::Wartosc:
            teksty.push_back(FormatujKwote(s.Wartosc));
            break;
        case K::KwotaPobrana:
            teksty.push_back(FormatujKwote(s.KwotaPobrana));
            break;
        case K::Masa:
            // A mass still at -1, meaning nothing was weighed, prints as 0,00; without a mass the
            // column shows "-".
            teksty.push_back(zMasa ? FormatujKwote(s.Masa < 0 ? 0 : s.Masa) : "-");
            break;
        case K::NaGram:
            // The sale report divides the amount taken by the mass, and every other kind divides
            // the value. RAZEM is passed zMasa false, so its mass and per-gram cells are always
            // "-".
            teksty.push_back(zMasa ? NaGramTekst(rodzaj == TRodzajRaportuZdarzen::SprzedazVATMarza
                                                     ? s.KwotaPobrana
                                                     : s.Wartosc,
                                                 s.Masa)
                                   : "-");
            break;
        }
    }
    return teksty;
}

std::string Separator(const std::vector<TOpisKolumnyPodsumowania>& kolumny) {
    // The 30 dashes match the 29-character name field plus the space that LiniaSum puts before
    // each bar. Inner columns get width+2 dashes (" text " between bars), and the last column gets
    // width+1 dashes because its line has no closing bar. For the confiscation widths 9, 15 and 11
    // this gives 30+12+18+13 = 73 characters.
    std::string s(30, '-');
    for (std::size_t i = 0; i < kolumny.size(); ++i) {
        s += "+" +
             std::string(static_cast<std::size_t>(kolumny[i].Szerokosc) + (i + 1 < kolumny.size() ? 2 : 1),
                         '-');
    }
    return s;
}

std::string LiniaSum(std::string poczatek, const std::vector<TOpisKolumnyPodsumowania>& kolumny,
                     const std::vector<std::string>& teksty, bool pogrubienie) {
    for (std::size_t i = 0; i < kolumny.size() && i < teksty.size(); ++i) {
        // The texts are right-aligned in their column width; bold is used only for the RAZEM line.
        poczatek += " | " + WyrownajPole(teksty[i], kolumny[i].Szerokosc, kDoPrawej, pogrubienie);
    }
    return poczatek;
}

// The counted events: the redemptions or sales with their margins, or the
// events of kinds 2 to 8 from the table of the opener's level.
void CzytajZdarzenia(TZapytanie& q, TPodsumowanie& p, int dataOD, int dataDO, TWierszeMarzy& marze) {
    // For the margin lists the rows go into marze, which the caller passes as p.Marze, so the
    // print-out can later rebuild their table without a second read.
    if (ListaMarzy(p.Rodzaj)) {
        WczytajWierszeMarzy(q, p.Rodzaj, dataOD, dataDO, false, marze);
        for (const TRaportOdkup& r : marze.Wiersze) {
            DodajZdarzeniePodsumowania(p, r.RodzajPrzedmiotu, r.Wartosc, r.KwotaPobrana, r.Masa);
        }
        return;
    }
    // Kinds 2 to 8 at any other level count nothing, and their summary stays all "-".
    if (!LiczyZdarzenia(p.Rodzaj, p.Poziom)) {
        return;
    }
    const TOpisRodzaju& opis = OpisRodzaju(p.Rodzaj);
    // The query object is shared with the rest of the load, so it is cleared before building this
    // query and again after reading it.
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("Wartosc,").Dodaj("KwotaPobrana,").Dodaj("RodzajPrzedmiotu,").Dodaj("Masa");
    // The day level reads the general event table, while the event level reads the per-contract
    // events.
    q.Dodaj(p.Poziom == TPoziomRaportu::Dni ? "FROM Zdarzenia" : "FROM ZdarzeniaUmowy");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data>=:par_DataOD)").Dodaj("AND (Data<=:par_DataDO)");
    // Both the full and the partial event kind of the report are summed together.
    q.Dodaj("AND (RodzajZdarzenia IN (:par_RodzajZdarzenia, :par_RodzajZdarzenia_Czesciowa))").Dodaj(")");
    q.Ustaw(":par_DataOD", dataOD);
    q.Ustaw(":par_DataDO", dataDO);
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(opis.Zdarzenie));
    q.Ustaw(":par_RodzajZdarzenia_Czesciowa", RodzajZdarzeniaDoBazy(opis.ZdarzenieCzesciowe));
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        const TPole masa = q.Pole("Masa");
        DodajZdarzeniePodsumowania(p, RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt()),
                                   q.Pole("Wartosc").JakoInt(), q.Pole("KwotaPobrana").JakoInt(),
                                   masa.CzyNull() ? -1 : masa.JakoInt());
    }
    q.Wyczysc();
}

} // namespace

void DodajCzescRaportuZdarzen(std::vector<std::string>& linie, std::vector<std::string> raport) {
    // Removes the opener's footer, which is a "Raport wydrukował: " line preceded by an empty
    // line, because the combined print-out adds its own footer at the end.
    if (raport.size() >= 2 && raport[raport.size() - 1].rfind("Raport wydrukował: ", 0) == 0 &&
        raport[raport.size() - 2].empty()) {
        raport.resize(raport.size() - 2);
    }
    // A print-out that starts with its own title has its own header too.
    const bool zNaglowkiem = raport.size() >= 2 && raport[0].rfind(">>", 0) == 0;
    // The summary keeps only its own first two lines, and the opener's lines from index 2 onward
    // follow them. When linie has fewer than two lines, the whole raport is appended together with
    // its own title.
    if (zNaglowkiem && linie.size() >= 2) {
        linie.resize(2);
        linie.insert(linie.end(), raport.begin() + 2, raport.end());
        return;
    }
    linie.insert(linie.end(), raport.begin(), raport.end());
}

std::vector<TOpisKolumnyPodsumowania> KolumnyPodsumowania(TRodzajRaportuZdarzen rodzaj) {
    if (!ZRodzajem(rodzaj)) {
        // Without a kind there is a single count column with no heading, so the grid still has a
        // column to fill with "-".
        return {{K::Ilosc, "", 9}};
    }
    return OpisRodzaju(rodzaj).Kolumny;
}

std::string TytulPodsumowania(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO) {
    if (!ZRodzajem(rodzaj)) {
        return {};
    }
    const std::string etykieta = OpisRodzaju(rodzaj).Etykieta;
    // A single day prints one date, and a range prints both dates.
    if (dataOD == dataDO) {
        return etykieta + " W DNIU: " + DataNaTekst(dataOD);
    }
    return etykieta + " W DNIACH: " + DataNaTekst(dataOD) + "  -  " + DataNaTekst(dataDO);
}

TPodsumowanie PustePodsumowanie(TRodzajRaportuZdarzen rodzaj, TPoziomRaportu poziom) {
    TPodsumowanie p;
    p.Rodzaj = rodzaj;
    p.Poziom = poziom;
    const std::size_t ile = KolumnyPodsumowania(rodzaj).size();
    for (auto& lista : p.SumyTekst) {
        // Each of the ten lists, for nine item kinds plus RAZEM, gets one "-" per column.
        lista.assign(ile, "-");
    }
    return p;
}

void DodajZdarzeniePodsumowania(TPodsumowanie& p, TRodzajPrzedmiotu rodzajPrzedmiotu, TKwota wartosc,
                                TKwota kwotaPobrana, TKwota masa) {
    // Only the event list of kinds 2 to 8 adds RAZEM's amounts with their sign; elsewhere negative
    // amounts add 0 to RAZEM. The per-kind rows below always add the signed amounts.
    const bool kazdyZnak = !ListaMarzy(p.Rodzaj) && p.Poziom == TPoziomRaportu::Zdarzenia;
    ++p.Razem.Ilosc;
    p.Razem.Wartosc += kazdyZnak ? wartosc : Dodatnia(wartosc);
    p.Razem.KwotaPobrana += kazdyZnak ? kwotaPobrana : Dodatnia(kwotaPobrana);
    const auto i = static_cast<std::size_t>(rodzajPrzedmiotu);
    // An item kind outside the nine rows is still counted in RAZEM but in no row.
    if (i >= p.Rodzaje.size()) {
        return;
    }
    TSumaPodsumowania& s = p.Rodzaje[i];
    ++s.Ilosc;
    s.Wartosc += wartosc;
    s.KwotaPobrana += kwotaPobrana;
    if (ZMasa(i)) {
        // Masa starts at -1 for no mass, so the first event of gold or silver lifts it to 0 before
        // adding. Only positive masses add; for example, a first event with mass -1 leaves Masa at
        // 0.
        s.Masa = std::max<TKwota>(s.Masa, 0) + Dodatnia(masa);
    }
}

void UzupelnijTekstyPodsumowania(TPodsumowanie& p) {
    const std::size_t ile = KolumnyPodsumowania(p.Rodzaj).size();
    // All lists are reset first, so a kind counted in an earlier fill but not in this one goes
    // back to "-".
    for (auto& lista : p.SumyTekst) {
        lista.assign(ile, "-");
    }
    if (!ZRodzajem(p.Rodzaj)) {
        return;
    }
    const auto& kolumny = OpisRodzaju(p.Rodzaj).Kolumny;
    for (std::size_t i = 0; i < p.Rodzaje.size(); ++i) {
        if (p.Rodzaje[i].Ilosc > 0) {
            p.SumyTekst[i] = TekstySumy(kolumny, p.Rodzaj, p.Rodzaje[i], ZMasa(i));
        }
    }
    // RAZEM is always filled, even when nothing was counted, so its amounts show 0,00.
    p.SumyTekst[9] = TekstySumy(kolumny, p.Rodzaj, p.Razem, false);
}

void DodajTabeleSumPodsumowania(std::vector<std::string>& linie, const TPodsumowanie& p) {
    if (!ZRodzajem(p.Rodzaj)) {
        return;
    }
    const TOpisRodzaju& opis = OpisRodzaju(p.Rodzaj);
    const std::string separator = Separator(opis.Kolumny);
    // The outer rule has the separator's length but is all dashes, without the "+" marks.
    const std::string regula(separator.size(), '-');
    linie.push_back(regula);
    linie.emplace_back(opis.Glowka1);
    linie.emplace_back(opis.Glowka2);
    linie.push_back(separator);
    bool jakiekolwiek = false;
    for (std::size_t i = 0; i < p.Rodzaje.size(); ++i) {
        if (p.Rodzaje[i].Ilosc > 0) {
            jakiekolwiek = true;
            linie.push_back(LiniaSum(WyrownajPole(kNazwyRodzajowSum[i], 29, kDoLewej), opis.Kolumny,
                                     p.SumyTekst[i], false));
        }
    }
    // The inner separator appears only when at least one item kind row was printed, so an empty
    // table does not show a doubled line above RAZEM.
    if (jakiekolwiek) {
        linie.push_back(separator);
    }
    linie.push_back(LiniaSum("[[B]]RAZEM[[B0]]" + std::string(24, ' '), opis.Kolumny, p.SumyTekst[9], true));
    linie.push_back(regula);
}

int WczytajPodsumowanie(TKontekstProgramu& kontekst, TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO,
                        TPoziomRaportu poziom, TPodsumowanie& p, std::string& komunikat) {
    // Reset first, so that every early return, including -2, leaves a summary with "-" texts and
    // no print-out.
    p = PustePodsumowanie(rodzaj, poziom);
    if (!kontekst.Baza.CzyBazaDostepna()) {
        return -2;
    }
    if (!ZRodzajem(rodzaj)) {
        // A summary without a kind loads nothing and keeps NaglowekRaportu empty, so its combined
        // print-out is empty.
        return 0;
    }
    // The report part of kinds 2 to 8 is their opener's own print-out.
    std::vector<std::string> raport;
    // This is a separate load done before the count; its failure code is returned as it is, before
    // any events are read.
    if (!ListaMarzy(rodzaj) && LiczyZdarzenia(rodzaj, poziom)) {
        const int wynik = WydrukRaportuZdarzen(kontekst, rodzaj, dataOD, dataDO, poziom, raport, komunikat);
        if (wynik != 0) {
            return wynik;
        }
    }
    TDaneRaportu dane;
    const int wynik =
        WczytajRaport(kontekst.Baza, kontekst.Konfiguracja, kontekst.UstawieniaLokalne.ZalogowanyKasjer,
                      "TRaportPodsumowanieForm", dane, komunikat, [&](TZapytanie& q, const TDaneRaportu&) {
                          CzytajZdarzenia(q, p, dataOD, dataDO, p.Marze);
                      });
    if (wynik != 0) {
        // The callback may already have counted part of the events, so a failed read discards
        // them.
        p = PustePodsumowanie(rodzaj, poziom);
        return wynik;
    }
    UzupelnijTekstyPodsumowania(p);

    const TOpisRodzaju& opis = OpisRodzaju(rodzaj);
    // A single day uses Slowo and a period uses SlowoOkresu for the heads of both print-outs.
    const std::string slowo = dataOD == dataDO ? opis.Slowo : opis.SlowoOkresu;
    DodajNaglowekRaportu(p.NaglowekRaportu, slowo, dataOD, dataDO, dane.LiniePunktu);
    p.RaportZdarzen = std::move(raport);
    p.Drukujacy = dane.Drukujacy;

    DodajNaglowekRaportu(p.WydrukPodsumowania, slowo + " (PODSUMOWANIE)", dataOD, dataDO, dane.LiniePunktu);
    DodajTabeleSumPodsumowania(p.WydrukPodsumowania, p);
    DodajStopkeRaportu(p.WydrukPodsumowania, dane.Drukujacy);
    return 0;
}

std::vector<std::string> WydrukRaportuPodsumowania(const TPodsumowanie& p) {
    std::vector<std::string> laczny;
    if (p.NaglowekRaportu.empty()) {
        return laczny;
    }
    laczny = p.NaglowekRaportu;
    // Margin lists get their table rebuilt from the stored rows, and the other kinds get the
    // opener's print-out, if one was kept.
    if (ListaMarzy(p.Rodzaj)) {
        DodajTabeleMarzy(laczny, p.Rodzaj, p.Marze);
    } else if (!p.RaportZdarzen.empty()) {
        DodajCzescRaportuZdarzen(laczny, p.RaportZdarzen);
    }
    // Two empty lines separate the report part from the totals table.
    laczny.emplace_back();
    laczny.emplace_back();
    DodajTabeleSumPodsumowania(laczny, p);
    DodajStopkeRaportu(laczny, p.Drukujacy);
    return laczny;
}

std::optional<TParametryWydruku> ParametryWydrukuRaportuPodsumowania(TRodzajRaportuZdarzen rodzaj,
                                                                     TPoziomRaportu poziom) {
    // Nothing is printed for kinds 2 to 8 at a level that counts no events.
    if (!ZRodzajem(rodzaj) || !LiczyZdarzenia(rodzaj, poziom)) {
        return std::nullopt;
    }
    static constexpr TCzcionkiRaportu kCzcionkiTabeliDni{10, 8, 12};
    // Only the day table of kinds 2 to 8 uses its own font set, and every other print-out uses
    // kCzcionkiRaportuZdarzen.
    const bool tabelaDni = !ListaMarzy(rodzaj) && poziom == TPoziomRaportu::Dni;
    return ParametryWydrukuRaportu(OpisRodzaju(rodzaj).TytulRaportu,
                                   tabelaDni ? kCzcionkiTabeliDni : kCzcionkiRaportuZdarzen);
}

std::optional<TParametryWydruku> ParametryWydrukuPodsumowania(TRodzajRaportuZdarzen rodzaj) {
    if (!ZRodzajem(rodzaj)) {
        return std::nullopt;
    }
    return ParametryWydrukuRaportu(OpisRodzaju(rodzaj).TytulPodsumowania, kCzcionkiRaportuZdarzen);
}

} // namespace kredana
