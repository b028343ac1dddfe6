/*
 * Builds the rows of the 80-column frame: fixed rule lines, a framed row around text fitted to 76
 * characters, and helpers that append header, cashier and signature rows to the caller's list in
 * the order they are called.
 */
#include "printing/Ramka80.h"

#include "core/Teksty.h"
#include "printing/ZnacznikiWydruku.h"

namespace kredana {

// kLinia80 and kPusty80 come to 80 characters; kBrzeg80 comes to 79.
const std::string kBrzeg80 = " " + std::string(kSzerokoscRamki80 - 2, '-');
const std::string kLinia80 = "|" + std::string(kSzerokoscRamki80 - 2, '-') + "|";
const std::string kPusty80 = "|" + std::string(kSzerokoscRamki80 - 2, ' ') + "|";

std::string Wiersz80(std::string_view tekst, int Align, bool Bold) {
    // 2 + 76 + 2 = 80, so the row is as wide as kLinia80.
    return "| " + WyrownajPole(tekst, kWnetrzeRamki80, Align, Bold) + " |";
}

void Punkt80(std::vector<std::string>& l, const std::vector<std::string>& naglowek) {
    if (naglowek.empty()) {
        return;
    }
    for (const std::string& linia : naglowek) {
        l.push_back(Wiersz80(UsunZnacznikiWydruku(linia), kDoLewej));
    }
    l.push_back(kPusty80);
}

std::string NazwaKasjera80(std::int64_t ID_Kasjera, std::string_view nazwa) {
    // The name is tested trimmed but returned untrimmed.
    if (ID_Kasjera <= 0 || Przytnij(nazwa).empty()) {
        return {};
    }
    return NeutralizujZnaczniki(nazwa);
}

void Kasjer80(std::vector<std::string>& l, std::string_view nazwa) {
    const std::string_view n = Przytnij(nazwa);
    if (n.empty()) {
        return;
    }
    l.push_back(kLinia80);
    l.push_back("| " + WyrownajTekst("Kasjer: " + NeutralizujZnaczniki(n), kWnetrzeRamki80, kSrodekPrawo) +
                " |");
}

void Podpis80(std::vector<std::string>& l, std::string_view kropki, std::string_view podpis) {
    l.push_back(Wiersz80(kropki, kSrodekPrawo));
    l.push_back(Wiersz80(podpis, kSrodekPrawo));
}

std::vector<std::string> Podziel80(std::string_view tekst, bool doCzterech) {
    std::vector<std::string> linie;
    if (!Przytnij(tekst).empty()) {
        std::string_view reszta = tekst;
        // At most three CR LF splits are made, and the loop stops at the first one missing.
        // Example: "a", CR LF, "b" gives "a" and "b", which doCzterech pads to four lines.
        for (int i = 0; i < 3; ++i) {
            const std::size_t crlf = reszta.find("\r\n");
            if (crlf == std::string_view::npos) {
                break;
            }
            linie.emplace_back(reszta.substr(0, crlf));
            reszta.remove_prefix(crlf + 2);
        }
        // Any later CR LF stays inside this last line.
        linie.push_back(UtnijDoZnakow(Przytnij(reszta), 35));
    }
    while (doCzterech && linie.size() < 4) {
        linie.emplace_back();
    }
    return linie;
}

} // namespace kredana
