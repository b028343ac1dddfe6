#pragma once
#include "events/ui/uOknoZdarzenia.h"
#include "sales/SprzedazUmowy.h"

class QLabel;
class QPushButton;

namespace kredana {

// The sale of a forfeited pledge as a whole under the VAT margin scheme, or
// the edit of a stored whole sale (ID_Zdarzenia set): the sale amount with
// its margin, the receipt name, and the contract with its history below.
// F2 only stores the price and the receipt name on the contract.
class TSprzedazVATMarzaForm : public TOknoZdarzeniaForm {
    Q_OBJECT
public:
    explicit TSprzedazVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    void SpeedButtonZatwierdzSprzedazClick();
    void SpeedButtonZapiszKwoteNazwePrzedmiotuClick();

    const TMarzaSprzedazyTekst& Marza() const { return marza; }

    QWidget* PanelKwota = nullptr;
    TEditKwoty* EditKwotaSprzedazy = nullptr;
    QWidget* PanelPrzedmiot = nullptr;
    QLineEdit* EditPrzedmiot = nullptr;
    QLabel* LabelIloscZnakow = nullptr;
    QPushButton* SpeedButtonZapiszKwoteNazwePrzedmiotu = nullptr;
    QWidget* PanelSprzedaz = nullptr;
    platforma::TSiatka* DrawGridSprzedaz = nullptr;

protected:
    QWidget* KontrolkaWejscia() const override { return PanelPrzedmiot; }
    void WczytajWlasne() override;
    std::string KomunikatPoTerminie() const override { return {}; }
    std::string KolumnaKopii() const override { return "WydrukPotwierdzeniaSprzedazy"; }
    bool Przygotuj(TPrzygotowaneZdarzenie&) override { return false; }
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void PrzeliczMarze();
    // The amount as typed: -1 when it does not read or is negative.
    TKwota KwotaWpisana() const;
    void Fokus(QWidget* w);

    TUstawieniaSprzedazyUmowy ustawienia;
    TMarzaSprzedazyTekst marza;
    bool wlasneWczytane = false;
    int dzienWczytania = 0;
};

} // namespace kredana
