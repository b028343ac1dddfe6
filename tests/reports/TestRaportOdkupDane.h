/*
 * Zl scales a count of grosze into TKwota. DodajUmoweProby and DodajZdarzenieProby each insert one
 * row into Umowy or Zdarzenia with bound parameters and return the new row's id. Callers pass that
 * id on as the event's contract. DodajKasjeraProby stores the cashier the fixtures log in.
 */
#pragma once
// Contracts and their events written straight into a fresh database, for
// the tests of the event reports and their summary.
#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>
#include <string>

namespace testy {

// Zl(112300) is 1123,00, in kGrosz units.
inline constexpr kredana::TKwota Zl(std::int64_t grosze) {
    return grosze * kredana::kGrosz;
}

struct TUmowaProby {
    int Numer = 1;
    int Rok = 2024;
    kredana::TTypUmowy Typ = kredana::TTypUmowy::KupnoOdkup;
    std::string Nazwisko;
    std::string Imie;
};

// Client, dates, amount and status are fixed literals; only number, year, type and name vary. The
// id comes from OstatniId on the same connection, read right after the insert.
inline std::int32_t DodajUmoweProby(kredana::TPolaczenie& p, const TUmowaProby& u) {
    using namespace kredana;
    TZapytanie q(p);
    q.Dodaj(
        "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, Nazwisko, Imie, DataUdzielenia, DataZwrotu, "
        "Kwota, Status) VALUES (1, :par_Numer, :par_Rok, :par_TypUmowy, :par_Nazwisko, :par_Imie, 1, 2, 0, "
        "2)");
    q.Ustaw(":par_Numer", u.Numer);
    q.Ustaw(":par_Rok", u.Rok);
    q.Ustaw(":par_TypUmowy", TypUmowyDoBazy(u.Typ));
    q.Ustaw(":par_Nazwisko", u.Nazwisko);
    q.Ustaw(":par_Imie", u.Imie);
    q.Wykonaj();
    return static_cast<std::int32_t>(p.OstatniId());
}

struct TZdarzenieProby {
    std::int32_t ID_Umowy = 0;
    int Data = 0;
    int Kolejny = 1;
    kredana::TRodzajZdarzenia Rodzaj = kredana::TRodzajZdarzenia::Odbior;
    kredana::TKwota Wartosc = 0;
    kredana::TKwota KwotaPobrana = 0;
    // The default rate is -3, matching the positional overload.
    kredana::TKwota VATProcent = -3;
    std::string Opis;
    long long RodzajPrzedmiotu = 1; // stored code: 1 gold
    kredana::TKwota Masa = -1;
    double Godzina = 0.5; // of the day, as the stored fraction
};

inline std::int32_t DodajZdarzenieProby(kredana::TPolaczenie& p, const TZdarzenieProby& z) {
    using namespace kredana;
    TZapytanie q(p);
    q.Dodaj(
        "INSERT INTO Zdarzenia (ID_Umowy, Data, DataCzas, Kolejny, RodzajZdarzenia, Wartosc, KwotaPobrana, "
        "VATProcent, Opis, RodzajPrzedmiotu, Masa) VALUES (:par_ID_Umowy, :par_Data, :par_DataCzas, "
        ":par_Kolejny, :par_RodzajZdarzenia, :par_Wartosc, :par_KwotaPobrana, :par_VATProcent, :par_Opis, "
        ":par_RodzajPrzedmiotu, :par_Masa)");
    q.Ustaw(":par_ID_Umowy", z.ID_Umowy);
    q.Ustaw(":par_Data", z.Data);
    // DataCzas is the day number plus the day fraction, so the default 0.5 places the event at
    // 12:00 of Data.
    q.Ustaw(":par_DataCzas", z.Data + z.Godzina);
    q.Ustaw(":par_Kolejny", z.Kolejny);
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(z.Rodzaj));
    q.Ustaw(":par_Wartosc", z.Wartosc);
    q.Ustaw(":par_KwotaPobrana", z.KwotaPobrana);
    q.Ustaw(":par_VATProcent", z.VATProcent);
    q.Ustaw(":par_Opis", z.Opis);
    q.Ustaw(":par_RodzajPrzedmiotu", static_cast<std::int64_t>(z.RodzajPrzedmiotu));
    q.Ustaw(":par_Masa", z.Masa);
    q.Wykonaj();
    return static_cast<std::int32_t>(p.OstatniId());
}

// Positional form with the same defaults as the struct. It copies each argument into a
// TZdarzenieProby and calls the struct form.
inline std::int32_t DodajZdarzenieProby(kredana::TPolaczenie& p, std::int32_t ID_Umowy, int data, int kolejny,
                                        kredana::TRodzajZdarzenia rodzaj, kredana::TKwota wartosc,
                                        kredana::TKwota kwotaPobrana, kredana::TKwota VATProcent = -3,
                                        std::string opis = {}, long long rodzajPrzedmiotu = 1,
                                        kredana::TKwota masa = -1, double godzina = 0.5) {
    TZdarzenieProby z;
    z.ID_Umowy = ID_Umowy;
    z.Data = data;
    z.Kolejny = kolejny;
    z.Rodzaj = rodzaj;
    z.Wartosc = wartosc;
    z.KwotaPobrana = kwotaPobrana;
    z.VATProcent = VATProcent;
    z.Opis = std::move(opis);
    z.RodzajPrzedmiotu = rodzajPrzedmiotu;
    z.Masa = masa;
    z.Godzina = godzina;
    return DodajZdarzenieProby(p, z);
}

// The cashier whose name ends the print-outs.
inline void DodajKasjeraProby(kredana::TPolaczenie& p, std::int32_t ID_Kasjera, const std::string& nazwa) {
    using namespace kredana;
    TZapytanie q(p);
    // INSERT OR REPLACE lets a repeated call with the same id replace the name. The name is stored
    // through ZakodujDoBazy, and the other columns are fixed.
    q.Dodaj("INSERT OR REPLACE INTO Kasjerzy (ID_Kasjera, Kasjer, Kasjer00, Haslo, Inne, Inne1, Inne2) "
            "VALUES (:par_ID_Kasjera, :par_Kasjer, 'a', '', '', '', '')");
    q.Ustaw(":par_ID_Kasjera", ID_Kasjera);
    q.Ustaw(":par_Kasjer", ZakodujDoBazy(nazwa));
    q.Wykonaj();
}

} // namespace testy
