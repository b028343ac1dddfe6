#pragma once
#include "contracts/KonfPrzewlStrata.h"
#include "core/Uprawnienia.h"
#include "platform/Forma.h"

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;

// Records a confiscation, transfer of ownership or loss of a whole contract or
// of one partial-sale item, or its undo, or (ID_Zdarzenia above 0) edits such
// an event: the entry checks, then the window. rodzaj is the stored code of
// the operation (7 to 18). -2 nothing saved, -1 a failure was reported, 0 a
// new event saved, 1 an edited event saved.
int WykonajKonfPrzewlStrate(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy,
                            std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia, int rodzaj);

// The window of one forfeit, undo or edit: the contract, the editable
// description and reason, the event day (CTRL+D back-dates it for those
// allowed) and the amount; F2 saves, F3 saves and prints the confirmation.
class TKonfPrzewlStrataForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKonfPrzewlStrataForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    void UstawTryb(TRodzajZdarzenia rodzaj, std::int32_t ID_Umowy, std::int32_t ID_SprzedazCzesciowa,
                   std::int32_t ID_Zdarzenia);
    void Zapis(bool wydruk);

    // -2 nothing saved, 0 a new event saved, 1 an edit saved.
    int Rezultat = -2;

    QGroupBox* GroupBoxKonfPrzewlStrata = nullptr;
    QLabel* LabelUmowa = nullptr;
    std::array<QLineEdit*, 4> EditOpis{};
    QLineEdit* EditPowod = nullptr;
    QLabel* LabelDataZdarzeniaInfo = nullptr;
    QLabel* LabelDataZdarzenia = nullptr;
    QLabel* LabelKwota = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

    int DataZdarzenia() const { return dataZdarzenia; }
    bool CzyZmianaDaty() const { return zmianaDaty; }

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void ZmienDate();
    void PokazDate();

    TKontekstProgramu& kontekst;
    TRodzajZdarzenia rodzaj = TRodzajZdarzenia::Nieznany;
    TTrybKonfPrzewlStraty tryb = TTrybKonfPrzewlStraty::Edycja;
    std::int32_t ID_Umowy = 0;
    std::int32_t ID_SprzedazCzesciowa = 0;
    std::int32_t ID_Zdarzenia = 0;
    int dataZdarzenia = 0;
    int dataMinimalna = 0;
    bool zmianaDaty = false; // CTRL+D is offered
};

} // namespace kredana
