#pragma once
#include "platform/Forma.h"
#include "reports/Filtr.h"

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// The contract search: the criteria typed here become the filter of the
// contract list, opened over this window by "[CTRL + ENTER] Szukaj umów".
// The filter lives as long as the window; closing it clears the filter.
class TSzukanieUmowForm : public platforma::TForma {
    Q_OBJECT
public:
    TSzukanieUmowForm(TKontekstProgramu& kontekst, TUslugiObslugiUmowy& uslugi, QWidget* rodzic = nullptr);
    ~TSzukanieUmowForm() override;

    const TFiltr& Filtr() const { return filtr; }

private:
    TKontekstProgramu& kontekst;
    TUslugiObslugiUmowy& uslugi;
    TFiltr filtr;
};

} // namespace kredana
