#include "printing/ui/WydrukZdarzenia.h"

namespace kredana {

void WydrukZdarzenia(TKontekstProgramu& kontekst, QWidget* Handle, std::int32_t ID_Zdarzenia,
                     std::int32_t Copies, bool Ask) {
    (void)kontekst;
    (void)Handle;
    (void)ID_Zdarzenia;
    (void)Copies;
    (void)Ask;
}

} // namespace kredana
