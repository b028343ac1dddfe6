/*
 * Builds one generated branch database for the suite, composes each report's print-out from it
 * with the load-then-print calls, and compares the lines with stored golden files. The fixture
 * creates the temporary folder, the database, and a context with a fixed clock, cashier and branch
 * header once for all cases. kWzorce pairs each golden file with a lambda that loads a report
 * structure and turns it into lines. The single test walks that table in order. The dates come
 * from Dzis() and Od(), so the stored files follow the generator's last day.
 */
#include "bench/Generator.h"
#include "core/Baza.h"
#include "core/KontekstProgramu.h"
#include "reports/RaportFakturyVATMarza.h"
#include "reports/RaportKoszty.h"
#include "reports/RaportKosztyWielodniowy.h"
#include "reports/RaportKsiegowosc.h"
#include "reports/RaportPCC.h"
#include "reports/RaportPodsumowanie.h"
#include "reports/RaportPrzychod.h"
#include "reports/RaportPrzychodWielodniowy.h"
#include "reports/RaportRemanent.h"
#include "reports/RaportRemanentWydruk.h"
#include "reports/RaportSprzedazVATMarza.h"
#include "reports/RaportUmow.h"
#include "reports/RaportUmowWydruk.h"
#include "reports/RodzajeRaportow.h"
#include "tests/support/FolderTymczasowy.h"
#include "tests/support/Wzorzec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace kredana;

namespace {

using R = TRodzajRaportuZdarzen;
using P = TPoziomRaportu;

// The print-outs are composed on the generated branch's last day, over its
// last fortnight, by the cashier whose name ends every report.
int Dzis() {
    return OstatniDzienGeneratora();
}
// Thirteen days back, so the window counts fourteen days with both ends included: for a last day
// 1000 the reports run from 987 to 1000.
int Od() {
    return Dzis() - 13;
}

// One small generated branch (two years of two thousand contracts, so that
// its last fortnight holds redemptions, sales, returns, forfeits and losses)
// for the whole suite, and the context a report window would load it with.
class WzorceRaportow : public ::testing::Test {
protected:
    // Runs once before the suite, and the order matters. The database must be generated into the
    // folder before it is opened. The context is then built on the opened TBaza.
    static void SetUpTestSuite() {
        folder = std::make_unique<testy::TFolderTymczasowy>();
        const auto wynik = GenerujBaze(folder->Sciezka(), TRozmiarGeneratora{200, 2'000, 2, 2}, 20'241'214);
        // The generator's own message is shown when its result is not 0.
        ASSERT_EQ(wynik.wynik, 0) << wynik.komunikat;
        baza = std::make_unique<TBaza>();
        baza->Polaczenie.Otworz(folder->Sciezka() / kPlikBazyGeneratora);
        kontekst = std::make_unique<TKontekstProgramu>(*baza);
        // The clock is frozen half a day past the start of Dzis(), so the context's current time
        // falls inside the last day of every window.
        kontekst->Zegar = ZegarStaly(Dzis() + 0.5);
        // Cashier 1 is logged in; the VAT margin loaders below read the cashier from here.
        kontekst->UstawieniaLokalne.ZalogowanyKasjer = 1;
        // Point 1's header lines are fixed here so the print-out headers match the stored files;
        // the bracketed tags are kept as part of the text.
        kontekst->Konfiguracja.Punkty[1] = {"[[B]]Lombard Pod Zegarem[[B0]]", "ul. Długa 1",
                                            "00-001 Warszawa", "", ""};
    }
    // Releases in reverse order of creation: first the context built on the TBaza, then the
    // database, then the temporary folder holding its file.
    static void TearDownTestSuite() {
        kontekst.reset();
        baza.reset();
        folder.reset();
    }

    static std::unique_ptr<testy::TFolderTymczasowy> folder;
    static std::unique_ptr<TBaza> baza;
    static std::unique_ptr<TKontekstProgramu> kontekst;
};

std::unique_ptr<testy::TFolderTymczasowy> WzorceRaportow::folder;
std::unique_ptr<TBaza> WzorceRaportow::baza;
std::unique_ptr<TKontekstProgramu> WzorceRaportow::kontekst;

// One report's print-out: its golden file under reports/wzorce and how it is
// composed; 0 composed, else the message.
struct TWzorzecRaportu {
    const char* Plik;
    // Fills the lines and the message from the context and returns the loader's result code.
    std::function<int(TKontekstProgramu&, std::vector<std::string>&, std::string&)> Zloz;
};

// Takes the first list by value and appends the second: {"a"} and {"b","c"} give {"a","b","c"}.
std::vector<std::string> Dolacz(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The report is returned even when loading fails; the caller learns of the failure only through
// wynik.
TRaportUmow ListaUmow(TKontekstProgramu& k, TParametryRaportuUmow p, int& wynik, std::string& komunikat) {
    TRaportUmow r;
    wynik = WczytajRaportUmow(k, p, r, komunikat);
    return r;
}

int Umowy(TKontekstProgramu& k, TParametryRaportuUmow p, std::vector<std::string>& w,
          std::string& komunikat) {
    int wynik = 0;
    // The list is printed whatever the load returned, so w is set even after a failing load; the
    // returned code still fails the case.
    w = WydrukRaportuUmow(ListaUmow(k, p, wynik, komunikat));
    return wynik;
}

int Remanent(TKontekstProgramu& k, TRodzajRemanentu rodzaj, TWydrukRemanentu wydruk,
             std::vector<std::string>& w, std::string& komunikat) {
    TRemanent r;
    const int wynik = WczytajRemanent(k, Dzis(), rodzaj, r, komunikat);
    // The last argument is 1 and the number of loaded rows, so the print-out asks for every row of
    // the stocktake.
    w = WydrukRemanentu(r, wydruk, {1, static_cast<int>(r.Wiersze.size())});
    return wynik;
}

int Zdarzenia(TKontekstProgramu& k, R rodzaj, P poziom, std::vector<std::string>& w, std::string& komunikat) {
    return WydrukRaportuZdarzen(k, rodzaj, Od(), Dzis(), poziom, w, komunikat);
}

int Podsumowanie(TKontekstProgramu& k, R rodzaj, P poziom, std::vector<std::string>& w,
                 std::string& komunikat) {
    TPodsumowanie p;
    const int wynik = WczytajPodsumowanie(k, rodzaj, Od(), Dzis(), poziom, p, komunikat);
    // The summary's own print-out comes first, followed by the lines the loader left in
    // WydrukPodsumowania.
    w = Dolacz(WydrukRaportuPodsumowania(p), p.WydrukPodsumowania);
    return wynik;
}

// Serves reports whose structure carries its print-out in Wydruk. wczytaj loads into a fresh T,
// the lines are copied out, and the loader's code is returned.
template <typename T, typename F> int Wydruk(F wczytaj, std::vector<std::string>& w, std::string& komunikat) {
    T r;
    const int wynik = wczytaj(r, komunikat);
    w = r.Wydruk;
    return wynik;
}

using W = std::vector<std::string>;
using K = TKontekstProgramu;

// Entries are composed and compared in this order. Most cover Od() to Dzis(). The client list
// takes every contract of client 7 with no dates, and the stocktakes are taken as of Dzis().
const TWzorzecRaportu kWzorce[] = {
    {"umowy_zawarte.txt",
     [](K& k, W& w, std::string& m) {
         TParametryRaportuUmow p;
         p.Tryb = TTrybRaportuUmow::ZawarteUmowy;
         p.DataOD = Od();
         p.DataDO = Dzis();
         return Umowy(k, p, w, m);
     }},
    {"umowy_klienta.txt",
     [](K& k, W& w, std::string& m) {
         TParametryRaportuUmow p;
         p.Tryb = TTrybRaportuUmow::UmowyKlienta;
         p.ID_Klienta = 7;
         p.Zakres = TZakresUmowKlienta::Wszystkie;
         return Umowy(k, p, w, m);
     }},
    {"remanent_magazyn.txt",
     [](K& k, W& w, std::string& m) {
         return Remanent(k, TRodzajRemanentu::Magazyn, TWydrukRemanentu::ListaIPodsumowanie, w, m);
     }},
    {"remanent_ksiegowosc_podsumowanie.txt",
     [](K& k, W& w, std::string& m) {
         return Remanent(k, TRodzajRemanentu::Ksiegowosc, TWydrukRemanentu::Podsumowanie, w, m);
     }},
    {"przychod.txt",
     [](K& k, W& w, std::string& m) {
         TRaportPrzychody r;
         const int wynik = WczytajRaportPrzychod(k, Od(), Dzis(), true, r, m);
         w = WydrukRaportuPrzychod(r);
         return wynik;
     }},
    {"przychod_wielodniowy.txt",
     [](K& k, W& w, std::string& m) {
         return Wydruk<TRaportPrzychodyWielodniowe>(
             [&](auto& r, auto& m2) { return WczytajRaportPrzychodWielodniowy(k, Od(), Dzis(), r, m2); }, w,
             m);
     }},
    {"koszty.txt",
     [](K& k, W& w, std::string& m) {
         TRaportKoszty r;
         const int wynik = WczytajRaportKoszty(k, Od(), Dzis(), r, m);
         w = WydrukRaportuKosztow(r);
         return wynik;
     }},
    {"koszty_wielodniowe.txt",
     [](K& k, W& w, std::string& m) {
         return Wydruk<TRaportKosztyWielodniowe>(
             [&](auto& r, auto& m2) { return WczytajRaportKosztyWielodniowy(k, Od(), Dzis(), r, m2); }, w, m);
     }},
    {"ksiegowosc.txt",
     [](K& k, W& w, std::string& m) {
         return Wydruk<TRaportKsiegowosc>(
             [&](auto& r, auto& m2) { return WczytajRaportKsiegowosc(k, Od(), Dzis(), r, m2); }, w, m);
     }},
    {"pcc.txt",
     [](K& k, W& w, std::string& m) {
         TRaportPCC r;
         const int wynik = WczytajRaportPCC(k, Od(), Dzis(), r, m);
         w = WydrukRaportuPCC(r);
         return wynik;
     }},
    {"faktury_vat_marza.txt",
     [](K& k, W& w, std::string& m) {
         TRaportFakturyVATMarza r;
         // This loader takes the database, the configuration and the logged-in cashier separately
         // instead of the whole context.
         const int wynik = WczytajRaportFakturyVATMarza(
             k.Baza, k.Konfiguracja, k.UstawieniaLokalne.ZalogowanyKasjer, Od(), Dzis(), r, m);
         w = WydrukRaportuFakturyVATMarza(r);
         return wynik;
     }},
    {"sprzedaz_vat_marza.txt",
     [](K& k, W& w, std::string& m) {
         TDaneRaportuSprzedazyVATMarza r;
         const int wynik =
             WczytajRaportSprzedazVATMarza(k.Baza, k.Konfiguracja, k.UstawieniaLokalne.ZalogowanyKasjer,
                                           "TRaportSprzedazVATMarzaForm", Od(), Dzis(), r, m);
         w = WydrukRaportuSprzedazVATMarza(r);
         return wynik;
     }},
    {"odkup.txt", [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::Odkup, P::Brak, w, m); }},
    {"zwroty_dni.txt",
     [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::ZwrotySprzedazyVATMarza, P::Dni, w, m); }},
    {"zwroty_zdarzenia.txt",
     [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::ZwrotySprzedazyVATMarza, P::Zdarzenia, w, m); }},
    {"konfiskaty_dni.txt",
     [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::Konfiskaty, P::Dni, w, m); }},
    {"konfiskaty_zdarzenia.txt",
     [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::Konfiskaty, P::Zdarzenia, w, m); }},
    {"przewlaszczenia_zamkniete.txt",
     [](K& k, W& w, std::string& m) {
         return Zdarzenia(k, R::PrzewlaszczeniaZamkniete, P::Zdarzenia, w, m);
     }},
    {"straty.txt", [](K& k, W& w, std::string& m) { return Zdarzenia(k, R::Straty, P::Zdarzenia, w, m); }},
    {"podsumowanie_odkup.txt",
     [](K& k, W& w, std::string& m) { return Podsumowanie(k, R::Odkup, P::Brak, w, m); }},
    {"podsumowanie_konfiskaty.txt",
     [](K& k, W& w, std::string& m) { return Podsumowanie(k, R::Konfiskaty, P::Zdarzenia, w, m); }},
};

// Every report's print-out, whole, against its stored file.
TEST_F(WzorceRaportow, WydrukiJakWzorce) {
    // ASSERT_EQ ends the whole test at the first report that fails to compose, so later entries go
    // uncompared. A mismatch only records its difference and moves on to the next file.
    for (const auto& wzorzec : kWzorce) {
        SCOPED_TRACE(wzorzec.Plik);
        std::vector<std::string> linie;
        std::string komunikat;
        ASSERT_EQ(wzorzec.Zloz(*kontekst, linie, komunikat), 0) << komunikat;
        EXPECT_FALSE(linie.empty());
        // RoznicaWzorca yields an empty string when the joined lines match the file; otherwise its
        // text is printed with the failure.
        const std::string roznica =
            testy::RoznicaWzorca(std::string("reports/wzorce/") + wzorzec.Plik, testy::TekstLinii(linie));
        EXPECT_TRUE(roznica.empty()) << roznica;
    }
}

} // namespace
