/*
 * Reads one event's invoice, invoice line and kind from the Zdarzenia table, and decides whether a
 * kind of event may be invoiced.
 */
#include "invoices/ZdarzenieFaktury.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"

namespace kredana {

bool CzyZdarzenieDoFaktury(TRodzajZdarzenia rodzaj) {
    return rodzaj == TRodzajZdarzenia::SprzedazVATMarza ||
           rodzaj == TRodzajZdarzenia::SprzedazVATMarzaCzesciowa;
}

int WczytajZdarzenieFaktury(TBaza& baza, std::int32_t ID_Zdarzenia, TZdarzenieFaktury& zdarzenie,
                            std::string& komunikat) {
    // Reset first, so that a failed or empty read leaves zero IDs and the Nieznany kind rather
    // than values from an earlier call.
    zdarzenie = TZdarzenieFaktury{};
    TOperacja operacja =
        szczegoly::OperacjaWspolna(baza, kTagWczytajZdarzenieFaktury, TRodzajOperacji::Odczyt);
    // This message is what komunikat receives when the operation fails, whether the database
    // failed or the event is absent.
    operacja.KomunikatBledu = kKomunikatNiePobranoDanych;
    return WykonajOperacje(operacja, komunikat, [&](TZapytanie& q) {
        q.Dodaj("SELECT").Dodaj("ID_Faktury,").Dodaj("ID_Pozycji_Faktury,").Dodaj("RodzajZdarzenia");
        q.Dodaj("FROM Zdarzenia")
            .Dodaj("WHERE")
            .Dodaj("(")
            .Dodaj("(ID_Zdarzenia=:par_ID_Zdarzenia)")
            .Dodaj(")");
        q.Dodaj("LIMIT 1");
        q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
        q.Otworz();
        // No row for the ID counts as a failure of the whole operation, not as an empty result.
        if (q.Eof()) {
            throw TNiepowodzenie{};
        }
        zdarzenie.ID_Faktury = static_cast<std::int32_t>(q.Pole("ID_Faktury").JakoInt());
        zdarzenie.ID_Pozycji_Faktury = static_cast<std::int32_t>(q.Pole("ID_Pozycji_Faktury").JakoInt());
        zdarzenie.RodzajZdarzenia = RodzajZdarzeniaZBazy(q.Pole("RodzajZdarzenia").JakoInt());
    });
}

} // namespace kredana
