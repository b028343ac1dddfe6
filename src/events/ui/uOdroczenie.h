#pragma once
#include "events/ui/uOknoTerminu.h"

namespace kredana {

// The deferral: the contract's term moves to a later day without any
// payment. No money moves, no receipt, no cash book. The caller checks the
// right to defer before it opens the window.
class TOdroczenieForm : public TOknoTerminuForm {
    Q_OBJECT
public:
    explicit TOdroczenieForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

protected:
    bool DzienDodatkowyListy() const override;
    TPodgladTerminu PodgladTerminu(int N) const override;
    std::string KomunikatPoTerminie() const override;
    std::string KolumnaKopii() const override;
    bool Przygotuj(TPrzygotowaneZdarzenie& p) override;
};

} // namespace kredana
