/*
 * Shared fixture for the invoice tests, built on the fresh database of TestNowejBazy. In Przygotuj
 * it inserts the contracts, sales and buyer firm that the tests use by id. Every insert goes
 * through Wykonaj, which runs one SQL text on the fixture's connection, and Liczba and Tekst read
 * single values back for the checks.
 */
#pragma once
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "tests/support/BazaTestowa.h"
#include "tests/support/TestNowejBazy.h"

#include <string>

namespace testy {

// A database with contracts 1 and 2, buyer firm 1 and VAT-margin sales:
// events 1 and 2 of contract 1, event 3 of contract 2; invoices are added
// by each test as it needs them.
class TestFaktur : public TestNowejBazy {
protected:
    // Rows take their ids in insert order: the contracts become 1 and 2, the sale events 1 to 3,
    // and the firm 1. The tests depend on these numbers.
    void Przygotuj() override {
        using namespace kredana;
        // Both contracts belong to client 1 and are open. Amount and mass use the one-million
        // scale: 100'000'000 is 100,00 and 12'500'000 is 12,5 g.
        for (int umowa = 1; umowa <= 2; ++umowa) {
            Wykonaj("INSERT INTO Umowy (ID_Klienta, Numer, Rok, DataUdzielenia, DataZwrotu, Kwota, Status, "
                    "RodzajPrzedmiotu, Masa, Opis) VALUES (1, " +
                    std::to_string(umowa) + ", 2024, " + std::to_string(NumerDnia(2024, 1, 2)) + ", " +
                    std::to_string(NumerDnia(2024, 2, 2)) + ", 100000000, " +
                    std::to_string(KodDoBazy(TStatusUmowy::Otwarta)) + ", 1, 12500000, 'Obrączka')");
        }
        DodajSprzedaz(1, NumerDnia(2024, 6, 3), 250'000'000, TRodzajPrzedmiotu::Zloto, 12'500'000,
                      "Obrączka");
        DodajSprzedaz(1, NumerDnia(2024, 6, 4), 99'990'000, TRodzajPrzedmiotu::Telefon, -1,
                      "Telefon\r\nczarny");
        DodajSprzedaz(2, NumerDnia(2024, 6, 5), 10'000'000, TRodzajPrzedmiotu::Srebro, -1, "Łańcuszek");
        // The first name line has blanks around it, and NrDowodu has no numeric key (0), so the
        // invoice copy can be checked for trimming and for leaving out a document without its key.
        Wykonaj("INSERT INTO Firmy (Nazwa1, Nazwa2, Ulica, Miasto, NrDowodu, NrDowodu2, PESEL, PESEL2, NIP, "
                "NIP2) "
                "VALUES (' Hurt-Złoto ', 'Sp. z o.o.', 'Długa 1', 'Kraków', 'ABC123456', 0, '', 0, "
                "'526-104-08-28', 5261040828)");
    }

    void DodajSprzedaz(int umowa, int dzien, std::int64_t kwota, kredana::TRodzajPrzedmiotu rodzaj,
                       std::int64_t masa, const std::string& opis) {
        using namespace kredana;
        // Value and amount collected both take kwota, and date and timestamp both take the day
        // number.
        Wykonaj("INSERT INTO Zdarzenia (ID_Umowy, RodzajZdarzenia, Data, DataCzas, Wartosc, KwotaPobrana, "
                "RodzajPrzedmiotu, Masa, Opis) VALUES (" +
                std::to_string(umowa) + ", " +
                std::to_string(RodzajZdarzeniaDoBazy(TRodzajZdarzenia::SprzedazVATMarza)) + ", " +
                std::to_string(dzien) + ", " + std::to_string(dzien) + ", " + std::to_string(kwota) + ", " +
                std::to_string(kwota) + ", " + std::to_string(RodzajPrzedmiotuDoBazy(rodzaj)) + ", " +
                std::to_string(masa) + ", '" + opis + "')");
    }

    // A stored VAT-margin invoice of that day and number (monthly numbering).
    void DodajFakture(int dzien, std::int64_t numer) {
        // Plants an invoice on a chosen day, so that numbering and date-order checks meet an
        // earlier or later invoice.
        Wykonaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj) VALUES (1, " +
                std::to_string(dzien) + ", " + std::to_string(numer) + ", 2)");
    }

    void UstawNumeracje(kredana::TNumeracjaRodzaj rodzaj, std::int64_t pierwszyNumer) {
        // Sets the numbering kind and the VAT-margin number in the constants table; the save tests
        // expect the next invoice to take exactly this number.
        Wykonaj("UPDATE Stale SET FakturaNumeracjaRodzaj=" +
                std::to_string(kredana::NumeracjaRodzajDoBazy(rodzaj)) +
                ", FakturaNumerVATMarza=" + std::to_string(pierwszyNumer));
    }

    // Runs one statement through TZapytanie on the fixture's connection.
    void Wykonaj(const std::string& sql) {
        kredana::TZapytanie w(baza.Polaczenie);
        w.Dodaj(sql);
        w.Wykonaj();
    }

    std::int64_t Liczba(const std::string& sql) { return testy::Liczba(baza.Polaczenie, sql); }
    std::string Tekst(const std::string& sql) { return testy::Tekst(baza.Polaczenie, sql); }
};

} // namespace testy
