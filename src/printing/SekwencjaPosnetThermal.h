#pragma once
#include "core/Kwoty.h"
#include "printing/SekwencjaParagonu.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kredana {

// A receipt on a Posnet Thermal printer: opening, header, the item lines,
// then the total that ends it. Every command waits for the positive reply
// ESC "P0#Z"; a command left without it for the step limit fails the receipt,
// and the end command left so is put to the user as a question. An empty
// list of lines has nothing to print and counts as printed.
class SekwencjaPosnetThermal : public SekwencjaParagonu {
public:
    SekwencjaPosnetThermal(std::vector<std::string> linie, TKwota suma);

    void Odbierz(std::string_view bajty) override;

protected:
    void PrzekroczonyCzas() override;

private:
    enum class Etap { Otwarcie, Naglowek, Anulowanie, NaglowekPonownie, Linia, Suma };

    void OdpowiedzPozytywna();
    void WyslijRozkaz(std::string_view tresc);
    void WyslijLinie();

    std::vector<std::string> linie_;
    TKwota suma_;
    Etap etap_ = Etap::Otwarcie;
    std::size_t linia_ = 0;
};

} // namespace kredana
