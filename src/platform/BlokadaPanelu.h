#pragma once
#include <QPointer>
#include <QWidget>

namespace platforma {

// While a modal editor opened from a panel of events is shown, that panel is
// disabled (only when both the panel and its grid are given and the panel is
// enabled); afterwards it is enabled again and the grid gets the focus back
// when it had it.
class TBlokadaPanelu {
public:
    TBlokadaPanelu(QWidget* panel, QWidget* siatka) {
        if (panel != nullptr && siatka != nullptr && panel->isEnabled()) {
            this->panel = panel;
            this->siatka = siatka;
            fokus = siatka->hasFocus();
            panel->setEnabled(false);
        }
    }
    ~TBlokadaPanelu() {
        if (panel == nullptr) {
            return;
        }
        panel->setEnabled(true);
        if (fokus && siatka != nullptr && siatka->isEnabled() && siatka->isVisible()) {
            siatka->setFocus();
        }
    }
    TBlokadaPanelu(const TBlokadaPanelu&) = delete;
    TBlokadaPanelu& operator=(const TBlokadaPanelu&) = delete;

private:
    QPointer<QWidget> panel;
    QPointer<QWidget> siatka;
    bool fokus = false;
};

} // namespace platforma
