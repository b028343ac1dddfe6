/*
 * Checks the slip list, the rights around it, edits and deletions, and the printed report.
 * WczytajSzczegolyKPKW lists one cashier's slips of one kind, totals only positive amounts, and
 * also serves the system and deleted-cashier filters. The rights test drives OdmowaUsunieciaKPKW,
 * PolaEdycjiKPKW and WstepnaEdycjaKPKW from one table of situations. A slip is loaded with
 * WczytajSlipDoEdycji, and ZmianaSlipu reduces what was typed to the fields that both differ and
 * may change. ZapiszZmianeSlipu or UsunSlip then move the slip's day and every later day by the
 * difference; on a day missing from the book they refuse with 1 and log it, unless only the
 * comment changes. RaportKPKW builds the printout lines.
 */
#include "cash/RaportKPKW.h"
#include "cash/SlipyKPKW.h"
#include "cash/SzczegolyKPKW.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Hasla.h"
#include "core/KodujTekst.h"
#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

using namespace kredana;
using testy::Liczba;

namespace {

const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// Three days of cash book up to today, each opening and closing at 1000 zł;
// Anna (KP), Bogdan (KW) and Celina (both roles).
class SzczegolyKPKW : public testy::TestNowejBazy {
protected:
    // The same three 1000 zł days as the other cash tests. These cashiers get an empty Haslo
    // written directly.
    void Przygotuj() override {
        Wykonaj("DELETE FROM Kasjerzy");
        for (int d = kDzis - 2; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 1000000000, 1000000000)");
        }
        Kasjer(1, "Anna", "1");
        Kasjer(2, "Bogdan", "2");
        Kasjer(3, "Celina", "3");
    }

    // Name and role are encoded as the application stores them, and the sort key is taken from the
    // plain name.
    void Kasjer(int id, const std::string& nazwa, const std::string& rola) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj("INSERT INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) VALUES "
                "(:par_ID, :par_Kasjer, :par_Klucz, '', :par_Inne, '', '')");
        q.Ustaw(":par_ID", id);
        q.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
        q.Ustaw(":par_Klucz", KluczSortowania(nazwa));
        q.Ustaw(":par_Inne", ZakodujDoBazy(rola));
        q.Wykonaj();
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // Writes a slip by hand. NumerKPKW counts every event of the kind with no month split, the
    // comment is " uwaga " with its spaces, and an empty name is stored as an empty string rather
    // than encoded. The id returned is the table's highest, which is this row as long as nothing
    // else inserts in between.
    std::int32_t Slip(int dzien, TKPKW rodzaj, TKwota kwota, int kasjer, const std::string& nazwa = "",
                      int zmianaKwoty = 0) {
        TZapytanie q(baza.Polaczenie);
        q.Dodaj(
            "INSERT INTO Zdarzenia (Kolejny, Data, DataCzas, RodzajZdarzenia, KPKW, NumerKPKW, Wartosc, "
            "ID_Kasjera, Kasjer, Komentarz, ZmianaKwotyUmowy) VALUES ((SELECT IFNULL(MAX(Kolejny), 0)+1 FROM "
            "Zdarzenia WHERE Data=:par_Data), :par_Data, :par_DataCzas, :par_Rodzaj, :par_KPKW, (SELECT "
            "COUNT(*)+1 FROM Zdarzenia WHERE RodzajZdarzenia=:par_Rodzaj), :par_Wartosc, :par_Kasjer, "
            ":par_Nazwa, ' uwaga ', :par_Zmiana)");
        q.Ustaw(":par_Data", dzien);
        // Noon, so the time shows as 12:00 once hours are switched on.
        q.Ustaw(":par_DataCzas", dzien + 0.5);
        q.Ustaw(":par_Rodzaj", RodzajZdarzeniaDoBazy(KPKWRodzajZdarzenia(rodzaj)));
        q.Ustaw(":par_KPKW", KPKWDoBazy(rodzaj));
        q.Ustaw(":par_Wartosc", kwota);
        q.Ustaw(":par_Kasjer", kasjer);
        q.Ustaw(":par_Nazwa", nazwa.empty() ? std::string{} : ZakodujDoBazy(nazwa));
        q.Ustaw(":par_Zmiana", zmianaKwoty);
        q.Wykonaj();
        return static_cast<std::int32_t>(Liczba(baza.Polaczenie, "SELECT MAX(ID_Zdarzenia) FROM Zdarzenia"));
    }

    std::int64_t Bilans(const std::string& kolumna, int dzien) {
        return Liczba(baza.Polaczenie,
                      "SELECT " + kolumna + " FROM Bilans WHERE Data=" + std::to_string(dzien));
    }

    // filtr picks the cashier whose slips are listed; every call passes the same further argument
    // 1. The call must succeed.
    TSzczegolyKPKW Lista(int od, int doDnia, TKPKW rodzaj, std::int32_t filtr) {
        TSzczegolyKPKW s;
        EXPECT_EQ(WczytajSzczegolyKPKW(baza, od, doDnia, rodzaj, filtr, 1, s, komunikat), 0) << komunikat;
        return s;
    }

    // Loads a slip the way the edit window sees it, and expects success.
    TSlipDoEdycji Wczytaj(std::int32_t id) {
        TSlipDoEdycji s;
        EXPECT_EQ(WczytajSlipDoEdycji(baza, id, s, komunikat), 0) << komunikat;
        return s;
    }
};

TEST_F(SzczegolyKPKW, ListHoldsTheFilteredSlipsAndTotalsThoseAboveZero) {
    Slip(kDzis - 1, TKPKW::KP, zl(50), 1, "Anna");
    Slip(kDzis, TKPKW::KP, -zl(5), 1, "Anna");
    Slip(kDzis, TKPKW::KP, zl(7), 99, "Zenon");
    Slip(kDzis, TKPKW::KP, zl(3), 0, "", 1);
    Slip(kDzis, TKPKW::KW, zl(40), 1, "Anna");
    const std::int32_t ostatni = Slip(kDzis, TKPKW::KP, zl(2), 1, "Anna");

    // Anna's KP slips over three days are yesterday's 50 zł, today's -5 and today's 2 zł. The KW
    // slip and the other cashiers' slips are filtered out.
    const TSzczegolyKPKW anna = Lista(kDzis - 2, kDzis, TKPKW::KP, 1);
    ASSERT_EQ(anna.Slipy.size(), 3u);
    // Each row shows a running number, the date without time by default, the amount without
    // currency, and the comment trimmed.
    EXPECT_EQ(anna.Slipy[0].Lp, "1");
    EXPECT_EQ(anna.Slipy[0].DataCzasTekst, DataNaTekst(kDzis - 1));
    EXPECT_EQ(anna.Slipy[0].WartoscTekst, "50,00");
    EXPECT_EQ(anna.Slipy[0].Komentarz, "uwaga");
    EXPECT_EQ(anna.Slipy[0].Kasjer, "Anna");
    // A negative amount shows empty and is left out of the total: 50 + 2 = 52.
    EXPECT_EQ(anna.Slipy[1].WartoscTekst, "");
    EXPECT_EQ(anna.SumaTekst, "52,00 zł");
    // OstatniSlip is the id of the slip written last.
    EXPECT_EQ(anna.OstatniSlip, ostatni);
    EXPECT_EQ(anna.NazwaKasjera, "Anna");
    EXPECT_EQ(anna.NazwaDrukujacego, "Anna");

    // The slip of cashier 0 with ZmianaKwotyUmowy set shows up under both the deleted filter and
    // the system filter.
    const TSzczegolyKPKW usunieci = Lista(kDzis, kDzis, TKPKW::KP, kKasjerUsuniety);
    ASSERT_EQ(usunieci.Slipy.size(), 2u); // Zenon's and the system's (cashier 0 is no cashier)
    EXPECT_EQ(usunieci.Slipy[0].Kasjer, "Zenon");
    const TSzczegolyKPKW system = Lista(kDzis, kDzis, TKPKW::KP, kKasjerSystem);
    ASSERT_EQ(system.Slipy.size(), 1u);
    EXPECT_EQ(system.Slipy[0].Kasjer, "System");

    // With hours on, the time follows the date; DataCzas is noon.
    Wykonaj("UPDATE Stale SET PokazujGodzine=1");
    EXPECT_EQ(Lista(kDzis - 1, kDzis - 1, TKPKW::KP, 1).Slipy[0].DataCzasTekst,
              DataNaTekst(kDzis - 1) + " 12:00");
    // A day without slips totals 0,00 zł rather than an empty text.
    EXPECT_EQ(Lista(kDzis - 2, kDzis - 2, TKPKW::KP, 1).SumaTekst, "0,00 zł");
}

// The rights of the list and the slip window, one row per situation.
TEST(PrawaKPKW, DeletionAndEditModesFollowTheRights) {
    // Right 35 covers the cashier's own slips and right 36 covers all slips.
    const std::int64_t p35 = BitPrawa(TPrawoKasjera::EdycjaUsuwanieWlasnychKPKW);
    const std::int64_t p36 = BitPrawa(TPrawoKasjera::EdycjaUsuwanieWszystkichKPKW);
    constexpr int kDzisiaj = 100;
    constexpr std::int32_t kOstatni = 9;
    struct Przypadek {
        const char* opis;
        std::int64_t prawa;
        bool administrator, trybAdministratora, hasloGlowne, logowanie;
        std::int32_t zalogowany, kasjerSlipu;
        int dzien;
        std::int32_t idSlipu;
        const char* powod; // nullptr: deletion allowed
        TTrybEdycjiKPKW tryb;
        bool kasjer, kwota, komentarz;
    };
    const char* obcy = "Operacja nie należy do zalogowanego kasjera.";
    const char* dzien = "Operacja była wykonana w innym dniu.";
    const char* nieOstatni = "Operacja nie jest ostatnią operacją tego typu.";
    const char* brakPraw = "Zalogowany kasjer nie posiada uprawnień.";
    const char* brakKasjera = "Brak zalogowanego kasjera.";
    using enum TTrybEdycjiKPKW;
    // Under right 35, the own latest slip of today may be deleted, and its amount and comment may
    // be edited but not its cashier. An own slip of an earlier day keeps only the comment
    // editable, and another cashier's slip is view only.
    const Przypadek przypadki[] = {
        {"right 35, own latest of today", p35, false, false, true, true, 5, 5, kDzisiaj, kOstatni, nullptr,
         Ograniczona, false, true, true},
        {"right 35, another's", p35, false, false, true, true, 5, 6, kDzisiaj, kOstatni, obcy, Podglad, false,
         false, false},
        {"right 35, own of an earlier day", p35, false, false, true, true, 5, 5, kDzisiaj - 1, kOstatni,
         dzien, Ograniczona, false, false, true},
        {"right 35, own of today not the latest", p35, false, false, true, true, 5, 5, kDzisiaj, 3,
         nieOstatni, Ograniczona, false, true, true},
        {"right 36, another's earlier", p36, false, false, true, true, 5, 6, kDzisiaj - 1, 3, nullptr, Pelna,
         true, true, true},
        {"administrator role", 0, true, false, true, true, 5, 6, kDzisiaj - 1, 3, nullptr, Pelna, true, true,
         true},
        {"administrator mode", 0, false, true, true, true, 0, 6, kDzisiaj - 1, 3, nullptr, Pelna, true, true,
         true},
        {"no main password", 0, false, false, false, true, 0, 6, kDzisiaj - 1, 3, nullptr, Pelna, true, true,
         true},
        {"no rights, logged in", 0, false, false, true, true, 5, 5, kDzisiaj, kOstatni, brakPraw, Podglad,
         false, false, false},
        {"no rights, nobody logged in", 0, false, false, true, true, 0, 6, kDzisiaj, kOstatni, brakKasjera,
         Podglad, false, false, false},
        {"login off, today", 0, false, false, true, false, 0, 6, kDzisiaj, kOstatni, brakKasjera, Ograniczona,
         true, true, true},
        {"login off, earlier", p35, false, false, true, false, 5, 6, kDzisiaj - 1, kOstatni, obcy,
         Ograniczona, false, false, true},
    };
    // Right 36, the administrator role, administrator mode and an unset main password each give
    // full editing and allow deleting even an earlier, non-latest slip of another cashier. With
    // login off, a slip of today is still edited with all three fields in limited mode, yet
    // deletion is refused.
    for (const Przypadek& p : przypadki) {
        TKontekstUprawnienKPKW k;
        k.Uprawnienia.PrawaKasjera = p.prawa;
        k.Uprawnienia.KasjerAdministrator = p.administrator;
        k.Uprawnienia.HasloGlowneUstawione = p.hasloGlowne;
        k.Uprawnienia.LogowanieWlaczone = p.logowanie;
        k.TrybAdministratora = p.trybAdministratora;
        k.ZalogowanyKasjer = p.zalogowany;
        k.Dzisiaj = kDzisiaj;
        TZdarzenieKPKW slip;
        slip.ID_Zdarzenia = p.idSlipu;
        slip.ID_Kasjera = p.kasjerSlipu;
        slip.Data = p.dzien;
        // A refusal is the fixed heading followed by the reason after "Powód: "; an allowed
        // deletion gives an empty string.
        const std::string odmowa = OdmowaUsunieciaKPKW(k, slip, kOstatni);
        EXPECT_EQ(odmowa, p.powod ? std::string("Nie można usunąć operacji.\r\nPowód: ") + p.powod : "")
            << p.opis;
        // The field flags depend only on the cashier and the day, not on the slip id, so the
        // not-latest case keeps amount and comment editable.
        const TPolaEdycjiKPKW pola = PolaEdycjiKPKW(k, p.kasjerSlipu, p.dzien);
        EXPECT_EQ(pola.Tryb, p.tryb) << p.opis;
        EXPECT_EQ(std::tie(pola.Kasjer, pola.Kwota, pola.Komentarz), std::tie(p.kasjer, p.kwota, p.komentarz))
            << p.opis;
        // The list's preliminary flag agrees with the slip window's mode but
        // for login off, which only the slip window knows.
        if (p.logowanie) {
            EXPECT_EQ(WstepnaEdycjaKPKW(k, p.kasjerSlipu), pola.Edycja()) << p.opis;
        }
    }
    TZdarzenieKPKW slip;
    slip.ID_Zdarzenia = kOstatni;
    // Deleting the latest slip asks plainly; any other slip first gets a warning about a gap in
    // the numbering.
    EXPECT_EQ(PytanieUsunieciaKPKW(slip, kOstatni), "Czy usunąć zaznaczoną operację ?");
    slip.ID_Zdarzenia = 3;
    EXPECT_EQ(
        PytanieUsunieciaKPKW(slip, kOstatni),
        "UWAGA: Usunięcie operacji spowoduje przerwę w numeracji.\r\n\r\nCzy usunąć zaznaczoną operację ?");
}

TEST_F(SzczegolyKPKW, DeletingASlipMovesItsDayAndEveryLaterDay) {
    struct {
        TKPKW rodzaj;
        const char* kolumna;
        TKwota ruch; // how the balances move
    } const przypadki[] = {{TKPKW::KP, "KP", -zl(50)}, {TKPKW::KW, "KW", zl(50)}};
    for (const auto& p : przypadki) {
        // Reset on each pass. The slip's day holds 50 zł in its kind column, matching the slip
        // written next.
        Wykonaj("UPDATE Bilans SET KP=0, KW=0, KwotaOtwarcia=1000000000, KwotaZamkniecia=1000000000");
        Wykonaj(std::string("UPDATE Bilans SET ") + p.kolumna +
                "=50000000 WHERE Data=" + std::to_string(kDzis - 2));
        const std::int32_t id = Slip(kDzis - 2, p.rodzaj, zl(50), 1, "Anna");
        // KP trace: the day's KP drops from 50 to 0 and its closing from 1000 to 950 while its
        // opening stays, and both later days open and close at 950. For KW the same moves go up to
        // 1050.
        ASSERT_EQ(UsunSlip(baza, id, komunikat), 0) << komunikat;
        EXPECT_EQ(Liczba(baza.Polaczenie,
                         "SELECT COUNT(*) FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
                  0);
        EXPECT_EQ(Bilans(p.kolumna, kDzis - 2), 0) << p.kolumna;
        EXPECT_EQ(Bilans("KwotaOtwarcia", kDzis - 2), zl(1000)) << p.kolumna;
        EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 2), zl(1000) + p.ruch) << p.kolumna;
        for (int d = kDzis - 1; d <= kDzis; ++d) {
            EXPECT_EQ(Bilans("KwotaOtwarcia", d), zl(1000) + p.ruch) << p.kolumna << d;
            EXPECT_EQ(Bilans("KwotaZamkniecia", d), zl(1000) + p.ruch) << p.kolumna << d;
        }
    }
}

TEST_F(SzczegolyKPKW, ASlipDayMissingFromTheCashBookRefusesAndWritesNothing) {
    // What moves the book is refused and logged; a comment alone is saved.
    struct {
        const char* opis;
        bool usun;
        std::optional<std::int32_t> kasjer;
        std::optional<TKwota> kwota;
        std::optional<std::string> komentarz;
        const char* skutek; // nullptr: saved
    } const przypadki[] = {
        {"deletion", true, {}, {}, {}, kSlipNieUsuniety},
        {"amount", false, {}, zl(20), {}, kSlipNieZapisany},
        {"amount and comment", false, {}, zl(20), "inny", kSlipNieZapisany},
        {"cashier", false, 3, {}, {}, kSlipNieZapisany},
        {"comment only", false, {}, {}, "inny", nullptr},
    };
    // The Error.log in the test folder is removed on each pass, so the existence check sees only
    // that pass.
    const std::string log = (folder / "Error.log").string();
    for (const auto& p : przypadki) {
        std::filesystem::remove(log);
        // kDzis - 5 is 2024-06-05, outside the three days the book holds.
        const std::int32_t id = Slip(kDzis - 5, TKPKW::KP, zl(10), 1, "Anna");
        const std::string gdzie = " WHERE ID_Zdarzenia=" + std::to_string(id);
        komunikat.clear();
        int wynik = 0;
        if (p.usun) {
            wynik = UsunSlip(baza, id, komunikat);
        } else {
            TZmianaSlipu z;
            z.ID_Kasjera = p.kasjer;
            z.Wartosc = p.kwota;
            z.Komentarz = p.komentarz;
            // Each optional field left empty is a field that does not change.
            wynik = ZapiszZmianeSlipu(baza, Wczytaj(id), z, komunikat);
        }
        // Closings plus KP over all days stay at 3 × 1000 zł, so nothing in the book moved.
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT SUM(KwotaZamkniecia) + SUM(KP) FROM Bilans"), 3 * zl(1000))
            << p.opis;
        if (p.skutek == nullptr) {
            EXPECT_EQ(wynik, 0) << p.opis << komunikat;
            EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT Komentarz FROM Zdarzenia" + gdzie), "inny");
            EXPECT_FALSE(std::filesystem::exists(log)) << p.opis;
            continue;
        }
        // A refused change returns 1 and leaves the row as written, comment included, even when a
        // new comment came along with the amount.
        EXPECT_EQ(wynik, 1) << p.opis;
        EXPECT_EQ(komunikat, std::string("Brak dnia 2024-06-05 w bilansie kasowym.") + p.skutek) << p.opis;
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT COUNT(*) FROM Zdarzenia" + gdzie), 1) << p.opis;
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Wartosc FROM Zdarzenia" + gdzie), zl(10)) << p.opis;
        EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT ID_Kasjera FROM Zdarzenia" + gdzie), 1) << p.opis;
        EXPECT_EQ(testy::Tekst(baza.Polaczenie, "SELECT Komentarz FROM Zdarzenia" + gdzie), " uwaga ")
            << p.opis;
        // The refusal is also logged, naming the missing day.
        EXPECT_NE(folder.CzytajPlik("Error.log").find("Brak dnia 2024-06-05"), std::string::npos) << p.opis;
    }
}

TEST_F(SzczegolyKPKW, AnEditedAmountMovesTheDifferenceThroughTheBook) {
    // Yesterday holds the 100 zł KW it paid out and closes at 900, and today carries that 900
    // forward.
    Wykonaj("UPDATE Bilans SET KW=100000000, KwotaZamkniecia=900000000 WHERE Data=" +
            std::to_string(kDzis - 1));
    Wykonaj("UPDATE Bilans SET KwotaOtwarcia=900000000, KwotaZamkniecia=900000000 WHERE Data=" +
            std::to_string(kDzis));
    const std::int32_t id = Slip(kDzis - 1, TKPKW::KW, zl(100), 2, "Bogdan");
    const TSlipDoEdycji slip = Wczytaj(id);
    const TPolaEdycjiKPKW wszystko{TTrybEdycjiKPKW::Pelna, true, true, true};
    // The comment typed with spaces equals the loaded "uwaga" once trimmed, and the cashier is
    // unchanged, so only the amount is set.
    const TZmianaSlipu z = ZmianaSlipu(slip, wszystko, slip.WczytanyKasjer, zl(80), "  uwaga ");
    EXPECT_FALSE(z.ID_Kasjera);
    EXPECT_FALSE(z.Komentarz);
    ASSERT_TRUE(z.Wartosc);
    ASSERT_EQ(ZapiszZmianeSlipu(baza, slip, z, komunikat), 0) << komunikat;
    EXPECT_EQ(Bilans("KW", kDzis - 1), zl(80));
    // The 20 zł no longer paid out returns to the till: 900 + 20 = 920, yesterday and today alike,
    // while the day before stays untouched.
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 1), zl(920));
    EXPECT_EQ(Bilans("KwotaOtwarcia", kDzis), zl(920));
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis), zl(920));
    EXPECT_EQ(Bilans("KwotaZamkniecia", kDzis - 2), zl(1000));
    EXPECT_EQ(
        Liczba(baza.Polaczenie, "SELECT Wartosc FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id)),
        zl(80));
}

TEST_F(SzczegolyKPKW, CashierChoicesAndMovingASlip) {
    // Renamed since: the old name comes first as -1; gone: as -2.
    const std::int32_t przemianowany = Slip(kDzis, TKPKW::KW, zl(1), 2, "Bogusław");
    const std::int32_t usuniety = Slip(kDzis, TKPKW::KW, zl(1), 77, "Zenon");
    const std::int32_t zwykly = Slip(kDzis, TKPKW::KP, zl(1), 1, "Anna");
    const auto nazwy = [](const TSlipDoEdycji& s) {
        std::vector<std::pair<std::int32_t, std::string>> w;
        for (const TKasjer& k : s.Wybory) {
            w.emplace_back(k.ID_Kasjera, k.Kasjer);
        }
        return w;
    };
    using W = std::vector<std::pair<std::int32_t, std::string>>;
    TSlipDoEdycji s = Wczytaj(przemianowany);
    // For a renamed cashier, the stored name leads under kKasjerUsuniety, followed by the KW role
    // holders, and it is the loaded choice.
    EXPECT_EQ(nazwy(s), (W{{kKasjerUsuniety, "Bogusław"}, {2, "Bogdan"}, {3, "Celina"}}));
    EXPECT_EQ(s.WczytanyKasjer, kKasjerUsuniety);
    s = Wczytaj(usuniety);
    // Cashier 77 does not exist, so the stored name leads under kKasjerSystem.
    EXPECT_EQ(nazwy(s), (W{{kKasjerSystem, "Zenon"}, {2, "Bogdan"}, {3, "Celina"}}));
    s = Wczytaj(zwykly);
    // For a current cashier, the list is just the KP role holders, with Anna appearing once.
    EXPECT_EQ(nazwy(s), (W{{1, "Anna"}, {3, "Celina"}}));
    EXPECT_EQ(s.WczytanyKasjer, 1);
    EXPECT_EQ(s.Komentarz, "uwaga");

    // Keeping the old entry changes nothing; the present one rewrites the cashier.
    s = Wczytaj(przemianowany);
    const TPolaEdycjiKPKW wszystko{TTrybEdycjiKPKW::Pelna, true, true, true};
    // Keeping the leading old entry with the same amount and comment gives an empty change.
    EXPECT_TRUE(ZmianaSlipu(s, wszystko, kKasjerUsuniety, s.Wartosc, s.Komentarz).Pusta());
    // Picking Bogdan rewrites the cashier, and the emptied comment is stored as NULL.
    const TZmianaSlipu z = ZmianaSlipu(s, wszystko, 2, s.Wartosc, "");
    ASSERT_EQ(ZapiszZmianeSlipu(baza, s, z, komunikat), 0) << komunikat;
    EXPECT_EQ(Wczytaj(przemianowany).WczytanyKasjer, 2);
    EXPECT_EQ(Liczba(baza.Polaczenie, "SELECT Komentarz IS NULL FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                          std::to_string(przemianowany)),
              1);
    // A field that may not change is not changed, whatever was typed.
    const TPolaEdycjiKPKW komentarz{TTrybEdycjiKPKW::Ograniczona, false, false, true};
    // Limited mode with only the comment editable ignores the typed cashier 3 and the typed 9 zł.
    EXPECT_TRUE(ZmianaSlipu(s, komentarz, 3, zl(9), s.Komentarz).Pusta());
}

TEST(RaportKPKW, OneDayWithSlipsAndAnEmptyPeriod) {
    TSzczegolyKPKW d;
    TZdarzenieKPKW z;
    z.Lp = "1";
    z.DataTekst = "2024-06-10";
    z.NumerTekst = "12 KP/06/2024";
    // A comment that begins with a print marker.
    z.Komentarz = "[[B]]wpłata za czynsz lokalu użytkowego";
    z.Kasjer = "Anna";
    z.WartoscTekst = "1250,50";
    d.Slipy.push_back(z);
    z.Lp = "2";
    z.NumerTekst = "13 KP/06/2024";
    z.Komentarz.clear();
    z.WartoscTekst.clear(); // a negative amount
    d.Slipy.push_back(z);
    // 1250,50 zł in units.
    d.Suma = 1250'500000;
    // A padded name, which the header shows trimmed.
    d.NazwaKasjera = " Anna ";
    d.NazwaDrukujacego = "Bogdan";
    const std::vector<std::string> dzien =
        RaportKPKW(d, TKPKW::KP, kDzis, kDzis, 1, {"[[B]]Lombard[[B0]]", "  ", "ul. Długa 1"});
    // The comment is cut to the 23-character column and its leading "[" comes out as "("; the
    // empty amount cell is the negative slip.
    const std::vector<std::string> oczekiwane = {
        ">>  RAPORT: [[B]]WEJŚCIA DO KASY KP[[B0]] <<",
        ">>  W DNIU: [[B]]2024-06-10[[B0]]",
        ">>  KASJER: [[B]]Anna[[B0]]",
        "",
        ">>  Lombard",
        ">>  ul. Długa 1",
        "",
        " --------------------------------------------------------------------------------------------------"
        "-",
        "|  LP  |    DATA    |     NUMER      |        KOMENTARZ        |        KASJER        |    KWOTA    "
        "|",
        "|------+------------+----------------+-------------------------+----------------------+-------------"
        "|",
        "|    1 | 2024-06-10 |  12 KP/06/2024 | ([B]]wpłata za czynsz l | Anna                 |     1250,50 "
        "|",
        "|    2 | 2024-06-10 |  13 KP/06/2024 |                         | Anna                 |             "
        "|",
        "|-------------------------------------------------------------------------------------+-------------"
        "|",
        "| [[B]]RAZEM[[B0]]                                                                               | "
        "    [[B]]1250,50[[B0]] |",
        "|---------------------------------------------------------------------------------------------------"
        "|",
        "| Raport wydrukował: Bogdan                                                                         "
        "|",
        " --------------------------------------------------------------------------------------------------"
        "-",
    };
    EXPECT_EQ(dzien, oczekiwane);
    for (const std::string& l : dzien) {
        // Only table lines are measured, with markers removed first. QString counts each Polish
        // letter as one character, where the UTF-8 string would count bytes.
        if (l.starts_with("|")) {
            EXPECT_EQ(QString::fromStdString(UsunZnacznikiWydruku(l)).size(), 101) << l;
        }
    }

    // An empty list over three days for the deleted cashiers. The header switches to "W DNIACH"
    // with both dates, the labels are padded to line up, and the cashier name is in capitals. With
    // no company lines and no printing cashier, those parts are left out.
    const std::vector<std::string> pusty = RaportKPKW({}, TKPKW::KW, kDzis - 2, kDzis, kKasjerUsuniety, {});
    const std::vector<std::string> oczekiwanyPusty = {
        ">>    RAPORT: [[B]]WYJŚCIA Z KASY KW[[B0]] <<",
        ">>  W DNIACH: [[B]]2024-06-08  -  2024-06-10[[B0]]",
        ">>    KASJER: [[B]]USUNIĘCI KASJERZY[[B0]]",
        "",
        " --------------------------------------------------------------------------------------------------"
        "-",
        "|  LP  |    DATA    |     NUMER      |        KOMENTARZ        |        KASJER        |    KWOTA    "
        "|",
        "|-------------------------------------------------------------------------------------+-------------"
        "|",
        "| [[B]]RAZEM[[B0]]                                                                               | "
        "       [[B]]0,00[[B0]] |",
        " --------------------------------------------------------------------------------------------------"
        "-",
    };
    EXPECT_EQ(pusty, oczekiwanyPusty);
    // The report parameters carry a title for each kind.
    EXPECT_EQ(ParametryRaportuKPKW(TKPKW::KW).Title, "Raport KW");
}

} // namespace
