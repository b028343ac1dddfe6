/*
 * Handles the in-line print mark-up and fixed-width fields, where widths are counted in UTF-8
 * characters, not bytes. WyrownajPole and WyrownajTekst both pad through Wypelnij, and Usun does
 * the work behind the two marker-stripping functions. User text is neutralised so that it cannot
 * form a marker. PodzielNaSegmenty and PodgladHtml read the same four style markers in different
 * ways: segments need an opener matched by its closer, while the preview switches its bold and
 * underline state at each marker.
 */
#include "printing/ZnacznikiWydruku.h"

#include "core/StronaKodowa.h"
#include "core/Teksty.h"

#include <algorithm>

namespace kredana {

namespace {

// Each search resumes where the last marker was removed, so the text is scanned once from left to
// right.
std::string Usun(std::string tekst, std::string_view znacznik) {
    for (auto i = tekst.find(znacznik); i != std::string::npos; i = tekst.find(znacznik, i)) {
        tekst.erase(i, znacznik.size());
    }
    return tekst;
}

// An ASCII fill is appended as raw bytes in a single call; any other character is encoded as UTF-8
// once for each repetition.
void Powtorz(std::string& cel, std::size_t ile, char32_t znak) {
    if (znak < 0x80) {
        cel.append(ile, static_cast<char>(znak));
        return;
    }
    for (std::size_t i = 0; i < ile; ++i) {
        DopiszUtf8(cel, znak);
    }
}

// The missing characters put around the text: at the end, at the start, or
// split (the odd one to the right for 1, to the left for 2).
std::string Wypelnij(const std::string& tekst, std::size_t brak, int Align, char32_t Fill) {
    // With brak 5, kSrodekPrawo puts 2 characters left and 3 right, while kSrodekLewo puts 3 left
    // and 2 right; an unknown Align returns the text unpadded.
    std::size_t lewo = 0;
    switch (Align) {
    case kDoLewej:
        break;
    case kDoPrawej:
        lewo = brak;
        break;
    case kSrodekPrawo:
    case kSrodekLewo:
        lewo = brak / 2 + (Align == kSrodekLewo ? brak % 2 : 0);
        break;
    default:
        return tekst;
    }
    std::string wynik;
    // A non-ASCII fill can take up to 4 bytes per character in UTF-8.
    wynik.reserve(tekst.size() + brak * (Fill < 0x80 ? 1 : 4));
    Powtorz(wynik, lewo, Fill);
    wynik += tekst;
    Powtorz(wynik, brak - lewo, Fill);
    return wynik;
}

bool CzyKontrolny(char32_t z) {
    // C0 controls, DEL, and the C1 range 0x80–0x9F.
    return z < 0x20 || (z >= 0x7F && z < 0xA0);
}

// Input comes one byte at a time, so bytes of 0x80 and above pass through unchanged and multi-byte
// UTF-8 survives; only bytes below 0x20 become blanks.
void DopiszHtml(std::string& html, std::string_view tekst) {
    for (char c : tekst) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
}

} // namespace

std::string WyrownajPole(std::string_view Text, int Width, int Align, bool Bold, bool Underline,
                         char32_t Fill) {
    if (Width <= 0) {
        return {};
    }
    const auto szerokosc = static_cast<std::size_t>(Width);
    // n counts Text as given, so any markers already inside it count as characters, unlike in
    // WyrownajTekst.
    const std::size_t n = IloscZnakow(Text);
    // Markers are added after measuring, so they never take up field width, and the fill stays
    // outside them.
    auto owin = [&](std::string_view t) {
        if (Bold && Underline) {
            return std::string(kZnacznikB) + std::string(kZnacznikU) + std::string(t) +
                   std::string(kZnacznikU0) + std::string(kZnacznikB0);
        }
        if (Bold) {
            return std::string(kZnacznikB) + std::string(t) + std::string(kZnacznikB0);
        }
        if (Underline) {
            return std::string(kZnacznikU) + std::string(t) + std::string(kZnacznikU0);
        }
        return std::string(t);
    };
    if (n < szerokosc) {
        // An Align outside 0..3 returns Text as it is: not padded, not cut, not styled.
        if (Align < kDoLewej || Align > kDoPrawej) {
            return std::string(Text);
        }
        return Wypelnij(owin(Text), szerokosc - n, Align, Fill);
    }
    // When Text is too long, left and kSrodekPrawo keep its first Width characters, while
    // kSrodekLewo and right keep the Width characters from n - Width on; "ABCDEFG" at width 4
    // aligned right gives "DEFG".
    if (n > szerokosc) {
        if (Align == kDoLewej || Align == kSrodekPrawo) {
            return owin(UtnijDoZnakow(Text, szerokosc));
        }
        if (Align == kSrodekLewo || Align == kDoPrawej) {
            return owin(PodtekstZnakow(Text, n - szerokosc, szerokosc));
        }
        return std::string(Text);
    }
    return owin(Text);
}

std::string WyrownajTekst(std::string_view Text, int Width, int Align) {
    if (Width <= 0) {
        return {};
    }
    const auto szerokosc = static_cast<std::size_t>(Width);
    // A text of blanks only comes back as Width blanks.
    if (Przytnij(Text).empty()) {
        return Wypelnij({}, szerokosc, Align, U' ');
    }
    // Only style markers are removed before measuring, so "[[B]]Ab[[B0]]" counts as 2 characters,
    // while [[PAUSE]] and [[NEWPAGE]] count at full length.
    const std::string widoczny = UsunZnacznikiWydruku(Text);
    const std::size_t v = IloscZnakow(widoczny);
    if (v <= szerokosc) {
        // The padding goes outside the original text, so its markers are kept.
        return Wypelnij(std::string(Text), szerokosc - v, Align, U' ');
    }
    // The cut text is trimmed first, so it may end up shorter than Width; Wypelnij fills the rest.
    const std::string uciety = UtnijDoZnakow(Przytnij(widoczny), szerokosc);
    return Wypelnij(uciety, szerokosc - IloscZnakow(uciety), Align, U' ');
}

std::string UsunZnacznikiWydruku(std::string_view Text) {
    std::string wynik(Text);
    for (auto znacznik : {kZnacznikB, kZnacznikB0, kZnacznikU, kZnacznikU0}) {
        wynik = Usun(std::move(wynik), znacznik);
    }
    return wynik;
}

std::string UsunWszystkieZnaczniki(std::string_view Text) {
    // The style markers go first, then [[PAUSE]], then [[NEWPAGE]].
    return Usun(Usun(UsunZnacznikiWydruku(Text), kZnacznikPauza), kZnacznikNowaStrona);
}

std::string NeutralizujZnaczniki(std::string_view tekst) {
    std::string wynik;
    // The input's size is reserved as a first guess for the result's size.
    wynik.reserve(tekst.size());
    DopiszNeutralizowane(wynik, tekst);
    return wynik;
}

void DopiszNeutralizowane(std::string& wynik, std::string_view tekst) {
    // Character by character into the result, without a decoded copy: a '['
    // byte always decodes as '[' by itself, so the next byte tells whether
    // the next character is one.
    for (std::size_t i = 0; i < tekst.size();) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        // Printable ASCII other than '[' is copied without decoding.
        if (b >= 0x20 && b < 0x7F && b != '[') {
            wynik += static_cast<char>(b);
            ++i;
            continue;
        }
        const TZnakUtf8 z = ZnakUtf8(tekst, i);
        i += z.Dlugosc;
        // Only a '[' that is followed by '[' changes, so "[[B]]" becomes "([B]]" and "[[[" becomes
        // "((["; no "[[" remains.
        if (z.Znak == U'[' && i < tekst.size() && tekst[i] == '[') {
            wynik += '(';
        } else if (CzyKontrolny(z.Znak)) {
            wynik += ' ';
        } else {
            DopiszUtf8(wynik, z.Znak);
        }
    }
}

std::vector<TSegmentLinii> PodzielNaSegmenty(std::string_view linia) {
    std::vector<TSegmentLinii> segmenty;
    std::size_t kolumna = 0;
    // Empty pieces are skipped; Kolumna is the count of characters already placed on the line.
    auto dodaj = [&](std::string_view tekst, bool b, bool u) {
        if (tekst.empty()) {
            return;
        }
        segmenty.push_back({std::string(tekst), b, u, kolumna});
        kolumna += IloscZnakow(tekst);
    };
    static const std::string kOtwarcieBU = std::string(kZnacznikB) + std::string(kZnacznikU);
    static const std::string kZamkniecieBU = std::string(kZnacznikU0) + std::string(kZnacznikB0);
    std::string_view reszta = linia;
    while (!reszta.empty()) {
        const std::size_t b = reszta.find(kZnacznikB);
        const std::size_t u = reszta.find(kZnacznikU);
        // When neither opener is found, both searches return npos, which is the minimum.
        const std::size_t pierwszy = std::min(b, u);
        if (pierwszy == std::string_view::npos) {
            dodaj(reszta, false, false);
            break;
        }
        dodaj(reszta.substr(0, pierwszy), false, false);
        reszta.remove_prefix(pierwszy);
        std::string_view zamkniecie;
        std::size_t otwarcie = 0;
        bool pogrubienie = false;
        bool podkreslenie = false;
        // The combined opener is tested first, so "[[B]][[U]]" is paired with "[[U0]][[B0]]"
        // instead of with "[[B0]]" alone.
        if (reszta.starts_with(kOtwarcieBU)) {
            zamkniecie = kZamkniecieBU;
            otwarcie = kOtwarcieBU.size();
            pogrubienie = podkreslenie = true;
        } else if (reszta.starts_with(kZnacznikB)) {
            zamkniecie = kZnacznikB0;
            otwarcie = kZnacznikB.size();
            pogrubienie = true;
        } else {
            zamkniecie = kZnacznikU0;
            otwarcie = kZnacznikU.size();
            podkreslenie = true;
        }
        // Markers between an opener and its closer stay as text: "[[B]]a[[U]]b[[U0]][[B0]]" gives
        // one bold segment, "a[[U]]b[[U0]]".
        const std::size_t koniec = reszta.find(zamkniecie, otwarcie);
        if (koniec == std::string_view::npos) {
            break; // an opener without its closer: the rest of the line is not drawn
        }
        dodaj(reszta.substr(otwarcie, koniec - otwarcie), pogrubienie, podkreslenie);
        // Scanning goes on right after the closer.
        reszta.remove_prefix(koniec + zamkniecie.size());
    }
    return segmenty;
}

std::string PodgladHtml(const std::vector<std::string>& linie) {
    std::string html = "<pre style=\"font-family:'Courier New'\">\n\n";
    for (const std::string& linia : linie) {
        // The indent does not depend on the line's content.
        html += std::string(20, ' ');
        bool b = false;
        bool u = false;
        std::string_view reszta = linia;
        while (!reszta.empty()) {
            // A repeated opener adds no second tag, and a closer with nothing open adds nothing,
            // so the emitted tags stay balanced.
            if (reszta.starts_with(kZnacznikB)) {
                html += b ? "" : "<b>";
                b = true;
                reszta.remove_prefix(kZnacznikB.size());
            } else if (reszta.starts_with(kZnacznikB0)) {
                html += b ? "</b>" : "";
                b = false;
                reszta.remove_prefix(kZnacznikB0.size());
            } else if (reszta.starts_with(kZnacznikU)) {
                html += u ? "" : "<u>";
                u = true;
                reszta.remove_prefix(kZnacznikU.size());
            } else if (reszta.starts_with(kZnacznikU0)) {
                html += u ? "</u>" : "";
                u = false;
                reszta.remove_prefix(kZnacznikU0.size());
            } else {
                // Any other byte is escaped and copied on its own, so multi-byte characters pass
                // through unchanged.
                DopiszHtml(html, reszta.substr(0, 1));
                reszta.remove_prefix(1);
            }
        }
        // Tags closed at the end of every line, so one line's bold never runs on.
        html += u ? "</u>" : "";
        html += b ? "</b>" : "";
        html += "\n";
    }
    html += "</pre>";
    return html;
}

} // namespace kredana
