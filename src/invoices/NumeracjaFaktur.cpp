/*
 * Gives VAT-margin invoice numbers and decides whether an issue day may be used, both within the
 * numbering period of that day. OkresNumeracji maps a day to its yearly or monthly range.
 * NumerFaktury and CzyDataWystawieniaDozwolona query Faktury through the caller's query and clear
 * it afterwards. PodgladNumeruFaktury and SprawdzDateWystawienia wrap them as read operations of
 * their own.
 */
#include "invoices/NumeracjaFaktur.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/OperacjaBazy.h"

#include <algorithm>
#include <limits>

namespace kredana {

namespace {

std::int64_t TypVATMarza() {
    return TypFakturyDoBazy(TTypFaktury::VATMarza);
}

} // namespace

TOkresNumeracji OkresNumeracji(int dzien, TNumeracjaRodzaj rodzaj) {
    const TDataKalendarzowa d = DataZNumeruDnia(dzien);
    switch (rodzaj) {
    case TNumeracjaRodzaj::Roczna:
        // The day numbers of 1 January and 31 December of the day's year bound a yearly period.
        return {NumerDnia(d.Rok, 1, 1), NumerDnia(d.Rok, 12, 31)};
    case TNumeracjaRodzaj::Miesieczna: {
        // A month's last day is the day before the next month's first, which covers every month
        // length and leap years. December rolls over to 1 January of the next year.
        const int nastepny =
            d.Miesiac == 12 ? NumerDnia(d.Rok + 1, 1, 1) : NumerDnia(d.Rok, d.Miesiac + 1, 1);
        return {NumerDnia(d.Rok, d.Miesiac, 1), nastepny - 1};
    }
    case TNumeracjaRodzaj::Nieznany:
        break;
    }
    // Nieznany, or any other value, gives the all-time range, so the numbering then spans every
    // VAT-margin invoice.
    return {-1, std::numeric_limits<int>::max()};
}

std::int64_t NumerFaktury(TZapytanie& q, int dzien, TNumeracjaRodzaj rodzaj, std::int64_t pierwszyNumer) {
    // Clearing first drops any SQL or parameters left from the caller's earlier use of q.
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Faktury").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(TypFaktury=:par_TypFaktury)").Dodaj(")");
    q.Ustaw("par_TypFaktury", TypVATMarza());
    q.Otworz();
    // A result with no row is read as 0 invoices.
    const std::int64_t ilosc = q.Eof() ? 0 : q.Pole("Ilosc").JakoInt();
    // With no VAT-margin invoice at all, the settings' first number starts the numbering, raised
    // to 1 when it is 0 or below.
    if (ilosc == 0) {
        q.Wyczysc();
        return std::max<std::int64_t>(pierwszyNumer, 1);
    }
    const TOkresNumeracji okres = OkresNumeracji(dzien, rodzaj);
    q.Wyczysc();
    // IFNULL makes a period without invoices give 0+1, that is 1. The upper bound is the period's
    // end, not dzien, so an invoice dated later in the period counts too.
    q.Dodaj("SELECT").Dodaj("IFNULL(MAX(Numer), 0)+1 AS MAX_Numer").Dodaj("FROM Faktury").Dodaj("WHERE");
    q.Dodaj("(").Dodaj("(TypFaktury=:par_TypFaktury)").Dodaj("AND (DataWystawienia>=:par_DataWystawieniaOD)");
    q.Dodaj("AND (DataWystawienia<=:par_DataWystawieniaDO)").Dodaj(")");
    q.Ustaw("par_TypFaktury", TypVATMarza());
    q.Ustaw("par_DataWystawieniaOD", okres.Od);
    q.Ustaw("par_DataWystawieniaDO", okres.Do);
    q.Otworz();
    const std::int64_t numer = q.Eof() ? 1 : q.Pole("MAX_Numer").JakoInt();
    q.Wyczysc();
    // Clamped so that stored numbers of 0 or below never yield a number under 1.
    return std::max<std::int64_t>(numer, 1);
}

bool CzyDataWystawieniaDozwolona(TZapytanie& q, int dzien, int dzis, TNumeracjaRodzaj rodzaj) {
    // Today or a later day is allowed without a query.
    if (dzien >= dzis) {
        return true;
    }
    // The whole rest of the day's period: in an ended period up to its last
    // day, in today's period also an invoice already dated after today.
    const TOkresNumeracji okres = OkresNumeracji(dzien, rodzaj);
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Faktury").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(TypFaktury=:par_TypFaktury)").Dodaj("AND (DataWystawienia>=:par_DataWystawieniaOD)");
    q.Dodaj("AND (DataWystawienia<=:par_DataWystawieniaDO)").Dodaj(")");
    q.Ustaw("par_TypFaktury", TypVATMarza());
    // The range starts the day after dzien, so invoices dated on dzien itself do not block it.
    q.Ustaw("par_DataWystawieniaOD", dzien + 1);
    q.Ustaw("par_DataWystawieniaDO", okres.Do);
    q.Otworz();
    const std::int64_t ilosc = q.Eof() ? 0 : q.Pole("Ilosc").JakoInt();
    q.Wyczysc();
    // Any invoice found in the range refuses the day.
    return ilosc == 0;
}

int PodgladNumeruFaktury(TBaza& baza, std::string_view tag, int dzien, TNumeracjaRodzaj rodzaj,
                         std::int64_t pierwszyNumer, std::int64_t& numer, std::string& komunikat) {
    // numer is assigned only when NumerFaktury returns; if it throws, the caller's value is left
    // as it was.
    return WykonajOperacje(baza, tag, TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) { numer = NumerFaktury(q, dzien, rodzaj, pierwszyNumer); });
}

int SprawdzDateWystawienia(TBaza& baza, int dzien, int dzis, TNumeracjaRodzaj rodzaj, bool& dozwolona,
                           std::string& komunikat) {
    return WykonajOperacje(
        baza, kTagSprawdzDateWystawienia, TRodzajOperacji::Odczyt, komunikat,
        [&](TZapytanie& q) { dozwolona = CzyDataWystawieniaDozwolona(q, dzien, dzis, rodzaj); });
}

} // namespace kredana
