/*
 * Drives a receipt on a Posnet Thermal printer as a chain of framed commands, each sent only after
 * the one before it gets a positive reply. The constructor sends the opening command. Odbierz
 * gathers the incoming bytes in f_.Odebrane, and on a positive reply OdpowiedzPozytywna uses etap_
 * to pick the next step: the header, then each line through WyslijLinie, then the total. If the
 * header gets any other reply, a cancel command goes out and the header is sent again once that is
 * acknowledged. PrzekroczonyCzas ends the receipt when a reply never comes.
 */
#include "printing/SekwencjaPosnetThermal.h"

#include "printing/LiniaParagonu.h"
#include "printing/RamkiFiskalne.h"

namespace kredana {

namespace {

// Replaces each "<<CR>>" in a line with a carriage return. The search resumes one byte past the
// "\r" it just inserted, so text already replaced is never scanned again.
std::string ZamienZnacznikiCR(std::string linia) {
    static constexpr std::string_view kZnacznik = "<<CR>>";
    for (auto p = linia.find(kZnacznik); p != std::string::npos; p = linia.find(kZnacznik, p + 1)) {
        linia.replace(p, kZnacznik.size(), "\r");
    }
    return linia;
}

} // namespace

SekwencjaPosnetThermal::SekwencjaPosnetThermal(std::vector<std::string> linie, TKwota suma)
    : linie_(std::move(linie)), suma_(suma) {
    // An empty list ends the receipt as printed before any byte is sent.
    if (linie_.empty()) {
        Zakoncz(TWynikParagonu::Wydrukowano);
        return;
    }
    WyslijRozkaz("3#e");
}

void SekwencjaPosnetThermal::WyslijRozkaz(std::string_view tresc) {
    Wyslij(RamkaPosnetThermal(tresc));
}

void SekwencjaPosnetThermal::Odbierz(std::string_view bajty) {
    // Bytes pile up across calls because one reply may arrive in pieces. They are kept even while
    // no reply is awaited.
    f_.Odebrane += bajty;
    if (!Trwa() || !f_.CzekaNaOdpowiedz) {
        return;
    }
    // Clearing the buffer lets the next reply be matched on its own.
    if (OdpowiedzPosnetThermalPozytywna(f_.Odebrane)) {
        f_.Odebrane.clear();
        f_.OdpowiedzOK = true;
        OdpowiedzPozytywna();
    } else if (f_.CzekaNaNaglowek) {
        // Any other answer to the header ends its wait; the printer is then
        // asked to drop whatever it holds and the header is sent again.
        f_.CzekaNaNaglowek = false;
        // Only a recognised other reply is dropped. Bytes that are not yet a whole frame stay in
        // the buffer.
        if (OdpowiedzPosnetThermalInna(f_.Odebrane)) {
            f_.Odebrane.clear();
        }
        CzekajOdNowa();
        etap_ = Etap::Anulowanie;
        WyslijRozkaz("0$e");
    }
}

void SekwencjaPosnetThermal::OdpowiedzPozytywna() {
    switch (etap_) {
    case Etap::Otwarcie:
        // The header's wait goes on counting the steps of the opening.
        f_.OdpowiedzOK = false;
        f_.CzekaNaNaglowek = true;
        etap_ = Etap::Naglowek;
        WyslijRozkaz("1$h");
        break;
    case Etap::Anulowanie:
        CzekajOdNowa();
        etap_ = Etap::NaglowekPonownie;
        WyslijRozkaz("1$h");
        break;
    case Etap::Naglowek:
    case Etap::NaglowekPonownie:
        f_.CzekaNaNaglowek = false;
        etap_ = Etap::Linia;
        linia_ = 0;
        WyslijLinie();
        break;
    case Etap::Linia:
        // The index moves on only once the printer has acknowledged the previous line.
        ++linia_;
        WyslijLinie();
        break;
    case Etap::Suma:
        Zakoncz(TWynikParagonu::Wydrukowano);
        break;
    }
}

void SekwencjaPosnetThermal::WyslijLinie() {
    CzekajOdNowa();
    if (linia_ < linie_.size()) {
        WyslijRozkaz(ZamienZnacznikiCR(linie_[linia_]));
        return;
    }
    // After the last line, the end command carries the total twice, each copy followed by "/". A
    // positive reply to it ends the receipt as printed.
    etap_ = Etap::Suma;
    const std::string t = CenaPosnetThermal(suma_);
    WyslijRozkaz("1;0$e   \r" + t + "/" + t + "/");
}

void SekwencjaPosnetThermal::PrzekroczonyCzas() {
    if (etap_ == Etap::Suma) {
        // The total may have been printed although its reply was lost.
        Zakoncz(TWynikParagonu::Pytanie, kPytanieCzyWydrukowano);
    } else {
        Zakoncz(TWynikParagonu::Niewydrukowano, kKomunikatDrukarkaNieOdpowiada, "Błąd");
    }
}

} // namespace kredana
