#pragma once
#include "core/Kwoty.h"

#include <cstdint>
#include <string>

namespace kredana {

class TZapytanie;

// What one operation that moves money books into the cash book Bilans: its
// day, the amounts and counts it adds to that day's kind columns, and its
// till amount, positive for money into the till and negative for money out.
// Paid by card, the till amount goes to the day's PlatnoscKarta instead and
// no closing amount moves. Undoing books the same record negated.
struct TKsiegowanieBilansu {
    int Data = 0;
    TKwota KwotaUmow = 0;
    std::int64_t IloscUmow = 0;
    TKwota KwotaOdebranychUmow = 0;
    std::int64_t IloscOdebranychUmow = 0;
    TKwota Oplaty = 0;
    TKwota KwotaSprzedazyVATMarza = 0;
    std::int64_t IloscSprzedazyVATMarza = 0;
    TKwota KwotaZwrotowSprzedazy = 0;
    std::int64_t IloscZwrotowSprzedazy = 0;
    TKwota KP = 0;
    TKwota KW = 0;
    TKwota Kasa = 0;
    bool Karta = false;

    bool operator==(const TKsiegowanieBilansu&) const = default;
};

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

// Books k inside the caller's open transaction (it never commits): one
// statement adds the kind columns and the till amount to the day's row, and,
// paid in cash, a second one moves the opening and closing amounts of every
// later day by the till amount. False when the day's statement changed no
// row (the day is not in the book: the caller refuses its write and rolls
// back). Database errors throw.
bool ZaksiegujWBilansie(TZapytanie& q, const TKsiegowanieBilansu& k);

// An edited operation: the old booking is undone and the new one booked,
// each on its own day and with its own card flag. Amounts that an edit
// cannot change (counts, redeemed amounts) are equal in both and cancel.
bool ZmienKsiegowanie(TZapytanie& q, const TKsiegowanieBilansu& stare, const TKsiegowanieBilansu& nowe);

// "Brak dnia yyyy-MM-dd w bilansie kasowym."
std::string KomunikatBrakuDniaBilansu(int D);

} // namespace kredana
