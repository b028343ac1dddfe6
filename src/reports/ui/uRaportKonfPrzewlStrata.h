#pragma once
#include "reports/RaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportKonfPrzewlStrataPoziomy.h"

namespace kredana {

// The forfeit report: confiscations, transfers of ownership of closed
// contracts, losses and the undo of each, one kind per window.
class TRaportKonfPrzewlStrataForm : public TRaportDwupoziomowyForm {
    Q_OBJECT
public:
    // uslugi: the operations the contract service reaches (the main window's).
    TRaportKonfPrzewlStrataForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi,
                                QWidget* rodzic = nullptr);
    ~TRaportKonfPrzewlStrataForm() override;

    // Called by the opener before the window is shown: the kind (captions
    // set for kinds 3 to 8) and the days.
    void UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO);

    TRodzajRaportuZdarzen RodzajRaportu() const { return rodzajRaportu; }
    const std::vector<TRaportKonfPrzewlStrata>& Wiersze() const { return wiersze; }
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
    std::string SlowoRaportu() const override;
    std::string TytulWydruku() const override;
    TRodzajRaportuZdarzen RodzajPodsumowania() const override { return rodzajRaportu; }

private:
    TRodzajRaportuZdarzen rodzajRaportu = TRodzajRaportuZdarzen::Brak;
    std::vector<TRaportKonfPrzewlStrata> wiersze;
    std::string iloscTekst;
    std::string sumaTekst;
};

} // namespace kredana
