#include "contracts/KomentarzUmowy.h"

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
            if (zapisanaFlaga && !q.Pole("KomentarzOpis").CzyNull()) {
                zapisanyTekst = std::string(Przytnij(q.Pole("KomentarzOpis").JakoTekst()));
            }
            if (komentarz == zapisanaFlaga && tekst == zapisanyTekst) {
                return 0;
            }
            const std::string przyciety(Przytnij(tekst));
            q.Wyczysc();
            q.Dodaj("UPDATE Umowy SET")
                .Dodaj("Komentarz=:par_Komentarz,")
                .Dodaj("KomentarzOpis=:par_KomentarzOpis,");
            q.Dodaj("KomentarzOpis00=:par_KomentarzOpis00")
                .Dodaj("WHERE")
                .Dodaj("(")
                .Dodaj("(ID_Umowy=:par_ID_Umowy)");
            q.Dodaj(")");
            q.Ustaw("par_ID_Umowy", static_cast<std::int64_t>(ID_Umowy));
            q.Ustaw("par_Komentarz", static_cast<std::int64_t>(komentarz ? 1 : 0));
            if (komentarz && !przyciety.empty()) {
                q.Ustaw("par_KomentarzOpis", przyciety);
                q.Ustaw("par_KomentarzOpis00", KluczSortowania(przyciety));
            } else {
                q.UstawNull("par_KomentarzOpis");
                q.UstawNull("par_KomentarzOpis00");
            }
            q.Wykonaj();
            return 1;
        });
}

} // namespace kredana
