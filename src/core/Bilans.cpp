/*
 * Checks that the cash-book table Bilans has a row for each day up to the given day number, and
 * adds the missing ones. SprzwdadzBilans runs all its reads and writes through WykonajOperacje
 * with TRodzajOperacji::OdczytWycofaj. Its lambda tells two outcomes apart. A refusal (clock
 * guard, question declined) is written into the captured wynik, and the lambda returns 0. A
 * database failure returns nonzero, and the message comes from komunikat. Missing days are written
 * in a TTransakcja of their own, so the check must run outside any open transaction.
 */
#include "core/Bilans.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/KomunikatyBazy.h"
#include "core/Kwoty.h"
#include "core/OperacjaBazy.h"
#include "core/TabelaBilansu.h"
#include "core/ZapiszBlad.h"

namespace kredana {

namespace {

constexpr std::string_view kTag = "TKredanaMainForm.SprzwdadzBilans 1";
constexpr std::string_view kTagTransakcji = "TKredanaMainForm.SprzwdadzBilans 2";
constexpr const char* kBlad = "Błąd";
constexpr const char* kOstrzezenie = "Ostrzeżenie";

// Builds the question shown twice before a gap is filled: both dates as yyyy-MM-dd on CRLF-ended
// lines, a blank line, then ostatniaLinia.
std::string Pytanie(int dzisiaj, int ostatni, std::string_view ostatniaLinia) {
    std::string tekst = "UWAGA:\r\n\r\nAktualna data w komputerze: " + DataNaTekst(dzisiaj) + "\r\n" +
                        "Ostatnia data w programie: " + DataNaTekst(ostatni) + "\r\n\r\n";
    tekst += ostatniaLinia;
    return tekst;
}

// Every -1 result goes through here, whether it is a refusal or a database failure; only the
// message and caption differ.
TWynikBilansu Odmowa(std::string komunikat, const char* tytul) {
    return {-1, std::move(komunikat), tytul};
}

} // namespace

TWynikBilansu SprzwdadzBilans(TBaza& baza, int dzisiaj, bool PominPytania, const TPytanie& pytanie) {
    if (!baza.CzyBazaDostepna()) {
        // -2 carries no message or caption: there is nothing for the user to read.
        return {-2, {}, {}};
    }
    TZapytanie& q = baza.Zapytanie;
    // The days must be committed before anything is booked into them; inside
    // a caller's transaction they would share its fate.
    if (baza.Polaczenie.CzyTransakcja()) {
        // Logs the pending query text under the second tag and refuses before any statement runs.
        ZapiszBlad("Przeniesienie bilansu w otwartej transakcji.", q.Tekst(), kTagTransakcji);
        return Odmowa(kKomunikatBladOdczytu, kBlad);
    }
    // A refusal (a date behind the book, a question answered No) is a result
    // of the check, not a failure of the database.
    TWynikBilansu wynik{0, {}, {}};
    std::string komunikat;
    const int kod =
        WykonajOperacje(baza, kTag, TRodzajOperacji::OdczytWycofaj, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("IFNULL(MAX(Data), 0) AS MAX_Data").Dodaj("FROM Bilans");
            q.Otworz();
            // IFNULL makes an empty table read as 0. So std::nullopt comes only from a missing row
            // or from JakoLiczba, and that returns -1, a failure.
            const auto ostatniDzien = q.Eof() ? std::nullopt : q.Pole("MAX_Data").JakoLiczba();
            q.Wyczysc();
            if (!ostatniDzien) {
                return -1;
            }
            const long long ostatni = *ostatniDzien;

            // An empty book gets just today's row; there is no earlier closing amount to carry
            // forward.
            if (ostatni <= 0) {
                TTransakcja transakcja(baza.Polaczenie);
                WstawDzienBilansu(q, dzisiaj);
                transakcja.Zatwierdz();
                return 0;
            }
            if (ostatni == dzisiaj) {
                return 0;
            }
            // The last booked day lies after today, so the clock is behind the book. Nothing is
            // written; the refusal tells the caller to end the program.
            if (ostatni > dzisiaj) {
                wynik = Odmowa(kKomunikatOchronyDaty, kBlad);
                return 0;
            }

            if (!PominPytania) {
                const int o = static_cast<int>(ostatni);
                // Both answers must be Yes. The second is asked only after a first Yes, and a
                // missing callback counts as No.
                if (!pytanie || !pytanie(Pytanie(dzisiaj, o, "Czy kontynuować ?")) ||
                    !pytanie(Pytanie(dzisiaj, o, "Czy na pewno kontynuować ?"))) {
                    wynik = Odmowa(kKomunikatSprawdzDate, kOstrzezenie);
                    return 0;
                }
            }

            q.Dodaj("SELECT").Dodaj("KwotaZamkniecia").Dodaj("FROM Bilans");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data=:par_Data)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw(":par_Data", static_cast<std::int64_t>(ostatni));
            q.Otworz();
            // The day found by MAX has no readable row here, which is treated as a database
            // failure, not a refusal.
            if (q.Eof()) {
                return -1;
            }
            const TKwota przeniesiona = q.Pole("KwotaZamkniecia").JakoInt();
            q.Wyczysc();

            TTransakcja transakcja(baza.Polaczenie);
            // Starts the day after the last booked one. For example, last 45000 and today 45003
            // fill 45001 through 45003, each with the last closing amount.
            WstawDniBilansu(q, static_cast<int>(ostatni) + 1, dzisiaj, przeniesiona);
            transakcja.Zatwierdz();
            return 0;
        });
    // komunikat is filled only on a nonzero code; refusals inside the lambda return 0 and fall
    // through to wynik.
    if (kod != 0) {
        return Odmowa(komunikat, kBlad);
    }
    return wynik;
}

} // namespace kredana
