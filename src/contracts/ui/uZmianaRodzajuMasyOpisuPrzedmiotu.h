#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Opens the item change (kind, mass, description) of one contract: the
// window's result code, -2 not run.
int ZmienRodzajMasaOpis(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);

} // namespace kredana
