#pragma once
#include "core/Baza.h"
#include "core/Daty.h"

#include <cstdint>
#include <string>

namespace kredana {

// The invoice the print-out tests share: 7/03/2014/AB, monthly numbering, the
// symbol after the number, paid by transfer, a two-line seller and a buyer with
// both a NIP and an identity card; three lines sold on two days: gold by the
// gram with a five-line description, a phone with four lines, and a piece
// given away for nothing.
inline std::int32_t ZapiszFaktureTestowa(TPolaczenie& polaczenie) {
    TZapytanie q(polaczenie);
    q.Dodaj(
        "INSERT INTO Faktury (TypFaktury, DataWystawienia, Numer, NumeracjaRodzaj, Symbol, SymbolRodzaj,");
    q.Dodaj("TerminPlatnosci, SposobPlatnosci, KontoBankowe, Wystawil, KwotaSprzedazy, Nabywca_ID_Firmy,");
    q.Dodaj("Nabywca_Nazwa1, Nabywca_Nazwa2, Nabywca_Ulica, Nabywca_Miasto, Nabywca_NrDowodu,");
    q.Dodaj("Nabywca_NrDowodu2, Nabywca_PESEL, Nabywca_PESEL2, Nabywca_NIP, Nabywca_NIP2, Sprzedawca_Nazwa,");
    q.Dodaj("Sprzedawca_Ulica, Sprzedawca_Miasto, Sprzedawca_NIP)");
    q.Dodaj("VALUES (1, :par_Dzien, 7, 2, ' AB ', 2, :par_Termin, 2, ' 12 1020 1026 0000 1502 0203 4567 ',");
    q.Dodaj("' Anna Nowak ', 990500000, 1, 'Handel Złotem [[B]]Sp. z o.o.', '', 'ul. Długa 5/7',");
    q.Dodaj("'31-147 Kraków', 'ABC 123456', 656667123456, '', 0, '676-000-12-34', 6760001234,");
    q.Dodaj("'LOMBARD POD ZEGAREM Sp. z o.o.' || char(13) || char(10) || 'Oddział Centrum',");
    q.Dodaj("'ul. Piękna 12', '00-549 Warszawa', '526-104-08-28')");
    q.Ustaw("par_Dzien", NumerDnia(2014, 3, 5));
    q.Ustaw("par_Termin", NumerDnia(2014, 3, 19));
    q.Wykonaj();
    const auto id = static_cast<std::int32_t>(polaczenie.OstatniId());
    struct {
        int Dzien;
        const char* Opis;
        int Rodzaj, Jednostka;
        std::int64_t IloscMasa, Wartosc;
    } const pozycje[] = {
        {3, "Pierścionek złoty próby 585\r\nz cyrkonią\r\nmasa 3,20 g\r\nrozmiar 14\r\nstan dobry", 1, 1,
         3'200000, 640'000000},
        {4, "Telefon komórkowy\r\nz ładowarką\r\nIMEI 356938035643809\r\n  etui skórzane  ", 4, 2, 1'000000,
         350'500000},
        {4, "Smycz reklamowa", 9, 2, 2'000000, 0},
    };
    for (const auto& p : pozycje) {
        TZapytanie w(polaczenie);
        w.Dodaj(
            "INSERT INTO PozycjeFaktury (ID_Faktury, Data, Opis, RodzajPrzedmiotu, IloscMasa, Jednostka,");
        w.Dodaj("Wartosc) VALUES (:par_ID, :par_Data, :par_Opis, :par_Rodzaj, :par_Ilosc, :par_Jednostka,");
        w.Dodaj(":par_Wartosc)");
        w.Ustaw("par_ID", id);
        w.Ustaw("par_Data", NumerDnia(2014, 3, p.Dzien));
        w.Ustaw("par_Opis", p.Opis);
        w.Ustaw("par_Rodzaj", p.Rodzaj);
        w.Ustaw("par_Ilosc", p.IloscMasa);
        w.Ustaw("par_Jednostka", p.Jednostka);
        w.Ustaw("par_Wartosc", p.Wartosc);
        w.Wykonaj();
    }
    return id;
}

} // namespace kredana
