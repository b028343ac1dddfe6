/*
 * Drives SekwencjaElzab and SekwencjaRaportuElzab through whole exchanges against a scripted Elzab
 * printer. Each case checks the chunks sent, the result, the message, the title and the step
 * count. DrukarkaElzab answers each chunk by the name that Nazwa gives it. Per-name counters let
 * repeated calls of one command get different answers. Uruchom runs a sequence to its end and
 * returns a TPrzebieg. It can be handed a previous TPrzebieg so that a resumed run adds to the
 * same record.
 */
#include "PrzebiegSekwencji.h"
#include "core/Daty.h"
#include "printing/OdpowiedziElzab.h"
#include "printing/RaportyFiskalne.h"
#include "printing/SekwencjaElzab.h"

#include <gtest/gtest.h>

#include <map>

using namespace kredana;
using namespace kredana::testy;

namespace {

constexpr TKwota kSuma = 12'500'000; // 12,50 zł
const std::string kLinia = "\x1b\x06 PIERSCIONEK";
const std::string kNieOdpowiada{kKomunikatDrukarkaNieOdpowiada};
const std::string kPowod{kKomunikatPowod};
const std::string kACK = "\x06";
const std::string kNAK = "\x15";
// A one-byte string holding zero; a "\0" literal would give an empty string.
const std::string k00(1, '\0');

// The command a chunk carries, by name: S1 and S2 the status requests, "!" the
// start, "$" the end, SUMA the total, L and P the line and the payment (each
// with the status request 1 sent right after it).
std::string Nazwa(const std::string& bajty) {
    const std::string s1{kElzabStatus1};
    if (bajty == s1) {
        return "S1";
    }
    if (bajty == std::string{kElzabStatus2}) {
        return "S2";
    }
    // The start and end commands are named without their leading ESC.
    if (bajty == "\x1b!" || bajty == "\x1b$") {
        return bajty.substr(1);
    }
    // Any chunk starting with ESC 07 is the total, whatever amount follows.
    if (bajty.starts_with("\x1b\x07")) {
        return "SUMA";
    }
    // The line and the payment are recognised only with status request 1 appended in the same
    // chunk, as the sequence sends them. Anything else is "?", the name the report cases use to
    // script the report command.
    if (bajty == kLinia + s1) {
        return "L";
    }
    if (bajty == PlatnoscElzab(kSuma) + s1) {
        return "P";
    }
    return "?";
}

// The printer answers by command name; a listed command takes its answers in
// order, the last one repeating; nullopt is silence. Unlisted: status bytes
// 00h, ACK to "!" and "$", nothing to the total.
TDrukarka DrukarkaElzab(std::map<std::string, std::vector<std::optional<std::string>>> odpowiedzi) {
    // The counters sit behind a shared_ptr, so copies of the returned callable share them and they
    // can change inside its const call. A printer passed to Uruchom twice therefore continues its
    // scripts.
    auto licznik = std::make_shared<std::map<std::string, std::size_t>>();
    return [odpowiedzi = std::move(odpowiedzi),
            licznik](const std::string& rozkaz) -> std::optional<TOdpowiedz> {
        std::string n = Nazwa(rozkaz);
        // The line and payment chunks end with status request 1, so their reply is the status byte
        // and they draw from the S1 script.
        if (n == "L" || n == "P") {
            n = "S1";
        }
        if (auto it = odpowiedzi.find(n); it != odpowiedzi.end()) {
            // The index is capped at the last answer. For example, with {01, 01, 00} the first two
            // calls get 01 and every later call gets 00.
            const auto i = std::min((*licznik)[n]++, it->second.size() - 1);
            if (!it->second[i]) {
                return std::nullopt;
            }
            return TOdpowiedz{*it->second[i]};
        }
        // The total gets no reply by default, and the expected runs still go on to its status
        // requests.
        if (n == "SUMA") {
            return std::nullopt;
        }
        if (n == "!" || n == "$") {
            return TOdpowiedz{kACK};
        }
        return TOdpowiedz{std::string(1, '\0')};
    };
}

// Reduces the sent chunks to names so that whole runs compare as short lists.
std::vector<std::string> Nazwy(const TPrzebieg& p) {
    std::vector<std::string> r;
    for (const auto& b : p.wyslane) {
        r.push_back(Nazwa(b));
    }
    return r;
}

using TNazwy = std::vector<std::string>;
// The opening up to the start command: status 1 and status 2, asked twice.
const TNazwy kPoczatek = {"S1", "S2", "S1", "S2", "!"};
// The total's status request goes twice: after the pause and after its first step.
const TNazwy kCalosc = {"S1", "S2", "S1", "S2", "!",  "L", "S2", "S1", "S2", "SUMA",
                        "S1", "S1", "S2", "S1", "S2", "P", "S2", "S1", "S2", "$"};

TNazwy Plus(TNazwy a, const TNazwy& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(SekwencjaElzab, CaleWymiany) {
    using O = std::vector<std::optional<std::string>>;
    // The expected question after a rejected end: the reason, the rejection text, a blank line,
    // then the question.
    const std::string kPytanieKoniec =
        kPowod + "Drukarka odrzuciła rozkaz\r\n\r\n" + std::string{kPytanieElzabMimoTo};
    struct Przypadek {
        const char* opis;
        std::map<std::string, O> odpowiedzi;
        TNazwy wyslane;
        TWynikParagonu wynik;
        std::string komunikat;
        int kroki;
    };
    // A busy status 1 reply (01h) costs a step and repeats status 1, up to 200 steps in total, so
    // a printer that stays busy gets 200 requests. A silent printer gets one request and waits the
    // same 200 steps. Several status errors join into one reason, separated by CRLF. The silent
    // end's 202 adds its own 200-step wait to the 2 steps every complete run shows.
    const Przypadek przypadki[] = {
        {"all positive", {}, kCalosc, TWynikParagonu::Wydrukowano, "", 2},
        {"status 1 bit 20h goes on", {{"S1", {"\x20"}}}, kCalosc, TWynikParagonu::Wydrukowano, "", 2},
        {"busy then ready asks again after each step",
         {{"S1", {"\x01", "\x01", k00}}},
         Plus({"S1", "S1", "S1"}, TNazwy(kCalosc.begin() + 1, kCalosc.end())),
         TWynikParagonu::Wydrukowano,
         "",
         4},
        {"always busy ends after 200 steps in total",
         {{"S1", {"\x01"}}},
         TNazwy(200, "S1"),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        {"silent printer",
         {{"S1", {std::nullopt}}},
         {"S1"},
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada,
         200},
        {"two status 1 errors in one reason",
         {{"S1", {"\x0a"}}},
         {"S1"},
         TWynikParagonu::Niewydrukowano,
         kPowod + "Brak papieru lub podniesiona głowica\r\nZa niskie napięcie akumulatora / baterii "
                  "podtrzymującej. Proszę powiadomić serwis.",
         0},
        // Bit 02h sets the error, then the voided-receipt bit at the start lets it go on.
        {"status 1 byte 12h at the start goes on",
         {{"S1", {"\x12", k00}}},
         kCalosc,
         TWynikParagonu::Wydrukowano,
         "",
         2},
        {"voided receipt after the items",
         {{"S1", {k00, k00, "\x10"}}},
         {"S1", "S2", "S1", "S2", "!", "L"},
         TWynikParagonu::Niewydrukowano,
         kPowod + "Nastąpiło unieważnienie paragonu.",
         0},
        {"no daily report",
         {{"S2", {"\x08"}}},
         {"S1", "S2"},
         TWynikParagonu::Niewydrukowano,
         kPowod +
             "Nie został wykonany raport dobowy za poprzedni dzień sprzedaży (nie można wystawić paragonu "
             "fiskalnego).",
         0},
        {"status 2 bits 04h and 40h go on", {{"S2", {"\x44"}}}, kCalosc, TWynikParagonu::Wydrukowano, "", 2},
        {"NAK to the start",
         {{"!", {kNAK}}},
         kPoczatek,
         TWynikParagonu::Niewydrukowano,
         kPowod + "Drukarka odrzuciła rozkaz",
         0},
        {"silent start asks whether to retry",
         {{"!", {std::nullopt}}},
         kPoczatek,
         TWynikParagonu::PytanieCzyPonowic,
         std::string{kPytanieElzabPonowic},
         200},
        {"NAK to the end asks whether it was printed",
         {{"$", {kNAK}}},
         kCalosc,
         TWynikParagonu::Pytanie,
         kPytanieKoniec,
         2},
        {"silent end asks whether it was printed",
         {{"$", {std::nullopt}}},
         kCalosc,
         TWynikParagonu::Pytanie,
         kNieOdpowiada + "\r\n\r\n" + std::string{kPytanieElzabMimoTo},
         202},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case uses a fresh sequence with the single line and kSuma, so no counter or state
        // leaks between cases.
        SekwencjaElzab s({kLinia}, kSuma);
        const TPrzebieg przebieg = Uruchom(s, DrukarkaElzab(p.odpowiedzi));
        EXPECT_EQ(Nazwy(przebieg), p.wyslane);
        EXPECT_EQ(s.Wynik(), p.wynik);
        EXPECT_EQ(s.Komunikat(), p.komunikat);
        EXPECT_EQ(przebieg.kroki, p.kroki);
        // The title is checked only for failures: "Błąd" when nothing was printed, and "Pytanie"
        // for both kinds of question.
        if (p.wynik != TWynikParagonu::Wydrukowano) {
            EXPECT_EQ(s.Tytul(), p.wynik == TWynikParagonu::Niewydrukowano ? "Błąd" : "Pytanie");
        }
    }
}

// After a silent start, Ponow(false) ends the receipt unprinted with an empty message. Ponow(true)
// repeats the whole opening once. If the start is silent again, the run ends with the no-answer
// message instead of asking a second time.
TEST(SekwencjaElzab, PonowienieStartuTylkoRaz) {
    struct Przypadek {
        const char* opis;
        std::vector<std::optional<std::string>> start;
        bool tak;
        TNazwy wyslane;
        TWynikParagonu wynik;
        std::string komunikat;
    };
    const Przypadek przypadki[] = {
        {"No stops", {std::nullopt}, false, kPoczatek, TWynikParagonu::Niewydrukowano, ""},
        {"Yes and the start answers",
         {std::nullopt, kACK},
         true,
         Plus(kPoczatek, kCalosc),
         TWynikParagonu::Wydrukowano,
         ""},
        {"Yes and silent again: no second question",
         {std::nullopt},
         true,
         Plus(kPoczatek, kPoczatek),
         TWynikParagonu::Niewydrukowano,
         kNieOdpowiada},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SekwencjaElzab s({kLinia}, kSuma);
        // The same printer serves both runs, so the "!" counter carries over. With {nullopt, ACK},
        // the first start is silent and the retried one is acknowledged.
        const auto drukarka = DrukarkaElzab({{"!", p.start}});
        TPrzebieg przebieg = Uruchom(s, drukarka);
        ASSERT_EQ(s.Wynik(), TWynikParagonu::PytanieCzyPonowic);
        s.Ponow(p.tak);
        // Passing the first TPrzebieg back makes the sent list cover both runs, which is why the
        // expected lists are joined with Plus.
        przebieg = Uruchom(s, drukarka, przebieg);
        EXPECT_EQ(Nazwy(przebieg), p.wyslane);
        EXPECT_EQ(s.Wynik(), p.wynik);
        EXPECT_EQ(s.Komunikat(), p.komunikat);
    }
}

TEST(SekwencjaElzab, BajtySumyIPlatnosci) {
    // The payment is ESC, tab, '0' and a fixed label, then the amount as złote,grosze
    // right-aligned in 21 characters (15 spaces plus "125,50", or 17 plus "1,00"), then a newline.
    EXPECT_EQ(PlatnoscElzab(125'500'000), "\x1b\t0GOT\xE0WK\xA4" + std::string(15, ' ') + "125,50\n");
    EXPECT_EQ(PlatnoscElzab(1'000'000), "\x1b\t0GOT\xE0WK\xA4" + std::string(17, ' ') + "1,00\n");

    // With no lines, the line chunk and the three status requests after it drop out. That leaves
    // 16 chunks, with the total at index 5 and the payment at index 11.
    SekwencjaElzab s({}, 125'500'000);
    const TPrzebieg p = Uruchom(s, DrukarkaElzab({}));
    EXPECT_EQ(s.Wynik(), TWynikParagonu::Wydrukowano);
    ASSERT_EQ(p.wyslane.size(), 16u);
    // The total is ESC 07 followed by the four-byte little-endian grosze. The length is given
    // explicitly because the bytes contain zeros.
    EXPECT_EQ(p.wyslane[5], std::string("\x1b\x07\x06\x31\x00\x00", 6)); // 12550 grosze
    EXPECT_EQ(p.wyslane[11], PlatnoscElzab(125'500'000) + std::string{kElzabStatus1});
}

TEST(RaportElzab, Rozkazy) {
    EXPECT_EQ(RaportDobowyElzab(), "\x1b%");
    const int od = NumerDnia(2014, 3, 5);
    const int do_ = NumerDnia(2014, 4, 30);
    // Each date is six single-digit bytes, yy mm dd. For example, 5 March 2014 gives 1 4 0 3 0 5
    // and 30 April 2014 gives 1 4 0 4 3 0.
    EXPECT_EQ(RaportOkresowyElzab(od, do_),
              std::string("\x1b\x28\x01\x04\x00\x03\x00\x05\x01\x04\x00\x04\x03\x00", 14));
}

// Only ACK counts as success and NAK as a rejection. Any other byte, like silence, is waited out
// until the 30-step limit. The script is keyed "?" because Nazwa gives the report command that
// name.
TEST(RaportElzab, CaleWymiany) {
    using O = std::vector<std::optional<std::string>>;
    struct Przypadek {
        const char* opis;
        O odpowiedz;
        TWynikParagonu wynik;
        std::string komunikat;
        int kroki;
    };
    const Przypadek przypadki[] = {
        {"ACK within the limit", {kACK}, TWynikParagonu::Wydrukowano, "", 0},
        {"NAK", {kNAK}, TWynikParagonu::Niewydrukowano, kPowod + "Drukarka odrzuciła rozkaz", 0},
        {"other bytes are ignored", {k00}, TWynikParagonu::Niewydrukowano, kNieOdpowiada, 30},
        {"silent printer", {std::nullopt}, TWynikParagonu::Niewydrukowano, kNieOdpowiada, 30},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        SekwencjaRaportuElzab s(RaportDobowyElzab());
        const TPrzebieg przebieg = Uruchom(s, DrukarkaElzab({{"?", p.odpowiedz}}));
        // The report run sends only the report command, with no status requests before it.
        EXPECT_EQ(przebieg.wyslane, std::vector<std::string>{"\x1b%"});
        EXPECT_EQ(s.Wynik(), p.wynik);
        EXPECT_EQ(s.Komunikat(), p.komunikat);
        EXPECT_EQ(przebieg.kroki, p.kroki);
    }
}

} // namespace
