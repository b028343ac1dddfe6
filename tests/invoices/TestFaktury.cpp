/*
 * Tests the VAT-margin invoice: building a line from a sale, the unit price on integers, the
 * 35-character description, and saving whole invoices against the TestFaktur database.
 * ZapisFaktury reads a sale with WczytajSprzedazDoFaktury, fills a TNowaFaktura in Nowa and passes
 * it to ZapiszNowaFakture. Later edits go through ZapiszZmianyFaktury and UsunPozycjeFaktury. The
 * helpers read back the saved invoice, a sale's link and a contract flag. IloscZapisow counts
 * invoices, lines and linked sales, so a refusal can be shown to write nothing.
 */
#include "invoices/Faktura.h"
#include "invoices/NumeracjaFaktur.h"
#include "invoices/ZapisFaktury.h"
#include "sales/WidokSprzedazy.h"
#include "tests/invoices/TestFakturaWspolne.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kredana;

namespace {

// One row of the line-from-sale table: the sale's kind, mass and amount, then the unit and texts
// the line should get.
struct TPrzypadekPozycji {
    TRodzajPrzedmiotu rodzaj;
    TKwota masa;
    TKwota kwota;
    TJednostka jednostka;
    const char* ilosc;
    const char* jm;
    const char* cena;
};

TEST(PozycjaFaktury, ZeSprzedazyKazdejJednostki) {
    // The kind picks the unit. Gold with no mass gives grams with quantity "0,00" and price
    // "0,00". Silver at 100,00 over 12,50 g gives "8,00", and a laptop's 1,00 over 2,5 pieces
    // gives "0,40". An unknown kind shows no quantity yet still prices 1,00 / 2 as "0,50".
    const std::vector<TPrzypadekPozycji> przypadki = {
        {TRodzajPrzedmiotu::Telefon, -1, 250'000'000, TJednostka::Sztuka, "1", "szt.", "250,00"},
        {TRodzajPrzedmiotu::Zloto, -1, 250'000'000, TJednostka::Gram, "0,00", "g", "0,00"},
        {TRodzajPrzedmiotu::Srebro, 12'500'000, 100'000'000, TJednostka::Gram, "12,50", "g", "8,00"},
        {TRodzajPrzedmiotu::Inne, 3'000'000, 100'000'000, TJednostka::Sztuka, "3", "szt.", "33,33"},
        {TRodzajPrzedmiotu::Laptop, 2'500'000, 1'000'000, TJednostka::Sztuka, "2,5", "szt.", "0,40"},
        {TRodzajPrzedmiotu::Nieznany, 2'000'000, 1'000'000, TJednostka::Nieznany, "", "", "0,50"},
    };
    for (const TPrzypadekPozycji& p : przypadki) {
        SCOPED_TRACE(static_cast<int>(p.rodzaj));
        TSprzedazDoFaktury s;
        s.Data = NumerDnia(2024, 6, 3);
        s.KwotaPobrana = p.kwota;
        s.RodzajPrzedmiotu = p.rodzaj;
        s.Masa = p.masa;
        // The second description line has blanks around it, and the line gets them trimmed.
        s.Opis = "Linia 1\r\n  Linia 2  ";
        TPozycjaFaktury poz = PozycjaZeSprzedazy(s);
        // Texts are filled for ordinal 2, which appears as LpTekst.
        UzupelnijTekstyPozycji(poz, 2);
        // A line built from a sale is not stored yet, so its id is 0.
        EXPECT_EQ(poz.ID_Pozycji_Faktury, 0);
        EXPECT_EQ(poz.Jednostka, p.jednostka);
        EXPECT_EQ(poz.IloscMasaTekst, p.ilosc);
        EXPECT_EQ(poz.JednostkaTekst, p.jm);
        EXPECT_EQ(poz.CenaJednostkowaTekst, p.cena);
        EXPECT_EQ(poz.Wartosc, p.kwota);
        EXPECT_EQ(poz.LpTekst, "2");
        EXPECT_EQ(poz.DataTekst, "2024-06-03");
        EXPECT_EQ(poz.OpisLinia2, "Linia 2");
    }
}

TEST(PozycjaFaktury, CenaJednostkowaNaLiczbachCalkowitych) {
    // Value, quantity and result are all at one million per unit, and the result is rounded half
    // up to a whole grosz (10'000). So 0,03 / 4 = 0,0075 gives 0,01, and 0,01 / 3 gives 0. A zero
    // quantity or a negative value gives 0.
    struct {
        TKwota wartosc, ilosc, cena;
    } const przypadki[] = {
        {10'000, 2'000'000, 10'000},          // 0,01 / 2 = 0,005: the half grosz goes up
        {30'000, 4'000'000, 10'000},          // 0,0075
        {10'000, 3'000'000, 0},               // 0,00333
        {100'000'000, 3'000'000, 33'330'000}, // 33,333...
        {200'000'000, 3'000'000, 66'670'000}, // 66,666...
        {1'005'000, 100'000'000, 10'000},     // 0,01005
        {0, 1'000'000, 0},
        {1'000'000, 0, 0},
        {-1'000'000, 1'000'000, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(CenaJednostkowa(p.wartosc, p.ilosc), p.cena) << p.wartosc << " / " << p.ilosc;
    }
}

// Lines blank after trimming give an empty description. Each line is cut to 35 characters, not
// bytes, so the Polish letters in the second line stay whole.
TEST(PozycjaFaktury, OpisZLiniiCietyDo35Znakow) {
    EXPECT_EQ(OpisZLinii({"", " ", "", ""}), "");
    EXPECT_EQ(OpisZLinii({"", "", "", " ostatnia "}), "\r\n\r\n\r\nostatnia");
    EXPECT_EQ(OpisZLinii({std::string(40, 'x'), "ąęśćżźółń ąęśćżźółń ąęśćżźółń ąęśćżźółń", "", ""}),
              std::string(35, 'x') + "\r\nąęśćżźółń ąęśćżźółń ąęśćżźółń ąęśćż\r\n\r\n");
}

class ZapisFaktury : public testy::TestFaktur {
protected:
    // The day passed to each save as today.
    const int kDzis = NumerDnia(2024, 6, 15);

    // Builds a new invoice for one sale, dated dzien, due seven days later, for buyer firm 1. The
    // bank account is blank, and the issuer and one seller line carry blanks for the save to trim.
    TNowaFaktura Nowa(std::int32_t ID_Zdarzenia, int dzien) {
        TSprzedazDoFaktury s;
        EXPECT_EQ(WczytajSprzedazDoFaktury(baza, ID_Zdarzenia, s, komunikat), 0);
        TNowaFaktura f;
        f.DataWystawienia = dzien;
        f.ID_Zdarzenia = ID_Zdarzenia;
        f.Pozycja = PozycjaZeSprzedazy(s);
        f.Dane.TerminPlatnosci = dzien + 7;
        f.Dane.KontoBankowe = "  ";
        f.Dane.Wystawil = " Jan Kowalski ";
        f.Dane.Nabywca_ID_Firmy = 1;
        f.Sprzedawca = {{"Lombard Kredana", " ", "Oddział 2"}, "Rynek 5", "Kraków", "526-104-08-28"};
        return f;
    }

    // The invoice as the invoice window reads it back.
    TFakturaVATMarza Zapisana(std::int32_t ID_Faktury) {
        TFakturaVATMarza f;
        EXPECT_EQ(WczytajFakture(baza, ID_Faktury, f, komunikat), 0) << komunikat;
        return f;
    }

    // The fallback text makes a missing line show up in the failure message.
    static std::string OpisPozycji(const TFakturaVATMarza& f, std::int32_t ID_Pozycji_Faktury) {
        for (const TPozycjaFaktury& p : f.Pozycje) {
            if (p.ID_Pozycji_Faktury == ID_Pozycji_Faktury) {
                return p.Opis;
            }
        }
        return "(no such line)";
    }

    // Reads one column of a contract, such as its Faktura flag.
    std::int64_t Flaga(int umowa, const char* kolumna) {
        return Liczba(std::string("SELECT ") + kolumna +
                      " FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa));
    }

    // The sale's link as "invoice/line", or "0/0" when it is unlinked.
    std::string Powiazanie(int zdarzenie) {
        return Tekst("SELECT ID_Faktury || '/' || ID_Pozycji_Faktury FROM Zdarzenia WHERE ID_Zdarzenia=" +
                     std::to_string(zdarzenie));
    }

    std::int64_t IloscZapisow() {
        return Liczba("SELECT (SELECT COUNT(*) FROM Faktury) + (SELECT COUNT(*) FROM PozycjeFaktury) + "
                      "(SELECT COUNT(*) FROM Zdarzenia WHERE ID_Faktury<>0)");
    }
};

TEST_F(ZapisFaktury, NowaFakturaJednaOperacja) {
    // Numbering starts at 120, so the first invoice of June 2024 is 120/06/2024 and the next is
    // 121.
    UstawNumeracje(TNumeracjaRodzaj::Miesieczna, 120);
    ASSERT_EQ(Flaga(1, "Faktura"), 0);
    // Sale 2 is the phone sold for 99,99, so the line shows quantity "1" and the invoice total is
    // 99'990'000.
    TNowaFaktura f = Nowa(2, kDzis);
    const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, f, kDzis);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(w.Numer, 120);
    EXPECT_EQ(Powiazanie(2), std::to_string(w.ID_Faktury) + "/" + std::to_string(w.ID_Pozycji_Faktury));
    EXPECT_EQ(Flaga(1, "Faktura"), 1) << "the contract is recomputed with its sale invoiced";

    TFakturaVATMarza fv;
    ASSERT_EQ(WczytajFakture(baza, w.ID_Faktury, fv, komunikat), 0);
    EXPECT_EQ(fv.NumerTekst(), "120/06/2024");
    EXPECT_EQ(fv.Nabywca_Nazwa1, "Hurt-Złoto");
    EXPECT_EQ(fv.Nabywca_NrDowodu, "") << "a document without its key is not copied";
    EXPECT_EQ(fv.Nabywca_NIP2, 5261040828);
    // The seller's blank middle line is dropped, and the remaining lines are joined with CRLF,
    // ending in one.
    EXPECT_EQ(fv.Sprzedawca_Nazwa, "Lombard Kredana\r\nOddział 2\r\n");
    EXPECT_EQ(fv.SprzedawcaLinie(), (std::vector<std::string>{"Lombard Kredana", "Oddział 2", "Rynek 5",
                                                              "Kraków", "NIP: 526-104-08-28"}));
    EXPECT_EQ(fv.KontoBankowe, "");
    EXPECT_EQ(fv.Wystawil, "Jan Kowalski");
    ASSERT_EQ(fv.Pozycje.size(), 1U);
    EXPECT_EQ(fv.Pozycje[0].IloscMasaTekst, "1");
    EXPECT_EQ(fv.Pozycje[0].WartoscTekst, "99,99");
    EXPECT_EQ(Liczba("SELECT KwotaSprzedazy FROM Faktury"), 99'990'000);

    // The second invoice of the month follows; the same sale cannot be linked twice.
    const TWynikZapisuFaktury druga = ZapiszNowaFakture(baza, Nowa(1, kDzis), kDzis);
    ASSERT_EQ(druga.wynik, 0);
    EXPECT_EQ(druga.Numer, 121);
    // Sale 2 is already linked, so reusing it is refused with -1; equal counts before and after
    // show that nothing of it was written.
    const std::int64_t przed = IloscZapisow();
    f.ID_Zdarzenia = 2;
    EXPECT_EQ(ZapiszNowaFakture(baza, f, kDzis).wynik, -1);
    EXPECT_EQ(IloscZapisow(), przed);
    EXPECT_FALSE(baza.Polaczenie.CzyTransakcja());
}

// The buyer's documents are copied trimmed into the invoice. Texts stored with
// blanks around them, short and long (a long one lives on the heap, a short
// one inside the text object), must come out whole: each is trimmed while its
// text is still alive.
TEST_F(ZapisFaktury, DokumentyNabywcyPrzyciete) {
    // Case 1 has no blanks, case 2 short padded texts, and case 3 padded texts long enough to
    // leave the short-string buffer. The space inside the ID number is kept.
    struct {
        std::int32_t sprzedaz;
        const char *nrDowodu, *pesel, *nip, *nrDowoduPrzyciety;
    } przypadki[] = {
        {1, "ABC123456", "85010112345", "526-104-08-28", "ABC123456"},
        {2, " ABC 123456 ", " 85010112345 ", " 526-104-08-28 ", "ABC 123456"},
        {3, "      ABC 123456          ", "     85010112345          ", "      526-104-08-28         ",
         "ABC 123456"},
    };
    UstawNumeracje(TNumeracjaRodzaj::Miesieczna, 1);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sprzedaz);
        // The numeric keys are set along with the texts, so each document counts as present and is
        // copied.
        Wykonaj(std::string("UPDATE Firmy SET NrDowodu='") + p.nrDowodu +
                "', NrDowodu2=656667123456, PESEL='" + p.pesel + "', PESEL2=85010112345, NIP='" + p.nip +
                "', NIP2=5261040828 WHERE ID_Firmy=1");
        const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, Nowa(p.sprzedaz, kDzis), kDzis);
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        TFakturaVATMarza fv;
        ASSERT_EQ(WczytajFakture(baza, w.ID_Faktury, fv, komunikat), 0);
        EXPECT_EQ(fv.Nabywca_NrDowodu, p.nrDowoduPrzyciety);
        EXPECT_EQ(fv.Nabywca_PESEL, "85010112345");
        EXPECT_EQ(fv.Nabywca_NIP, "526-104-08-28");
        EXPECT_EQ(fv.NabywcaLinie(),
                  (std::vector<std::string>{
                      "Hurt-Złoto", "Sp. z o.o.", "Długa 1", "Kraków", "NIP: 526-104-08-28",
                      std::string("Nr dowodu: ") + p.nrDowoduPrzyciety, "PESEL: 85010112345"}));
    }
}

// One invoice of 10 June already exists. Each case breaks one rule and must return its own code
// and message while leaving the count unchanged.
TEST_F(ZapisFaktury, OdmowyNieZapisujaNic) {
    UstawNumeracje(TNumeracjaRodzaj::Miesieczna, 1);
    DodajFakture(NumerDnia(2024, 6, 10), 1);
    struct {
        const char* opis;
        int dzien;
        int nabywca;
        bool sprzedawca;
        int wynik;
        const char* komunikat;
    } const przypadki[] = {
        {"a later invoice of the period", NumerDnia(2024, 6, 9), 1, true, kOdmowaDatyWystawienia,
         kKomunikatPozniejszeFaktury},
        {"the buyer was deleted", NumerDnia(2024, 6, 15), 7, true, kOdmowaBrakNabywcy, kKomunikatBrakNabywcy},
        {"no seller name", NumerDnia(2024, 6, 15), 1, false, kOdmowaBrakSprzedawcy, kKomunikatBrakSprzedawcy},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TNowaFaktura f = Nowa(1, p.dzien);
        f.Dane.Nabywca_ID_Firmy = p.nabywca;
        if (!p.sprzedawca) {
            // A seller name made only of blank lines counts as no seller.
            f.Sprzedawca.Nazwa = {" ", ""};
        }
        const std::int64_t przed = IloscZapisow();
        const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, f, kDzis);
        EXPECT_EQ(w.wynik, p.wynik);
        EXPECT_EQ(w.komunikat, p.komunikat);
        EXPECT_EQ(IloscZapisow(), przed);
    }
}

// The date is checked again inside the save, not only when the day is chosen.
TEST_F(ZapisFaktury, CofnietaDataSprawdzanaPonownieWZapisie) {
    UstawNumeracje(TNumeracjaRodzaj::Miesieczna, 1);
    DodajFakture(NumerDnia(2024, 5, 2), 1);
    // Accepted when the day was chosen; then an invoice of 20 May is written
    // before the save.
    const TNowaFaktura f = Nowa(1, NumerDnia(2024, 5, 10));
    DodajFakture(NumerDnia(2024, 5, 20), 2);
    // An invoice of 20 May now stands after 10 May, so the save is refused.
    EXPECT_EQ(ZapiszNowaFakture(baza, f, kDzis).wynik, kOdmowaDatyWystawienia);
    Wykonaj("DELETE FROM Faktury WHERE Numer=2");
    // Once that invoice is deleted, the same invoice saves, takes number 2 after May's number 1,
    // and keeps its date.
    const TWynikZapisuFaktury w = ZapiszNowaFakture(baza, f, kDzis);
    ASSERT_EQ(w.wynik, 0);
    EXPECT_EQ(w.Numer, 2);
    EXPECT_EQ(Zapisana(w.ID_Faktury).DataWystawienia, NumerDnia(2024, 5, 10));
}

TEST_F(ZapisFaktury, DodanieIUsunieciePozycji) {
    // The invoice starts with sale 1 (250,00); sale 3 (10,00) is then added through changes.
    const TWynikZapisuFaktury nowa = ZapiszNowaFakture(baza, Nowa(1, kDzis), kDzis);
    ASSERT_EQ(nowa.wynik, 0);
    ASSERT_EQ(Flaga(2, "Faktura"), 0);

    TZmianyFaktury z;
    z.ID_Faktury = nowa.ID_Faktury;
    z.ID_Zdarzenia = 3;
    TSprzedazDoFaktury s;
    ASSERT_EQ(WczytajSprzedazDoFaktury(baza, 3, s, komunikat), 0);
    z.Pozycja = PozycjaZeSprzedazy(s);
    // The 46-character first line is stored cut to 35, followed by three CRLF.
    z.Pozycja.Opis = OpisZLinii({"Łańcuszek srebrny o długości pięćdziesięciu cm", "", "", ""});
    // With ZmianaNabywcy false, the copied buyer is kept even though Dane holds no buyer id.
    z.Dane.ZmianaNabywcy = false;
    z.Dane.SposobPlatnosci = TSposobPlatnosci::Przelew;
    z.Dane.KontoBankowe = "12 3456";
    const TWynikZapisuFaktury w = ZapiszZmianyFaktury(baza, z);
    ASSERT_EQ(w.wynik, 0) << w.komunikat;
    EXPECT_EQ(Powiazanie(3), std::to_string(nowa.ID_Faktury) + "/" + std::to_string(w.ID_Pozycji_Faktury));
    // At the million scale, 250,00 + 10,00 = 260,00.
    EXPECT_EQ(Liczba("SELECT KwotaSprzedazy FROM Faktury"), 260'000'000);
    const TFakturaVATMarza zapisana = Zapisana(nowa.ID_Faktury);
    EXPECT_EQ(KodDoBazy(zapisana.SposobPlatnosci), 2);
    EXPECT_EQ(zapisana.Nabywca_Nazwa1, "Hurt-Złoto") << "the buyer copy is kept";
    EXPECT_EQ(OpisPozycji(zapisana, w.ID_Pozycji_Faktury), "Łańcuszek srebrny o długości pięćdz\r\n\r\n\r\n");
    EXPECT_EQ(Flaga(2, "Faktura"), 1);

    // The same sale again, or a new buyer that is gone, changes nothing.
    EXPECT_EQ(ZapiszZmianyFaktury(baza, z).wynik, -1);
    // A copy with no new sale and a change to firm 9, which does not exist, is refused with
    // kOdmowaBrakNabywcy, and the invoice still has two lines.
    TZmianyFaktury bezNabywcy = z;
    bezNabywcy.ID_Zdarzenia = 0;
    bezNabywcy.Dane.ZmianaNabywcy = true;
    bezNabywcy.Dane.Nabywca_ID_Firmy = 9;
    EXPECT_EQ(ZapiszZmianyFaktury(baza, bezNabywcy).wynik, kOdmowaBrakNabywcy);
    EXPECT_EQ(Liczba("SELECT COUNT(*) FROM PozycjeFaktury"), 2);

    // Removing the added line unlinks its sale and recomputes its contract;
    // the last line stays.
    ASSERT_EQ(UsunPozycjeFaktury(baza, nowa.ID_Faktury, w.ID_Pozycji_Faktury, komunikat), 0) << komunikat;
    EXPECT_EQ(Powiazanie(3), "0/0");
    EXPECT_EQ(Flaga(2, "Faktura"), 0);
    EXPECT_EQ(Liczba("SELECT KwotaSprzedazy FROM Faktury"), 250'000'000);
    // The invoice's only remaining line is not removed: the call returns 1 and the sale stays
    // linked.
    EXPECT_EQ(UsunPozycjeFaktury(baza, nowa.ID_Faktury, nowa.ID_Pozycji_Faktury, komunikat), 1);
    EXPECT_EQ(Powiazanie(1), std::to_string(nowa.ID_Faktury) + "/" + std::to_string(nowa.ID_Pozycji_Faktury));
}

} // namespace
