#pragma once
#include "invoices/Faktura.h"
#include "platform/Forma.h"

#include <cstdint>
#include <vector>

namespace kredana {

struct TKontekstProgramu;

// The window of one VAT-margin invoice. Inputs before showing: ID_Faktury
// (0 a new invoice), ID_Zdarzenia (the sale to add as a line, 0 none) and
// ID_Pozycji_Faktury (the line to select, -1 none). After closing, Zapisano
// says whether an invoice was stored or a line removed while it was open.
class TFakturaVATMarzaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaVATMarzaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);

    std::int32_t ID_Faktury = 0;
    std::int32_t ID_Zdarzenia = 0;
    std::int32_t ID_Pozycji_Faktury = -1;
    bool Zapisano = false;

protected:
    void Wczytaj() override;

private:
    TKontekstProgramu& kontekst;
};

} // namespace kredana
