#pragma once
#include "events/ui/uOdbior.h"
#include "events/ui/uOdbiorCzesciowyNowaUmowa.h"

#include <optional>

namespace kredana {

// The fee payment of an open contract with a new contract for the rest: the
// client pays at least the fee; what is left of the debt goes on in a new
// contract. A payment that leaves no rest commits at once as a redemption;
// one that leaves a rest is prepared here and handed out (Splata) to
// ZaplacIOtworzNowaUmowe, whose new contract writes both together on the day
// of its save, so the event day is never chosen here (CTRL+D is off).
class TOdbiorCzesciowyForm : public TOknoOdbioruForm {
    Q_OBJECT
public:
    explicit TOdbiorCzesciowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // Outputs besides the frame's: the rest and the payment it completes.
    TKwota NowaKwotaUmowy = 0;
    std::optional<TPrzygotowanaSplata> Splata;

protected:
    void Etykieta(bool zRabatu) override;
    TSprawdzenieWplaty Sprawdz() const override;
    bool Przekaz(TPrzygotowaneZdarzenie& p, const TOdpowiedzZatwierdzenia& odp) override;
    // A lower override fee leaves its difference to the new contract.
    bool NadpisanieJakoRabat() const override { return false; }
};

} // namespace kredana
