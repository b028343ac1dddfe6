/*
 * Tests the row helpers that insert, update and delete invoices, invoice lines and companies on a
 * fresh database. Each insert helper expects one affected row and returns the new key from the
 * connection's last inserted id. Kolumna then reads one column back as "type:value", "null:" or
 * "brak" when the keyed row is gone. The cases show that an update writes only the fields set in
 * its row struct. A field set to an empty string is stored as empty text, not NULL. Every update
 * and delete touches only the keyed row.
 */
#include "core/Baza.h"
#include "invoices/TabeleFaktur.h"
#include "tests/support/KolumnaWiersza.h"
#include "tests/support/TestNowejBazy.h"

#include <gtest/gtest.h>

#include <string>

using namespace kredana;

namespace {

class TabeleFaktur : public testy::TestNowejBazy {
protected:
    // Returns the column's storage type and value joined by a colon, "null:" for NULL, or "brak"
    // when no row has that key.
    std::string Kolumna(std::string_view tabela, std::string_view klucz, std::int64_t id,
                        std::string_view kolumna) {
        return testy::KolumnaWiersza(baza.Polaczenie, tabela, klucz, id, kolumna);
    }
    // Inserts an invoice with only type 2, day 45000 and the given number set, leaving every other
    // column to the table default.
    std::int32_t Faktura(int Numer) {
        TWierszFaktury f;
        f.TypFaktury = 2;
        f.DataWystawienia = 45000;
        f.Numer = Numer;
        EXPECT_EQ(WstawFakture(baza.Zapytanie, f), 1);
        // The last inserted id belongs to the connection, so it must be read right after this
        // insert, before any other.
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
    // Adds one line with a fixed description and the given value, and returns its key the same way
    // as Faktura.
    std::int32_t Pozycja(std::int32_t ID_Faktury, TKwota Wartosc) {
        TWierszPozycjiFaktury p;
        p.ID_Faktury = ID_Faktury;
        p.Opis = std::string("Łańcuszek");
        p.Wartosc = Wartosc;
        EXPECT_EQ(WstawPozycjeFaktury(baza.Zapytanie, p), 1);
        return static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    }
};

// An invoice and its lines: the unset columns keep their defaults, a change
// touches its own row, a line goes alone or with all the invoice's lines, and
// the invoice goes by its key.
TEST_F(TabeleFaktur, FakturaIPozycje) {
    const auto f1 = Faktura(1);
    const auto f2 = Faktura(2);
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "KwotaSprzedazy"), "integer:0");
    // Unset text columns stay NULL, while the amount defaults to 0.
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "Symbol"), "null:");
    const auto p1 = Pozycja(f1, 100);
    const auto p2 = Pozycja(f1, 200);
    const auto p3 = Pozycja(f2, 300);
    EXPECT_EQ(Kolumna("PozycjeFaktury", "ID_Pozycji_Faktury", p1, "Jednostka"), "integer:0");

    // Only KwotaSprzedazy and Wystawil are set. Wystawil as an empty string becomes empty text,
    // while f2's stays NULL.
    TWierszFaktury z;
    z.KwotaSprzedazy = 300;
    z.Wystawil = std::string();
    EXPECT_EQ(ZmienFakture(baza.Zapytanie, f1, z), 1);
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "KwotaSprzedazy"), "integer:300");
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "Wystawil"), "text:");
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f2, "Wystawil"), "null:");
    // Numer, unset in z, keeps the value 1 from the insert.
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "Numer"), "integer:1");

    TWierszPozycjiFaktury zp;
    zp.IloscMasa = 1500;
    EXPECT_EQ(ZmienPozycjeFaktury(baza.Zapytanie, p2, zp), 1);
    EXPECT_EQ(Kolumna("PozycjeFaktury", "ID_Pozycji_Faktury", p2, "IloscMasa"), "integer:1500");
    EXPECT_EQ(Kolumna("PozycjeFaktury", "ID_Pozycji_Faktury", p2, "Wartosc"), "integer:200");

    EXPECT_EQ(UsunWierszPozycjiFaktury(baza.Zapytanie, p1), 1);
    EXPECT_EQ(Kolumna("PozycjeFaktury", "ID_Pozycji_Faktury", p1, "Wartosc"), "brak");
    // Removes every line of f1. Only p2 is left after p1 went, hence 1 row; f2's p3 stays.
    EXPECT_EQ(UsunPozycjeZFaktury(baza.Zapytanie, f1), 1);
    EXPECT_EQ(Kolumna("PozycjeFaktury", "ID_Pozycji_Faktury", p3, "Wartosc"), "integer:300");
    EXPECT_EQ(UsunFakture(baza.Zapytanie, f1), 1);
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f1, "Numer"), "brak");
    EXPECT_EQ(Kolumna("Faktury", "ID_Faktury", f2, "Numer"), "integer:2");
}

// A buyer: written, changed by its key, deleted by its key.
TEST_F(TabeleFaktur, Firma) {
    TWierszFirmy w;
    w.Nazwa1 = std::string("Złom Sp. z o.o.");
    // An empty NIP is stored as empty text, which shows it is distinct from the NULL of an unset
    // Ulica.
    w.NIP = std::string();
    w.NIP2 = 0;
    ASSERT_EQ(WstawFirme(baza.Zapytanie, w), 1);
    const auto a = static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    // The same struct inserted twice gives a twin row b, so the later update and delete can be
    // seen to touch only a.
    ASSERT_EQ(WstawFirme(baza.Zapytanie, w), 1);
    const auto b = static_cast<std::int32_t>(baza.Polaczenie.OstatniId());
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", a, "NIP"), "text:");
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", a, "Ulica"), "null:");

    TWierszFirmy z;
    z.Ulica = std::string("ul. Długa 1");
    EXPECT_EQ(ZmienFirme(baza.Zapytanie, a, z), 1);
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", a, "Ulica"), "text:ul. Długa 1");
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", a, "Nazwa1"), "text:Złom Sp. z o.o.");
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", b, "Ulica"), "null:");
    EXPECT_EQ(UsunWierszFirmy(baza.Zapytanie, a), 1);
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", a, "Nazwa1"), "brak");
    EXPECT_EQ(Kolumna("Firmy", "ID_Firmy", b, "Nazwa1"), "text:Złom Sp. z o.o.");
}

} // namespace
