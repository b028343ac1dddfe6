#include "core/Daty.h"
#include "core/Teksty.h"
#include "printing/WydrukZdarzeniaKonfiskaty.h"
#include "printing/WydrukZdarzeniaSprzedazy.h"
#include "printing/WydrukZdarzeniaZwrotu.h"
#include "printing/ZnacznikiWydruku.h"
#include "tests/printing/DokumentWzorcowy.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace kredana;
using kredana::testy::PorownajZWzorcem;

namespace {

using R = TRodzajZdarzenia;

TDanePunktuWydruku Punkt() {
    TDanePunktuWydruku p;
    p.LinieNaglowka = {"[[B]]LOMBARD POD ZEGAREM Sp. z o.o.[[B0]]", "ul. Piękna 12", "00-549 Warszawa",
                       "Tel.: [[B]]22 628 10 10[[B0]]"};
    return p;
}

// Five lines: the fourth keeps the rest, trimmed and cut to 35 characters;
// the blank third line prints no row.
const std::string kOpisPieciolinijny = "Pierścionek złoty próby 585\r\nz cyrkonią, masa 3,20 g\r\n   \r\n"
                                       "  obrączka gładka, próba 585, masa 2,10 g\r\nłańcuszek";

TSprzedazDoWydruku Sprzedaz() {
    TSprzedazDoWydruku s;
    s.UmowyNumer = 17;
    s.UmowyRok = 2024;
    s.Data = NumerDnia(2024, 5, 6);
    s.KwotaPobrana = 1480'500000;
    s.ID_Kasjera = 3;
    s.Kasjer = "Anna Nowak";
    s.Opis = kOpisPieciolinijny;
    return s;
}

TZwrotDoWydruku Zwrot() {
    TZwrotDoWydruku z;
    z.Data = NumerDnia(2024, 5, 9);
    z.DataSprzedazy = NumerDnia(2024, 5, 6);
    z.KwotaPobrana = 1480'500000;
    z.NrParagonuZwrot = 1523;
    z.Opis = "Zegarek męski stalowy z bransoletą, mechanizm automatyczny";
    z.Powod = "Wada ukryta\r\nnie chodzi po nakręceniu";
    return z;
}

TKonfiskataDoWydruku Konfiskata(R rodzaj) {
    TKonfiskataDoWydruku k;
    k.Rodzaj = rodzaj;
    k.Data = NumerDnia(2024, 6, 3);
    k.Wartosc = 950'000000;
    k.ID_Kasjera = 3;
    k.Kasjer = "Anna Nowak";
    k.Opis = "Aparat fotograficzny\r\nz obiektywem 18-55";
    k.Powod = "Na wniosek Policji\r\nsygn. akt RSD 123/24";
    k.UmowyNumer = 17;
    k.UmowyRok = 2024;
    return k;
}

// Every framed row fills the frame; the open border is one character shorter.
void SprawdzSzerokosc(const std::vector<std::string>& linie, std::size_t szerokosc,
                      std::size_t ileNaKoncu = 0) {
    for (std::size_t i = 0; i + ileNaKoncu < linie.size(); ++i) {
        const std::string& l = linie[i];
        EXPECT_EQ(IloscZnakow(UsunZnacznikiWydruku(l)), l.starts_with('|') ? szerokosc : szerokosc - 1) << l;
    }
}

} // namespace

// The proof of a sale whole: the point as the seller, a description of more
// lines than the proof holds, the amount in figures and words, the cashier.
// Without a cashier's name there is no rule and no "Kasjer" row; a blank
// description still gives the item row.
TEST(WydrukZdarzeniaSprzedazy, TheSaleProofComposesWhole) {
    const TDokumentZdarzenia d = DokumentSprzedazy(Sprzedaz(), Punkt());
    PorownajZWzorcem(d.Linie, "sprzedaz_vat_marza.txt");
    SprawdzSzerokosc(d.Linie, 80);
    EXPECT_EQ(d.Pytanie, "Czy wydrukować dowód sprzedaży VAT-Marża ?");
    EXPECT_EQ(d.Tytul, "Sprzedaz VAT-Marza");
    EXPECT_TRUE(d.WedlugKopii);
    EXPECT_EQ(std::tie(d.FontA4, d.FontA5, d.Pitch), std::make_tuple(9, 6, 15));

    TSprzedazDoWydruku bez = Sprzedaz();
    bez.Kasjer = "   ";
    bez.Opis.clear();
    const TDokumentZdarzenia b = DokumentSprzedazy(bez, {});
    PorownajZWzorcem(b.Linie, "sprzedaz_vat_marza_bez_kasjera_i_opisu.txt");
    SprawdzSzerokosc(b.Linie, 80);
}

// The protocol whole: a receipt number of 0 leaves its row blank to fill in,
// a negative one (and a negative sale day) leaves the row out; the client
// signs on the left or the right; the reason prints only its lines.
TEST(WydrukZdarzeniaSprzedazy, TheReturnProtocolComposesWhole) {
    struct {
        const char* Plik;
        std::int64_t NrParagonu;
        int DataSprzedazy;
        const char* Powod;
        int Strona;
        bool ZPunktem;
    } const przypadki[] = {
        {"zwrot_paragon_0.txt", 0, NumerDnia(2024, 5, 6), "Wada ukryta\r\nnie chodzi po nakręceniu", 0, true},
        {"zwrot_paragon_ujemny.txt", -1, -1, "", 1, false},
        {"zwrot_paragon_i_dzien_sprzedazy.txt", 1523, 0, "Rezygnacja klienta", 0, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Plik);
        TZwrotDoWydruku z = Zwrot();
        z.NrParagonuZwrot = p.NrParagonu;
        z.DataSprzedazy = p.DataSprzedazy;
        z.Powod = p.Powod;
        const TDokumentZdarzenia d = DokumentZwrotu(z, p.ZPunktem ? Punkt() : TDanePunktuWydruku{}, p.Strona);
        PorownajZWzorcem(d.Linie, p.Plik);
        // The receipt's place under the frame is not framed.
        SprawdzSzerokosc(d.Linie, 106, 4);
        EXPECT_EQ(d.Pytanie, "Czy wydrukować potwierdzenie zwrotu sprzedaży ?");
        EXPECT_EQ(d.Tytul, "Zwrot sprzedazy");
        EXPECT_FALSE(d.WedlugKopii);
        EXPECT_EQ(std::tie(d.FontA4, d.FontA5, d.Pitch), std::make_tuple(7, 6, 15));
    }
}

// A confirmation whole, with the contract's number and without it (a
// contract that cannot be joined: no title row and no rule under the
// border), with no cashier's name and no reason.
TEST(WydrukZdarzeniaSprzedazy, AForfeitConfirmationComposesWhole) {
    const TDokumentZdarzenia z = DokumentKonfiskaty(Konfiskata(R::Konfiskata), Punkt());
    PorownajZWzorcem(z.Linie, "konfiskata_z_numerem.txt");

    TKonfiskataDoWydruku bez = Konfiskata(R::PrzewlaszczenieZamknieteCzesciowa);
    bez.UmowyRok.reset();
    bez.ID_Kasjera = 0;
    bez.Powod.clear();
    PorownajZWzorcem(DokumentKonfiskaty(bez, Punkt()).Linie, "przewlaszczenie_bez_numeru.txt");
}

// Each of the twelve kinds: its question, print title and print settings,
// and its title row brought to the frame's width by its number's width; a
// kind and its item variant print the same document.
TEST(WydrukZdarzeniaSprzedazy, EachForfeitKindHasItsWording) {
    struct {
        R Rodzaj, Czesciowa;
        const char* Pytanie;
        const char* Tytul;
        const char* Slowo; // the bold word of the title row
    } const przypadki[] = {
        {R::Konfiskata, R::KonfiskataCzesciowa, "Czy wydrukować potwierdzenie konfiskaty ?",
         "Potwierdzenie Konfiskaty", "[[B]]KONFISKATY[[B0]]"},
        {R::CofniecieKonfiskaty, R::CofniecieKonfiskatyCzesciowa,
         "Czy wydrukować potwierdzenie cofnięcia konfiskaty ?", "Potwierdzenie Cofniecia konfiskaty",
         "[[B]]COFNIĘCIA KONFISKATY[[B0]]"},
        {R::Strata, R::StrataCzesciowa, "Czy wydrukować potwierdzenie straty ?", "Potwierdzenie Straty",
         "[[B]]STRATY[[B0]]"},
        {R::CofniecieStraty, R::CofniecieStratyCzesciowa, "Czy wydrukować potwierdzenie cofnięcia straty ?",
         "Potwierdzenie Cofniecia straty", "[[B]]COFNIĘCIA STRATY[[B0]]"},
        {R::PrzewlaszczenieZamkniete, R::PrzewlaszczenieZamknieteCzesciowa,
         "Czy wydrukować potwierdzenie przewłaszczenia ?", "Potwierdzenie Przewlaszczenia",
         "[[B]]PRZEWŁASZCZENIA[[B0]]"},
        {R::CofnieciePrzewlaszczeniaZamkniete, R::CofnieciePrzewlaszczeniaZamknieteCzesciowa,
         "Czy wydrukować potwierdzenie cofnięcia przewłaszczenia ?",
         "Potwierdzenie Cofniecia przewlaszczenia", "[[B]]COFNIĘCIA PRZEWŁASZCZ.[[B0]]"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.Tytul);
        const TDokumentZdarzenia d = DokumentKonfiskaty(Konfiskata(p.Rodzaj), Punkt());
        EXPECT_EQ(d.Pytanie, p.Pytanie);
        EXPECT_EQ(d.Tytul, p.Tytul);
        EXPECT_FALSE(d.WedlugKopii);
        EXPECT_EQ(std::tie(d.FontA4, d.FontA5, d.Pitch), std::make_tuple(8, 6, 12));
        ASSERT_GT(d.Linie.size(), 2u);
        const int szerokoscNumeru = 34 - static_cast<int>(IloscZnakow(UsunZnacznikiWydruku(p.Slowo)));
        EXPECT_EQ(d.Linie[1], "| POTWIERDZENIE " + std::string(p.Slowo) + " UMOWA NR " +
                                  WyrownajPole("17 / 2024", szerokoscNumeru, kDoLewej, true) +
                                  " Z DNIA [[B]]2024-06-03[[B0]] |");
        SprawdzSzerokosc(d.Linie, 80);
        EXPECT_EQ(DokumentKonfiskaty(Konfiskata(p.Czesciowa), Punkt()).Linie, d.Linie);
    }
    for (const R inny : {R::SprzedazVATMarza, R::Zwrot, R::KP, R::Odbior, R::Nieznany}) {
        EXPECT_EQ(RodzajKonfiskaty(inny), nullptr);
        EXPECT_TRUE(DokumentKonfiskaty(Konfiskata(inny), Punkt()).Linie.empty());
    }
}

// What a user typed (description, reason, cashier's name) cannot switch the
// printer's mark-up on in any of the three documents.
TEST(WydrukZdarzeniaSprzedazy, TypedTextsCannotCarryMarkUp) {
    const std::string opis = "Zegarek[[NEWPAGE]]\r\n[[B]]x";
    const std::string powod = "[[PAUSE]]";
    TSprzedazDoWydruku s = Sprzedaz();
    s.Opis = opis;
    s.Kasjer = "[[U]]Anna";
    TZwrotDoWydruku z = Zwrot();
    z.Opis = opis;
    z.Powod = powod;
    TKonfiskataDoWydruku k = Konfiskata(R::Strata);
    k.Opis = opis;
    k.Powod = powod;
    k.Kasjer = "[[U]]Anna";
    for (const auto& linie : {DokumentSprzedazy(s, Punkt()).Linie, DokumentZwrotu(z, Punkt(), 0).Linie,
                              DokumentKonfiskaty(k, Punkt()).Linie}) {
        for (const std::string& l : linie) {
            EXPECT_EQ(l.find("[[NEWPAGE"), std::string::npos) << l;
            EXPECT_EQ(l.find("[[PAUSE"), std::string::npos) << l;
            EXPECT_EQ(l.find("[[B]]x"), std::string::npos) << l;
            EXPECT_EQ(l.find("[[U]]Anna"), std::string::npos) << l;
        }
    }
}
