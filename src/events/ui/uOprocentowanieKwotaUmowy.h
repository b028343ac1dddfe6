#pragma once
#include "core/Kwoty.h"
#include "events/ui/OknoOprocentowania.h"

class QLabel;

namespace kredana {

class TEditKwoty;

// The bound at which the last (open) amount band closes, read to the grosz.
class TOprocentowanieKwotaUmowyForm : public TOknoOprocentowania {
    Q_OBJECT
public:
    explicit TOprocentowanieKwotaUmowyForm(QWidget* rodzic = nullptr);

    TKwota Minimum = kGrosz; // in: the start of the band being closed
    TKwota KwotaUmowy = 0;   // out, once Zatwierdzono

    QLabel* LabelKwotaUmowy = nullptr;
    TEditKwoty* EditKwotaUmowy = nullptr;

protected:
    void Wczytaj() override;
    void Zatwierdz() override;
    void WejsciePola() override;
    void WyjsciePola() override;
    bool KlawiszPola(int klawisz) override;
};

} // namespace kredana
