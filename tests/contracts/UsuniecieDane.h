/*
 * A shared fixture for the deletion tests. UsuwanieTest seeds a fresh database with one client,
 * ten days of cash book ending on kDzis and an older contract of the year. It fixes the clock
 * within kDzis and scripts the deletion dialogue: questions, notices, errors and warnings are
 * recorded in vectors, questions are answered with odpowiedz and the reason with powod. Helpers
 * create contracts through ZapiszNowaUmowe and events through ZapiszZdarzenieOkna with their
 * bookings, and they mimic closing and reopening partial-sale items. Stan and Okresy render the
 * database as text for before-and-after comparison.
 */
#pragma once
#include "cash/KsiegowanieBilansu.h"
#include "contracts/UsuniecieZdarzen.h"
#include "contracts/ZapisUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KontekstProgramu.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testy {

using namespace kredana;

// The day every fixture date counts from; the cash book and the clock both hang on it.
inline const int kDzis = NumerDnia(2024, 6, 10);
constexpr TKwota zl(long long z) {
    return z * kJednostkaKwoty;
}

// A fresh database with ten days of cash book, a client, a context with
// full rights on a fixed clock, and a scripted cashier dialogue.
class UsuwanieTest : public TestNowejBazy {
public:
    void Przygotuj() override {
        Wykonaj("INSERT INTO Klienci (Nazwisko, Imie, Ulica) VALUES ('Kowalski', 'Jan', 'Polna 1')");
        // Ten days, kDzis - 9 to kDzis, each opening and closing at 10'000 zł in amount units, so
        // bookings on any of them have a day row to update.
        for (int d = kDzis - 9; d <= kDzis; ++d) {
            Wykonaj("INSERT INTO Bilans (Data, KwotaOtwarcia, KwotaZamkniecia) VALUES (" + std::to_string(d) +
                    ", 10000000000, 10000000000)");
        }
        // An older contract of the year, so that numbering has a year to go by.
        Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Status) VALUES (1, "
                "1, 2024, " +
                std::to_string(kDzis - 9) + ", " + std::to_string(kDzis + 21) + ", 1)");
        kontekst.Uprawnienia.HasloGlowneUstawione = false;
        // Half a day past the start of kDzis, so the current day number is kDzis.
        kontekst.Zegar = ZegarStaly(kDzis + 0.5);
        // Each question is recorded and answered with odpowiedz, so a test sets odpowiedz before
        // the call to accept or decline.
        rozmowa.Pytaj = [this](const std::string& p) {
            pytania.push_back(p);
            return odpowiedz;
        };
        rozmowa.Informuj = [this](const std::string& t) { informacje.push_back(t); };
        rozmowa.Blad = [this](const std::string& t) { bledy.push_back(t); };
        rozmowa.Ostrzez = [this](const std::string& t) { ostrzezenia.push_back(t); };
        // Returns powod, which starts as an empty reason; a test can set std::nullopt instead.
        rozmowa.PodajPowod = [this] { return powod; };
    }

    void Wykonaj(const std::string& sql) {
        TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    // Creates a 30-day buy-back at 0,5 % a day on grant day G. Its description has trailing blanks
    // and empty lines, and the numbering callback always gives 0. The result is checked with
    // EXPECT, so the id comes back even on failure.
    std::int32_t NowaUmowa(int G, TKwota kwota = zl(1000)) {
        TNowaUmowa u;
        u.ID_Klienta = 1;
        u.TypUmowy = TTypUmowy::KupnoOdkup;
        u.RodzajPrzedmiotu = TRodzajPrzedmiotu::Zloto;
        u.DataUdzielenia = G;
        u.DataZwrotu = G + 30;
        u.Kwota = kwota;
        u.OprocentowanieZa1Dzien = 500'000;
        u.Opis = "Pierścionek 2g\r\nłańcuszek   \r\n\r\n";
        const TWynikZapisuUmowy w = ZapiszNowaUmowe(
            baza, u, kDzis, kDzis + 0.5, [](int) { return 0; }, false, dyrektywy);
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Umowy;
    }

    // An event as the event windows commit it, with its booking.
    struct Zdarzenie {
        TRodzajZdarzenia rodzaj;
        int dzien;
        TKwota pobrana = 0;
        TKwota wartosc = 0;
        bool karta = false;
        std::int32_t przedmiot = 0; // ID_SprzedazCzesciowa
    };
    // Fills the event as the windows do and attaches the booking its kind needs. For a pickup the
    // fees are the amount collected less the value: 1050 zł collected on 1000 zł gives 50 zł of
    // fees, and the booking gets 1000, 50 and 1050. An extension books all it collects as fees.
    // Kinds outside the switch get no booking.
    std::int32_t Dodaj(std::int32_t ID_Umowy, const Zdarzenie& e) {
        using R = TRodzajZdarzenia;
        TZapisZdarzenia z;
        z.ID_Umowy = ID_Umowy;
        z.Data = e.dzien;
        z.Rodzaj = e.rodzaj;
        z.Karta = e.karta;
        z.KolumnaKopii = "WydrukPotwierdzeniaOdroczenia";
        z.Wartosc = e.wartosc;
        z.Pola.KwotaPobrana = e.pobrana;
        if (e.rodzaj == R::Odbior || e.rodzaj == R::Przedluzenie) {
            z.Pola.Oplaty = e.pobrana - (e.rodzaj == R::Odbior ? e.wartosc : 0);
        }
        // 0 means the event concerns no partial-sale item.
        if (e.przedmiot > 0) {
            z.Pola.ID_SprzedazCzesciowa = e.przedmiot;
        }
        switch (e.rodzaj) {
        case R::Odbior:
            z.Ksiegowanie = KsiegowanieOdbioru(e.dzien, e.wartosc, e.pobrana - e.wartosc, e.pobrana, e.karta);
            break;
        case R::Przedluzenie:
            z.Ksiegowanie = KsiegowaniePrzedluzenia(e.dzien, e.pobrana, e.karta);
            break;
        case R::SprzedazVATMarza:
        case R::SprzedazVATMarzaCzesciowa:
            z.Ksiegowanie = KsiegowanieSprzedazy(e.dzien, e.pobrana, e.karta);
            break;
        case R::Zwrot:
        case R::ZwrotCzesciowa:
            z.Ksiegowanie = KsiegowanieZwrotu(e.dzien, e.pobrana);
            break;
        default:
            break;
        }
        const TWynikZapisuZdarzenia w = ZapiszZdarzenieOkna(
            baza, z, kDzis, kDzis + 0.5, [](int) { return 0; }, "test");
        EXPECT_EQ(w.wynik, 0) << w.komunikat;
        return w.ID_Zdarzenia;
    }

    std::int32_t DodajPrzedmiot(std::int32_t ID_Umowy, TKwota nabycie) {
        Wykonaj("INSERT INTO SprzedazCzesciowa (ID_Umowy, Przedmiot, KwotaNabycia, Status) VALUES (" +
                std::to_string(ID_Umowy) + ", 'Przedmiot', " + std::to_string(nabycie) + ", 1)");
        // The newest item is taken as the row with the highest id.
        return static_cast<std::int32_t>(Liczba(baza.Polaczenie, "SELECT MAX(ID_SprzedazCzesciowa) FROM "
                                                                 "SprzedazCzesciowa"));
    }

    // What the partial-sale register does with an item when an event closes
    // it (status code 8 sale .. 11 loss) and when the closing is undone.
    void Zamknij(std::int32_t przedmiot, std::int32_t zdarzenie, int status, int dzien) {
        // The item takes the event's id, the closing status and the sale day, and copies the
        // event's own DataCzas so that both agree.
        Wykonaj("UPDATE SprzedazCzesciowa SET ID_Zdarzenia=" + std::to_string(zdarzenie) +
                ", Status=" + std::to_string(status) + ", DataSprzedazy=" + std::to_string(dzien) +
                ", DataCzasSprzedazy=(SELECT DataCzas FROM Zdarzenia WHERE ID_Zdarzenia=" +
                std::to_string(zdarzenie) + ") WHERE ID_SprzedazCzesciowa=" + std::to_string(przedmiot));
    }
    // Marks the closing event as undone through ID_Zdarzenia2, then returns the item to status 1
    // with both sale dates reset to -1.
    void Cofnij(std::int32_t przedmiot, std::int32_t zamkniecie, std::int32_t cofniecie) {
        Wykonaj("UPDATE Zdarzenia SET ID_Zdarzenia2=" + std::to_string(cofniecie) +
                " WHERE ID_Zdarzenia=" + std::to_string(zamkniecie));
        Wykonaj(
            "UPDATE SprzedazCzesciowa SET ID_Zdarzenia=0, Status=1, DataSprzedazy=-1, DataCzasSprzedazy=-1 "
            "WHERE ID_SprzedazCzesciowa=" +
            std::to_string(przedmiot));
    }

    // The cash book, the items and the events of the database as one text.
    std::string Stan() {
        // Four lines: the cash book per day, the items, the events with their undo links, and the
        // contracts with status and closing day. Each list is ordered by key, so equal states give
        // equal text.
        return Tekst(
                   baza.Polaczenie,
                   "SELECT group_concat(w, ' | ') FROM (SELECT Data || ':' || KwotaOtwarcia || '/' || "
                   "KwotaZamkniecia || '/' || PlatnoscKarta || '/' || KwotaUmow || '/' || IloscUmow || '/' "
                   "|| "
                   "KwotaOdebranychUmow || '/' || IloscOdebranychUmow || '/' || Oplaty || '/' || "
                   "KwotaSprzedazyVATMarza || '/' || IloscSprzedazyVATMarza || '/' || KwotaZwrotowSprzedazy "
                   "|| '/' || IloscZwrotowSprzedazy AS w FROM Bilans ORDER BY Data)") +
               "\n" +
               Tekst(baza.Polaczenie,
                     "SELECT group_concat(w, ' | ') FROM (SELECT ID_SprzedazCzesciowa || ':' || ID_Zdarzenia "
                     "|| "
                     "'/' || Status || '/' || IFNULL(StatusOpis, '-') || '/' || DataCzasSprzedazy || '/' || "
                     "DataSprzedazy AS w FROM SprzedazCzesciowa ORDER BY ID_SprzedazCzesciowa)") +
               "\n" +
               Tekst(baza.Polaczenie, "SELECT group_concat(w, ' | ') FROM (SELECT ID_Zdarzenia || ':' || "
                                      "RodzajZdarzenia || '/' || ID_Zdarzenia2 AS w FROM Zdarzenia ORDER BY "
                                      "ID_Zdarzenia)") +
               "\n" +
               Tekst(baza.Polaczenie,
                     "SELECT group_concat(w, ' | ') FROM (SELECT ID_Umowy || ':' || Status || '/' "
                     "|| DataZamkniecia AS w FROM Umowy ORDER BY ID_Umowy)");
    }

    std::string Okresy(std::int32_t ID_Umowy) {
        // Days are shown relative to kDzis and an open end (DataDO below 0) as 'x'; IFNULL gives
        // empty text for a contract with no periods.
        return Tekst(
            baza.Polaczenie,
            "SELECT IFNULL(group_concat(w, ' | '), '') FROM (SELECT Typ || ':' || ID_Zdarzenia || '/' || "
            "ID_SprzedazCzesciowa || '/' || (DataOD - " +
                std::to_string(kDzis) + ") || '/' || (CASE WHEN DataDO < 0 THEN 'x' ELSE DataDO - " +
                std::to_string(kDzis) + " END) AS w FROM SprzedazKonfiskata WHERE ID_Umowy=" +
                std::to_string(ID_Umowy) + " ORDER BY rowid)");
    }

    TDyrektywyPunktu dyrektywy;
    TKontekstProgramu kontekst{baza};
    TRozmowaUsuwania rozmowa;
    // The answer to every question; a test sets false to decline.
    bool odpowiedz = true;
    std::optional<std::string> powod = std::string();
    std::vector<std::string> pytania, informacje, bledy, ostrzezenia;
};

} // namespace testy
