// The PCC-3 declaration file "pcc3.ini" of any content, read and laid out on
// the form's pages as the form printer does it.
#include "Fuzz.h"
#include "core/StronaKodowa.h"
#include "printing/FormularzPCC3Uklad.h"

using namespace kredana;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    TDeklaracjaPCC3 deklaracja;
    std::string opis;
    if (!CzytajDeklaracjePCC3(fuzz::Tekst(dane, rozmiar), deklaracja, &opis)) {
        fuzz::Sprawdz(deklaracja.empty() && !opis.empty(), "a refused file leaves values or no reason");
        return 0;
    }
    // What is read writes back as the same declaration, and every value fits
    // on one line of the file.
    std::string tekst = "[PCC3]\r\n";
    for (const auto& [klucz, wartosc] : deklaracja) {
        fuzz::Sprawdz(wartosc.find_first_of("\r\n") == std::string::npos, "a value spans lines");
        tekst += klucz + "=" + wartosc + "\r\n";
    }
    TDeklaracjaPCC3 ponownie;
    fuzz::Sprawdz(CzytajDeklaracjePCC3(NaCP1250(tekst), ponownie, nullptr) && ponownie == deklaracja,
                  "a declaration does not survive its own file");
    TMetrykaStrony m;
    m.SzerokoscStrony = 1240;
    m.WysokoscStrony = 1754;
    m.SzerokoscZnaku = 9;
    m.WysokoscZnaku = 17;
    const auto strony = UlozFormularzPCC3(deklaracja, m);
    fuzz::Sprawdz(strony.size() == static_cast<std::size_t>(kStronyPCC3), "a page missing");
    for (const auto& s : strony) {
        for (const auto& e : s.Elementy) {
            fuzz::Sprawdz(e.X >= 0 && e.Y >= 0 && e.Y + m.WysokoscZnaku <= m.WysokoscStrony &&
                              e.X + static_cast<int>(DekodujUtf8(e.Tekst).size()) * m.SzerokoscZnaku <=
                                  m.SzerokoscStrony,
                          "a text outside the page");
        }
    }
    return 0;
}
