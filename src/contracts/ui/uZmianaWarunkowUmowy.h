#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Opens the terms change of one contract; panel and siatka are the caller's
// event panel and grid (either may be absent). True when it saved.
bool ZmienWarunkiUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                       QWidget* siatka);

} // namespace kredana
