/*
 * Turns document lines into ESC/P bytes for the dot-matrix printer, split into parts that are sent
 * as separate jobs. SkomponujEscP measures the widest visible line, then places the lines between
 * a head (the reverse feed from Glowa) and a tail (the feed and NUL from Ogon), each line behind
 * the same Prefiks and ended by CR LF. LiniaDoEscP turns style markers into their sequences and
 * every other character into printer bytes through BajtyZnakuIglowej, which reads the table that
 * TablicaIglowej builds once.
 */
#include "printing/EscP.h"

#include "core/StronaKodowa.h"
#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

#include <algorithm>
#include <array>

namespace kredana {

namespace {

// What each byte of code page 1250 becomes on the printer. ASCII stays;
// controls vanish; the Polish letters lose their marks; the characters code
// page 1250 keeps in 0x80-0x9F (where ESC/P printers see control codes, 0x9B
// being ESC itself) become plain look-alikes; 0xA0-0xFF are sent as they are.
const std::array<std::string, 256>& TablicaIglowej() {
    // Built once on first use; entries not set below stay empty and print nothing, among them
    // 0x00-0x1F, 0x7F and the 0x80-0x9F codes missing from the list.
    static const std::array<std::string, 256> tablica = [] {
        std::array<std::string, 256> t;
        for (int b = 0x20; b < 0x7F; ++b) {
            t[b] = std::string(1, static_cast<char>(b));
        }
        for (int b = 0xA0; b <= 0xFF; ++b) {
            t[b] = std::string(1, static_cast<char>(b));
        }
        const std::pair<int, const char*> gorne[] = {
            {0x80, "E"}, {0x82, ","},  {0x84, "\""}, {0x85, "..."}, {0x86, "+"}, {0x87, "+"}, {0x89, "%"},
            {0x8A, "S"}, {0x8B, "<"},  {0x8C, "S"},  {0x8D, "T"},   {0x8E, "Z"}, {0x8F, "Z"}, {0x91, "'"},
            {0x92, "'"}, {0x93, "\""}, {0x94, "\""}, {0x95, "*"},   {0x96, "-"}, {0x97, "-"}, {0x99, "TM"},
            {0x9A, "s"}, {0x9B, ">"},  {0x9C, "s"},  {0x9D, "t"},   {0x9E, "z"}, {0x9F, "z"}};
        for (const auto& [b, tekst] : gorne) {
            t[b] = tekst;
        }
        // These overwrite the pass-through entries set for 0xA0-0xFF above.
        t[0xA0] = " "; // no-break space
        t[0xAD] = "-"; // soft hyphen
        // The Polish letters of 0xA0-0xFF, plain (Ś, ś, Ź, ź are above).
        const std::pair<int, char> polskie[] = {
            {0xA5, 'A'}, {0xB9, 'a'}, {0xC6, 'C'}, {0xE6, 'c'}, {0xCA, 'E'}, {0xEA, 'e'}, {0xA3, 'L'},
            {0xB3, 'l'}, {0xD1, 'N'}, {0xF1, 'n'}, {0xD3, 'O'}, {0xF3, 'o'}, {0xAF, 'Z'}, {0xBF, 'z'}};
        for (const auto& [b, litera] : polskie) {
            t[b] = std::string(1, litera);
        }
        return t;
    }();
    return tablica;
}

std::string Prefiks(const TUstawieniaIglowej& u) {
    std::string prefiks;
    // The blanks follow kEscInit, so their width does not depend on the document's Pitch, which is
    // selected only after them.
    if (u.PrzesunWPrawo > 0) {
        prefiks += kEscInit;
        prefiks += std::string(static_cast<std::size_t>(u.PrzesunWPrawo), ' ');
    }
    switch (u.Pitch) {
    case 10:
        // A string view with an explicit length is needed where a sequence holds a NUL byte; as a
        // plain C string it would end at that byte.
        prefiks += std::string_view("\x1b!\x00", 3);
        break;
    case 12:
        prefiks += "\x1b!\x01";
        break;
    case 15:
        prefiks += std::string_view("\x1b!\x00\x1bg", 5);
        break;
    case 17:
        prefiks += "\x1b!\x04";
        break;
    case 20:
        prefiks += "\x1b!\x05";
        break;
    default:
        break;
    }
    prefiks += u.Spacing8 ? "\x1b"
                            "0"
                          : "\x1b"
                            "2";
    return prefiks;
}

// The reverse feed before a part, as the pieces a port is written in.
std::vector<std::string> Glowa(const TUstawieniaIglowej& u) {
    std::vector<std::string> kawalki;
    // No reverse feed means no head at all, not even the init sequence.
    if (u.Wciagnac <= 0) {
        return kawalki;
    }
    // kEscInit goes out as two pieces, its last two bytes written separately.
    kawalki.emplace_back(kEscInit.substr(0, kEscInit.size() - 2));
    kawalki.emplace_back(kEscInit.substr(kEscInit.size() - 2));
    int n = u.Wciagnac;
    // The feed amount is a single byte, so it goes out in steps of at most 255: Wciagnac 600 gives
    // 255, 255 and a last step of 90.
    while (n > 255) {
        kawalki.emplace_back(std::string_view("\x1bj\xff\x00", 4));
        n -= 255;
    }
    std::string ostatni = "\x1bj";
    ostatni += static_cast<char>(n);
    ostatni += '\0';
    kawalki.push_back(ostatni);
    return kawalki;
}

std::string Ogon(const TUstawieniaIglowej& u) {
    std::string ogon;
    if (u.Wysunac > 0) {
        ogon += kEscInit;
        ogon += std::string(static_cast<std::size_t>(u.Wysunac), '\n');
    }
    // A NUL byte always closes the tail, so the tail is never empty even with no feed.
    ogon += '\0';
    return ogon;
}

} // namespace

std::string BajtyZnakuIglowej(char32_t znak) {
    // Below 0x80 the table gives the character or, for controls, nothing; 0x80-0x9F give nothing;
    // the rest goes through its code page 1250 byte, or '?' when it has none.
    if (znak < 0x80) {
        return TablicaIglowej()[znak];
    }
    if (znak < 0xA0) {
        return {}; // C1 control characters
    }
    const int bajt = BajtCP1250(znak);
    if (bajt < 0) {
        return "?";
    }
    return TablicaIglowej()[static_cast<std::size_t>(bajt)];
}

std::string LiniaDoEscP(std::string_view linia) {
    static const std::pair<std::string_view, std::string_view> kSekwencje[] = {
        {kZnacznikB, kEscBoldOn},
        {kZnacznikB0, kEscBoldOff},
        {kZnacznikU, kEscUnderlineOn},
        {kZnacznikU0, kEscUnderlineOff}};
    std::string bajty;
    std::size_t i = 0;
    while (i < linia.size()) {
        bool znacznik = false;
        for (const auto& [tekst, sekwencja] : kSekwencje) {
            if (linia.substr(i).starts_with(tekst)) {
                bajty += sekwencja;
                i += tekst.size();
                znacznik = true;
                break;
            }
        }
        if (znacznik) {
            continue;
        }
        // One character of the text (UTF-8); a malformed byte decodes as U+FFFD.
        std::size_t dlugosc = 1;
        const auto pierwszy = static_cast<unsigned char>(linia[i]);
        if (pierwszy >= 0xF0) {
            dlugosc = 4;
        } else if (pierwszy >= 0xE0) {
            dlugosc = 3;
        } else if (pierwszy >= 0xC0) {
            dlugosc = 2;
        }
        // The length comes from the lead byte and is clipped at the line's end, so a truncated
        // sequence decodes only what is there; a stray continuation byte counts as one.
        dlugosc = std::min(dlugosc, linia.size() - i);
        for (char32_t z : DekodujUtf8(linia.substr(i, dlugosc))) {
            bajty += BajtyZnakuIglowej(z);
        }
        i += dlugosc;
    }
    return bajty;
}

std::vector<TCzescEscP> SkomponujEscP(const std::vector<std::string>& linie, const TUstawieniaIglowej& u) {
    const std::string prefiks = Prefiks(u);
    const std::vector<std::string> glowa = Glowa(u);
    const std::string ogon = Ogon(u);

    std::size_t najdluzsza = 0;
    for (const auto& linia : linie) {
        std::string widoczna = UsunZnacznikiWydruku(linia);
        // Pause markers are erased in place, so the search resumes at the same position.
        for (auto p = widoczna.find(kZnacznikPauza); p != std::string::npos;
             p = widoczna.find(kZnacznikPauza, p)) {
            widoczna.erase(p, kZnacznikPauza.size());
        }
        najdluzsza = std::max(najdluzsza, IloscZnakow(widoczna));
    }

    // The output starts as one part opened by the head; with no lines it is just the head and the
    // tail.
    std::vector<TCzescEscP> czesci(1);
    czesci.back() = glowa;
    bool pauzaByla = false;
    for (const auto& linia : linie) {
        // Only the first line holding a pause marker acts as a pause and is not printed itself;
        // later ones print like any other line.
        if (!pauzaByla && linia.find(kZnacznikPauza) != std::string::npos) {
            pauzaByla = true;
            if (u.Pauza) {
                czesci.back().push_back(ogon);
                czesci.push_back(glowa);
            } else {
                // The tear-off line has a dash every third column across the widest line: width 7
                // gives "-  -  -".
                std::string linia_oderwania(najdluzsza, ' ');
                for (std::size_t i = 0; i < najdluzsza; i += 3) {
                    linia_oderwania[i] = '-';
                }
                czesci.back().push_back(prefiks + linia_oderwania + "\r\n");
            }
            continue;
        }
        // Each line is a piece of its own, so a port is written line by line.
        czesci.back().push_back(prefiks + LiniaDoEscP(linia) + "\r\n");
    }
    czesci.back().push_back(ogon);
    return czesci;
}

std::string ScalCzesc(const TCzescEscP& czesc) {
    std::string bajty;
    for (const auto& kawalek : czesc) {
        bajty += kawalek;
    }
    return bajty;
}

} // namespace kredana
