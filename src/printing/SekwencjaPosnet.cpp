/*
 * Drives a Posnet receipt through its stages: open the transaction, one command per line, payment,
 * end. Reply frames are gathered from chunks in f_.Odebrane and judged by OcenOdpowiedzPosnet
 * against the current stage's command. Each reply is answered by queuing the next command. An
 * earlier open transaction is cancelled and reported instead of printing; a refusal queues a
 * cancel and ends the receipt not printed.
 */
#include "printing/SekwencjaPosnet.h"

#include "printing/LiniaParagonu.h"
#include "printing/RamkiFiskalne.h"

#include <utility>

namespace kredana {

namespace {

// The printer's answer to "trinit" while an earlier transaction is still open.
std::string OdpowiedzOtwartaTransakcja() {
    return RamkaPosnet("trinit\t?2038\t");
}

} // namespace

// grosze_ holds the amount in grosze as decimal text, used by both the payment and the end
// command.
SekwencjaPosnet::SekwencjaPosnet(std::vector<std::string> linie, TKwota suma)
    : linie_(std::move(linie)), grosze_(std::to_string(Grosze(suma))) {
    // With nothing to print, nothing is sent and the result is printed.
    if (linie_.empty()) {
        Zakoncz(TWynikParagonu::Wydrukowano);
        return;
    }
    WyslijRozkaz("trinit\tbm1\t");
}

void SekwencjaPosnet::WyslijRozkaz(std::string_view tresc) {
    Wyslij(RamkaPosnet(tresc));
}

void SekwencjaPosnet::Odbierz(std::string_view bajty) {
    // Chunks pile up until a frame with both STX and ETX is present.
    f_.Odebrane += bajty;
    if (!Trwa() || !f_.CzekaNaOdpowiedz || !RamkaPosnetKompletna(f_.Odebrane)) {
        return;
    }
    f_.Ramka = std::exchange(f_.Odebrane, {});
    // This stops the base Krok counting until the next CzekajOdNowa.
    f_.OdpowiedzOK = true;
    Odpowiedz(std::exchange(f_.Ramka, {}));
}

void SekwencjaPosnet::Odpowiedz(const std::string& ramka) {
    switch (etap_) {
    case Etap::Otwarcie: {
        const auto ocena = OcenOdpowiedzPosnet(ramka, "trinit");
        if (ocena == TOdpowiedzPosnet::Uszkodzona) {
            Odmowa();
        } else if (ramka == OdpowiedzOtwartaTransakcja()) {
            // The cancel's wait goes on counting the steps of "trinit".
            f_.OdpowiedzOK = false;
            // Whatever answers the cancel ends the receipt with the information message.
            etap_ = Etap::AnulowaniePoprzedniej;
            WyslijRozkaz("prncancel\t");
        } else {
            // Any undamaged answer other than the open-transaction one moves on to the first line.
            etap_ = Etap::Linia;
            WyslijLinie();
        }
        break;
    }
    case Etap::AnulowaniePoprzedniej:
        Zakoncz(TWynikParagonu::Niewydrukowano, kKomunikatAnulowanoPoprzednia, "Informacja");
        break;
    case Etap::Linia:
        if (OcenOdpowiedzPosnet(ramka, "trline") != TOdpowiedzPosnet::Pozytywna) {
            Odmowa();
        } else {
            // The line index advances only after a positive reply; the same call sends the payment
            // once all lines are done.
            ++linia_;
            WyslijLinie();
        }
        break;
    case Etap::Platnosc:
        if (OcenOdpowiedzPosnet(ramka, "trpayment") != TOdpowiedzPosnet::Pozytywna) {
            Odmowa();
        } else {
            CzekajOdNowa();
            etap_ = Etap::Koniec;
            WyslijRozkaz("trend\tto" + grosze_ + "\tfp" + grosze_ + "\t");
        }
        break;
    case Etap::Koniec:
        switch (OcenOdpowiedzPosnet(ramka, "trend")) {
        case TOdpowiedzPosnet::Pozytywna:
            Zakoncz(TWynikParagonu::Wydrukowano);
            break;
        case TOdpowiedzPosnet::Uszkodzona:
        case TOdpowiedzPosnet::Brak:
            // The receipt may be on paper although its reply came damaged.
            Zakoncz(TWynikParagonu::Pytanie, kPytanieCzyWydrukowano);
            break;
        case TOdpowiedzPosnet::Odmowa:
            Odmowa();
            break;
        }
        break;
    }
}

void SekwencjaPosnet::WyslijLinie() {
    CzekajOdNowa();
    if (linia_ < linie_.size()) {
        WyslijRozkaz(linie_[linia_]);
        return;
    }
    etap_ = Etap::Platnosc;
    WyslijRozkaz("trpayment\tty0\twa" + grosze_ + "\tre0\t");
}

void SekwencjaPosnet::Odmowa() {
    // The printer is told to drop the receipt; its answer is not awaited.
    f_.CzekaNaOdpowiedz = false;
    WyslijRozkaz("prncancel\t");
    Zakoncz(TWynikParagonu::Niewydrukowano, kKomunikatNieMoznaWydrukowac, "Informacja");
}

void SekwencjaPosnet::PrzekroczonyCzas() {
    // A silent end is put to the user; at any earlier stage, silence means not printed.
    if (etap_ == Etap::Koniec) {
        Zakoncz(TWynikParagonu::Pytanie, kPytanieCzyWydrukowano);
    } else {
        Zakoncz(TWynikParagonu::Niewydrukowano, kKomunikatDrukarkaNieOdpowiada, "Błąd");
    }
}

} // namespace kredana
