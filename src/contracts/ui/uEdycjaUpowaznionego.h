#pragma once
#include "platform/Forma.h"

#include <cstdint>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kredana {

struct TKontekstProgramu;

// The editor of the person authorised to redeem one contract: one text,
// written with its sort key in place (no event, no cash).
class TEdycjaUpowaznionyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TEdycjaUpowaznionyForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Umowy = 0; // input
    bool Zapisano = false;     // output: a save succeeded

    // Writes the field's text (trimmed); true when saved. A failed write ends
    // the program after its message.
    bool Zapisz();

    QGroupBox* GroupBoxUpowazniony = nullptr;
    QLineEdit* EditUpowazniony = nullptr;
    QPushButton* SpeedButtonZapis = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

protected:
    void Wczytaj() override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void Zamknij();

    TKontekstProgramu& kontekst;
    std::string zapisany; // the text as loaded or last saved, trimmed
};

// Opens the authorised-person editor of one contract; panel and siatka as for
// the terms change. True when it saved.
bool ZmienUpowaznionego(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                        QWidget* siatka);

} // namespace kredana
