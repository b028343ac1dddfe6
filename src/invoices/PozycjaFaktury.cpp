#include "invoices/PozycjaFaktury.h"

#include "core/Baza.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"

namespace kredana {

int WczytajZmianyPozycjiFaktury(TBaza& baza, TPozycjaFaktury& p, std::string& komunikat) {
    return WykonajOperacje(
        baza, kTagWczytajPozycjeFaktury, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT")
                .Dodaj("Opis, RodzajPrzedmiotu, IloscMasa, Jednostka")
                .Dodaj("FROM PozycjeFaktury");
            q.Dodaj("WHERE").Dodaj("(").Dodaj("(ID_Pozycji_Faktury=:par_ID_Pozycji_Faktury)").Dodaj(")");
            q.Dodaj("LIMIT 1");
            q.Ustaw("par_ID_Pozycji_Faktury", p.ID_Pozycji_Faktury);
            q.Otworz();
            if (q.Eof()) {
                throw TNiepowodzenie{};
            }
            const std::string opis = q.Pole("Opis").JakoTekst();
            p.Opis = Przytnij(opis).empty() ? std::string() : opis;
            p.RodzajPrzedmiotu = RodzajPrzedmiotuZBazy(q.Pole("RodzajPrzedmiotu").JakoInt());
            p.IloscMasa = q.Pole("IloscMasa").JakoInt();
            p.Jednostka = JednostkaZBazy(q.Pole("Jednostka").JakoInt());
            q.Wyczysc();
        });
}

} // namespace kredana
