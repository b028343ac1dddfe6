#pragma once
#include "core/Uprawnienia.h"
#include "core/ui/EditKwoty.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;

namespace platforma {
class TSiatka;
}

namespace kredana {

class TBaza;
struct TDaneProgramu;
struct TKontekstProgramu;
struct TKlient;

// The client register: every client in a grid, a details panel in which a
// client is entered, changed or looked at, and the way to a new contract.
// The caller sets the input members, shows it with PokazModalnie, reads the
// result members and frees it.
class TKlienciForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKlienciForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TKlienciForm() override;

    // Input, set before showing.
    bool NowyKlientNaStart = false; // open on a new client entry
    bool TrybZmianyKlienta = false; // only pick a client for an existing contract
    // Opened by the main window's "Nowa umowa / Klienci", with its ways (the
    // navigation's): "NOWA UMOWA" opens the new-contract window over the
    // register, "Pokaż umowy klienta" and the left arrow list the client's
    // contracts. Without it "NOWA UMOWA" closes with NowaUmowaKlienta and the
    // contracts stay disabled. CTRL+ALT+H asks the main password wherever the
    // register was opened from.
    bool ZOknaGlownego = false;
    // In: the client to select (0 the first row) and the top row (-1 none).
    // Out: the selected client and top row when SzukanieKlienta is set; the
    // chosen client when WybranoKlienta or NowaUmowaKlienta is set.
    std::int32_t WybranyKlient = 0;
    int GornyWiersz = -1;

    // Output.
    bool SzukanieKlienta = false; // closed to open the client search
    bool WybranoKlienta = false;  // TrybZmianyKlienta: WybranyKlient was chosen
    bool WyborZakonczony = false; // a contract was written, or a client chosen
    // Closed with "NOWA UMOWA" for WybranyKlient without ZOknaGlownego: the
    // caller opens the new-contract window for that client.
    bool NowaUmowaKlienta = false;

    // The window's state, for its callers and tests.
    bool TrybNowegoKlienta = false;
    bool TrybEdycjiKlienta = false;
    int StanPanelu = 3;
    bool OprocentowanieOdblokowane() const;

    // "Zapisz", F2: validates the panel and writes the client (see the rules).
    bool Zapisz();

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Utworz();
    bool WczytajSiatke();
    void UstawStanPanelu(int stan);
    void UstawPodpisy();
    void RozpocznijEdycjeKlienta();
    void WejscieDoSiatki();
    void PokazKlienta(int wiersz);
    void UstawKomentarz(bool zaznaczony);
    void UstawNieZawierac(bool zaznaczony);
    void WyczyscPanel(bool zMiastem);
    void PolozenieNowegoKlienta(bool zNazwiska);
    void UstawKopieSiatki(TKlient& klient) const;
    void UstawBlokadeOprocentowania();
    void Zakonczenie(const std::string& komunikat);
    int Wybrany() const;

    void SpeedButtonNowyKlientClick();
    void SpeedButtonEdycjaKlientaClick();
    void SpeedButtonAnulujClick();
    void SpeedButtonUsuniecieKlientaClick();
    void SpeedButtonZnajdzKlientaClick();
    void SpeedButtonPokazUmowyKlientaClick();
    void SpeedButtonNowaUmowaClick();
    void ActionCTRLALTHExecute();

    bool KluczPola(QWidget* pole, int klawisz);
    bool ZnakPola(QWidget* pole, QKeyEvent* zdarzenie);
    // The order of the details fields for Up, Down and Enter; it starts again
    // after the last one.
    platforma::TKolejnoscPol kolejnosc;

    TKontekstProgramu& kontekst;
    TBaza& baza;
    TDaneProgramu& dane;
    TUprawnienia prawa;
    bool pierwszaAktywacja = true;
    bool odblokowane = false;

public:
    // Controls, named as the cashier-facing form names them.
    platforma::TSiatka* DrawGridKlienci = nullptr;
    QWidget* PanelKlienci = nullptr;
    QGroupBox* GroupBoxSzczegoly = nullptr;
    QLineEdit* ComboBoxKlientNazwisko = nullptr;
    QLineEdit* ComboBoxKlientImie = nullptr;
    QLineEdit* EditKlientUlica = nullptr;
    QLineEdit* ComboBoxKlientMiasto = nullptr;
    QLineEdit* EditKlientNrDowodu = nullptr;
    QLineEdit* EditKlientPESEL = nullptr;
    QLineEdit* EditKlientNIP = nullptr;
    QLineEdit* EditKlientInnyDokument = nullptr;
    QLineEdit* EditKlientTelefon = nullptr;
    QLineEdit* EditKlientUpowazniony = nullptr;
    QWidget* PanelOprocentowanieZa1Dzien = nullptr;
    TEditOprocentowania* EditKlientOprocentowanieZa1Dzien = nullptr;
    QCheckBox* CheckBoxKlientKomentarz = nullptr;
    QLineEdit* EditKlientKomentarzOpis = nullptr;
    QCheckBox* CheckBoxKlientNieZawieracUmow = nullptr;
    QLabel* LabelKlientInfo = nullptr;
    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonAnuluj = nullptr;
    QPushButton* SpeedButtonNowyKlient = nullptr;
    QPushButton* SpeedButtonEdycjaKlienta = nullptr;
    QPushButton* SpeedButtonUsuniecieKlienta = nullptr;
    QPushButton* SpeedButtonZnajdzKlienta = nullptr;
    QPushButton* SpeedButtonPokazUmowyKlienta = nullptr;
    QPushButton* SpeedButtonNowaUmowa = nullptr;
    QLabel* StatusBarKlienci = nullptr;
};

} // namespace kredana
