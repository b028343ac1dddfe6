#pragma once
#include "cash/SzczegolyKPKW.h"
#include "platform/Forma.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platforma {
class TSiatka;
}

namespace kredana {

struct TKontekstProgramu;

// The slips behind one row of the totals window: one cashier's, the deleted
// cashiers' or the system's, of one kind over a period. From here a slip is
// opened, its voucher reprinted, or the slip deleted.
class TKPKWSzczegolyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKPKWSzczegolyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // Set by the opener before UstawOkres.
    std::int32_t Filtr = 0; // a cashier id, -1 or -2
    int PierwszyDzien = 0;
    int OstatniDzien = 0;
    TKPKW Rodzaj = TKPKW::KP;
    void UstawOkres();

    void Wczytaj() override;
    void Edycja();
    void Usuniecie();
    void Potwierdzenie();
    void WydrukRaportu();

    // The text report of the list, built by each load.
    std::vector<std::string> Raport;

    // On after a slip was edited or deleted: the opener reloads.
    bool Zmieniono = false;

    // The slip window for one slip; true when it changed the slip.
    std::function<bool(QWidget* okno, TKPKW rodzaj, std::int32_t ID_Zdarzenia, bool edycja)> OtworzSlip;
    // The voucher of a slip, asking first.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia)> WydrukZdarzenia;

    const TSzczegolyKPKW& Szczegoly() const { return dane; }

    QGroupBox* GroupBoxSzczegoly = nullptr;
    QWidget* PanelSiatki = nullptr;
    platforma::TSiatka* DrawGridKPKWSzczegoly = nullptr;
    QLabel* LabelRazem = nullptr;
    QPushButton* SpeedButtonPotwierdzenie = nullptr;
    QPushButton* SpeedButtonEdycja = nullptr;
    QPushButton* SpeedButtonUsuniecie = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    const TZdarzenieKPKW* Wybrany() const;
    TKontekstUprawnienKPKW Uprawnienia(bool& dobrze);
    void ZapamietajSasiada(int wiersz);
    void Zakonczenie(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    TSzczegolyKPKW dane;
    std::int32_t cel = 0;
    std::int32_t zapasowy = 0;
    int gorny = -1;
};

// Opens the list modally for one row of the totals window; true when a slip
// was changed.
bool OtworzSzczegolyKPKW(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t filtr, int od, int doDnia,
                         TKPKW rodzaj);

} // namespace kredana
