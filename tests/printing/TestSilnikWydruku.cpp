#include "printing/SilnikWydruku.h"
#include "tests/support/FolderTymczasowy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace kredana;

namespace {

// A printer that records what the engine asks of it and fails on request.
struct TUrzadzeniaTestowe : platforma::TUrzadzeniaDruku {
    bool SaDrukarki = true;
    bool PortDostepny = true;
    std::function<void()> Awaria; // thrown from inside the next job
    std::vector<std::string> Zadania;
    std::vector<std::string> Urzadzenia;
    platforma::TFormatStrony Format;

    bool CzySaDrukarki() override { return SaDrukarki; }
    bool CzyPortDostepny(const std::string&) override { return PortDostepny; }
    void DrukujStrony(const std::string& nazwa, const platforma::TFormatStrony& format,
                      const platforma::TUkladanieStron& uloz) override {
        Format = format;
        platforma::TMetrykaStrony m;
        m.SzerokoscStrony = 1000;
        m.WysokoscStrony = 1000;
        m.SzerokoscZnaku = m.WysokoscZnaku = m.SzerokoscMyslnika = m.WysokoscKreski = 10;
        uloz(m);
        Zadanie(nazwa, "strony");
    }
    void WyslijSurowe(const std::string& nazwa, const std::vector<std::string>&,
                      const std::string& urzadzenie) override {
        Zadanie(nazwa, urzadzenie);
    }
    void Zadanie(const std::string& nazwa, const std::string& urzadzenie) {
        if (Awaria) {
            std::exchange(Awaria, nullptr)();
        }
        Zadania.push_back(nazwa);
        Urzadzenia.push_back(urzadzenie);
    }
};

TUstawieniaLokalne Ustawienia(int rodzaj, int portUSB, int papier = 0) {
    TUstawieniaLokalne u;
    u.RodzajDrukarki = static_cast<std::uint8_t>(rodzaj);
    u.PortUSB = static_cast<std::uint8_t>(portUSB);
    u.Papier = static_cast<std::uint8_t>(papier);
    return u;
}

} // namespace

// Which printer, which device, which paper and font: the engine's choices.
TEST(DrukujDokument, WyborUrzadzeniaIPapieru) {
    TUrzadzeniaTestowe d;
    int pauzy = 0;
    const std::function<void()> pauza = [&] { ++pauzy; };
    const TParametryWydruku p{.Title = "KP", .FontA4 = 9, .FontA5 = 5, .TwoUp = true};

    EXPECT_EQ(DrukujDokument(d, {"a"}, p, Ustawienia(0, 0, 1), "/dev/lp1", pauza).Stan,
              TStanWydruku::Wykonany);
    EXPECT_TRUE(d.Format.Poziomo); // two-per-A4 paper, two-up: landscape in the small font
    EXPECT_FALSE(d.Format.A5);
    EXPECT_EQ(d.Format.Czcionka, 5);
    DrukujDokument(d, {"a"}, {.Title = "KP", .FontA4 = 9}, Ustawienia(0, 0, 1), "/dev/lp1", pauza);
    EXPECT_FALSE(d.Format.Poziomo);
    EXPECT_EQ(d.Format.Czcionka, 9);
    DrukujDokument(d, {"a"}, p, Ustawienia(0, 0, 2), "/dev/lp1", pauza);
    EXPECT_TRUE(d.Format.A5);
    EXPECT_FALSE(d.Format.Poziomo);

    TUstawieniaLokalne lpt = Ustawienia(1, 0);
    lpt.Pauza = 1;
    DrukujDokument(d, {"a", "[[PAUSE]]", "b"}, p, lpt, "/dev/lp1", pauza);
    DrukujDokument(d, {"a"}, p, Ustawienia(1, 1), "/dev/lp1", pauza);
    EXPECT_EQ(d.Urzadzenia,
              (std::vector<std::string>{"strony", "strony", "strony", "/dev/lp1", "/dev/lp1", ""}));
    EXPECT_EQ(d.Zadania.back(), "Kredana - KP");
    EXPECT_EQ(pauzy, 1); // between the two parts only
}

// What is missing stops the print before any job, and says what was missing.
TEST(DrukujDokument, BrakDrukarkiLubPortu) {
    struct TPrzypadek {
        int rodzaj, portUSB;
        bool saDrukarki, portDostepny;
        std::vector<std::string> linie;
        TStanWydruku stan;
    };
    const TPrzypadek przypadki[] = {
        {0, 0, false, true, {"a"}, TStanWydruku::BrakDrukarki},
        {1, 1, false, true, {"a"}, TStanWydruku::BrakDrukarki},
        {1, 0, false, false, {"a"}, TStanWydruku::BrakPortu}, // the port needs no printer list
        {2, 0, false, false, {"a"}, TStanWydruku::Wykonany},  // another kind prints nothing
        {0, 0, false, false, {}, TStanWydruku::Wykonany},     // nor does an empty document
    };
    for (const auto& c : przypadki) {
        TUrzadzeniaTestowe d;
        d.SaDrukarki = c.saDrukarki;
        d.PortDostepny = c.portDostepny;
        const auto wynik =
            DrukujDokument(d, c.linie, {.Title = "KP"}, Ustawienia(c.rodzaj, c.portUSB), "/x", {});
        EXPECT_EQ(wynik.Stan, c.stan) << c.rodzaj << c.portUSB;
        EXPECT_TRUE(d.Zadania.empty());
    }
}

// A failure is logged under the job's title and ends that print; the user
// reads the spooler's words for a raw-print error, else the general message.
TEST(DrukujDokument, AwariaZapisanaIOpisana) {
    testy::TFolderTymczasowy folder;
    struct TPrzypadek {
        int rodzaj;
        std::function<void()> awaria;
        std::string komunikat, log; // the log is in code page 1250: ASCII fragments
    };
    const TPrzypadek przypadki[] = {
        {1, [] { throw platforma::ERAWPrintError("Drukarka \"E\" jest niedostępna."); },
         "Drukarka \"E\" jest niedostępna.", "TKredanaMainForm.Drukuj 2"},
        {1, [] { throw std::runtime_error("zly bajt"); }, kKomunikatBleduWydruku, "zly bajt"},
        {0, [] { throw platforma::ERAWPrintError("papier"); }, kKomunikatBleduWydruku, "papier"},
        {0, [] { throw 42; }, kKomunikatBleduWydruku, "nieznany b"},
    };
    for (const auto& c : przypadki) {
        TUrzadzeniaTestowe d;
        d.Awaria = c.awaria;
        TUstawieniaLokalne u = Ustawienia(c.rodzaj, 1);
        u.Pauza = 1;
        int pauzy = 0;
        const auto wynik =
            DrukujDokument(d, {"a", "[[PAUSE]]", "b"}, {.Title = "Umowa"}, u, "", [&] { ++pauzy; });
        EXPECT_EQ(wynik.Stan, TStanWydruku::Blad);
        EXPECT_EQ(wynik.Komunikat, c.komunikat);
        EXPECT_TRUE(d.Zadania.empty());
        EXPECT_EQ(pauzy, 0);
        const std::string log = folder.CzytajPlik("Error.log");
        EXPECT_NE(log.find(c.log), std::string::npos) << c.log;
        EXPECT_NE(log.find("SQL.....: Drukuj - Umowa"), std::string::npos);
    }
}
