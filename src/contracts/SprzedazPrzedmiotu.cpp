#include "contracts/SprzedazPrzedmiotu.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"

namespace kredana {

void UstawSprzedazPrzedmiotu(TZapytanie& q, std::int32_t ID_SprzedazCzesciowa, std::int32_t ID_Zdarzenia,
                             TStatusPrzedmiotu status, double dataCzasSprzedazy, int dataSprzedazy) {
    q.Wyczysc();
    q.Dodaj("UPDATE SprzedazCzesciowa SET")
        .Dodaj("ID_Zdarzenia=:par_ID_Zdarzenia,")
        .Dodaj("Status=:par_Status,");
    q.Dodaj("StatusOpis=:par_StatusOpis,").Dodaj("DataCzasSprzedazy=:par_DataCzasSprzedazy,");
    q.Dodaj("DataSprzedazy=:par_DataSprzedazy").Dodaj("WHERE").Dodaj("(");
    q.Dodaj("(ID_SprzedazCzesciowa=:par_ID_SprzedazCzesciowa)").Dodaj(")");
    q.Ustaw("par_ID_Zdarzenia", ID_Zdarzenia);
    q.Ustaw("par_Status", StatusPrzedmiotuDoBazy(status));
    q.Ustaw("par_StatusOpis", "");
    q.Ustaw("par_DataCzasSprzedazy", dataCzasSprzedazy);
    q.Ustaw("par_DataSprzedazy", dataSprzedazy);
    q.Ustaw("par_ID_SprzedazCzesciowa", ID_SprzedazCzesciowa);
    if (q.Wykonaj() != 1) {
        throw TNiepowodzenie{};
    }
    q.Wyczysc();
}

} // namespace kredana
