/*
 * Records and ends stock-out periods in SprzedazKonfiskata through the row helpers, all on the
 * caller's query object q. Both closing paths follow one pattern: PoczatekOkresu finds the latest
 * open row of a kind, then the open rows either get DataDO set or are deleted when the period
 * would cover no day. Each statement is built into q, so q is cleared before every new SQL text
 * and after each read.
 */
#include "contracts/OkresySprzedazy.h"

#include "core/Baza.h"
#include "core/TabelaSprzedazyKonfiskaty.h"

#include <optional>

namespace kredana {

namespace {

// Database code of the ZamkniecieCzesciowe kind, converted once for the query parameter below.
const int kTypZamkniecie = TypSprzedazyDoBazy(TTypSprzedazy::ZamkniecieCzesciowe);

// The DataOD of the one open period the condition picks (the latest when
// there were more), or none.
std::optional<int> PoczatekOkresu(TZapytanie& q) {
    // Expects q to hold the SQL and its parameters already. Only the first row is read, so the
    // caller's ORDER BY decides which period counts. Clearing afterwards lets the same q carry the
    // update or delete that follows.
    q.Otworz();
    std::optional<int> od;
    if (!q.Eof()) {
        od = static_cast<int>(q.Pole("DataOD").JakoInt());
    }
    q.Wyczysc();
    return od;
}

} // namespace

void DodajOkresSprzedazy(TZapytanie& q, std::int32_t ID_Umowy, std::int32_t ID_Zdarzenia,
                         std::int32_t ID_Przedmiotu, TTypSprzedazy typ, int dataOD) {
    DodajWierszSprzedazyKonfiskaty(q, {.ID_Umowy = ID_Umowy,
                                       .ID_Zdarzenia = ID_Zdarzenia,
                                       .ID_SprzedazCzesciowa = ID_Przedmiotu,
                                       .Typ = typ,
                                       .DataOD = dataOD});
}

void RegulaZamknieciaCzesciowego(TZapytanie& q, std::int32_t ID_Umowy, const TWynikAktualizacjiUmowy& stan,
                                 int dzien) {
    // Items closed the contract, so a new period with no event and no item starts on the closing
    // day.
    if (stan.StatusPrzed == TStatusUmowy::Otwarta && stan.StatusPo == TStatusUmowy::Zamknieta) {
        DodajOkresSprzedazy(q, ID_Umowy, 0, 0, TTypSprzedazy::ZamkniecieCzesciowe, stan.DataZamkniecia);
        return;
    }
    if (stan.StatusPrzed != TStatusUmowy::Zamknieta || stan.StatusPo != TStatusUmowy::Otwarta) {
        return;
    }
    // Only the open period moves: one closed by an earlier reopening keeps
    // the day it ended.
    q.Wyczysc();
    q.Dodaj("SELECT DataOD FROM SprzedazKonfiskata");
    q.Dodaj("WHERE ( (ID_Umowy=:par_ID_Umowy) AND (Typ=:par_Typ) AND (DataDO<0) )");
    q.Dodaj("ORDER BY DataOD DESC LIMIT 1");
    q.Ustaw("par_ID_Umowy", ID_Umowy);
    q.Ustaw("par_Typ", kTypZamkniecie);
    const std::optional<int> od = PoczatekOkresu(q);
    if (!od) {
        return;
    }
    const TWarunekSprzedazyKonfiskaty otwarty{
        .ID_Umowy = ID_Umowy, .Typ = TTypSprzedazy::ZamkniecieCzesciowe, .TylkoOtwarte = true};
    // Example: a period opened on day 100 and the contract reopened on day 105 gets DataDO 105.
    // Reopened on day 100, the period would span no day, so its open rows starting on day 100 are
    // deleted. The update sets DataDO on every open row of this kind for the contract.
    if (*od < dzien) {
        ZmienWierszeSprzedazyKonfiskaty(q, {.DataDO = dzien}, otwarty);
    } else {
        TWarunekSprzedazyKonfiskaty odDnia = otwarty;
        odDnia.DataOD = *od;
        UsunWierszeSprzedazyKonfiskaty(q, odDnia);
    }
}

bool ZamknijOkresZdarzenia(TZapytanie& q, std::int32_t ID_Zdarzenia, TTypSprzedazy typ, int dzien) {
    q.Wyczysc();
    q.Dodaj("SELECT DataOD FROM SprzedazKonfiskata");
    q.Dodaj("WHERE ( (ID_Zdarzenia=:par_ID_Zdarzenia) AND (Typ=:par_Typ) AND (DataDO<0) )");
    q.Dodaj("ORDER BY DataOD DESC LIMIT 1");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Ustaw("par_Typ", TypSprzedazyDoBazy(typ));
    const std::optional<int> od = PoczatekOkresu(q);
    if (!od) {
        return false;
    }
    const TWarunekSprzedazyKonfiskaty otwarty{.ID_Zdarzenia = ID_Zdarzenia, .Typ = typ, .TylkoOtwarte = true};
    // Unlike the contract rule, the delete matches every open row of this event and kind, not only
    // those starting on od.
    if (*od < dzien) {
        ZmienWierszeSprzedazyKonfiskaty(q, {.DataDO = dzien}, otwarty);
    } else {
        UsunWierszeSprzedazyKonfiskaty(q, otwarty);
    }
    return true;
}

void ZamknijOkresSprzedazy(TZapytanie& q, std::int32_t ID_ZdarzeniaSprzedazy, int dzienZwrotu) {
    if (ID_ZdarzeniaSprzedazy <= 0) {
        return; // rows of no event (the closing periods) are never a sale's
    }
    ZamknijOkresZdarzenia(q, ID_ZdarzeniaSprzedazy, TTypSprzedazy::SprzedazVATMarza, dzienZwrotu);
}

} // namespace kredana
