#pragma once
#include "core/ListaKasjerow.h"
#include "people/ui/uKasjer.h"
#include "platform/Forma.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kredana {

class TBaza;
struct TKontekstProgramu;
struct TUstawieniaLokalne;

// The cashier register: lists the cashiers and adds, edits and deletes them
// (the editor is TKasjerForm). Works on the program's connection and query.
class TKasjerzyForm : public platforma::TForma {
    Q_OBJECT
public:
    TKasjerzyForm(TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji = {},
                  QWidget* rodzic = nullptr);

    const std::vector<TKasjer>& ListaKasjerow() const { return listaKasjerow; }
    // The cashier to select after the next load (0 the first row) and the top
    // row to restore (-1 none); both reset by every load.
    std::int64_t KasjerDoZaznaczenia = 0;
    int GornyWiersz = -1;

    QWidget* PanelSiatki = nullptr;
    QTableWidget* DrawGridKasjerzy = nullptr;
    QPushButton* SpeedButtonDodanieKasjera = nullptr;
    QPushButton* SpeedButtonEdycjaKasjera = nullptr;
    QPushButton* SpeedButtonUsuniecieKasjera = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;
    QLabel* StatusBar = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void SpeedButtonDodanieKasjeraClick();
    void SpeedButtonEdycjaKasjeraClick();
    void SpeedButtonUsuniecieKasjeraClick();
    // Opens the editor for one cashier (0 a new one); true when it saved.
    bool OtworzEdytor(std::int64_t id, std::int64_t& zapisanyId);
    int ZaznaczonyWiersz() const;
    // The password column: stars, but an empty cell for the selected cashier
    // without a password while F1 is held on the grid (a stored password
    // cannot be shown).
    void PokazKolumneHasla();

    TKontekstProgramu& kontekst;
    TBaza& baza;
    TUstawieniaLokalne& ustawienia;
    TUstawOpisOperacji ustawOpisOperacji;
    std::vector<TKasjer> listaKasjerow;
    bool edytorOtwarty = false;
    // F1 is held down on the grid.
    bool PokazHaslo = false;
};

// Opens the cashier register (from the settings of the main window); the
// workstation record is the main window's, rewritten when the logged-in
// cashier is deleted. Nothing happens while a register is open already.
void PokazKasjerow(QWidget* okno, TKontekstProgramu& kontekst, TUstawOpisOperacji ustawOpisOperacji = {});

inline constexpr const char* kOpisOperacjiBezKasjera = "  Operacje  ";

} // namespace kredana
