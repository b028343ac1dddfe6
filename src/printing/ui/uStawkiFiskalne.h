#pragma once
#include "platform/Forma.h"

#include <array>

class QGroupBox;
class QKeyEvent;
class QPushButton;

namespace kredana {

class TMyComboBox;
struct TKontekstProgramu;

// The workstation's six tax letters of the fiscal printer, each chosen from
// "A" to "G" and stored in "Kredana.dat".
class TStawkiFiskalneForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TStawkiFiskalneForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // In the column's order: 23 %, 8 %, 0 %, 5 %, 0 % technical, exempt.
    static constexpr int kIloscStawek = 6;
    std::array<TMyComboBox*, kIloscStawek> Listy{};

    QGroupBox* GroupBoxStawkiFiskalne = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

    // Stores the chosen letters and rewrites the workstation file; false when
    // nothing was saved (no database, or the write failed and the program ends).
    bool Zapis();
    // Asks about unsaved changes; closes unless the answer keeps the window.
    void Zamknij();

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    bool KlawiszListy(int numer, QKeyEvent* klawisz);
    bool CzyZmieniono() const;

    TKontekstProgramu& kontekst;
    bool przewijanieBezCTRL = false;
    bool zamykanie = false;
};

// Opens the window modally over okno.
void PokazStawkiFiskalne(QWidget* okno, TKontekstProgramu& kontekst);

inline constexpr const char* kKomunikatStawkiZapisane = "Dane zostały zapisane pomyślnie.";
inline constexpr const char* kKomunikatStawkiBladZapisu =
    "Nie można zmienić danych w pliku z ustawieniami.\r\nProgram zostanie wyłączony.";

} // namespace kredana
