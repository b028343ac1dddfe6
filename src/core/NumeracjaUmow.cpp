#include "core/NumeracjaUmow.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"

#include <optional>

namespace kredana {

namespace {

std::int64_t Liczba(const TZapytanie& q, std::string_view kolumna) {
    const std::optional<std::int64_t> v = q.Pole(kolumna).JakoLiczba();
    if (!v) {
        // The statement itself ran: a failure without a log entry.
        throw TNiepowodzenie{};
    }
    return *v;
}

} // namespace

int PobierzNumerRok(TBaza& baza, int dzien, int dzis, int& numer, int& rok, std::string& komunikat) {
    komunikat.clear();
    // Only a day from 1980-01-01 up to yesterday is a back-dated one; any
    // other day is today's, so the condition below is never empty.
    const bool wstecz = dzien >= kPierwszyDzienNumeracji && dzien < dzis;
    numer = 1;
    rok = DataZNumeruDnia(wstecz ? dzien : dzis).Rok;
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.PobierzNumerRok 1", TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            // Only whether any contract exists matters: counting 300,000 rows
            // would cost milliseconds on every "next number".
            q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM (SELECT 1 FROM Umowy LIMIT 1)");
            q.Otworz();
            const std::int64_t ilosc = q.Eof() ? 0 : Liczba(q, "Ilosc");
            q.Wyczysc();
            if (ilosc > 0) {
                q.Dodaj("SELECT")
                    .Dodaj("IFNULL(MAX(Numer), 0)+1 AS MAX_Numer")
                    .Dodaj("FROM Umowy")
                    .Dodaj("WHERE");
                q.Dodaj("(");
                if (wstecz) {
                    q.Dodaj("(DataUdzielenia>=:par_DataUdzieleniaOD)")
                        .Dodaj("AND (DataUdzielenia<=:par_DataUdzieleniaDO)");
                    q.Ustaw(":par_DataUdzieleniaOD", NumerDnia(rok, 1, 1));
                    q.Ustaw(":par_DataUdzieleniaDO", dzien);
                } else {
                    q.Dodaj("(Rok=:par_Rok)");
                    q.Ustaw(":par_Rok", rok);
                }
                q.Dodaj(")");
                q.Otworz();
                const std::int64_t nastepny = q.Eof() ? 1 : Liczba(q, "MAX_Numer");
                if (nastepny > 1) {
                    numer = static_cast<int>(nastepny);
                }
            } else if (!wstecz) {
                // The very first contract of the database continues the
                // numbering of the point's earlier records.
                q.Dodaj("SELECT").Dodaj("NumerPierwszejUmowy").Dodaj("FROM Stale").Dodaj("LIMIT 1");
                q.Otworz();
                if (q.Eof()) {
                    throw TNiepowodzenie{};
                }
                const std::int64_t pierwszy = q.Pole("NumerPierwszejUmowy").JakoInt();
                if (pierwszy > 1) {
                    numer = static_cast<int>(pierwszy);
                }
            }
        });
}

} // namespace kredana
