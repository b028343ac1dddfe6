/*
 * Steps for a write operation that moves sales between invoice lines. OdlaczSprzedaze first
 * collects the contracts of the affected sales and only then clears their links. The caller later
 * hands that set to PrzeliczUmowy, so each contract is recomputed against its new links.
 * PolaczSprzedaz and SumaPozycjiFaktury throw TNiepowodzenie when a count is not what they
 * require.
 */
#include "invoices/FakturaPowiazania.h"

#include "contracts/AktualizacjaUmowy.h"
#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/ZapisZdarzenia.h"

namespace kredana {

void PolaczSprzedaz(TZapytanie& q, std::int32_t ID_Zdarzenia, std::int32_t ID_Faktury,
                    std::int32_t ID_Pozycji_Faktury) {
    // Any row count but 1 fails, for example 0 when the sale is already on an invoice.
    if (PolaczZdarzenieZFaktura(q, ID_Zdarzenia, ID_Faktury, ID_Pozycji_Faktury) != 1) {
        throw TNiepowodzenie{};
    }
}

std::set<std::int32_t> OdlaczSprzedaze(TZapytanie& q, std::int32_t ID_Faktury,
                                       std::int32_t ID_Pozycji_Faktury) {
    // Builds the shared WHERE clause. A line key of 0 or below widens it to the whole invoice.
    const auto warunek = [&] {
        q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)");
        if (ID_Pozycji_Faktury > 0) {
            q.Dodaj("AND (ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)");
            q.Ustaw("par_ID_Pozycji_Faktury", ID_Pozycji_Faktury);
        }
        q.Dodaj(")");
        q.Ustaw("par_ID_Faktury", ID_Faktury);
    };
    std::set<std::int32_t> umowy;
    q.Wyczysc();
    // Contracts are gathered before unlinking, because afterwards the sales no longer carry this
    // invoice key.
    q.Dodaj("SELECT DISTINCT ID_Umowy FROM Zdarzenia");
    warunek();
    for (q.Otworz(); !q.Eof(); q.Nastepny()) {
        umowy.insert(static_cast<std::int32_t>(q.Pole("ID_Umowy").JakoInt()));
    }
    OdlaczZdarzeniaOdFaktury(q, ID_Faktury, ID_Pozycji_Faktury);
    return umowy;
}

TKwota SumaPozycjiFaktury(TZapytanie& q, std::int32_t ID_Faktury) {
    q.Wyczysc();
    q.Dodaj("SELECT").Dodaj("COUNT(1) AS Ilosc,").Dodaj("IFNULL(SUM(Wartosc), 0) AS Suma");
    q.Dodaj("FROM PozycjeFaktury").Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Faktury=:par_ID_Faktury)").Dodaj(")");
    q.Ustaw("par_ID_Faktury", ID_Faktury);
    q.Otworz();
    // Zero lines throws even though IFNULL would give a sum of 0, so an empty invoice is never
    // totalled.
    if (q.Eof() || q.Pole("Ilosc").JakoInt() < 1) {
        throw TNiepowodzenie{};
    }
    const TKwota suma = q.Pole("Suma").JakoInt();
    q.Wyczysc();
    return suma;
}

void PrzeliczUmowy(TZapytanie& q, const std::set<std::int32_t>& umowy, std::string_view& funkcja) {
    // funkcja is the caller's log tag. It is switched to the recompute tag around each
    // AktualizujUmowe and set back afterwards, so a throw leaves it on the recompute tag.
    const std::string_view poprzednia = funkcja;
    for (const std::int32_t ID_Umowy : umowy) {
        if (ID_Umowy < 1) {
            continue;
        }
        funkcja = kTagAktualizujUmowe;
        TWynikAktualizacjiUmowy wynik;
        if (!AktualizujUmowe(q, ID_Umowy, TAktualizacjaUmowy{}, wynik)) {
            throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
        }
        funkcja = poprzednia;
    }
}

} // namespace kredana
