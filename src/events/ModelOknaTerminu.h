#pragma once
#include "cash/KsiegowanieBilansu.h"
#include "contracts/DatyZwrotu.h"
#include "events/ModelOknaZdarzenia.h"
#include "events/Przedluzenie.h"

#include <optional>
#include <string_view>

namespace kredana {

// The event windows that move the contract's term.
enum class TRodzajTerminu { Przedluzenie, Odroczenie };

// Whether the counts of the new-term list take the extra day: the extension
// when the contract doubles it, the deferral as the period's own counts do.
bool DzienDodatkowyListy(const TModelOknaZdarzenia& m, TRodzajTerminu rodzaj);

// The new terms offered for the event day by the settings; in edit mode the
// edited event's term is the one selected.
TListaDatZwrotu ListaTerminowOkna(const TModelOknaZdarzenia& m, bool dzienDodatkowy);

// The preview of the new term N; the extension's counts the amount P and the
// discount R as typed.
TPodgladTerminu PodgladTerminuOkna(const TModelOknaZdarzenia& m, TRodzajTerminu rodzaj, int N, TKwota P,
                                   TKwota R, const TListaOprocentowania& lista);

// The chosen entry's text read as the new term N: no date or one before the
// event day is refused; the event day itself is asked about first.
enum class TOcenaTerminu { Nieprawidlowy, WDniuZdarzenia, Przyjety };
TOcenaTerminu OcenaTerminu(const TModelOknaZdarzenia& m, std::string_view tekst, int& N);

// The extension's payment P with the discount R against F and the limit.
TDecyzjaPlatnosci DecyzjaPrzedluzenia(const TModelOknaZdarzenia& m, TKwota P, TKwota R);
// What the next term will owe: the fee of the next period up to N plus what
// this payment leaves short.
TKwota OplatyKolejnyTerminPrzedluzenia(const TModelOknaZdarzenia& m, int N, TKwota niedoplata,
                                       const TListaOprocentowania& lista);
// An edited extension that took money has its old booking undone first.
std::optional<TKsiegowanieBilansu> KsiegowanieStarePrzedluzenia(const TModelOknaZdarzenia& m);
// The booking of the payment P on day E (none when nothing was paid).
std::optional<TKsiegowanieBilansu> KsiegowanieWplatyPrzedluzenia(int E, TKwota P, bool karta);

} // namespace kredana
