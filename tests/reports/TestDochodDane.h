/*
 * Each helper opens a TZapytanie on the caller's connection and binds named parameters from a
 * plain struct or from its arguments. It then runs the insert once and returns the id the
 * connection reports for the new row. The contract id goes into TZdarzenieDochodu::ID_Umowy and
 * the invoice id into ID_Faktury, so contracts and invoices are added before the events that point
 * at them. Columns not taken from the struct get fixed values: client 1, year 2024, one surname
 * and first name, days 1 and 2 for grant and return, status 2, and invoice type 1.
 */
#pragma once
// Contracts with their amount, costs day and rate, and income events with
// fees and discounts, written straight into a fresh database.
#include "core/Baza.h"
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <cstdint>

namespace testy {

// Defaults give contract 1, a buy-back with amount 0 and DataKoszty -1. Tests override single
// fields with designated initializers.
struct TUmowaDochodu {
    int Numer = 1;
    kredana::TTypUmowy Typ = kredana::TTypUmowy::KupnoOdkup;
    kredana::TKwota Kwota = 0;
    int DataKoszty = -1;
    kredana::TKwota VATProcent = 23'000000; // the contract's rate, never the one an event is split at
    long long KodTypu = 0;                  // a stored type code in place of Typ (damaged data)
};

inline std::int32_t DodajUmoweDochodu(kredana::TPolaczenie& p, const TUmowaDochodu& u) {
    using namespace kredana;
    TZapytanie q(p);
    q.Dodaj(
        "INSERT INTO Umowy (ID_Klienta, Numer, Rok, TypUmowy, Nazwisko, Imie, DataUdzielenia, DataZwrotu, "
        "DataKoszty, Kwota, VATProcent, Status) VALUES (1, :par_Numer, 2024, :par_TypUmowy, 'Nowak', 'Anna', "
        "1, 2, :par_DataKoszty, :par_Kwota, :par_VATProcent, 2)");
    q.Ustaw(":par_Numer", u.Numer);
    // A nonzero KodTypu is bound as it stands, so a code that TypUmowyDoBazy would never produce
    // can be stored. Zero falls back to converting Typ.
    q.Ustaw(":par_TypUmowy", u.KodTypu != 0 ? static_cast<std::int64_t>(u.KodTypu)
                                            : static_cast<std::int64_t>(TypUmowyDoBazy(u.Typ)));
    q.Ustaw(":par_DataKoszty", u.DataKoszty);
    q.Ustaw(":par_Kwota", u.Kwota);
    q.Ustaw(":par_VATProcent", u.VATProcent);
    q.Wykonaj();
    // The row id is narrowed to 32 bits to match TZdarzenieDochodu::ID_Umowy.
    return static_cast<std::int32_t>(p.OstatniId());
}

struct TZdarzenieDochodu {
    std::int32_t ID_Umowy = 0;
    int Data = 0;
    int Kolejny = 1;
    kredana::TRodzajZdarzenia Rodzaj = kredana::TRodzajZdarzenia::Odbior;
    kredana::TKwota Wartosc = 0;
    kredana::TKwota KwotaPobrana = 0;
    kredana::TKwota Oplaty = 0;
    // -3 is the rate the income tests treat as not recorded, so by default no VAT is split off an
    // event's fees.
    kredana::TKwota VATProcent = -3;
    kredana::TKwota Rabat = 0;
    std::int64_t ID_Faktury = 0;
    int DataOdroczenia = 0; // an extension's new term
};

inline std::int32_t DodajZdarzenieDochodu(kredana::TPolaczenie& p, const TZdarzenieDochodu& z) {
    using namespace kredana;
    TZapytanie q(p);
    // Data fills both Data and DataCzas, so an event's time equals its day number.
    q.Dodaj(
        "INSERT INTO Zdarzenia (ID_Umowy, Data, DataCzas, Kolejny, RodzajZdarzenia, Wartosc, KwotaPobrana, "
        "Oplaty, Rabat, VATProcent, ID_Faktury, DataOdroczenia) VALUES (:par_ID_Umowy, :par_Data, :par_Data, "
        ":par_Kolejny, :par_RodzajZdarzenia, :par_Wartosc, :par_KwotaPobrana, :par_Oplaty, :par_Rabat, "
        ":par_VATProcent, :par_ID_Faktury, :par_DataOdroczenia)");
    q.Ustaw(":par_ID_Umowy", z.ID_Umowy);
    q.Ustaw(":par_Data", z.Data);
    q.Ustaw(":par_Kolejny", z.Kolejny);
    q.Ustaw(":par_RodzajZdarzenia", RodzajZdarzeniaDoBazy(z.Rodzaj));
    q.Ustaw(":par_Wartosc", z.Wartosc);
    q.Ustaw(":par_KwotaPobrana", z.KwotaPobrana);
    q.Ustaw(":par_Oplaty", z.Oplaty);
    q.Ustaw(":par_Rabat", z.Rabat);
    q.Ustaw(":par_VATProcent", z.VATProcent);
    q.Ustaw(":par_ID_Faktury", z.ID_Faktury);
    q.Ustaw(":par_DataOdroczenia", z.DataOdroczenia);
    q.Wykonaj();
    return static_cast<std::int32_t>(p.OstatniId());
}

// An invoice row with its number, issue day and numbering kind.
inline std::int64_t DodajFaktureDochodu(kredana::TPolaczenie& p, int numer, int dataWystawienia,
                                        kredana::TNumeracjaRodzaj numeracja) {
    using namespace kredana;
    TZapytanie q(p);
    q.Dodaj("INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj) VALUES (1, "
            ":par_DataWystawienia, :par_Numer, :par_NumeracjaRodzaj)");
    q.Ustaw(":par_DataWystawienia", dataWystawienia);
    q.Ustaw(":par_Numer", numer);
    q.Ustaw(":par_NumeracjaRodzaj", NumeracjaRodzajDoBazy(numeracja));
    q.Wykonaj();
    // Kept at 64 bits, the width of TZdarzenieDochodu::ID_Faktury.
    return p.OstatniId();
}

} // namespace testy
