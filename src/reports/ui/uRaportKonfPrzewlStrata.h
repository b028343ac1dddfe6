#pragma once
#include "reports/RaportKonfPrzewlStrata.h"
#include "reports/ui/uRaportKonfPrzewlStrataPoziomy.h"

namespace kredana {

// The forfeit report: confiscations, transfers of ownership of closed
// contracts, losses and the undo of each, one kind per window.
class TRaportKonfPrzewlStrataForm : public TRaportWierszyForm<TRaportKonfPrzewlStrata> {
    Q_OBJECT
public:
    TRaportKonfPrzewlStrataForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TRaportKonfPrzewlStrataForm() override;

    // Called by the opener before the window is shown: the kind (captions
    // set for kinds 3 to 8) and the days.
    void UstawRodzajRaportu(TRodzajRaportuZdarzen rodzaj, int dataOD, int dataDO);

    TRodzajRaportuZdarzen RodzajRaportu() const { return rodzajRaportu; }

protected:
    int Wczytaj(int od, int doDnia, TPoziomRaportu poziom, TWynikRaportuKonfPrzewlStrata& wynik,
                std::string& komunikat) override;
    std::string SlowoRaportu() const override;
    std::string TytulWydruku() const override;
    TRodzajRaportuZdarzen RodzajPodsumowania() const override { return rodzajRaportu; }

private:
    TRodzajRaportuZdarzen rodzajRaportu = TRodzajRaportuZdarzen::Brak;
};

} // namespace kredana
