#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "platform/Forma.h"

#include <cstdint>
#include <string>

namespace kredana {

class TBaza;

// The editor of one invoice line: its four description lines, its kind, unit
// and quantity. A stored line (ID_Pozycji_Faktury above 0) is read and
// updated here; a line not yet stored comes in through the fields below and
// goes back through them (Zapisano true), and nothing is written.
class TFakturaVATMarzaPozycjaForm : public platforma::TForma {
    Q_OBJECT
public:
    explicit TFakturaVATMarzaPozycjaForm(TBaza& baza, QWidget* rodzic = nullptr);

    std::int32_t ID_Pozycji_Faktury = 0;
    int Data = -1;
    TRodzajPrzedmiotu RodzajPrzedmiotu = TRodzajPrzedmiotu::Nieznany;
    TJednostka Jednostka = TJednostka::Nieznany;
    TKwota IloscMasa = 0;
    TKwota Wartosc = 0;
    std::string OpisLinia1, OpisLinia2, OpisLinia3, OpisLinia4;
    bool Zapisano = false;
};

} // namespace kredana
