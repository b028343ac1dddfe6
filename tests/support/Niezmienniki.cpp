/*
 * Opens a database file and checks it against a fixed list of consistency rules, returning the
 * first broken one as a TNaruszenie, or nothing when all hold. Most rules are a single SQL query
 * that selects the first offending row in a stable order. Przygotuj binds every enum code the
 * query text names, so the queries use stored numbers rather than literals. All checks share one
 * query object and re-prepare it, so a check must read its row's fields before the next statement
 * runs. The last rule recomputes every contract inside rolled-back transactions and compares the
 * rows.
 */
#include "tests/support/Niezmienniki.h"

#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/Kwoty.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace kredana::testy {
namespace {

using R = TRodzajZdarzenia;
using P = TStatusPrzedmiotu;

// Every code the queries name, bound as a parameter wherever the text uses it.
std::vector<std::pair<std::string, std::int64_t>> Kody() {
    // Both lambdas turn an enum into the integer the program stores for it, through the program's
    // own mapping functions, so the bound values follow that mapping rather than the enum's
    // numbering.
    const auto r = [](R x) { return static_cast<std::int64_t>(RodzajZdarzeniaDoBazy(x)); };
    const auto p = [](P x) { return static_cast<std::int64_t>(StatusPrzedmiotuDoBazy(x)); };
    // The list is rebuilt on each call. :par_Otwarty is -1 because OkresySprzedazy compares DataDO
    // with it to find an open period, so -1 is the DataDO such a period is expected to carry.
    return {{":par_NowaUmowa", r(R::NowaUmowa)},
            {":par_Odbior", r(R::Odbior)},
            {":par_Przedluzenie", r(R::Przedluzenie)},
            {":par_SprzedazVATMarza", r(R::SprzedazVATMarza)},
            {":par_SprzedazVATMarzaCzesciowa", r(R::SprzedazVATMarzaCzesciowa)},
            {":par_KonfiskataCzesciowa", r(R::KonfiskataCzesciowa)},
            {":par_StrataCzesciowa", r(R::StrataCzesciowa)},
            {":par_PrzewlaszczenieZamknieteCzesciowa", r(R::PrzewlaszczenieZamknieteCzesciowa)},
            {":par_Zwrot", r(R::Zwrot)},
            {":par_ZwrotCzesciowa", r(R::ZwrotCzesciowa)},
            {":par_KP", r(R::KP)},
            {":par_KW", r(R::KW)},
            {":par_TrevamoKupno", r(R::TrevamoKupno)},
            {":par_TrevamoSprzedaz", r(R::TrevamoSprzedaz)},
            {":par_TrevamoZwrot", r(R::TrevamoZwrot)},
            {":par_Otwarta", StatusUmowyDoBazy(TStatusUmowy::Otwarta)},
            {":par_Zamknieta", StatusUmowyDoBazy(TStatusUmowy::Zamknieta)},
            {":par_PrzedmiotSprzedany", p(P::SprzedazVATMarza)},
            {":par_PrzedmiotSkonfiskowany", p(P::Konfiskata)},
            {":par_PrzedmiotPrzewlaszczony", p(P::PrzewlaszczenieZamkniete)},
            {":par_PrzedmiotUtracony", p(P::Strata)},
            {":par_OkresSprzedazy", TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza)},
            {":par_Otwarty", -1},
            {":par_FakturaVAT", TypFakturyDoBazy(TTypFaktury::VAT)},
            {":par_Roczna", NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Roczna)},
            {":par_Miesieczna", NumeracjaRodzajDoBazy(TNumeracjaRodzaj::Miesieczna)}};
}

void Przygotuj(TZapytanie& q, const std::string& sql) {
    // Dodaj appends to the text already held, so the old query is cleared first; otherwise the new
    // SQL would be added to the previous statement.
    q.Wyczysc();
    q.Dodaj(sql);
    for (const auto& [nazwa, kod] : Kody()) {
        // A name is bound only where ')', ',' or a space follows it, so ':par_SprzedazVATMarza' is
        // not taken as used merely because ':par_SprzedazVATMarzaCzesciowa' appears. Parameters
        // missing from Kody, such as ':par_Od', are bound by the caller afterwards.
        if (sql.find(nazwa + ")") != std::string::npos || sql.find(nazwa + ",") != std::string::npos ||
            sql.find(nazwa + " ") != std::string::npos) {
            q.Ustaw(nazwa, kod);
        }
    }
}

// An amount in złoty; one off the grosz also shows its stored units, so that
// two values never read alike.
std::string Kwota(std::int64_t k) {
    // Amounts divisible by 10 000 stored units print formatted only. For example, 120000 gives
    // FormatujKwote(120000) alone, while 120050 also gets ' (120050)', so two amounts that format
    // alike still differ in the report.
    return FormatujKwote(k) + (k % 10'000 != 0 ? " (" + std::to_string(k) + ")" : "");
}

std::string Dzien(std::int64_t d) {
    return "Data " + DataNaTekst(static_cast<int>(d));
}

// The kinds whose amount the day view shows as income, card-paid or not.
const std::string kPrzychodowe = "(:par_Odbior, :par_Przedluzenie, :par_SprzedazVATMarza, "
                                 ":par_SprzedazVATMarzaCzesciowa, :par_TrevamoSprzedaz)";
const std::string kSprzedaze = "(:par_SprzedazVATMarza, :par_SprzedazVATMarzaCzesciowa)";
const std::string kZwroty = "(:par_Zwrot, :par_ZwrotCzesciowa)";

std::string Gdy(const std::string& warunek, const std::string& wartosc) {
    // Example: Gdy("z.RodzajZdarzenia=:par_KP", "z.Wartosc") gives SUM(CASE WHEN
    // z.RodzajZdarzenia=:par_KP THEN z.Wartosc ELSE 0 END). With "1" as the value, the same sum
    // counts the matching events.
    return "SUM(CASE WHEN " + warunek + " THEN " + wartosc + " ELSE 0 END)";
}

// Each kind column of a day and what that day's events make of it.
const std::array<std::pair<const char*, std::string>, 15> kKolumnyDnia = {{
    {"KwotaUmow", Gdy("z.RodzajZdarzenia=:par_NowaUmowa", "z.Wartosc")},
    {"IloscUmow", Gdy("z.RodzajZdarzenia=:par_NowaUmowa", "1")},
    {"KwotaOdebranychUmow", Gdy("z.RodzajZdarzenia=:par_Odbior", "z.Wartosc")},
    {"IloscOdebranychUmow", Gdy("z.RodzajZdarzenia=:par_Odbior", "1")},
    // A redemption's fees are what it took beyond the contract amount.
    {"Oplaty", "SUM(CASE WHEN z.RodzajZdarzenia=:par_Odbior THEN MAX(z.KwotaPobrana-z.Wartosc, 0) "
               "WHEN z.RodzajZdarzenia=:par_Przedluzenie THEN MAX(z.KwotaPobrana, 0) ELSE 0 END)"},
    {"KwotaSprzedazyVATMarza", Gdy("z.RodzajZdarzenia IN " + kSprzedaze, "z.KwotaPobrana")},
    {"IloscSprzedazyVATMarza", Gdy("z.RodzajZdarzenia IN " + kSprzedaze, "1")},
    {"KwotaZwrotowSprzedazy", Gdy("z.RodzajZdarzenia IN " + kZwroty, "z.KwotaPobrana")},
    {"IloscZwrotowSprzedazy", Gdy("z.RodzajZdarzenia IN " + kZwroty, "1")},
    {"KP", Gdy("z.RodzajZdarzenia=:par_KP", "z.Wartosc")},
    {"KW", Gdy("z.RodzajZdarzenia=:par_KW", "z.Wartosc")},
    {"PlatnoscKarta",
     Gdy("z.RodzajZdarzenia IN " + kPrzychodowe + " AND z.PlatnoscKarta=1", "z.KwotaPobrana")},
    {"Kupno", Gdy("z.RodzajZdarzenia=:par_TrevamoKupno", "z.Wartosc")},
    // The sibling program's sales less their returns.
    {"Sprzedaz", "SUM(CASE WHEN z.RodzajZdarzenia=:par_TrevamoSprzedaz THEN z.KwotaPobrana "
                 "WHEN z.RodzajZdarzenia=:par_TrevamoZwrot THEN -z.KwotaPobrana ELSE 0 END)"},
    // The day's till movement as the day view counts it: income less outgo,
    // card-paid amounts left out (they never enter the till); only amounts
    // above zero count.
    {"Ruch", "SUM(CASE WHEN z.RodzajZdarzenia IN " + kPrzychodowe +
                 " AND z.PlatnoscKarta=0 THEN MAX(z.KwotaPobrana, 0) "
                 "WHEN z.RodzajZdarzenia=:par_KP THEN MAX(z.Wartosc, 0) "
                 "WHEN z.RodzajZdarzenia=:par_NowaUmowa THEN -MAX(IFNULL(u.Kwota, 0), 0) "
                 "WHEN z.RodzajZdarzenia IN (:par_Zwrot, :par_ZwrotCzesciowa, :par_TrevamoZwrot) "
                 "THEN -MAX(z.KwotaPobrana, 0) "
                 "WHEN z.RodzajZdarzenia IN (:par_KW, :par_TrevamoKupno) THEN -MAX(z.Wartosc, 0) "
                 "ELSE 0 END)"},
}};

bool CzyIlosc(std::string_view kolumna) {
    // Columns starting with Ilosc hold event counts, which DniBilansu reports as plain numbers
    // rather than through Kwota.
    return kolumna.starts_with("Ilosc");
}

class TSprawdzenie {
public:
    // q_ runs on the same connection as p_, which StanyUmow also uses for its transactions and for
    // a second query object.
    explicit TSprawdzenie(TPolaczenie& p) : p_(p), q_(p) {}

    std::optional<TNaruszenie> Wszystko() {
        // Rules about single rows first, so that a fault is named where it
        // lies rather than by the day totals it also upsets.
        const std::array<std::function<std::optional<TNaruszenie>()>, 14> kroki = {
            [&] { return Spojnosc(); },         [&] { return NumeryUmow(); },
            [&] { return NumeryDowodow(); },    [&] { return Statusy(); },
            [&] { return NoweUmowy(); },        [&] { return Przedmioty(); },
            [&] { return OkresySprzedazy(); },  [&] { return SumyFaktur(); },
            [&] { return PowiazaniaFaktur(); }, [&] { return PozycjeFaktur(); },
            [&] { return NumeryFaktur(); },     [&] { return DniZdarzen(); },
            [&] { return DniBilansu(); },       [&] { return StanyUmow(); }};
        // The first rule that returns a violation ends the run and later rules are not tried, so
        // one call reports one fault.
        for (const auto& krok : kroki) {
            if (auto n = krok()) {
                return n;
            }
        }
        return std::nullopt;
    }

private:
    // The first row of a query, or nothing.
    bool Pierwszy(const std::string& sql) {
        // On success q_ stays on that row, and Int and q_.Pole read from it until q_ is prepared
        // again.
        Przygotuj(q_, sql);
        q_.Otworz();
        return !q_.Eof();
    }
    std::int64_t Int(const char* pole) const { return q_.Pole(pole).JakoInt(); }

    std::optional<TNaruszenie> Spojnosc() {
        // SQLite's integrity_check yields a single 'ok' row for a sound file and otherwise rows
        // describing problems. Only the first row is reported, and an empty result counts as a
        // failure with an empty text.
        Przygotuj(q_, "PRAGMA integrity_check");
        q_.Otworz();
        const std::string wynik = q_.Eof() ? std::string() : q_.Pole(0).JakoTekst();
        if (wynik == "ok") {
            return std::nullopt;
        }
        return TNaruszenie{"Baza", "", "ok", wynik, "integrity_check"};
    }

    // Every day opens with the previous closing; its closing less its opening
    // is the day's till movement; each kind column sums the day's events.
    std::optional<TNaruszenie> DniBilansu() {
        // The CTE z sums each column of kKolumnyDnia per day of Zdarzenia; the outer query pairs
        // every Bilans day with it and keeps only the days where something differs.
        std::string zdarzenia = "WITH z AS (SELECT z.Data AS Data";
        std::string kolumny;
        // The WHERE text grows by one '<>' test per kind column. Ruch has no Bilans column and is
        // checked through closing less opening instead.
        std::string rozne = "Poprzednie<>KwotaOtwarcia OR KwotaZamkniecia-KwotaOtwarcia<>Z_Ruch";
        for (const auto& [nazwa, suma] : kKolumnyDnia) {
            zdarzenia += ", " + suma + " AS " + nazwa;
            // IFNULL makes a Bilans day with no events expect 0 in every column.
            kolumny += ", IFNULL(z." + std::string(nazwa) + ", 0) AS Z_" + nazwa;
            if (std::string_view(nazwa) != "Ruch") {
                kolumny += ", b." + std::string(nazwa) + " AS " + nazwa;
                rozne += " OR " + std::string(nazwa) + "<>Z_" + nazwa;
            }
        }
        // Umowy is joined only to new-contract events, the one branch of Ruch that reads u.Kwota;
        // GROUP BY z.Data gives one row per event day.
        zdarzenia += " FROM Zdarzenia z LEFT JOIN Umowy u ON z.RodzajZdarzenia=:par_NowaUmowa AND "
                     "u.ID_Umowy=z.ID_Umowy GROUP BY z.Data) ";
        // LAG runs in the inner query over all Bilans days, before the outer WHERE filters them,
        // so Poprzednie is the previous book day's closing even when that day passes. On the first
        // day Poprzednie is NULL, its '<>' test is NULL as well, and that day is judged by the
        // other tests only.
        const std::string sql = zdarzenia +
                                "SELECT * FROM (SELECT b.Data AS Data, b.KwotaOtwarcia AS KwotaOtwarcia, "
                                "b.KwotaZamkniecia AS KwotaZamkniecia, "
                                "LAG(b.KwotaZamkniecia) OVER (ORDER BY b.Data) AS Poprzednie" +
                                kolumny + " FROM Bilans b LEFT JOIN z ON z.Data=b.Data) WHERE " + rozne +
                                " ORDER BY Data LIMIT 1";
        // No row means every Bilans day matches its events.
        if (!Pierwszy(sql)) {
            return std::nullopt;
        }
        const std::string klucz = Dzien(Int("Data"));
        // The row was selected because some test failed. The checks here follow the order of the
        // WHERE text, so the opening is named before any kind column, and Ruch only when nothing
        // else differs.
        if (!q_.Pole("Poprzednie").CzyNull() && Int("Poprzednie") != Int("KwotaOtwarcia")) {
            return TNaruszenie{"Bilans", klucz, Kwota(Int("Poprzednie")), Kwota(Int("KwotaOtwarcia")),
                               "KwotaOtwarcia = previous closing"};
        }
        for (const auto& [nazwa, suma] : kKolumnyDnia) {
            const std::string n(nazwa);
            if (n == "Ruch") {
                continue;
            }
            // The Z_ columns are what the events give; the plain names are the stored Bilans
            // values.
            const std::int64_t oczekiwano = Int(("Z_" + n).c_str());
            const std::int64_t znaleziono = Int(nazwa);
            if (oczekiwano != znaleziono) {
                const bool ilosc = CzyIlosc(n);
                return TNaruszenie{"Bilans", klucz, ilosc ? std::to_string(oczekiwano) : Kwota(oczekiwano),
                                   ilosc ? std::to_string(znaleziono) : Kwota(znaleziono),
                                   n + " = sum of the day's events"};
            }
        }
        // Only the movement can differ here. For example, opening 100000, closing 150000 and
        // Z_Ruch 60000 report expected Kwota(60000), found Kwota(50000).
        return TNaruszenie{"Bilans", klucz, Kwota(Int("Z_Ruch")),
                           Kwota(Int("KwotaZamkniecia") - Int("KwotaOtwarcia")),
                           "KwotaZamkniecia - KwotaOtwarcia = income - outgo - card"};
    }

    // A cash event always lies on a day of the book.
    std::optional<TNaruszenie> DniZdarzen() {
        // Kinds not in the list, such as KonfiskataCzesciowa or StrataCzesciowa, may lie on days
        // with no Bilans row.
        if (!Pierwszy(
                "SELECT z.ID_Zdarzenia AS ID_Zdarzenia, z.Data AS Data FROM Zdarzenia z "
                "WHERE z.RodzajZdarzenia IN (:par_NowaUmowa, :par_Odbior, :par_Przedluzenie, "
                ":par_SprzedazVATMarza, :par_SprzedazVATMarzaCzesciowa, :par_Zwrot, :par_ZwrotCzesciowa, "
                ":par_KP, :par_KW, :par_TrevamoKupno, :par_TrevamoSprzedaz, :par_TrevamoZwrot) "
                "AND NOT EXISTS (SELECT 1 FROM Bilans b WHERE b.Data=z.Data) "
                "ORDER BY z.Data, z.ID_Zdarzenia LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"Zdarzenia", "ID_Zdarzenia " + std::to_string(Int("ID_Zdarzenia")), "a Bilans row",
                           "none for " + Dzien(Int("Data")), "cash event's day is in Bilans"};
    }

    // Exactly one new-contract event, worth the contract's amount.
    std::optional<TNaruszenie> NoweUmowy() {
        // The LEFT JOIN keeps contracts with no new-contract event, for which COUNT gives 0 and
        // the row is selected. With two or more events, MIN(z.Wartosc) is the smallest of them.
        if (!Pierwszy(
                "SELECT u.ID_Umowy AS ID_Umowy, u.Kwota AS Kwota, COUNT(z.ID_Zdarzenia) AS Ile, "
                "MIN(z.Wartosc) AS Wartosc FROM Umowy u LEFT JOIN Zdarzenia z ON z.ID_Umowy=u.ID_Umowy "
                "AND z.RodzajZdarzenia=:par_NowaUmowa GROUP BY u.ID_Umowy "
                "HAVING COUNT(z.ID_Zdarzenia)<>1 OR MIN(z.Wartosc)<>u.Kwota ORDER BY u.ID_Umowy LIMIT 1")) {
            return std::nullopt;
        }
        const std::string klucz = "ID_Umowy " + std::to_string(Int("ID_Umowy"));
        // The count is checked first, so a missing or repeated event is not reported as a wrong
        // value; with a count of 0, Wartosc is NULL.
        if (Int("Ile") != 1) {
            return TNaruszenie{"Umowy", klucz, "1", std::to_string(Int("Ile")), "one new-contract event"};
        }
        return TNaruszenie{"Umowy", klucz, Kwota(Int("Kwota")), Kwota(Int("Wartosc")),
                           "new-contract event's Wartosc = Kwota"};
    }

    // Open and closed contracts add up to all.
    std::optional<TNaruszenie> Statusy() {
        // Any status code other than the open and the closed one is a violation; the found status
        // is shown as the stored text.
        if (!Pierwszy("SELECT ID_Umowy, Status FROM Umowy WHERE Status NOT IN (:par_Otwarta, :par_Zamknieta) "
                      "ORDER BY ID_Umowy LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"Umowy", "ID_Umowy " + std::to_string(Int("ID_Umowy")),
                           std::to_string(StatusUmowyDoBazy(TStatusUmowy::Otwarta)) + " or " +
                               std::to_string(StatusUmowyDoBazy(TStatusUmowy::Zamknieta)),
                           q_.Pole("Status").JakoTekst(), "Status open or closed"};
    }

    std::optional<TNaruszenie> NumeryUmow() {
        // Contracts are grouped by year and number, and the first group of more than one row, in
        // year then number order, is reported.
        if (!Pierwszy("SELECT Rok, Numer, COUNT(*) AS Ile FROM Umowy GROUP BY Rok, Numer HAVING COUNT(*)>1 "
                      "ORDER BY Rok, Numer LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"Umowy",
                           "Rok " + std::to_string(Int("Rok")) + ", Numer " + std::to_string(Int("Numer")),
                           "1", std::to_string(Int("Ile")), "contract number unique within its year"};
    }

    // Slip numbers repeat in no kind and month; slips the system wrote for a
    // contract's amount change carry no number (0) and are left out.
    std::optional<TNaruszenie> NumeryDowodow() {
        // Only KP and KW slips with a number other than 0 are counted. Miesiac is the 'YYYY-MM'
        // text strftime makes of the stored day, so the same number may recur in another month or
        // in the other kind.
        if (!Pierwszy(
                "SELECT RodzajZdarzenia, strftime('%Y-%m', Data+2415018.5) AS Miesiac, NumerKPKW, "
                "COUNT(*) AS Ile FROM Zdarzenia WHERE RodzajZdarzenia IN (:par_KP, :par_KW) AND NumerKPKW<>0 "
                "GROUP BY RodzajZdarzenia, Miesiac, NumerKPKW HAVING COUNT(*)>1 "
                "ORDER BY Miesiac, RodzajZdarzenia, NumerKPKW LIMIT 1")) {
            return std::nullopt;
        }
        // The kind is read back as a code and turned into the 'KP' or 'KW' label of the key.
        const bool kp = Int("RodzajZdarzenia") == RodzajZdarzeniaDoBazy(R::KP);
        return TNaruszenie{"Zdarzenia",
                           std::string(kp ? "KP" : "KW") + " " + std::to_string(Int("NumerKPKW")) + ", " +
                               q_.Pole("Miesiac").JakoTekst(),
                           "1", std::to_string(Int("Ile")), "slip number unique within its kind and month"};
    }

    // A closed item points at its closing event of the matching kind; an open
    // one at none.
    std::optional<TNaruszenie> Przedmioty() {
        // The join finds an event only if it exists, belongs to the item's contract and has the
        // kind the CASE matches to the status. Statuses below the sold code count as open, so this
        // rule treats every open status as numerically lower than every closed one.
        if (!Pierwszy(
                "SELECT s.ID_SprzedazCzesciowa AS ID, s.Status AS Status, s.ID_Zdarzenia AS ID_Zdarzenia "
                "FROM SprzedazCzesciowa s LEFT JOIN Zdarzenia z ON s.ID_Zdarzenia>0 AND "
                "z.ID_Zdarzenia=s.ID_Zdarzenia AND z.ID_Umowy=s.ID_Umowy AND z.RodzajZdarzenia=CASE s.Status "
                "WHEN :par_PrzedmiotSprzedany THEN :par_SprzedazVATMarzaCzesciowa "
                "WHEN :par_PrzedmiotSkonfiskowany THEN :par_KonfiskataCzesciowa "
                "WHEN :par_PrzedmiotPrzewlaszczony THEN :par_PrzewlaszczenieZamknieteCzesciowa "
                "WHEN :par_PrzedmiotUtracony THEN :par_StrataCzesciowa END "
                "WHERE (s.Status IN (:par_PrzedmiotSprzedany, :par_PrzedmiotSkonfiskowany, "
                ":par_PrzedmiotPrzewlaszczony, :par_PrzedmiotUtracony) AND z.ID_Zdarzenia IS NULL) "
                "OR (s.Status<:par_PrzedmiotSprzedany AND s.ID_Zdarzenia<>0) ORDER BY s.ID_SprzedazCzesciowa "
                "LIMIT 1")) {
            return std::nullopt;
        }
        const std::string klucz = "ID_SprzedazCzesciowa " + std::to_string(Int("ID"));
        const std::string status = "Status " + std::to_string(Int("Status"));
        // The same comparison as the SQL's second branch tells which case selected the row.
        if (Int("Status") < StatusPrzedmiotuDoBazy(P::SprzedazVATMarza)) {
            return TNaruszenie{"SprzedazCzesciowa", klucz, "ID_Zdarzenia 0",
                               "ID_Zdarzenia " + std::to_string(Int("ID_Zdarzenia")),
                               "open item has no event"};
        }
        return TNaruszenie{"SprzedazCzesciowa", klucz, "its closing event",
                           "none (ID_Zdarzenia " + std::to_string(Int("ID_Zdarzenia")) + ", " + status + ")",
                           "closed item has its event"};
    }

    // A whole-contract sale with no return after it keeps its stock-out
    // period open.
    std::optional<TNaruszenie> OkresySprzedazy() {
        // A return removes the need for an open period only if it comes later: on a later Data, or
        // on the same Data with a higher Kolejny. A sale whose only period has a DataDO other than
        // :par_Otwarty is reported as well.
        if (!Pierwszy(
                "SELECT s.ID_Zdarzenia AS ID_Zdarzenia FROM Zdarzenia s "
                "WHERE s.RodzajZdarzenia=:par_SprzedazVATMarza "
                "AND NOT EXISTS (SELECT 1 FROM Zdarzenia r WHERE r.ID_Umowy=s.ID_Umowy AND "
                "r.RodzajZdarzenia=:par_Zwrot AND (r.Data>s.Data OR (r.Data=s.Data AND "
                "r.Kolejny>s.Kolejny))) "
                "AND NOT EXISTS (SELECT 1 FROM SprzedazKonfiskata k WHERE k.ID_Zdarzenia=s.ID_Zdarzenia AND "
                "k.Typ=:par_OkresSprzedazy AND k.DataDO=:par_Otwarty) ORDER BY s.ID_Zdarzenia LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{
            "SprzedazKonfiskata", "ID_Zdarzenia " + std::to_string(Int("ID_Zdarzenia")),
            "an open Typ " + std::to_string(TypSprzedazyDoBazy(TTypSprzedazy::SprzedazVATMarza)) + " period",
            "none", "sale not returned has its open period"};
    }

    // An invoice has lines, and its total is their sum.
    std::optional<TNaruszenie> SumyFaktur() {
        // IFNULL turns the sum of an invoice with no lines into 0; the HAVING keeps invoices with
        // no lines or with a total unequal to that sum.
        if (!Pierwszy(
                "SELECT f.ID_Faktury AS ID_Faktury, f.KwotaSprzedazy AS Kwota, COUNT(p.ID_Pozycji_Faktury) "
                "AS Ile, IFNULL(SUM(p.Wartosc), 0) AS Suma FROM Faktury f LEFT JOIN PozycjeFaktury p ON "
                "p.ID_Faktury=f.ID_Faktury GROUP BY f.ID_Faktury HAVING COUNT(p.ID_Pozycji_Faktury)=0 OR "
                "IFNULL(SUM(p.Wartosc), 0)<>f.KwotaSprzedazy ORDER BY f.ID_Faktury LIMIT 1")) {
            return std::nullopt;
        }
        const std::string klucz = "ID_Faktury " + std::to_string(Int("ID_Faktury"));
        // Missing lines are named before a wrong total, since with no lines the sum of 0 says
        // nothing.
        if (Int("Ile") == 0) {
            return TNaruszenie{"Faktury", klucz, "a line", "none", "invoice has a line"};
        }
        return TNaruszenie{"Faktury", klucz, Kwota(Int("Suma")), Kwota(Int("Kwota")),
                           "KwotaSprzedazy = sum of its lines"};
    }

    // A sale on an invoice names a line of that very invoice.
    std::optional<TNaruszenie> PowiazaniaFaktur() {
        // An event is flagged when it carries an invoice or line link but is not a sale kind, or
        // when no line with its ID_Pozycji_Faktury belongs to its ID_Faktury. Faktura_Pozycji
        // shows the invoice the line does belong to, or 0 if the line does not exist.
        if (!Pierwszy(
                "SELECT z.ID_Zdarzenia AS ID_Zdarzenia, z.ID_Faktury AS ID_Faktury, z.ID_Pozycji_Faktury AS "
                "ID_Pozycji, IFNULL((SELECT p.ID_Faktury FROM PozycjeFaktury p WHERE "
                "p.ID_Pozycji_Faktury=z.ID_Pozycji_Faktury), 0) AS Faktura_Pozycji FROM Zdarzenia z "
                "WHERE (z.ID_Faktury<>0 OR z.ID_Pozycji_Faktury<>0) AND (z.RodzajZdarzenia NOT IN " +
                kSprzedaze +
                " OR NOT EXISTS (SELECT 1 FROM PozycjeFaktury p WHERE "
                "p.ID_Pozycji_Faktury=z.ID_Pozycji_Faktury AND p.ID_Faktury=z.ID_Faktury)) "
                "ORDER BY z.ID_Zdarzenia LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"Zdarzenia", "ID_Zdarzenia " + std::to_string(Int("ID_Zdarzenia")),
                           "a sale on line " + std::to_string(Int("ID_Pozycji")) + " of ID_Faktury " +
                               std::to_string(Int("ID_Faktury")),
                           "the line of ID_Faktury " + std::to_string(Int("Faktura_Pozycji")),
                           "sale's link names a line of its invoice"};
    }

    // Each invoice line stands for one sale, which points back at it.
    std::optional<TNaruszenie> PozycjeFaktur() {
        // Events are counted per line, taking only links above 0. A line with no event or with
        // several is flagged, and IFNULL makes the no-event count 0.
        if (!Pierwszy(
                "SELECT p.ID_Pozycji_Faktury AS ID, IFNULL(z.Ile, 0) AS Ile FROM PozycjeFaktury p LEFT JOIN "
                "(SELECT ID_Pozycji_Faktury, COUNT(*) AS Ile FROM Zdarzenia WHERE ID_Pozycji_Faktury>0 "
                "GROUP BY ID_Pozycji_Faktury) z ON z.ID_Pozycji_Faktury=p.ID_Pozycji_Faktury "
                "WHERE IFNULL(z.Ile, 0)<>1 ORDER BY p.ID_Pozycji_Faktury LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"PozycjeFaktury", "ID_Pozycji_Faktury " + std::to_string(Int("ID")), "1 sale",
                           std::to_string(Int("Ile")) + " sales", "invoice line has its one sale"};
    }

    // Within its type and numbering period (year, month, or all time) the
    // numbers run from 1 without a gap or a repeat; the settings' first
    // number may start one period instead.
    std::optional<TNaruszenie> NumeryFaktur() {
        // Okres is the year, the month, or '' for all-time numbering, so each group is one type
        // within one period. A group fails on a repeat (Rozne<>Ile), a gap
        // (Najwiekszy-Najmniejszy+1<>Ile), or a start that is neither 1 nor the settings' first
        // number raised to at least 1. For example, numbers 1, 2, 4 give 4-1+1=4≠3 and are
        // reported as expected 1..3, found 1..4 in 3 numbers. A VAT group numbered 5, 6, 7 with
        // FakturaNumerVAT 5 passes. With no Stale row, the cross join is empty and no group is
        // reported.
        if (!Pierwszy("WITH f AS (SELECT TypFaktury, Numer, CASE NumeracjaRodzaj WHEN :par_Roczna THEN "
                      "strftime('%Y', DataWystawienia+2415018.5) WHEN :par_Miesieczna THEN strftime('%Y-%m', "
                      "DataWystawienia+2415018.5) ELSE '' END AS Okres FROM Faktury), "
                      "o AS (SELECT TypFaktury, Okres, COUNT(*) AS Ile, COUNT(DISTINCT Numer) AS Rozne, "
                      "MIN(Numer) AS Najmniejszy, "
                      "MAX(Numer) AS Najwiekszy FROM f GROUP BY TypFaktury, Okres) "
                      "SELECT o.*, MAX(1, CASE WHEN o.TypFaktury=:par_FakturaVAT THEN s.FakturaNumerVAT ELSE "
                      "s.FakturaNumerVATMarza END) AS Pierwszy FROM o, (SELECT FakturaNumerVAT, "
                      "FakturaNumerVATMarza "
                      "FROM Stale LIMIT 1) s WHERE o.Rozne<>o.Ile OR o.Najwiekszy-o.Najmniejszy+1<>o.Ile OR "
                      "(o.Najmniejszy<>1 AND o.Najmniejszy<>MAX(1, CASE WHEN o.TypFaktury=:par_FakturaVAT "
                      "THEN s.FakturaNumerVAT ELSE "
                      "s.FakturaNumerVATMarza END)) ORDER BY o.TypFaktury, o.Okres LIMIT 1")) {
            return std::nullopt;
        }
        return TNaruszenie{"Faktury",
                           "TypFaktury " + std::to_string(Int("TypFaktury")) + ", " +
                               q_.Pole("Okres").JakoTekst(),
                           "1.." + std::to_string(Int("Ile")),
                           std::to_string(Int("Najmniejszy")) + ".." + std::to_string(Int("Najwiekszy")) +
                               " in " + std::to_string(Int("Rozne")) + " numbers",
                           "invoice numbers run 1..n in their period"};
    }

    // Every contract row is what the recompute makes of its history: the
    // recompute runs over the contracts inside transactions that are rolled
    // back, and the rows before and after are compared. Batches keep each
    // transaction's changed pages in the cache and its journal small.
    std::optional<TNaruszenie> StanyUmow() {
        // Each batch covers up to 2 000 contracts; for example, 4 500 IDs give the ranges [0,
        // 2000), [2000, 4000) and [4000, 4500) of the sorted list.
        constexpr std::size_t kPaczka = 2'000;
        std::vector<std::int32_t> id;
        // All IDs are read up front and q_ is then cleared, since q_ is reused for each batch's
        // statements.
        Przygotuj(q_, "SELECT ID_Umowy FROM Umowy ORDER BY ID_Umowy");
        for (q_.Otworz(); !q_.Eof(); q_.Nastepny()) {
            id.push_back(static_cast<std::int32_t>(q_.Pole(0).JakoInt()));
        }
        q_.Wyczysc();
        // AktualizujUmowe gets its own query object, so its statements do not disturb q_.
        TZapytanie a(p_);
        for (std::size_t od = 0; od < id.size(); od += kPaczka) {
            // :par_Od and :par_Do get the batch's first and last IDs; because the list is sorted,
            // that range holds exactly the batch's contracts.
            const std::size_t po = std::min(od + kPaczka, id.size());
            TTransakcja t(p_);
            // The snapshot of the batch's rows is taken inside the transaction, so the rollback
            // drops the temp table too and the next batch can create it again under the same name.
            Przygotuj(q_, "CREATE TEMP TABLE NiezmiennikiUmowy AS SELECT * FROM Umowy "
                          "WHERE ID_Umowy>=:par_Od AND ID_Umowy<=:par_Do");
            q_.Ustaw(":par_Od", id[od]);
            q_.Ustaw(":par_Do", id[po - 1]);
            q_.Wykonaj();
            for (std::size_t i = od; i < po; ++i) {
                TWynikAktualizacjiUmowy w;
                // Each contract is recomputed from its history with a default TAktualizacjaUmowy,
                // and a false return is itself reported as a violation.
                if (!AktualizujUmowe(a, id[i], TAktualizacjaUmowy{}, w)) {
                    return TNaruszenie{"Umowy", "ID_Umowy " + std::to_string(id[i]), "recomputed",
                                       "not recomputed", "state = recompute"};
                }
            }
            // EXCEPT yields recomputed rows that match no snapshot row in every column, treating
            // NULLs as equal; the lowest such ID is examined further.
            Przygotuj(
                q_,
                "SELECT ID_Umowy FROM (SELECT * FROM Umowy WHERE ID_Umowy>=:par_Od AND "
                "ID_Umowy<=:par_Do EXCEPT SELECT * FROM temp.NiezmiennikiUmowy) ORDER BY ID_Umowy LIMIT 1");
            q_.Ustaw(":par_Od", id[od]);
            q_.Ustaw(":par_Do", id[po - 1]);
            q_.Otworz();
            if (!q_.Eof()) {
                // RoznicaUmowy runs before the rollback, since it needs both the recomputed row
                // and the snapshot. It re-prepares q_, so the ID is read first.
                const TNaruszenie n = RoznicaUmowy(Int("ID_Umowy"));
                q_.Wyczysc();
                return n;
            }
            q_.Wyczysc();
            // Rolling back discards both the recompute and the snapshot.
            t.Wycofaj();
        }
        return std::nullopt;
    }

    TNaruszenie RoznicaUmowy(std::int64_t id) {
        // Column by column, in the table's order.
        std::vector<std::string> kolumny;
        Przygotuj(q_, "SELECT name FROM pragma_table_info('Umowy')");
        for (q_.Otworz(); !q_.Eof(); q_.Nastepny()) {
            kolumny.push_back(q_.Pole(0).JakoTekst());
        }
        for (const std::string& k : kolumny) {
            // IS NOT counts NULL against a value as a difference and NULL against NULL as equal,
            // matching how EXCEPT compared the rows. Po is the recomputed value and Przed the
            // stored one.
            Przygotuj(q_, "SELECT a." + k + " AS Po, b." + k +
                              " AS Przed FROM Umowy a JOIN temp.NiezmiennikiUmowy b ON b.ID_Umowy=a.ID_Umowy "
                              "WHERE a.ID_Umowy=:par_ID_Umowy AND a." +
                              k + " IS NOT b." + k);
            q_.Ustaw(":par_ID_Umowy", id);
            q_.Otworz();
            if (!q_.Eof()) {
                return TNaruszenie{"Umowy", "ID_Umowy " + std::to_string(id), q_.Pole("Po").JakoTekst(),
                                   q_.Pole("Przed").JakoTekst(), k + " = recompute"};
            }
        }
        // Reached when no single-column comparison finds the difference that EXCEPT saw.
        return TNaruszenie{"Umowy", "ID_Umowy " + std::to_string(id), "the recomputed row", "another",
                           "state = recompute"};
    }

    TPolaczenie& p_;
    TZapytanie q_;
};

} // namespace

std::string TNaruszenie::Opis() const {
    // For example, Tabela 'Umowy', Klucz 'ID_Umowy 7', Regula 'one new-contract event', Oczekiwano
    // '1' and Znaleziono '2' read as 'Umowy, ID_Umowy 7 (one new-contract event): expected 1,
    // found 2'. An empty key, as from integrity_check, drops the ', key' part.
    return Tabela + (Klucz.empty() ? "" : ", " + Klucz) + " (" + Regula + "): expected " + Oczekiwano +
           ", found " + Znaleziono;
}

// Opens its own connection to the given file and runs every rule on it through one TSprawdzenie.
std::optional<TNaruszenie> SprawdzNiezmienniki(const std::filesystem::path& plikBazy) {
    TPolaczenie p;
    p.Otworz(plikBazy);
    TSprawdzenie s(p);
    return s.Wszystko();
}

} // namespace kredana::testy
