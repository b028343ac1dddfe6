/*
 * Builds the contract list's print-out lines with their [[B]]/[[B0]] bold marks: the heads (a
 * title by mode, the client and the point), a table row with description lines per contract, the
 * totals table and the footer. It also holds the totals arithmetic: DodajDoSum adds a contract to
 * its kind's slot and to the RAZEM slot, and TekstySum makes the five texts each totals row
 * prints. The loader calls NaglowekWydrukuRaportuUmow, LinieKlientaRaportu and DodajDoSum while
 * reading; WydrukRaportuUmow runs later, from the loaded TRaportUmow.
 */
#include "reports/RaportUmowWydruk.h"

#include "core/Daty.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "printing/NaglowekRaportu.h"
#include "printing/ZnacznikiWydruku.h"
#include "reports/WydrukRaportu.h"

#include <algorithm>

namespace kredana {

namespace {

// The last slot of the totals, RAZEM, after the nine kinds.
constexpr int kRazem = kIloscSumRaportuUmow - 1;

const std::string kLinia(96, '-');
// 14 + 1 + 81 = 96 characters, the width of kLinia, with the '+' under the table's first column
// break.
const std::string kLiniaOpisu = std::string(14, '-') + "+" + std::string(81, '-');

bool Pusty(std::string_view tekst) {
    return Przytnij(tekst).empty();
}

// The text is neutralised first, so a name or description cannot open or close a mark-up.
std::string Pole(std::string_view tekst, int szerokosc, int wyrownanie, bool pogrubione = false) {
    return WyrownajPole(NeutralizujZnaczniki(tekst), szerokosc, wyrownanie, pogrubione);
}

void DodajTytul(std::vector<std::string>& linie, const TParametryRaportuUmow& p,
                const std::vector<std::string>& linieKlienta) {
    // Brak adds no title, so the heads are then just the blank line and the point's lines.
    switch (p.Tryb) {
    case TTrybRaportuUmow::ZawarteUmowy:
        DodajTytulRaportu(linie, "ZAWARTE UMOWY", p.DataOD, p.DataDO);
        break;
    case TTrybRaportuUmow::UmowyKlienta: {
        // Any range other than Otwarte or Zamkniete, Brak included, prints as WSZYSTKIE.
        const char* zakres = p.Zakres == TZakresUmowKlienta::Otwarte     ? "OTWARTE"
                             : p.Zakres == TZakresUmowKlienta::Zamkniete ? "ZAMKNIĘTE"
                                                                         : "WSZYSTKIE";
        linie.push_back(std::string(">>  RAPORT: [[B]]UMOWY KLIENTA (") + zakres + ")[[B0]] <<");
        linie.insert(linie.end(), linieKlienta.begin(), linieKlienta.end());
        break;
    }
    case TTrybRaportuUmow::SzukanieUmow:
        // The print button puts the title the cashier gives in its place.
        linie.emplace_back(">>  RAPORT: <<");
        break;
    case TTrybRaportuUmow::Brak:
        break;
    }
}

// Pole appended to a line. A text of printable ASCII without '[' (numbers,
// dates, most names) has nothing to neutralise and a character per byte, so
// it is filled or cut in place; any other goes through Pole. A list of every
// contract makes a line for each, and the pieces of each line are then not
// made one by one.
void DopiszPole(std::string& linia, std::string_view tekst, int szerokosc, int wyrownanie) {
    const bool prosty = std::all_of(tekst.begin(), tekst.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x20 && b < 0x7F && b != '[';
    });
    // A text with '[' or non-ASCII bytes, or any alignment other than left or right, goes through
    // Pole.
    if (!prosty || (wyrownanie != kDoLewej && wyrownanie != kDoPrawej)) {
        linia += Pole(tekst, szerokosc, wyrownanie);
        return;
    }
    const auto w = static_cast<std::size_t>(szerokosc);
    // A text too long is cut: left keeps its start, right its end; width 10 and "12345678901"
    // aligned right give "2345678901".
    if (tekst.size() >= w) {
        linia += wyrownanie == kDoLewej ? tekst.substr(0, w) : tekst.substr(tekst.size() - w);
        return;
    }
    // Width 10 and "12,50" aligned right give five spaces and then the text.
    const std::size_t brak = w - tekst.size();
    if (wyrownanie == kDoPrawej) {
        linia.append(brak, ' ');
    }
    linia += tekst;
    if (wyrownanie == kDoLewej) {
        linia.append(brak, ' ');
    }
}

void DodajUmowe(std::vector<std::string>& linie, const TUmowaListy& u, const TDyrektywyPunktu& dyrektywy,
                const std::array<std::string, 4>& opis) {
    std::string wiersz;
    wiersz.reserve(112);
    DopiszPole(wiersz, NumerRokTekst(u, dyrektywy), 13, kDoPrawej);
    wiersz += " | ";
    DopiszPole(wiersz, u.NazwiskoImie, 26, kDoLewej);
    wiersz += " | ";
    DopiszPole(wiersz, DataNaTekst(u.DataUdzielenia), 10, kDoPrawej);
    wiersz += " | ";
    DopiszPole(wiersz, DataNaTekst(u.DataZakonczenia), 10, kDoPrawej);
    wiersz += " | ";
    DopiszPole(wiersz, FormatujKwote(u.Kwota), 10, kDoPrawej);
    // Without a mass the row ends at " |", leaving the mass column blank.
    if (u.Masa >= 0) {
        wiersz += " | ";
        DopiszPole(wiersz, MasaTekst(u), 12, kDoPrawej);
    } else {
        wiersz += " |";
    }
    linie.push_back(std::move(wiersz));

    DodajOpisUmowy(linie, opis, kLiniaOpisu);
}

std::string LiniaSumy(std::string etykieta, const std::array<std::string, 5>& teksty, bool pogrubione) {
    // The widths of the five value columns of the totals table.
    static constexpr int kSzerokosci[5] = {10, 10, 10, 10, 12};
    for (std::size_t i = 0; i < teksty.size(); ++i) {
        etykieta += " | " + WyrownajPole(teksty[i], kSzerokosci[i], kDoPrawej, pogrubione);
    }
    return etykieta;
}

void DodajTabeleSum(std::vector<std::string>& linie, const TRaportUmow& r) {
    linie.push_back(kLinia);
    linie.emplace_back("                              | [[B]]ILOŚĆ UMÓW[[B0]] | [[B]]KWOTA UMÓW[[B0]] |    "
                       "[[B]]MASA[[B0]]    |  [[B]]ŚREDNIO[[B0]]   |   [[B]]ŚREDNIO[[B0]]");
    linie.emplace_back("                              |            |            |            | [[B]]ZA 1 "
                       "GRAM[[B0]]  | [[B]]ZA 1 UMOWĘ[[B0]]");
    const std::string podzial =
        "------------------------------+------------+------------+------------+-------"
        "-----+-------------";
    linie.push_back(podzial);
    bool saRodzaje = false;
    // Kinds without contracts get no row, the divider follows only when some kind got one, and
    // RAZEM is always printed.
    for (int i = 0; i < kRazem; ++i) {
        if (r.Sumy[i].Ilosc > 0) {
            linie.push_back(
                LiniaSumy(WyrownajPole(kNazwyRodzajowSum[i], 29, kDoLewej), r.SumyTekst[i], false));
            saRodzaje = true;
        }
    }
    if (saRodzaje) {
        linie.push_back(podzial);
    }
    linie.push_back(LiniaSumy("[[B]]RAZEM[[B0]]" + std::string(24, ' '), r.SumyTekst[kRazem], true));
    linie.push_back(kLinia);
}

// A contract's kind, amount and mass into the totals (TUmowa or TUmowaListy).
template <typename U>
void DodajDoSumRodzaju(std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy, const U& u) {
    const auto rodzaj = static_cast<int>(u.RodzajPrzedmiotu);
    // A kind beyond the nine counts only in RAZEM.
    if (rodzaj < kRazem) {
        TSumaRodzaju& s = sumy[static_cast<std::size_t>(rodzaj)];
        ++s.Ilosc;
        s.Kwota += u.Kwota;
        if (u.RodzajPrzedmiotu == TRodzajPrzedmiotu::Zloto ||
            u.RodzajPrzedmiotu == TRodzajPrzedmiotu::Srebro) {
            // -1 means no metal contract yet. The first gold or silver contract makes it 0 even
            // when its own mass is not positive, and only masses above 0 are added.
            if (s.Masa == -1) {
                s.Masa = 0;
            }
            if (u.Masa > 0) {
                s.Masa += u.Masa;
            }
        }
    }
    // RAZEM counts contracts and amounts only; its mass stays -1.
    ++sumy[kRazem].Ilosc;
    sumy[kRazem].Kwota += u.Kwota;
}

std::string Liczba00(TKwota kwota) {
    return FormatujLiczbe(kwota, 2, 2);
}

// An average rounded to the grosz, "0,00" when there is nothing to divide.
std::string Srednia(TKwota kwota, __int128 licznik, __int128 mianownik) {
    // A non-positive amount or divisor, or a negative result, gives "0,00".
    if (kwota <= 0 || mianownik <= 0) {
        return "0,00";
    }
    const TKwota srednia = KwotaZUlamka(2, licznik, mianownik);
    return srednia < 0 ? std::string("0,00") : Liczba00(srednia);
}

} // namespace

std::vector<std::string> LinieKlientaRaportu(const TKlientRaportuUmow& k) {
    std::vector<std::string> wartosci;
    // Surname and first name, or whichever of them is not empty.
    const std::string nazwa = k.Nazwisko.empty() ? k.Imie
                              : k.Imie.empty()   ? k.Nazwisko
                                                 : k.Nazwisko + " " + k.Imie;
    for (const std::string* t : {&nazwa, &k.Ulica, &k.Miasto}) {
        if (!Pusty(*t)) {
            wartosci.push_back("[[B]]" + NeutralizujZnaczniki(Przytnij(*t)) + "[[B0]]");
        }
    }
    const auto dokument = [&](const char* etykieta, const std::string& numer, std::int64_t klucz) {
        // A document is printed only when its numeric key is above 0 and its number is not blank.
        if (klucz > 0 && !Pusty(numer)) {
            wartosci.push_back(std::string(etykieta) + "[[B]]" + NeutralizujZnaczniki(Przytnij(numer)) +
                               "[[B0]]");
        }
    };
    dokument("Nr dowodu: ", k.NrDowodu, k.NrDowodu2);
    dokument("PESEL: ", k.PESEL, k.PESEL2);
    dokument("NIP: ", k.NIP, k.NIP2);
    // With nothing to print the header is the bare label.
    if (wartosci.empty()) {
        return {">>  KLIENT:"};
    }
    std::vector<std::string> linie;
    for (const std::string& w : wartosci) {
        // The first value carries the label; the rest are indented under it.
        linie.push_back((linie.empty() ? ">>  KLIENT: " : ">>          ") + w);
    }
    return linie;
}

void DodajDoSum(std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy, const TUmowa& u) {
    DodajDoSumRodzaju(sumy, u);
}

void DodajDoSum(std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy, const TUmowaListy& u) {
    DodajDoSumRodzaju(sumy, u);
}

std::array<std::array<std::string, 5>, kIloscSumRaportuUmow>
TekstySum(const std::array<TSumaRodzaju, kIloscSumRaportuUmow>& sumy) {
    std::array<std::array<std::string, 5>, kIloscSumRaportuUmow> teksty;
    // A kind with no contracts keeps "-" in all five texts. RAZEM is always filled, but its mass
    // and per-gram texts stay "-", since it is not a metal slot.
    for (auto& wiersz : teksty) {
        wiersz.fill("-");
    }
    for (int i = 0; i <= kRazem; ++i) {
        const TSumaRodzaju& s = sumy[static_cast<std::size_t>(i)];
        auto& t = teksty[static_cast<std::size_t>(i)];
        if (s.Ilosc <= 0 && i != kRazem) {
            continue;
        }
        t[0] = std::to_string(s.Ilosc);
        t[1] = Liczba00(s.Kwota);
        const bool metal = i == static_cast<int>(TRodzajPrzedmiotu::Zloto) ||
                           i == static_cast<int>(TRodzajPrzedmiotu::Srebro);
        if (metal) {
            const TKwota masa = std::max<TKwota>(s.Masa, 0);
            t[2] = Liczba00(masa);
            // Per gram: the amount scaled by kJednostkaKwoty, widened to __int128 so the product
            // cannot overflow, divided by the mass; a mass of 0 gives "0,00".
            t[3] = Srednia(s.Kwota, static_cast<__int128>(s.Kwota) * kJednostkaKwoty, masa);
        }
        // Per contract: the amount divided by the number of contracts.
        t[4] = Srednia(s.Kwota, s.Kwota, s.Ilosc);
    }
    return teksty;
}

std::vector<std::string> NaglowekWydrukuRaportuUmow(const TParametryRaportuUmow& parametry,
                                                    const std::vector<std::string>& linieKlienta,
                                                    const std::vector<std::string>& liniePunktu) {
    std::vector<std::string> linie;
    DodajTytul(linie, parametry, linieKlienta);
    linie.emplace_back();
    DodajLiniePunktu(linie, liniePunktu);
    return linie;
}

std::vector<std::string> WydrukRaportuUmow(const TRaportUmow& r) {
    std::vector<std::string> w;
    // The heads are empty until a load has completed, so an unloaded report prints nothing.
    if (r.NaglowekWydruku.empty()) {
        return w;
    }
    // Room for the usual contract at once (its line, a description of two
    // lines under its two heads, the two rules after it): a list of every
    // contract prints over two million lines.
    w.reserve(r.NaglowekWydruku.size() + 7 * r.ListaUmow.size() + 32);
    w.insert(w.end(), r.NaglowekWydruku.begin(), r.NaglowekWydruku.end());
    if (!r.ListaUmow.empty()) {
        w.push_back(kLinia);
        w.emplace_back("     [[B]]NUMER[[B0]]    |  [[B]]NAZWISKO I IMIĘ  /  OPIS[[B0]]  |    "
                       "[[B]]DATA[[B0]]    |    [[B]]DATA[[B0]]    |   [[B]]KWOTA[[B0]]    |    "
                       "[[B]]MASA[[B0]]");
        w.emplace_back("     [[B]]UMOWY[[B0]]    |                            | [[B]]UDZIELENIA[[B0]] |   "
                       "[[B]]ZWROTU[[B0]]   |   [[B]]UMOWY[[B0]]    |");
        w.emplace_back("--------------+----------------------------+------------+------------+----------"
                       "--+-------------");
    }
    // The four description lines are cleared for each contract, so a short description does not
    // carry the previous contract's lines.
    std::array<std::string, 4> opis;
    bool pierwsza = true;
    for (const TUmowaListy& u : r.ListaUmow) {
        if (!pierwsza) {
            // Two rules between contracts, as the printed form has always had them.
            w.push_back(kLiniaOpisu);
            w.push_back(kLiniaOpisu);
        }
        pierwsza = false;
        for (std::string& linia : opis) {
            linia.clear();
        }
        PodzielOpisPrzedmiotu(u.Opis, opis[0], opis[1], opis[2], opis[3]);
        DodajUmowe(w, u, r.Dyrektywy, opis);
    }
    // The closing rule, like the column heads, appears only when there are contracts.
    if (!r.ListaUmow.empty()) {
        w.push_back(kLinia);
    }
    DodajTabeleSum(w, r);
    DodajStopkeRaportu(w, r.Drukujacy);
    return w;
}

} // namespace kredana
