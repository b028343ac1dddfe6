/*
 * Tests the PCC-3 declaration export. PolaDeklaracjiPCC3 builds ordered key/value pairs from a
 * contract and a company record. TrescDeklaracjiPCC3 joins them into the file text: a "[PCC3]"
 * header, then key=value lines ending in CR LF. The result is compared with a UTF-8 literal
 * converted by NaCP1250. Firma and Umowa give the shared fixture, and each test patches single
 * fields of it. Zamien derives the second declarant's expected file by swapping whole lines of the
 * first. Further tests cover amount and date formatting, the earliest fill date, the A4 question,
 * and writing the file to disk.
 */
#include "core/Daty.h"
#include "core/Ladowanie.h"
#include "core/StronaKodowa.h"
#include "core/Umowa.h"
#include "reports/DeklaracjaPCC3.h"
#include "tests/reports/TestRaportOdkupDane.h"
#include "tests/support/FolderTymczasowy.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <map>

#include <gtest/gtest.h>

using namespace kredana;
using testy::Zl;

namespace {

// The company fields carry paired meanings, person or company; the company variant later fills the
// same fields with a full name, REGON and short name.
TFirmaPCC Firma(TRodzajFirmy rodzaj) {
    TFirmaPCC f;
    f.RodzajFirmy = rodzaj;
    f.Znaleziono = true;
    f.NIP = "796-100-20-30";
    f.US = "URZĄD SKARBOWY W RADOMIU";
    f.ImieINazwisko_NazwaPelna = "JAN KOWALSKI";
    f.DataUrodzenia_REGON = "1970-01-02";
    f.ImieOjcaMatki_NazwaSkrocona = "PIOTR, MARIA";
    f.Kraj = "POLSKA";
    f.Wojewodztwo = "MAZOWIECKIE";
    f.Powiat = "RADOM";
    f.Gmina = "RADOM";
    f.Ulica = "LIPOWA";
    f.NRDomu = "7";
    f.NRLokalu = "4";
    f.Miasto = "RADOM";
    f.Kod = "26-600";
    f.Poczta = "RADOM";
    f.NazwiskoOsobyReprezentujacej = "KOWALSKI";
    f.ImieOsobyReprezentujacej = "JAN";
    return f;
}

// Zl(1234567) appears in field 27 as "12 346.00", rounded to whole units, and its tax from
// ObliczPCC as "247.00". The trailing blank of OpisLinia1 is absent from field 24.
TUmowa Umowa() {
    TUmowa u;
    u.ID_Umowy = 8;
    u.NumerRokTekst = "12 / 2024";
    u.DataUdzielenia = NumerDnia(2024, 6, 3);
    u.Kwota = Zl(1234567);
    u.KwotaPCC = ObliczPCC(u.Kwota);
    u.OpisLinia1 = "Pierścionek złoty ";
    return u;
}

// The whole file of a natural person, as UTF-8 before the code page.
const char* const kOsobaFizyczna =
    "[PCC3]\r\n1=796-100-20-30\r\n4=03-06-2024\r\n5=URZĄD SKARBOWY W RADOMIU\r\n6.1=1\r\n6.2=0\r\n7.1=0\r\n"
    "7.2=0\r\n7.3=0\r\n7.4=0\r\n7.5=1\r\n8.1=0\r\n8.2=1\r\n9=JAN KOWALSKI, UR. 1970-01-02\r\n"
    "10=PIOTR, MARIA\r\n11=POLSKA\r\n12=MAZOWIECKIE\r\n13=RADOM\r\n14=RADOM\r\n15=LIPOWA\r\n16=7\r\n17=4\r\n"
    "18=RADOM\r\n19=26-600\r\n20=RADOM\r\n21.1=1\r\n21.2=0\r\n21.3=0\r\n21.4=0\r\n22.1=1\r\n22.2=0\r\n"
    "23.1=1\r\n23.2=0\r\n24=UMOWA NR: 12 / 2024, KUPNO PRZEDMIOTU(ÓW):[ENTER]Pierścionek złoty\r\n25=\r\n"
    "26=\r\n27=12 346.00\r\n28=247.00\r\n29=\r\n30=\r\n31=\r\n32=\r\n33=\r\n34=\r\n35=\r\n36=\r\n37=\r\n"
    "38=\r\n39=\r\n40=\r\n41=\r\n42=\r\n43=\r\n1000=\r\n44=\r\n45=\r\n46=\r\n47=247.00\r\n48.1=0\r\n"
    "48.2=0\r\n49.1=0\r\n49.2=0\r\n49.3=0\r\n49.4=0\r\n49.5=0\r\n49.6=0\r\n49.7=0\r\n49.8=0\r\n50=\r\n"
    "51=\r\n52=\r\n53=\r\n54=247.00\r\n55=\r\n56=\r\n57=\r\n58=\r\n59=\r\n60=\r\n61=\r\n62=\r\n63=\r\n"
    "64=\r\n65=JAN\r\n66=KOWALSKI\r\n67=10-06-2024\r\n69=\r\n70=\r\n71=\r\n68=\r\n72=\r\n73=\r\n74=\r\n"
    "75=\r\n76=\r\n";

// Each old line must be matched between CR LF pairs, so "8.1=0" cannot hit inside "48.1=0". The
// map applies the replacements in key order, each one on the text as changed so far.
std::string Zamien(std::string tekst, const std::map<std::string, std::string>& linie) {
    for (const auto& [stara, nowa] : linie) {
        const std::size_t p = tekst.find("\r\n" + stara + "\r\n");
        EXPECT_NE(p, std::string::npos) << stara;
        tekst.replace(p + 2, stara.size(), nowa);
    }
    return tekst;
}

// The two declarants byte for byte: a natural person signs in 65 to 67, any
// other taxpayer in 69 to 71; a taxpayer without a flat number leaves 17
// empty; a description's empty line gets no "[ENTER]".
TEST(DeklaracjaPCC3, PlikBajtPoBajcie) {
    // The fill date appears as 67=10-06-2024 (day-month-year), while field 4 holds the grant date
    // 03-06-2024.
    const int wypelnienie = NumerDnia(2024, 6, 10);
    const std::string osoba =
        TrescDeklaracjiPCC3(PolaDeklaracjiPCC3(Umowa(), Firma(TRodzajFirmy::OsobaFizyczna), wypelnienie));
    EXPECT_EQ(osoba, NaCP1250(kOsobaFizyczna));
    // The Polish letters must appear as single code-page bytes, not as UTF-8 sequences.
    EXPECT_NE(osoba.find("PRZEDMIOTU(\xD3W)"), std::string::npos);
    EXPECT_NE(osoba.find("URZ\xA5"
                         "D"),
              std::string::npos);

    TFirmaPCC spolka = Firma(TRodzajFirmy::PodatnikNieBedacyOsobaFizyczna);
    // For a company, field 9 gets ", REGON" in place of ", UR.", and an empty flat number leaves
    // field 17 empty.
    spolka.ImieINazwisko_NazwaPelna = "LOMBARD SPÓŁKA Z O.O.";
    spolka.DataUrodzenia_REGON = "140000000";
    spolka.ImieOjcaMatki_NazwaSkrocona = "LOMBARD";
    spolka.NRLokalu = "";
    TUmowa u = Umowa();
    // Zl(100050) rounds up to 1001. With the separators {',', '.'} it prints as "1.001,00" and its
    // tax as "20,00".
    u.Kwota = Zl(100050);
    u.KwotaPCC = ObliczPCC(u.Kwota);
    u.OpisLinia2 = "  ";
    u.OpisLinia3 = " próba 585";
    u.OpisLinia4 = "łańcuszek";
    const std::string inna =
        TrescDeklaracjiPCC3(PolaDeklaracjiPCC3(u, spolka, wypelnienie, TSeparatoryKwoty{',', '.'}));
    EXPECT_EQ(inna,
              NaCP1250(Zamien(kOsobaFizyczna,
                              {{"8.1=0", "8.1=1"},
                               {"8.2=1", "8.2=0"},
                               {"9=JAN KOWALSKI, UR. 1970-01-02", "9=LOMBARD SPÓŁKA Z O.O., REGON 140000000"},
                               {"10=PIOTR, MARIA", "10=LOMBARD"},
                               {"17=4", "17="},
                               {"24=UMOWA NR: 12 / 2024, KUPNO PRZEDMIOTU(ÓW):[ENTER]Pierścionek złoty",
                                "24=UMOWA NR: 12 / 2024, KUPNO PRZEDMIOTU(ÓW):[ENTER]Pierścionek "
                                "złoty[ENTER]próba 585[ENTER]łańcuszek"},
                               {"27=12 346.00", "27=1.001,00"},
                               {"28=247.00", "28=20,00"},
                               {"47=247.00", "47=20,00"},
                               {"54=247.00", "54=20,00"},
                               {"65=JAN", "65="},
                               {"66=KOWALSKI", "66="},
                               {"67=10-06-2024", "67="},
                               {"69=", "69=JAN"},
                               {"70=", "70=KOWALSKI"},
                               {"71=", "71=10-06-2024"}})));
}

// No text of the taxpayer or the contract breaks out of its value: line
// breaks, NUL and other control characters become blanks.
TEST(DeklaracjaPCC3, WartoscJednaLinia) {
    TFirmaPCC f = Firma(TRodzajFirmy::OsobaFizyczna);
    // The count of 19 keeps the embedded NUL in the string. The expected value shows that CR LF
    // becomes two blanks, NUL one blank, and tab, DEL and the two-byte control sequence one blank
    // each.
    f.US = std::string("US\r\n[PCC3]\r\n1=666\0x", 19) + "\t\x7f\xc2\x85!";
    TUmowa u = Umowa();
    u.OpisLinia4 = "a\r\nb\nc";
    const TPolaDeklaracji pola = PolaDeklaracjiPCC3(u, f, 1);
    const std::string tresc = TrescDeklaracjiPCC3(pola);
    std::size_t linie = 0;
    // One CR LF per field plus the header line. Any break that leaked out of a value would raise
    // the count.
    for (std::size_t p = 0; (p = tresc.find("\r\n", p)) != std::string::npos; p += 2) {
        ++linie;
    }
    EXPECT_EQ(linie, pola.size() + 1);
    // The first bare LF must be the one that ends the first CR LF.
    EXPECT_EQ(tresc.find('\n'), tresc.find("\r\n") + 1);
    // Index 2 is key 5, the tax office. Index 32 is key 24, the description, where "a\r\nb\nc"
    // becomes "a  b c".
    EXPECT_EQ(pola[2], (std::pair<std::string, std::string>("5", "US  [PCC3]  1=666 x   !")));
    EXPECT_NE(pola[32].second.find("[ENTER]a  b c"), std::string::npos) << pola[32].second;
    EXPECT_EQ(tresc.find('\0'), std::string::npos);
}

TEST(DeklaracjaPCC3, KwotyIDaty) {
    struct {
        TKwota Kwota;
        std::string Tekst;
    } const kwoty[] = {
        {0, "0.00"},
        {Zl(49), "0.00"},
        {Zl(50), "1.00"},
        {Zl(100049), "1 000.00"},
        {Zl(100050), "1 001.00"},
        {Zl(99999950), "1 000 000.00"},
        {-Zl(123456789), "-1 234 568.00"},
    };
    // Half a unit rounds up (Zl(50) gives 1.00, Zl(49) gives 0.00), a negative value rounds away
    // from zero, and thousands are grouped with a blank.
    for (const auto& k : kwoty) {
        EXPECT_EQ(KwotaDeklaracji(k.Kwota), k.Tekst) << k.Kwota;
    }
    // The separators argument sets the decimal mark first and the thousands mark second.
    EXPECT_EQ(KwotaDeklaracji(Zl(123456789), {',', '\''}), "1'234'568,00");
    // Dates are day-month-year with zero padding; a day of -1 gives an empty string.
    EXPECT_EQ(DataDeklaracji(NumerDnia(2024, 2, 29)), "29-02-2024");
    EXPECT_EQ(DataDeklaracji(NumerDnia(2001, 1, 5)), "05-01-2001");
    EXPECT_EQ(DataDeklaracji(-1), "");
}

// The earliest fill date: the contract's own grant day, or the latest of
// the list for every contract; the A4 question by printer kind and paper.
TEST(DeklaracjaPCC3, DataWypelnieniaIPapier) {
    // The second argument selects one contract: index 0 gives its day 100, and index 2 gives its
    // -1. With -1 the latest day of the list is used (300), ignoring -1, and an empty list gives
    // -1.
    std::vector<TUmowa> umowy(3);
    umowy[0].DataUdzielenia = 100;
    umowy[1].DataUdzielenia = 300;
    umowy[2].DataUdzielenia = -1;
    EXPECT_EQ(NajwczesniejszaDataWypelnienia(umowy, 0), 100);
    EXPECT_EQ(NajwczesniejszaDataWypelnienia(umowy, 2), -1);
    EXPECT_EQ(NajwczesniejszaDataWypelnienia(umowy, -1), 300);
    EXPECT_EQ(NajwczesniejszaDataWypelnienia({}, -1), -1);

    struct {
        std::uint8_t Rodzaj, Papier;
        bool Pytanie;
    } const papiery[] = {{0, 0, false}, {0, 1, false}, {0, 2, true}, {1, 0, true}, {1, 2, true}};
    for (const auto& p : papiery) {
        EXPECT_EQ(PytacOPapierA4(p.Rodzaj, p.Papier), p.Pytanie) << int(p.Rodzaj) << " " << int(p.Papier);
    }
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string Czytaj(const std::filesystem::path& plik) {
    std::ifstream f(plik, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The file is created new each time, for its owner only: a stale file is
// replaced, a link in its place is removed and its target left untouched.
TEST(DeklaracjaPCC3, ZapisPliku) {
    testy::TFolderTymczasowy folder;
    const auto plik = folder / kPlikDeklaracjiPCC3;
    const auto cel = folder / "cel.txt";
    std::string blad;
    { std::ofstream(plik) << "stara tresc, dluzsza niz nowa"; }
    ASSERT_TRUE(ZapiszPlikDeklaracji(plik, "[PCC3]\r\n1=2\r\n", blad)) << blad;
    EXPECT_EQ(Czytaj(plik), "[PCC3]\r\n1=2\r\n");
    struct stat s {};
    ASSERT_EQ(::stat(plik.c_str(), &s), 0);
    // Only the owner's read and write bits may be set.
    EXPECT_EQ(s.st_mode & 0777, 0600u);

    { std::ofstream(cel) << "nie ruszac"; }
    std::filesystem::remove(plik);
    // A symlink to cel takes the file's place. After the write the path is a regular file, and cel
    // keeps its content.
    std::filesystem::create_symlink(cel, plik);
    ASSERT_TRUE(ZapiszPlikDeklaracji(plik, "nowa", blad)) << blad;
    EXPECT_FALSE(std::filesystem::is_symlink(plik));
    EXPECT_EQ(Czytaj(plik), "nowa");
    EXPECT_EQ(Czytaj(cel), "nie ruszac");

    // Writing into a folder that does not exist fails and fills blad.
    EXPECT_FALSE(ZapiszPlikDeklaracji(folder / "brak" / kPlikDeklaracjiPCC3, "x", blad));
    EXPECT_FALSE(blad.empty());
}

} // namespace
