#pragma once
#include <cstdint>

class QWidget;

namespace kredana {

struct TKontekstProgramu;

// Opens the authorised-person editor of one contract; panel and siatka as for
// the terms change. True when it saved.
bool ZmienUpowaznionego(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Umowy, QWidget* panel,
                        QWidget* siatka);

} // namespace kredana
