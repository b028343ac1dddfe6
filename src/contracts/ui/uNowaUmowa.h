#pragma once
#include "contracts/DatyZwrotu.h"
#include "contracts/NowaUmowaReguly.h"
#include "contracts/ZapisUmowy.h"
#include "contracts/ui/OtwarcieNowejUmowy.h"
#include "core/KonfiguracjaPunktu.h"
#include "core/Ladowanie.h"
#include "core/Umowa.h"
#include "core/Uprawnienia.h"
#include "core/ZdarzeniaUmowy.h"
#include "core/ui/EditKwoty.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <cstdint>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kredana {

class TBaza;
class TEdytorOpisu;
struct TKontekstProgramu;
struct TPolaKwotUmowy;
class TMyComboBox;

// The window in which a cashier writes one new pawn contract for one client:
// return date, amount, rate or hand-typed total, type, item kind, mass,
// authorised person, comment and the four description lines, with the fees
// previewed on every change; "[F2] Zapis umowy" saves, "[F3] Zapis i wydruk
// umowy" saves and prints. The opener sets the inputs, shows it with
// PokazModalnie and reads UmowaZapisana and ID_NowejUmowy.
class TNowaUmowaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TNowaUmowaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TNowaUmowaForm() override;

    // Inputs.
    std::int32_t ID_Klienta = 0;
    std::int32_t ID_PodobnejUmowy = 0;
    TKwota NowaKwotaUmowy = 0;
    // The fee payment this contract completes (none: nullptr); the save then
    // prints its receipt and writes it in its own transaction, and CTRL+D is
    // off.
    const TSplataPrzedNowaUmowa* Splata = nullptr;
    // Outputs.
    bool UmowaZapisana = false;
    std::int32_t ID_NowejUmowy = 0;

    // The random source of the event time stamps; tests set it. Today and the
    // moment of a click come from the context's clock.
    TLosuj Losuj;
    // With "[F3]", inside the transaction as well: what the printout needs of
    // the point; false after a failure, with its message.
    std::function<bool(std::string& komunikat)> PrzygotujWydruk;
    // Prints the committed contract ("[F3]").
    std::function<void(QWidget* okno, const TUmowa& umowa)> DrukujUmowe;
    // Shows the unsaved contract ("[F9]") in the document preview.
    std::function<void(QWidget* okno, const TUmowa& umowa)> PodgladUmowy;

    // "[F2]" / "[F3]": true only when the contract was committed.
    bool Zapisz(bool wydruk);
    // "[F9]": the contract that a save would write, in the document preview.
    void SpeedButtonPodgladUmowyClick();
    // CTRL+D.
    void ZmienDateUdzielenia();
    void Przelicz();

    int DataUdzielenia() const { return G; }
    const TUstawienia& Warunki() const { return warunki; }
    bool ZaawansowaneOprocentowanie() const { return zaawansowane; }
    int Numer() const { return numer; }
    int Rok() const { return rok; }

    // Controls.
    QGroupBox* GroupBoxNowaUmowa = nullptr;
    TMyComboBox* MyComboBoxDataZwrotu = nullptr;
    TMyComboBox* MyComboBoxTypUmowy = nullptr;
    TMyComboBox* MyComboBoxRodzajPrzedmiotu = nullptr;
    TEditKwoty* EditKwota = nullptr;
    QWidget* PanelOprocentowanieZa1Dzien = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1Dzien = nullptr;
    QLineEdit* EditPowodZmianyOprocentowania = nullptr;
    QWidget* PanelTypUmowy = nullptr;
    QWidget* PanelKwotaRazemDoZwrotu = nullptr;
    QCheckBox* CheckBoxRecznaKwotaZwrotu = nullptr;
    QWidget* PanelKwotaRazemDoZwrotu2 = nullptr;
    TEditKwoty* EditKwotaDoZwrotu = nullptr;
    TEditMasy* EditMasa = nullptr;
    QLineEdit* EditUpowazniony = nullptr;
    QCheckBox* CheckBoxKomentarz = nullptr;
    QLineEdit* EditKomentarzOpis = nullptr;
    QLineEdit* EditOpis[4] = {};
    QLabel* LabelOpis[4] = {};
    QLabel* LabelPCCTytul = nullptr;
    QLabel* LabelPCC = nullptr;
    QTableWidget* DrawGridUmowa = nullptr;
    QPushButton* SpeedButtonZapiszDrukuj = nullptr;
    QPushButton* SpeedButtonZapisz = nullptr;
    QPushButton* SpeedButtonPodglad = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;
    TEdytorOpisu* Edytor = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void Utworz();
    void UtworzListy();
    bool Wczytano() const { return wczytano; }
    void Zakonczenie(const std::string& komunikat);
    void BudujDatyZwrotu(bool przyWczytaniu);
    int WybranaDataZwrotu() const;
    void UstawKomorke(int wiersz, const QString& tekst);
    void Numeruj();
    bool PelneUprawnienia() const;
    bool MozeZmienicOprocentowanie() const;
    void KliknietoReczna();
    void KliknietoKomentarz();
    void WejscieKwoty(TEditWartosci* pole);
    void WyjscieKwoty(TEditWartosci* pole);
    bool KlawiszPola(QWidget* pole, QKeyEvent* klawisz);
    bool KlawiszListy(TMyComboBox* lista, QKeyEvent* klawisz);
    void PrzejdzZListy(TMyComboBox* lista, bool wGore);
    void ZmianaListy(TMyComboBox* lista);
    TPolaKwotUmowy PolaKwot() const;
    bool ListyAktywne() const;
    bool SprawdzWpisy(bool zapis, bool wydruk);
    TNowaUmowa DaneUmowy() const;
    // The order of the fields for Up, Down and Enter; the description lines
    // move among themselves and leave through it.
    platforma::TKolejnoscPol kolejnosc;

    TKontekstProgramu& kontekst;
    TBaza& baza;
    TDaneProgramu& dane;
    const TDyrektywyPunktu& dyrektywy;
    TUprawnienia prawa;
    TUstawienia warunki;
    TUstawieniaDatZwrotu ustawieniaDat;
    bool zaawansowane = false;
    bool autoZaawansowane = false;
    bool wczytano = false;
    bool dataZCtrlD = false;
    int G = 0;
    int indeksEnd = -1;
    int numer = 0;
    int rok = 0;
    QString siatka[13];
    bool ctrlDWlaczone = false;
    bool f1Wlaczone = false;
};

// Opens the new-contract window for a client (with the main window's shared
// data and hooks) and tells whether a contract was saved.
using TOtworzNowaUmowe = std::function<bool(QWidget* okno, std::int32_t ID_Klienta)>;

} // namespace kredana
