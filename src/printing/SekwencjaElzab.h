#pragma once
#include "core/Kwoty.h"
#include "printing/SekwencjaParagonu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kredana {

// The reports wait this many steps (1.5 seconds) for the printer's ACK.
inline constexpr std::int32_t kLimitKrokowRaportuElzab = 30;

inline constexpr std::string_view kKomunikatPowod =
    "Nie można dokonać wydruku w drukarce fiskalnej.\r\nPowód: ";
inline constexpr std::string_view kPytanieElzabPonowic =
    "Nie można dokonać wydruku w drukarce fiskalnej.\r\nPowód: Drukarka nie odpowiada.\r\nJeśli jednak "
    "nastąpił "
    "wydruk paragonu: #  ANULOWANY  # oznacza to, że poprzedni paragon nie został prawidłowo do końca "
    "wydrukowany.\r\nCzy spróbować ponownie ?.";
inline constexpr std::string_view kPytanieElzabMimoTo = "Czy mimo to paragon został wydrukowany prawidłowo ?";

// The ELZAB payment command: cash, the amount with a decimal comma right
// aligned in 21 characters.
std::string PlatnoscElzab(TKwota suma);

// A receipt on an ELZAB printer. Every command is followed by status
// requests (2, 1, 2) and any status error stops the receipt; the start and
// the end wait for ACK. A silent start may be retried once at the user's
// word; a silent or refused end is put to the user, whose Yes counts as
// printed. A printer that keeps answering busy is given the step limit in
// total, so it cannot hold the receipt for ever.
class SekwencjaElzab : public SekwencjaParagonu {
public:
    SekwencjaElzab(std::vector<std::string> linie, TKwota suma);

    void Odbierz(std::string_view bajty) override;
    void Krok() override;
    void Ponow(bool tak) override;

protected:
    void PrzekroczonyCzas() override {}

private:
    enum class Rodzaj { Status1, Status2, Start, Linia, Suma, Platnosc, Koniec };
    struct TRozkaz {
        Rodzaj rodzaj;
        std::string bajty;
    };

    void Dodaj(Rodzaj rodzaj, std::string bajty = {});
    void DodajStatusy();
    void Rozpocznij();
    void Status1();
    void Status2();
    void ZPotwierdzeniem();
    void KoniecCzekania();
    void Nastepny();

    std::vector<TRozkaz> plan_;
    std::size_t biezacy_ = 0;
    bool pauza_ = false;       // the total is followed by one whole step before its status request
    bool czekaZajeta_ = false; // the wait repeats the status request while the printer is busy
    std::int32_t lacznie_ = 0; // steps of the whole status 1 wait, busy repeats included
    bool ponowiono_ = false;
};

// A fiscal report on an ELZAB printer: one command awaiting ACK for at most
// kLimitKrokowRaportuElzab steps. A refusal or silence is told with the
// caption "Błąd"; success says nothing.
class SekwencjaRaportuElzab : public SekwencjaParagonu {
public:
    explicit SekwencjaRaportuElzab(std::string rozkaz);

    void Odbierz(std::string_view bajty) override;
    void Krok() override;

protected:
    void PrzekroczonyCzas() override {}

private:
    void KoniecCzekania();
};

} // namespace kredana
