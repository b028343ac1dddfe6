#pragma once
#include "core/Ladowanie.h"
#include "core/ui/EditKwoty.h"
#include "platform/Forma.h"
#include "platform/KolejnoscPol.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platforma {
class TSiatka;
}

namespace kredana {

class TBaza;
struct TKontekstProgramu;

// The client search: clients found by any combination of criteria, and from
// the list a new contract, the client's contracts or, in change-client mode,
// the pick of the client.
class TKlientZnajdzForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TKlientZnajdzForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    bool TrybZmianyKlienta = false; // input: "NOWA UMOWA" picks the client
    bool ZOknaGlownego = false;     // input: with the main window's ways (see TKlienciForm)

    // Output.
    bool WyborZakonczony = false;   // a contract was saved, or a client picked
    bool WybranoKlienta = false;    // change-client mode: WybranyKlient was picked
    std::int32_t WybranyKlient = 0; // the picked client, or the one selected on "[ESC] Powrót"
    // Closed with "NOWA UMOWA" for WybranyKlient without ZOknaGlownego.
    bool NowaUmowaKlienta = false;

    std::vector<TKlient> ZnalezieniKlienci;

    void SpeedButtonSzukajKlientowClick();
    void SpeedButtonNowaUmowaClick();
    void SpeedButtonPokazUmowyKlientaClick();
    void SpeedButtonWyczyscWszystkoClick();
    void SpeedButtonZamknijClick();

    QLineEdit *EditNazwisko = nullptr, *EditImie = nullptr, *EditUlica = nullptr, *EditMiasto = nullptr,
              *EditNrDowodu = nullptr, *EditPESEL = nullptr, *EditUpowazniony = nullptr,
              *EditKomentarzOpis = nullptr, *EditNIP = nullptr, *EditInnyDokument = nullptr,
              *EditTelefon = nullptr;
    TEditOprocentowania* EditOprocentowanieZa1Dzien = nullptr;
    QCheckBox *CheckBoxKomentarz = nullptr, *CheckBoxNieZawieracUmow = nullptr;
    platforma::TSiatka* DrawGridKlienci = nullptr;
    QPushButton *SpeedButtonSzukajKlientow = nullptr, *SpeedButtonWyczyscWszystko = nullptr,
                *SpeedButtonNowaUmowa = nullptr, *SpeedButtonPokazUmowyKlienta = nullptr,
                *SpeedButtonZamknij = nullptr;
    QLabel* StatusBar = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void UstawPodpisy(int fokus); // 0 elsewhere, 1 grid, 2 an edit or a check box
    void UstawKomentarz(bool zaznaczony);
    void PokazWynik(bool zWierszami);
    int Wybrany() const;
    // The order of the search fields for Up, Down and Enter; it starts again
    // after the last one.
    platforma::TKolejnoscPol kolejnosc;

    TKontekstProgramu& kontekst;
    TBaza& baza;
};

} // namespace kredana
