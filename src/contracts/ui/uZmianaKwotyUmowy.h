#pragma once
#include "core/Umowa.h"
#include "platform/Forma.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kredana {

class TEditKwoty;
struct TKontekstProgramu;

// Raises or lowers the amount of one contract that has no events yet, as if
// it had been written for the new amount, with the fees, PCC and amount to
// return previewed for it. Wynik: 0 after a save, -2 otherwise.
class TZmianaKwotyUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZmianaKwotyUmowyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0;

    bool CzyPlus() const { return plus; }
    // Flips the sign of the change and recomputes the preview.
    void ZmienZnak();
    // Saves the change; druk prints the contract after. True when saved
    // (the window then closes).
    bool Zapisz(bool druk);
    // ESC: closes with the result unchanged, a typed change not saved.
    void Zamknij();

    QGroupBox* GroupBoxZmianaKwoty = nullptr;
    QLabel* LabelUwaga = nullptr;
    QLabel* LabelNR = nullptr;
    QLabel* LabelKlient = nullptr;
    QLabel* LabelKwotaUmowy = nullptr;
    QLabel* LabelZnak = nullptr;
    TEditKwoty* EditKwota = nullptr;
    QLabel* LabelKwotaPoZmianie = nullptr;
    QLabel* LabelPCCInfo = nullptr;
    QLabel* LabelPCC = nullptr;
    QLabel* LabelOplatyPoZmianie = nullptr;
    QLabel* LabelOprocentowaniePoZmianie = nullptr;
    QLabel* LabelDoZwrotuPoZmianie = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonZapiszWydruk = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Przelicz();
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    TUmowa umowa;
    bool ZaawansowaneOprocentowanie = false;
    bool plus = true;
    bool ustalone = false; // the change field is settled: the preview may run
};

// Opens the amount change of one contract: 0 saved, -2 not saved or not run
// (no database, no contract id, or the window is open already).
int ZmienKwoteUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);

} // namespace kredana
