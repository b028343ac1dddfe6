/*
 * Drives SekwencjaPosnetThermal and SekwencjaPosnet through whole receipts. The scripted printers
 * answer positively unless a case overrides one command. Each case compares the frames sent, the
 * result, message, title and step count that Uruchom reports. Other cases call PobierzDoWyslania
 * and Odbierz by hand. They show that a reply split over several calls is joined before the next
 * frame goes out, and that an empty receipt counts as printed without sending anything.
 */
#include "PrzebiegSekwencji.h"
#include "printing/RamkiFiskalne.h"
#include "printing/SekwencjaPosnet.h"
#include "printing/SekwencjaPosnetThermal.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

using namespace kredana;
using namespace kredana::testy;

namespace {

constexpr TKwota kSuma = 12'500'000; // 12,50 zł

// ---- Posnet Thermal --------------------------------------------------------

const std::string kPT_OK = "\x1bP0#Z";
// A reply with the other-than-positive markers, used to stand for a refusal.
const std::string kPT_Blad = "\x1bP1#Z";

// Answers by the first characters of the command's body.
TDrukarka DrukarkaThermal(std::map<std::string, std::optional<TOdpowiedz>> wyjatki) {
    return [wyjatki = std::move(wyjatki)](const std::string& rozkaz) -> std::optional<TOdpowiedz> {
        const std::string tresc = rozkaz.substr(2, rozkaz.size() - 6);
        for (const auto& [poczatek, odpowiedz] : wyjatki) {
            if (tresc.starts_with(poczatek)) {
                return odpowiedz;
            }
        }
        return TOdpowiedz{kPT_OK};
    };
}

std::vector<std::string> RamkiThermal(std::initializer_list<std::string> tresci) {
    std::vector<std::string> r;
    for (const auto& t : tresci) {
        r.push_back(RamkaPosnetThermal(t));
    }
    return r;
}

// Lines are handed over with "<<CR>>" markers, and the CR versions below are what the sequence
// must send in their place.
const std::string kPT_Linia1 = "1$lPIERSCIONEK<<CR>>1. SZT<<CR>>A/10.00/10.00/";
const std::string kPT_Linia2 = "2$lOPLATA<<CR>>1. SZT<<CR>>A/2.50/2.50/";
const std::string kPT_Linia1CR = "1$lPIERSCIONEK\r1. SZT\rA/10.00/10.00/";
const std::string kPT_Linia2CR = "2$lOPLATA\r1. SZT\rA/2.50/2.50/";
// The closing body carries the total 12.50 twice, after "1;0$e", three spaces and a CR.
const std::string kPT_Suma = "1;0$e   \r12.50/12.50/";

TEST(SekwencjaPosnetThermal, CaleWymiany) {
    const std::string kNieOdpowiada{kKomunikatDrukarkaNieOdpowiada};
    struct Przypadek {
        const char* opis;
        std::map<std::string, std::optional<TOdpowiedz>> wyjatki;
        std::vector<std::string> wyslane;
        TWynikParagonu wynik;
        std::string komunikat;
        int kroki;
    };
    // The 200-step limit spans the whole receipt, so a reply delayed 199 steps still prints. A
    // non-positive header reply makes the sequence send 0$e and then the header again. A refused
    // line is not retried. A garbled or missing end reply leaves the question of whether the
    // receipt was printed.
    const Przypadek przypadki[] = {
        {"all positive",
         {},
         RamkiThermal({"3#e", "1$h", kPT_Linia1CR, kPT_Linia2CR, kPT_Suma}),
         TWynikParagonu::Wydrukowano,
         "",
         0},
        {"silent printer",
         {{"3#e", std::nullopt}},
         RamkiThermal({"3#e"}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        // The header's wait goes on counting the steps of the opening.
        {"header silent after a late opening",
         {{"3#e", TOdpowiedz{kPT_OK, 150}}, {"1$h", std::nullopt}},
         RamkiThermal({"3#e", "1$h"}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        {"header answered otherwise is sent again after 0$e",
         {{"1$h", TOdpowiedz{kPT_Blad}}},
         RamkiThermal({"3#e", "1$h", "0$e", "1$h"}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        {"refused line runs out of steps",
         {{"2$l", TOdpowiedz{kPT_Blad}}},
         RamkiThermal({"3#e", "1$h", kPT_Linia1CR, kPT_Linia2CR}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        {"line answered on the last step",
         {{"2$l", TOdpowiedz{kPT_OK, 199}}},
         RamkiThermal({"3#e", "1$h", kPT_Linia1CR, kPT_Linia2CR, kPT_Suma}),
         TWynikParagonu::Wydrukowano,
         "",
         199},
        {"garbled end reply",
         {{"1;0$e", TOdpowiedz{"\x1bP0Z#"}}},
         RamkiThermal({"3#e", "1$h", kPT_Linia1CR, kPT_Linia2CR, kPT_Suma}),
         TWynikParagonu::Pytanie,
         std::string{kPytanieCzyWydrukowano},
         200},
        {"silent end",
         {{"1;0$e", std::nullopt}},
         RamkiThermal({"3#e", "1$h", kPT_Linia1CR, kPT_Linia2CR, kPT_Suma}),
         TWynikParagonu::Pytanie,
         std::string{kPytanieCzyWydrukowano},
         200},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SekwencjaPosnetThermal s({kPT_Linia1, kPT_Linia2}, kSuma);
        const auto przebieg = Uruchom(s, DrukarkaThermal(p.wyjatki));
        EXPECT_EQ(przebieg.wyslane, p.wyslane);
        EXPECT_EQ(s.Wynik(), p.wynik);
        EXPECT_EQ(s.Komunikat(), p.komunikat);
        EXPECT_EQ(przebieg.kroki, p.kroki);
        // Only unprinted results are checked for the "Błąd" title.
        if (p.wynik == TWynikParagonu::Niewydrukowano) {
            EXPECT_EQ(s.Tytul(), "Błąd");
        }
    }
}

// Half of the positive reply plus a Krok sends nothing. The header goes out only once the rest,
// "#Z", arrives in a later Odbierz, so received pieces are accumulated.
TEST(SekwencjaPosnetThermal, OdpowiedzWKawalkach) {
    SekwencjaPosnetThermal s({kPT_Linia1}, kSuma);
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnetThermal("3#e"));
    s.Odbierz("\x1bP0");
    s.Krok();
    EXPECT_EQ(s.PobierzDoWyslania(), "");
    s.Odbierz("#Z");
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnetThermal("1$h"));
}

// With no lines, the result is Wydrukowano from construction and no frame is produced.
TEST(SekwencjaPosnetThermal, BezLiniiNicNieWysyla) {
    SekwencjaPosnetThermal s({}, kSuma);
    EXPECT_EQ(s.Wynik(), TWynikParagonu::Wydrukowano);
    EXPECT_EQ(s.PobierzDoWyslania(), "");
}

// ---- Posnet ----------------------------------------------------------------

std::string NazwaRozkazu(const std::string& ramka) {
    // The text between STX and the first tab. Every frame the sequence sends has a tab after the
    // command name.
    return ramka.substr(1, ramka.find('\t') - 1);
}

// A frame whose CRC digits do not match its body.
std::string Uszkodzona(const std::string& tresc) {
    std::string r = RamkaPosnet(tresc);
    // Flips the last CRC digit, the byte before ETX, to '1' if it was '0' and to '0' otherwise, so
    // the digits always differ from the true CRC.
    r[r.size() - 2] = r[r.size() - 2] == '0' ? '1' : '0';
    return r;
}

// Answers each command by name, positively unless told otherwise.
TDrukarka DrukarkaPosnet(std::map<std::string, std::optional<TOdpowiedz>> wyjatki) {
    return [wyjatki = std::move(wyjatki)](const std::string& rozkaz) -> std::optional<TOdpowiedz> {
        const std::string nazwa = NazwaRozkazu(rozkaz);
        if (auto w = wyjatki.find(nazwa); w != wyjatki.end()) {
            return w->second;
        }
        // The default reply is the exact positive frame for that command name, which
        // OcenOdpowiedzPosnet accepts as Pozytywna.
        return TOdpowiedz{OdpowiedzPosnetPozytywna(nazwa)};
    };
}

std::vector<std::string> RamkiPosnet(std::initializer_list<std::string> tresci) {
    std::vector<std::string> r;
    for (const auto& t : tresci) {
        r.push_back(RamkaPosnet(t));
    }
    return r;
}

// Prices are whole grosze: pr1000 is 10.00 zł and pr250 is 2.50 zł. Their sum, 1250, appears in
// the payment and end commands as kSuma in grosze.
const std::string kP_Linia1 = "trline\tnaPIERSCIONEK\tvt0\tpr1000\tjmSZT\t";
const std::string kP_Linia2 = "trline\tnaOPLATA\tvt0\tpr250\tjmSZT\t";
const std::string kP_Init = "trinit\tbm1\t";
const std::string kP_Platnosc = "trpayment\tty0\twa1250\tre0\t";
const std::string kP_Koniec = "trend\tto1250\tfp1250\t";
const std::string kP_Anuluj = "prncancel\t";

TEST(SekwencjaPosnet, CaleWymiany) {
    const std::string kNieOdpowiada{kKomunikatDrukarkaNieOdpowiada};
    const std::string kNieMozna{kKomunikatNieMoznaWydrukowac};
    const std::string kPytanie{kPytanieCzyWydrukowano};
    // A valid frame that is not the positive reply, so it is rated a refusal, not damage.
    const TOdpowiedz kOdmowaLinii{RamkaPosnet("trline\t?1950\t")};
    struct Przypadek {
        const char* opis;
        std::map<std::string, std::optional<TOdpowiedz>> wyjatki;
        std::vector<std::string> wyslane;
        TWynikParagonu wynik;
        std::string komunikat;
        std::string tytul;
        int kroki;
    };
    // Only the ?2038 answer to trinit makes the sequence cancel with prncancel and report that a
    // previous transaction was cancelled; other ? codes are ignored. A damaged trinit reply, or a
    // damaged or refused reply to a line or the payment, is cancelled and reported as unprintable
    // under "Informacja". A damaged or missing trend reply becomes a question with no cancel and
    // no title, while a refused trend is cancelled.
    const Przypadek przypadki[] = {
        {"all positive",
         {},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Koniec}),
         TWynikParagonu::Wydrukowano,
         "",
         "",
         0},
        {"silent printer",
         {{"trinit", std::nullopt}},
         RamkiPosnet({kP_Init}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         "Błąd",
         200},
        {"silent line",
         {{"trline", std::nullopt}},
         RamkiPosnet({kP_Init, kP_Linia1}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         "Błąd",
         200},
        {"open transaction is cancelled",
         {{"trinit", TOdpowiedz{RamkaPosnet("trinit\t?2038\t")}}},
         RamkiPosnet({kP_Init, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         std::string{kKomunikatAnulowanoPoprzednia},
         "Informacja",
         0},
        // The cancel's wait goes on counting the steps of "trinit".
        {"open transaction, cancel unanswered",
         {{"trinit", TOdpowiedz{RamkaPosnet("trinit\t?2038\t"), 120}}, {"prncancel", std::nullopt}},
         RamkiPosnet({kP_Init, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         "Błąd",
         200},
        {"other answer to trinit goes on",
         {{"trinit", TOdpowiedz{RamkaPosnet("trinit\t?1234\t")}}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Koniec}),
         TWynikParagonu::Wydrukowano,
         "",
         "",
         0},
        {"garbled trinit reply",
         {{"trinit", TOdpowiedz{Uszkodzona("trinit\t")}}},
         RamkiPosnet({kP_Init, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieMozna,
         "Informacja",
         0},
        {"refused line",
         {{"trline", kOdmowaLinii}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieMozna,
         "Informacja",
         0},
        {"garbled line reply",
         {{"trline", TOdpowiedz{Uszkodzona("trline\t")}}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieMozna,
         "Informacja",
         0},
        {"garbled payment reply",
         {{"trpayment", TOdpowiedz{Uszkodzona("trpayment\t")}}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieMozna,
         "Informacja",
         0},
        {"garbled end reply",
         {{"trend", TOdpowiedz{Uszkodzona("trend\t")}}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Koniec}),
         TWynikParagonu::Pytanie,
         kPytanie,
         "",
         0},
        {"silent end",
         {{"trend", std::nullopt}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Koniec}),
         TWynikParagonu::Pytanie,
         kPytanie,
         "",
         200},
        {"refused end",
         {{"trend", TOdpowiedz{RamkaPosnet("trend\t?1800\t")}}},
         RamkiPosnet({kP_Init, kP_Linia1, kP_Linia2, kP_Platnosc, kP_Koniec, kP_Anuluj}),
         TWynikParagonu::Niewydrukowano,
         kNieMozna,
         "Informacja",
         0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Every case uses a fresh sequence with the same two lines and kSuma.
        SekwencjaPosnet s({kP_Linia1, kP_Linia2}, kSuma);
        const auto przebieg = Uruchom(s, DrukarkaPosnet(p.wyjatki));
        EXPECT_EQ(przebieg.wyslane, p.wyslane);
        EXPECT_EQ(s.Wynik(), p.wynik);
        EXPECT_EQ(s.Komunikat(), p.komunikat);
        EXPECT_EQ(s.Tytul(), p.tytul);
        EXPECT_EQ(przebieg.kroki, p.kroki);
    }
}

TEST(SekwencjaPosnet, RamkaWKawalkachIGroszeZaokraglone) {
    // 12.345 zł is 1234.5 grosze and rounds up to 1235, which the payment and end frames carry.
    // The trinit reply, split after four bytes, holds back the line until its second part arrives.
    SekwencjaPosnet s({kP_Linia1}, 12'345'000); // 12,345 zł is 1235 grosze
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnet(kP_Init));
    const std::string odpowiedz = OdpowiedzPosnetPozytywna("trinit");
    s.Odbierz(odpowiedz.substr(0, 4));
    EXPECT_EQ(s.PobierzDoWyslania(), "");
    s.Odbierz(odpowiedz.substr(4));
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnet(kP_Linia1));
    s.Odbierz(OdpowiedzPosnetPozytywna("trline"));
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnet("trpayment\tty0\twa1235\tre0\t"));
    s.Odbierz(OdpowiedzPosnetPozytywna("trpayment"));
    EXPECT_EQ(s.PobierzDoWyslania(), RamkaPosnet("trend\tto1235\tfp1235\t"));
}

TEST(SekwencjaPosnet, BezLiniiNicNieWysyla) {
    // With no lines, the result is Wydrukowano from construction and no frame is produced.
    SekwencjaPosnet s({}, kSuma);
    EXPECT_EQ(s.Wynik(), TWynikParagonu::Wydrukowano);
    EXPECT_EQ(s.PobierzDoWyslania(), "");
}

} // namespace
