/*
 * Declares the dialog that edits one item of a partial-sale contract. The opener sets ID_Umowy and
 * ID_SprzedazCzesciowa, and may set Losuj and WydrukZdarzenia. The form loads its data through the
 * overridden Wczytaj, and afterwards the caller reads Zapisano and ZapisanyStatus. Private helpers
 * keep the margin labels, the status group and the sale date in step with the fields, and the
 * overridden eventFilter handles keys.
 */
#pragma once
#include "core/Kody.h"
#include "core/Uprawnienia.h"
#include "core/ZdarzeniaUmowy.h"
#include "platform/Forma.h"
#include "sales/PrzedmiotReguly.h"
#include "sales/ZapisPrzedmiotu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// These are forward declarations, since the class holds these widgets only through pointers.
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kredana {

// These program types are forward declared as well, because the form holds them only by reference
// or by pointer.
struct TKontekstProgramu;
class TEditKwoty;
class TEditMasy;
class TEditWartosci;
class TMyComboBox;

// One item of a contract under partial sale, new (ID_SprzedazCzesciowa 0) or
// stored: its description and receipt name with the ready phrases, kind,
// mass, fineness, purchase and sale amounts with the margin, the sale day and
// the status. "[F2]  Zapis" saves it with what its status performs (a sale,
// a forfeit, a corrected sale) and closes.
class TSprzedazCzesciowaPrzedmiotForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TSprzedazCzesciowaPrzedmiotForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TSprzedazCzesciowaPrzedmiotForm() override;

    // Inputs.
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0;
    // Outputs.
    bool Zapisano = false;
    std::optional<TStatusPrzedmiotu> ZapisanyStatus;

    // Services the opener or the program provides.
    TLosuj Losuj;
    // This member starts empty. Calling an empty std::function throws std::bad_function_call, so
    // the opener must set it before the form calls it.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia, int kopie, bool pytaj)> WydrukZdarzenia;

    void SpeedButtonZapisClick();
    void ZmienDateSprzedazy();
    // This returns a reference to the form's own copy of the item, so it stays valid only while
    // the form exists.
    const TDanePrzedmiotu& Dane() const { return dane; }
    int DataSprzedazy() const { return dataSprzedazy; }
    QAction* Akcja(const QString& nazwa) const;

    QLineEdit* EditPrzedmiot = nullptr;
    QLineEdit* EditPrzedmiotParagonFiskalny = nullptr;
    QLabel* LabelIloscZnakow = nullptr;
    TMyComboBox* MyComboBoxRodzajPrzedmiotu = nullptr;
    TEditMasy* EditMasa = nullptr;
    QLineEdit* EditProba = nullptr;
    QWidget* PanelKwotaNabycia = nullptr;
    TEditKwoty* EditKwotaNabycia = nullptr;
    QLabel* LabelMaksymalnaKwotaNabycia = nullptr;
    QWidget* PanelKwotaSprzedazy = nullptr;
    TEditKwoty* EditKwotaSprzedazy = nullptr;
    QLabel* LabelMarzaBrutto = nullptr;
    QLabel* LabelVAT = nullptr;
    QLabel* LabelMarzaNetto = nullptr;
    QLabel* LabelDataSprzedazyInfo = nullptr;
    QLabel* LabelDataSprzedazy = nullptr;
    QGroupBox* GroupBoxPrzedmiot = nullptr;
    QGroupBox* GroupBoxStatus = nullptr;
    // There are eleven status buttons, and the empty braces start every entry as null until the
    // buttons are created.
    std::array<QRadioButton*, 11> RadioButtonStatus{};
    QLabel* LabelStatusInny = nullptr;
    QLineEdit* EditStatusInny = nullptr;
    QLabel* LabelPowod = nullptr;
    QLineEdit* EditPowod = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;
    QMenu* PopupMenuSprzedazCzesciowaPrzedmiot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zbuduj();
    void DodajAkcje(const QString& nazwa, const QString& podpis, const QString& klawisz,
                    std::function<void()> dzialanie);
    QLineEdit* EditTekstuZFokusem() const;
    void DopiszFraze(const QString& fraza);
    void WstawPrefiks(bool skrot);
    void ZmianaRodzaju();
    void PrzeliczMarze();
    void OdswiezStatus();
    void PokazDate();
    TStatusPrzedmiotu WybranyStatus() const;
    bool Nawigacja(QWidget* pole, int klawisz);
    void Fokus(QWidget* w);
    void Zapisz();
    bool Prawo(TPrawoKasjera p) const;

    // This is held by reference, so the context must outlive the form.
    TKontekstProgramu& kontekst;
    TDanePrzedmiotu dane;
    TUprawnienia prawa;
    int dataSprzedazy = 0;
    bool dataZCtrlD = false;
    bool ctrlD = false;
    bool wczytywanie = false;
    // The map holds each action name once as a key, in QString order.
    std::map<QString, QAction*> akcje;
};

} // namespace kredana
