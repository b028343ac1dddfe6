#pragma once
#include "core/Kody.h"
#include "core/Uprawnienia.h"
#include "invoices/Faktura.h"
#include "platform/Forma.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace kredana {

struct TKontekstProgramu;
class TSiatkaPozycjiFaktury;

// The window of one VAT-margin invoice. Inputs before showing: ID_Faktury
// (0 a new invoice), ID_Zdarzenia (the sale to add as a line, 0 none) and
// ID_Pozycji_Faktury (the line to select, -1 none). After closing, Zapisano
// says whether an invoice was stored or a line removed while it was open.
class TFakturaVATMarzaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Pozycji_Faktury = -1;
    bool Zapisano = false;

    // What the window holds, in row order; a line not yet stored is green.
    std::vector<TPozycjaFaktury> ListaPozycji;
    int DataWystawienia = 0;
    std::int64_t Numer = 0;
    TNumeracjaRodzaj NumeracjaRodzaj = TNumeracjaRodzaj::Nieznany;
    std::string Symbol;
    TSymbolRodzaj SymbolRodzaj = TSymbolRodzaj::Brak;
    std::int64_t IloscFakturVATMarza = 0;
    std::int64_t FakturaNumerVATMarza = 1;
    std::int32_t Nabywca_ID_Firmy = 0;
    bool ZmianaNabywcy = true;
    QString KwotaSprzedazyTekst;

    QGroupBox* GroupBoxFaktura = nullptr;
    QLabel* LabelNrInfo = nullptr;
    QLabel* LabelSprzedawca = nullptr;
    QLabel* LabelNabywca = nullptr;
    QPlainTextEdit* MemoSprzedawca = nullptr;
    QPlainTextEdit* MemoNabywca = nullptr;
    QWidget* PanelPozycje = nullptr;
    TSiatkaPozycjiFaktury* DrawGridPozycje = nullptr;
    QRadioButton* RadioButtonGotowka = nullptr;
    QRadioButton* RadioButtonPrzelew = nullptr;
    QLineEdit* EditTerminPlatnosci = nullptr;
    QLineEdit* EditNrKonta = nullptr;
    QLineEdit* EditWystawil = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonKlient = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

    bool CzyZmianaDatyDostepna() const { return akcjaCTRLD; }
    bool CzyUsuwanieDostepne() const { return akcjaDELETE; }

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void WczytajNowa();
    void WczytajZapisana();
    bool DodajSprzedaz();
    void Pokaz();
    void Zapis(bool zWydrukiem);
    bool Potwierdz(bool zWydrukiem, int& wybor);
    void Dalej();
    void SpeedButtonKlientClick();
    void ActionCTRLDExecute();
    void ActionDELETEExecute();
    void UstawNabywce(const std::vector<std::string>& linie);
    void WyczyscNabywce();
    void UstawTytul();
    void OdswiezPozycje();
    void WybierzPozycje(std::int32_t klucz);
    void WyroznijZaznaczone();
    void UstawUsuwanie();
    bool MoznaZmienicDate() const;
    bool MoznaUsunac() const;
    int IloscZapisanych() const;
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    TUprawnienia uprawnienia;
    bool akcjaCTRLD = false;
    bool akcjaDELETE = false;
    bool edytorOtwarty = false;
};

} // namespace kredana
