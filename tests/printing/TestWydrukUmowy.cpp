#include "core/Daty.h"
#include "core/KwotaSlownie.h"
#include "core/Kwoty.h"
#include "core/Teksty.h"
#include "printing/WydrukUmowyTresc.h"
#include "printing/ZnacznikiWydruku.h"
#include "tests/printing/DokumentWzorcowy.h"

#include <gtest/gtest.h>

using namespace kredana;
using kredana::testy::PorownajZWzorcem;

namespace {

TKwota Zl(long long grosze) {
    return grosze * kGrosz;
}

// A contract as the database gives it to the printer: 1250,00 zł for 30 days
// at 0,25 % a day.
TUmowa Umowa(TTypUmowy typ) {
    TUmowa u;
    u.ID_Umowy = 17;
    u.TypUmowy = typ;
    u.Numer = 17;
    u.Rok = 2024;
    u.NumerRokTekst = "17 / 2024";
    u.Nazwisko = "Kowalski";
    u.Imie = "Jan";
    u.Ulica = "ul. Długa 5/7";
    u.Miasto = "00-950 Warszawa";
    u.NrDowodu = "ABC 123456";
    u.NrDowodu2 = 656667123456;
    u.PESEL = "80010112345";
    u.PESEL2 = 80010112345;
    u.DataUdzielenia = NumerDnia(2024, 3, 1);
    u.DataCzasUdzieleniaTekst = "2024-03-01";
    u.DataZwrotu = NumerDnia(2024, 3, 30);
    u.DataZwrotuTekst = "2024-03-30";
    u.Kwota = Zl(125000);
    u.KwotaTekst = FormatujKwoteZl(u.Kwota);
    u.OprocentowanieZa1Dzien = 250000;
    u.OplataZa1Dzien = Zl(313);
    u.OplataZa1DzienTekst = FormatujKwoteZl(u.OplataZa1Dzien);
    u.OplatyDoTerminu = Zl(9375);
    u.OplatyDoTerminuTekst = FormatujKwoteZl(u.OplatyDoTerminu);
    u.KwotaDoZwrotu = u.Kwota + u.OplatyDoTerminu;
    u.KwotaDoZwrotuTekst = FormatujKwoteZl(u.KwotaDoZwrotu);
    u.OpisLinia1 = "Pierścionek złoty próby 585";
    u.OpisLinia2 = "z cyrkonią, masa 3,20 g";
    u.OpisLinia3 = "";
    u.OpisLinia4 = "obrączka gładka";
    return u;
}

TDanePunktuWydruku Punkt() {
    TDanePunktuWydruku p;
    p.LinieNaglowka = {"[[B]]LOMBARD POD ZEGAREM Sp. z o.o.[[B0]]", "ul. Piękna 12", "00-549 Warszawa",
                       "NIP: 5260250274", "Tel.: [[B]]22 628 10 10[[B0]]"};
    p.AdresLinia1 = "ul. Piękna 12";
    p.AdresLinia2 = "00-549 Warszawa";
    p.NazwaFirmy = "LOMBARD POD ZEGAREM Sp. z o.o.";
    return p;
}

struct TPrzypadek {
    const char* Plik;
    TTypUmowy Typ;
    int Strona;
    TDyrektywyPunktu Dyrektywy;
    void (*Zmien)(TUmowa&, TDanePunktuWydruku&);
};

const std::vector<TPrzypadek>& Przypadki() {
    static const std::vector<TPrzypadek> przypadki = [] {
        std::vector<TPrzypadek> p;
        TDyrektywyPunktu d;
        // buy-back: the client on the left, an authorised person, the rows on earlier redemption
        p.push_back({"odkup_lewa.txt", TTypUmowy::KupnoOdkup, 0, d,
                     [](TUmowa& u, TDanePunktuWydruku&) { u.Upowazniony = "  Anna Kowalska "; }});
        // buy-back mirrored, the stolen-goods statement, the extension table; a manual total drops 3a
        d = {};
        d.WariantKlauzulePochodzenia = true;
        d.WariantTabelaPrzedluzen = true;
        p.push_back({"odkup_prawa_pochodzenie_przedluzenia.txt", TTypUmowy::KupnoOdkup, 1, d,
                     [](TUmowa& u, TDanePunktuWydruku&) {
                         u.KwotaZwrotuReczna = Zl(135000);
                         u.Upowazniony = "Anna Kowalska";
                     }});
        d = {};
        d.WariantUmowaSprzedazyIUzytkowania = true;
        p.push_back({"uzytkowanie.txt", TTypUmowy::KupnoOdkup, 0, d, [](TUmowa&, TDanePunktuWydruku&) {}});
        d = {};
        d.WariantKlauzulePochodzenia = true;
        p.push_back({"przechowanie_prawa_pochodzenie.txt", TTypUmowy::Przechowanie, 1, d,
                     [](TUmowa& u, TDanePunktuWydruku&) { u.Upowazniony = "Anna Kowalska"; }});
        // the extended storage wording names the authorised person in clause 11 only
        d = {};
        d.WariantKlauzulePrzechowania = true;
        d.WariantTabelaPrzedluzen = true;
        p.push_back({"przechowanie_rozszerzone.txt", TTypUmowy::Przechowanie, 0, d,
                     [](TUmowa& u, TDanePunktuWydruku&) { u.Upowazniony = "Anna Kowalska"; }});
        d = {};
        d.WariantKlauzulePrzechowania = true;
        p.push_back({"przechowanie_rozszerzone_bez_upowaznionego.txt", TTypUmowy::Przechowanie, 1, d,
                     [](TUmowa&, TDanePunktuWydruku&) {}});
        // unframed: the first day not counted, a fee after the term of its own
        d = {};
        d.WariantUmowaPrzechowaniaA = true;
        p.push_back(
            {"przechowanie_tekstowe.txt", TTypUmowy::Przechowanie, 0, d, [](TUmowa& u, TDanePunktuWydruku&) {
                 u.Bez1Dnia = true;
                 u.Upowazniony = "Anna Kowalska";
                 u.OprocentowanieZa1DzienPoTerminie = 500000;
                 u.OplataZa1DzienPoTerminieTekst = "6,25 zł";
             }});
        d = {};
        d.WariantUmowaPrzechowaniaB = true;
        p.push_back({"przechowanie_tekstowe_do21.txt", TTypUmowy::Przechowanie, 1, d,
                     [](TUmowa& u, TDanePunktuWydruku&) {
                         u.DataZwrotu = u.DataUdzielenia + 1;
                         u.DataZwrotuTekst = "2024-03-02";
                         u.Bez1Dnia = true;
                     }});
        // the one-time fee; no header lines; both documents printed
        d = {};
        d.WariantUmowaPrzechowaniaC = true;
        p.push_back({"przechowanie_tekstowe_do18.txt", TTypUmowy::Przechowanie, 0, d,
                     [](TUmowa& u, TDanePunktuWydruku& pk) {
                         u.StalaOplataProcent = 1'500'000;
                         u.StalaOplataKwota = Zl(500);
                         u.PESEL2 = 0;
                         pk.LinieNaglowka.clear();
                     }});
        return p;
    }();
    return przypadki;
}

std::vector<std::string> Dokument(const TPrzypadek& p) {
    TUmowa u = Umowa(p.Typ);
    TDanePunktuWydruku punkt = Punkt();
    p.Zmien(u, punkt);
    return TrescUmowy(u, punkt, p.Strona, p.Dyrektywy);
}

} // namespace

// Every wording, whole, against the document it must give.
TEST(WydrukUmowy, KazdyWariantCalyDokument) {
    for (const TPrzypadek& p : Przypadki()) {
        SCOPED_TRACE(p.Plik);
        PorownajZWzorcem(Dokument(p), p.Plik);
    }
}

// The frame is 106 characters wide on every row, mark-up not counted, the
// borders 105: a fixed clause row that grew too long would break it.
TEST(WydrukUmowy, RamkaMaStalaSzerokosc) {
    for (const TPrzypadek& p : Przypadki()) {
        if (WariantUmowy(p.Typ, p.Dyrektywy) == TWariantUmowy::PrzechowanieTekstowe) {
            continue;
        }
        SCOPED_TRACE(p.Plik);
        const auto linie = Dokument(p);
        ASSERT_FALSE(linie.empty());
        for (std::size_t i = 0; i < linie.size(); ++i) {
            const std::size_t n = IloscZnakow(UsunZnacznikiWydruku(linie[i]));
            const bool brzeg = i == 0 || i + 1 == linie.size();
            EXPECT_EQ(n, brzeg ? 105u : 106u) << "row " << i << ": " << linie[i];
        }
    }
}

// A client's value cannot switch bold on or break a page: "[[B]]" in a name
// prints as plain text in both wordings and in the parties block.
TEST(WydrukUmowy, ZnacznikWNazwiskuDrukujeSieJakoTekst) {
    for (const bool tekstowa : {false, true}) {
        TUmowa u = Umowa(TTypUmowy::Przechowanie);
        u.Nazwisko = "[[B]]Nowak[[NEWPAGE]]";
        u.Imie = "Jan[[U]]";
        u.OpisLinia1 = "łańcuszek [[PAUSE]]";
        u.Upowazniony = "[[B0]]Ewa";
        TDyrektywyPunktu d;
        d.WariantUmowaPrzechowaniaA = tekstowa;
        const auto linie = TrescUmowy(u, Punkt(), 0, d);
        std::string wszystko;
        for (const std::string& l : linie) {
            // What the printer draws: every segment's text, bold or not.
            for (const TSegmentLinii& s : PodzielNaSegmenty(l)) {
                wszystko += s.Tekst;
            }
            wszystko += "\n";
            EXPECT_EQ(l.find("[[NEWPAGE]]"), std::string::npos);
            EXPECT_EQ(l.find("[[PAUSE]]"), std::string::npos);
        }
        EXPECT_NE(wszystko.find("([B]]Nowak([NEWPAGE]]"), std::string::npos) << wszystko;
        EXPECT_NE(wszystko.find("Jan([U]]"), std::string::npos);
        EXPECT_NE(wszystko.find("łańcuszek ([PAUSE]]"), std::string::npos);
        EXPECT_NE(wszystko.find("([B0]]Ewa"), std::string::npos);
    }
}

// The one document line of the client: the identity card, else the PESEL,
// else the NIP, else the other document; an empty text shows no line.
TEST(WydrukUmowy, LiniaDokumentuKlienta) {
    struct {
        std::int64_t dowod, pesel, nip;
        const char* tekstDowodu;
        const char* oczekiwana; // "" none
    } przypadki[] = {
        {656667123456, 80010112345, 0, "ABC 123456", "[[B]]Nr dowodu: ABC 123456[[B0]]"},
        {656667123456, 0, 0, "  ", ""},
        {0, 80010112345, 5260250274, "", "[[B]]PESEL: 80010112345[[B0]]"},
        {0, 0, 5260250274, "", "[[B]]NIP: 526-025-02-74[[B0]]"},
        {0, 0, 0, "", "[[B]]Paszport ZS1234567[[B0]]"},
    };
    for (const auto& p : przypadki) {
        TUmowa u = Umowa(TTypUmowy::KupnoOdkup);
        u.NrDowodu2 = p.dowod;
        u.NrDowodu = p.tekstDowodu;
        u.PESEL2 = p.pesel;
        u.NIP = "526-025-02-74";
        u.NIP2 = p.nip;
        u.InnyDokument = " Paszport ZS1234567 ";
        std::vector<std::string> linie;
        WydrukStronIWarunkowUmowy(linie, {}, "SPRZEDAWCA", "KUPUJĄCY", u, 0, 102, false);
        ASSERT_EQ(linie.size(), std::string(p.oczekiwana).empty() ? 4u : 5u);
        if (linie.size() == 5) {
            EXPECT_EQ(linie[4].substr(0, 2 + std::string(p.oczekiwana).size()),
                      "| " + std::string(p.oczekiwana));
        }
    }
}

// The parties block at another width (the fee view uses 76), the client on
// the right: the point's column padded to its widest line.
TEST(WydrukUmowy, BlokStronSzerokosc76) {
    TUmowa u = Umowa(TTypUmowy::KupnoOdkup);
    std::vector<std::string> linie{"poprzednia"};
    WydrukStronIWarunkowUmowy(linie, {"[[B]]FIRMA[[B0]]", "ul. Krótka 1"}, "SPRZEDAWCA", "KUPUJĄCY", u, 1, 76,
                              false);
    // c = 21, the widest client line; the point column takes the rest.
    const std::vector<std::string> oczekiwane = {
        "poprzednia",
        "| [[U]]KUPUJĄCY:[[U0]]" + std::string(46, ' ') + "[[B]][[U]]SPRZEDAWCA:[[U0]][[B0]]" +
            std::string(10, ' ') + " |",
        "| [[B]]FIRMA[[B0]]" + std::string(50, ' ') + "[[B]]Kowalski Jan[[B0]]" + std::string(9, ' ') + " |",
        "| ul. Krótka 1" + std::string(43, ' ') + "[[B]]ul. Długa 5/7[[B0]]" + std::string(8, ' ') + " |",
        "| " + std::string(55, ' ') + "[[B]]00-950 Warszawa[[B0]]" + std::string(6, ' ') + " |",
        "| " + std::string(55, ' ') + "[[B]]Nr dowodu: ABC 123456[[B0]]" + std::string(0, ' ') + " |",
    };
    EXPECT_EQ(linie, oczekiwane);
    for (std::size_t i = 1; i < linie.size(); ++i) {
        EXPECT_EQ(IloscZnakow(UsunZnacznikiWydruku(linie[i])), 80u);
    }
}

// Long values in the terms: a description line is cut to its column, an
// amount text keeps its last 13 characters.
TEST(WydrukUmowy, WarunkiUcinajaDlugieWartosci) {
    TUmowa u = Umowa(TTypUmowy::KupnoOdkup);
    u.OpisLinia1 = std::string(60, 'x');
    u.KwotaTekst = "1234567890,00 zł";
    std::vector<std::string> linie;
    WydrukStronIWarunkowUmowy(linie, {}, "SPRZEDAWCA", "KUPUJĄCY", u, 0, 102, true);
    const auto z = [&](const char* poczatek) {
        for (const auto& l : linie) {
            if (l.starts_with(poczatek)) {
                return l;
            }
        }
        return std::string();
    };
    EXPECT_EQ(z("|  1 PRZEDMIOT"),
              "|  1 PRZEDMIOT SPRZEDAŻY.........................: [[B]]" + std::string(53, 'x') + "[[B0]] |");
    EXPECT_EQ(z("|  2 CENA"), "|  2 CENA SPRZEDAŻY..............................: [[B]]4567890,00 zł[[B0]]" +
                                  std::string(40, ' ') + " |");
}

// Nothing for a record that is neither saved nor an unsaved one, and an
// empty document for a buy-back contract while an unframed storage switch is on.
TEST(WydrukUmowy, DokumentPusty) {
    TUmowa u = Umowa(TTypUmowy::KupnoOdkup);
    u.ID_Umowy = 0;
    EXPECT_TRUE(TrescUmowy(u, Punkt(), 0, {}).empty());
    std::vector<std::string> linie;
    WydrukStronIWarunkowUmowy(linie, Punkt().LinieNaglowka, "A", "B", u, 0, 102, true);
    EXPECT_TRUE(linie.empty());
    u.ID_Umowy = -1;
    EXPECT_FALSE(TrescUmowy(u, Punkt(), 0, {}).empty());
    TDyrektywyPunktu d;
    d.WariantUmowaPrzechowaniaC = true;
    EXPECT_TRUE(TrescUmowy(u, Punkt(), 0, d).empty());
    // a type the wordings do not know: the frame and the signature room only
    u.TypUmowy = TTypUmowy::Nieznany;
    const auto rama = TrescUmowy(u, Punkt(), 0, {});
    ASSERT_EQ(rama.size(), 10u);
    EXPECT_EQ(rama[1], "|" + std::string(104, '-') + "|");
}

// The day count of the unframed wording: the return day after the grant day
// is 1 day without the first day, 2 with it.
TEST(WydrukUmowy, IloscDniWUmowieTekstowej) {
    for (const bool bez1 : {true, false}) {
        TUmowa u = Umowa(TTypUmowy::Przechowanie);
        u.DataZwrotu = u.DataUdzielenia + 1;
        u.Bez1Dnia = bez1;
        TDyrektywyPunktu d;
        d.WariantUmowaPrzechowaniaA = true;
        const std::string tekst = ::testy::TekstLinii(TrescUmowy(u, Punkt(), 0, d));
        EXPECT_NE(tekst.find(bez1 ? "    [[B]]02/03/2024[[B0]] to jest [[B]]1[[B0]] dzień.\n"
                                  : "    [[B]]02/03/2024[[B0]] to jest [[B]]2[[B0]] dni.\n"),
                  std::string::npos)
            << tekst;
    }
}

// What goes to the printer: copies by printer kind and paper.
TEST(WydrukUmowy, KopieWedlugDrukarkiIPapieru) {
    const std::vector<std::string> d = {"a", "b"};
    struct {
        int rodzaj, papier, bezKopii, pauza;
        bool jednaKopia;
        std::vector<std::string> oczekiwane;
        bool dwieObok;
    } przypadki[] = {
        {0, 0, 0, 0, true, {"a", "b"}, false},
        {0, 2, 0, 0, false, {"a", "b", "[[NEWPAGE]]", "a", "b"}, false},
        {0, 1, 0, 0, true, {"a", "b"}, true},
        {0, 1, 0, 0, false, {"a", "b"}, true},
        {1, 0, 0, 0, false, {"a", "b"}, false},
        {1, 0, 1, 0, true, {"a", "b"}, false},
        {1, 0, 1, 0, false, {"a", "b", "", "", "[[PAUSE]]", "", "", "a", "b"}, false},
        {1, 0, 1, 1, false, {"a", "b", "[[PAUSE]]", "a", "b"}, false},
        {2, 0, 0, 0, false, {}, false},
        {0, 3, 0, 0, false, {}, false},
    };
    for (const auto& p : przypadki) {
        TUstawieniaLokalne u;
        u.RodzajDrukarki = static_cast<std::uint8_t>(p.rodzaj);
        u.Papier = static_cast<std::uint8_t>(p.papier);
        u.BezKopii = static_cast<std::uint8_t>(p.bezKopii);
        u.Pauza = static_cast<std::uint8_t>(p.pauza);
        bool dwieObok = !p.dwieObok;
        EXPECT_EQ(LinieWydrukuUmowy(d, u, p.jednaKopia, dwieObok), p.oczekiwane)
            << p.rodzaj << " " << p.papier << " " << p.bezKopii << " " << p.pauza << " " << p.jednaKopia;
        EXPECT_EQ(dwieObok, p.dwieObok);
    }
}
