/*
 * Writes a contract's comment flag and text only when they differ from the stored ones, reading
 * and writing within one write operation.
 */
#include "contracts/KomentarzUmowy.h"
#include "contracts/TabelaUmow.h"

#include "core/Baza.h"
#include "core/KodujTekst.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

int SprawdzZapiszKomentarz(TBaza& baza, std::int32_t ID_Umowy, bool komentarz, const std::string& tekst,
                           std::string& komunikat) {
    if (!baza.CzyBazaDostepna()) {
        return -2;
    }
    if (ID_Umowy <= 0) {
        return 0;
    }
    return WykonajOperacje(
        baza, "TKredanaMainForm.SprawdzZapiszKomentarz 1", TRodzajOperacji::Zapis, komunikat,
        [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("Komentarz,").Dodaj("KomentarzOpis").Dodaj("FROM Umowy").Dodaj("WHERE");
            q.Dodaj("(").Dodaj("(ID_Umowy=:par_ID_Umowy)").Dodaj(")").Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
            q.Otworz();
            if (q.Eof()) {
                return 0;
            }
            const bool zapisanaFlaga = q.Pole("Komentarz").JakoInt() == 1;
            std::string zapisanyTekst;
            // The stored text counts only when the flag is 1 and the column is not NULL, and it is
            // compared trimmed.
            if (zapisanaFlaga && !q.Pole("KomentarzOpis").CzyNull()) {
                zapisanyTekst = std::string(Przytnij(q.Pole("KomentarzOpis").JakoTekst()));
            }
            // The entered text is compared untrimmed. Entered "abc " against stored "abc" differs,
            // so a write happens and stores "abc" again.
            if (komentarz == zapisanaFlaga && tekst == zapisanyTekst) {
                return 0;
            }
            const std::string przyciety(Przytnij(tekst));
            TWierszUmowy r;
            r.Komentarz = komentarz;
            if (komentarz && !przyciety.empty()) {
                r.KomentarzOpis = przyciety;
                r.KomentarzOpis00 = KluczSortowania(przyciety);
            } else {
                // With the flag off or a blank text, both the text and its sort key are set to
                // NULL.
                r.KomentarzOpis = kNull;
                r.KomentarzOpis00 = kNull;
            }
            ZmienUmowe(q, ID_Umowy, r);
            return 1;
        });
}

} // namespace kredana
