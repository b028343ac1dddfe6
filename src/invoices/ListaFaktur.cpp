/*
 * Loads the rows of the invoice list: one read of every VAT-margin invoice with its line count,
 * turned into display texts. WczytajListeFaktur runs the query through WykonajOperacje and fills
 * the vector row by row. On any non-zero result the vector is emptied, so the caller never sees a
 * partial list.
 */
#include "invoices/ListaFaktur.h"

#include "core/Baza.h"
#include "core/Daty.h"
#include "core/Kody.h"
#include "core/OperacjaBazy.h"
#include "core/Teksty.h"
#include "core/ZdarzeniaUmowy.h"

namespace kredana {

namespace {

// The trimmed view is copied into a new string within this statement, so the result can be kept
// after the query moves to the next row.
std::string Tekst(const TZapytanie& q, int pole) {
    return std::string(Przytnij(q.TekstPola(pole)));
}

} // namespace

int WczytajListeFaktur(TBaza& baza, std::vector<TFaktura>& lista, std::string& komunikat) {
    // Cleared first, so a failure before the first row also leaves an empty list.
    lista.clear();
    const int wynik =
        WykonajOperacje(baza, kTagWczytajListeFaktur, TRodzajOperacji::Odczyt, komunikat, [&](TZapytanie& q) {
            q.Dodaj("SELECT").Dodaj("ID_Faktury,").Dodaj("DataWystawienia,").Dodaj("Numer,");
            q.Dodaj("NumeracjaRodzaj,").Dodaj("Symbol,").Dodaj("SymbolRodzaj,").Dodaj("KwotaSprzedazy,");
            q.Dodaj("Nabywca_Nazwa1,").Dodaj("Nabywca_Nazwa2,");
            // The correlated subquery counts each invoice's lines in the same read, so no query
            // per row is needed.
            q.Dodaj("(SELECT COUNT(1) FROM PozycjeFaktury WHERE "
                    "(PozycjeFaktury.ID_Faktury=Faktury.ID_Faktury)) AS IloscPozycji");
            q.Dodaj("FROM Faktury")
                .Dodaj("WHERE")
                .Dodaj("(")
                .Dodaj("(TypFaktury=:par_TypFaktury)")
                .Dodaj(")");
            q.Dodaj("ORDER BY DataWystawienia ASC, Numer ASC");
            q.Ustaw(":par_TypFaktury", static_cast<std::int64_t>(TypFakturyDoBazy(TTypFaktury::VATMarza)));
            q.Otworz();
            // Column positions are looked up once after opening, and the row loop then reads
            // fields by index.
            const int id = q.NumerPola("ID_Faktury"), data = q.NumerPola("DataWystawienia"),
                      numer = q.NumerPola("Numer"), numeracja = q.NumerPola("NumeracjaRodzaj"),
                      symbol = q.NumerPola("Symbol"), symbolRodzaj = q.NumerPola("SymbolRodzaj"),
                      kwota = q.NumerPola("KwotaSprzedazy"), n1 = q.NumerPola("Nabywca_Nazwa1"),
                      n2 = q.NumerPola("Nabywca_Nazwa2"), ilosc = q.NumerPola("IloscPozycji");
            for (; !q.Eof(); q.Nastepny()) {
                TFaktura f;
                f.ID_Faktury = static_cast<std::int32_t>(q.Pole(id).JakoInt());
                f.DataWystawienia = static_cast<int>(q.Pole(data).JakoInt());
                f.Numer = static_cast<std::int32_t>(q.Pole(numer).JakoInt());
                // The shown number is built from the number, numbering kind, issue day, symbol and
                // symbol kind together.
                f.NumerTekst = NumerFakturyTekst(f.Numer, NumeracjaRodzajZBazy(q.Pole(numeracja).JakoInt()),
                                                 f.DataWystawienia, Tekst(q, symbol),
                                                 SymbolRodzajZBazy(q.Pole(symbolRodzaj).JakoInt()));
                f.DataWystawieniaTekst = DataNaTekst(f.DataWystawienia);
                const std::int64_t pozycje = q.Pole(ilosc).JakoInt();
                // A negative count is shown as "0".
                f.IloscPozycjiTekst = std::to_string(pozycje > 0 ? pozycje : 0);
                f.KwotaSprzedazyTekst = FormatujKwote(q.Pole(kwota).JakoInt());
                // The two names are joined by a space and then trimmed, so a missing second name
                // leaves no trailing space: "ABC" + " " + "" gives "ABC".
                f.NabywcaTekst = std::string(Przytnij(Tekst(q, n1) + " " + Tekst(q, n2)));
                lista.push_back(std::move(f));
            }
        });
    // A failure can come after some rows were pushed; clearing keeps the result all-or-nothing.
    if (wynik != 0) {
        lista.clear();
    }
    return wynik;
}

} // namespace kredana
