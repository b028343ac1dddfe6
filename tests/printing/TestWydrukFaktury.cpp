#include "core/OperacjaBazy.h"
#include "printing/WydrukFakturyVATMarza.h"
#include "printing/ZnacznikiWydruku.h"
#include "tests/printing/DokumentWzorcowy.h"
#include "tests/printing/TestWydrukFakturyDane.h"
#include "tests/support/NowaBaza.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace kredana;
using kredana::testy::PorownajZWzorcem;

namespace {

class WydrukFaktury : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(nowa.Utworz()) << nowa.komunikat;
        id = ZapiszFaktureTestowa(nowa.baza.Polaczenie);
    }

    TFakturaDoWydruku Czytaj(bool oczekiwany = true) {
        TFakturaDoWydruku f;
        TZapytanie q(nowa.baza.Polaczenie);
        EXPECT_EQ(CzytajFaktureDoWydruku(q, id, f), oczekiwany);
        return f;
    }

    void Sql(const std::string& sql) {
        TZapytanie q(nowa.baza.Polaczenie);
        q.Dodaj(sql);
        q.Wykonaj();
    }

    static bool Zawiera(const std::vector<std::string>& linie, const std::string& fragment) {
        return std::any_of(linie.begin(), linie.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    ::testy::TNowaBaza nowa;
    std::int32_t id = 0;
};

TUstawieniaLokalne Drukarka(int rodzaj, int papier, int bezKopii, int pauza) {
    TUstawieniaLokalne u;
    u.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
    u.Papier = static_cast<std::uint8_t>(papier);
    u.BezKopii = static_cast<std::uint8_t>(bezKopii);
    u.Pauza = static_cast<std::uint8_t>(pauza);
    return u;
}

} // namespace

// The stored invoice whole, per printer kind, paper and choice: which copies
// are printed, how they are joined, and how far the page filling pushes the
// signatures down (the page printer only).
TEST_F(WydrukFaktury, ComposesTheWholeDocumentPerPrinterAndChoice) {
    const TFakturaDoWydruku f = Czytaj();
    struct {
        TUstawieniaLokalne Ustawienia;
        int Wybor;
        std::optional<int> LiniiNaStronie;
        bool TwoUp;
        const char* Wzorzec; // nullptr: nothing printed
    } const przypadki[] = {
        {Drukarka(0, 0, 0, 0), 0, 100, false, "faktura_a4_oryginal_i_kopia.txt"},
        {Drukarka(0, 2, 0, 0), 2, std::nullopt, false, "faktura_a5_kopia_bez_pomiaru.txt"},
        {Drukarka(0, 1, 0, 0), 2, 80, true, "faktura_dwie_na_stronie.txt"},
        {Drukarka(1, 0, 1, 0), 0, 100, false, "faktura_iglowa_oryginal_i_kopia.txt"},
        {Drukarka(1, 0, 1, 1), 0, std::nullopt, false, "faktura_iglowa_z_pauza.txt"},
        {Drukarka(1, 0, 0, 0), 1, std::nullopt, false, "faktura_iglowa_samokopia.txt"},
        {Drukarka(2, 0, 0, 0), 0, 100, false, nullptr},
        {Drukarka(0, 0, 0, 0), 3, 100, false, nullptr},
        {Drukarka(1, 0, 1, 0), -1, 100, false, nullptr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Wzorzec ? p.Wzorzec : "nothing");
        const TWydrukFaktury w = ZlozWydrukFaktury(f, p.Ustawienia, p.Wybor, p.LiniiNaStronie);
        if (p.Wzorzec == nullptr) {
            EXPECT_TRUE(w.Linie.empty());
            continue;
        }
        PorownajZWzorcem(w.Linie, p.Wzorzec);
        EXPECT_EQ(w.Parametry.Title, "Kredana - Faktura VAT-Marza");
        EXPECT_EQ(w.Parametry.TwoUp, p.TwoUp);
        EXPECT_EQ(std::tie(w.Parametry.FontA4, w.Parametry.FontA5, w.Parametry.Pitch), std::tuple(9, 6, 15));
        EXPECT_TRUE(w.Parametry.Spacing8);
        EXPECT_FALSE(w.Parametry.PageNumbers);
    }
}

// The page filling fills exactly the page: the original up to the page break
// holds as many lines as the page offers (when the invoice is short enough).
TEST_F(WydrukFaktury, PageFillingReachesThePageLength) {
    const TFakturaDoWydruku f = Czytaj();
    for (int strona : {90, 91, 92, 120}) {
        const TWydrukFaktury w = ZlozWydrukFaktury(f, Drukarka(0, 0, 0, 0), 1, strona);
        // The closing's nine blank lines, three signature lines and the issuer's two.
        EXPECT_EQ(static_cast<int>(w.Linie.size()), strona + 9 + 3 + 2) << strona;
    }
    platforma::TMetrykaStrony m;
    m.WysokoscStrony = 1500;
    m.SzerokoscStrony = 1000;
    m.WysokoscZnaku = 10;
    TPomiarStronyFaktury a4 = PomiarStronyFaktury(Drukarka(0, 0, 0, 0));
    TPomiarStronyFaktury a5 = PomiarStronyFaktury(Drukarka(0, 2, 0, 0));
    TPomiarStronyFaktury dwie = PomiarStronyFaktury(Drukarka(0, 1, 0, 0));
    EXPECT_EQ(std::tie(a4.Format.Czcionka, a4.Format.Poziomo), std::tuple(9, false));
    EXPECT_EQ(std::tie(a5.Format.Czcionka, a5.Format.Poziomo, a5.WedlugSzerokosci),
              std::tuple(6, false, true));
    EXPECT_EQ(std::tie(dwie.Format.Czcionka, dwie.Format.Poziomo), std::tuple(6, true));
    EXPECT_EQ(LiniiNaStronieFaktury(m, a4, ""), 150 - 19);
    EXPECT_EQ(LiniiNaStronieFaktury(m, a4, "Anna"), 150 - 21);
    EXPECT_EQ(LiniiNaStronieFaktury(m, a5, ""), 100 - 19);
}

// The line's printed texts: the quantity by kind, the unit, the unit price
// rounded to the grosz (half away from zero) or 0,00 without a value or a
// quantity, and the description pieces.
TEST(PozycjaFakturyWydruku, TextsFollowTheKindAndRoundThePrice) {
    using P = TRodzajPrzedmiotu;
    using J = TJednostka;
    struct {
        P Rodzaj;
        J Jednostka;
        TKwota Ilosc, Wartosc;
        const char *IloscTekst, *JmTekst, *Cena, *WartoscTekst;
    } const przypadki[] = {
        {P::Zloto, J::Gram, 3'200000, 640'000000, "3,20", "g", "200,00", "640,00"},
        {P::Srebro, J::Gram, 1'234567, 10'000000, "1,23", "g", "8,10", "10,00"},
        {P::Telefon, J::Sztuka, 3'000000, 10'000000, "3", "szt.", "3,33", "10,00"},
        {P::Inne, J::Sztuka, 2'000000, 50000, "2", "szt.", "0,03", "0,05"},
        {P::RTV, J::Sztuka, 1'234567, 1'000000, "1,2346", "szt.", "0,81", "1,00"},
        {P::Inne, J::Sztuka, 2'000000, 0, "2", "szt.", "0,00", "0,00"},
        {P::InnyMetal, J::Gram, 0, 15'000000, "0,00", "g", "0,00", "15,00"},
        {P::Nieznany, J::Nieznany, 1'000000, 5'000000, "", "", "5,00", "5,00"},
    };
    for (const auto& p : przypadki) {
        const TPozycjaFakturyWydruku l =
            PozycjaFakturyWydruku(2, 0, "x", p.Rodzaj, p.Ilosc, p.Jednostka, p.Wartosc);
        EXPECT_EQ(l.IloscMasaTekst, p.IloscTekst);
        EXPECT_EQ(l.JednostkaTekst, p.JmTekst);
        EXPECT_EQ(l.CenaTekst, p.Cena) << p.Ilosc << " " << p.Wartosc;
        EXPECT_EQ(l.WartoscTekst, p.WartoscTekst);
        EXPECT_EQ(l.LpTekst, "2");
    }
    struct {
        std::string Opis;
        std::vector<std::string> Linie;
    } const opisy[] = {
        {"a\r\n b \r\nc\r\nd\r\ne", {"a", "b", "c", ""}},
        {"a\r\nb\r\nc\r\nd", {"a", "b", "c", "d"}},
        {"\r\nb", {"", "b", "", ""}},
        {"[[B]]" + std::string(60, 'x'), {"([B]]" + std::string(49, 'x'), "", "", ""}},
    };
    for (const auto& o : opisy) {
        const TPozycjaFakturyWydruku l = PozycjaFakturyWydruku(1, 0, o.Opis, P::Inne, 0, J::Sztuka, 0);
        EXPECT_EQ((std::vector<std::string>{l.OpisLinia1, l.OpisLinia2, l.OpisLinia3, l.OpisLinia4}), o.Linie)
            << o.Opis;
    }
}

// The parties as stored: the seller's NIP only when it reads as a NIP, the
// buyer's one document chosen by the stored keys, the NIP first.
TEST_F(WydrukFaktury, PartiesShowTheStoredDocuments) {
    struct {
        const char* Zmiana;
        const char* Jest; // nullptr: no such line
        const char* Brak;
    } const przypadki[] = {
        {"UPDATE Faktury SET Sprzedawca_NIP='526-104-08-28'", "NIP: 526-104-08-28", nullptr},
        {"UPDATE Faktury SET Sprzedawca_NIP='526 104 08 28'", nullptr, "NIP: 526 104"},
        {"UPDATE Faktury SET Sprzedawca_NIP='12345'", nullptr, "NIP: 12345"},
        {"UPDATE Faktury SET Sprzedawca_NIP='000-000-00-00'", nullptr, "NIP: 000"},
        {"UPDATE Faktury SET Nabywca_NIP2=6760001234", "NIP: 676-000-12-34", "Nr dowodu"},
        {"UPDATE Faktury SET Nabywca_NIP2=0", "Nr dowodu: ABC 123456", "NIP: 676"},
        {"UPDATE Faktury SET Nabywca_NrDowodu2=0, Nabywca_PESEL='80010112345', Nabywca_PESEL2=80010112345",
         "PESEL: 80010112345", "Nr dowodu"},
        {"UPDATE Faktury SET Nabywca_NIP2=-1", nullptr, "PESEL:"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Zmiana);
        Sql(p.Zmiana);
        const TFakturaDoWydruku f = Czytaj();
        std::vector<std::string> linie;
        for (const auto& k : {f.Sprzedawca, f.Nabywca}) {
            for (const auto& [czysta, _] : k) {
                linie.push_back(czysta);
            }
        }
        if (p.Jest) {
            EXPECT_TRUE(Zawiera(linie, p.Jest));
        }
        if (p.Brak) {
            EXPECT_FALSE(Zawiera(linie, p.Brak));
        }
    }
}

// The sale date: in the heading when every line shares it (even when it is
// not the issue day), else on each line; the number text with its symbol in
// either place; an invoice without lines or missing prints nothing.
TEST_F(WydrukFaktury, SaleDateNumberAndMissingInvoice) {
    const TUstawieniaLokalne u = Drukarka(0, 0, 0, 0);
    std::vector<std::string> l = ZlozWydrukFaktury(Czytaj(), u, 1, std::nullopt).Linie;
    EXPECT_FALSE(Zawiera(l, "Data sprzedaży  :"));
    EXPECT_TRUE(Zawiera(l, "|    | Data sprzedaży: 2014-03-03"));
    EXPECT_TRUE(Zawiera(l, "NR: 7/03/2014/AB"));

    Sql("UPDATE PozycjeFaktury SET Data=Data+1");
    Sql("UPDATE PozycjeFaktury SET Data=(SELECT MAX(Data) FROM PozycjeFaktury)");
    Sql("UPDATE Faktury SET SymbolRodzaj=1, NumeracjaRodzaj=1");
    l = ZlozWydrukFaktury(Czytaj(), u, 1, std::nullopt).Linie;
    EXPECT_TRUE(Zawiera(l, std::string(78, ' ') + "Data sprzedaży  : [[B]]2014-03-05[[B0]]"));
    EXPECT_FALSE(Zawiera(l, "|    | Data sprzedaży:"));
    EXPECT_TRUE(Zawiera(l, "NR: AB/7/2014"));

    // A stored numbering of no known kind numbers as yearly.
    Sql("UPDATE Faktury SET SymbolRodzaj=0, NumeracjaRodzaj=9");
    EXPECT_TRUE(Zawiera(ZlozWydrukFaktury(Czytaj(), u, 1, std::nullopt).Linie, "NR: 7/2014[[B0]]"));

    Sql("DELETE FROM PozycjeFaktury");
    Czytaj(false);
    id += 1;
    Czytaj(false);
}
