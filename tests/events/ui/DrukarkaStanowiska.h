/*
 * Test helper that, for its lifetime, routes the program context's fiscal printer to a fake Posnet
 * printer. The constructor saves the previous printer pointer and local settings, points the
 * settings at a COM port mapped to the fake device, and builds the Qt printer whose link becomes
 * the context's printer. The destructor puts the pointer and settings back. Paragon builds the
 * sequence of Posnet frames for one receipt.
 */
#pragma once
#include "core/KontekstProgramu.h"
#include "core/UstawieniaLokalne.h"
#include "events/ZapisZdarzeniaOkna.h"
#include "printing/RamkiFiskalne.h"
#include "printing/ui/DrukarkaFiskalnaQt.h"
#include "tests/support/FalszywaDrukarkaFiskalna.h"

#include <memory>
#include <string>
#include <vector>

namespace testy {

// The workstation's fiscal printer, played by a fake Posnet printer on a
// pseudo-terminal, in the program context for as long as the object lives.
struct TDrukarkaStanowiska {
    static constexpr int kPort = 4;
    kredana::TKontekstProgramu& kontekst;
    // Declared before lacze, so it is destroyed after the link built on its device.
    TFalszywaDrukarkaFiskalna drukarka{TProtokolFiskalny::Posnet};
    std::unique_ptr<kredana::TDrukarkaFiskalnaQt> lacze;
    kredana::TDrukarkaFiskalnaProgramu* poprzednia;
    kredana::TUstawieniaLokalne ustawieniaPrzed;

    // poprzednia and ustawieniaPrzed are captured in the initializer list, before the body changes
    // the context.
    explicit TDrukarkaStanowiska(kredana::TKontekstProgramu& k)
        : kontekst(k), poprzednia(k.DrukarkaFiskalna), ustawieniaPrzed(k.UstawieniaLokalne) {
        kontekst.UstawieniaLokalne.DrukarkaFiskalna =
            static_cast<std::uint8_t>(kredana::TDrukarkaFiskalna::PosnetPosnet);
        kontekst.UstawieniaLokalne.PortCOM = kPort;
        kontekst.Konfiguracja.PortyCOM[kPort] = drukarka.Urzadzenie();
        lacze = std::make_unique<kredana::TDrukarkaFiskalnaQt>(nullptr, kontekst.UstawieniaLokalne,
                                                               kontekst.Konfiguracja);
        kontekst.DrukarkaFiskalna = &lacze->Lacze();
    }
    ~TDrukarkaStanowiska() {
        kontekst.DrukarkaFiskalna = poprzednia;
        kontekst.UstawieniaLokalne = ustawieniaPrzed;
    }
    // Copying is deleted because a copy would put the saved state back a second time.
    TDrukarkaStanowiska(const TDrukarkaStanowiska&) = delete;
    TDrukarkaStanowiska& operator=(const TDrukarkaStanowiska&) = delete;

    // A silent printer's time-out at once.
    void SzybkieKroki() {
        // Each wait step becomes a zero-length wait on the port.
        lacze->Lacze().KrokCzekania = [this] { lacze->Port().Czekaj(0); };
    }
    // The frames of one cash receipt of these items and this total.
    std::vector<std::string> Paragon(const std::vector<kredana::TPozycjaParagonu>& pozycje,
                                     kredana::TKwota suma) const {
        std::vector<std::string> ramki{kredana::RamkaPosnet("trinit\tbm1\t")};
        for (const std::string& linia : kredana::LinieParagonu(pozycje, kontekst.UstawieniaLokalne)) {
            ramki.push_back(kredana::RamkaPosnet(linia));
        }
        // The total goes into the payment and end frames as a whole number of grosze.
        const std::string grosze = std::to_string(suma / kredana::kGrosz);
        ramki.push_back(kredana::RamkaPosnet("trpayment\tty0\twa" + grosze + "\tre0\t"));
        ramki.push_back(kredana::RamkaPosnet("trend\tto" + grosze + "\tfp" + grosze + "\t"));
        return ramki;
    }
};

} // namespace testy
