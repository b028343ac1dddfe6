#pragma once
#include "core/Kwoty.h"
#include "core/TabelaBilansu.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// The booking of each kind of operation on its day D.
// A new contract pays its amount out.
TKsiegowanieBilansu KsiegowanieNowejUmowy(int D, TKwota kwota);
// A contract's amount changed from stara to nowa (D: its grant day).
TKsiegowanieBilansu KsiegowanieZmianyKwotyUmowy(int D, TKwota stara, TKwota nowa);
// A redemption: the contract amount (the event's Wartosc) and the fees
// taken come in; pobrana is the event's KwotaPobrana.
TKsiegowanieBilansu KsiegowanieOdbioru(int D, TKwota wartosc, TKwota oplaty, TKwota pobrana, bool karta);
// An extension books only the fees taken, when there are any.
TKsiegowanieBilansu KsiegowaniePrzedluzenia(int D, TKwota pobrana, bool karta);
// A sale under the VAT margin scheme, whole or of one item.
TKsiegowanieBilansu KsiegowanieSprzedazy(int D, TKwota kwota, bool karta);
// A sale taken back: the amount paid back leaves the till.
TKsiegowanieBilansu KsiegowanieZwrotu(int D, TKwota kwota);
// Cash-in and cash-out slips.
TKsiegowanieBilansu KsiegowanieKP(int D, TKwota kwota);
TKsiegowanieBilansu KsiegowanieKW(int D, TKwota kwota);

// The same booking with every amount and count negated: what undoes it.
TKsiegowanieBilansu Odwrotne(const TKsiegowanieBilansu& k);

// What a booking does when its day is not in the book: refuses (the caller
// refuses its write and rolls back), or leaves that day out and still moves
// the later days.
enum class TBrakDniaBilansu { Odmowa, Pomin };

// Books k inside the caller's open transaction (it never commits), through
// the table's writer: the kind columns and the till amount are added to the
// day's row, and, paid in cash, the opening and closing amounts of every
// later day move by the till amount. False when the day is not in the book
// and brakDnia refuses (then nothing was written). Undoing books the same
// record negated. Database errors throw.
bool ZaksiegujWBilansie(TZapytanie& q, const TKsiegowanieBilansu& k,
                        TBrakDniaBilansu brakDnia = TBrakDniaBilansu::Odmowa);

// An edited operation: the old booking is undone and the new one booked,
// each on its own day and with its own card flag. Amounts that an edit
// cannot change (counts, redeemed amounts) are equal in both and cancel.
bool ZmienKsiegowanie(TZapytanie& q, const TKsiegowanieBilansu& stare, const TKsiegowanieBilansu& nowe);

// "Brak dnia yyyy-MM-dd w bilansie kasowym."
std::string KomunikatBrakuDniaBilansu(int D);

} // namespace kredana
