/*
 * Writes the day rows of the cash book Bilans through the caller's query. Statements are built by
 * hand wherever the set of columns changes from call to call.
 */
#include "core/TabelaBilansu.h"

#include "core/Baza.h"
#include "core/ZapisWiersza.h"

#include <string>
#include <utility>

namespace kredana {

// Only Data is written, and every other column keeps the table's default.
void WstawDzienBilansu(TZapytanie& q, int Data) {
    WstawWiersz(q, "Bilans", TPolaWiersza().Pole("Data", Data));
}

void WstawDniBilansu(TZapytanie& q, int od, int doDnia, TKwota kwota) {
    q.Wyczysc();
    q.Dodaj("INSERT INTO Bilans").Dodaj("(").Dodaj("Data,").Dodaj("KwotaOtwarcia,").Dodaj("KwotaZamkniecia");
    q.Dodaj(")").Dodaj("VALUES").Dodaj("(").Dodaj(":par_Data,").Dodaj(":par_KwotaOtwarcia,");
    q.Dodaj(":par_KwotaZamkniecia").Dodaj(")");
    // One statement text is bound again for each day. The range is inclusive, so od 10 to doDnia
    // 12 inserts three rows, and od > doDnia inserts none.
    for (int dzien = od; dzien <= doDnia; ++dzien) {
        q.Ustaw(":par_Data", dzien);
        q.Ustaw(":par_KwotaOtwarcia", kwota);
        q.Ustaw(":par_KwotaZamkniecia", kwota);
        q.Wykonaj();
    }
    q.Wyczysc();
}

// Only nonzero kind columns are named. Each of them ends in a comma, and the till column always
// comes last, so the SET list stays well formed even when every kind is 0. Example: KwotaUmow 500,
// IloscUmow 1, Kasa -500 in cash gives "KwotaUmow=KwotaUmow+:par_KwotaUmow, IloscUmow=…,
// KwotaZamkniecia=KwotaZamkniecia+:par_KwotaZamkniecia".
int DodajDoDniaBilansu(TZapytanie& q, const TKsiegowanieBilansu& k) {
    // A line for each kind column the operation moves, then the till amount
    // into the card total or into the closing cash.
    const std::pair<const char*, std::int64_t> kolumny[] = {
        {"KwotaUmow", k.KwotaUmow},
        {"IloscUmow", k.IloscUmow},
        {"KwotaOdebranychUmow", k.KwotaOdebranychUmow},
        {"IloscOdebranychUmow", k.IloscOdebranychUmow},
        {"Oplaty", k.Oplaty},
        {"KwotaSprzedazyVATMarza", k.KwotaSprzedazyVATMarza},
        {"IloscSprzedazyVATMarza", k.IloscSprzedazyVATMarza},
        {"KwotaZwrotowSprzedazy", k.KwotaZwrotowSprzedazy},
        {"IloscZwrotowSprzedazy", k.IloscZwrotowSprzedazy},
        {"KP", k.KP},
        {"KW", k.KW},
    };
    const std::string kasa = k.Karta ? "PlatnoscKarta" : "KwotaZamkniecia";
    q.Wyczysc();
    q.Dodaj("UPDATE Bilans SET");
    for (const auto& [kolumna, wartosc] : kolumny) {
        if (wartosc != 0) {
            q.Dodaj(std::string(kolumna) + "=" + kolumna + "+:par_" + kolumna + ",");
        }
    }
    q.Dodaj(kasa + "=" + kasa + "+:par_" + kasa);
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data=:par_Data)").Dodaj(")");
    // Binding repeats the same nonzero test as the text, so every bound name is one the statement
    // holds.
    for (const auto& [kolumna, wartosc] : kolumny) {
        if (wartosc != 0) {
            q.Ustaw(std::string("par_") + kolumna, wartosc);
        }
    }
    q.Ustaw("par_" + kasa, k.Kasa);
    q.Ustaw("par_Data", k.Data);
    return Wykonana(q);
}

// Only days strictly after Data move. The day itself is changed by DodajDoDniaBilansu. The row
// count is not returned, and it is zero when no later day exists yet.
void PrzesunDniBilansuPo(TZapytanie& q, int Data, TKwota kwota) {
    q.Wyczysc();
    q.Dodaj("UPDATE Bilans SET").Dodaj("KwotaOtwarcia=KwotaOtwarcia+:par_KwotaOtwarcia,");
    q.Dodaj("KwotaZamkniecia=KwotaZamkniecia+:par_KwotaZamkniecia");
    q.Dodaj("WHERE").Dodaj("(").Dodaj("(Data>:par_Data)").Dodaj(")");
    q.Ustaw("par_KwotaOtwarcia", kwota);
    q.Ustaw("par_KwotaZamkniecia", kwota);
    q.Ustaw("par_Data", Data);
    Wykonana(q);
}

} // namespace kredana
