#pragma once
#include "events/Odbior.h"
#include "events/ui/uOknoZdarzenia.h"

class QLabel;

namespace kredana {

// What the two windows that close a contract by a redemption event share on
// the event frame: the fiscal box of two lines (the fees and the contract
// amount), the amount due K + F proposed, and their payment label. The
// frame commits the event they prepare.
class TOknoOdbioruForm : public TOknoZdarzeniaForm {
    Q_OBJECT
public:
    TOknoOdbioruForm(TKontekstProgramu& kontekst, const QString& tytul, const std::string& klasa,
                     QWidget* rodzic);

    QLabel* LabelKwotaUmowyInfo = nullptr;
    QLabel* LabelKwotaUmowy = nullptr;

protected:
    QWidget* KontrolkaWejscia() const override;
    void WczytajWlasne() override;
    std::string KomunikatPoTerminie() const override;
    std::string KolumnaKopii() const override;
    bool Przygotuj(TPrzygotowaneZdarzenie& p) override;
    TKwota KwotaUmowyWPlatnosci() const override;
    void PokazEtykiete() override;

    // The payment label of the window (zRabatu: the discount is being typed).
    virtual void Etykieta(bool zRabatu) = 0;
    // The window's checks of the amount and the discount.
    virtual TSprawdzenieWplaty Sprawdz() const = 0;

    TKwotyOdbioru Kwoty() const;
    bool KupnoOdkup() const;
    void PokazWplate(const TEtykietaWplaty& e);
    const TZdarzenieUmowa* Edytowane() const;
    void FokusPola(TPoleWplaty pole);

    // The checks of the last accepted commit.
    TSprawdzenieWplaty sprawdzenie;
};

// The redemption of an open contract: the client pays K + F, less a
// discount; the event closes the contract.
class TOdbiorForm : public TOknoOdbioruForm {
    Q_OBJECT
public:
    explicit TOdbiorForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

protected:
    void Etykieta(bool zRabatu) override;
    TSprawdzenieWplaty Sprawdz() const override;
};

} // namespace kredana
