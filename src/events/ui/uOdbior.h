#pragma once
#include "events/Odbior.h"
#include "events/OdbiorZapis.h"
#include "events/ui/uOknoZdarzenia.h"

class QLabel;

namespace kredana {

// What the two windows that close a contract by a redemption event share on
// the event frame: the fiscal box of two lines (the fees and the contract
// amount), the amount due K + F proposed, F1 and F5 on K + F, and a commit
// of their own that books the contract amount as redeemed with the fees.
class TOknoOdbioruForm : public TOknoZdarzeniaForm {
    Q_OBJECT
public:
    TOknoOdbioruForm(TKontekstProgramu& kontekst, const QString& tytul, const std::string& klasa,
                     QWidget* rodzic);

    QLabel* LabelKwotaUmowyInfo = nullptr;
    QLabel* LabelKwotaUmowy = nullptr;

    // The commit, F1 and F5 of the redemption windows.
    void Zatwierdz();
    void Oprocentowanie();
    void WyczyscRabat();

protected:
    void Wczytaj() override;
    QWidget* KontrolkaWejscia() const override;
    void WczytajWlasne() override;
    std::string KomunikatPoTerminie() const override;
    std::string KolumnaKopii() const override;
    bool Przygotuj(TPrzygotowaneZdarzenie&) override { return false; }

    // The payment label of the window, after a typed change (zRabatu: of the
    // discount).
    virtual void Etykieta(bool zRabatu) = 0;
    // The window's checks of the amount and the discount.
    virtual TSprawdzenieWplaty Sprawdz() const = 0;
    // After accepted checks: false when the window does not write the event
    // itself (it has handed it on).
    virtual bool ZapiszSam(const TSprawdzenieWplaty&) { return true; }
    // The amount the edit gets after the rate override gave the fee f.
    virtual void PoOprocentowaniu(TKwota f) = 0;

    TKwotyOdbioru Kwoty() const;
    bool KupnoOdkup() const;
    void PokazWplate(const TEtykietaWplaty& e);
    void UstawKwote(TEditKwoty* pole, TKwota wartosc);
    const TZdarzenieUmowa* Edytowane() const;
    // The event's values for a payment of the checked amounts on the event day.
    TZapisOdbioru DaneZdarzenia(const TSprawdzenieWplaty& s, bool karta) const;
    // The receipt lines and total for the fee part O; false: no receipt.
    bool Paragon(TKwota O, std::vector<std::string>& linie, TKwota& suma) const;
    void FokusPola(TPoleWplaty pole);

    int dzienWczytania = -1;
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
    void PoOprocentowaniu(TKwota f) override;
};

} // namespace kredana
