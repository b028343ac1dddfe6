#pragma once
#include "reports/RaportZwroty.h"
#include "reports/ui/uRaportKonfPrzewlStrataPoziomy.h"

namespace kredana {

// The returns of VAT-margin sales, whole contracts and single items, with
// the money given back, the sale day, the receipt number and the reason.
class TRaportZwrotyForm : public TRaportWierszyForm<TRaportZwrot> {
    Q_OBJECT
public:
    TRaportZwrotyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportZwrotyForm() override;

    // Called by the opener before the window is shown.
    void UstawOkres(int dataOD, int dataDO) { UstawDni(dataOD, dataDO); }

protected:
    int Wczytaj(int od, int doDnia, TPoziomRaportu poziom, TWynikRaportuZwrotow& wynik,
                std::string& komunikat) override;
    std::string SlowoRaportu() const override { return "ZWROTY"; }
    std::string TytulWydruku() const override { return kTytulWydrukuZwrotow; }
    TRodzajRaportuZdarzen RodzajPodsumowania() const override {
        return TRodzajRaportuZdarzen::ZwrotySprzedazyVATMarza;
    }
};

} // namespace kredana
