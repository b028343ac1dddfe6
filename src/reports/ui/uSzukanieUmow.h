#pragma once
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"
#include "reports/Filtr.h"
#include "reports/FiltrZKryteriow.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platforma {
class TWyborDaty;
}

namespace kredana {

struct TKontekstProgramu;

// The contract search: the criteria typed here become the filter of the
// contract list, opened over this window by "[CTRL + ENTER] Szukaj umów".
// The filter lives as long as the window; closing it clears the filter.
class TSzukanieUmowForm : public platforma::TForma {
    Q_OBJECT
public:
    TSzukanieUmowForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TSzukanieUmowForm() override;

    const TFiltr& Filtr() const { return filtr; }

    // Checks the day ranges, fills the filter and opens the contract list.
    void SpeedButtonSzukajUmowClick();
    // Every text and box cleared; the pickers keep their days.
    void WyczyscWszystko();

    void done(int wynikOkna) override;

    QLineEdit *EditNazwisko = nullptr, *EditImie = nullptr, *EditUlica = nullptr, *EditMiasto = nullptr,
              *EditNrDowodu = nullptr, *EditPESEL = nullptr, *EditNIP = nullptr, *EditInnyDokument = nullptr,
              *EditPrzedmiot = nullptr, *EditKomentarzOpis = nullptr, *EditUpowazniony = nullptr;
    QCheckBox *CheckBoxKomentarz = nullptr, *CheckBoxDataUdzielenia = nullptr, *CheckBoxDataZwrotu = nullptr,
              *CheckBoxPrzeterminowane = nullptr, *CheckBoxBezDodatkowychDni = nullptr;
    platforma::TWyborDaty *DateTimePickerDataUdzieleniaOd = nullptr,
                          *DateTimePickerDataUdzieleniaDo = nullptr, *DateTimePickerDataZwrotuOd = nullptr,
                          *DateTimePickerDataZwrotuDo = nullptr, *DateTimePickerPrzeterminowane = nullptr;
    // The states, types, kinds and partial-sale boxes, in the filter's order.
    std::array<QCheckBox*, kIloscFlagFiltru> CheckBoxyUmow{};
    QPushButton* SpeedButtonSzukajUmow = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // A pair of pickers behind a check box, and the labels before them.
    struct TDaty {
        QCheckBox* Pole;
        QLabel* EtykietaOd;
        platforma::TWyborDaty* Od;
        QLabel* EtykietaDo;        // none for the overdue day
        platforma::TWyborDaty* Do; // none for the overdue day
    };
    void UstawDaty(const TDaty& daty, bool zaznaczony);
    void ZmianaDaty(platforma::TWyborDaty* zmieniony);
    bool CzyKalendarzOtwarty() const;
    TKryteriaUmow Kryteria() const;

    TKontekstProgramu& kontekst;
    TFiltr filtr;
    TDaty datyUdzielenia{};
    TDaty datyZwrotu{};
    TDaty datyPrzeterminowania{};
    // Up and Down move around the edits; Enter moves along them.
    platforma::TKolejnoscPol kolejnosc;
    bool listaOtwarta = false;
};

} // namespace kredana
