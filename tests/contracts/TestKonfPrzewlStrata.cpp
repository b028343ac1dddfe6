/*
 * Tests the rules and the database writes for confiscating, losing or transferring a whole
 * contract or one item of a partial sale, and for undoing each of these. The pure checks come
 * first: WejscieUmowy and WejsciePrzedmiotu map a status and flags to whether the window opens,
 * with which event kind and which message, and OpisZLinii shapes the description lines. The
 * fixture then stores records through ZapiszKonfPrzewlStrate and reads rows back with SQL. Okresy
 * prints periods as "type:event/item/start/end", with days relative to kDzis and "x" for a period
 * still open. Niezmienniki runs after each completed write to check the whole database.
 */
#include "contracts/KonfPrzewlStrata.h"
#include "contracts/OpisPrzedmiotu.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "tests/contracts/UsuniecieDane.h"
#include "tests/support/Niezmienniki.h"

#include <gtest/gtest.h>

using namespace kredana;
using namespace ::testy;

namespace {

using R = TRodzajZdarzenia;
using S = TStatusPrzedmiotu;
using T = TTrybKonfPrzewlStraty;

// Each row gives the asked kind, the contract status, the partial-sale mode, the contract's flag
// for that kind, and the expected window, message and warning. A forfeit of an open contract whose
// flag is already set is refused with a warning. An undo of a closed contract with the flag set
// opens the window. Partial-sale mode is refused without a warning. An unknown status gives
// neither a window nor a message.
TEST(KonfPrzewlStrataWejscie, UmowaWedlugStanuIFlagi) {
    const TStatusUmowy O = TStatusUmowy::Otwarta, Z = TStatusUmowy::Zamknieta;
    struct Przypadek {
        R rodzaj;
        TStatusUmowy status;
        bool czesciowa, flaga;
        bool okno;
        std::string komunikat;
        bool ostrzezenie;
    };
    const Przypadek przypadki[] = {
        {R::Konfiskata, O, false, false, true, "", false},
        {R::Konfiskata, O, false, true, false, "Umowa ma już status: Konfiskata", true},
        {R::Strata, O, false, true, false, "Umowa ma już status: Strata", true},
        {R::PrzewlaszczenieZamkniete, O, false, true, false, "Umowa ma już status: Przewłaszczona.", true},
        {R::CofniecieKonfiskaty, O, false, false, false, "", false},
        {R::CofniecieKonfiskaty, Z, false, true, true, "", false},
        {R::CofniecieStraty, Z, false, false, false, "Umowa nie ma statusu: Strata", true},
        {R::CofnieciePrzewlaszczeniaZamkniete, Z, false, false, false,
         "Umowa nie ma statusu: Przewłaszczona.", true},
        {R::Strata, Z, false, false, false, "", false},
        {R::Konfiskata, O, true, false, false,
         "Nie można wykonać operacji, ponieważ umowa jest w trybie sprzedaży częściowej.", false},
        {R::CofniecieKonfiskaty, Z, true, true, false,
         "Nie można wykonać operacji, ponieważ umowa jest w trybie sprzedaży częściowej.", false},
        {R::Konfiskata, TStatusUmowy::Nieznany, false, false, false, "", false},
    };
    for (const Przypadek& p : przypadki) {
        // The trace packs three codes into one number (kind code × 100 + status code × 10 + flag).
        // The partial-sale mode is not part of it.
        SCOPED_TRACE(RodzajZdarzeniaDoBazy(p.rodzaj) * 100 + StatusUmowyDoBazy(p.status) * 10 + p.flaga);
        const TWejscieKonfPrzewlStraty w = WejscieUmowy(p.rodzaj, p.status, p.czesciowa, p.flaga);
        EXPECT_EQ(w.Okno, p.okno);
        // The kind is compared only in cases that open the window.
        if (p.okno) {
            EXPECT_EQ(w.Rodzaj, p.rodzaj);
        }
        EXPECT_EQ(w.Komunikat, p.komunikat);
        EXPECT_EQ(w.Ostrzezenie, p.ostrzezenie);
    }
}

TEST(KonfPrzewlStrataWejscie, PrzedmiotWedlugStatusu) {
    // Status codes 1 to 11 and an unknown one; the transfer is asked for.
    const R pytany = R::PrzewlaszczenieZamknieteCzesciowa;
    // Codes 1–7 open the window with the asked transfer. Code 8 (sold) is refused with a warning.
    // Codes 9–11 open it with the matching undo. Code 12 is unknown and gives no window and an
    // empty message.
    for (int kod = 1; kod <= 12; ++kod) {
        SCOPED_TRACE(kod);
        const TWejscieKonfPrzewlStraty w = WejsciePrzedmiotu(pytany, StatusPrzedmiotuZBazy(kod));
        if (kod <= 7) {
            EXPECT_TRUE(w.Okno);
            EXPECT_EQ(w.Rodzaj, pytany);
        } else if (kod == 8) {
            EXPECT_FALSE(w.Okno);
            EXPECT_EQ(w.Komunikat, "Nie można wykonać operacji, ponieważ przedmiot został sprzedany.");
            EXPECT_TRUE(w.Ostrzezenie);
        } else if (kod <= 11) {
            const R cofniecie[] = {R::CofniecieKonfiskatyCzesciowa,
                                   R::CofnieciePrzewlaszczeniaZamknieteCzesciowa,
                                   R::CofniecieStratyCzesciowa};
            EXPECT_TRUE(w.Okno);
            // The index runs from code 9, so code 10 gives cofniecie[1], the undo of a closed
            // transfer.
            EXPECT_EQ(w.Rodzaj, cofniecie[kod - 9]);
        } else {
            EXPECT_FALSE(w.Okno);
            EXPECT_TRUE(w.Komunikat.empty());
        }
    }
}

TEST(KonfPrzewlStrataOpis, LiniePrzycieteIUciete) {
    // Lines holding only blanks become empty, and four empty lines join to an empty string.
    EXPECT_EQ(OpisZLinii({"  ", "", " \t", ""}), "");
    // The first line is trimmed and then cut to 35 characters, so "...próba 585" ends at "prób".
    // Each line except the last is followed by CRLF, giving three separators for four lines.
    EXPECT_EQ(OpisZLinii({" Złoty pierścionek z brylantem, próba 585 ", "", "b ", ""}),
              "Złoty pierścionek z brylantem, prób\r\n\r\nb\r\n");
}

class KonfPrzewlStrata : public UsuwanieTest {
public:
    // Builds a forfeit or undo record for a contract on a given day. An item id of 0 means the
    // whole contract. The mode is derived from the kind and item by TrybKonfPrzewlStraty. The
    // reason carries blanks on both sides so that the stored value shows the trimming.
    TZapisKonfPrzewlStraty Zapis(R rodzaj, std::int32_t umowa, int dzien, std::int32_t przedmiot = 0) {
        TZapisKonfPrzewlStraty z;
        z.Rodzaj = rodzaj;
        z.Tryb = TrybKonfPrzewlStraty(rodzaj, przedmiot, 0);
        z.ID_Umowy = umowa;
        z.ID_SprzedazCzesciowa = przedmiot;
        z.Data = dzien;
        z.Opis = {"Pierścionek", "", "", ""};
        z.Powod = " zaległość ";
        return z;
    }
    // Stores the record with kDzis as the day and kDzis + 0.5 as the date-time, passing a callback
    // that always answers 0. It expects the given return code (0 stored, -1 refused) and prints
    // the message on mismatch. It returns the new event id.
    std::int32_t Zapisz(const TZapisKonfPrzewlStraty& z, int oczekiwany = 0) {
        std::int32_t id = 0;
        std::string k;
        EXPECT_EQ(ZapiszKonfPrzewlStrate(
                      baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, id, k),
                  oczekiwany)
            << k;
        return id;
    }
    std::string Pole(const std::string& sql) { return Tekst(baza.Polaczenie, sql); }
    void Niezmienniki() {
        // The fixture's older contract exists for the numbering only and has
        // no events of its own.
        Wykonaj("DELETE FROM Umowy WHERE ID_Umowy=1");
        // A broken invariant is added as a non-fatal failure, so the rest of the test still runs.
        if (const auto n = kredana::testy::SprawdzNiezmienniki(SciezkaBazy())) {
            ADD_FAILURE() << n->Opis();
        }
    }
};

// Each forfeit of a whole contract back-dated, then undone on a later day
// (the period closes) or on its own day (the period goes).
TEST_F(KonfPrzewlStrata, UmowaUtrataICofniecieZOkresami) {
    // okresPo is the period list expected after the undo. A "%" in it stands for the forfeit's
    // event id and is filled in later.
    struct Przypadek {
        R utrata, cofniecie;
        const char* flaga;
        int dzienUtraty, dzienCofniecia;
        std::string okresPo;
    };
    // A confiscation on day -3 undone on day 0 leaves its period closed at 0. A loss undone on its
    // own day, and a transfer forfeited and undone on day 0, leave no period at all.
    const Przypadek przypadki[] = {
        {R::Konfiskata, R::CofniecieKonfiskaty, "Konfiskata", -3, 0, "2:%/0/-3/0"},
        {R::Strata, R::CofniecieStraty, "Strata", -2, -2, ""},
        {R::PrzewlaszczenieZamkniete, R::CofnieciePrzewlaszczeniaZamkniete, "PrzewlaszczenieZamkniete", 0, 0,
         ""},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.flaga);
        const std::int32_t umowa = NowaUmowa(kDzis - 5);
        const std::int32_t utrata = Zapisz(Zapis(p.utrata, umowa, kDzis + p.dzienUtraty));
        ASSERT_GT(utrata, 0);
        // The event stores the kind code, the contract's value of 1000 zł as 1000000000 amount
        // units, item kind 1, and the day. The description lines are joined with CRLF and the
        // reason is trimmed.
        EXPECT_EQ(
            Pole("SELECT RodzajZdarzenia || '/' || Wartosc || '/' || RodzajPrzedmiotu || '/' || Data || '/' "
                 "|| Opis || '/' || Powod FROM Zdarzenia WHERE ID_Zdarzenia=" +
                 std::to_string(utrata)),
            std::to_string(RodzajZdarzeniaDoBazy(p.utrata)) + "/1000000000/1/" +
                std::to_string(kDzis + p.dzienUtraty) + "/Pierścionek\r\n\r\n\r\n/zaległość");
        EXPECT_EQ(Okresy(umowa),
                  "2:" + std::to_string(utrata) + "/0/" + std::to_string(p.dzienUtraty) + "/x");
        // The forfeit closes the contract (status 2), sets the column named after the kind to 1,
        // and sets the closing date to the forfeit day.
        EXPECT_EQ(Pole("SELECT Status || '/' || " + std::string(p.flaga) +
                       " || '/' || DataZamkniecia FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)),
                  "2/1/" + std::to_string(kDzis + p.dzienUtraty));
        Niezmienniki();

        const std::int32_t cofniecie = Zapisz(Zapis(p.cofniecie, umowa, kDzis + p.dzienCofniecia));
        ASSERT_GT(cofniecie, utrata);
        // The undo repeats the forfeit's value and copies its mass.
        EXPECT_EQ(Pole("SELECT RodzajZdarzenia || '/' || Wartosc || '/' || Masa FROM Zdarzenia WHERE "
                       "ID_Zdarzenia=" +
                       std::to_string(cofniecie)),
                  std::to_string(RodzajZdarzeniaDoBazy(p.cofniecie)) + "/1000000000/" +
                      Pole("SELECT Masa FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(utrata)));
        std::string okres = p.okresPo;
        if (const auto i = okres.find('%'); i != std::string::npos) {
            okres.replace(i, 1, std::to_string(utrata));
        }
        EXPECT_EQ(Okresy(umowa), okres);
        // After the undo the contract is open again (status 1) and the kind's flag is cleared.
        EXPECT_EQ(Pole("SELECT Status || '/' || " + std::string(p.flaga) +
                       " FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)),
                  "1/0");
        Niezmienniki();
    }
}

// A write whose kind does not match the contract's current flag returns -1. Comparing Stan and
// Okresy before and after shows that nothing was written.
TEST_F(KonfPrzewlStrata, FlagaNiezgodnaZeSciezkaToBladZapisu) {
    const std::int32_t umowa = NowaUmowa(kDzis - 5);
    const std::string przed = Stan() + Okresy(umowa);
    // The undo of a contract that was never confiscated, and a second loss.
    Zapisz(Zapis(R::CofniecieKonfiskaty, umowa, kDzis), -1);
    EXPECT_EQ(Stan() + Okresy(umowa), przed);
    Zapisz(Zapis(R::Strata, umowa, kDzis));
    const std::string poStracie = Stan() + Okresy(umowa);
    Zapisz(Zapis(R::Strata, umowa, kDzis), -1);
    EXPECT_EQ(Stan() + Okresy(umowa), poStracie);
}

// The last open item forfeited closes the partial sale (kind 3 from its
// closing day); its undo later ends only that period.
TEST_F(KonfPrzewlStrata, PrzedmiotZamykaSprzedazCzesciowa) {
    // Items of 400 zł and 600 zł. The period inserted next is an already ended type-3 period, so
    // that the new closing must add its own period rather than reuse this one.
    const std::int32_t umowa = NowaUmowa(kDzis - 9);
    const std::int32_t p1 = DodajPrzedmiot(umowa, zl(400));
    const std::int32_t p2 = DodajPrzedmiot(umowa, zl(600));
    // An earlier closing through the items, already ended.
    Wykonaj("INSERT INTO SprzedazKonfiskata (ID_Umowy, Typ, DataOD, DataDO) VALUES (" +
            std::to_string(umowa) + ", 3, " + std::to_string(kDzis - 8) + ", " + std::to_string(kDzis - 7) +
            ")");
    const std::int32_t k1 = Zapisz(Zapis(R::KonfiskataCzesciowa, umowa, kDzis - 6, p1));
    // With p2 still open, confiscating p1 does not close the contract.
    EXPECT_EQ(Pole("SELECT Status FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)), "1");
    const std::int32_t k2 = Zapisz(Zapis(R::StrataCzesciowa, umowa, kDzis - 4, p2));
    // The lost item keeps the event id and takes status 11, the status that WejsciePrzedmiotu maps
    // to the undo of a loss. Its sale date is set to the loss day.
    EXPECT_EQ(Pole("SELECT ID_Zdarzenia || '/' || Status || '/' || DataSprzedazy || '/' || "
                   "IFNULL(StatusOpis, '') FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=" +
                   std::to_string(p2)),
              std::to_string(k2) + "/11/" + std::to_string(kDzis - 4) + "/");
    EXPECT_EQ(Pole("SELECT ID_SprzedazCzesciowa || '/' || Wartosc FROM Zdarzenia WHERE ID_Zdarzenia=" +
                   std::to_string(k2)),
              std::to_string(p2) + "/600000000");
    const std::string k1s = std::to_string(k1), k2s = std::to_string(k2);
    const std::string p1s = std::to_string(p1), p2s = std::to_string(p2);
    // Each item forfeit opens a type-2 period carrying its event and item. Closing the last open
    // item adds an open type-3 period from day -4.
    EXPECT_EQ(Okresy(umowa),
              "3:0/0/-8/-7 | 2:" + k1s + "/" + p1s + "/-6/x | 2:" + k2s + "/" + p2s + "/-4/x | 3:0/0/-4/x");
    EXPECT_EQ(
        Pole("SELECT Status || '/' || DataZamkniecia FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)),
        "2/" + std::to_string(kDzis - 4));
    Niezmienniki();

    const std::int32_t c2 = Zapisz(Zapis(R::CofniecieStratyCzesciowa, umowa, kDzis - 1, p2));
    // Undoing on day -1 ends both the item's period and the type-3 period on that day. The earlier
    // type-3 period and p1's period are left as they were.
    EXPECT_EQ(Okresy(umowa),
              "3:0/0/-8/-7 | 2:" + k1s + "/" + p1s + "/-6/x | 2:" + k2s + "/" + p2s + "/-4/-1 | 3:0/0/-4/-1");
    // The item is reset to status 1 without an event, and both sale-date columns are set to -1.
    EXPECT_EQ(Pole("SELECT ID_Zdarzenia || '/' || Status || '/' || DataSprzedazy || '/' || DataCzasSprzedazy "
                   "FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=" +
                   p2s),
              "0/1/-1/-1.0");
    // The lost event is linked to its undo through ID_Zdarzenia2.
    EXPECT_EQ(Pole("SELECT ID_Zdarzenia2 FROM Zdarzenia WHERE ID_Zdarzenia=" + k2s), std::to_string(c2));
    EXPECT_EQ(Pole("SELECT Status FROM Umowy WHERE ID_Umowy=" + std::to_string(umowa)), "1");
    Niezmienniki();

    // An undo on the forfeit's own day removes its period.
    Zapisz(Zapis(R::CofniecieKonfiskatyCzesciowa, umowa, kDzis - 6, p1));
    EXPECT_EQ(Okresy(umowa), "3:0/0/-8/-7 | 2:" + k2s + "/" + p2s + "/-4/-1 | 3:0/0/-4/-1");
}

// An edit given only the mode, the kind and the event id returns the same id. It stores blank
// description lines and a blank reason as empty text, and leaves the event's other columns, the
// state and the periods unchanged.
TEST_F(KonfPrzewlStrata, EdycjaZmieniaTylkoOpisIPowod) {
    const std::int32_t umowa = NowaUmowa(kDzis - 5);
    const std::int32_t id = Zapisz(Zapis(R::Konfiskata, umowa, kDzis - 2));
    const std::string reszta =
        "SELECT ID_Umowy || DataCzas || Data || Kolejny || RodzajZdarzenia || Wartosc || "
        "Masa FROM Zdarzenia WHERE ID_Zdarzenia=" +
        std::to_string(id);
    const std::string przed = Pole(reszta) + Stan() + Okresy(umowa);
    TZapisKonfPrzewlStraty z;
    z.Tryb = T::Edycja;
    z.Rodzaj = R::Konfiskata;
    z.ID_Zdarzenia = id;
    z.Opis = {"", "  ", "", ""};
    z.Powod = "   ";
    EXPECT_EQ(Zapisz(z), id);
    EXPECT_EQ(Pole("SELECT Opis || '/' || Powod FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
              "/");
    EXPECT_EQ(Pole(reszta) + Stan() + Okresy(umowa), przed);
}

TEST_F(KonfPrzewlStrata, WczytanieKazdegoTrybu) {
    const std::int32_t umowa = NowaUmowa(kDzis - 5);
    const std::int32_t przedmiotowa = NowaUmowa(kDzis - 6);
    const std::int32_t p = DodajPrzedmiot(przedmiotowa, zl(300));
    Wykonaj("UPDATE SprzedazCzesciowa SET Przedmiot='Bransoleta złota splot pancerka 19 cm 12 g' WHERE "
            "ID_SprzedazCzesciowa=" +
            std::to_string(p));
    TDaneKonfPrzewlStraty d;
    std::string k;
    // Reading a contract forfeit takes the first description line from the contract's item and the
    // amount from the contract. The earliest allowed day is the grant day, and the day is the
    // passed kDzis.
    ASSERT_EQ(WczytajKonfPrzewlStrate(baza, T::UtrataUmowy, R::Konfiskata, umowa, 0, 0, false, kDzis, d, k),
              0);
    EXPECT_EQ(d.Opis[0], "Pierścionek 2g");
    EXPECT_EQ(d.Kwota, zl(1000));
    EXPECT_EQ(d.DataMinimalna, kDzis - 5);
    EXPECT_EQ(d.Data, kDzis);
    EXPECT_NE(d.Umowa.find(" - KUPNO-ODKUP"), std::string::npos);
    // Reading an item forfeit takes the item's name and value. The earliest day comes from that
    // item's contract.
    ASSERT_EQ(WczytajKonfPrzewlStrate(baza, T::UtrataPrzedmiotu, R::StrataCzesciowa, przedmiotowa, p, 0, true,
                                      kDzis, d, k),
              0);
    EXPECT_EQ(d.Opis[0], "Bransoleta złota splot pancerka 19 cm 12 g");
    EXPECT_EQ(d.Kwota, zl(300));
    EXPECT_EQ(d.DataMinimalna, kDzis - 6);

    // A first line over 35 characters is stored cut.
    const std::int32_t id = Zapisz([&] {
        // The description read above is written back. After the cut to 35 characters the trailing
        // blank of "19 " is kept, because the line is trimmed before it is cut.
        TZapisKonfPrzewlStraty z = Zapis(R::StrataCzesciowa, przedmiotowa, kDzis - 1, p);
        z.Opis = d.Opis;
        return z;
    }());
    EXPECT_EQ(Pole("SELECT Opis FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
              "Bransoleta złota splot pancerka 19 \r\n\r\n\r\n");

    Zapisz(Zapis(R::Konfiskata, umowa, kDzis - 2));
    ASSERT_EQ(WczytajKonfPrzewlStrate(baza, T::CofniecieUmowy, R::CofniecieKonfiskaty, umowa, 0, 0, true,
                                      kDzis, d, k),
              0);
    // For an undo the earliest allowed day is the forfeit's own day, and the reason starts empty.
    EXPECT_EQ(d.DataMinimalna, kDzis - 2);
    EXPECT_EQ(d.Powod, "");
    ASSERT_EQ(WczytajKonfPrzewlStrate(baza, T::CofnieciePrzedmiotu, R::CofniecieStratyCzesciowa, przedmiotowa,
                                      p, 0, true, kDzis, d, k),
              0);
    EXPECT_EQ(d.Kwota, zl(300));
    EXPECT_EQ(d.DataMinimalna, kDzis - 1);
    // No confiscation to undo: a read failure.
    EXPECT_EQ(
        WczytajKonfPrzewlStrate(baza, T::CofniecieUmowy, R::CofniecieStraty, umowa, 0, 0, true, kDzis, d, k),
        -1);
    EXPECT_EQ(k, kKomunikatBladOdczytu);
}

// SprawdzWejscieKonfPrzewlStraty reads the status from the database. An existing contract opens
// the window. An unknown contract or item returns -1.
TEST_F(KonfPrzewlStrata, WejscieCzytaUmoweIPrzedmiot) {
    const std::int32_t umowa = NowaUmowa(kDzis - 5);
    TWejscieKonfPrzewlStraty w;
    std::string k;
    ASSERT_EQ(SprawdzWejscieKonfPrzewlStraty(baza, R::Strata, umowa, 0, 0, w, k), 0);
    EXPECT_TRUE(w.Okno);
    EXPECT_EQ(SprawdzWejscieKonfPrzewlStraty(baza, R::Strata, 999, 0, 0, w, k), -1);
    EXPECT_EQ(k, kKomunikatBladWczytania);
    EXPECT_EQ(SprawdzWejscieKonfPrzewlStraty(baza, R::StrataCzesciowa, umowa, 999, 0, w, k), -1);
    const std::int32_t p = DodajPrzedmiot(umowa, zl(100));
    Wykonaj("UPDATE SprzedazCzesciowa SET Status=11 WHERE ID_SprzedazCzesciowa=" + std::to_string(p));
    ASSERT_EQ(SprawdzWejscieKonfPrzewlStraty(baza, R::KonfiskataCzesciowa, umowa, p, 0, w, k), 0);
    // An item already in status 11 turns an asked confiscation into the undo of its loss.
    EXPECT_EQ(w.Rodzaj, R::CofniecieStratyCzesciowa);
}

} // namespace
