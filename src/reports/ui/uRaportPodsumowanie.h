#pragma once
#include "reports/RaportPodsumowanie.h"
#include "reports/RodzajeRaportow.h"
#include "reports/ui/OknoRaportu.h"

class QLabel;

namespace kredana {

class TSiatkaSumRodzajow;

// The totals by item kind of an event report's events for its days, with
// the summary print-out and the report-and-summary print-out.
class TRaportPodsumowanieForm : public TOknoRaportu {
    Q_OBJECT
public:
    explicit TRaportPodsumowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportPodsumowanieForm() override;

    // Called once by the opener before the window is shown; a first day
    // after the last changes nothing.
    void UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO, TPoziomRaportu poziom);

    const TPodsumowanie& Dane() const { return podsumowanie; }

protected:
    int IloscRekordow() const override { return 0; }
    std::int32_t IdRekordu(int) const override { return 0; }
    int WczytajRekordy(std::string& komunikat) override;
    void PokazRekordy() override;

private:
    void UstawKolumny();

    TRodzajRaportuZdarzen rodzaj = TRodzajRaportuZdarzen::Brak;
    int dataOD;
    int dataDO;
    TPoziomRaportu poziom = TPoziomRaportu::Brak;
    TPodsumowanie podsumowanie;

    QLabel* labelRaportInfo;
    TSiatkaSumRodzajow* siatka;
};

} // namespace kredana
