/*
 * Decides whether an open database belongs to this program in two stages, first the set of table
 * and view names read from sqlite_master and then the version text in MAINSQLSETTINGS. Names are
 * weighed one by one, and only the full expected set sums to the target. The version text loses
 * its points and is read as a number. Both stages run inside a single WykonajOperacje frame, and
 * the stage helpers share one query, which each clears before it builds its statement.
 */
#include "core/SprawdzenieBazy.h"

#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Schemat.h"

#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace kredana {

namespace {

// Every table and view a database of this program holds, SQLite's sequence
// table among them (the keys are autoincrement). The weights are 1 to 19, so
// only this very set of 19 names sums to 190: any other name weighs 191.
constexpr std::array<std::string_view, 19> kOczekiwaneNazwy = {"BILANS",
                                                               "KLIENCI",
                                                               "MAINSQLSETTINGS",
                                                               "MAINSQLSETTINGS2",
                                                               "KASJERZY",
                                                               "SPRZEDAZCZESCIOWA",
                                                               "SPRZEDAZKONFISKATA",
                                                               "SQLITE_SEQUENCE",
                                                               "STALE",
                                                               "UMOWY",
                                                               "ZDARZENIA",
                                                               "FIRMY",
                                                               "FIRMAPCC",
                                                               "FAKTURY",
                                                               "POZYCJEFAKTURY",
                                                               "ZDARZENIAUMOWY",
                                                               "OPROCENTOWANIEKWOTAUMOWY",
                                                               "OPROCENTOWANIEILOSCDNI",
                                                               "OPROCENTOWANIEPROCENT"};
// 1 + 2 + … + 19 = 19·20/2 = 190, the sum of all nineteen weights when each expected name appears
// once.
constexpr int kSumaWag = 190;
// Larger than the whole expected sum, so a single foreign name among the nineteen pushes the total
// past 190 however the others weigh.
constexpr int kWagaObcejNazwy = 191;

// sqlite_master keeps names as they were created, such as "Klienci", so only ASCII a–z are
// upper-cased before the lookup. The weight is the 1-based position in kOczekiwaneNazwy, so
// "Umowy" weighs 10.
int Waga(std::string nazwa) {
    for (char& c : nazwa) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    for (std::size_t i = 0; i < kOczekiwaneNazwy.size(); ++i) {
        if (kOczekiwaneNazwy[i] == nazwa) {
            return static_cast<int>(i) + 1;
        }
    }
    return kWagaObcejNazwy;
}

} // namespace

// Points are removed before parsing, so "2.08" gives "208", which parses to 208. A text of points
// only, or an empty text, leaves no digits and gives nullopt.
std::optional<std::int64_t> WersjaZTekstu(std::string_view tekst) {
    std::string cyfry;
    for (char c : tekst) {
        if (c != '.') {
            cyfry += c;
        }
    }
    if (cyfry.empty()) {
        return std::nullopt;
    }
    // std::from_chars accepts a leading '-' for signed integers, so every character is checked
    // first and "-208" is refused.
    for (char c : cyfry) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    std::int64_t wersja = 0;
    const auto [koniec, blad] = std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), wersja);
    // A digit string too long for int64 makes from_chars report result_out_of_range, which also
    // gives nullopt.
    if (blad != std::errc{} || koniec != cyfry.data() + cyfry.size()) {
        return std::nullopt;
    }
    return wersja;
}

// Only the first row is read. The query is closed on both paths, so the caller can reuse it
// straight away.
std::optional<std::int64_t> OdczytajWersjeBazyDanych(TZapytanie& zapytanie) {
    zapytanie.Wyczysc();
    zapytanie.Dodaj("SELECT");
    zapytanie.Dodaj("SET2");
    zapytanie.Dodaj("FROM MAINSQLSETTINGS");
    zapytanie.Dodaj("LIMIT 1");
    zapytanie.Otworz();
    if (zapytanie.Eof()) {
        zapytanie.Zamknij();
        return std::nullopt;
    }
    const std::string tekst = OdkodujZBazy(zapytanie.Pole("SET2").JakoTekst());
    zapytanie.Zamknij();
    return WersjaZTekstu(tekst);
}

// Returns -1 at once without a connection. Otherwise the table check and then the version check
// run inside one operation, and the operation's result is returned.
int SprawdzBazeDanych(TPolaczenie& polaczenie) {
    if (!polaczenie.CzyOtwarte()) {
        return -1;
    }
    TZapytanie zapytanie(polaczenie);
    // Every failure is -1; the caller picks the message from the result.
    std::string komunikat;
    const TOperacja sprawdzenie{
        .Polaczenie = polaczenie, .Zapytanie = zapytanie, .Funkcja = "SprawdzBazeDanych 1"};
    // The lambda ignores its argument and works on the zapytanie built above, which is the same
    // query the operation was given.
    return WykonajOperacje(sprawdzenie, komunikat, [&](TZapytanie&) {
        zapytanie.Dodaj("SELECT");
        zapytanie.Dodaj("name");
        zapytanie.Dodaj("FROM sqlite_master");
        zapytanie.Dodaj("WHERE");
        // Views count as well as tables, because the expected list holds the ZdarzeniaUmowy view.
        zapytanie.Dodaj("(type=:par_TypTabela) OR (type=:par_TypWidok)");
        zapytanie.Ustaw(":par_TypTabela", "table");
        zapytanie.Ustaw(":par_TypWidok", "view");
        zapytanie.Otworz();
        std::vector<std::string> nazwy;
        for (; !zapytanie.Eof(); zapytanie.Nastepny()) {
            nazwy.push_back(zapytanie.Pole("name").JakoTekst());
        }
        zapytanie.Zamknij();
        // A count other than 19 fails before anything is weighed.
        if (nazwy.size() != kOczekiwaneNazwy.size()) {
            return -1;
        }
        int suma = 0;
        // The loop stops adding once the running sum reaches 190 or more, and the comparison below
        // decides. With one foreign name the sum passes 190 as soon as its 191 is added.
        for (const auto& nazwa : nazwy) {
            suma += Waga(nazwa);
            if (suma >= kSumaWag) {
                break;
            }
        }
        if (suma != kSumaWag) {
            return -1;
        }

        const auto wersja = OdczytajWersjeBazyDanych(zapytanie);
        if (!wersja) {
            return -1;
        }
        // Example: "2.05" gives 205, which lies in 200..208 and gives 0. "2.10" gives 210 and
        // "1.99" gives 199, and both give 1.
        return *wersja >= kNajstarszaWersjaBazyDanych && *wersja <= kWersjaBazyDanych ? 0 : 1;
    });
}

// 0 gives an empty text. The place decides only the second line, "will not be started" at start-up
// and "will be switched off" in a window.
std::string_view KomunikatSprawdzeniaBazy(int wynik, TMiejsceSprawdzenia miejsce) {
    const bool start = miejsce == TMiejsceSprawdzenia::Start;
    if (wynik == 0) {
        return {};
    }
    if (wynik == 1) {
        return start
                   ? "Program nie jest przeznaczony dla tej bazy danych.\r\nProgram nie zostanie uruchomiony."
                   : "Program nie jest przeznaczony dla tej bazy danych.\r\nProgram zostanie wyłączony.";
    }
    // -1, and any value other than 0 or 1, gets the "cannot check compatibility" text.
    return start ? "Nie można sprawdzić zgodności bazy danych.\r\nProgram nie zostanie uruchomiony."
                 : "Nie można sprawdzić zgodności bazy danych.\r\nProgram zostanie wyłączony.";
}

} // namespace kredana
