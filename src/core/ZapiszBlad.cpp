/*
 * Appends an error entry with the local time, message, SQL and function name to Error.log in the
 * program's folder, converted through NaCP1250. When the file cannot be opened or written, the
 * unconverted entry goes to standard error. Every exception is swallowed, so logging never throws
 * into the caller.
 */
#include "core/ZapiszBlad.h"

#include "core/StronaKodowa.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PlikiPrywatne.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

namespace kredana {

namespace {

std::string ZnacznikCzasu() {
    const std::time_t teraz = std::time(nullptr);
    std::tm czas{};
    localtime_r(&teraz, &czas);
    char bufor[32];
    // The format gives 19 characters, well within the 32-byte buffer.
    std::strftime(bufor, sizeof bufor, "%Y-%m-%d %H:%M:%S", &czas);
    return bufor;
}

// Only CR LF pairs become one space, so "SELECT\r\nX" logs as "SELECT X"; a lone CR or LF stays.
std::string ZlaczLinieSql(std::string_view sql) {
    std::string wynik;
    wynik.reserve(sql.size());
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '\r' && i + 1 < sql.size() && sql[i + 1] == '\n') {
            wynik += ' ';
            ++i;
        } else {
            wynik += sql[i];
        }
    }
    return wynik;
}

// When the log itself cannot be written (no folder, no right, a full disk),
// the entry goes to standard error rather than nowhere.
void ZapiszNaStderr(const std::string& wpis) noexcept {
    std::fputs(wpis.c_str(), stderr);
    std::fflush(stderr);
}

} // namespace

void ZapiszBlad(std::string_view komunikat, std::string_view sql, std::string_view funkcja) noexcept {
    try {
        const auto sciezka = platforma::FolderProgramu() / "Error.log";
        std::error_code blad;
        // The error_code form does not throw; a failure reads as a missing file.
        const bool istnieje = std::filesystem::exists(sciezka, blad);
        std::string wpis;
        // A blank line separates this entry from the one before it.
        if (istnieje) {
            wpis += "\r\n";
        }
        wpis += "DATA....: " + ZnacznikCzasu() + "\r\n";
        wpis += "BŁĄD....: " + std::string(komunikat) + "\r\n";
        wpis += "SQL.....: " + ZlaczLinieSql(sql) + "\r\n";
        wpis += "FUNKCJA.: " + std::string(funkcja) + "\r\n";
        const std::string bajty = NaCP1250(wpis);
        std::FILE* plik = platforma::OtworzPlikPrywatnyStdio(sciezka, "ab");
        if (plik == nullptr) {
            ZapiszNaStderr(wpis);
            return;
        }
        const bool zapisany = std::fwrite(bajty.data(), 1, bajty.size(), plik) == bajty.size();
        // A short write or a failed close both send the entry to standard error as well.
        if (std::fclose(plik) != 0 || !zapisany) {
            ZapiszNaStderr(wpis);
        }
    } catch (...) {
        // The caller's own handling (rollback, message) must go on.
    }
}

} // namespace kredana
