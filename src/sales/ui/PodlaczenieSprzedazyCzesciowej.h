#pragma once
#include <cstdint>
#include <functional>

class QWidget;

namespace kredana {

struct TKontekstProgramu;
struct TUslugiObslugiUmowy;

// Opens the partial-sale register of a contract modally; its result (0, or 2
// when something was written). OdswiezIloscUmow: the main window's counts.
int OtworzSprzedazCzesciowa(TKontekstProgramu& kontekst, QWidget* okno, std::int32_t ID_Umowy,
                            const std::function<bool()>& OdswiezIloscUmow);

// The register as the service window's choice 6 and as the service entry's
// window for a contract in partial sale. The register needs the program's
// context, which the service hooks do not carry, so it is passed here.
void PodlaczSprzedazCzesciowa(TUslugiObslugiUmowy& uslugi, TKontekstProgramu& kontekst);

} // namespace kredana
