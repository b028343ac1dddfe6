#pragma once
#include "platform/Forma.h"
#include "sales/ZwrotSprzedazy.h"

#include <array>
#include <cstdint>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kredana {

class TEditTekstuCP1250;
struct TKontekstProgramu;

// The return of a sale: a new return of the sale event given, or the
// receipt number, description and reason of a stored return corrected.
class TZwrotSprzedazyVATMarzaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TZwrotSprzedazyVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // Set before showing: the sale to take back or the return to correct.
    std::int32_t ID_Zdarzenia = 0;
    // Something was saved: the opener reloads.
    bool Zapisano = false;

    void Wczytaj() override;
    // Saves; potwierdz asks the confirmation first, drukuj prints the
    // return's document after. True when saved (the buttons then close).
    bool Zapisz(bool potwierdz, bool drukuj);
    // ESC and the close box: a stored return with changes asks first.
    void Zamknij();

    // The confirmation without receipt or card boxes; true when confirmed.
    std::function<bool(QWidget* okno)> ZatwierdzTransakcje;
    // The return's document, one copy, no question.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia)> WydrukZdarzenia;
    // The random source of a back-dated time stamp.
    TLosuj Losuj;

    const TZwrotSprzedazy& Dane() const { return dane; }
    int DzienZwrotu() const { return dzienZwrotu; }

    QGroupBox* GroupBoxZwrot = nullptr;
    QLabel* LabelNrUmowy = nullptr;
    QLineEdit* EditNrParagonu = nullptr;
    std::array<TEditTekstuCP1250*, 4> EditOpis{};
    TEditTekstuCP1250* EditPowod = nullptr;
    QLabel* LabelDataSprzedazy = nullptr;
    QLabel* LabelDataZwrotuInfo = nullptr;
    QLabel* LabelDataZwrotu = nullptr;
    QLabel* LabelKwota = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonPowrot = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void ZmienDate();
    void PokazDaty();
    std::array<std::string, 4> LinieOpisu() const;
    TDaneZwrotu Wpisane() const;
    bool ZapiszNowy(bool drukuj);
    void Zakonczenie(const std::string& komunikat);
    std::vector<QLineEdit*> Kolejnosc() const;

    TKontekstProgramu& kontekst;
    TZwrotSprzedazy dane;
    bool wczytany = false;
    int dzienZwrotu = 0;
    int najwczesniejszy = 0;
    bool cofanieDaty = false;
    bool dataZCtrlD = false;
};

} // namespace kredana
