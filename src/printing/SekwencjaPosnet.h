#pragma once
#include "core/Kwoty.h"
#include "printing/SekwencjaParagonu.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kredana {

inline constexpr std::string_view kKomunikatAnulowanoPoprzednia =
    "Poprzednia (niedokończona) transakcja została anulowana. Proszę oderwać papier z drukarki i powtórzyć "
    "operację.";

// A receipt on a Posnet printer: "trinit", the item lines, "trpayment" and
// "trend", each framed and each waiting for a whole reply frame. A
// transaction the printer still holds open is cancelled and the receipt
// stopped. A refused or damaged reply cancels the receipt; only to the end
// command, whose receipt may already be on paper, a damaged or missing reply
// is put to the user as a question. An empty list of lines has nothing to
// print and counts as printed.
class SekwencjaPosnet : public SekwencjaParagonu {
public:
    SekwencjaPosnet(std::vector<std::string> linie, TKwota suma);

    void Odbierz(std::string_view bajty) override;

protected:
    void PrzekroczonyCzas() override;

private:
    enum class Etap { Otwarcie, AnulowaniePoprzedniej, Linia, Platnosc, Koniec };

    void Odpowiedz(const std::string& ramka);
    void WyslijRozkaz(std::string_view tresc);
    void WyslijLinie();
    void Odmowa();

    std::vector<std::string> linie_;
    std::string grosze_;
    Etap etap_ = Etap::Otwarcie;
    std::size_t linia_ = 0;
};

} // namespace kredana
