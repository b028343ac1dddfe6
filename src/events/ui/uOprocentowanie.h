#pragma once
#include "events/TabelaOprocentowania.h"
#include "platform/Forma.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platforma {
class TSiatka;
}

namespace kredana {

struct TKontekstProgramu;

// The interest table editor: amount bands (rows) by day bands (columns), one
// daily rate per cell, the two switches of the table, all saved at once.
class TOprocentowanieForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TOprocentowanieForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // 2 while a cell is unset, 1 when something changed, 0 otherwise.
    int SprawdzZmiany() const;
    // Writes the table; false without a database or after a failure (the
    // program then ends).
    bool Zapisz();
    const TEdycjaOprocentowania& Edycja() const { return edycja; }
    // The grid's current cell as band numbers (day band, amount band), from 1.
    int BiezacaKolumna() const;
    int BiezacyWiersz() const;
    void UstawBiezacaKomorke(int kolumna, int wiersz);

    QGroupBox* GroupBoxTabela = nullptr;
    QCheckBox* CheckBoxZaawansowaneOprocentowanie = nullptr;
    platforma::TSiatka* DrawGridOprocentowanie = nullptr;
    QPushButton* SpeedButtonZmien = nullptr;
    QPushButton* SpeedButtonKwotaUmowyDodaj = nullptr;
    QPushButton* SpeedButtonKwotaUmowyUsun = nullptr;
    QPushButton* SpeedButtonIloscDniDodaj = nullptr;
    QPushButton* SpeedButtonIloscDniUsun = nullptr;
    QLabel* LabelInforacjaInfo = nullptr;
    QCheckBox* CheckBoxAutoZaawansowaneOprocentowanie = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void OdswiezTabele();
    void SpeedButtonIloscDniDodajClick();
    void SpeedButtonKwotaUmowyDodajClick();
    void SpeedButtonIloscDniUsunClick();
    void SpeedButtonKwotaUmowyUsunClick();
    void SpeedButtonZmienClick();
    void SpeedButtonZapisClick();
    bool MoznaZamknac();
    void Zakonczenie(const std::string& komunikat);
    // Runs a dialog with the grid disabled, giving the grid its focus back.
    template <typename F> void ZSiatkaWylaczona(F&& dialog);

    TKontekstProgramu& kontekst;
    TEdycjaOprocentowania edycja;
    bool dialogOtwarty = false;
};

} // namespace kredana
