/*
 * Tests how OdczytajOdpowiedzElzab reads one chunk of printer reply into a TFiskalna, according to
 * OstatniRozkaz and PostepParagonu. The reply sets Stan, OpisBledu, Zajeta, CzekaNaACK and
 * LicznikKrokowElzab. ResetElzab prepares each state first and is tested on its own at the end. A
 * status command's reply is read as a bit field, and any other command's reply as ACK or NAK.
 */
#include "printing/OdpowiedziElzab.h"

#include <gtest/gtest.h>

using namespace kredana;

namespace {

struct Przypadek {
    int bajt;
    int postep; // PostepParagonu before the answer
    int stan;
    std::string opis;
    bool zajeta = false;
};

// The state after sending rozkaz: nothing awaited, not busy, a step count of 57 and a stale
// description. This shows whether a reply clears the count and whether it keeps or replaces the
// description.
TFiskalna PoRozkazie(std::string_view rozkaz, int postep) {
    TFiskalna f;
    ResetElzab(f, false, false);
    f.OstatniRozkaz = rozkaz;
    f.PostepParagonu = postep;
    f.LicznikKrokowElzab = 57;
    f.OpisBledu = "stary opis";
    return f;
}

void Sprawdz(std::string_view rozkaz, const Przypadek& p) {
    TFiskalna f = PoRozkazie(rozkaz, p.postep);
    // The status byte is followed by 55h, which none of the expected results depend on.
    OdczytajOdpowiedzElzab(f, std::string{static_cast<char>(p.bajt), '\x55'});
    SCOPED_TRACE(testing::Message() << "bajt " << std::hex << p.bajt << " postep " << p.postep);
    EXPECT_EQ(f.Stan, p.stan);
    EXPECT_EQ(f.OpisBledu, p.opis);
    EXPECT_EQ(f.Zajeta, p.zajeta);
    // Every status reply, whatever its bits, zeroes the step count.
    EXPECT_EQ(f.LicznikKrokowElzab, 0);
}

const std::string kPapier = "Brak papieru lub podniesiona głowica";
const std::string kAkumulator =
    "Za niskie napięcie akumulatora / baterii podtrzymującej. Proszę powiadomić serwis.";
const std::string kKontroler = "Brak komunikacji z kontrolerem drukarki.";

// Each error bit adds its own message, joined by CR LF in rising bit order. For example, 0Ah gives
// the 02h message and then the 08h message. A reply read as OK keeps the old description.
TEST(OdpowiedziElzab, Status1) {
    const Przypadek przypadki[] = {
        {0x00, 0, kStanElzabOK, "stary opis"},
        {0x20, 0, kStanElzabOK, "stary opis"},
        {0xFF, 0, kStanElzabOK, "stary opis"}, // bit 20h outweighs every error bit
        {0x01, 0, kStanElzabBrak, "stary opis", true},
        {0x03, 0, kStanElzabBrak, "stary opis", true}, // busy outweighs the error bits
        {0x02, 0, kStanElzabBlad, kPapier},
        {0x04, 0, kStanElzabBlad, "Awaria drukarki."},
        {0x08, 0, kStanElzabBlad, kAkumulator},
        {0x40, 0, kStanElzabBlad, "Wydruk zatrzymany z powodu braku papieru."},
        {0x80, 0, kStanElzabBlad, kKontroler},
        {0x0A, 0, kStanElzabBlad, kPapier + "\r\n" + kAkumulator},
        {0xDE, 5, kStanElzabBlad,
         kPapier + "\r\nAwaria drukarki.\r\n" + kAkumulator +
             "\r\nNastąpiło unieważnienie paragonu.\r\nWydruk zatrzymany z powodu braku "
             "papieru.\r\n" +
             kKontroler},
        // Bit 10h: a voided receipt once items were sent; at a receipt's start it
        // lets the receipt go on, even past an error bit read before it.
        {0x10, 5, kStanElzabBlad, "Nastąpiło unieważnienie paragonu."},
        {0x10, 4, kStanElzabBlad, "Nastąpiło unieważnienie paragonu."},
        {0x10, 1, kStanElzabOK, ""},
        {0x12, 1, kStanElzabOK, kPapier},
        {0x10, 0, kStanElzabBrak, ""},
        {0x50, 1, kStanElzabBlad, "Wydruk zatrzymany z powodu braku papieru."},
    };
    for (const auto& p : przypadki) {
        Sprawdz(kElzabStatus1, p);
    }
}

// 04h and 40h are never errors here, and BFh, every bit but 40h, reads as OK with the old
// description. 01h, 02h, 08h, 10h, 20h and 80h alone are errors, and 89h joins three messages in
// bit order.
TEST(OdpowiedziElzab, Status2) {
    const std::string kRaport = "Nie został wykonany raport dobowy za poprzedni dzień sprzedaży "
                                "(nie można wystawić paragonu fiskalnego).";
    const Przypadek przypadki[] = {
        {0x00, 0, kStanElzabOK, "stary opis"},
        {0x04, 0, kStanElzabOK, "stary opis"},
        {0x40, 0, kStanElzabOK, "stary opis"},
        {0xBF, 0, kStanElzabOK, "stary opis"},
        {0x01, 0, kStanElzabBlad, "Brak wolnego miejsca w bazie kontrolnej nazw i stawek."},
        {0x02, 0, kStanElzabBlad, "W pamięci znajduje się dokument do wydrukowania."},
        {0x08, 5, kStanElzabBlad, kRaport},
        {0x10, 0, kStanElzabBlad, "Błąd w pamięci RAM (RAM był kasowany)."},
        {0x20, 0, kStanElzabBlad, "Nastąpiło zablokowanie nazwy towaru w paragonie."},
        {0x80, 0, kStanElzabBlad, kKontroler},
        {0x89, 0, kStanElzabBlad,
         "Brak wolnego miejsca w bazie kontrolnej nazw i stawek.\r\n" + kRaport + "\r\n" + kKontroler},
    };
    for (const auto& p : przypadki) {
        Sprawdz(kElzabStatus2, p);
    }
}

// Only the first byte of the chunk counts. 06h is OK and 15h is a rejection; either one ends the
// wait for an ACK. Any other byte, or an empty chunk, leaves Stan at Brak and keeps waiting.
// Without an awaited ACK, neither byte changes anything.
TEST(OdpowiedziElzab, AckINak) {
    struct PrzypadekACK {
        bool czeka;
        std::string porcja;
        int stan;
        std::string opis;
        bool czekaPo;
    };
    const PrzypadekACK przypadki[] = {
        {true, "\x06", kStanElzabOK, "", false},
        {true, "\x15\x06", kStanElzabBlad, "Drukarka odrzuciła rozkaz", false},
        {true, "\x06\x15", kStanElzabOK, "", false}, // only the first byte counts
        {true, "x\x06", kStanElzabBrak, "", true},   // any other byte is ignored
        {true, std::string{'\0'}, kStanElzabBrak, "", true},
        {true, "", kStanElzabBrak, "", true},
        {false, "\x06", kStanElzabBrak, "", false}, // nothing awaited
        {false, "\x15", kStanElzabBrak, "", false},
    };
    for (const auto& p : przypadki) {
        TFiskalna f;
        ResetElzab(f, p.czeka, false);
        f.OstatniRozkaz = "\x1b!";
        f.LicznikKrokowElzab = 57;
        OdczytajOdpowiedzElzab(f, p.porcja);
        SCOPED_TRACE(testing::Message() << "czeka " << p.czeka << " porcja " << p.porcja);
        EXPECT_EQ(f.Stan, p.stan);
        EXPECT_EQ(f.OpisBledu, p.opis);
        EXPECT_EQ(f.CzekaNaACK, p.czekaPo);
        // The step count is zeroed only when the reply settles the state. While still undecided,
        // it stays at 57.
        EXPECT_EQ(f.LicznikKrokowElzab, p.stan == kStanElzabBrak ? 57 : 0);
    }
}

TEST(OdpowiedziElzab, StatusNieCzytaACK) {
    // After a status request an ACK byte is a status byte (06h: bits 02h and 04h).
    TFiskalna f = PoRozkazie(kElzabStatus1, 0);
    f.CzekaNaACK = true;
    // Read as status 1, 06h sets bits 02h and 04h, so two error messages follow, and the ACK wait
    // stays set.
    OdczytajOdpowiedzElzab(f, "\x06");
    EXPECT_EQ(f.Stan, kStanElzabBlad);
    EXPECT_EQ(f.OpisBledu, kPapier + "\r\nAwaria drukarki.");
    EXPECT_TRUE(f.CzekaNaACK);
}

TEST(OdpowiedziElzab, Reset) {
    TFiskalna f;
    f.Stan = kStanElzabBlad;
    f.LicznikKrokowElzab = 12;
    f.OpisBledu = "x";
    f.OstatniRozkaz = std::string{kElzabStatus2};
    f.PostepParagonu = 5;
    // The second argument sets CzekaNaACK and the third sets Zajeta. Stan, the step count and the
    // description are reset.
    ResetElzab(f, true, true);
    EXPECT_EQ(f.Stan, kStanElzabBrak);
    EXPECT_TRUE(f.CzekaNaACK);
    EXPECT_TRUE(f.Zajeta);
    EXPECT_EQ(f.LicznikKrokowElzab, 0);
    EXPECT_EQ(f.OpisBledu, "");
    // The request and the receipt's progress are the caller's to set.
    EXPECT_EQ(f.OstatniRozkaz, kElzabStatus2);
    EXPECT_EQ(f.PostepParagonu, 5);
}

} // namespace
