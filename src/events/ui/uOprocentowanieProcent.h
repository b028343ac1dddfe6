#pragma once
#include "core/Kwoty.h"
#include "events/ui/OknoOprocentowania.h"

class QLabel;

namespace kredana {

class TEditOprocentowania;

// The daily rate of one cell of the interest table.
class TOprocentowanieProcentForm : public TOknoOprocentowania {
    Q_OBJECT
public:
    explicit TOprocentowanieProcentForm(QWidget* rodzic = nullptr);

    // In: the cell's bands and its rate (-1 unset); out, once Zatwierdzono,
    // the rate (-1: an unset cell left unset).
    int IloscDniOD = 1;
    int IloscDniDO = -1;
    TKwota KwotaUmowyOD = kGrosz;
    TKwota KwotaUmowyDO = -1;
    TKwota Oprocentowanie = -1;

    QLabel* LabelIloscDni = nullptr;
    QLabel* LabelKwotaUmowy = nullptr;
    TEditOprocentowania* EditOprocentowanieProcent = nullptr;

protected:
    void Wczytaj() override;
    void Zatwierdz() override;
    void WejsciePola() override;
    void WyjsciePola() override;
    bool KlawiszPola(int klawisz) override;
};

} // namespace kredana
