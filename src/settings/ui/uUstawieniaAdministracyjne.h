#pragma once
#include "platform/Forma.h"
#include "settings/UstawieniaAdministracyjne.h"

#include <array>
#include <vector>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QPushButton;
class QTextEdit;

namespace kredana {

class TEditTekstuCP1250;
class TMyComboBox;
struct TKontekstProgramu;

// The administrative settings: which point of the firm this installation is,
// the point's phone for the print-out headers and its bold style; the doors
// to clearing the database, restoring it from a copy and copying the clients
// of an older database.
class TUstawieniaAdministracyjneForm : public platforma::TForma {
    Q_OBJECT
public:
    TUstawieniaAdministracyjneForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    // Loads the points and the stored values; false when nothing was loaded
    // (no database, or a failure that ends the program).
    bool WczytajDane();
    // Saves the point, the phone and its style, reloading what follows the
    // point; false when nothing was saved.
    bool Zapis();
    // Closes, asking first about a change not saved.
    void Zamknij();

    const std::vector<TPunktAdministracji>& Punkty() const { return punkty; }

    TMyComboBox* MyComboBoxPunkt = nullptr;
    QGroupBox* GroupBoxDaneFirmy = nullptr;
    QGroupBox* GroupBoxDanePunktu = nullptr;
    QTextEdit* RichEditFirma = nullptr;
    QTextEdit* RichEditPunkt = nullptr;
    TEditTekstuCP1250* EditPunktTelefon = nullptr;
    QCheckBox* CheckBoxPunktTelefonPogrubienie = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    // In the order of the clearing's options.
    std::array<QCheckBox*, 6> CheckBoxyCzyszczenia{};
    QPushButton* SpeedButtonWyczyscBazeDanych = nullptr;
    QCheckBox* CheckBoxPrzywracanieBazyDanychWykonajKopie = nullptr;
    QPushButton* SpeedButtonPrzywrocenieBazyDanychZKopii = nullptr;
    QPushButton* SpeedButtonPrzepisanieKlientow = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void wheelEvent(QWheelEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void UtworzKontrolki();
    void PokazDaneFirmyPunktu();
    bool KlawiszListy(QKeyEvent* klawisz);
    bool KlawiszTelefonu(QKeyEvent* klawisz);
    // The reload the database operations run after they replaced the file.
    bool WczytajPoZmianieBazy();
    TUstawieniaAdministracyjne Wybrane() const;
    bool Zakoncz(const std::string& komunikat);

    TKontekstProgramu& kontekst;
    std::vector<TPunktAdministracji> punkty;
    // Whether Up and Down step the points without Ctrl (read after the
    // database was replaced; off until then).
    bool przewijanieBezCTRL = false;
    // A wheel turn while the list had the focus: the next arrow steps it.
    bool krokKolkiem = false;
    bool wypelnianie = true;
    bool zamykanie = false;
};

} // namespace kredana
