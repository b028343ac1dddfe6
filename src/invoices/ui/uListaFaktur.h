#pragma once
#include "invoices/ListaFaktur.h"
#include "platform/Forma.h"

#include <cstdint>
#include <vector>

namespace kredana {

class TBaza;

// The stored VAT-margin invoices in order of issue, to attach a sale to.
// In: ID_Faktury to preselect (0 none) and PierwszyWiersz, the top row to
// restore (-1 none). Out: Wybrano, the chosen ID_Faktury and the top row.
class TListaFakturForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TListaFakturForm(TBaza& baza, QWidget* rodzic = nullptr);

    bool Wybrano = false;
    std::int32_t ID_Faktury = 0;
    std::int32_t PierwszyWiersz = -1;

protected:
    void Wczytaj() override;

private:
    TBaza& baza;
    std::vector<TFaktura> lista;
};

} // namespace kredana
