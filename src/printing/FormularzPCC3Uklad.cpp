/*
 * Lays out the PCC-3 declaration form as character-grid pages and reads its values from an
 * INI-style file. CzytajDeklaracjePCC3 fills the declaration from the [PCC3] section, accepting
 * only keys found in kPola. UlozFormularzPCC3 then draws each page: the symbol and title, the
 * frames of kRamki, each field of kPola with its number, caption and the lines WierszePolaPCC3
 * makes of its value, and last the box-drawing lines collected in a TSiatkaRamek. Positions are
 * character columns and rows, turned into page units by the character size and centred on the
 * page.
 */
#include "printing/FormularzPCC3Uklad.h"

#include "core/StronaKodowa.h"
#include "core/Teksty.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kredana {

namespace {

using R = TRodzajPolaPCC3;

// clang-format off
constexpr TPolePCC3 kPola[] = {
    {"1", 1, 0, 2, 50, 3, "Identyfikator podatkowy NIP podatnika", R::Tekst},
    {"4", 1, 50, 2, 50, 3, "Data dokonania czynności (dzień-miesiąc-rok)", R::Tekst},
    {"5", 1, 0, 7, 100, 4, "Urząd skarbowy, do którego adresowana jest deklaracja", R::Tekst},
    {"6.1", 1, 2, 13, 26, 1, "1. złożenie deklaracji", R::Znacznik},
    {"6.2", 1, 62, 13, 25, 1, "2. korekta deklaracji", R::Znacznik},
    {"7.1", 1, 2, 18, 57, 1, "1. podmiot zobowiązany solidarnie do zapłaty podatku", R::Znacznik},
    {"7.2", 1, 62, 18, 27, 1, "2. strona umowy zamiany", R::Znacznik},
    {"7.3", 1, 2, 19, 31, 1, "3. wspólnik spółki cywilnej", R::Znacznik},
    {"7.4", 1, 2, 20, 76, 1, "4. podmiot, o którym mowa w art. 9 pkt 10 lit. b ustawy (pożyczkobiorca)", R::Znacznik},
    {"7.5", 1, 62, 19, 19, 1, "5. inny podmiot", R::Znacznik},
    {"8.1", 1, 2, 25, 40, 1, "1. podatnik niebędący osobą fizyczną", R::Znacznik},
    {"8.2", 1, 62, 25, 21, 1, "2. osoba fizyczna", R::Znacznik},
    {"9", 1, 0, 26, 100, 3, "Nazwa pełna, REGON * / Nazwisko, pierwsze imię, data urodzenia **", R::Tekst},
    {"10", 1, 0, 29, 100, 3, "Nazwa skrócona * / Imię ojca, imię matki **", R::Tekst},
    {"11", 1, 0, 34, 30, 3, "Kraj", R::Tekst},
    {"12", 1, 30, 34, 35, 3, "Województwo", R::Tekst},
    {"13", 1, 65, 34, 35, 3, "Powiat", R::Tekst},
    {"14", 1, 0, 37, 30, 3, "Gmina", R::Tekst},
    {"15", 1, 30, 37, 41, 3, "Ulica", R::Tekst},
    {"16", 1, 71, 37, 14, 3, "Nr domu", R::Tekst},
    {"17", 1, 85, 37, 15, 3, "Nr lokalu", R::Tekst},
    {"18", 1, 0, 40, 40, 3, "Miejscowość", R::Tekst},
    {"19", 1, 40, 40, 20, 3, "Kod pocztowy", R::Tekst},
    {"20", 1, 60, 40, 40, 3, "Poczta", R::Tekst},
    {"21.1", 1, 2, 47, 12, 1, "1. umowa", R::Znacznik},
    {"21.2", 1, 62, 47, 19, 1, "2. zmiana umowy", R::Znacznik},
    {"21.3", 1, 2, 48, 32, 1, "3. orzeczenie sądu lub ugoda", R::Znacznik},
    {"21.4", 1, 62, 48, 11, 1, "4. inne", R::Znacznik},
    {"22.1", 1, 2, 51, 20, 1, "1. terytorium RP", R::Znacznik},
    {"22.2", 1, 62, 51, 25, 1, "2. poza terytorium RP", R::Znacznik},
    {"23.1", 1, 2, 54, 20, 1, "1. terytorium RP", R::Znacznik},
    {"23.2", 1, 62, 54, 25, 1, "2. poza terytorium RP", R::Znacznik},
    {"24", 1, 0, 55, 100, 11, "Zwięzłe określenie treści i przedmiotu czynności cywilnoprawnej", R::Wiersze},
    {"25", 1, 0, 70, 50, 3, "Podstawa opodatkowania, stawka 1%", R::Kwota},
    {"26", 1, 50, 70, 50, 3, "Kwota podatku, stawka 1%", R::Kwota},
    {"27", 1, 0, 73, 50, 3, "Podstawa opodatkowania, stawka 2%", R::Kwota},
    {"28", 1, 50, 73, 50, 3, "Kwota podatku, stawka 2%", R::Kwota},

    {"29", 2, 0, 4, 50, 3, "Umowa zamiany - podstawa opodatkowania", R::Kwota},
    {"30", 2, 50, 4, 50, 3, "Umowa zamiany - kwota podatku", R::Kwota},
    {"31", 2, 0, 7, 50, 3, "Umowa pożyczki - podstawa opodatkowania", R::Kwota},
    {"32", 2, 50, 7, 50, 3, "Umowa pożyczki - kwota podatku", R::Kwota},
    {"33", 2, 0, 10, 50, 3, "Umowa darowizny - podstawa opodatkowania", R::Kwota},
    {"34", 2, 50, 10, 50, 3, "Umowa darowizny - kwota podatku", R::Kwota},
    {"35", 2, 0, 13, 50, 3, "Umowa dożywocia - podstawa opodatkowania", R::Kwota},
    {"36", 2, 50, 13, 50, 3, "Umowa dożywocia - kwota podatku", R::Kwota},
    {"37", 2, 0, 16, 50, 3, "Zniesienie współwłasności - podstawa", R::Kwota},
    {"38", 2, 50, 16, 50, 3, "Zniesienie współwłasności - kwota podatku", R::Kwota},
    {"39", 2, 0, 19, 50, 3, "Hipoteka - podstawa opodatkowania", R::Kwota},
    {"40", 2, 50, 19, 50, 3, "Hipoteka - kwota podatku", R::Kwota},
    {"41", 2, 0, 22, 50, 3, "Użytkowanie - podstawa opodatkowania", R::Kwota},
    {"42", 2, 50, 22, 50, 3, "Użytkowanie - kwota podatku", R::Kwota},
    {"43", 2, 0, 25, 50, 3, "Depozyt nieprawidłowy - podstawa", R::Kwota},
    {"1000", 2, 50, 25, 50, 3, "Depozyt nieprawidłowy - kwota podatku", R::Kwota},
    {"44", 2, 0, 28, 50, 3, "Umowa spółki - podstawa opodatkowania", R::Kwota},
    {"45", 2, 50, 28, 50, 3, "Umowa spółki - kwota podatku", R::Kwota},
    {"46", 2, 0, 31, 50, 3, "Inne czynności - kwota podatku", R::Kwota},
    {"47", 2, 50, 31, 50, 3, "Kwota należnego podatku (razem)", R::Kwota},
    {"48.1", 2, 2, 38, 10, 1, "1. tak", R::Znacznik},
    {"48.2", 2, 62, 38, 10, 1, "2. nie", R::Znacznik},
    {"49.1", 2, 2, 41, 33, 1, "1. wyłączenie z opodatkowania", R::Znacznik},
    {"49.2", 2, 62, 41, 30, 1, "2. zwolnienie przedmiotowe", R::Znacznik},
    {"49.3", 2, 2, 42, 28, 1, "3. zwolnienie podmiotowe", R::Znacznik},
    {"49.4", 2, 62, 42, 33, 1, "4. czynność w działalności", R::Znacznik},
    {"49.5", 2, 2, 43, 37, 1, "5. podatek pobrany przez płatnika", R::Znacznik},
    {"49.6", 2, 62, 43, 26, 1, "6. umowa zagraniczna", R::Znacznik},
    {"49.7", 2, 2, 44, 33, 1, "7. rozliczenie w innej formie", R::Znacznik},
    {"49.8", 2, 62, 44, 20, 1, "8. inna podstawa", R::Znacznik},
    {"50", 2, 0, 45, 50, 3, "Rodzaj i data dokumentu", R::Tekst},
    {"51", 2, 50, 45, 50, 3, "Organ lub notariusz sporządzający dokument", R::Tekst},
    {"52", 2, 0, 48, 50, 3, "Numer repertorium lub sygnatura", R::Tekst},
    {"53", 2, 50, 48, 50, 3, "Uwagi", R::Tekst},
    {"54", 2, 0, 51, 100, 3, "Kwota podatku do zapłaty (zaokrąglona do pełnych złotych)", R::Kwota},
    {"55", 2, 0, 56, 50, 3, "Liczba załączników PCC-3/A", R::Tekst},
    {"56", 2, 50, 56, 50, 3, "Liczba innych załączników", R::Tekst},
    {"57", 2, 0, 59, 50, 3, "Numer rachunku bankowego", R::Tekst},
    {"58", 2, 50, 59, 50, 3, "Nazwa banku", R::Tekst},
    {"59", 2, 0, 62, 50, 3, "Telefon kontaktowy", R::Tekst},
    {"60", 2, 50, 62, 50, 3, "Adres poczty elektronicznej", R::Tekst},
    {"61", 2, 0, 65, 50, 3, "Uzasadnienie korekty", R::Tekst},
    {"62", 2, 50, 65, 50, 3, "Data korygowanej deklaracji", R::Tekst},
    {"63", 2, 0, 68, 50, 3, "Uwagi podatnika", R::Tekst},
    {"64", 2, 50, 68, 50, 3, "Inne informacje", R::Tekst},
    {"65", 2, 0, 73, 33, 3, "Imię", R::Tekst},
    {"66", 2, 33, 73, 33, 3, "Nazwisko", R::Tekst},
    {"67", 2, 66, 73, 34, 3, "Data wypełnienia deklaracji", R::Tekst},
    {"69", 2, 0, 78, 33, 3, "Imię", R::Tekst},
    {"70", 2, 33, 78, 33, 3, "Nazwisko", R::Tekst},
    {"71", 2, 66, 78, 34, 3, "Data wypełnienia deklaracji", R::Tekst},
    {"68", 2, 0, 81, 50, 4, "Podpis podatnika", R::Tekst},
    {"72", 2, 50, 81, 50, 4, "Podpis osoby reprezentującej podatnika", R::Tekst},
    {"73", 2, 0, 87, 50, 3, "Uwagi urzędu skarbowego", R::Tekst},
    {"74", 2, 50, 87, 50, 3, "Identyfikator przyjmującego formularz", R::Tekst},
    {"75", 2, 0, 90, 50, 3, "Data przyjęcia formularza", R::Tekst},
    {"76", 2, 50, 90, 50, 3, "Podpis przyjmującego formularz", R::Tekst},
};

// Frames with section captions; Naglowek true draws the caption bold. A frame sharing an edge with
// a field's frame merges with it in the grid, giving tees and crosses.
constexpr TRamkaPCC3 kRamki[] = {
    {1, 0, 5, 100, 2, "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI", true},
    {1, 0, 11, 100, 3, "6. Cel złożenia deklaracji (zaznaczyć właściwy kwadrat)", false},
    {1, 0, 14, 100, 2, "B. DANE PODATNIKA DOKONUJĄCEGO ZAPŁATY LUB ZŁOŻENIA DEKLARACJI", true},
    {1, 0, 16, 100, 5, "7. Podmiot składający deklarację (zaznaczyć właściwy kwadrat)", false},
    {1, 0, 21, 100, 2, "B.1. DANE IDENTYFIKACYJNE   * - podatnik niebędący osobą fizyczną   ** - osoba fizyczna", true},
    {1, 0, 23, 100, 3, "8. Rodzaj podatnika (zaznaczyć właściwy kwadrat)", false},
    {1, 0, 32, 100, 2, "B.2. ADRES SIEDZIBY * / AKTUALNY ADRES ZAMIESZKANIA **", true},
    {1, 0, 43, 100, 2, "C. PRZEDMIOT OPODATKOWANIA I TREŚĆ CZYNNOŚCI CYWILNOPRAWNEJ", true},
    {1, 0, 45, 100, 4, "21. Przedmiot opodatkowania (zaznaczyć właściwy kwadrat)", false},
    {1, 0, 49, 100, 3, "22. Miejsce położenia rzeczy lub wykonywania prawa majątkowego", false},
    {1, 0, 52, 100, 3, "23. Miejsce dokonania czynności cywilnoprawnej", false},
    {1, 0, 66, 100, 2, "D. OBLICZENIE NALEŻNEGO PODATKU", true},
    {1, 0, 68, 100, 2, "D.1. UMOWA SPRZEDAŻY   (podstawę i podatek zaokrągla się do pełnych złotych)", true},
    {2, 0, 2, 100, 2, "D.2. POZOSTAŁE CZYNNOŚCI CYWILNOPRAWNE", true},
    {2, 0, 34, 100, 2, "E. INFORMACJE DODATKOWE", true},
    {2, 0, 36, 100, 3, "48. Podatek został pobrany przez płatnika (zaznaczyć właściwy kwadrat)", false},
    {2, 0, 39, 100, 6, "49. Podstawa zwolnienia lub wyłączenia z opodatkowania (zaznaczyć właściwy kwadrat)", false},
    {2, 0, 54, 100, 2, "F. DANE UZUPEŁNIAJĄCE", true},
    {2, 0, 71, 100, 2, "G. PODPIS PODATNIKA BĘDĄCEGO OSOBĄ FIZYCZNĄ", true},
    {2, 0, 76, 100, 2, "H. PODPIS OSOBY REPREZENTUJĄCEJ PODATNIKA NIEBĘDĄCEGO OSOBĄ FIZYCZNĄ", true},
    {2, 0, 85, 100, 2, "I. ADNOTACJE URZĘDU SKARBOWEGO", true},
};
// clang-format on

constexpr std::string_view kTytul = "DEKLARACJA W SPRAWIE PODATKU OD CZYNNOŚCI CYWILNOPRAWNYCH";
constexpr std::string_view kSymbol = "PCC-3";
// Marks a line break inside a multi-line (Wiersze) value, since a file line cannot hold one.
constexpr std::string_view kNowyWiersz = "[ENTER]";

// A linear search over kPola by exact key; keys compare case-sensitively.
const TPolePCC3* ZnajdzPole(std::string_view klucz) {
    for (const auto& p : kPola) {
        if (p.Klucz == klucz) {
            return &p;
        }
    }
    return nullptr;
}

// Stores the description only when the caller asked for one; always returns false so callers can
// return its result.
bool Blad(std::string* opisBledu, std::string opis) {
    if (opisBledu) {
        *opisBledu = std::move(opis);
    }
    return false;
}

// Cuts blanks and tabs from both ends; an all-blank text gives an empty view.
std::string_view PrzytnijOdstepy(std::string_view t KREDANA_ZWIAZANY) {
    const auto poczatek = t.find_first_not_of(" \t");
    if (poczatek == std::string_view::npos) {
        return {};
    }
    return t.substr(poczatek, t.find_last_not_of(" \t") - poczatek + 1);
}
// Trims an owned text through the view overload above.
template <typename T, TTylkoTekstWlasny<T> = 0>
std::string_view PrzytnijOdstepy(const T& t KREDANA_ZWIAZANY) {
    return PrzytnijOdstepy(std::string_view(t));
}

// Only ASCII letters are folded, so "pcc3" and "PCC3" match but other bytes must be equal.
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto male = [](char z) { return z >= 'A' && z <= 'Z' ? static_cast<char>(z - 'A' + 'a') : z; };
               return male(x) == male(y);
           });
}

// The value's words over lines of szerokosc characters; a word longer than a
// line is broken inside it.
void Zawijaj(std::u32string_view tekst, std::size_t szerokosc, std::vector<std::u32string>& wiersze) {
    // Traced with width 5: "ab cdefgh" gives "ab", "cdefg", "h"; the long word starts on a fresh
    // line and is cut at the width. Runs of blanks collapse, and empty or all-blank text still
    // yields one empty line, which keeps the blank lines of a multi-line value.
    std::u32string wiersz;
    std::size_t i = 0;
    while (i < tekst.size()) {
        while (i < tekst.size() && tekst[i] == U' ') {
            ++i;
        }
        std::size_t koniec = tekst.find(U' ', i);
        if (koniec == std::u32string_view::npos) {
            koniec = tekst.size();
        }
        std::u32string_view slowo = tekst.substr(i, koniec - i);
        i = koniec;
        if (slowo.empty()) {
            break;
        }
        if (!wiersz.empty() && wiersz.size() + 1 + slowo.size() > szerokosc) {
            wiersze.push_back(std::move(wiersz));
            wiersz.clear();
        }
        if (!wiersz.empty()) {
            wiersz += U' ';
        }
        // Only a word longer than a whole line enters this loop, as the line was emptied above
        // whenever the word did not fit after it.
        while (wiersz.size() + slowo.size() > szerokosc) {
            const std::size_t miesci = szerokosc - wiersz.size();
            wiersz += slowo.substr(0, miesci);
            slowo.remove_prefix(miesci);
            wiersze.push_back(std::move(wiersz));
            wiersz.clear();
        }
        wiersz += slowo;
    }
    wiersze.push_back(std::move(wiersz));
}

// Characters a value can take in a framed box: between the frame's edges,
// one blank on each side.
std::size_t Miejsce(const TPolePCC3& p) {
    // Width 50 gives 47 characters, columns 2 to 48 of the box, the right edge being at column 50;
    // never below 1.
    return static_cast<std::size_t>(std::max(1, p.Szerokosc - 3));
}

// The edges meeting in a cell of the frame grid.
enum : std::uint8_t { kGora = 1, kDol = 2, kLewo = 4, kPrawo = 8 };

// Ends alone draw as a full line, and the default case is reached only by all four edges meeting,
// a cross.
char32_t ZnakRamki(std::uint8_t k) {
    switch (k) {
    case 0:
        return U' ';
    case kLewo | kPrawo:
    case kLewo:
    case kPrawo:
        return U'─';
    case kGora | kDol:
    case kGora:
    case kDol:
        return U'│';
    case kDol | kPrawo:
        return U'┌';
    case kDol | kLewo:
        return U'┐';
    case kGora | kPrawo:
        return U'└';
    case kGora | kLewo:
        return U'┘';
    case kGora | kDol | kPrawo:
        return U'├';
    case kGora | kDol | kLewo:
        return U'┤';
    case kLewo | kPrawo | kDol:
        return U'┬';
    case kLewo | kPrawo | kGora:
        return U'┴';
    default:
        return U'┼';
    }
}

// One cell per column and row, including the far edge at kKolumnyPCC3 and kWierszePCC3, each
// holding as bits the edges that meet there.
struct TSiatkaRamek {
    std::array<std::array<std::uint8_t, kKolumnyPCC3 + 1>, kWierszePCC3 + 1> Krawedzie{};

    // Each rectangle ORs its edges into the cells, so frames sharing edges or corners combine: the
    // top-left corner gets kPrawo and kDol and draws ┌, and where an edge meets another frame's
    // side the bits add up to a tee.
    void Prostokat(int k, int w, int szer, int wys) {
        for (int x = k; x < k + szer; ++x) {
            Krawedzie[w][x] |= kPrawo;
            Krawedzie[w][x + 1] |= kLewo;
            Krawedzie[w + wys][x] |= kPrawo;
            Krawedzie[w + wys][x + 1] |= kLewo;
        }
        for (int y = w; y < w + wys; ++y) {
            Krawedzie[y][k] |= kDol;
            Krawedzie[y + 1][k] |= kGora;
            Krawedzie[y][k + szer] |= kDol;
            Krawedzie[y + 1][k + szer] |= kGora;
        }
    }
};

// Collects a page's positioned text; grid positions become page units through the character width
// and height, offset by the centring margins Lewo and Gora.
struct TRysowanie {
    const TMetrykaStrony& M;
    int Lewo;
    int Gora;
    // Strona.Tekst, filled alongside, keeps the plain text of captions and values next to the
    // drawn elements.
    TStronaWydruku Strona;

    void Tekst(int kolumna, int wiersz, std::string tekst, bool pogrubienie = false) {
        Strona.Elementy.push_back({Lewo + kolumna * M.SzerokoscZnaku, Gora + wiersz * M.WysokoscZnaku,
                                   std::move(tekst), pogrubienie});
    }
};

// Number and caption, cut to the width less 2 so they stay inside the frame, as the caption starts
// at Kolumna+1.
std::string Podpis(std::string_view numer, std::string_view podpis, int szerokosc) {
    return UtnijDoZnakow(std::string(numer) + ". " + std::string(podpis),
                         static_cast<std::size_t>(std::max(0, szerokosc - 2)));
}

} // namespace

bool CzytajDeklaracjePCC3(std::string_view bajty, TDeklaracjaPCC3& deklaracja, std::string* opisBledu) {
    // Cleared on entry and again on every failure, so a false result never leaves a partial
    // declaration.
    deklaracja.clear();
    const auto blad = [&](std::string opis) {
        deklaracja.clear();
        return Blad(opisBledu, std::move(opis));
    };
    // The file's bytes pass through ZCP1250 before parsing; all checks below work on the result.
    const std::string tekst = ZCP1250(bajty);
    std::string_view reszta = tekst;
    bool wSekcji = false;
    bool sekcja = false;
    // numer counts every line, blank and comment lines included, so messages point at the file's
    // own lines; a last line without a newline is still read.
    for (int numer = 1; !reszta.empty(); ++numer) {
        const auto koniec = reszta.find('\n');
        std::string_view linia = reszta.substr(0, koniec);
        reszta = koniec == std::string_view::npos ? std::string_view{} : reszta.substr(koniec + 1);
        if (!linia.empty() && linia.back() == '\r') {
            linia.remove_suffix(1);
        }
        linia = PrzytnijOdstepy(linia);
        if (linia.empty() || linia.front() == ';') {
            continue;
        }
        const std::string wiersz = "wiersz " + std::to_string(numer) + ": ";
        if (linia.front() == '[') {
            if (linia.back() != ']') {
                return blad(wiersz + "niedomknięta nazwa sekcji");
            }
            // The section name is trimmed and compared without case, so "[ pcc3 ]" opens the
            // section; any other section closes it and its keys are ignored.
            wSekcji = RowneBezWielkosci(PrzytnijOdstepy(linia.substr(1, linia.size() - 2)), "PCC3");
            // A second [PCC3] is an error even with another section between the two.
            if (wSekcji && sekcja) {
                return blad(wiersz + "powtórzona sekcja [PCC3]");
            }
            sekcja = sekcja || wSekcji;
            continue;
        }
        if (!wSekcji) {
            continue;
        }
        // Only the first '=' splits, so "53=a=b" gives the value "a=b"; an unknown key is an
        // error, not skipped.
        const auto rowna = linia.find('=');
        if (rowna == std::string_view::npos) {
            return blad(wiersz + "brak znaku \"=\"");
        }
        const std::string_view klucz = PrzytnijOdstepy(linia.substr(0, rowna));
        if (!ZnajdzPole(klucz)) {
            return blad(wiersz + "nieznane pole \"" + std::string(klucz) + "\"");
        }
        std::string wartosc(linia.substr(rowna + 1));
        // Control characters become blanks, so a tab inside a value is kept as one blank and no
        // control byte reaches the drawn form.
        for (char& z : wartosc) {
            if (static_cast<unsigned char>(z) < 0x20 || z == 0x7f) {
                z = ' ';
            }
        }
        wartosc = std::string(PrzytnijOdstepy(wartosc));
        // The key was found in kPola, so a failed insert can only mean the key repeats.
        if (!deklaracja.emplace(std::string(klucz), std::move(wartosc)).second) {
            return blad(wiersz + "powtórzone pole \"" + std::string(klucz) + "\"");
        }
    }
    // A file without a [PCC3] section, an empty file included, fails.
    if (!sekcja) {
        return blad("brak sekcji [PCC3]");
    }
    return true;
}

std::span<const TPolePCC3> UkladPCC3() {
    return kPola;
}

std::span<const TRamkaPCC3> RamkiPCC3() {
    return kRamki;
}

std::vector<std::string> WierszePolaPCC3(const TPolePCC3& pole, std::string_view wartosc) {
    // A checkbox is marked only by exactly "1"; any other value, "X" or "yes" included, leaves it
    // empty. It is one line, never wrapped.
    if (pole.Rodzaj == R::Znacznik) {
        return {wartosc == "1" ? "X" : ""};
    }
    const std::size_t szerokosc = Miejsce(pole);
    std::vector<std::u32string> wiersze;
    if (pole.Rodzaj == R::Kwota) {
        std::string kwota(wartosc);
        // The file keeps the point of its number format; the form shows the
        // decimal comma. Only a plain number is changed, any other text is
        // drawn as it stands.
        const bool liczba = !kwota.empty() && kwota.find_first_not_of("0123456789 .-") == std::string::npos &&
                            std::count(kwota.begin(), kwota.end(), '.') == 1;
        // "1234.50" becomes "1234,50"; "1.234.50" holds two points and "12a.5" a letter, so both
        // are drawn unchanged.
        if (liczba) {
            kwota[kwota.find('.')] = ',';
        }
        Zawijaj(DekodujUtf8(kwota), szerokosc, wiersze);
    } else if (pole.Rodzaj == R::Wiersze) {
        // Each [ENTER]-separated segment is wrapped on its own, so "a[ENTER][ENTER]b" gives a, an
        // empty line and b.
        for (std::size_t od = 0;;) {
            const auto koniec = wartosc.find(kNowyWiersz, od);
            Zawijaj(DekodujUtf8(wartosc.substr(od, koniec - od)), szerokosc, wiersze);
            if (koniec == std::string_view::npos) {
                break;
            }
            od = koniec + kNowyWiersz.size();
        }
    } else {
        Zawijaj(DekodujUtf8(wartosc), szerokosc, wiersze);
    }
    // The caption takes the frame's first inner row and the edges two rows, so height 3 leaves 1
    // value line and height 11 leaves 9; extra lines are dropped and the last kept one is cut to
    // the width less 1 and given an ellipsis, so it stays within the width.
    const auto miesci = static_cast<std::size_t>(std::max(1, pole.Wysokosc - 2));
    if (wiersze.size() > miesci) {
        wiersze.resize(miesci);
        auto& ostatni = wiersze.back();
        ostatni.resize(std::min(ostatni.size(), szerokosc - 1));
        ostatni += U'…';
    }
    std::vector<std::string> wynik;
    for (const auto& w : wiersze) {
        wynik.push_back(KodujUtf8(w));
    }
    return wynik;
}

std::vector<TStronaWydruku> UlozFormularzPCC3(const TDeklaracjaPCC3& deklaracja,
                                              const TMetrykaStrony& metryka) {
    // The margin is half of what the page leaves beside the grid, never negative; the width counts
    // kKolumnyPCC3+1 columns because the right edge sits in the extra column.
    const int lewo = std::max(0, (metryka.SzerokoscStrony - (kKolumnyPCC3 + 1) * metryka.SzerokoscZnaku) / 2);
    const int gora = std::max(0, (metryka.WysokoscStrony - kWierszePCC3 * metryka.WysokoscZnaku) / 2);
    std::vector<TStronaWydruku> strony;
    for (int numer = 1; numer <= kStronyPCC3; ++numer) {
        TRysowanie r{metryka, lewo, gora, {}};
        TSiatkaRamek siatka;
        const std::string stopka = "Strona " + std::to_string(numer) + " z " + std::to_string(kStronyPCC3);
        // The symbol heads every page, the title only page 1, centred over the grid columns.
        r.Tekst(0, 0, std::string(kSymbol), true);
        r.Strona.Tekst.push_back(std::string(kSymbol));
        if (numer == 1) {
            r.Tekst(static_cast<int>(kKolumnyPCC3 - IloscZnakow(kTytul)) / 2, 0, std::string(kTytul), true);
            r.Strona.Tekst.push_back(std::string(kTytul));
        }
        for (const auto& ramka : kRamki) {
            if (ramka.Strona != numer) {
                continue;
            }
            siatka.Prostokat(ramka.Kolumna, ramka.Wiersz, ramka.Szerokosc, ramka.Wysokosc);
            // Frame captions are drawn cut to the frame's width less 2 but recorded in full in the
            // page text.
            r.Tekst(ramka.Kolumna + 1, ramka.Wiersz + 1,
                    UtnijDoZnakow(ramka.Podpis, static_cast<std::size_t>(ramka.Szerokosc - 2)),
                    ramka.Naglowek);
            r.Strona.Tekst.push_back(std::string(ramka.Podpis));
        }
        for (const auto& pole : kPola) {
            if (pole.Strona != numer) {
                continue;
            }
            const auto znaleziona = deklaracja.find(pole.Klucz);
            const std::string_view wartosc =
                znaleziona == deklaracja.end() ? std::string_view{} : std::string_view(znaleziona->second);
            const auto wiersze = WierszePolaPCC3(pole, wartosc);
            const std::string numerPola(pole.Klucz);
            // Checkboxes draw no frame: mark and caption form one text at the field's own
            // position, and the field's width and height are not used.
            if (pole.Rodzaj == R::Znacznik) {
                r.Tekst(pole.Kolumna, pole.Wiersz,
                        (wiersze.front().empty() ? "[ ] " : "[X] ") + std::string(pole.Podpis));
                r.Strona.Tekst.push_back(numerPola + ": " + wiersze.front());
                continue;
            }
            siatka.Prostokat(pole.Kolumna, pole.Wiersz, pole.Szerokosc, pole.Wysokosc);
            // The field's number and caption sit on the frame's first inner row; value lines start
            // one row below.
            r.Tekst(pole.Kolumna + 1, pole.Wiersz + 1, Podpis(pole.Klucz, pole.Podpis, pole.Szerokosc));
            for (std::size_t i = 0; i < wiersze.size(); ++i) {
                int kolumna = pole.Kolumna + 2;
                if (pole.Rodzaj == R::Kwota) {
                    // Amounts are right-aligned with their last character two columns left of the
                    // right edge: in field 25 (column 0, width 50) "1234,50" starts at column 42
                    // and ends at 48.
                    kolumna = pole.Kolumna + pole.Szerokosc - 1 - static_cast<int>(IloscZnakow(wiersze[i]));
                }
                // Empty value lines draw nothing but still enter the page text, so every framed
                // field appears there with its number.
                if (!wiersze[i].empty()) {
                    r.Tekst(kolumna, pole.Wiersz + 2 + static_cast<int>(i), wiersze[i], true);
                }
                r.Strona.Tekst.push_back(numerPola + ": " + wiersze[i]);
            }
        }
        // The collected edges become one text per grid row, trailing blanks cut, drawn after all
        // captions and values; a row with no edges draws nothing.
        for (int y = 0; y <= kWierszePCC3; ++y) {
            std::u32string linia;
            for (int x = 0; x <= kKolumnyPCC3; ++x) {
                linia += ZnakRamki(siatka.Krawedzie[y][x]);
            }
            while (!linia.empty() && linia.back() == U' ') {
                linia.pop_back();
            }
            if (!linia.empty()) {
                r.Tekst(0, y, KodujUtf8(linia));
            }
        }
        // The footer is ASCII, so its byte size equals its character count and right-aligns it at
        // the grid's last column.
        r.Tekst(kKolumnyPCC3 - static_cast<int>(stopka.size()), kWierszePCC3 - 1, stopka);
        r.Strona.Tekst.push_back(stopka);
        strony.push_back(std::move(r.Strona));
    }
    return strony;
}

} // namespace kredana
