#pragma once
#include "platform/Forma.h"

#include <string>
#include <vector>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace kredana {

// The print preview: a composed contract shown on screen instead of printed,
// read-only. The composer creates it, loads the document and shows it
// modally, one window at a time.
class TPodgladUmowyForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TPodgladUmowyForm(QWidget* rodzic = nullptr);
    ~TPodgladUmowyForm() override;

    QGroupBox* GroupBoxPodgladUmowy = nullptr;
    QTextEdit* RichEditPodglad = nullptr;
    QPushButton* SpeedButtonZamknij = nullptr;

    // Shows the document lines: two empty lines first, each line indented by
    // 20 blanks, bold and underline as such, the mark-up never as characters.
    void PokazDokument(const std::vector<std::string>& linie);

    // Whether a preview window exists (a second one is not opened).
    static bool CzyIstnieje();

private:
    static int istniejace;
};

} // namespace kredana
