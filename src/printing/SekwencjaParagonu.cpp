/*
 * Holds what every receipt exchange shares: outgoing bytes queued for the caller, the step count
 * of the current wait in the record, and the result with its message and caption once Zakoncz is
 * called.
 */
#include "printing/SekwencjaParagonu.h"

namespace kredana {

SekwencjaParagonu::SekwencjaParagonu() {
    f_.CzekaNaOdpowiedz = true;
}

void SekwencjaParagonu::Krok() {
    // Steps are not counted after the end, or once a reply has arrived, until CzekajOdNowa.
    if (!Trwa() || f_.OdpowiedzOK) {
        return;
    }
    if (++f_.LicznikKrokow >= kLimitKrokowDrukarki) {
        PrzekroczonyCzas();
    }
}

std::string SekwencjaParagonu::PobierzDoWyslania() {
    return std::exchange(doWyslania_, {});
}

void SekwencjaParagonu::Wyslij(std::string bajty) {
    // Bytes are appended, so commands queued in one step go out together in order.
    doWyslania_ += bajty;
}

void SekwencjaParagonu::CzekajOdNowa() {
    f_.OdpowiedzOK = false;
    f_.LicznikKrokow = 0;
}

void SekwencjaParagonu::Ponow(bool) {
    if (wynik_ == TWynikParagonu::PytanieCzyPonowic) {
        Zakoncz(TWynikParagonu::Niewydrukowano);
    }
}

void SekwencjaParagonu::Wznow() {
    wynik_ = TWynikParagonu::Trwa;
    komunikat_.clear();
    tytul_.clear();
}

void SekwencjaParagonu::Zakoncz(TWynikParagonu wynik, std::string_view komunikat, std::string_view tytul) {
    wynik_ = wynik;
    komunikat_ = komunikat;
    tytul_ = tytul;
    f_.CzekaNaOdpowiedz = false;
    f_.CzekaNaNaglowek = false;
}

} // namespace kredana
