/*
 * Checks loading and printing of the report of VAT-margin sales over a range of days. The fixture
 * writes a cashier, buy-back contracts and their events through shared test helpers, links events
 * to invoices, and loads through WczytajRaportSprzedazVATMarza into raport.
 * WydrukRaportuSprzedazVATMarza then builds the print lines from that loaded data once and returns
 * the same vector on later calls until the next load. The tests trace the margin, VAT and net
 * figures of single rows, the document text, the whole print-out and the totals.
 */
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportSprzedazVATMarza.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace kredana;
using testy::Zl;

namespace {

const int kDzien = NumerDnia(2024, 6, 10);
// Full-width rule of 133 characters opening and closing the table.
const std::string kRegula(133, '-');
const std::string kTytuly1 =
    "    [[B]]NUMER[[B0]]    |    [[B]]DATA[[B0]]    |           [[B]]NAZWISKO I IMIĘ[[B0]]           |    "
    "[[B]]KWOTA[[B0]]     |    [[B]]KWOTA[[B0]]     |    [[B]]MARŻA[[B0]]    |    [[B]]VAT[[B0]]    |    "
    "[[B]]MARŻA[[B0]]";
const std::string kTytuly2 =
    "    [[B]]UMOWY[[B0]]    |  [[B]]SPRZEDAŻY[[B0]] |              [[B]]PRZEDMIOT[[B0]]              |   "
    "[[B]]NABYCIA[[B0]]    |  [[B]]SPRZEDAŻY[[B0]]   |    [[B]]BRUTTO[[B0]]   |           |    "
    "[[B]]NETTO[[B0]]";
const std::string kRegulaKolumn =
    "-------------+------------+-------------------------------------+--------------+"
    "--------------+-------------+-----------+------------";
// Inner rule under the name column, separating the client's name from the description lines below
// it.
const std::string kRegulaNazwiska =
    "             |            |-------------------------------------|              |              |"
    "             |           |";

// linia35 must already be padded to 35 characters, the width of the name column, so callers add
// spaces, e.g. "próba 585" plus 26.
std::string LiniaOpisu(const std::string& linia35) {
    return "             |            | " + linia35 +
           " |              |              |             |           |";
}

class RaportSprzedazVATMarza : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        kontekst = std::make_unique<TKontekstProgramu>(baza);
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 3;
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1", "", "", ""};
        // Cashier 3 is the logged-in one, so the footer is expected to carry this cashier's name.
        testy::DodajKasjeraProby(baza.Polaczenie, 3, "Anna Kowalska");
    }

    // Every contract is a buy-back contract of the same year; the returned id is what events refer
    // to.
    std::int32_t Umowa(int numer, const std::string& nazwisko = "Nowak", const std::string& imie = "Anna") {
        return testy::DodajUmoweProby(baza.Polaczenie, {numer, 2024, TTypUmowy::KupnoOdkup, nazwisko, imie});
    }
    template <typename... A> std::int32_t Zdarzenie(A&&... a) {
        return testy::DodajZdarzenieProby(baza.Polaczenie, std::forward<A>(a)...);
    }
    // An invoice of the given number and numbering issued on dzien, with a
    // symbol the report never shows.
    std::int32_t Faktura(int numer, TNumeracjaRodzaj numeracja, int dzien) {
        baza.Polaczenie.Wykonaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, "
                                "Symbol, SymbolRodzaj) VALUES (1, " +
                                std::to_string(dzien) + ", " + std::to_string(numer) + ", " +
                                std::to_string(NumeracjaRodzajDoBazy(numeracja)) + ", 'FV', 1)");
        // The new invoice's id, which Zafakturuj writes into the event.
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
    // Links the event to the invoice and to a position on it, as the load reads them.
    void Zafakturuj(std::int32_t zdarzenie, std::int32_t faktura, std::int32_t pozycja) {
        baza.Polaczenie.Wykonaj("UPDATE Zdarzenia SET ID_Faktury=" + std::to_string(faktura) +
                                ", ID_Pozycji_Faktury=" + std::to_string(pozycja) +
                                " WHERE ID_Zdarzenia=" + std::to_string(zdarzenie));
    }

    // Loads the day range into raport and returns 0 on success, leaving any error text in
    // komunikat.
    int Wczytaj(int od, int doDnia) {
        return WczytajRaportSprzedazVATMarza(baza, kontekst->Konfiguracja,
                                             kontekst->UstawieniaLokalne.ZalogowanyKasjer,
                                             "TRaportSprzedazVATMarzaForm", od, doDnia, raport, komunikat);
    }

    std::unique_ptr<TKontekstProgramu> kontekst;
    TDaneRaportuSprzedazyVATMarza raport;
};

// Each sale's margin split at its own rate (a rate, not recorded, 0, sold at
// its purchase value, at a loss), whole and partial sales alike; redemptions
// and other days are left out; the totals equal the sums of the rows.
TEST_F(RaportSprzedazVATMarza, MarzeVATIZnakiWierszyISumy) {
    struct {
        TRodzajZdarzenia Rodzaj;
        TKwota Wartosc, KwotaPobrana, VATProcent;
        // The expected texts include the sign on non-zero margins.
        const char *Brutto, *VAT, *Netto;
    } const przypadki[] = {
        {TRodzajZdarzenia::SprzedazVATMarza, Zl(10000), Zl(22300), 23'000000, "+123,00", "23,00", "+100,00"},
        {TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, Zl(10000), Zl(15000), -3, "+50,00", "0,00", "+50,00"},
        {TRodzajZdarzenia::SprzedazVATMarza, Zl(10000), Zl(15000), 0, "+50,00", "0,00", "+50,00"},
        {TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, Zl(20000), Zl(20000), 23'000000, "0,00", "0,00",
         "0,00"},
        {TRodzajZdarzenia::SprzedazVATMarza, Zl(30000), Zl(25000), 23'000000, "-50,00", "0,00", "-50,00"},
    };
    const std::int32_t umowa = Umowa(7);
    int kolejny = 0;
    for (const auto& p : przypadki) {
        Zdarzenie(umowa, kDzien, ++kolejny, p.Rodzaj, p.Wartosc, p.KwotaPobrana, p.VATProcent);
    }
    // A redemption on the day and sales on the days before and after must all stay out of the
    // rows.
    Zdarzenie(umowa, kDzien, ++kolejny, TRodzajZdarzenia::Odbior, Zl(100), Zl(900), 23'000000);
    Zdarzenie(umowa, kDzien - 1, 1, TRodzajZdarzenia::SprzedazVATMarza, Zl(100), Zl(900), 23'000000);
    Zdarzenie(umowa, kDzien + 1, 1, TRodzajZdarzenia::SprzedazVATMarza, Zl(100), Zl(900), 23'000000);

    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    // Only the five sales are rows, in the order they were recorded.
    ASSERT_EQ(raport.Marze.Wiersze.size(), std::size(przypadki));
    TSumyMarzy zWierszy;
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const TRaportOdkup& r = raport.Marze.Wiersze[i];
        EXPECT_EQ(r.MarzaBruttoTekst, przypadki[i].Brutto) << i;
        EXPECT_EQ(r.VATTekst, przypadki[i].VAT) << i;
        EXPECT_EQ(r.MarzaNettoTekst, przypadki[i].Netto) << i;
        // Net margin is always gross minus VAT, including the loss row, where VAT stays 0.
        EXPECT_EQ(r.MarzaBrutto - r.VAT, r.MarzaNetto) << i;
        EXPECT_EQ(r.ParagonFakturaTekst, "Paragon") << i;
        ++zWierszy.Ilosc;
        zWierszy.Wartosc += r.Wartosc;
        zWierszy.KwotaPobrana += r.KwotaPobrana;
        zWierszy.MarzaBrutto += r.MarzaBrutto;
        zWierszy.VAT += r.VAT;
        zWierszy.MarzaNetto += r.MarzaNetto;
    }
    const TSumyMarzy& s = raport.Marze.Sumy;
    EXPECT_EQ(s.Ilosc, zWierszy.Ilosc);
    EXPECT_EQ(s.Wartosc, zWierszy.Wartosc);
    EXPECT_EQ(s.KwotaPobrana, zWierszy.KwotaPobrana);
    EXPECT_EQ(s.MarzaBrutto, zWierszy.MarzaBrutto);
    EXPECT_EQ(s.VAT, zWierszy.VAT);
    EXPECT_EQ(s.MarzaNetto, zWierszy.MarzaNetto);
    // Sums: 800 purchase value, 973 taken, margins 123 + 50 + 50 + 0 - 50 = 173, 23 VAT and 150
    // net.
    EXPECT_EQ(TekstySumMarzy(s),
              (std::array<std::string, 5>{"800,00", "973,00", "+173,00", "23,00", "+150,00"}));
}

// The document of each sale: a receipt, an invoice numbered yearly or
// monthly (never its symbol), and an invoice whose row is missing or holds
// no number, which leaves the number out.
TEST_F(RaportSprzedazVATMarza, ParagonLubNumerFaktury) {
    // Invoices are issued a few days after this day, in the same month, which the monthly number
    // shows.
    const int czerwiec = NumerDnia(2024, 6, 3);
    struct {
        int Numer; // 0: no invoice; -1: an invoice id with no row
        TNumeracjaRodzaj Numeracja;
        const char* Tekst;
    } const przypadki[] = {
        {0, TNumeracjaRodzaj::Roczna, "Paragon"},
        {5, TNumeracjaRodzaj::Roczna, "F.VAT-Marża: 5/2024"},
        {7, TNumeracjaRodzaj::Miesieczna, "F.VAT-Marża: 7/06/2024"},
        {-1, TNumeracjaRodzaj::Roczna, "F.VAT-Marża: "},
        {-2, TNumeracjaRodzaj::Roczna, "F.VAT-Marża: "}, // the invoice row's number is 0
    };
    const std::int32_t umowa = Umowa(7);
    int kolejny = 0;
    std::vector<std::int32_t> faktury;
    for (const auto& p : przypadki) {
        const std::int32_t z = Zdarzenie(umowa, kDzien, ++kolejny,
                                         TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, Zl(100), Zl(200));
        std::int32_t f = 0;
        if (p.Numer > 0) {
            f = Faktura(p.Numer, p.Numeracja, czerwiec + kolejny);
        } else if (p.Numer == -1) {
            // An id with no Faktury row behind it, so the label keeps only its prefix.
            f = 9999;
        } else if (p.Numer == -2) {
            f = Faktura(0, p.Numeracja, czerwiec + kolejny);
        }
        if (f != 0) {
            // Positions are 40 + kolejny, and kolejny starts at 1, so row i expects 41 + i.
            Zafakturuj(z, f, 40 + kolejny);
        }
        faktury.push_back(f);
    }
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    ASSERT_EQ(raport.Marze.Wiersze.size(), std::size(przypadki));
    for (std::size_t i = 0; i < std::size(przypadki); ++i) {
        const TRaportOdkup& r = raport.Marze.Wiersze[i];
        EXPECT_EQ(r.ParagonFakturaTekst, przypadki[i].Tekst) << i;
        EXPECT_EQ(r.ID_Faktury, faktury[i]) << i;
        // The ids are expected to pass through unchanged, including those with no usable number.
        EXPECT_EQ(r.ID_Pozycji_Faktury, faktury[i] != 0 ? 41 + static_cast<int>(i) : 0) << i;
    }
}

// The whole print-out for one day, for a range and for a period without
// sales: the header of each form, a row with the client's name and its
// description under an inner rule, a nameless row showing its first
// description line in the name's place, RAZEM equal to the rows (without
// the count), the cashier's line.
TEST_F(RaportSprzedazVATMarza, WydrukiDniaZakresuIPustegoOkresu) {
    // Its "[[B]]" is expected printed as "([B]]", so the description cannot switch the print to
    // bold.
    Zdarzenie(Umowa(7), kDzien, 1, TRodzajZdarzenia::SprzedazVATMarza, Zl(10000), Zl(22300), 23'000000,
              "Pierścionek [[B]]złoty\r\npróba 585");
    // A loss of 800 - 700 = 100 at the unrecorded rate, giving -100,00 with 0,00 VAT.
    Zdarzenie(Umowa(12345, "", ""), kDzien + 1, 1, TRodzajZdarzenia::SprzedazVATMarzaCzesciowa, Zl(80000),
              Zl(70000), -3, "Zegarek\r\nstalowy");
    const std::vector<std::string> punkt = {">>  Lombard Pod Zegarem", ">>  ul. Długa 1", ""};
    const std::string wiersz1 =
        "    7 / 2024 | 2024-06-10 | Nowak Anna                          |       100,00 |       223,00 |     "
        "+123,00 |     23,00 |     +100,00";
    const std::string wiersz2 =
        "12345 / 2024 | 2024-06-11 | Zegarek                             |       800,00 |       700,00 |     "
        "-100,00 |      0,00 |     -100,00";
    // Right-aligns each total in its column by byte length, then wraps it in bold mark-up.
    const auto razem = [](const char* w, const char* k, const char* b, const char* v, const char* n) {
        const auto pole = [](const char* t, std::size_t s) {
            return std::string(s - std::string(t).size(), ' ') + "[[B]]" + t + "[[B0]]";
        };
        return "[[B]]RAZEM[[B0]]        |            |                                    | " + pole(w, 12) +
               " | " + pole(k, 12) + " | " + pole(b, 11) + " | " + pole(v, 9) + " | " + pole(n, 11);
    };
    std::vector<std::string> dzien = {">>  RAPORT: [[B]]SPRZEDAŻ VAT-MARŻA[[B0]] <<",
                                      ">>  W DNIU: [[B]]2024-06-10[[B0]]", ""};
    dzien.insert(dzien.end(), punkt.begin(), punkt.end());
    // The named row: name, inner rule, description lines padded to 35 characters, then the column
    // rule.
    const std::vector<std::string> wierszDnia = {
        wiersz1, kRegulaNazwiska, LiniaOpisu("Pierścionek ([B]]złoty" + std::string(13, ' ')),
        LiniaOpisu("próba 585" + std::string(26, ' ')), kRegulaKolumn};
    std::vector<std::string> zakres = {">>    RAPORT: [[B]]SPRZEDAŻ VAT-MARŻA[[B0]] <<",
                                       ">>  W DNIACH: [[B]]2024-06-10  -  2024-06-11[[B0]]", ""};
    zakres.insert(zakres.end(), punkt.begin(), punkt.end());
    std::vector<std::string> pusty = {">>  RAPORT: [[B]]SPRZEDAŻ VAT-MARŻA[[B0]] <<",
                                      ">>  W DNIU: [[B]]2024-06-12[[B0]]", ""};
    pusty.insert(pusty.end(), punkt.begin(), punkt.end());
    for (auto* w : {&dzien, &zakres, &pusty}) {
        w->insert(w->end(), {kRegula, kTytuly1, kTytuly2, kRegulaKolumn});
    }
    dzien.insert(dzien.end(), wierszDnia.begin(), wierszDnia.end());
    dzien.push_back(razem("100,00", "223,00", "+123,00", "23,00", "+100,00"));
    zakres.insert(zakres.end(), wierszDnia.begin(), wierszDnia.end());
    // The nameless row shows its first description line in the name column, so only "stalowy"
    // follows, with no inner rule.
    zakres.insert(zakres.end(), {wiersz2, LiniaOpisu("stalowy" + std::string(28, ' ')), kRegulaKolumn});
    // The range sums both rows: 100 + 800 = 900, 223 + 700 = 923, +123 - 100 = +23, VAT 23 and
    // +100 - 100 = 0,00 net.
    zakres.push_back(razem("900,00", "923,00", "+23,00", "23,00", "0,00"));
    // A day with no sales still prints the heads and a RAZEM of zeros.
    pusty.push_back(razem("0,00", "0,00", "0,00", "0,00", "0,00"));
    for (auto* w : {&dzien, &zakres, &pusty}) {
        w->insert(w->end(), {kRegula, "", "Raport wydrukował: Anna Kowalska"});
    }

    const struct {
        int Od, Do;
        const std::vector<std::string>& Wydruk;
    } okresy[] = {{kDzien, kDzien, dzien}, {kDzien, kDzien + 1, zakres}, {kDzien + 2, kDzien + 2, pusty}};
    for (const auto& o : okresy) {
        // Each load replaces raport, so each print reflects only its own range.
        ASSERT_EQ(Wczytaj(o.Od, o.Do), 0) << komunikat;
        EXPECT_EQ(WydrukRaportuSprzedazVATMarza(raport), o.Wydruk)
            << DataNaTekst(o.Od) << " " << DataNaTekst(o.Do);
    }
    // A single day gives the "W DNIU" title, and a range gives "W DNIACH" with both days.
    EXPECT_EQ(TytulRaportuSprzedazVATMarza(kDzien, kDzien), "RAPORT SPRZEDAŻ VAT MARŻA W DNIU: 2024-06-10");
    EXPECT_EQ(TytulRaportuSprzedazVATMarza(kDzien - 9, kDzien),
              "RAPORT SPRZEDAŻ VAT MARŻA W DNIACH: 2024-06-01  -  2024-06-10");
}

// The print-out is made from what the load read, once: the printing cashier
// removed after the load still signs it, and a second print is the first;
// the next load prints without him. No load prints nothing.
TEST_F(RaportSprzedazVATMarza, WydrukZTegoCoWczytano) {
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    // Removing every cashier after the load must not change the footer, which was read at load
    // time.
    baza.Polaczenie.Wykonaj("DELETE FROM Kasjerzy");
    const std::vector<std::string>& pierwszy = WydrukRaportuSprzedazVATMarza(raport);
    // The same address shows the second call returns the stored lines rather than building new
    // ones.
    EXPECT_EQ(&WydrukRaportuSprzedazVATMarza(raport), &pierwszy);
    ASSERT_FALSE(pierwszy.empty());
    EXPECT_EQ(pierwszy.back(), "Raport wydrukował: Anna Kowalska");
    const std::size_t linie = pierwszy.size();
    EXPECT_EQ(WydrukRaportuSprzedazVATMarza(raport).size(), linie);

    // A new load reads the cashiers again, now none, so the footer no longer names the cashier.
    ASSERT_EQ(Wczytaj(kDzien, kDzien), 0) << komunikat;
    const std::vector<std::string>& nowy = WydrukRaportuSprzedazVATMarza(raport);
    ASSERT_FALSE(nowy.empty());
    EXPECT_NE(nowy.back(), "Raport wydrukował: Anna Kowalska");
    TDaneRaportuSprzedazyVATMarza pusty;
    // Data that was never loaded prints as no lines.
    EXPECT_TRUE(WydrukRaportuSprzedazVATMarza(pusty).empty());
}

} // namespace
