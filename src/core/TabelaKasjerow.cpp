/*
 * Maps cashier changes onto the generic row writers. The set column list comes from Pola and the
 * key from Klucz.
 */
#include "core/TabelaKasjerow.h"

#include "core/ZapisWiersza.h"

namespace kredana {

namespace {

constexpr std::string_view kTabela = "Kasjerzy";

// The fields are handed on in their struct order, and the row writer receives each optional as it
// is.
TPolaWiersza Pola(const TWierszKasjera& w) {
    TPolaWiersza p;
    p.Pole("Kasjer", w.Kasjer)
        .Pole("Kasjer00", w.Kasjer00)
        .Pole("Haslo", w.Haslo)
        .Pole("Inne", w.Inne)
        .Pole("Inne1", w.Inne1)
        .Pole("Inne2", w.Inne2);
    return p;
}

TWarunekWiersza Klucz(std::int64_t ID_Kasjera) {
    return TPolaWiersza().Pole("ID_Kasjera", ID_Kasjera);
}

} // namespace

void WstawKasjera(TZapytanie& q, const TWierszKasjera& w) {
    WstawWiersz(q, kTabela, Pola(w));
}

int ZmienKasjera(TZapytanie& q, std::int64_t ID_Kasjera, const TWierszKasjera& zmiana) {
    return ZmienWiersze(q, kTabela, Pola(zmiana), Klucz(ID_Kasjera));
}

// The old password is part of the WHERE, so the call returns 0 when the stored value no longer
// matches.
int ZamienHasloKasjera(TZapytanie& q, std::int64_t ID_Kasjera, const std::string& Haslo,
                       const std::string& stareHaslo) {
    return ZmienWiersze(q, kTabela, TPolaWiersza().Pole("Haslo", Haslo),
                        TPolaWiersza().Pole("ID_Kasjera", ID_Kasjera).Pole("Haslo", stareHaslo));
}

int UsunKasjeraZTabeli(TZapytanie& q, std::int64_t ID_Kasjera) {
    return UsunWiersze(q, kTabela, Klucz(ID_Kasjera));
}

} // namespace kredana
