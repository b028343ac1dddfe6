/*
 * Turns the point configuration INI text into a TKonfiguracjaPunktu and answers lookups on it.
 * WczytajKonfiguracjePunktu finds the file beside the program and writes DomyslnaKonfiguracja
 * there when it is missing. It then reads the file whole and hands the text to CzytajKonfiguracje,
 * which walks it line by line, keeping the current section and, inside a point section, a pointer
 * into Punkty. The kDyrektywy table ties each switch name to its member of TDyrektywyPunktu:
 * parsing uses it to refuse an unknown Wariant, and DyrektywyPunktu uses it to turn the stored
 * name into switches.
 */
#include "core/KonfiguracjaPunktu.h"

#include "core/Teksty.h"
#include "platform/system/FolderProgramu.h"
#include "platform/system/PlikiPrywatne.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace kredana {

namespace {

// Folds only ASCII capitals; the bytes of UTF-8 letters pass unchanged, so "Ż" and "ż" never
// compare equal.
char Male(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Different lengths are unequal at once, so a longer name never matches by its prefix; callers cut
// the prefix out themselves.
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Male(a[i]) != Male(b[i])) {
            return false;
        }
    }
    return true;
}

// "Punkt12" -> 12 with przedrostek "Punkt"; 0 when the rest is not a number from 1 up.
int NumerZNazwy(std::string_view nazwa, std::string_view przedrostek) {
    // A name no longer than the prefix, such as "Punkt" alone, has no number and gives 0.
    if (nazwa.size() <= przedrostek.size() ||
        !RowneBezWielkosci(nazwa.substr(0, przedrostek.size()), przedrostek)) {
        return 0;
    }
    const std::string_view reszta = nazwa.substr(przedrostek.size());
    int numer = 0;
    // from_chars takes an optional '-' but no '+' or space, and the whole rest must be digits.
    // "Punkt07" gives 7, while "Punkt 3", "Punkt3a" and "Punkt-2" give 0. A number too big for int
    // fails with result_out_of_range and also gives 0.
    auto [koniec, blad] = std::from_chars(reszta.data(), reszta.data() + reszta.size(), numer);
    if (blad != std::errc() || koniec != reszta.data() + reszta.size() || numer < 1) {
        return 0;
    }
    return numer;
}

// One row of the switch table: the name as written after Wariant= and the member it turns on.
struct TPoleDyrektywy {
    std::string_view Nazwa;
    bool TDyrektywyPunktu::*Pole;
};

// The only names Wariant accepts; a member of TDyrektywyPunktu left out of this table can never be
// turned on by the file.
constexpr TPoleDyrektywy kDyrektywy[] = {
    {"WariantNazwaKopiiZData", &TDyrektywyPunktu::WariantNazwaKopiiZData},
    {"WariantUmowaSprzedazyIUzytkowania", &TDyrektywyPunktu::WariantUmowaSprzedazyIUzytkowania},
    {"WariantKlauzulePrzechowania", &TDyrektywyPunktu::WariantKlauzulePrzechowania},
    {"WariantNumerZII", &TDyrektywyPunktu::WariantNumerZII},
    {"WariantZmianaDatyUmowy", &TDyrektywyPunktu::WariantZmianaDatyUmowy},
    {"WariantTabelaPrzedluzen", &TDyrektywyPunktu::WariantTabelaPrzedluzen},
    {"WariantUmowaPrzechowaniaA", &TDyrektywyPunktu::WariantUmowaPrzechowaniaA},
    {"WariantUmowaPrzechowaniaB", &TDyrektywyPunktu::WariantUmowaPrzechowaniaB},
    {"WariantUmowaPrzechowaniaC", &TDyrektywyPunktu::WariantUmowaPrzechowaniaC},
    {"WariantKlauzulePochodzenia", &TDyrektywyPunktu::WariantKlauzulePochodzenia},
};

// Always returns false, so a parse step can report and fail in one return; the text reads like
// "Kredana.ini, wiersz 7: klucz poza sekcją".
bool Blad(std::string* opisBledu, int linia, const std::string& opis) {
    if (opisBledu != nullptr) {
        *opisBledu = std::string(kPlikKonfiguracji) + ", wiersz " + std::to_string(linia) + ": " + opis;
    }
    return false;
}

} // namespace

// Takes the first case-blind match and only sets that member; switches already on stay on, so
// callers start from a default record.
bool UstawDyrektywe(TDyrektywyPunktu& dyrektywy, std::string_view nazwa) {
    for (const auto& d : kDyrektywy) {
        if (RowneBezWielkosci(d.Nazwa, nazwa)) {
            dyrektywy.*d.Pole = true;
            return true;
        }
    }
    return false;
}

const TPunkt* TKonfiguracjaPunktu::Punkt(int numer) const {
    auto it = Punkty.find(numer);
    return it != Punkty.end() ? &it->second : nullptr;
}

bool TKonfiguracjaPunktu::DyrektywyPunktu(int numer, TDyrektywyPunktu& dyrektywy) const {
    // Reset first, so an unknown point, or a point with an empty Wariant, reports every switch
    // off.
    dyrektywy = TDyrektywyPunktu{};
    const TPunkt* p = Punkt(numer);
    if (p == nullptr) {
        return false;
    }
    if (!p->Wariant.empty()) {
        // The result is not checked because CzytajKonfiguracje already refused a Wariant that
        // names no switch.
        UstawDyrektywe(dyrektywy, p->Wariant);
    }
    return true;
}

std::string TKonfiguracjaPunktu::UrzadzenieCOM(int numer) const {
    auto it = PortyCOM.find(numer);
    if (it != PortyCOM.end()) {
        return it->second;
    }
    // With no override, COM1 maps to /dev/ttyS0 and COM3 to /dev/ttyS2; zero or negative numbers
    // fall back to /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(numer > 0 ? numer - 1 : 0);
}

std::filesystem::path SciezkaKonfiguracji() {
    return platforma::FolderProgramu() / kPlikKonfiguracji;
}

std::string DomyslnaKonfiguracja() {
    return "; Konfiguracja punktu (UTF-8). Linie zaczynające się od ; lub # to komentarze.\n"
           "; Wiersze nagłówka mogą zawierać znaczniki wydruku, np. [[B]]tekst[[B0]].\n"
           "\n"
           "; Dane firmy drukowane na fakturach; Nazwa2 to opcjonalny drugi wiersz nazwy.\n"
           "[Firma]\n"
           "Nazwa=\n"
           "Nazwa2=\n"
           "Ulica=\n"
           "Miasto=\n"
           "NIP=\n"
           "\n"
           "; Jedna sekcja na punkt; numer punktu jak w ustawieniach programu.\n"
           "[Punkt1]\n"
           "Nazwa=\n"
           "Ulica=\n"
           "Miasto=\n"
           "DomyslneMiasto=\n"
           "; Co najwyżej jeden wariant: WariantNazwaKopiiZData, WariantUmowaSprzedazyIUzytkowania,\n"
           "; WariantKlauzulePrzechowania, WariantNumerZII, WariantZmianaDatyUmowy, "
           "WariantTabelaPrzedluzen,\n"
           "; WariantUmowaPrzechowaniaA, WariantUmowaPrzechowaniaB, WariantUmowaPrzechowaniaC,\n"
           "; WariantKlauzulePochodzenia\n"
           "Wariant=\n"
           "\n"
           "[Urzadzenia]\n"
           "; Drukarka igłowa zapisywana bezpośrednio do urządzenia.\n"
           "UrzadzenieLPT=/dev/lp0\n"
           "; Port COM n to domyślnie /dev/ttyS(n-1); można to zmienić, np.:\n"
           "; COM1=/dev/ttyUSB0\n";
}

bool CzytajKonfiguracje(std::string_view tekst, TKonfiguracjaPunktu& k, std::string* opisBledu) {
    // Starts from defaults; on an error k keeps whatever the lines before the bad one set.
    k = TKonfiguracjaPunktu{};
    // A UTF-8 byte order mark left by an editor would otherwise stick to the first line and make
    // it fail as a comment, section or key.
    if (tekst.starts_with("\xEF\xBB\xBF")) {
        tekst.remove_prefix(3);
    }
    enum class TSekcja { Brak, Firma, Punkt, Urzadzenia, Inna } sekcja = TSekcja::Brak;
    TPunkt* punkt = nullptr;
    int numerLinii = 0;
    while (!tekst.empty()) {
        ++numerLinii;
        // Splits on '\n' only; the last line needs no newline, since npos takes the rest of the
        // text.
        const std::size_t koniec = tekst.find('\n');
        const std::string_view surowa = tekst.substr(0, koniec);
        tekst.remove_prefix(koniec == std::string_view::npos ? tekst.size() : koniec + 1);
        const std::string_view linia = Przytnij(surowa);
        if (linia.empty() || linia[0] == ';' || linia[0] == '#') {
            continue;
        }
        // A header needs its closing ']' last: "[Firma" is an error, while "[]" or an unknown name
        // just opens an ignored section.
        if (linia.front() == '[') {
            if (linia.back() != ']') {
                return Blad(opisBledu, numerLinii, "niezamknięta nazwa sekcji");
            }
            const std::string_view nazwa = Przytnij(linia.substr(1, linia.size() - 2));
            // Cleared at every header, so keys after a non-point section can never reach the
            // previous point.
            punkt = nullptr;
            if (RowneBezWielkosci(nazwa, "Firma")) {
                sekcja = TSekcja::Firma;
            } else if (RowneBezWielkosci(nazwa, "Urzadzenia")) {
                sekcja = TSekcja::Urzadzenia;
            } else if (nazwa.size() >= 5 && RowneBezWielkosci(nazwa.substr(0, 5), "Punkt")) {
                const int numer = NumerZNazwy(nazwa, "Punkt");
                if (numer == 0) {
                    return Blad(opisBledu, numerLinii, "numer punktu musi być liczbą od 1");
                }
                sekcja = TSekcja::Punkt;
                // operator[] creates the point or reuses it, so two "[Punkt2]" sections merge and
                // their later keys win.
                punkt = &k.Punkty[numer];
            } else {
                // Sections of later versions are left to them.
                sekcja = TSekcja::Inna;
            }
            continue;
        }
        // Only the first '=' splits, so "Nazwa=A=B" gives the value "A=B". A line without '='
        // fails even inside an ignored section.
        const std::size_t rowna = linia.find('=');
        if (rowna == std::string_view::npos) {
            return Blad(opisBledu, numerLinii, "oczekiwano klucz=wartość");
        }
        const std::string_view klucz = Przytnij(linia.substr(0, rowna));
        const std::string wartosc(Przytnij(linia.substr(rowna + 1)));
        auto jest = [&](std::string_view nazwa) { return RowneBezWielkosci(klucz, nazwa); };
        // Unknown keys in a known section are skipped, and a repeated key keeps its last value.
        switch (sekcja) {
        case TSekcja::Brak:
            return Blad(opisBledu, numerLinii, "klucz poza sekcją");
        case TSekcja::Firma:
            if (jest("Nazwa")) {
                k.FirmaNazwa = wartosc;
            } else if (jest("Nazwa2")) {
                k.FirmaNazwa2 = wartosc;
            } else if (jest("Ulica")) {
                k.FirmaUlica = wartosc;
            } else if (jest("Miasto")) {
                k.FirmaMiasto = wartosc;
            } else if (jest("NIP")) {
                k.FirmaNIP = wartosc;
            }
            break;
        case TSekcja::Punkt:
            if (jest("Nazwa")) {
                punkt->Nazwa = wartosc;
            } else if (jest("Ulica")) {
                punkt->Ulica = wartosc;
            } else if (jest("Miasto")) {
                punkt->Miasto = wartosc;
            } else if (jest("DomyslneMiasto")) {
                punkt->DomyslneMiasto = wartosc;
            } else if (jest("Wariant")) {
                // The throwaway record only tests the name; the point keeps the name as written,
                // and an empty value clears its variant.
                TDyrektywyPunktu proba;
                if (!wartosc.empty() && !UstawDyrektywe(proba, wartosc)) {
                    return Blad(opisBledu, numerLinii, "nieznany wariant " + wartosc);
                }
                punkt->Wariant = wartosc;
            }
            break;
        case TSekcja::Urzadzenia:
            if (jest("UrzadzenieLPT")) {
                k.UrzadzenieLPT = wartosc;
            } else if (klucz.size() >= 3 && RowneBezWielkosci(klucz.substr(0, 3), "COM")) {
                const int numer = NumerZNazwy(klucz, "COM");
                if (numer == 0) {
                    return Blad(opisBledu, numerLinii, "numer portu COM musi być liczbą od 1");
                }
                // An empty value drops an earlier override of that port, so UrzadzenieCOM falls
                // back to its /dev/ttyS default.
                if (wartosc.empty()) {
                    k.PortyCOM.erase(numer);
                } else {
                    k.PortyCOM[numer] = wartosc;
                }
            }
            break;
        case TSekcja::Inna:
            break;
        }
    }
    return true;
}

bool WczytajKonfiguracjePunktu(TKonfiguracjaPunktu& konfiguracja, std::string* opisBledu) {
    const std::filesystem::path plik = SciezkaKonfiguracji();
    std::error_code blad;
    // Passing an error code separates a missing file (false, no error) from one that cannot be
    // checked, which fails instead of being overwritten by the default.
    if (!std::filesystem::exists(plik, blad)) {
        if (blad) {
            if (opisBledu != nullptr) {
                *opisBledu = plik.string() + ": " + blad.message();
            }
            return false;
        }
        const std::string domyslna = DomyslnaKonfiguracja();
        // A short write and a failing fclose both count as failure, since fclose flushes what is
        // still buffered.
        std::FILE* wyjscie = platforma::OtworzPlikPrywatnyStdio(plik, "wb");
        bool zapisano = wyjscie != nullptr;
        if (wyjscie != nullptr) {
            zapisano = std::fwrite(domyslna.data(), 1, domyslna.size(), wyjscie) == domyslna.size();
            zapisano = std::fclose(wyjscie) == 0 && zapisano;
        }
        if (!zapisano) {
            if (opisBledu != nullptr) {
                *opisBledu = "Nie można zapisać pliku " + plik.string();
            }
            return false;
        }
    }
    // Reads back whatever is on disk, the fresh default included, so both paths go through the
    // same parser.
    std::ifstream wejscie(plik, std::ios::binary);
    std::ostringstream tresc;
    if (wejscie.is_open()) {
        tresc << wejscie.rdbuf();
    }
    // Only bad() is tested on the input: an empty file passes and parses to a configuration of
    // defaults.
    if (!wejscie.is_open() || wejscie.bad()) {
        if (opisBledu != nullptr) {
            *opisBledu = "Nie można odczytać pliku " + plik.string();
        }
        return false;
    }
    return CzytajKonfiguracje(tresc.str(), konfiguracja, opisBledu);
}

} // namespace kredana
