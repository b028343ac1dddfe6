/*
 * Sorts the event kinds for the deletion of contract events, gives the cash-book posting an event
 * made when it was written, and rebuilds the contract's stock-out period rows from the events that
 * remain. The kind tests and KsiegowanieZdarzenia only read their arguments.
 * OdbudujOkresySprzedazy drives the local TOkresy helper, which writes SprzedazKonfiskata rows on
 * the caller's query. It first deletes every row of the contract, then replays the events in list
 * order: a closing opens a period, and an undo ends that period or drops it.
 */
#include "contracts/UsuniecieZdarzenReguly.h"

#include "core/TabelaSprzedazyKonfiskaty.h"

namespace kredana {

using R = TRodzajZdarzenia;

// True for eight kinds: the four item closings and their four undos, with ZwrotCzesciowa as the
// undo of a partial sale.
bool ZdarzenieCzesciowe(R r) {
    switch (r) {
    case R::SprzedazVATMarzaCzesciowa:
    case R::KonfiskataCzesciowa:
    case R::CofniecieKonfiskatyCzesciowa:
    case R::StrataCzesciowa:
    case R::CofniecieStratyCzesciowa:
    case R::PrzewlaszczenieZamknieteCzesciowa:
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
    case R::ZwrotCzesciowa:
        return true;
    default:
        return false;
    }
}

bool ZdarzenieZamykajacePrzedmiot(R r) {
    return r == R::SprzedazVATMarzaCzesciowa || r == R::KonfiskataCzesciowa || r == R::StrataCzesciowa ||
           r == R::PrzewlaszczenieZamknieteCzesciowa;
}

bool ZdarzenieCofajacePrzedmiot(R r) {
    return r == R::ZwrotCzesciowa || r == R::CofniecieKonfiskatyCzesciowa ||
           r == R::CofniecieStratyCzesciowa || r == R::CofnieciePrzewlaszczeniaZamknieteCzesciowa;
}

// Maps an undo to the status its item had while closed, so deleting the undo puts the item back in
// that status; a kind that is not an undo gives Nieznany.
TStatusPrzedmiotu StatusPoCofnieciu(R r) {
    switch (r) {
    case R::ZwrotCzesciowa:
        return TStatusPrzedmiotu::SprzedazVATMarza;
    case R::CofniecieKonfiskatyCzesciowa:
        return TStatusPrzedmiotu::Konfiskata;
    case R::CofniecieStratyCzesciowa:
        return TStatusPrzedmiotu::Strata;
    case R::CofnieciePrzewlaszczeniaZamknieteCzesciowa:
        return TStatusPrzedmiotu::PrzewlaszczenieZamkniete;
    default:
        return TStatusPrzedmiotu::Nieznany;
    }
}

// Rebuilds the posting from the event's own fields: a pickup posts value, fees, amount collected
// and the card flag; sales post the amount collected and the card flag; every other kind posts
// nothing.
std::optional<TKsiegowanieBilansu> KsiegowanieZdarzenia(const TZdarzenieUmowa& z) {
    switch (z.RodzajZdarzenia) {
    case R::Odbior:
        return KsiegowanieOdbioru(z.Data, z.Wartosc, z.Oplaty, z.KwotaPobrana, z.PlatnoscKarta);
    case R::Przedluzenie:
        // An extension that collected 0 or less wrote no cash, so there is nothing to take back.
        if (z.KwotaPobrana <= 0) {
            return std::nullopt;
        }
        return KsiegowaniePrzedluzenia(z.Data, z.KwotaPobrana, z.PlatnoscKarta);
    case R::SprzedazVATMarza:
    case R::SprzedazVATMarzaCzesciowa:
        return KsiegowanieSprzedazy(z.Data, z.KwotaPobrana, z.PlatnoscKarta);
    case R::Zwrot:
    case R::ZwrotCzesciowa:
        // A return is always paid back in cash.
        return KsiegowanieZwrotu(z.Data, z.KwotaPobrana);
    default:
        return std::nullopt;
    }
}

namespace {

// The three kinds of period row; TypOkresu maps each one to the stored TTypSprzedazy.
enum class TTyp { Sprzedaz, KonfPrzewlStrata, ZamkniecieCzesciowe };

TTypSprzedazy TypOkresu(TTyp t) {
    switch (t) {
    case TTyp::Sprzedaz:
        return TTypSprzedazy::SprzedazVATMarza;
    case TTyp::KonfPrzewlStrata:
        return TTypSprzedazy::KonfPrzewlStrata;
    default:
        return TTypSprzedazy::ZamkniecieCzesciowe;
    }
}

// Writes period rows scoped to one contract: each new row carries ID_Umowy_, and each change or
// delete goes by event ID or by contract and type.
class TOkresy {
public:
    TOkresy(TZapytanie& q, std::int32_t ID_Umowy) : q_(q), ID_Umowy_(ID_Umowy) {}

    // The event and item IDs are set only when above 0. Passing 0, 0 (as the contract-wide partial
    // closing does) leaves both at the row's defaults.
    void Otworz(std::int32_t ID_Zdarzenia, std::int32_t ID_SprzedazCzesciowa, TTyp typ, int dzien) {
        TWierszSprzedazyKonfiskaty w{.ID_Umowy = ID_Umowy_, .Typ = TypOkresu(typ), .DataOD = dzien};
        if (ID_Zdarzenia > 0) {
            w.ID_Zdarzenia = ID_Zdarzenia;
        }
        if (ID_SprzedazCzesciowa > 0) {
            w.ID_SprzedazCzesciowa = ID_SprzedazCzesciowa;
        }
        DodajWierszSprzedazyKonfiskaty(q_, w);
    }

    // The period of the closing event ends on dzien when that is later than
    // its start; a closing undone on its own day leaves no period.
    void Zakoncz(std::int32_t ID_Zdarzenia, int dzienZamkniecia, int dzien) {
        const TWarunekSprzedazyKonfiskaty zdarzenia{.ID_Zdarzenia = ID_Zdarzenia};
        if (dzien > dzienZamkniecia) {
            ZmienWierszeSprzedazyKonfiskaty(q_, {.DataDO = dzien}, zdarzenia);
        } else {
            UsunWierszeSprzedazyKonfiskaty(q_, zdarzenia);
        }
    }

    // On a later day every ZamkniecieCzesciowe row of the contract gets DataDO = dzien. On the
    // same or an earlier day only the rows that start on dzienZamkniecia are deleted.
    void ZakonczCzesciowe(int dzienZamkniecia, int dzien) {
        TWarunekSprzedazyKonfiskaty czesciowe{.ID_Umowy = ID_Umowy_,
                                              .Typ = TypOkresu(TTyp::ZamkniecieCzesciowe)};
        if (dzien > dzienZamkniecia) {
            ZmienWierszeSprzedazyKonfiskaty(q_, {.DataDO = dzien}, czesciowe);
        } else {
            czesciowe.DataOD = dzienZamkniecia;
            UsunWierszeSprzedazyKonfiskaty(q_, czesciowe);
        }
    }

    void UsunWszystkie() { UsunWierszeSprzedazyKonfiskaty(q_, {.ID_Umowy = ID_Umowy_}); }

private:
    TZapytanie& q_;
    std::int32_t ID_Umowy_;
};

} // namespace

void OdbudujOkresySprzedazy(TZapytanie& q, std::int32_t ID_Umowy, const TListaZdarzen& zdarzenia, TKwota K) {
    TOkresy okresy(q, ID_Umowy);
    // Clearing first lets the replay write each period once, however often the rebuild runs.
    okresy.UsunWszystkie();
    // Rp: what of the contract amount is still not closed through its items.
    TKwota Rp = K;
    // -1 and 0 mean no whole-contract closing and no contract-wide partial closing has been seen
    // yet; a later closing overwrites both.
    int dzienCalej = -1;
    std::int32_t idCalej = 0;
    int dzienCzesciowej = -1;
    for (const TZdarzenieUmowa& z : zdarzenia) {
        const R r = z.RodzajZdarzenia;
        switch (r) {
        case R::SprzedazVATMarza:
        case R::Konfiskata:
        case R::Strata:
        case R::PrzewlaszczenieZamkniete:
            dzienCalej = z.Data;
            idCalej = z.ID_Zdarzenia;
            okresy.Otworz(z.ID_Zdarzenia, 0,
                          r == R::SprzedazVATMarza ? TTyp::Sprzedaz : TTyp::KonfPrzewlStrata, z.Data);
            continue;
        case R::CofniecieKonfiskaty:
        case R::CofniecieStraty:
        case R::CofnieciePrzewlaszczeniaZamkniete:
        case R::Zwrot:
            // An undo of the whole contract ends the period of the most recent whole-contract
            // closing.
            okresy.Zakoncz(idCalej, dzienCalej, z.Data);
            continue;
        default:
            break;
        }
        // Partial events without an item ID open or end nothing.
        if (z.ID_SprzedazCzesciowa <= 0) {
            continue;
        }
        if (ZdarzenieZamykajacePrzedmiot(r)) {
            okresy.Otworz(z.ID_Zdarzenia, z.ID_SprzedazCzesciowa,
                          r == R::SprzedazVATMarzaCzesciowa ? TTyp::Sprzedaz : TTyp::KonfPrzewlStrata,
                          z.Data);
            // Worked example with K = 1000: closing an item worth 400 leaves Rp = 600. Closing the
            // next item worth 600 fails 600 < 600, so Rp becomes 0 and a contract-wide
            // partial-closing period opens on that day.
            if (z.Wartosc < Rp) {
                Rp -= z.Wartosc;
            } else {
                Rp = 0;
                okresy.Otworz(0, 0, TTyp::ZamkniecieCzesciowe, z.Data);
                dzienCzesciowej = z.Data;
            }
        } else if (ZdarzenieCofajacePrzedmiot(r)) {
            // The matching closing is the event whose ID_Zdarzenia2 names this undo and which has
            // the same item; the whole list is searched. With no match, the undo changes neither
            // the periods nor Rp.
            const TZdarzenieUmowa* zamkniecie = nullptr;
            for (const TZdarzenieUmowa& k : zdarzenia) {
                if (k.ID_Zdarzenia2 == z.ID_Zdarzenia && k.ID_SprzedazCzesciowa == z.ID_SprzedazCzesciowa) {
                    zamkniecie = &k;
                    break;
                }
            }
            if (zamkniecie == nullptr) {
                continue;
            }
            okresy.Zakoncz(zamkniecie->ID_Zdarzenia, zamkniecie->Data, z.Data);
            // While some amount is still open, the undone item's value is added back. At 0, Rp
            // restarts from that value and the contract-wide closing ends, but only if the undo is
            // not dated before it.
            if (Rp > 0) {
                Rp += z.Wartosc;
            } else if (Rp == 0) {
                Rp = z.Wartosc;
                // The contract closed through its items is open again.
                if (dzienCzesciowej >= 0 && z.Data >= dzienCzesciowej) {
                    okresy.ZakonczCzesciowe(dzienCzesciowej, z.Data);
                    dzienCzesciowej = -1;
                }
            }
            // The cap keeps Rp at or below the contract amount. For example, K = 1000 with Rp =
            // 600 and an undo worth 600 gives 1200, which is cut to 1000.
            if (Rp > K) {
                Rp = K;
            }
        }
    }
}

} // namespace kredana
