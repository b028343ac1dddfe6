#pragma once
#include "reports/RaportZwroty.h"
#include "reports/ui/uRaportKonfPrzewlStrataPoziomy.h"

namespace kredana {

// The returns of VAT-margin sales, whole contracts and single items, with
// the money given back, the sale day, the receipt number and the reason.
class TRaportZwrotyForm : public TRaportDwupoziomowyForm {
    Q_OBJECT
public:
    // uslugi: the operations the contract service reaches (the main window's).
    TRaportZwrotyForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic = nullptr);
    ~TRaportZwrotyForm() override;

    // Called by the opener before the window is shown.
    void UstawOkres(int dataOD, int dataDO) { UstawDni(dataOD, dataDO); }

    const std::vector<TRaportZwrot>& Wiersze() const { return wiersze; }
    const std::string& IloscTekst() const { return iloscTekst; }
    const std::string& SumaTekst() const { return sumaTekst; }

protected:
    int IloscRekordow() const override { return static_cast<int>(wiersze.size()); }
    int WczytajPoziom(int od, int doDnia, TPoziomRaportu poziom, std::vector<std::string>& linie,
                      std::string& komunikat) override;
    void PokazZdarzenia() override;
    std::int32_t DataWiersza(int w) const override { return wiersze[static_cast<std::size_t>(w)].Data; }
    std::int32_t UmowaWiersza(int w) const override { return wiersze[static_cast<std::size_t>(w)].ID_Umowy; }
    std::int32_t ZdarzenieWiersza(int w) const override {
        return wiersze[static_cast<std::size_t>(w)].ID_Zdarzenia;
    }
    std::string SlowoRaportu() const override { return "ZWROTY"; }
    std::string TytulWydruku() const override { return kTytulWydrukuZwrotow; }
    TRodzajRaportuZdarzen RodzajPodsumowania() const override {
        return TRodzajRaportuZdarzen::ZwrotySprzedazyVATMarza;
    }

private:
    std::vector<TRaportZwrot> wiersze;
    std::string iloscTekst;
    std::string sumaTekst;
};

} // namespace kredana
