#pragma once
#include "events/ui/uOknoTerminu.h"

namespace kredana {

// The extension of an open contract: the client pays the fee of the
// charging period (possibly less, possibly with a discount) and the term
// moves to the day chosen from the list.
class TPrzedluzenieForm : public TOknoTerminuForm {
    Q_OBJECT
public:
    explicit TPrzedluzenieForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

protected:
    bool DzienDodatkowyListy() const override;
    TPodgladTerminu PodgladTerminu(int N) const override;
    std::string KomunikatPoTerminie() const override;
    std::string KolumnaKopii() const override;
    bool Przygotuj(TPrzygotowaneZdarzenie& p) override;
};

} // namespace kredana
