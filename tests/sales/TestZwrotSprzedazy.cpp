/*
 * Tests taking back a sale of a pawn contract. The fixture seeds one open contract and six
 * cash-book days. It commits sales through the same event write that the sale windows use, then
 * records returns and compares the result with the state before: the return's row, the cash book,
 * the stock-out periods in SprzedazKonfiskata, and the contract's status. A sale must be written
 * with Sprzedaj before Wczytaj or Zwroc can load it. Each looped test resets its tables per case,
 * because the fixture data carries over between cases. The last two tests call the field parsing,
 * close-question and back-dating functions without a database.
 */
#include "contracts/AktualizacjaUmowy.h"
#include "contracts/OkresySprzedazy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Uprawnienia.h"
#include "sales/ZdarzenieSprzedazy.h"
#include "sales/ZwrotSprzedazy.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace kredana;
using testy::Liczba;
using testy::Tekst;

namespace {

// Every date in these tests is this day number plus or minus a few days, so expected values read
// as offsets.
const int kDzis = NumerDnia(2024, 6, 10);
// Turns a count of grosze into TKwota through kGrosz, so Zl(100000) is the contract's 1000,00 zł.
constexpr TKwota Zl(std::int64_t grosze) {
    return grosze * kGrosz;
}
constexpr TKwota kOtwarcie = Zl(500000);
// Status codes as text, for building SQL and for comparing with StanUmowy's concatenated result.
const std::string kOtwarta = std::to_string(KodDoBazy(TStatusUmowy::Otwarta));
const std::string kZamknieta = std::to_string(KodDoBazy(TStatusUmowy::Zamknieta));

// One day of the cash book, as the sale and the return move it.
struct TDzienBilansu {
    // Raw column values, in the same order as the seven queries in Bilans(), so brace-initialising
    // there fills each field from its column.
    std::int64_t Otwarcie, Zamkniecie, Sprzedaz, IloscSprzedazy, Zwroty, IloscZwrotow, Karta;
    // The defaulted comparison lets whole maps of days be compared in one EXPECT_EQ.
    bool operator==(const TDzienBilansu&) const = default;
};

// gtest finds this overload by name and uses it to print a day when a comparison fails.
void PrintTo(const TDzienBilansu& d, std::ostream* os) {
    *os << "{" << d.Otwarcie << ", " << d.Zamkniecie << ", " << d.Sprzedaz << "/" << d.IloscSprzedazy << ", "
        << d.Zwroty << "/" << d.IloscZwrotow << ", karta " << d.Karta << "}";
}

// Contract 1 (7/2024) of 1000,00 zł, days kDzis-5 .. kDzis in the cash book.
class ZwrotSprzedazy : public testy::TestNowejBazy {
protected:
    void Przygotuj() override {
        // The contract was granted 90 days back and was due 60 days back, for Zl(100000), and is
        // open. Its gold kind, mass and description are the values Sprzedaj writes into every
        // sale.
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                "RodzajPrzedmiotu, Masa, Opis) VALUES (1, 7, 2024, " +
                std::to_string(kDzis - 90) + ", " + std::to_string(kDzis - 60) + ", " +
                std::to_string(Zl(100000)) + ", " + kOtwarta + ", " +
                std::to_string(RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto)) + ", 12500000, 'Obrączka')");
        // Seeds the same six days that Bilans() reads, each opening and closing at kOtwarcie.
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", " + std::to_string(kOtwarcie) + ", " + std::to_string(kOtwarcie) + ")");
        }
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }
    std::int64_t L(const std::string& sql) { return Liczba(baza.Polaczenie, sql); }

    // Runs seven single-value queries per day, one for each TDzienBilansu field, over kDzis-5 ..
    // kDzis.
    std::map<int, TDzienBilansu> Bilans() {
        std::map<int, TDzienBilansu> b;
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            const std::string w = " FROM Bilans WHERE Data=" + std::to_string(d);
            b[d] = {L("SELECT KwotaOtwarcia" + w),          L("SELECT KwotaZamkniecia" + w),
                    L("SELECT KwotaSprzedazyVATMarza" + w), L("SELECT IloscSprzedazyVATMarza" + w),
                    L("SELECT KwotaZwrotowSprzedazy" + w),  L("SELECT IloscZwrotowSprzedazy" + w),
                    L("SELECT PlatnoscKarta" + w)};
        }
        return b;
    }
    // Returns "status/closing date", e.g. kOtwarta + "/-1" for a contract that is open with no
    // closing day.
    std::string StanUmowy() {
        return Tekst(baza.Polaczenie, "SELECT Status || '/' || DataZamkniecia FROM Umowy WHERE ID_Umowy=1");
    }
    std::string Przedmiot(std::int32_t id) {
        // IFNULL keeps a NULL StatusOpis from turning the whole concatenation NULL, so an unsold
        // item still gives a comparable snapshot.
        return Tekst(baza.Polaczenie,
                     "SELECT ID_Zdarzenia || '/' || Status || '/' || IFNULL(StatusOpis, 'NULL') "
                     "|| '/' || DataCzasSprzedazy || '/' || DataSprzedazy FROM "
                     "SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=" +
                         std::to_string(id));
    }
    std::int32_t DodajPrzedmiot(TKwota nabycie) {
        // Puts an item in the safe, with a sale price 100 zł above its purchase amount. It reads
        // the new id back as the largest id in the table.
        Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, RodzajPrzedmiotu, Przedmiot, KwotaNabycia, "
                "KwotaSprzedazy, Status) VALUES (1, 1, 'Pierścionek', " +
                std::to_string(nabycie) + ", " + std::to_string(nabycie + Zl(10000)) + ", " +
                std::to_string(KodDoBazy(TStatusPrzedmiotu::Sejf)) + ")");
        return static_cast<std::int32_t>(L("SELECT MAX(ID_SprzedazCzesciowa) FROM SprzedazCzesciowa"));
    }

    // A sale as the sale windows commit it: the whole contract (przedmiot 0)
    // or one item, with its stock-out period and the closing rule.
    std::int32_t Sprzedaj(int dzien, TKwota S, bool karta, std::int32_t przedmiot = 0) {
        TDaneSprzedazy d;
        d.ID_Umowy = 1;
        d.Data = dzien;
        d.S = S;
        // An item sale costs the item's purchase amount. A whole sale costs the contract's amount.
        d.P = przedmiot > 0 ? L("SELECT KwotaNabycia FROM SprzedazCzesciowa WHERE ID_SprzedazCzesciowa=" +
                                std::to_string(przedmiot))
                            : Zl(100000);
        d.Rodzaj =
            przedmiot > 0 ? TRodzajZdarzenia::SprzedazVATMarzaCzesciowa : TRodzajZdarzenia::SprzedazVATMarza;
        d.ID_SprzedazCzesciowa = przedmiot;
        d.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        d.Masa = 12'500'000;
        d.Opis = "Obrączka";
        // ZapisSprzedazy builds the write. PrzeliczUmowe is switched off because PoZdarzeniu
        // updates the contract itself, inside the same write.
        TZapisZdarzenia z = ZapisSprzedazy(d, karta);
        z.KolumnaKopii = "WydrukPotwierdzeniaSprzedazy";
        z.PrzeliczUmowe = false;
        // The lambda captures przedmiot and dzien by reference, so it is only valid while this
        // call runs. For an item, it first marks the item sold and links it to the new event.
        // Every sale then gets its stock-out period and a contract update. The closing rule runs
        // only for an item sale; it is what closes the contract once the last item has gone.
        z.PoZdarzeniu = [&](TZapytanie& q, std::int32_t id, const TWynikAktualizacjiUmowy&) {
            if (przedmiot > 0) {
                // DataCzasSprzedazy is the day number plus .5, and DataSprzedazy is the bare day.
                q.Dodaj("UPDATE SprzedazCzesciowa SET ID_Zdarzenia=" + std::to_string(id) +
                        ", Status=" + std::to_string(KodDoBazy(TStatusPrzedmiotu::SprzedazVATMarza)) +
                        ", StatusOpis='x', " + "DataCzasSprzedazy=" + std::to_string(dzien) +
                        ".5, DataSprzedazy=" + std::to_string(dzien) +
                        " WHERE ID_SprzedazCzesciowa=" + std::to_string(przedmiot));
                // The item update is executed and the query cleared before q is reused for the
                // period.
                q.Wykonaj();
                q.Wyczysc();
            }
            DodajOkresSprzedazy(q, 1, id, przedmiot, TTypSprzedazy::SprzedazVATMarza, dzien);
            TWynikAktualizacjiUmowy stan;
            EXPECT_TRUE(AktualizujUmowe(q, 1, TAktualizacjaUmowy{}, stan));
            if (przedmiot > 0) {
                RegulaZamknieciaCzesciowego(q, 1, stan, dzien);
            }
        };
        // The window's clock is today at kDzis + 0.5, whatever day the sale is dated.
        const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(
            baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, "Test");
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }

    // Loads either a sale (to take it back) or a stored return (to edit it). A failure message
    // comes back in the fixture's komunikat.
    TZwrotSprzedazy Wczytaj(std::int32_t id) {
        TZwrotSprzedazy z;
        EXPECT_EQ(WczytajZwrotSprzedazy(baza, id, z, komunikat), 0) << komunikat;
        return z;
    }
    // The last callback counts its calls in policzenia and always answers true, so tests can check
    // it ran exactly once per return.
    TWynikZapisuZdarzenia Zwroc(std::int32_t sprzedaz, int dzien, const TDaneZwrotu& d = {}) {
        return ZapiszNowyZwrot(
            baza, Wczytaj(sprzedaz), d, dzien, 0, kDzis, kDzis + 0.5, [](int) { return 0; },
            [this] { return ++policzenia > 0; });
    }
    // Reads one column or boolean expression of an event row; "Opis IS NULL" reads as 1 or 0.
    std::int64_t Zwrot(const std::string& kolumna, std::int32_t id) {
        return L("SELECT " + kolumna + " FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(id));
    }
    // Lists each period as Typ:item:start relative to kDzis:end as a day number, sorted by type
    // then item. It gives an empty string when there is none, e.g. "1:0:-3:" + (kDzis-1) for a
    // whole-contract period from kDzis-3 closed on kDzis-1.
    std::string Okresy() {
        return Tekst(baza.Polaczenie,
                     "SELECT IFNULL(GROUP_CONCAT(Typ || ':' || ID_SprzedazCzesciowa || ':' || "
                     "(DataOD - " +
                         std::to_string(kDzis) +
                         ") || ':' || DataDO, ' '), '') FROM "
                         "(SELECT * FROM SprzedazKonfiskata ORDER BY "
                         "Typ, ID_SprzedazCzesciowa)");
    }

    // Reset before each return so that one call can be checked.
    int policzenia = 0;
};

} // namespace

// A whole-contract sale taken back on its own day or later: the return's
// row, the cash book on the return day and every later one, the sale's
// stock-out period, and the contract open again.
TEST_F(ZwrotSprzedazy, CalaUmowaWDzienIPozniej) {
    struct {
        const char* opis;
        int sprzedaz, zwrot;
        bool karta;
        std::string okres; // what remains of the sale's period
    } const przypadki[] = {
        {"on the sale's day: the period deleted", kDzis - 3, kDzis - 3, false, ""},
        {"two days later: the period closed", kDzis - 3, kDzis - 1, false,
         "1:0:-3:" + std::to_string(kDzis - 1)},
        {"today, a sale paid by card still paid back in cash", kDzis - 2, kDzis, true,
         "1:0:-2:" + std::to_string(kDzis)},
    };
    // 1200 zł, above the contract's 1000 zł, so the return's Wartosc and KwotaPobrana can be told
    // apart.
    const TKwota S = Zl(120000);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Each case starts from no events, no periods, an open contract and six untouched days,
        // whatever the previous case left.
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Wykonaj("UPDATE Umowy SET Status=" + kOtwarta + ", DataZamkniecia=-1");
        Wykonaj("UPDATE Bilans SET KwotaOtwarcia=" + std::to_string(kOtwarcie) +
                ", KwotaZamkniecia=" + std::to_string(kOtwarcie) +
                ", KwotaSprzedazyVATMarza=0, IloscSprzedazyVATMarza=0, PlatnoscKarta=0, "
                "KwotaZwrotowSprzedazy=0, IloscZwrotowSprzedazy=0");
        // A whole sale closes the contract on the sale's day, which the next line checks before
        // the return.
        const std::int32_t sprzedaz = Sprzedaj(p.sprzedaz, S, p.karta);
        ASSERT_EQ(StanUmowy(), kZamknieta + "/" + std::to_string(p.sprzedaz));
        const std::map<int, TDzienBilansu> przed = Bilans();
        policzenia = 0;

        // Receipt number 0, empty description and a reason; the reason is stored and the empty
        // description is stored as NULL.
        const TWynikZapisuZdarzenia w = Zwroc(sprzedaz, p.zwrot, {0, "", "Wada ukryta"});
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_EQ(w.Kopie, 0);
        EXPECT_EQ(policzenia, 1);
        // The return's row.
        EXPECT_EQ(Zwrot("RodzajZdarzenia", w.ID_Zdarzenia), RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Zwrot));
        EXPECT_EQ(Zwrot("KPKW", w.ID_Zdarzenia), KodDoBazy(TKPKW::KW));
        EXPECT_EQ(Zwrot("Data", w.ID_Zdarzenia), p.zwrot);
        EXPECT_EQ(Zwrot("DataSprzedazy", w.ID_Zdarzenia), p.sprzedaz);
        // Wartosc is the contract's amount, KwotaPobrana what the buyer paid.
        EXPECT_EQ(Zwrot("Wartosc", w.ID_Zdarzenia), Zl(100000));
        EXPECT_EQ(Zwrot("KwotaPobrana", w.ID_Zdarzenia), S);
        EXPECT_EQ(Zwrot("RodzajPrzedmiotu", w.ID_Zdarzenia),
                  RodzajPrzedmiotuDoBazy(TRodzajPrzedmiotu::Zloto));
        EXPECT_EQ(Zwrot("Masa", w.ID_Zdarzenia), 12'500'000);
        // Zero even in the card case: the return is paid out in cash.
        EXPECT_EQ(Zwrot("PlatnoscKarta", w.ID_Zdarzenia), 0);
        EXPECT_EQ(Zwrot("ID_SprzedazCzesciowa", w.ID_Zdarzenia), 0);
        EXPECT_EQ(Zwrot("Opis IS NULL", w.ID_Zdarzenia), 1);
        EXPECT_EQ(Tekst(baza.Polaczenie,
                        "SELECT Powod FROM Zdarzenia WHERE ID_Zdarzenia=" + std::to_string(w.ID_Zdarzenia)),
                  "Wada ukryta");
        // A whole sale is not linked to its return.
        EXPECT_EQ(Zwrot("ID_Zdarzenia2", sprzedaz), 0);
        // The cash book: the return day and every later day, nothing before.
        const std::map<int, TDzienBilansu> po = Bilans();
        // For a return on kDzis-1: that day gains S in Zwroty, one return in its count and loses S
        // at its close; kDzis loses S at both open and close; earlier days stay as they were.
        for (int d = kDzis - 5; d <= kDzis; ++d) {
            SCOPED_TRACE(d - kDzis);
            TDzienBilansu oczekiwany = przed.at(d);
            if (d == p.zwrot) {
                oczekiwany.Zwroty += S;
                oczekiwany.IloscZwrotow += 1;
                oczekiwany.Zamkniecie -= S;
            } else if (d > p.zwrot) {
                oczekiwany.Otwarcie -= S;
                oczekiwany.Zamkniecie -= S;
            }
            EXPECT_EQ(po.at(d), oczekiwany);
        }
        EXPECT_EQ(Okresy(), p.okres);
        EXPECT_EQ(StanUmowy(), kOtwarta + "/-1");
    }
}

// An item taken back goes to the safe and its sale points at the return;
// the contract that its items had closed opens, its closing period closed
// on a later day or deleted on the closing day.
TEST_F(ZwrotSprzedazy, PrzedmiotOtwieraUmowe) {
    // The periods left, for the items a and b.
    const auto zDnia = [](int dzien) {
        // For items a and b: a's period from kDzis-4 is still open (-1), while b's period and the
        // contract's type-3 closing period, both from kDzis-3, end on the return day.
        return [dzien](std::int32_t a, std::int32_t b) {
            return "1:" + std::to_string(a) + ":-4:-1 1:" + std::to_string(b) +
                   ":-3:" + std::to_string(dzien) + " 3:0:-3:" + std::to_string(dzien);
        };
    };
    struct {
        const char* opis;
        int zwrot;
        std::function<std::string(std::int32_t a, std::int32_t b)> okresy;
    } const przypadki[] = {
        {"a later day", kDzis - 1, zDnia(kDzis - 1)},
        {"the closing day", kDzis - 3,
         [](std::int32_t a, std::int32_t) { return "1:" + std::to_string(a) + ":-4:-1"; }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Wykonaj("DELETE FROM Zdarzenia");
        Wykonaj("DELETE FROM SprzedazKonfiskata");
        Wykonaj("DELETE FROM SprzedazCzesciowa");
        Wykonaj("UPDATE Umowy SET Status=" + kOtwarta + ", DataZamkniecia=-1");
        // Two items of 600 and 400 zł. Selling a alone leaves the contract open, and selling b
        // then closes it.
        const std::int32_t a = DodajPrzedmiot(Zl(60000));
        const std::int32_t b = DodajPrzedmiot(Zl(40000));
        // b's snapshot before its sale; after the return it must match again, with no event, no
        // sold status and no sale dates.
        const std::string bPrzed = Przedmiot(b);
        Sprzedaj(kDzis - 4, Zl(70000), false, a);
        ASSERT_EQ(StanUmowy(), kOtwarta + "/-1");
        const std::string aSprzedany = Przedmiot(a);
        // Taken between the two sales, so b's sale and its return must net out against it.
        const std::map<int, TDzienBilansu> przedSprzedaza = Bilans();
        const std::int32_t sprzedaz = Sprzedaj(kDzis - 3, Zl(50000), false, b);
        ASSERT_EQ(StanUmowy(), kZamknieta + "/" + std::to_string(kDzis - 3));

        const TZwrotSprzedazy z = Wczytaj(sprzedaz);
        EXPECT_EQ(z.ID_SprzedazCzesciowa, b);
        // Receipt 15, one description line and an empty reason; the reason is stored as NULL.
        const TWynikZapisuZdarzenia w = Zwroc(sprzedaz, p.zwrot, {15, "Pierścionek\r\n\r\n\r\n", ""});
        ASSERT_EQ(w.wynik, 0) << w.komunikat;
        EXPECT_EQ(Zwrot("RodzajZdarzenia", w.ID_Zdarzenia),
                  RodzajZdarzeniaDoBazy(TRodzajZdarzenia::ZwrotCzesciowa));
        EXPECT_EQ(Zwrot("ID_SprzedazCzesciowa", w.ID_Zdarzenia), b);
        EXPECT_EQ(Zwrot("NrParagonuZwrot", w.ID_Zdarzenia), 15);
        EXPECT_EQ(Zwrot("Powod IS NULL", w.ID_Zdarzenia), 1);
        // Unlike a whole sale, an item sale points at its return through ID_Zdarzenia2.
        EXPECT_EQ(Zwrot("ID_Zdarzenia2", sprzedaz), w.ID_Zdarzenia);
        // B back as it was before its sale, A still sold.
        EXPECT_EQ(Przedmiot(b), bPrzed);
        EXPECT_EQ(Przedmiot(a), aSprzedany);
        EXPECT_EQ(Okresy(), p.okresy(a, b));
        EXPECT_EQ(StanUmowy(), kOtwarta + "/-1");
        // From the return on, the sale and its return cancel out in the till.
        const std::map<int, TDzienBilansu> po = Bilans();
        // On the return day only the close is compared, because that day's opening can still carry
        // b's sale from an earlier day.
        for (int d = p.zwrot; d <= kDzis; ++d) {
            SCOPED_TRACE(d - kDzis);
            if (d > p.zwrot) {
                EXPECT_EQ(po.at(d).Otwarcie, przedSprzedaza.at(d).Otwarcie);
            }
            EXPECT_EQ(po.at(d).Zamkniecie, przedSprzedaza.at(d).Zamkniecie);
        }
    }
}

// What a return may never do: take a sale back twice, or pay out on a day
// the cash book does not have. Nothing is written either way.
TEST_F(ZwrotSprzedazy, OdmowyBezZapisu) {
    const std::int32_t sprzedaz = Sprzedaj(kDzis - 2, Zl(110000), false);
    const TZwrotSprzedazy z = Wczytaj(sprzedaz);
    // Removes the cash-book day on which the first return will be tried.
    Wykonaj("DELETE FROM Bilans WHERE Data=" + std::to_string(kDzis - 1));
    const std::map<int, TDzienBilansu> przed = Bilans();
    TWynikZapisuZdarzenia w = Zwroc(sprzedaz, kDzis - 1);
    // Refused with a message about the cash book; only the sale's event exists and no day changed.
    EXPECT_EQ(w.wynik, 1);
    EXPECT_NE(w.komunikat.find("w bilansie"), std::string::npos) << w.komunikat;
    EXPECT_EQ(L("SELECT COUNT(*) FROM Zdarzenia"), 1);
    EXPECT_EQ(Bilans(), przed);

    ASSERT_EQ(Zwroc(sprzedaz, kDzis).wynik, 0);
    const std::map<int, TDzienBilansu> poZwrocie = Bilans();
    // z was loaded before the return, so this is a second return of the same sale: it is refused
    // with -1 and writes nothing.
    w = ZapiszNowyZwrot(baza, z, {}, kDzis, 0, kDzis, kDzis + 0.5, [](int) { return 0; }, {});
    EXPECT_EQ(w.wynik, -1);
    EXPECT_EQ(L("SELECT COUNT(*) FROM Zdarzenia"), 2);
    EXPECT_EQ(Bilans(), poZwrocie);
}

// A stored return: the load, and the edit of its receipt number,
// description and reason, leaving every other column as it was.
TEST_F(ZwrotSprzedazy, EdycjaZmieniaTylkoTrzyPola) {
    const std::int32_t sprzedaz = Sprzedaj(kDzis - 3, Zl(130000), false);
    // The four description lines are stored joined by CRLF, empty lines included.
    const TWynikZapisuZdarzenia w = Zwroc(sprzedaz, kDzis - 1, {12, "Obrączka\r\nzłota\r\n\r\n", "Rozmiar"});
    ASSERT_EQ(w.wynik, 0);
    const TZwrotSprzedazy z = Wczytaj(w.ID_Zdarzenia);
    EXPECT_FALSE(z.NowyZwrot());
    // The contract number is shown as number / year.
    EXPECT_EQ(z.NumerUmowy, "7 / 2024");
    EXPECT_EQ(z.DataSprzedazy, kDzis - 3);
    EXPECT_EQ(z.DataZwrotu, kDzis - 1);
    EXPECT_EQ(z.KwotaPobrana, Zl(130000));
    EXPECT_EQ(z.NrParagonuZwrot, 12);
    EXPECT_EQ(z.Powod, "Rozmiar");
    EXPECT_EQ(LinieOpisuZwrotu(z.Opis), (std::array<std::string, 4>{"Obrączka", "złota", "", ""}));

    // Concatenates every column that an edit must leave alone, so one string comparison covers
    // them all.
    const auto wiersz = [this](std::int32_t id) {
        return Tekst(baza.Polaczenie,
                     "SELECT ID_Zdarzenia2||ID_Umowy||'/'||DataCzas||'/'||Data||'/'||Kolejny||'/'||"
                     "DataSprzedazy||KPKW||RodzajZdarzenia||'/'||Wartosc||'/'||KwotaPobrana||'/'||"
                     "RodzajPrzedmiotu||Masa||PlatnoscKarta||ID_Kasjera||IFNULL(Kasjer,'')||"
                     "VATProcent FROM Zdarzenia WHERE ID_Zdarzenia=" +
                         std::to_string(id));
    };
    const std::string przed = wiersz(w.ID_Zdarzenia);
    const std::map<int, TDzienBilansu> bilans = Bilans();
    // An empty number, blank lines and a whitespace reason store 0 and NULL description and
    // reason.
    ASSERT_EQ(ZapiszEdycjeZwrotu(baza, w.ID_Zdarzenia, DaneZwrotu("", {"", "", "", ""}, "  "), komunikat), 0);
    EXPECT_EQ(Zwrot("NrParagonuZwrot", w.ID_Zdarzenia), 0);
    EXPECT_EQ(Zwrot("Opis IS NULL AND Powod IS NULL", w.ID_Zdarzenia), 1);
    // Only the third line is filled in, yet its position is kept, giving "\r\n\r\nx\r\n".
    ASSERT_EQ(
        ZapiszEdycjeZwrotu(baza, w.ID_Zdarzenia, DaneZwrotu("44", {"", "", "x", ""}, "Inny"), komunikat), 0);
    EXPECT_EQ(Zwrot("NrParagonuZwrot", w.ID_Zdarzenia), 44);
    EXPECT_EQ(Tekst(baza.Polaczenie, "SELECT Opis || '|' || Powod FROM Zdarzenia WHERE ID_Zdarzenia=" +
                                         std::to_string(w.ID_Zdarzenia)),
              "\r\n\r\nx\r\n|Inny");
    EXPECT_EQ(wiersz(w.ID_Zdarzenia), przed);
    EXPECT_EQ(Bilans(), bilans);

    // Neither a sale nor a return: the window cannot load it.
    Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, Data, Kolejny, RodzajZdarzenia) VALUES (1, " +
            std::to_string(kDzis) + ", 99, " +
            std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::Odbior)) + ")");
    TZwrotSprzedazy inne;
    EXPECT_EQ(WczytajZwrotSprzedazy(baza,
                                    static_cast<std::int32_t>(L("SELECT MAX(ID_Zdarzenia) FROM Zdarzenia")),
                                    inne, komunikat),
              -1);
}

// What the cashier typed, as it is stored, and when the close question comes.
TEST(ZwrotSprzedazyPola, OdczytWpisanych) {
    // Lines and reason are trimmed, a number with leading zeros is parsed, "0" and "" both give 0,
    // all-blank lines give an empty description, and a 40-character line is cut to 35.
    struct {
        const char* nr;
        std::array<std::string, 4> linie;
        const char* powod;
        TDaneZwrotu oczekiwane;
    } const przypadki[] = {
        {"007", {"  Obrączka ", "", "", ""}, " wada ", {7, "Obrączka\r\n\r\n\r\n", "wada"}},
        {"", {" ", "", "", "  "}, "", {0, "", ""}},
        {"0", {"", "", "tylko trzecia", ""}, "", {0, "\r\n\r\ntylko trzecia\r\n", ""}},
        {"12", {std::string(40, 'a'), "", "", ""}, "", {12, std::string(35, 'a') + "\r\n\r\n\r\n", ""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nr);
        const TDaneZwrotu d = DaneZwrotu(p.nr, p.linie, p.powod);
        EXPECT_EQ(d.NrParagonuZwrot, p.oczekiwane.NrParagonuZwrot);
        EXPECT_EQ(d.Opis, p.oczekiwane.Opis);
        EXPECT_EQ(d.Powod, p.oczekiwane.Powod);
    }
    // On entering the field a zero number shows empty, and on leaving it shows "0". A non-digit
    // text such as "12a" is empty both ways.
    for (const auto& [tekst, wejscie, wyjscie] : std::vector<std::array<const char*, 3>>{
             {"007", "7", "7"}, {"0", "", "0"}, {"", "", ""}, {"12a", "", ""}, {"000", "", "0"}}) {
        EXPECT_EQ(NumerParagonuPrzyWejsciu(tekst), wejscie) << tekst;
        EXPECT_EQ(NumerParagonuPrzyWyjsciu(tekst), wyjscie) << tekst;
    }

    TZwrotSprzedazy z;
    z.Rodzaj = TRodzajZdarzenia::Zwrot;
    z.NrParagonuZwrot = 5;
    z.Opis = "Obrączka\r\n\r\n\r\n";
    z.Powod = "wada";
    const std::array<std::string, 4> opis{"Obrączka", "", "", ""};
    // Trimmed text equal to the stored value does not count as a change.
    EXPECT_FALSE(CzyZmienionoZwrot(z, "5", opis, " wada "));
    EXPECT_FALSE(CzyZmienionoZwrot(z, "", opis, "wada")); // an empty field is no number
    // "0" differs from the stored 5, so the cashier is asked.
    EXPECT_TRUE(CzyZmienionoZwrot(z, "0", opis, "wada"));
    EXPECT_TRUE(CzyZmienionoZwrot(z, "5", {"Obrączka", "złota", "", ""}, "wada"));
    EXPECT_TRUE(CzyZmienionoZwrot(z, "5", opis, ""));
    z.Rodzaj = TRodzajZdarzenia::SprzedazVATMarza;
    EXPECT_FALSE(CzyZmienionoZwrot(z, "9", opis, "")); // a new return closes without asking
}

// Back-dating a return: only for a sale, under the narrower rule, and
// never before the contract's last event or the cash book's first day.
TEST(ZwrotSprzedazyPola, CofanieDaty) {
    // A sale dated kDzis-9 whose contract's last event is also kDzis-9.
    TZwrotSprzedazy z;
    z.Rodzaj = TRodzajZdarzenia::SprzedazVATMarza;
    z.DataSprzedazy = kDzis - 9;
    z.OstatniDzienUmowy = kDzis - 9;
    TUprawnienia loginWylaczony;
    loginWylaczony.LogowanieWlaczone = false;
    TUprawnienia kasjer;
    kasjer.PrawaKasjera = BitPrawa(TPrawoKasjera::EdycjaUsuwanieZdarzen);
    TUprawnienia bezPrawa;
    // With login off, the user without the right is refused unless the third argument is true; a
    // cashier with EdycjaUsuwanieZdarzen is allowed.
    EXPECT_FALSE(CzyCofanieDatyZwrotu(z, loginWylaczony, false));
    EXPECT_TRUE(CzyCofanieDatyZwrotu(z, kasjer, false));
    EXPECT_FALSE(CzyCofanieDatyZwrotu(z, bezPrawa, false));
    EXPECT_TRUE(CzyCofanieDatyZwrotu(z, bezPrawa, true));
    // The later of the contract's last day and the cash book's first day: kDzis-9 over kDzis-20,
    // and kDzis-5 over kDzis-9.
    EXPECT_EQ(NajwczesniejszyDzienZwrotu(z, kDzis - 20), kDzis - 9);
    EXPECT_EQ(NajwczesniejszyDzienZwrotu(z, kDzis - 5), kDzis - 5);
    z.OstatniDzienUmowy = kDzis - 2;
    EXPECT_EQ(NajwczesniejszyDzienZwrotu(z, kDzis - 5), kDzis - 2);
    z.Rodzaj = TRodzajZdarzenia::ZwrotCzesciowa;
    // A stored item return is never back-dated, whatever the right or the argument.
    EXPECT_FALSE(CzyCofanieDatyZwrotu(z, kasjer, true));
}
