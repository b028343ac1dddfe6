/*
 * Runs two start-up probes on a database connection of their own: the stored schema version, and
 * whether cashier login is needed. Both go through Proba. Proba returns a fixed result when the
 * file is missing, opens the connection, runs the compatibility check and only then the probe's
 * own reads. Database errors are turned into the start-up message, with the damaged-file text
 * taking precedence. The connection is closed before the result is returned.
 */
#include "core/StartBazy.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/SprawdzenieBazy.h"
#include "core/UstawienieBazy.h"

#include <filesystem>
#include <functional>

namespace kredana {

namespace {

// The common frame of both probes: no file, own connection, the check, the
// probe's own reads, every failure logged under "CzySaKasjerzy 1".
TWynikProby Proba(int wynikBezBazy, const std::function<TWynikProby(TZapytanie&)>& odczyt) {
    std::error_code blad;
    // The error_code overload does not throw. A failed existence test returns false, so it is
    // handled the same as a missing file.
    if (!std::filesystem::exists(SciezkaBazy(), blad)) {
        return {wynikBezBazy, {}};
    }
    // Starts as -1, so a failed compatibility check keeps -1 with only its message set.
    TWynikProby wynik{-1, {}};
    TPolaczenie polaczenie;
    TZapytanie zapytanie(polaczenie);
    // The probe's own result, message or none, stands as it is; only a
    // database error gives the frame's message.
    const TOperacja proba{.Polaczenie = polaczenie,
                          .Zapytanie = zapytanie,
                          .Funkcja = "CzySaKasjerzy 1",
                          .KomunikatBledu = kKomunikatNieMoznaOdczytacStart,
                          .OtwieraPolaczenie = true};
    std::string komunikat;
    if (WykonajOperacje(proba, komunikat, [&](TZapytanie& q) {
            polaczenie.Otworz(SciezkaBazy());
            const int sprawdzenie = SprawdzBazeDanych(polaczenie);
            // Any nonzero check result, 1 or -1, stops here, and the probe's own reads never run.
            if (sprawdzenie != 0) {
                wynik.komunikat =
                    std::string(KomunikatSprawdzeniaBazy(sprawdzenie, TMiejsceSprawdzenia::Start));
            } else {
                wynik = odczyt(q);
            }
        }) != 0) {
        // A database error replaces whatever the probe produced. A file that SQLite reports as
        // damaged gets its own message and flag, and every other error keeps the frame's message.
        wynik = {-1, polaczenie.CzyUszkodzona() ? std::string(kKomunikatBazaUszkodzonaStart) : komunikat};
        wynik.uszkodzona = polaczenie.CzyUszkodzona();
    }
    polaczenie.Zamknij();
    return wynik;
}

} // namespace

// -2 when there is no file. Otherwise the first row's SET2 is unscrambled and read as a number.
TWynikProby WersjaBazyDanych() {
    return Proba(-2, [](TZapytanie& q) -> TWynikProby {
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("SET2").Dodaj("FROM MAINSQLSETTINGS").Dodaj("LIMIT 1");
        q.Otworz();
        if (q.Eof()) {
            return {-1, kKomunikatNieMoznaSprawdzic};
        }
        std::string tekst = OdkodujZBazy(q.Pole("SET2").JakoTekst());
        q.Nastepny();
        if (!q.Eof()) {
            return {-1, kKomunikatNieMoznaSprawdzic};
        }
        // Example: "2.07" becomes "207", and JakoLiczba then gives 207. A text that is no number
        // gives -1 with no message.
        std::erase(tekst, '.');
        if (auto wersja = TPole(tekst).JakoLiczba()) {
            return {static_cast<int>(*wersja), {}};
        }
        return {-1, {}};
    });
}

// No file gives 0, because a database not yet made has no cashiers to log in.
TWynikProby CzySaKasjerzy() {
    return Proba(0, [](TZapytanie& q) -> TWynikProby {
        const auto zapis = OdczytajUstawienie(q, TUstawienie::LogowanieKasjerow);
        if (!zapis) {
            return {-1, kKomunikatNieMoznaSprawdzic};
        }
        const auto logowanie = zapis->JakoLiczba();
        // JakoLiczba gives an optional. An unreadable switch equals neither 0 nor 1, so it falls
        // to the silent -1 below.
        if (logowanie == 0) {
            return {0, {}};
        }
        if (logowanie != 1) {
            return {-1, {}};
        }
        q.Wyczysc();
        q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc").Dodaj("FROM Kasjerzy");
        q.Otworz();
        const auto ilosc = q.Eof() ? std::nullopt : TPole(q.Pole("Ilosc").JakoTekst()).JakoLiczba();
        if (!ilosc) {
            return {-1, {}};
        }
        // Example: login on with 3 cashier rows gives 1. Login on with no rows gives 0, and the
        // program starts without the login window.
        return {*ilosc > 0 ? 1 : 0, {}};
    });
}

} // namespace kredana
