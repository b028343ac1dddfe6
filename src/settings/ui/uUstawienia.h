#pragma once
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"
#include "settings/UstawieniaOkna.h"
#include "settings/ui/ZadanieUstawien.h"

#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWheelEvent;
class QRadioButton;
class QWidget;

namespace kredana {

struct TKontekstProgramu;
class TEditWartosci;
class TMyComboBox;

// The settings window: the shared options, the main password and this
// workstation's record; doors to the interest table, the invoice settings,
// the PCC taxpayer data and the fiscal tax rates; and the requests for the
// administrative settings and the cashier register.
class TUstawieniaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TUstawieniaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TUstawieniaForm() override;

    // The request the window closed with.
    TZadanieUstawien Zadanie() const { return zadanie; }

    // The main window's operations caption (cashier login switched off by a
    // save leaves nobody named there).
    std::function<void(const QString& opis)> UstawOpisOperacji;

    // Checks and stores everything; true when stored. The window stays open.
    bool Zapisz();
    // Asks about unsaved changes; closes unless the answer keeps the window.
    void Zamknij();

    // Fees group.
    TEditWartosci* EditMinimalnaOplata = nullptr;
    QLineEdit* EditMinimalnaIloscDni = nullptr;
    TEditWartosci* EditOprocentowanieZa1Dzien = nullptr;
    TEditWartosci* EditOprocentowanieZa1DzienPoTerminie = nullptr;
    QLineEdit* EditDodatkoweDniDoPrzeterminowania = nullptr;
    TEditWartosci* EditStalaOplataProcent = nullptr;
    TEditWartosci* EditStalaOplataKwota = nullptr;
    QCheckBox* CheckBoxZawszeDoliczajStaleOplaty = nullptr;
    QCheckBox* CheckBoxZaokraglanie = nullptr;
    QCheckBox* CheckBoxBez1Dnia = nullptr;
    QCheckBox* CheckBoxPrzedluzenie_2x = nullptr;
    QCheckBox* CheckBoxPCC = nullptr;

    // Additional group.
    QWidget* PanelNumerPierwszejUmowy = nullptr;
    QLineEdit* EditNumerPierwszejUmowy = nullptr;
    QLineEdit* EditIloscDniWDatach = nullptr;
    TEditWartosci* EditDopuszczalnyRabatProcent = nullptr;
    TEditWartosci* EditDopuszczalnyRabatKwota = nullptr;
    TEditWartosci* EditMinimalneOprocentowanieZa1Dzien = nullptr;
    TEditWartosci* EditMaksymalneOprocentowanieZa1Dzien = nullptr;
    TMyComboBox* MyComboBoxDomyslnyTypUmowy = nullptr;
    TMyComboBox* MyComboBoxDomyslnyRodzajPrzedmiotu = nullptr;
    TMyComboBox* MyComboBoxNowaUmowaData = nullptr;
    TMyComboBox* MyComboBoxPrzedluzenieOdroczenieData = nullptr;
    TMyComboBox* MyComboBoxOprocentowaniePodobnaUmowa = nullptr;
    QLineEdit* EditHasloGlowne = nullptr;
    QLabel* LabelHasloGlowneStan = nullptr;
    QPushButton* SpeedButtonUsunHaslo = nullptr;
    QCheckBox* CheckBoxPokazujNiedzieleWDatach = nullptr;
    QCheckBox* CheckBoxPokazujGodzine = nullptr;
    QCheckBox* CheckBoxWydrukPotwierdzeniaOdbioru = nullptr;
    QCheckBox* CheckBoxPotwierdzenieOdbiorux2 = nullptr;
    QCheckBox* CheckBoxWydrukPotwierdzeniaPrzedluzenia = nullptr;
    QCheckBox* CheckBoxPotwierdzeniePrzedluzeniax2 = nullptr;
    QCheckBox* CheckBoxWydrukPotwierdzeniaOdroczenia = nullptr;
    QCheckBox* CheckBoxPotwierdzenieOdroczeniax2 = nullptr;
    QCheckBox* CheckBoxWydrukPotwierdzeniaSprzedazy = nullptr;
    QCheckBox* CheckBoxPotwierdzenieSprzedazyx2 = nullptr;
    QCheckBox* CheckBoxWydrukNIPu = nullptr;
    QCheckBox* CheckBoxBlokowanieUmow = nullptr;
    QCheckBox* CheckBoxBlokowanieUmowPrzechowaniaPoTerminie = nullptr;
    QCheckBox* CheckBoxCofniecieWystawyAukcji = nullptr;
    QCheckBox* CheckBoxPlatnoscKarta = nullptr;
    QCheckBox* CheckBoxNowaUmowaPrzedmiotUzywany = nullptr;
    QCheckBox* CheckBoxPrzewijanieBezCTRL = nullptr;
    QCheckBox* CheckBoxLogowanieKasjerow = nullptr;
    QGroupBox* GroupBoxDaneKlientaNaWydrukuUmowy = nullptr;
    QRadioButton* RadioButtonDaneKlientaNaWydrukuUmowyPoLewej = nullptr;
    QRadioButton* RadioButtonDaneKlientaNaWydrukuUmowyPoPrawej = nullptr;

    // Printer group.
    QRadioButton* RadioButtonDrukarkaZwykla = nullptr;
    QRadioButton* RadioButtonDrukarkaIglowa = nullptr;
    QWidget* PanelDrukarkaZwykla = nullptr;
    QRadioButton* RadioButtonDrukarakZwyklaPapierA4 = nullptr;
    QRadioButton* RadioButtonDrukarakZwyklaPapierA5 = nullptr;
    QCheckBox* CheckBoxDrukarkaZwyklaA4_2Na1 = nullptr;
    QCheckBox* CheckBoxDrukarkaZwyklaRemanentODDO = nullptr;
    QWidget* PanelDrukarkaIglowa = nullptr;
    QLineEdit* EditDrukarkaIglowaWciagnac = nullptr;
    QLineEdit* EditDrukarkaIglowaWysunac = nullptr;
    QLineEdit* EditDrukarkaIglowaPrzesunWPrawo = nullptr;
    QCheckBox* CheckBoxDrukarkaIglowaPortUSB = nullptr;
    QCheckBox* CheckBoxDrukarkaIglowaBezKopii = nullptr;
    QCheckBox* CheckBoxDrukarkaIglowaPauza = nullptr;
    TMyComboBox* MyComboBoxDrukarkaFiskalna = nullptr;
    TMyComboBox* MyComboBoxDrukarkaFiskalnaPortCOM = nullptr;
    QCheckBox* CheckBoxDrukarkaFiskalnaPolskieZnaki = nullptr;
    QCheckBox* CheckBoxDwiePozycjeNaParagonieOdkup = nullptr;
    QCheckBox* CheckBoxDwiePozycjeNaParagonieVATMarza = nullptr;

    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;
    QPushButton* SpeedButtonUstawieniaAdministracyjne = nullptr;
    QPushButton* SpeedButtonKasjerzy = nullptr;
    QPushButton* SpeedButtonOprocentowanie = nullptr;
    QPushButton* SpeedButtonUstawieniaFaktur = nullptr;
    QPushButton* SpeedButtonPCC = nullptr;
    QPushButton* SpeedButtonStawki = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;

private:
    // A wheel turn anywhere over the window steps the list that has the
    // focus (true: done).
    bool KolkoListyZFokusem(QEvent* zdarzenie);
    void UtworzGrupeOplat();
    void UtworzGrupeDodatkowa();
    void UtworzGrupeDrukarki();
    void UtworzPrzyciski();
    void UtworzPierscienie();
    void Pokaz(const TUstawieniaOkna& o);
    TUstawieniaOkna Wartosci() const;
    void PokazStanHasla();
    void UsunHaslo();
    void WyroznijZaznaczone();
    void ZmianaFokusu(QObject* obiekt, bool wejscie);
    bool KlawiszListy(TMyComboBox* lista, QKeyEvent* klawisz);
    bool KlawiszPola(QWidget* pole, QKeyEvent* klawisz);
    // Moves the focus on from a field of the rings; Enter as Down except at
    // the end of a ring.
    void Przejdz(QWidget* pole, int klawisz);
    QWidget* PolePrzyBledzie(TPoleUstawien pole) const;
    void Zadaj(TZadanieUstawien z);

    TKontekstProgramu& kontekst;
    TZadanieUstawien zadanie = TZadanieUstawien::Brak;
    // The scrolling switch as last loaded or saved, not the box being edited.
    bool PrzewijanieBezCTRL = false;
    bool hasloZapisane = false;
    bool usunHaslo = false;
    bool zamykanie = false;
    std::vector<TMyComboBox*> listy;
    // The fees, the additional and the dot-matrix fields, each a ring that
    // Up and Down walk; Enter leaves a ring's last field for the next ring.
    std::vector<platforma::TKolejnoscPol> pierscienie;
};

} // namespace kredana
