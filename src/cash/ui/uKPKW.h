#pragma once
#include "cash/SlipyKPKW.h"
#include "platform/Forma.h"

#include <cstdint>
#include <functional>

class QGroupBox;
class QPushButton;

namespace platforma {
class TNaglowekSiatki;
class TSiatka;
} // namespace platforma

namespace kredana {

class TEditKwoty;
class TEditTekstuCP1250;
class TMyComboBox;
struct TKontekstProgramu;

// The slips of one kind (KP or KW) over a period, totalled per cashier, and,
// when the period ends today, the entry of a new slip for a cashier holding
// the kind's role.
class TKPKWForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKPKWForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // The period and kind, set by the opener before UstawOkres.
    int PierwszyDzien = 0;
    int OstatniDzien = 0;
    TKPKW Rodzaj = TKPKW::KP;
    // Sets the window's caption and the group box's for the period and kind.
    void UstawOkres();

    // Reloads the totals and the entry (first activation, after a change).
    void Wczytaj() override;
    // Records a new slip; druk prints its voucher after the commit.
    void Zapisz(bool druk);
    // Opens the selected row's slips.
    void PokazSzczegoly();

    // Bound by the opener: reload the cash balance window after a change.
    std::function<void()> OdswiezBilans;
    // Bound by the opener: the slip list of one row (cashier id, -1 or -2)
    // for the period and kind; true when it changed something.
    std::function<bool(QWidget* okno, std::int32_t ID_Kasjera, int od, int doDnia, TKPKW rodzaj)>
        OtworzSzczegoly;
    // The confirmation without receipt or card options; true when confirmed.
    std::function<bool(QWidget* okno)> ZatwierdzTransakcje;
    // Another cashier's password; true when given.
    std::function<bool(QWidget* okno, std::int32_t ID_Kasjera)> HasloKasjera;
    // The voucher of a saved slip.
    std::function<void(QWidget* okno, std::int32_t ID_Zdarzenia)> WydrukZdarzenia;

    const TSumyKPKW& Sumy() const { return sumy; }

    QGroupBox* GroupBoxKPKW = nullptr;
    QWidget* PanelSiatki = nullptr;
    platforma::TSiatka* DrawGridKasjerzy = nullptr;
    QGroupBox* GroupBoxZmiana = nullptr;
    TMyComboBox* MyComboBoxKasjer = nullptr;
    TEditKwoty* EditKwota = nullptr;
    TEditTekstuCP1250* EditKomentarz = nullptr;
    QPushButton* SpeedButtonZapisWydruk = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void Zakonczenie(const std::string& komunikat);
    void UstawWpis(bool wlaczony);
    void Kolor(QWidget* pole, bool fokus);
    bool Autoryzuj(std::int32_t ID_Kasjera);
    void WybranoWiersz();
    void WybranoKasjera();
    int WierszKasjera(std::int32_t ID_Kasjera) const;
    bool KlawiszKombi(int klawisz, Qt::KeyboardModifiers mod);

    TKontekstProgramu& kontekst;
    TSumyKPKW sumy;
    // The grid's header, whose second fixed line shows the total.
    platforma::TNaglowekSiatki* naglowek = nullptr;
    std::int32_t zapamietanyKasjer = 0;
    int zapamietanyGorny = -1;
    bool gotowe = false;
};

inline constexpr const char* kKomunikatKwotaNieprawidlowa = "Kwota jest nieprawidłowa.";
inline constexpr const char* kKomunikatKwotaNieDodatnia = "Kwota musi być większa niż 0,00 zł.";
inline constexpr const char* kPytanieKomentarzPusty = "Czy komentarz ma być pusty ?";

} // namespace kredana
