#pragma once
#include "reports/RodzajeRaportow.h"
#include "reports/ui/OknoRaportu.h"

namespace kredana {

// The totals by item kind of an event report's events for its days, with
// the summary print-out and the report-and-summary print-out.
class TRaportPodsumowanieForm : public TOknoRaportu {
    Q_OBJECT
public:
    explicit TRaportPodsumowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportPodsumowanieForm() override;

    // Called once by the opener before the window is shown.
    void UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO, TPoziomRaportu poziom);

protected:
    int IloscRekordow() const override { return 0; }
    std::int32_t IdRekordu(int) const override { return 0; }
    int WczytajRekordy(std::string&) override { return 0; }

private:
    TRodzajRaportuZdarzen rodzaj = TRodzajRaportuZdarzen::Brak;
    int dataOD = -1;
    int dataDO = -1;
    TPoziomRaportu poziom = TPoziomRaportu::Brak;
};

} // namespace kredana
