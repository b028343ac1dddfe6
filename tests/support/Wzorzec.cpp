/*
 * Compares a produced document with a stored golden file. RoznicaWzorca reads the file
 * SciezkaWzorca points at. On a mismatch it saves the produced text under the temporary folder and
 * builds a message with Wycinek, which splits both texts with Linie and shows the first differing
 * lines through Czytelna. With the update switch set, it writes the stored file instead and
 * reports no difference.
 */
#include "tests/support/Wzorzec.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace testy {

namespace {

bool AktualizujWzorce() {
    const char* przelacznik = std::getenv("KREDANA_AKTUALIZUJ_WZORCE");
    // Only the exact value "1" turns updating on; "0", "true" or an empty value compare as usual.
    return przelacznik != nullptr && std::string_view(przelacznik) == "1";
}

std::vector<std::string_view> Linie(std::string_view tekst) {
    std::vector<std::string_view> linie;
    // A final newline ends the last line rather than starting an empty one, so "a\nb\n" gives two
    // lines, while "a\n\nb" gives three with an empty middle one.
    while (!tekst.empty()) {
        const auto koniec = tekst.find('\n');
        if (koniec == std::string_view::npos) {
            linie.push_back(tekst);
            break;
        }
        linie.push_back(tekst.substr(0, koniec));
        tekst.remove_prefix(koniec + 1);
    }
    return linie;
}

// A line as it can be read in a terminal: control bytes (raw printer
// commands) as \xNN, the line's end marked, so trailing spaces show.
std::string Czytelna(std::string_view linia) {
    std::string wynik;
    for (const char c : linia) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) {
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\x%02X", b);
            wynik += kod;
        } else {
            wynik += c;
        }
    }
    return wynik + "|";
}

std::string Wycinek(std::string_view oczekiwany, std::string_view otrzymany) {
    const auto a = Linie(oczekiwany);
    const auto b = Linie(otrzymany);
    std::size_t pierwsza = 0;
    // pierwsza ends as the index of the first differing line, or as the shorter text's line count
    // when one text is a prefix of the other. The message reports it counted from 1.
    while (pierwsza < a.size() && pierwsza < b.size() && a[pierwsza] == b[pierwsza]) {
        ++pierwsza;
    }
    std::ostringstream s;
    s << "first difference in line " << pierwsza + 1 << " (stored " << a.size() << " lines, produced "
      << b.size() << ")\n";
    // Up to three agreeing lines come before the difference, followed by up to four stored lines
    // marked - and four produced lines marked +.
    const std::size_t od = pierwsza >= 3 ? pierwsza - 3 : 0;
    for (std::size_t i = od; i < pierwsza; ++i) {
        s << "   " << Czytelna(a[i]) << "\n";
    }
    for (std::size_t i = pierwsza; i < std::min(a.size(), pierwsza + 4); ++i) {
        s << " - " << Czytelna(a[i]) << "\n";
    }
    for (std::size_t i = pierwsza; i < std::min(b.size(), pierwsza + 4); ++i) {
        s << " + " << Czytelna(b[i]) << "\n";
    }
    return s.str();
}

} // namespace

std::string SciezkaWzorca(std::string_view plik) {
    return (std::filesystem::path(KREDANA_KATALOG_TESTOW) / plik).string();
}

std::string RoznicaWzorca(std::string_view plik, std::string_view tresc) {
    const std::filesystem::path sciezka = SciezkaWzorca(plik);
    if (AktualizujWzorce()) {
        std::filesystem::create_directories(sciezka.parent_path());
        // Binary mode stores printer bytes and line ends unchanged.
        std::ofstream(sciezka, std::ios::binary) << tresc;
        std::fprintf(stderr, "KREDANA_AKTUALIZUJ_WZORCE: wrote %s\n", sciezka.c_str());
        return {};
    }
    std::ifstream wejscie(sciezka, std::ios::binary);
    if (!wejscie) {
        return sciezka.string() + " is missing (KREDANA_AKTUALIZUJ_WZORCE=1 writes it)";
    }
    const std::string oczekiwany{std::istreambuf_iterator<char>(wejscie), std::istreambuf_iterator<char>()};
    if (oczekiwany == tresc) {
        return {};
    }
    // The produced copy keeps the stored file's name, in a fixed folder under the system's
    // temporary directory.
    const auto folder = std::filesystem::temp_directory_path() / "kredana_wzorce";
    std::filesystem::create_directories(folder);
    const auto kopia = folder / sciezka.filename();
    std::ofstream(kopia, std::ios::binary) << tresc;
    return sciezka.string() + " differs from the document produced; " + Wycinek(oczekiwany, tresc) +
           "the whole produced document is in " + kopia.string() + " (KREDANA_AKTUALIZUJ_WZORCE=1 stores it)";
}

// An empty list gives an empty text.
std::string TekstLinii(const std::vector<std::string>& linie) {
    std::string tekst;
    for (const std::string& l : linie) {
        tekst += l + "\n";
    }
    return tekst;
}

} // namespace testy
