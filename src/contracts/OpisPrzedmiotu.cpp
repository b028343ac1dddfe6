/*
 * Edits and assembles the four 35-character lines that describe a pledged item. WstawTekstOpisu
 * puts a ready phrase at the caret and flows the overflow down the lines. The prefix helpers pick
 * a used-item caption from the item kind, and ZlaczOpis and OpisZLinii join the lines into the
 * stored text. FrazyOpisu and MenuOpisu are static tables built on first call. The menu lists
 * action names in display order, and the phrase table gives each action's caption, keys and
 * inserted text. Lengths and positions are counted with IloscZnakow and PodtekstZnakow, not with
 * std::string sizes.
 */
#include "contracts/OpisPrzedmiotu.h"

#include "core/Teksty.h"

#include <algorithm>

namespace kredana {

namespace {

constexpr const char* kPrefiksJubilerski = "Wyrób jubilerski używany";
constexpr const char* kPrefiksTowar = "Towar używany";

// Replaces every occurrence of co. Moving past the inserted text keeps a replacement that contains
// co from being matched again.
std::string ZamienWszystko(std::string tekst, std::string_view co, std::string_view naCo) {
    std::size_t pozycja = 0;
    while ((pozycja = tekst.find(co, pozycja)) != std::string::npos) {
        tekst.replace(pozycja, co.size(), naCo);
        pozycja += naCo.size();
    }
    return tekst;
}

} // namespace

TKursorOpisu WstawTekstOpisu(TLinieOpisu& linie, int k, int kursor, int zaznaczenie, std::string_view fraza) {
    TKursorOpisu wynik;
    const auto dlugosc = static_cast<int>(kDlugoscLiniiOpisu);
    if (k >= 0 && k < 4) {
        std::string T = linie[k];
        const int dlugoscT = static_cast<int>(IloscZnakow(T));
        const int dlugoscP = static_cast<int>(IloscZnakow(fraza));
        // An empty line, or a selection covering the whole line's length, is replaced by the
        // phrase outright, with the caret after it. This branch does not look at kursor.
        if (T.empty() || (zaznaczenie > 0 && zaznaczenie == dlugoscT)) {
            linie[k] = std::string(fraza);
            wynik = {k, dlugoscP};
        } else {
            // The caret is clamped into the line, and the selection into what lies after the
            // caret. Example: a 10-character line with kursor 8 and zaznaczenie 5 removes only 2
            // characters.
            const int s = std::clamp(kursor, 0, dlugoscT);
            const int usun = std::clamp(zaznaczenie, 0, dlugoscT - s);
            T = PodtekstZnakow(T, 0, s) + std::string(fraza) + PodtekstZnakow(T, s + usun, dlugoscT);
            int linia = k;
            while (linia < 3 && IloscZnakow(T) > kDlugoscLiniiOpisu) {
                linie[linia] = UtnijDoZnakow(T, kDlugoscLiniiOpisu);
                T = PodtekstZnakow(T, kDlugoscLiniiOpisu, IloscZnakow(T)) + linie[linia + 1];
                ++linia;
            }
            linie[linia] = linia == 3 ? UtnijDoZnakow(T, kDlugoscLiniiOpisu) : T;
            const int c = s + dlugoscP;
            if (k < 3) {
                wynik = c < dlugosc ? TKursorOpisu{k, c} : TKursorOpisu{k + 1, c - dlugosc};
            } else {
                wynik = {3, std::min(c, dlugosc)};
            }
        }
    }
    // Clean-up runs on all four lines, even when k is out of range. Most phrases end in ", ", so a
    // line left holding only a comma or blanks is emptied.
    for (auto& linia : linie) {
        const std::string_view przyciety = Przytnij(linia);
        if (przyciety.empty() || przyciety == ",") {
            linia.clear();
        }
    }
    return wynik;
}

int WolneZnakiLinii(std::string_view linia) {
    const auto ilosc = static_cast<int>(IloscZnakow(linia));
    // Example: a 30-character line leaves 5 free characters, and a 40-character line leaves 0.
    return std::max(0, static_cast<int>(kDlugoscLiniiOpisu) - ilosc);
}

bool RodzajMetalowy(TRodzajPrzedmiotu rodzaj) {
    return rodzaj == TRodzajPrzedmiotu::Zloto || rodzaj == TRodzajPrzedmiotu::Srebro ||
           rodzaj == TRodzajPrzedmiotu::InnyMetal;
}

bool RodzajTowarowy(TRodzajPrzedmiotu rodzaj) {
    // Every known kind that is not a metal counts as goods. Nieznany is neither.
    return rodzaj != TRodzajPrzedmiotu::Nieznany && !RodzajMetalowy(rodzaj);
}

std::string TekstMasy(TKwota masa, TRodzajPrzedmiotu rodzaj) {
    std::string tekst = FormatujLiczbe(masa, 2, 2);
    // Commas become dots, so the mass always shows a dot as the decimal separator, whatever
    // FormatujLiczbe produces.
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    switch (rodzaj) {
    case TRodzajPrzedmiotu::Zloto:
        return tekst + "g/14k_ZŁ";
    case TRodzajPrzedmiotu::Srebro:
        return tekst + "g - SREBRO";
    case TRodzajPrzedmiotu::InnyMetal:
        return tekst + "g";
    default:
        return tekst;
    }
}

std::string PodpisPrzedmiotuUzywanego(TRodzajPrzedmiotu rodzaj) {
    if (RodzajMetalowy(rodzaj)) {
        return kPrefiksJubilerski;
    }
    return RodzajTowarowy(rodzaj) ? kPrefiksTowar : "";
}

std::string PrefiksPrzedmiotuUzywanego(TRodzajPrzedmiotu rodzaj) {
    const std::string podpis = PodpisPrzedmiotuUzywanego(rodzaj);
    // ": " is added only to a non-empty caption, so Nieznany yields an empty prefix rather than a
    // bare ": ".
    return podpis.empty() ? podpis : podpis + ": ";
}

bool ZamienPrefiksOpisu(std::string& linia1, TRodzajPrzedmiotu rodzaj) {
    if (rodzaj == TRodzajPrzedmiotu::Nieznany) {
        return false;
    }
    const bool metal = RodzajMetalowy(rodzaj);
    const std::string_view obcy = metal ? kPrefiksTowar : kPrefiksJubilerski;
    const std::string_view wlasny = metal ? kPrefiksJubilerski : kPrefiksTowar;
    // The other kind's caption is searched anywhere in the line and every occurrence is swapped.
    // Going from goods to jewellery lengthens the text by 11 characters, hence the cut to 35. A
    // line already holding its own caption is left unchanged.
    if (linia1.find(obcy) != std::string::npos) {
        linia1 = UtnijDoZnakow(ZamienWszystko(linia1, obcy, wlasny), kDlugoscLiniiOpisu);
    } else if (Przytnij(linia1).empty()) {
        linia1 = PrefiksPrzedmiotuUzywanego(rodzaj);
    }
    return true;
}

std::string ZlaczOpis(const TLinieOpisu& linie) {
    if (OpisPusty(linie)) {
        return {};
    }
    std::string opis;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        if (i > 0) {
            opis += "\r\n";
        }
        opis += UtnijDoZnakow(Przytnij(linie[i]), kDlugoscLiniiOpisu);
    }
    return opis;
}

bool OpisPusty(const TLinieOpisu& linie) {
    // Lines of only whitespace count as blank.
    return std::all_of(linie.begin(), linie.end(), [](const std::string& l) { return Przytnij(l).empty(); });
}

const std::vector<TFrazaOpisu>& FrazyOpisu() {
    // Each Akcja name here matches an entry in MenuOpisu. Most texts end in ", " so repeated
    // inserts build a comma list. IMEI and Nr seryjny end in ": ", and OCZKA and OCZKO add no
    // separator. An empty key means no shortcut. Two rows, Obrączki and Sygnety, use different
    // keys in the new-contract and item-change windows.
    static const std::vector<TFrazaOpisu> frazy = {
        {"ActionPierscionek", "Pierścionek", "Ctrl+R", "Ctrl+R", "Pierścionek, "},
        {"ActionPierscionki", "Pierścionki", "Ctrl+Alt+R", "Ctrl+Alt+R", "Pierścionki, "},
        {"ActionPrzywieszka", "Przywieszka", "Ctrl+P", "Ctrl+P", "Przywieszka, "},
        {"ActionPrzywieszki", "Przywieszki", "Ctrl+Alt+P", "Ctrl+Alt+P", "Przywieszki, "},
        {"ActionKolczyki", "Kolczyki", "Ctrl+K", "Ctrl+K", "Kolczyki, "},
        {"ActionKolczyk", "Kolczyk", "Ctrl+Alt+K", "Ctrl+Alt+K", "Kolczyk, "},
        {"ActionLancuszek", "Łańcuszek", "Ctrl+L", "Ctrl+L", "Łańcuszek, "},
        {"ActionLancuszki", "Łańcuszki", "Ctrl+Alt+U", "Ctrl+Alt+U", "Łańcuszki, "},
        {"ActionWisiorek", "Wisiorek", "Ctrl+W", "Ctrl+W", "Wisiorek, "},
        {"ActionWisiorki", "Wisiorki", "Ctrl+Alt+W", "Ctrl+Alt+W", "Wisiorki, "},
        {"ActionBransoletka", "Bransoletka", "Ctrl+B", "Ctrl+B", "Bransoletka, "},
        {"ActionBransoletki", "Bransoletki", "Ctrl+Alt+B", "Ctrl+Alt+B", "Bransoletki, "},
        {"ActionObraczka", "Obrączka", "Ctrl+O", "Ctrl+O", "Obrączka, "},
        {"ActionObraczki", "Obrączki", "Ctrl+Alt+Q", "Ctrl+Alt+O", "Obrączki, "},
        {"ActionSygnet", "Sygnet", "Ctrl+S", "Ctrl+S", "Sygnet, "},
        {"ActionSygnety", "Sygnety", "Ctrl+Alt+Y", "Ctrl+Alt+S", "Sygnety, "},
        {"ActionNaszyjnik", "Naszyjnik", "Ctrl+N", "Ctrl+N", "Naszyjnik, "},
        {"ActionNaszyjniki", "Naszyjniki", "Ctrl+Alt+J", "Ctrl+Alt+J", "Naszyjniki, "},
        {"ActionKolia", "Kolia", "Ctrl+I", "Ctrl+I", "Kolia, "},
        {"ActionKolie", "Kolie", "Ctrl+Alt+I", "Ctrl+Alt+I", "Kolie, "},
        {"ActionOCZKA", "OCZKA", "Ctrl+X", "Ctrl+X", "OCZKA"},
        {"ActionOCZKO", "OCZKO", "Ctrl+Alt+D", "Ctrl+Alt+D", "OCZKO"},
        {"ActionTelefonKomorkowy", "Telefon komórkowy", "Ctrl+T", "Ctrl+T", "Telefon komórkowy, "},
        {"ActionLaptop", "Laptop", "Ctrl+Y", "Ctrl+Y", "Laptop, "},
        {"ActionNetbook", "Netbook", "", "", "Netbook, "},
        {"ActionTablet", "Tablet", "Ctrl+Alt+T", "Ctrl+Alt+T", "Tablet, "},
        {"ActionAparatCyfrowy", "Aparat cyfrowy", "Ctrl+A", "Ctrl+A", "Aparat cyfrowy, "},
        {"ActionKameraCyfrowa", "Kamera cyfrowa", "", "", "Kamera cyfrowa, "},
        {"ActionKonsola", "Konsola", "", "", "Konsola, "},
        {"ActionMonitor", "Monitor", "", "", "Monitor, "},
        {"ActionNawigacjaGPS", "Nawigacja GPS", "", "", "Nawigacja GPS, "},
        {"ActionSonyPlayStation", "Sony playstation", "", "", "Sony playstation, "},
        {"ActionTelewizor", "Telewizor", "", "", "Telewizor, "},
        {"ActionRower", "Rower", "", "", "Rower, "},
        {"ActionIMEI", "IMEI", "Ctrl+J", "Ctrl+J", "IMEI: "},
        {"ActionNrSeryjny", "Nr seryjny", "", "", "Nr seryjny: "},
        {"ActionLadowarka", "Ładowarka", "", "", "Ładowarka, "},
        {"ActionPudelko", "Pudełko", "", "", "Pudełko, "},
        {"ActionDaewoo", "Daewoo", "", "", "Daewoo, "},
        {"ActionMotorola", "Motorola", "", "", "Motorola, "},
        {"ActionNokia", "Nokia", "", "", "Nokia, "},
        {"ActionPanasonic", "Panasonic", "", "", "Panasonic, "},
        {"ActionPhilips", "Philips", "", "", "Philips, "},
        {"ActionSamsung", "Samsung", "", "", "Samsung, "},
        {"ActionSony", "Sony", "", "", "Sony, "},
        {"ActionSonyEricsson", "Sony Ericsson", "", "", "Sony Ericsson, "},
        {"Action2Sztuki", "2 szt.", "", "", "2 szt., "},
        {"Action3Sztuki", "3 szt.", "", "", "3 szt., "},
        {"Action4Sztuki", "4 szt.", "", "", "4 szt., "},
        {"Action5Sztuk", "5 szt.", "", "", "5 szt., "},
    };
    return frazy;
}

const std::vector<std::string>& MenuOpisu() {
    // Apart from "-" separators and the three leading entries, which have no row in FrazyOpisu,
    // each entry names one phrase action. The order here is the display order, not the table's.
    static const std::vector<std::string> menu = {"ActionWyczysc",
                                                  "-",
                                                  "ActionPrzedmiotUzywany",
                                                  "-",
                                                  "ActionMasa",
                                                  "-",
                                                  "ActionPierscionek",
                                                  "ActionPrzywieszka",
                                                  "ActionKolczyki",
                                                  "ActionWisiorek",
                                                  "ActionBransoletka",
                                                  "ActionKolia",
                                                  "ActionLancuszek",
                                                  "ActionObraczka",
                                                  "ActionSygnet",
                                                  "ActionNaszyjnik",
                                                  "ActionOCZKA",
                                                  "-",
                                                  "ActionPierscionki",
                                                  "ActionPrzywieszki",
                                                  "ActionKolczyk",
                                                  "ActionWisiorki",
                                                  "ActionBransoletki",
                                                  "ActionKolie",
                                                  "ActionLancuszki",
                                                  "ActionObraczki",
                                                  "ActionSygnety",
                                                  "ActionNaszyjniki",
                                                  "ActionOCZKO",
                                                  "-",
                                                  "ActionTelefonKomorkowy",
                                                  "ActionLaptop",
                                                  "ActionTablet",
                                                  "ActionNetbook",
                                                  "ActionAparatCyfrowy",
                                                  "ActionKameraCyfrowa",
                                                  "ActionKonsola",
                                                  "ActionMonitor",
                                                  "ActionNawigacjaGPS",
                                                  "ActionSonyPlayStation",
                                                  "ActionTelewizor",
                                                  "ActionRower",
                                                  "-",
                                                  "ActionIMEI",
                                                  "ActionNrSeryjny",
                                                  "-",
                                                  "ActionLadowarka",
                                                  "ActionPudelko",
                                                  "-",
                                                  "ActionDaewoo",
                                                  "ActionMotorola",
                                                  "ActionNokia",
                                                  "ActionPanasonic",
                                                  "ActionPhilips",
                                                  "ActionSamsung",
                                                  "ActionSony",
                                                  "ActionSonyEricsson",
                                                  "-",
                                                  "Action2Sztuki",
                                                  "Action3Sztuki",
                                                  "Action4Sztuki",
                                                  "Action5Sztuk"};
    return menu;
}

std::string OpisZLinii(const std::array<std::string, 4>& linie, bool utnij) {
    bool puste = true;
    for (const std::string& l : linie) {
        puste = puste && Przytnij(l).empty();
    }
    // Same blank test as OpisPusty, and the same early return of an empty string.
    if (puste) {
        return {};
    }
    std::string opis;
    for (std::size_t i = 0; i < linie.size(); ++i) {
        const auto linia = Przytnij(linie[i]);
        // With utnij false, long lines are kept whole. This differs from ZlaczOpis, which always
        // cuts them.
        opis += (i > 0 ? "\r\n" : "") + (utnij ? UtnijDoZnakow(linia, 35) : std::string(linia));
    }
    return opis;
}

} // namespace kredana
