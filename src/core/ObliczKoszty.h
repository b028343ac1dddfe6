#pragma once
#include "core/Kody.h"
#include "core/Kwoty.h"
#include "core/Oprocentowanie.h"

namespace kredana {

// The fee of one whole day at the daily rate stawka (percent) on the contract
// amount, in whole grosze. A period's fee is always a whole number of days
// times this rounded day fee.
TKwota OplataZaDzien(TKwota stawka, TKwota Kwota);

// The fees of one period of a contract, from DataOd to DataDo, at the daily
// rate up to the term DataZwrotu and at the after-term rate beyond it, with
// the minimum fee, the PCC tax, the fixed fees, the minimum number of days and
// the rounding the contract carries. Days are day numbers; every amount and
// rate is an Amount (-1 where noted as "none"). The interest table counts only
// when both AutoZaawansowaneOprocentowanie and UzyjTabeliOprocentowania are
// set. Never negative: a period that ends before it starts counts no days.
TKwota ObliczKoszty(int DataOd, int DataDo, int DataZwrotu, TKwota Kwota, TKwota KwotaZwrotuReczna,
                    TKwota MinimalnaOplata, TKwota OprocentowanieZa1Dzien,
                    TKwota OprocentowanieZa1DzienPoTerminie, TKwota StalaOplataProcent,
                    TKwota StalaOplataKwota, int MinimalnaIloscDni, bool Zaokraglanie, bool Bez1Dnia,
                    bool Przedluzenie2x, bool PierwszyOkres, bool DoliczPCC, bool ZawszeDoliczajStaleOplaty,
                    bool AutoZaawansowaneOprocentowanie, bool UzyjTabeliOprocentowania, TTypUmowy TypUmowy,
                    const TListaOprocentowania& ListaOprocentowania);

} // namespace kredana
