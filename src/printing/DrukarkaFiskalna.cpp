/*
 * Drives a fiscal printer over a serial port on the main thread. A receipt, or a report for the
 * TDrukarkaFiskalna::Elzab kind, creates a sequence object for the printer's protocol. Przeprowadz
 * then opens the port; Prowadz alternates sending what the sequence asks for with wait steps,
 * during which the port's handler feeds replies back into it; finally the port is drained and
 * closed. The constructor hooks the port's handlers and the destructor unhooks them, and the port
 * is held by reference. Failures are logged and shown through Komunikat.
 */
#include "printing/DrukarkaFiskalna.h"

#include "core/KonfiguracjaPunktu.h"
#include "core/UstawieniaLokalne.h"
#include "core/ZapiszBlad.h"
#include "core/Zegar.h"
#include "printing/RaportyFiskalne.h"
#include "printing/SekwencjaElzab.h"
#include "printing/SekwencjaPosnet.h"
#include "printing/SekwencjaPosnetThermal.h"

#include <exception>
#include <stdexcept>

namespace kredana {

namespace {

constexpr int kLimitOproznieniaMs = 2000;
constexpr int kNajwyzszyPortCOM = 255;
constexpr std::string_view kTytulBledu = "Błąd";

// The log names the operation and the protocol: 1 Posnet Thermal, 2 Posnet, 3 ELZAB.
std::string Znacznik(const char* operacja, TDrukarkaFiskalna rodzaj) {
    // Example: operation "WydrukFiskalnyParagon" with a kind of value 0 gives
    // "TKredanaMainForm.WydrukFiskalnyParagon 1".
    return std::string("TKredanaMainForm.") + operacja + " " + std::to_string(static_cast<int>(rodzaj) + 1);
}

} // namespace

std::unique_ptr<SekwencjaParagonu> UtworzSekwencjeParagonu(TDrukarkaFiskalna rodzaj,
                                                           std::vector<std::string> linie, TKwota suma) {
    // No sequence for the disabled kind or for any value outside the enum; the caller reports that
    // as unsupported.
    switch (rodzaj) {
    case TDrukarkaFiskalna::PosnetThermal:
        return std::make_unique<SekwencjaPosnetThermal>(std::move(linie), suma);
    case TDrukarkaFiskalna::PosnetPosnet:
        return std::make_unique<SekwencjaPosnet>(std::move(linie), suma);
    case TDrukarkaFiskalna::Elzab:
        return std::make_unique<SekwencjaElzab>(std::move(linie), suma);
    case TDrukarkaFiskalna::Wylaczona:
        break;
    }
    return nullptr;
}

TLaczeFiskalne::TLaczeFiskalne(platforma::TPortSzeregowy& port, const TUstawieniaLokalne& ustawienia,
                               const TKonfiguracjaPunktu& konfiguracja)
    : port_(port), ustawienia_(ustawienia), konfiguracja_(konfiguracja) {
    // Each wait is one Czekaj step of kKrokDrukarkiMs, during which the port dispatches events and
    // so may call PoOdebraniu.
    KrokCzekania = [this] { port_.Czekaj(kKrokDrukarkiMs); };
    port_.PoOdebraniu = [this](std::int64_t ile) { OdbierzOdDrukarkiFiskalnej(ile); };
    // Whatever is in the buffers at opening and just before closing is discarded, so stale bytes
    // never reach a sequence.
    port_.PoOtwarciu = [this] { WyczyscOdbiorDrukarkiFiskalnej(); };
    port_.PrzedZamknieciem = [this] { WyczyscOdbiorDrukarkiFiskalnej(); };
}

TLaczeFiskalne::~TLaczeFiskalne() {
    // The handlers capture this; clearing them keeps the port from calling into a destroyed
    // object.
    port_.PoOdebraniu = nullptr;
    port_.PoOtwarciu = nullptr;
    port_.PrzedZamknieciem = nullptr;
}

const TFiskalna& TLaczeFiskalne::Rekord() const {
    // With no sequence, a shared default-built record is returned in place of a sequence's record.
    static const TFiskalna pusty;
    return sekwencja_ ? sekwencja_->Rekord() : pusty;
}

void TLaczeFiskalne::WyczyscOdbiorDrukarkiFiskalnej() {
    if (port_.CzyOtwarty()) {
        port_.WyczyscBufory();
    }
}

void TLaczeFiskalne::OdbierzOdDrukarkiFiskalnej(std::int64_t ile) {
    if (ile <= 0 || !port_.CzyOtwarty()) {
        return;
    }
    const std::string bajty = port_.Czytaj(ile);
    // Bytes outside a receipt (a report's answer, no printer) are dropped.
    if (sekwencja_ && sekwencja_->Wynik() == TWynikParagonu::Trwa) {
        sekwencja_->Odbierz(bajty);
        // KoniecKroku, when set, is told as soon as a whole reply has arrived.
        if (sekwencja_->CzyPoOdpowiedzi() && KoniecKroku) {
            KoniecKroku();
        }
    }
}

void TLaczeFiskalne::Niepowodzenie(std::string_view powod, const char* funkcja) {
    // The reason goes only to the log; the user sees the general cannot-print message.
    ZapiszBlad(powod, "", Znacznik(funkcja, RodzajDrukarkiFiskalnej(ustawienia_)));
    if (Komunikat) {
        Komunikat(kKomunikatNieMoznaWydrukowac, kTytulBledu);
    }
}

bool TLaczeFiskalne::Otworz(TDrukarkaFiskalna rodzaj, const char* funkcja) {
    const int numer = ustawienia_.PortCOM;
    if (numer < 1 || numer > kNajwyzszyPortCOM) {
        Niepowodzenie("Numer portu COM " + std::to_string(numer) + " jest spoza zakresu 1-255.", funkcja);
        return false;
    }
    const auto& ustawieniaPortu =
        rodzaj == TDrukarkaFiskalna::Elzab ? platforma::kUstawieniaElzab : platforma::kUstawieniaPosnet;
    // Closing first lets a port left open by an earlier job be reopened with this printer's
    // settings.
    port_.Zamknij();
    if (!port_.Otworz(konfiguracja_.UrzadzenieCOM(numer), ustawieniaPortu)) {
        Niepowodzenie(port_.OpisBledu(), funkcja);
        return false;
    }
    return true;
}

void TLaczeFiskalne::Zamknij() {
    if (port_.CzyOtwarty()) {
        // Drained down to the line, and one more step for a device (a USB
        // adapter) that reports drained before it has taken the bytes, so
        // that discarding both buffers before closing loses nothing sent.
        port_.Oproznij(kLimitOproznieniaMs);
        KrokCzekania();
        port_.Zamknij();
    }
}

int TLaczeFiskalne::WydrukFiskalnyParagon(const std::vector<std::string>& linie, TKwota suma) {
    static constexpr const char* kFunkcja = "WydrukFiskalnyParagon";
    const TDrukarkaFiskalna rodzaj = RodzajDrukarkiFiskalnej(ustawienia_);
    // Disabled printing and an empty receipt both count as printed (1), with nothing sent.
    if (rodzaj == TDrukarkaFiskalna::Wylaczona || linie.empty()) {
        return 1;
    }
    sekwencja_ = UtworzSekwencjeParagonu(rodzaj, linie, suma);
    if (!sekwencja_) {
        Niepowodzenie("Ten rodzaj drukarki fiskalnej nie jest obsługiwany.", kFunkcja);
        return 0;
    }
    if (!Przeprowadz(rodzaj, kFunkcja)) {
        return 0;
    }
    switch (sekwencja_->Wynik()) {
    case TWynikParagonu::Wydrukowano:
        return 1;
    case TWynikParagonu::Pytanie:
        // The sequence ends with a question; the answer decides the result, and with no Pytanie
        // handler the result is 0.
        return Pytanie && Pytanie(sekwencja_->Komunikat()) ? 1 : 0;
    case TWynikParagonu::Niewydrukowano:
        PowiedzDlaczegoNie();
        return 0;
    case TWynikParagonu::Trwa:
    case TWynikParagonu::PytanieCzyPonowic: // answered inside Prowadz
        break;
    }
    return 0;
}

bool TLaczeFiskalne::Przeprowadz(TDrukarkaFiskalna rodzaj, const char* funkcja) {
    if (!Otworz(rodzaj, funkcja)) {
        // A port that would not open leaves no sequence, so Rekord returns the empty record.
        sekwencja_.reset();
        return false;
    }
    try {
        Prowadz();
    } catch (const std::exception& e) {
        // The port is closed before the failure is logged and shown, so it ends closed on both
        // paths.
        Zamknij();
        Niepowodzenie(e.what(), funkcja);
        return false;
    }
    Zamknij();
    return true;
}

void TLaczeFiskalne::PowiedzDlaczegoNie() {
    if (!sekwencja_->Komunikat().empty() && Komunikat) {
        Komunikat(sekwencja_->Komunikat(), sekwencja_->Tytul());
    }
}

void TLaczeFiskalne::Prowadz() {
    for (;;) {
        const std::string doWyslania = sekwencja_->PobierzDoWyslania();
        // Nothing is written when the sequence has nothing to send; a refused write throws, and
        // Przeprowadz turns that into a logged failure.
        if (!doWyslania.empty() && !port_.Zapisz(doWyslania)) {
            throw std::runtime_error("Zapis do portu nie powiódł się: " + port_.OpisBledu());
        }
        const TWynikParagonu wynik = sekwencja_->Wynik();
        if (wynik == TWynikParagonu::PytanieCzyPonowic) {
            // The user's answer (false when no Pytanie handler is set) tells the sequence whether
            // to repeat; the loop then sends whatever the sequence produces.
            sekwencja_->Ponow(Pytanie && Pytanie(sekwencja_->Komunikat()));
            continue;
        }
        if (wynik != TWynikParagonu::Trwa) {
            return;
        }
        KrokCzekania();
        // A step cut short by a complete reply is no step of the wait: the
        // next command's wait (or a plain pause) starts whole.
        if (!sekwencja_->CzyPoOdpowiedzi()) {
            sekwencja_->Krok();
        }
    }
}

bool TLaczeFiskalne::WyslijRaport(const char* operacja, const std::string& posnetThermal,
                                  const std::string& posnet, const std::string& elzab) {
    const TDrukarkaFiskalna rodzaj = RodzajDrukarkiFiskalnej(ustawienia_);
    if (rodzaj == TDrukarkaFiskalna::Wylaczona) {
        return true;
    }
    if (rodzaj == TDrukarkaFiskalna::Elzab) {
        // ELZAB answers a report with ACK, which is awaited.
        sekwencja_ = std::make_unique<SekwencjaRaportuElzab>(elzab);
        if (!Przeprowadz(rodzaj, operacja)) {
            return false;
        }
        if (sekwencja_->Wynik() == TWynikParagonu::Wydrukowano) {
            return true;
        }
        PowiedzDlaczegoNie();
        return false;
    }
    // Reports for the other two kinds wait for no answer: the frame is written and drained, and
    // any reply is dropped because no sequence is running.
    sekwencja_.reset();
    if (!Otworz(rodzaj, operacja)) {
        return false;
    }
    const std::string& ramka = rodzaj == TDrukarkaFiskalna::PosnetThermal ? posnetThermal : posnet;
    const bool wyslano = port_.Zapisz(ramka) && port_.Oproznij(kLimitOproznieniaMs);
    // The port's error is read while the port is still open, before Zamknij.
    const std::string blad = wyslano ? std::string{} : port_.OpisBledu();
    Zamknij();
    if (!wyslano) {
        Niepowodzenie("Zapis do portu nie powiódł się: " + blad, operacja);
    }
    return wyslano;
}

void TLaczeFiskalne::WydrukFiskalnyDobowy(const TZegar& zegar) {
    // All three frames are built before WyslijRaport picks one, even when printing is off.
    const int dzis = zegar.Dzisiaj();
    WyslijRaport("WydrukFiskalnyDobowy", RaportDobowyPosnetThermal(dzis), RaportDobowyPosnet(dzis),
                 RaportDobowyElzab());
}

void TLaczeFiskalne::WydrukFiskalnyOkresowy(int od, int do_) {
    // od and do_ are handed unchanged to each of the three builders.
    WyslijRaport("WydrukFiskalnyOkresowy", RaportOkresowyPosnetThermal(od, do_),
                 RaportOkresowyPosnet(od, do_), RaportOkresowyElzab(od, do_));
}

} // namespace kredana
