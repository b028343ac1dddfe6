/*
 * Reads and writes the Upowazniony column of one Umowy row. Each is a single WykonajOperacje call
 * under its own log tag, which runs the lambda on a query and turns its outcome into the returned
 * code and komunikat.
 */
#include "contracts/EdycjaUpowaznionego.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KomunikatyBazy.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

int WczytajUpowaznionego(TBaza& baza, std::int32_t ID_Umowy, std::string& upowazniony,
                         std::string& komunikat) {
    // Cleared before the read, so any failure leaves it empty.
    upowazniony.clear();
    return WykonajOperacje(baza, "TEdycjaUpowaznionyForm.Wczytaj 1", TRodzajOperacji::Odczyt, komunikat,
                           [&](TZapytanie& q) {
                               q.Dodaj("SELECT").Dodaj("Upowazniony").Dodaj("FROM Umowy").Dodaj("WHERE");
                               q.Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("LIMIT 1");
                               q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
                               q.Otworz();
                               // A missing row is thrown as a failure carrying the read-failure
                               // message, so the caller gets the same code as for a database
                               // error.
                               if (q.Eof()) {
                                   throw TNiepowodzenie{-1, kKomunikatBladOdczytu};
                               }
                               upowazniony = std::string(Przytnij(q.Pole("Upowazniony").JakoTekst()));
                           });
}

int ZapiszUpowaznionego(TBaza& baza, std::int32_t ID_Umowy, const std::string& upowazniony,
                        std::string& komunikat) {
    return WykonajOperacje(baza, "TEdycjaUpowaznionyForm.Zapisz 1", TRodzajOperacji::Zapis, komunikat,
                           [&](TZapytanie& q) {
                               const std::string tekst(Przytnij(upowazniony));
                               TWierszUmowy r;
                               r.Upowazniony = tekst;
                               // An empty text is written with an empty key; KluczSortowania is
                               // called only on non-empty text.
                               r.Upowazniony00 = tekst.empty() ? std::string() : KluczSortowania(tekst);
                               ZmienUmowe(q, ID_Umowy, r);
                           });
}

} // namespace kredana
