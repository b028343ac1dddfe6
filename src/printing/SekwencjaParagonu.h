#pragma once
#include "printing/RekordFiskalny.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kredana {

// A fiscal printer waits this many steps of 50 ms (10 seconds) for the reply
// to one command before it counts as silent.
inline constexpr std::int32_t kLimitKrokowDrukarki = 200;
inline constexpr int kKrokDrukarkiMs = 50;

inline constexpr std::string_view kKomunikatDrukarkaNieOdpowiada =
    "Nie można dokonać wydruku w drukarce fiskalnej.\r\nPowód: Drukarka nie odpowiada.";
inline constexpr std::string_view kKomunikatNieMoznaWydrukowac =
    "Nie można dokonać wydruku z drukarki fiskalnej.";
inline constexpr std::string_view kPytanieCzyWydrukowano = "Czy paragon został wydrukowany prawidłowo ?";

enum class TWynikParagonu {
    Trwa,              // still waiting for the printer
    Wydrukowano,       // the receipt was printed
    Niewydrukowano,    // not printed; Komunikat() tells the user why
    Pytanie,           // the end command went unanswered: ask Komunikat(), Yes counts as printed
    PytanieCzyPonowic, // the start went unanswered: ask Komunikat(), then call Ponow()
};

// One receipt exchange with a fiscal printer, without the port: the caller
// sends what PobierzDoWyslania() gives, feeds every received chunk to
// Odbierz() and every wait step of 50 ms to Krok(), until Wynik() is no
// longer Trwa.
class SekwencjaParagonu {
public:
    virtual ~SekwencjaParagonu() = default;

    virtual void Odbierz(std::string_view bajty) = 0;
    virtual void Krok();
    // The user's answer to PytanieCzyPonowic: Yes starts the receipt again,
    // No leaves it not printed. Only protocols that ask it override this.
    virtual void Ponow(bool tak);

    // The bytes to write to the port now; empties the queue.
    std::string PobierzDoWyslania();
    bool MaDoWyslania() const { return !doWyslania_.empty(); }
    // The last reply moved the exchange on: a command waits to be sent or the
    // result is known, so the wait step in progress may end early.
    bool CzyPoOdpowiedzi() const { return MaDoWyslania() || wynik_ != TWynikParagonu::Trwa; }
    TWynikParagonu Wynik() const { return wynik_; }
    // The text to show (Niewydrukowano) or to ask (Pytanie) and its caption.
    const std::string& Komunikat() const { return komunikat_; }
    const std::string& Tytul() const { return tytul_; }
    const TFiskalna& Rekord() const { return f_; }

protected:
    SekwencjaParagonu();
    // The wait for the current command ran out of steps.
    virtual void PrzekroczonyCzas() = 0;

    void Wyslij(std::string bajty);
    // Starts the wait for the reply to a new command.
    void CzekajOdNowa();
    void Zakoncz(TWynikParagonu wynik, std::string_view komunikat = {}, std::string_view tytul = {});
    bool Trwa() const { return wynik_ == TWynikParagonu::Trwa; }
    // Takes up the exchange again after a question to the user.
    void Wznow();

    TFiskalna f_;

private:
    std::string doWyslania_;
    TWynikParagonu wynik_ = TWynikParagonu::Trwa;
    std::string komunikat_;
    std::string tytul_;
};

} // namespace kredana
