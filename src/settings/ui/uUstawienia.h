#pragma once
#include "platform/Forma.h"
#include "settings/ui/ZadanieUstawien.h"

namespace kredana {

struct TKontekstProgramu;

// The settings window: the shared options, the main password and this
// workstation's record; doors to the interest table, the invoice settings,
// the PCC taxpayer data and the fiscal tax rates; and the requests for the
// administrative settings and the cashier register.
class TUstawieniaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TUstawieniaForm(TKontekstProgramu& kontekst, QWidget* rodzic = nullptr);
    ~TUstawieniaForm() override;

    // The request the window closed with.
    TZadanieUstawien Zadanie() const { return zadanie; }

private:
    TKontekstProgramu& kontekst;
    TZadanieUstawien zadanie = TZadanieUstawien::Brak;
};

} // namespace kredana
