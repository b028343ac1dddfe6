/*
 * Text helpers for UTF-8 strings. They count, cut and pad by characters rather than bytes, trim
 * ASCII blanks, and build digit sort keys in Polish alphabetical order. They also turn NIP, ID
 * card and PESEL texts into 64-bit keys and split an item description into print lines. Work by
 * character decodes to UTF-32 with the StronaKodowa helpers and encodes back, while trimming and
 * BezZnakow work on raw bytes.
 */
#include "core/Teksty.h"
#include "core/KluczSortowania.h"

#include "core/StronaKodowa.h"

#include <array>
#include <cstdint>

namespace kredana {

namespace {

// Letters in Polish alphabetical order; the key of letter i is 10 + i.
constexpr std::u32string_view kWielkie = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";
// Must keep the order and length of kWielkie. DuzaPierwszaLitera maps a letter to the one at the
// same index there, and KodKlucza gives both cases the same code.
constexpr std::u32string_view kMale = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";

constexpr std::u32string_view kPolskie = U"ąĄćĆęĘłŁńŃóÓśŚźŹżŻ";
// Each plain letter sits at the index of its Polish letter in kPolskie, so the two must stay equal
// in length; both ź and ż become z.
constexpr std::u32string_view kZwykle = U"aAcCeElLnNoOsSzZzZ";

// Every byte up to the space counts as blank, control bytes included. Bytes of multibyte UTF-8
// characters are above 0x7F and are never trimmed.
bool BialyZnak(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

bool CzyCyfra(char32_t z) {
    return z >= U'0' && z <= U'9';
}

// Digits only (as many as the caller demands), read into a 64-bit key that
// must be above 0.
bool KluczZCyfr(std::u32string_view cyfry, std::int64_t& klucz) {
    // More than 18 digits could overflow 64 bits, so such text is refused; 18 nines still fit.
    if (cyfry.empty() || cyfry.size() > 18) {
        return false;
    }
    std::int64_t wartosc = 0;
    for (char32_t z : cyfry) {
        if (!CzyCyfra(z)) {
            return false;
        }
        wartosc = wartosc * 10 + static_cast<std::int64_t>(z - U'0');
    }
    // All zeros gives 0, which is refused, so a key of 0 stays free to mean "no key".
    if (wartosc <= 0) {
        return false;
    }
    klucz = wartosc;
    return true;
}

// One print line, trimmed and cut to 35 characters.
std::string Linia(std::string_view tekst) {
    return UtnijDoZnakow(Przytnij(tekst), 35);
}

} // namespace

std::size_t IloscZnakow(std::string_view tekst) {
    return IloscZnakowUtf8(tekst);
}

std::string UtnijDoZnakow(std::string_view tekst, std::size_t n) {
    return PodtekstZnakow(tekst, 0, n);
}

// Counts in decoded characters. An od past the end gives an empty text, and an ile past the end is
// cut short by substr.
std::string PodtekstZnakow(std::string_view tekst, std::size_t od, std::size_t ile) {
    auto znaki = DekodujUtf8(tekst);
    if (od >= znaki.size()) {
        return {};
    }
    return KodujUtf8(std::u32string_view(znaki).substr(od, ile));
}

std::string UzupelnijDoZnakow(std::string_view tekst, std::size_t n, char32_t znak) {
    std::string wynik(tekst);
    // Pads to n characters, not bytes. A text already n or longer comes back unchanged and is
    // never cut.
    for (auto ile = IloscZnakow(tekst); ile < n; ++ile) {
        DopiszUtf8(wynik, znak);
    }
    return wynik;
}

std::string UzupelnijZLewejDoZnakow(std::string_view tekst, std::size_t n, char32_t znak) {
    std::string wynik;
    for (auto ile = IloscZnakow(tekst); ile < n; ++ile) {
        DopiszUtf8(wynik, znak);
    }
    wynik += tekst;
    return wynik;
}

// Works on bytes, so only ASCII blanks and control bytes are removed.
std::string_view PrzytnijLewo(std::string_view tekst) {
    while (!tekst.empty() && BialyZnak(tekst.front())) {
        tekst.remove_prefix(1);
    }
    return tekst;
}

std::string_view PrzytnijPrawo(std::string_view tekst) {
    while (!tekst.empty() && BialyZnak(tekst.back())) {
        tekst.remove_suffix(1);
    }
    return tekst;
}

std::string_view Przytnij(std::string_view tekst) {
    return PrzytnijPrawo(PrzytnijLewo(tekst));
}

// Compares single bytes, so usuwane is a set of bytes, not of characters.
std::string BezZnakow(std::string_view tekst, std::string_view usuwane) {
    std::string wynik;
    for (char c : tekst) {
        if (usuwane.find(c) == std::string_view::npos) {
            wynik += c;
        }
    }
    return wynik;
}

namespace {

// The key code of a character: a digit its value, a letter 10 + its place in
// the alphabet above; -1 for anything else.
int KodKlucza(char32_t z) {
    if (CzyCyfra(z)) {
        return static_cast<int>(z - U'0');
    }
    if (auto i = kWielkie.find(z); i != std::u32string_view::npos) {
        return 10 + static_cast<int>(i);
    }
    if (auto j = kMale.find(z); j != std::u32string_view::npos) {
        return 10 + static_cast<int>(j);
    }
    return -1;
}

} // namespace

std::string KluczSortowania(std::string_view tekst) {
    std::string klucz;
    UstawKluczSortowania(klucz, tekst);
    return klucz;
}

void UstawKluczSortowania(std::string& klucz, std::string_view tekst) {
    // The codes of plain ASCII looked up in a table: most of a text is ASCII.
    static const std::array<std::int8_t, 0x80> kKodyAscii = [] {
        std::array<std::int8_t, 0x80> kody{};
        for (char32_t z = 0; z < 0x80; ++z) {
            kody[z] = static_cast<std::int8_t>(KodKlucza(z));
        }
        return kody;
    }();
    // The caller may reuse klucz, so it is cleared first. An ASCII character adds at most two key
    // bytes, hence the reserve.
    klucz.clear();
    klucz.reserve(tekst.size() * 2);
    for (std::size_t i = 0; i < tekst.size();) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        int kod = -1;
        if (b < 0x80) {
            kod = kKodyAscii[b];
            ++i;
        } else {
            const TZnakUtf8 z = ZnakUtf8(tekst, i);
            kod = KodKlucza(z.Znak);
            i += z.Dlugosc;
        }
        // Codes run from 0 to 44, so two decimal digits always suffice and keys compare correctly
        // as plain strings. For example "Ąb" gives 11 for Ą and 12 for b, so "1112". Spaces and
        // punctuation leave no trace.
        if (kod >= 0) {
            klucz += static_cast<char>('0' + kod / 10);
            klucz += static_cast<char>('0' + kod % 10);
        }
    }
}

// Hyphens are dropped, then exactly ten digits must remain: "123-456-78-90" gives 1234567890. Any
// other text leaves klucz at 0 and returns false.
bool NIPZTekstu(std::string_view tekst, std::int64_t& klucz) {
    klucz = 0;
    std::u32string cyfry;
    for (char32_t z : DekodujUtf8(tekst)) {
        if (z != U'-') {
            cyfry += z;
        }
    }
    return cyfry.size() == 10 && KluczZCyfr(cyfry, klucz);
}

// Spaces are dropped, then three letters and six digits must remain. Each letter, folded to upper
// case, becomes the two decimal digits of its code point, so "ABC123456" gives 656667123456.
bool NrDowoduZTekstu(std::string_view tekst, std::int64_t& klucz) {
    klucz = 0;
    std::u32string znaki;
    for (char32_t z : DekodujUtf8(tekst)) {
        if (z != U' ') {
            znaki += z;
        }
    }
    if (znaki.size() != 9) {
        return false;
    }
    std::u32string cyfry;
    for (std::size_t i = 0; i < 3; ++i) {
        char32_t z = znaki[i];
        if (z >= U'a' && z <= U'z') {
            z = z - U'a' + U'A';
        }
        if (z < U'A' || z > U'Z') {
            return false;
        }
        cyfry += static_cast<char32_t>(U'0' + z / 10);
        cyfry += static_cast<char32_t>(U'0' + z % 10);
    }
    for (std::size_t i = 3; i < 9; ++i) {
        if (!CzyCyfra(znaki[i])) {
            return false;
        }
        cyfry += znaki[i];
    }
    return KluczZCyfr(cyfry, klucz);
}

// Nothing is dropped here: exactly eleven characters, all digits. All zeros is refused by
// KluczZCyfr.
bool PESELZTekstu(std::string_view tekst, std::int64_t& klucz) {
    klucz = 0;
    auto znaki = DekodujUtf8(tekst);
    return znaki.size() == 11 && KluczZCyfr(znaki, klucz);
}

// Only a first character found in kMale changes. Any other first character, a lowercase letter
// outside that list included, returns the text as it was.
std::string DuzaPierwszaLitera(std::string_view tekst) {
    auto znaki = DekodujUtf8(tekst);
    if (znaki.empty()) {
        return std::string(tekst);
    }
    auto i = kMale.find(znaki[0]);
    if (i == std::u32string_view::npos) {
        return std::string(tekst);
    }
    // Only the first character changes: keep the rest byte for byte.
    std::string wynik;
    DopiszUtf8(wynik, kWielkie[i]);
    std::string pierwszy;
    DopiszUtf8(pierwszy, znaki[0]);
    wynik += tekst.substr(pierwszy.size());
    return wynik;
}

void PodzielOpisPrzedmiotu(std::string_view opis, std::string& linia1, std::string& linia2,
                           std::string& linia3, std::string& linia4) {
    if (Przytnij(opis).empty()) {
        return;
    }
    std::string* linie[] = {&linia1, &linia2, &linia3};
    std::string_view reszta = opis;
    for (std::string* linia : linie) {
        auto poz = reszta.find("\r\n");
        if (poz == std::string_view::npos) {
            *linia = Linia(reszta);
            return;
        }
        *linia = std::string(reszta.substr(0, poz));
        reszta.remove_prefix(poz + 2);
    }
    linia4 = Linia(reszta);
}

// Text with no Polish letter comes back unchanged without re-encoding.
std::string UsunPolskieZnaki(std::string_view tekst) {
    auto znaki = DekodujUtf8(tekst);
    bool zmiana = false;
    for (char32_t& z : znaki) {
        if (auto i = kPolskie.find(z); i != std::u32string_view::npos) {
            z = kZwykle[i];
            zmiana = true;
        }
    }
    return zmiana ? KodujUtf8(znaki) : std::string(tekst);
}

} // namespace kredana
