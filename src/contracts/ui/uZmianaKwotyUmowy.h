#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Opens the amount change of one contract: 0 saved, -2 not saved or not run.
int ZmienKwoteUmowy(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy);

} // namespace kredana
