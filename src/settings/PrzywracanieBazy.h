#pragma once
#include "core/StartBazy.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kredana {

class TBaza;
class TZapytanie;

inline constexpr const char* kKomunikatPlikAktualnejBazy =
    "Plikiem z którego ma być przywrócona baza danych nie może być plik aktualnej bazy danych.";
inline constexpr const char* kKomunikatNieMoznaPobracDanych = "Nie można pobrać danych ze wskazanego pliku.";
inline constexpr const char* kKomunikatWskazanaInnaWersja =
    "Wskazany plik z bazą danych nie jest przeznaczony dla tej wersji programu.";
inline constexpr const char* kKomunikatWskazanaNieDoSprawdzenia =
    "Nie można sprawdzić zgodności bazy danych ze wskazanego pliku\r\nlub wskazany plik nie jest "
    "przeznaczony "
    "dla tej wersji programu.";
inline constexpr const char* kPytaniePrzywrocenie = "Czy przywrócić bazę danych z wybranego pliku ?";
inline constexpr const char* kKomunikatNieMoznaUsunacTymczasowego = "Nie można usunąć pliku tymczasowego.";
inline constexpr const char* kKomunikatNieMoznaSkopiowacDoTymczasowego =
    "Nie można skopiować wskazanego pliku bazy danych do pliku tymczasowego.";
inline constexpr const char* kKomunikatNieMoznaPrzygotowacBazy =
    "Nie można przygotować wskazanej bazy danych.\r\nPrzywrócenie bazy danych nie zostało wykonane.";
inline constexpr const char* kKomunikatNieMoznaOdczytacKasjera =
    "Nie można odczytać danych z bazy.\r\nPrzywrócenie bazy danych nie zostało wykonane.";
inline constexpr const char* kKomunikatNieMoznaZastapicBazy =
    "Nie można zastąpić pliku aktualnej bazy danych.\r\nPrzywrócenie bazy danych nie zostało wykonane.";
inline constexpr const char* kKomunikatPrzywroconoBaze =
    "Pomyślnie przywrócono bazę danych z kopii bezpieczeństwa.";

// The caption a refusal is shown under.
inline constexpr const char* kTytulOstrzezenie = "Ostrzeżenie";
inline constexpr const char* kTytulBlad = "Błąd";

// Copies the picked file into the temporary file through SQLite's online
// backup from a read-only connection (the picked file's bytes never change; a
// file with a journal to play back is refused), then checks the copy: the
// table set and version, no trigger, a clean integrity check. 0 the copy is
// there and usable; -1 with the message and its caption, no temporary file
// left.
TWynikProby SkopiujWskazanaBaze(const std::filesystem::path& wskazana);

// The verdict on a copy, on a read-only connection of its own: 0 usable,
// 1 another version, -1 no verdict (wrong tables, a trigger, a failed
// integrity check). A file that cannot be read is thrown.
int SprawdzKopieWskazanej(const std::filesystem::path& kopia);

// The logged-in cashier as the live database stores him: his name key and
// his stored password value.
struct TKasjerDoPrzeniesienia {
    std::string Klucz;
    std::string Haslo;
};

// Reads the cashier through the query (nullopt: nobody logged in, no row or no
// name). A failure of the database is thrown.
std::optional<TKasjerDoPrzeniesienia> OdczytajKasjeraDoPrzeniesienia(TZapytanie& zapytanie,
                                                                     std::int32_t zalogowany);

// The id of the cashier of the same name key whose stored password value is
// the same (a missing password in both counts as the same); 0 when none.
std::int32_t ZnajdzPrzeniesionegoKasjera(TZapytanie& zapytanie, const TKasjerDoPrzeniesienia& kasjer);

// Makes the copy ready to replace the live database, on its own connection:
// the upgrade of an older version (informacja gets the notice before it and
// the success text after it), the cash book rolled over to dzisiaj without
// questions, and the cashier to keep logged in looked up (nowyZalogowany, 0
// for nobody). 0, or -1 with the message (caption "Błąd"); the live database
// is only read.
TWynikProby PrzygotujKopieWskazanej(TBaza& baza, std::int32_t zalogowany, int dzisiaj,
                                    const std::function<void(std::string_view)>& informacja,
                                    std::int32_t& nowyZalogowany);

} // namespace kredana
