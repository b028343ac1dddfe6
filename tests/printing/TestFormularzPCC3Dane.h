#pragma once
#include "core/StronaKodowa.h"
#include "printing/FormularzPCC3Uklad.h"

#include <string>
#include <utility>
#include <vector>

namespace kredana {

// One whole declaration of a natural person as the report writes it: every
// box of the form in its order, the amounts with a blank between thousands
// and "." before the grosze, a description of three lines.
inline std::vector<std::pair<std::string, std::string>> DeklaracjaPCC3Testowa() {
    std::vector<std::pair<std::string, std::string>> pary;
    for (const auto& pole : UkladPCC3()) {
        pary.emplace_back(std::string(pole.Klucz), "");
    }
    auto ustaw = [&pary](const std::string& klucz, std::string wartosc) {
        for (auto& [k, w] : pary) {
            if (k == klucz) {
                w = std::move(wartosc);
            }
        }
    };
    for (const char* k :
         {"6.2",  "7.1",  "7.2",  "7.3",  "7.4",  "8.1",  "21.2", "21.3", "21.4", "22.2", "23.2",
          "48.1", "48.2", "49.1", "49.2", "49.3", "49.4", "49.5", "49.6", "49.7", "49.8"}) {
        ustaw(k, "0");
    }
    for (const char* k : {"6.1", "7.5", "8.2", "21.1", "22.1", "23.1"}) {
        ustaw(k, "1");
    }
    ustaw("1", "526-104-08-28");
    ustaw("4", "05-03-2026");
    ustaw("5", "PIERWSZY URZĄD SKARBOWY W KRAKOWIE, UL. WIELICKA 72, 30-552 KRAKÓW");
    ustaw("9", "KOWALSKI JAN, UR. 12-07-1970");
    ustaw("10", "ANDRZEJ, MARIA");
    ustaw("11", "POLSKA");
    ustaw("12", "MAŁOPOLSKIE");
    ustaw("13", "KRAKÓW");
    ustaw("14", "KRAKÓW");
    ustaw("15", "DŁUGA");
    ustaw("16", "5");
    ustaw("18", "KRAKÓW");
    ustaw("19", "31-147");
    ustaw("20", "KRAKÓW");
    ustaw("24", "UMOWA NR: 17/2026, KUPNO PRZEDMIOTU(ÓW):[ENTER]PIERŚCIONEK ZŁOTY 585, 3,2 G[ENTER]"
                "ŁAŃCUSZEK[ENTER]ZEGAREK");
    ustaw("27", "12 346.00");
    ustaw("28", "247.00");
    ustaw("47", "247.00");
    ustaw("54", "247.00");
    ustaw("65", "JAN");
    ustaw("66", "KOWALSKI");
    ustaw("67", "06-03-2026");
    return pary;
}

// The pairs as the bytes of "pcc3.ini": code page 1250, CR LF.
inline std::string PlikPCC3(const std::vector<std::pair<std::string, std::string>>& pary) {
    std::string tekst = "[PCC3]\r\n";
    for (const auto& [k, w] : pary) {
        tekst += k + "=" + w + "\r\n";
    }
    return NaCP1250(tekst);
}

} // namespace kredana
