/*
 * Writes a money amount in Polish words. KwotaSlownie splits the amount into whole złote and
 * grosze, then breaks the złote into three-digit groups from the lowest up. SlowaGrupy turns each
 * group into words plus the group word in the form its value needs, and each group is prepended so
 * the highest comes first. The currency words take their form from Forma, and the grosze are
 * spelled out the same way after the złoty word.
 */
#include "core/KwotaSlownie.h"

#include <array>
#include <string_view>
#include <vector>

namespace kredana {

namespace {

using Slowa = std::array<std::string_view, 10>;

// Index 0 is empty in every table, so a zero digit adds no word through Dopisz.
constexpr Slowa kJednosci = {"",     "jeden", "dwa",    "trzy",  "cztery",
                             "pięć", "sześć", "siedem", "osiem", "dziewięć"};
constexpr Slowa kNastki = {"",           "jedenaście", "dwanaście",    "trzynaście",  "czternaście",
                           "piętnaście", "szesnaście", "siedemnaście", "osiemnaście", "dziewiętnaście"};
constexpr Slowa kDziesiatki = {"",
                               "dziesięć",
                               "dwadzieścia",
                               "trzydzieści",
                               "czterdzieści",
                               "pięćdziesiąt",
                               "sześćdziesiąt",
                               "siedemdziesiąt",
                               "osiemdziesiąt",
                               "dziewięćdziesiąt"};
constexpr Slowa kSetki = {"",        "sto",      "dwieście",  "trzysta",  "czterysta",
                          "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

// Group words by group (thousands ... billions) and form (one, 2-4, other).
constexpr std::array<std::array<std::string_view, 3>, 5> kGrupy = {{
    {"", "", ""},
    {"tysiąc", "tysiące", "tysięcy"},
    {"milion", "miliony", "milionów"},
    {"miliard", "miliardy", "miliardów"},
    {"bilion", "biliony", "bilionów"},
}};

void Dopisz(std::vector<std::string_view>& slowa, std::string_view slowo) {
    if (!slowo.empty()) {
        slowa.push_back(slowo);
    }
}

// The words of a number below 1000; forma is set to 0 (exactly one), 1 (ends
// in 2, 3 or 4 outside the teens) or 2 (every other).
std::vector<std::string_view> SlowaGrupy(int wartosc, int& forma) {
    int setki = wartosc / 100;
    int dziesiatki = wartosc / 10 % 10;
    int jednosci = wartosc % 10;
    std::vector<std::string_view> slowa;
    Dopisz(slowa, kSetki[setki]);
    // A teen takes a single word and always the plural form: 213 gives "dwieście trzynaście" with
    // forma 2.
    if (dziesiatki == 1 && jednosci > 0) {
        Dopisz(slowa, kNastki[jednosci]);
        jednosci = 0;
        forma = 2;
    } else {
        Dopisz(slowa, kDziesiatki[dziesiatki]);
        Dopisz(slowa, kJednosci[jednosci]);
        // Only exactly 1 takes the singular; 101 ends in 1 yet gives forma 2, as in "sto jeden
        // tysięcy".
        if (wartosc == 1) {
            forma = 0;
        } else if (jednosci >= 2 && jednosci <= 4) {
            forma = 1;
        } else {
            forma = 2;
        }
    }
    return slowa;
}

// The currency word form of a count: one, 2-4 outside the teens, other.
int Forma(long long ile) {
    if (ile == 1) {
        return 0;
    }
    long long r = ile % 100;
    // Endings 12 to 14 are teens and take form 2. For example, 22 gives "złote", while 12 and 25
    // give "złotych"; 0 also gives "złotych".
    return (r < 10 || r > 19) && r % 10 >= 2 && r % 10 <= 4 ? 1 : 2;
}

void Polacz(std::string& cel, const std::vector<std::string_view>& slowa) {
    for (auto slowo : slowa) {
        if (!cel.empty()) {
            cel += ' ';
        }
        cel += slowo;
    }
}

} // namespace

std::string KwotaSlownie(TKwota kwota) {
    // Zero and negative amounts give this fixed text; a positive amount below one złoty reads
    // "zero złotych" followed by its grosze.
    if (kwota <= 0) {
        return "zero złotych";
    }
    const long long zlote = kwota / kJednostkaKwoty;
    const int grosze = static_cast<int>((kwota - zlote * kJednostkaKwoty) / kGrosz);

    std::vector<std::string_view> slowa;
    if (zlote == 0) {
        slowa.push_back("zero");
    } else {
        long long reszta = zlote;
        // For 1234, group 0 has value 234 and gives "dwieście trzydzieści cztery" with no group
        // word. Group 1 has value 1, which is cleared to plain "tysiąc". Prepending yields "tysiąc
        // dwieście trzydzieści cztery", and Forma(1234) picks "złote".
        for (std::size_t grupa = 0; reszta > 0 && grupa < kGrupy.size(); ++grupa, reszta /= 1000) {
            int wartosc = static_cast<int>(reszta % 1000);
            // Empty groups add nothing, so 1000000 reads "milion", not "milion zero tysięcy".
            if (wartosc == 0) {
                continue;
            }
            int forma = 2;
            auto slowaGrupy = SlowaGrupy(wartosc, forma);
            if (grupa > 0 && wartosc == 1) {
                slowaGrupy.clear(); // "tysiąc", not "jeden tysiąc"
            }
            // Group 0's words are empty strings, so the units get no group word.
            Dopisz(slowaGrupy, kGrupy[grupa][static_cast<std::size_t>(forma)]);
            slowa.insert(slowa.begin(), slowaGrupy.begin(), slowaGrupy.end());
        }
    }
    static constexpr std::array<std::string_view, 3> kZlote = {"złoty", "złote", "złotych"};
    static constexpr std::array<std::string_view, 3> kGrosze = {"grosz", "grosze", "groszy"};
    slowa.push_back(kZlote[static_cast<std::size_t>(Forma(zlote))]);
    if (grosze > 0) {
        int forma = 2;
        auto slowaGroszy = SlowaGrupy(grosze, forma);
        slowa.insert(slowa.end(), slowaGroszy.begin(), slowaGroszy.end());
        slowa.push_back(kGrosze[static_cast<std::size_t>(Forma(grosze))]);
    }
    std::string wynik;
    Polacz(wynik, slowa);
    return wynik;
}

} // namespace kredana
