/*
 * Builds one receipt item as the line command of the fiscal printer protocol the settings name.
 * Each builder cuts the UTF-8 name by characters before ZnakiDrukarkiFiskalnej converts it. It
 * then writes the price in its protocol's form: text with a decimal point, whole grosze in
 * decimal, or four binary bytes.
 */
#include "printing/LiniaParagonu.h"

#include "core/Teksty.h"
#include "core/UstawieniaLokalne.h"
#include "printing/LiteryVAT.h"
#include "printing/ZnakiDrukarkiFiskalnej.h"

#include <cstdint>

namespace kredana {

namespace {

constexpr std::size_t kNazwaPosnet = 40;
constexpr std::size_t kNazwaElzab = 28;

} // namespace

TKwota Grosze(TKwota kwota) {
    // Rounding to two decimals first makes the division by kGrosz give the rounded count: 12.34
    // gives 1234.
    return ZaokraglijKwote(kwota, 2) / kGrosz;
}

std::string CenaPosnetThermal(TKwota cena) {
    // Any decimal comma the formatting gives is turned into a point for the printer.
    std::string tekst = FormatujLiczbe(cena, 2, 2);
    for (char& z : tekst) {
        if (z == ',') {
            z = '.';
        }
    }
    return tekst;
}

std::string KwotaBinarnaElzab(TKwota kwota) {
    // A negative amount wraps to its two's-complement value. Example: 1234 grosze is 0x04D2,
    // written as the bytes D2 04 00 00.
    const auto g = static_cast<std::uint32_t>(Grosze(kwota));
    std::string bajty(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bajty[static_cast<std::size_t>(i)] = static_cast<char>((g >> (8 * i)) & 0xFFu);
    }
    return bajty;
}

std::string LiniaParagonuPosnetThermal(int numer, std::string_view nazwa, int litera, TKwota cena,
                                       const TUstawieniaLokalne& u) {
    const std::string p = CenaPosnetThermal(cena);
    // The line number leads, and the same price text goes in twice.
    return std::to_string(numer) + "$l" + ZnakiDrukarkiFiskalnej(UtnijDoZnakow(nazwa, kNazwaPosnet), u) +
           "<<CR>>1. SZT<<CR>>" + static_cast<char>(litera) + "/" + p + "/" + p + "/";
}

std::string LiniaParagonuPosnet(std::string_view nazwa, int litera, TKwota cena,
                                const TUstawieniaLokalne& u) {
    // The rate index counts from 'A': 'A' gives vt0, 'C' gives vt2. The price is in whole grosze.
    return "trline\tna" + ZnakiDrukarkiFiskalnej(UtnijDoZnakow(nazwa, kNazwaPosnet), u) + "\tvt" +
           std::to_string(litera - 'A') + "\tpr" + std::to_string(Grosze(cena)) + "\tjmSZT\t";
}

std::string LiniaParagonuElzab(std::string_view nazwa, int litera, TKwota cena, const TUstawieniaLokalne& u) {
    // The name is cut, then padded, so it takes 28 characters.
    const std::string nazwa28 = UzupelnijDoZnakow(UtnijDoZnakow(nazwa, kNazwaElzab), kNazwaElzab);
    const std::string kwota = KwotaBinarnaElzab(cena);
    std::string linia = "\x1B\x06 ";
    linia += ZnakiDrukarkiFiskalnej(nazwa28, u);
    linia += "0\x01";
    // append is used because a literal holding NUL bytes would end at the first one.
    linia.append(4, '\0');
    linia += " SZT";
    linia += kwota;
    linia += '\x1B';
    linia += static_cast<char>(StawkaVATElzab(litera));
    linia += kwota;
    return linia;
}

void DodajLinieParagonu(std::vector<std::string>& linie, std::string_view nazwa, int litera, TKwota cena,
                        const TUstawieniaLokalne& u) {
    switch (RodzajDrukarkiFiskalnej(u)) {
    case TDrukarkaFiskalna::PosnetThermal:
        linie.push_back(
            LiniaParagonuPosnetThermal(static_cast<int>(linie.size()) + 1, nazwa, litera, cena, u));
        break;
    case TDrukarkaFiskalna::PosnetPosnet:
        linie.push_back(LiniaParagonuPosnet(nazwa, litera, cena, u));
        break;
    case TDrukarkaFiskalna::Elzab:
        linie.push_back(LiniaParagonuElzab(nazwa, litera, cena, u));
        break;
    case TDrukarkaFiskalna::Wylaczona:
        break;
    }
}

} // namespace kredana
